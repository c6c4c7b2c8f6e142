/*
 * Checks components, properties looked up by name, events and scope clean-up against two small
 * published classes. TLamp carries properties of several kinds, and TDimmer adds one whose name
 * clashes with its base's. The tests reach the same fields directly and through Property::Find, so
 * a write made one way is checked the other way. The .moc include at the end is needed because the
 * Q_OBJECT classes are defined in a source file.
 */
#include "platform/core/Component.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"
#include "platform/core/Properties.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"

namespace tessor {

// Q_ENUM_NS and Q_FLAG_NS need a namespace with a meta object, which Q_NAMESPACE supplies. Being
// inline, this one still lets the code below use its names unqualified.
inline namespace lamp {
Q_NAMESPACE
enum TShade : int { shDark = 0, shRed = 0xFF };
// The fixed underlying type lets a TShade hold any int, such as the 4660 written below, which no
// constant names.
Q_ENUM_NS(TShade)
enum TPhase { phOff, phOn };
Q_ENUM_NS(TPhase)
enum TSide { sdLeft = 1, sdRight = 2 };
Q_DECLARE_FLAGS(TSides, TSide)
Q_FLAG_NS(TSides)
Q_CLASSINFO("Integers", "TShade")
}  // namespace lamp

class TLamp : public TDataModule {
    Q_OBJECT
    Q_PROPERTY(TShade Shade MEMBER Shade)
    Q_PROPERTY(TPhase Phase MEMBER Phase)
    Q_PROPERTY(TSides Sides MEMBER Sides)
    Q_PROPERTY(TStrings* Notes MEMBER Notes)
    Q_PROPERTY(bool Broken READ IsDestroying WRITE Break)
    Q_PROPERTY(TMethod OnCreate MEMBER OnCreate)

public:
    using TDataModule::TDataModule;

    // Runs when Broken is written; the message has to come out of Property::SetValue unchanged.
    void Break(bool) { throw Exception("unbreakable"); }
    Q_INVOKABLE virtual void Switch(QObject*) { Phase = phOn; }
    // Has the same signature as Switch, so two events on one lamp can differ by method alone.
    void Dim(QObject*) { Phase = phOff; }

    TShade Shade = shDark;
    TPhase Phase = phOff;
    TSides Sides;
    TStrings* Notes = nullptr;
};

// Publishes its base's shade again, as a plain number of its own.
class TDimmer : public TLamp {
    Q_OBJECT
    Q_PROPERTY(int SHADE MEMBER Level)

public:
    using TLamp::TLamp;

    // Published as SHADE, which differs from the base's Shade in case alone; as lookups ignore
    // case, both answer to the same name.
    int Level = 0;
};

namespace {

// With second already gone, the owner reports itself first and then frees third before first.
TEST(Component, FreesWhatItOwnsFromTheLastAfterItsOwnDestroyEvent) {
    QStringList freed;
    const auto note = [&](QObject* sender) { freed += static_cast<TComponent*>(sender)->Name(); };
    auto* owner = Create<TLamp>(nullptr);
    owner->SetName("owner");
    owner->OnDestroy = note;
    for (const char* name : {"first", "second", "third"})
        owner->AddComponent<TLamp>(name)->OnDestroy = note;

    owner->Find<TLamp>("SECOND")->Free();
    owner->Free();
    EXPECT_EQ(freed.join(' '), "second owner third first");
}

TEST(Component, IsFoundByItsNameWithoutRegardToCase) {
    const Scoped<TLamp> owner;
    for (const char* name : {"edUDF01", "edUDF02", "edUDFa", "edUDFB"})
        owner->AddComponent<TLamp>(name);
    // An empty second text means that nothing is found, as for edUDF03.
    const std::pair<const char*, const char*> cases[] = {
        {"EDUDF02", "edUDF02"}, {"edudfA", "edUDFa"}, {"edudfb", "edUDFB"}, {"edUDF03", ""}, {"", ""}};
    for (const auto& [asked, found] : cases) {
        const TComponent* component = owner->FindComponent(QString(asked));
        EXPECT_EQ(component ? component->Name() : "", found) << asked;
    }
}

// The owner is destroyed from within its child's destroy event, so it must not free that child a
// second time. The Scoped holder has to notice that its object went away and become null.
TEST(Component, MayFreeItsOwnerWhileItIsFreed) {
    const Scoped<TLamp> owner;
    const Scoped<TLamp> owned(owner.get());
    owned->OnDestroy = [&](QObject*) { owner->Free(); };
    owned->Free();
    EXPECT_EQ(owner.get(), nullptr);
}

TEST(Event, ComparesByObjectAndMethodAndSurvivesBeingSavedByName) {
    TLamp lamp;
    TLamp other;
    lamp.OnCreate = {&lamp, &TLamp::Switch};
    EXPECT_EQ(lamp.OnCreate, TNotifyEvent(&lamp, &TLamp::Switch));
    EXPECT_NE(lamp.OnCreate, TNotifyEvent(&other, &TLamp::Switch));
    EXPECT_NE(lamp.OnCreate, TNotifyEvent(&lamp, &TLamp::Dim));

    const Property event = Property::Find(&lamp, "oncreate").value();
    const TMethod saved = event.Method();
    // An empty event can be called and does nothing, so Phase stays off until the saved handler is
    // put back.
    event.SetMethod({});
    lamp.OnCreate(nullptr);
    EXPECT_EQ(lamp.Phase, phOff);
    event.SetMethod(saved);
    lamp.OnCreate(nullptr);
    EXPECT_EQ(lamp.Phase, phOn);
    EXPECT_THROW(event.SetMethod(Event<void(int)>([](int) {})), EPropertyError);
}

TEST(Property, ReadsAndWritesEveryKindByName) {
    TLamp lamp;
    TStrings notes;
    const auto property = [&](const char* name) { return Property::Find(&lamp, name).value(); };

    property("phase").SetValue("PHON");
    // sdLeft is 1 and sdRight is 2, so the set reads back as 3.
    property("Sides").SetValue("[sdLeft, sdRight]");
    property("Shade").SetValue("4660");
    property("Notes").SetObject(&notes);
    EXPECT_EQ(lamp.Phase, phOn);
    EXPECT_EQ(property("Sides").Value(), Variant(3));
    EXPECT_EQ(lamp.Shade, 4660);
    EXPECT_EQ(property("Shade").Kind(), TTypeKind::Integer);
    EXPECT_EQ(property("Shade").IdentifierValue("shRed"), 0xFF);
    EXPECT_EQ(property("Notes").Object(), &notes);
    EXPECT_EQ(property("Notes").TypeName(), "TStrings");

    // 7 is no TPhase constant and is refused, whereas Shade took 4660 because its kind is Integer.
    EXPECT_THROW(property("Phase").SetValue(7), EPropertyError);
    EXPECT_THROW(property("Notes").SetObject(&lamp), EPropertyError);
    EXPECT_EQ(ErrorOf([&] { property("Broken").SetValue(true); }), "unbreakable");
    EXPECT_FALSE(Property::Find(&lamp, "objectName"));

    TDimmer dimmer;
    // The same lookup reaches Level in the dimmer and Shade in the lamp, so the dimmer's inherited
    // Shade stays dark.
    for (QObject* object : {static_cast<QObject*>(&dimmer), static_cast<QObject*>(&lamp)})
        Property::Find(object, "shade")->SetValue("17");
    EXPECT_EQ(std::pair(dimmer.Level, dimmer.Shade), std::pair(17, shDark)) << "the class's own comes first";
    EXPECT_EQ(lamp.Shade, 17);

    QObject* sender = nullptr;
    // Phase is still on from the write above; without this reset the check after the call would
    // prove nothing.
    lamp.Phase = phOff;
    EXPECT_TRUE(CallPublished(lamp, "switch", sender));
    EXPECT_EQ(lamp.Phase, phOn);
}

// A second exception leaving a destructor during unwinding would end the program. ScopeExit
// therefore has to drop the clean-up error while the body's error is in flight, and let it out
// otherwise.
TEST(ScopeExit, LetsTheFirstErrorWin) {
    const auto fail = [](bool inBody) {
        const ScopeExit cleanUp([] { throw Exception("clean-up"); });
        if (inBody)
            throw Exception("body");
    };
    EXPECT_EQ(ErrorOf([&] { fail(true); }), "body");
    EXPECT_EQ(ErrorOf([&] { fail(false); }), "clean-up");
}

}  // namespace
}  // namespace tessor

#include "ComponentTest.moc"

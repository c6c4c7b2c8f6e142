#include <gmock/gmock.h>

#include "kit/Printers.h"
#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "support/LibRTTI.h"
#include "support/SettingTypes.h"

namespace tessor {

class Gadget : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled MEMBER Enabled)
    Q_PROPERTY(TDesignType Side MEMBER Side)
    Q_PROPERTY(TStrings* Lines MEMBER Lines)
    Q_PROPERTY(TMethod OnClick MEMBER OnClick)

public:
    bool Enabled = true;
    TDesignType Side = dtClient;
    TStrings* Lines = nullptr;
    TNotifyEvent OnClick;
};

namespace {

TEST(PropertiesByName, AreReadAndWrittenInAnyCase) {
    Gadget gadget;
    TStrings lines;
    const TNotifyEvent handler = [](QObject*) {};
    EXPECT_EQ(GetOrdPropByName(&gadget, "enabled"), 1);
    SetOrdPropByName(&gadget, "ENABLED", 0);
    SetOrdPropByName(&gadget, "side", dtServer);
    SetStrPropByName(&gadget, "name", "one");
    SetObjectPropByName(&gadget, "lines", &lines);
    SetMethodPropByName(&gadget, "onclick", handler);

    EXPECT_FALSE(gadget.Enabled);
    EXPECT_EQ(gadget.Side, dtServer);
    EXPECT_EQ(GetStrPropByName(&gadget, "Name"), "one");
    EXPECT_EQ(GetObjectPropByName<TStrings>(&gadget, "Lines"), &lines);
    EXPECT_TRUE(GetMethodPropByName(&gadget, "OnClick") == handler);
    EXPECT_EQ(GetPropKind(&gadget, "Lines"), TTypeKind::Object);
}

TEST(PropertiesByName, WhatIsMissingOrOfAnotherKindIsNoError) {
    Gadget gadget;
    const std::pair<QObject*, const char*> cases[] = {{nullptr, "Name"}, {&gadget, ""}, {&gadget, "Nothing"}};
    for (const auto& [object, name] : cases) {
        SetStrPropByName(object, name, "x");
        SetOrdPropByName(object, name, 1);
        EXPECT_FALSE(HasProperty(object, name));
        EXPECT_EQ(GetPropKind(object, name), TTypeKind::None);
        EXPECT_EQ(GetStrPropByName(object, name), "");
        EXPECT_FALSE(GetMethodPropByName(object, name));
    }
    SetOrdPropByName(&gadget, "Lines", 1);
    EXPECT_EQ(gadget.Lines, nullptr);
    EXPECT_EQ(GetStrPropByName(&gadget, "Tag"), "");
}

TEST(PropertiesByPath, FollowObjectsAndTakeIdentifiers) {
    Gadget gadget;
    EXPECT_FALSE(TrySetPropByPath(&gadget, "Lines.Text", "empty on the way"));
    EXPECT_FALSE(TrySetPropByPath(&gadget, "Nothing.Text", "unknown on the way"));
    EXPECT_FALSE(TrySetPropByPath(&gadget, "Side", "dtNeither"));

    TStrings lines;
    gadget.Lines = &lines;
    EXPECT_TRUE(TrySetPropByPath(&gadget, "Lines.Nothing", "unknown at the end"));
    SetPropByPath(&gadget, "Lines.Text", "a\nb");
    SetPropByPath(&gadget, "Side", " dtServer ");
    SetPropByPath(&gadget, "Enabled", false);
    SetPropByPath(&gadget, "Tag", "12");
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(gadget.Side, dtServer);
    EXPECT_FALSE(gadget.Enabled);
    EXPECT_EQ(gadget.Tag, 12);
}

}  // namespace
}  // namespace tessor

#include "PropertiesTest.moc"

/*
 * Reaches an object's published properties and operations by name through Qt's meta-object tables.
 * Find looks the name up in a per-class table and binds the object to the property found. Kind
 * then sorts the property's type, and the typed readers and writers branch on that answer. Values
 * finally cross in Read and Write, which hand untyped pointers to the object's qt_metacall, so the
 * C++ type chosen above them must match the property's own. A Property holds a bare pointer to its
 * object and must not be used after the object is gone.
 */
#include "platform/core/Properties.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QVarLengthArray>
#include <limits>
#include <unordered_map>

#include "platform/core/Text.h"
#include "platform/core/Wording.h"

namespace tessor {
namespace {

// "QFlags<tessor::graphics::TFontStyle>" gives "TFontStyle", "tessor::TFont*" gives "TFont".
QString BareName(const char* typeName) {
    // Section -1 takes the last piece and gives the whole text when the separator is absent, so a
    // plain "int" comes through unchanged.
    return QString::fromUtf8(typeName).remove('*').remove('>').section('<', -1).section("::", -1);
}

// The class info may list several names, as in "TColor,TOther". The pieces are compared exactly,
// so blanks after a comma or a different case would keep a name from matching.
bool IsIntegerType(const QMetaEnum& identifiers) {
    const QMetaObject* scope = identifiers.enclosingMetaObject();
    const int index = scope ? scope->indexOfClassInfo("Integers") : -1;
    return index >= 0 && QString(scope->classInfo(index).value()).split(',').contains(identifiers.name());
}

// Values set by name come from files. The arithmetic of layouts would overflow on measures beyond 16 bits.
bool IsMeasure(const QMetaProperty& property) {
    // An enumeration stored as an int has a type id of its own and is no measure, so 100000 passes
    // there but not for a plain int property. The three exempt names must match in case.
    return property.metaType().id() == QMetaType::Int &&
           !QByteArrayList{"Tag", "HelpContext", "MaxLength"}.contains(property.name());
}

// The published properties of a class by their names in lower case, gathered at the first lookup in the
// class. Classes are never unloaded, so their descriptions stay where they are.
const QHash<QByteArray, QMetaProperty>& PublishedBy(const QMetaObject* type) {
    // One table per thread, so no lock is needed. Callers keep references into the map while the
    // recursion adds base classes, and unordered_map leaves its elements in place when it grows.
    thread_local std::unordered_map<const QMetaObject*, QHash<QByteArray, QMetaProperty>> classes;
    static const QHash<QByteArray, QMetaProperty> none;
    // The recursion ends here, so properties of QObject itself, such as objectName, are not found
    // by name.
    if (!type || type == &QObject::staticMetaObject)
        return none;
    if (const auto known = classes.find(type); known != classes.end())
        return known->second;
    // A class starts from its base's table, and a property that it publishes again hides the base's.
    QHash<QByteArray, QMetaProperty> published = PublishedBy(type->superClass());
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        published.insert(QByteArray(property.name()).toLower(), property);
    }
    return classes.emplace(type, std::move(published)).first->second;
}

// Room for the longest published name without going to the heap.
constexpr qsizetype kLongestName = 64;

}  // namespace

std::optional<Property> Property::Find(QObject* object, const QString& name) {
    if (!object)
        return std::nullopt;
    // Lowered in place, since nearly every component of a form is asked for a property or two. Published
    // names are plain ASCII, so a name with any other letter matches none.
    QVarLengthArray<char, kLongestName> lowered;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        const char letter = static_cast<char>(c.unicode());
        lowered.append(letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter);
    }
    const QHash<QByteArray, QMetaProperty>& published = PublishedBy(object->metaObject());
    // The key borrows the characters of the local buffer without copying them. That is enough for
    // a lookup, but it must not be stored.
    const auto found = published.constFind(QByteArray::fromRawData(lowered.data(), lowered.size()));
    if (found == published.cend())
        return std::nullopt;
    return Property(object, *found);
}

// Both go straight to the class's generated code, so that an exception crosses no frame of Qt's.
template <class T>
T Property::Read() const {
    // T must be exactly the property's type, since the generated code writes through an untyped
    // pointer. The result is taken from args[0] rather than from value, so a callee that puts
    // another address there is followed too.
    T value{};
    int status = -1;
    void* args[] = {&value, nullptr, &status};
    object_->qt_metacall(QMetaObject::ReadProperty, property_.propertyIndex(), args);
    return *static_cast<T*>(args[0]);
}

template <class T>
void Property::Write(T value) const {
    // Without a writer the generated code would let the call pass without effect, so this has to
    // be checked first. SetValue converts its value before it gets here, so a conversion error
    // comes ahead of this one.
    if (!property_.isWritable())
        throw EPropertyError(Say("属性%1是只读的", "Property %1 is read-only").arg(property_.name()));
    int status = -1;
    int flags = 0;
    void* args[] = {&value, nullptr, &status, &flags};
    object_->qt_metacall(QMetaObject::WriteProperty, property_.propertyIndex(), args);
}

// Looks for the type's description in the class or namespace that declares the enumeration, then
// falls back on the one Qt attached to the property. The result is invalid for a type that is no
// enumeration, and Kind relies on that.
QMetaEnum Property::Identifiers() const {
    const QMetaType type = property_.metaType();
    const QMetaObject* scope = type.flags().testFlag(QMetaType::IsEnumeration) ? type.metaObject() : nullptr;
    const QString name = scope ? BareName(type.name()) : QString();
    for (int i = 0; scope && i < scope->enumeratorCount(); ++i) {
        const QMetaEnum identifiers = scope->enumerator(i);
        // For a set, enumName is the name of the single member's type, which is what BareName
        // leaves of "QFlags<...>"; name would give that of the set.
        if (name == identifiers.enumName())
            return identifiers;
    }
    return property_.enumerator();
}

// Built-in types are settled by their id, and the rest by tests from pointer to method to
// enumeration. Whatever is left is None, for which Value and SetValue raise.
TTypeKind Property::Kind() const {
    const QMetaType type = property_.metaType();
    switch (type.id()) {
        case QMetaType::Bool: return TTypeKind::Enumeration;
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt: return TTypeKind::Integer;
        case QMetaType::QChar: return TTypeKind::Char;
        case QMetaType::Double: return TTypeKind::Float;
        case QMetaType::QString: return TTypeKind::String;
        default: break;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return TTypeKind::Object;
    if (type == QMetaType::fromType<TMethod>())
        return TTypeKind::Method;
    const QMetaEnum identifiers = Identifiers();
    if (!identifiers.isValid())
        return TTypeKind::None;
    // Sets are singled out before the "Integers" list is consulted, so listing a set there has no
    // effect.
    if (identifiers.isFlag())
        return TTypeKind::Set;
    return IsIntegerType(identifiers) ? TTypeKind::Integer : TTypeKind::Enumeration;
}

QString Property::TypeName() const {
    return BareName(property_.typeName());
}

// The variable read into must be as wide as the stored type, because enumerations may take one,
// two or four bytes. The narrow ones are read as unsigned: a stored byte 0xFF gives 255.
int Property::Ordinal() const {
    switch (property_.metaType().sizeOf()) {
        case sizeof(quint8): return Read<quint8>();
        case sizeof(quint16): return Read<quint16>();
        default: return Read<int>();
    }
}

void Property::SetOrdinal(int value) const {
    // The argument only carries the type. The range is checked before the cast, so 300 for a
    // one-byte property raises instead of being stored as 44, and 40000 for a measure raises
    // because it exceeds 32767.
    const auto writeAs = [&]<class T>(T) {
        if (!std::in_range<T>(value) || (IsMeasure(property_) && !std::in_range<qint16>(value)))
            throw EPropertyError(Say("%1超出了属性%2的范围", "%1 is out of range for property %2")
                                     .arg(value)
                                     .arg(property_.name()));
        Write(static_cast<T>(value));
    };
    switch (property_.metaType().sizeOf()) {
        case sizeof(quint8): return writeAs(quint8());
        case sizeof(quint16): return writeAs(quint16());
        default: return writeAs(int());
    }
}

Variant Property::Value() const {
    // Kind counts a Boolean as an enumeration, so it must be caught first or it would come out as
    // a number.
    if (property_.metaType().id() == QMetaType::Bool)
        return Read<bool>();
    switch (Kind()) {
        case TTypeKind::Integer:
        case TTypeKind::Enumeration:
        case TTypeKind::Set: return Ordinal();
        case TTypeKind::Char: return QString(Read<QChar>());
        case TTypeKind::Float: return Read<double>();
        case TTypeKind::String: return Read<QString>();
        default:
            throw EPropertyError(
                Say("属性%1没有简单的值", "Property %1 has no plain value").arg(property_.name()));
    }
}

// The first identifier that matches wins. A type without identifiers has a key count of 0 and
// gives nothing.
std::optional<int> Property::IdentifierValue(const QString& identifier) const {
    const QMetaEnum identifiers = Identifiers();
    for (int i = 0; i < identifiers.keyCount(); ++i) {
        if (SameText(identifiers.key(i), identifier))
            return identifiers.value(i);
    }
    return std::nullopt;
}

int Property::ParseOrdinal(const Variant& value) const {
    const auto valid = [&](std::optional<int> ordinal) {
        if (!ordinal)
            throw EPropertyError(Say("“%1”不是属性%2的值", "'%1' is no value of property %2")
                                     .arg(value.ToText(), property_.name()));
        return *ordinal;
    };
    if (Kind() == TTypeKind::Enumeration) {
        if (value.IsText())
            return valid(IdentifierValue(value.ToText()));
        // A number is accepted only if some identifier stands for it, since valueToKey gives null
        // for the others.
        return valid(Identifiers().valueToKey(value.ToInt()) ? std::optional(value.ToInt()) : std::nullopt);
    }
    // Numbers for a set are taken as they are, without a check of the members. An Integer kind
    // goes through ToInt even for text, so identifiers are not looked up here; IdentifierValue
    // does that.
    if (Kind() == TTypeKind::Integer || !value.IsText())
        return value.ToInt();
    int members = 0;
    // With members worth 1 and 4, "[first, second]" becomes "first,second" and gives 5, while "[]"
    // gives 0, the empty set. One unknown member raises before anything is written.
    for (const QString& member :
         value.ToText().remove('[').remove(']').remove(' ').split(',', Qt::SkipEmptyParts))
        members |= valid(IdentifierValue(member));
    return members;
}

// Write deduces its type from the argument, so each branch must pass precisely the C++ type of the
// property.
void Property::SetValue(const Variant& value) const {
    if (property_.metaType().id() == QMetaType::Bool)
        return Write(value.ToBool());
    switch (Kind()) {
        case TTypeKind::Integer:
        case TTypeKind::Enumeration:
        case TTypeKind::Set: return SetOrdinal(ParseOrdinal(value));
        // Empty text stores the null character, and of a longer text only the first character
        // counts.
        case TTypeKind::Char: return Write(value.ToText().isEmpty() ? QChar() : value.ToText().front());
        case TTypeKind::Float: return Write(value.ToFloat());
        case TTypeKind::String: return Write(value.ToText());
        default:
            throw EPropertyError(
                Say("属性%1不接受简单的值", "Property %1 takes no plain value").arg(property_.name()));
    }
}

QObject* Property::Object() const {
    // The property may be declared with a derived class. Reading it as QObject* works because moc
    // requires QObject to come first among the bases, which gives both pointers the same address.
    return Kind() == TTypeKind::Object ? Read<QObject*>() : nullptr;
}

TMethod Property::Method() const {
    return Kind() == TTypeKind::Method ? Read<TMethod>() : TMethod();
}

void Property::SetObject(QObject* value) const {
    // A null pointer passes for every object property and clears it; any other must be of the
    // declared class or derived from it.
    if (Kind() != TTypeKind::Object || (value && !property_.metaType().metaObject()->cast(value)))
        throw EPropertyError(
            Say("属性%1不能容纳这个对象", "Property %1 cannot hold this object").arg(property_.name()));
    Write(value);
}

void Property::SetMethod(const TMethod& value) const {
    if (Kind() != TTypeKind::Method)
        throw EPropertyError(Say("属性%1不是事件", "Property %1 is not an event").arg(property_.name()));
    Write(value);
}

bool InvokePublished(QObject& object, const QString& name, std::span<void* const> arguments) {
    const QMetaObject* type = object.metaObject();
    // Runs from the last index down, so a derived class's operation is found before one of the
    // same name in its base. It stops short of QObject's own methods, such as deleteLater.
    for (int i = type->methodCount() - 1; i >= QObject::staticMetaObject.methodCount(); --i) {
        const QMetaMethod method = type->method(i);
        // Only the name and the number of parameters are compared. Of two overloads with equally
        // many, the one declared later is called, whatever the argument types.
        if (SameText(method.name(), name) && method.parameterCount() == std::ssize(arguments)) {
            // Slot 0 is for the result, and null there makes the generated code drop it; the
            // arguments start at slot 1.
            std::vector<void*> resultAndArguments{nullptr};
            resultAndArguments.insert(resultAndArguments.end(), arguments.begin(), arguments.end());
            object.qt_metacall(QMetaObject::InvokeMetaMethod, i, resultAndArguments.data());
            return true;
        }
    }
    return false;
}

}  // namespace tessor

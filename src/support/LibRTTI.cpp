/*
 * Each routine looks its property up afresh by name and then reads or writes through the Property
 * it gets, so nothing is kept between calls. The typed routines go through the local Find, where a
 * missing property and one of the wrong kind both come out as an empty optional. HasProperty,
 * GetPropKind and GetMethodPropByName ask Property::Find directly and so take a property of
 * whatever kind.
 */
#include "support/LibRTTI.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace tessor {
namespace {

// Booleans have no entry of their own: they reach GetOrdPropByName as a Boolean variant under one
// of these kinds.
constexpr auto kOrdinalKinds = {TTypeKind::Integer, TTypeKind::Enumeration, TTypeKind::Set};

// A property of another kind counts as missing.
std::optional<Property> Find(QObject* object, const QString& name, std::initializer_list<TTypeKind> kinds) {
    const std::optional<Property> property = Property::Find(object, name);
    return property && std::ranges::count(kinds, property->Kind()) > 0 ? property : std::nullopt;
}

}  // namespace

bool HasProperty(QObject* object, const QString& name) {
    return Property::Find(object, name).has_value();
}

TTypeKind GetPropKind(QObject* object, const QString& name) {
    const std::optional<Property> property = Property::Find(object, name);
    return property ? property->Kind() : TTypeKind::None;
}

QString GetStrPropByName(QObject* object, const QString& name) {
    const std::optional<Property> property = Find(object, name, {TTypeKind::String});
    return property ? property->Value().ToText() : QString();
}

void SetStrPropByName(QObject* object, const QString& name, const QString& value) {
    if (const std::optional<Property> property = Find(object, name, {TTypeKind::String}))
        property->SetValue(value);
}

int GetOrdPropByName(QObject* object, const QString& name) {
    const std::optional<Property> property = Find(object, name, kOrdinalKinds);
    if (!property)
        return 0;
    const Variant value = property->Value();
    // ToBool makes true exactly 1 and false 0, whatever ToInt would answer for a Boolean.
    return value.Type() == Variant::Kind::Boolean ? value.ToBool() : value.ToInt();
}

void SetOrdPropByName(QObject* object, const QString& name, int value) {
    if (const std::optional<Property> property = Find(object, name, kOrdinalKinds))
        property->SetValue(value);
}

void SetObjectPropByName(QObject* object, const QString& name, QObject* value) {
    // A number property of that name is left alone, so a pointer never ends up in an ordinal.
    if (const std::optional<Property> property = Find(object, name, {TTypeKind::Object}))
        property->SetObject(value);
}

TMethod GetMethodPropByName(QObject* object, const QString& name) {
    const std::optional<Property> property = Property::Find(object, name);
    return property ? property->Method() : TMethod();
}

void SetMethodPropByName(QObject* object, const QString& name, const TMethod& value) {
    if (const std::optional<Property> property = Find(object, name, {TTypeKind::Method}))
        property->SetMethod(value);
}

}  // namespace tessor

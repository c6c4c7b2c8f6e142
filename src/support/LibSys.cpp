/*
 * SetPropByPath walks a dotted path from object to object and sets the property that its last name
 * stands for. Before the write, ValueFor fits the value to the kind of that property, so that
 * texts from a file can name colours, enumerations and sets.
 */
#include "support/LibSys.h"

#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Properties.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Xml.h"

namespace tessor {
namespace {

Variant ValueFor(const Property& property, const Variant& value) {
    switch (property.Kind()) {
        case TTypeKind::Integer: {
            // An identifier such as "clRed" is replaced by its number. A text that names none goes
            // on unchanged, so "255" still reaches the property.
            const std::optional<int> named = property.IdentifierValue(value.ToText());
            return named ? Variant(*named) : value;
        }
        case TTypeKind::Enumeration:
        // Integers pass as they are; anything else goes on as trimmed text.
        case TTypeKind::Set: return value.Type() == Variant::Kind::Integer ? value : Trim(value.ToText());
        default: return value;
    }
}

}  // namespace

QString GetAttributeText(const XmlNode& node) {
    return node.IsAttribute() ? node.Text() : QString();
}

void SetPropByPath(QObject* instance, const QString& path, const Variant& value) {
    QStringList names = path.split(u'.');
    // "Font.Color" leaves "Font" to walk through and "Color" to set. A path without a dot skips
    // the loop and works on the instance itself.
    const QString last = names.takeLast();
    for (const QString& name : names) {
        instance = GetObjectPropByName(instance, name);
        if (!instance)
            throw EPropertyError("Property " + name + " of " + path + " holds no object");
    }
    if (const std::optional<Property> property = Property::Find(instance, last))
        property->SetValue(ValueFor(*property, value));
}

bool TrySetPropByPath(QObject* instance, const QString& path, const Variant& value) {
    // True does not prove that something was set, since an unknown last name raises no error.
    return Attempt([&] { SetPropByPath(instance, path, value); });
}

QObject* GetObjectPropByName(QObject* instance, const QString& name) {
    const std::optional<Property> property = Property::Find(instance, name);
    return property ? property->Object() : nullptr;
}

}  // namespace tessor

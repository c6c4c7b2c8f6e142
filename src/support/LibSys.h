// Published properties named by a dotted path, as language files and form settings name them.
#pragma once

#include <QObject>
#include <QString>

#include "platform/core/Variant.h"

namespace tessor {

class XmlNode;

// Empty for a node that is not an attribute.
QString GetAttributeText(const XmlNode& node);

// Sets a property such as "Font.Color". An identifier ("clRed", "[fsBold]") stands for its value. An unknown
// last name does nothing; an unknown or empty object on the way, and a value that does not fit, raise.
void SetPropByPath(QObject* instance, const QString& path, const Variant& value);
// False in place of any error.
bool TrySetPropByPath(QObject* instance, const QString& path, const Variant& value);

// None unless the object publishes an object-typed property of that name.
QObject* GetObjectPropByName(QObject* instance, const QString& name);
template <class T>
T* GetObjectPropByName(QObject* instance, const QString& name) {
    return dynamic_cast<T*>(GetObjectPropByName(instance, name));
}

}  // namespace tessor

// The XML documents that the maintenance forms read.
#pragma once

#include <QString>

#include "platform/core/Errors.h"
#include "platform/system/Xml.h"

namespace tessor {

inline XmlDocument NewXmlDocument() {
    return {};
}

// A text that does not load gives a document without a root element.
inline XmlDocument LoadXmlText(const QString& xml) {
    return XmlDocument::FromText(xml);
}

// An attribute that the format demands; a missing one raises EVariantError.
inline QString RequiredAttribute(const XmlNode& element, const QString& name) {
    if (const auto value = element.Attribute(name))
        return *value;
    throw EVariantError(QString("The element <%1> lacks the attribute \"%2\"").arg(element.Name(), name));
}

}  // namespace tessor

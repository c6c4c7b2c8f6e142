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

class TComponent;

// An attribute that the format demands. A missing one raises EVariantError in the interface language, worded
// by the language file of TfrmSingle, and converted for the form's interface when the form is a TKVForm.
QString RequiredAttribute(const TComponent& form, const XmlNode& element, const QString& name);

}  // namespace tessor

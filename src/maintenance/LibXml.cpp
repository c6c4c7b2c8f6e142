/*
 * Reads an attribute that must be present and turns its absence into an error naming the element
 * and the attribute.
 */
#include "maintenance/LibXml.h"

#include "frame/KVForm.h"
#include "platform/core/Format.h"
#include "support/LanguageController.h"

namespace tessor {

QString RequiredAttribute(const TComponent& form, const XmlNode& element, const QString& name) {
    if (const auto value = element.Attribute(name))
        return *value;
    constexpr char kMissing[] = "元素<%s>缺少属性“%s”";
    const auto* own = qobject_cast<const TKVForm*>(&form);
    const QString pattern = own ? own->GetLangText("TfrmSingle", "sNoAttribute", kMissing)
                                : GetLangMsg(dtClient, "TfrmSingle", "sNoAttribute", kMissing);
    // In the default text the element's name fills the first %s and the attribute's name the
    // second.
    const Variant args[] = {element.Name(), name};
    throw EVariantError(FormatLeniently(pattern, std::span<const Variant>(args)));
}

}  // namespace tessor

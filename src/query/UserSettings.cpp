/*
 * Turns a user's number settings into display formats, and reads and writes them as XML in which
 * each switch is the word True or False.
 */
#include "query/UserSettings.h"

#include "frame/Brokers.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Xml.h"

namespace tessor {
namespace {

bool ReadXmlBool(const XmlNode& element, const QString& name, bool fallback) {
    const XmlNode child = element.Child(name);
    // Only a missing element takes the fallback. One that is there but holds another word, or
    // nothing, reads as false.
    return child ? SameText(child.Text(), "True") : fallback;
}

}  // namespace

QString BoolText(bool value) {
    return value ? "True" : "False";
}

QString NumberStyle::Template(int decimals) const {
    // With 2 decimals this gives "#,##0.00", or "###0.##" with both switches off. A negative count
    // is taken as 0, which leaves the bare point at the end.
    return (Thousands ? "#,##0." : "###0.") + QString(std::max(decimals, 0), AutoZero ? '0' : '#');
}

std::optional<NumberFieldsSetting> NumberFieldsSetting::Read(const TBrokers& brokers) {
    XmlNode root;
    Attempt([&] { root = XmlDocument::FromText(brokers.GetUserDefine("NumberFieldsSetting")).Root(); });
    const auto style = [&](const QString& kind) {
        return NumberStyle{ReadXmlBool(root, kind + "FieldAutoZero", true),
                           ReadXmlBool(root, kind + "FieldThousand", true)};
    };
    // Without a root, style is not run at all, so its defaults of true serve only single missing
    // elements.
    return root ? std::optional(NumberFieldsSetting{style("Quantity"), style("Money")}) : std::nullopt;
}

QString NumberFieldsSetting::Xml() const {
    return QString(
               "<NumberFieldsSetting Enabled=\"True\">"
               "  <QuantityFieldAutoZero>%1</QuantityFieldAutoZero>"
               "  <QuantityFieldThousand>%2</QuantityFieldThousand>"
               "  <MoneyFieldAutoZero>%3</MoneyFieldAutoZero>"
               "  <MoneyFieldThousand>%4</MoneyFieldThousand>"
               "</NumberFieldsSetting>")
        .arg(BoolText(Quantity.AutoZero), BoolText(Quantity.Thousands), BoolText(Money.AutoZero),
             BoolText(Money.Thousands));
}

}  // namespace tessor

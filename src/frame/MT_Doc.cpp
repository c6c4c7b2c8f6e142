/*
 * Applies a company's XML settings to a form, its components and the fields of its grids. Loading
 * parses the text and keeps the root and the Components element, which the later calls read.
 * ApplyToForm pairs elements with components by ID, and ApplyToGrid pairs them with the fields of
 * a data set. Both pass the settings through ApplyElement and ApplySetting to SetComponentProp,
 * which writes the properties. A grid gets its field order at the end, after the other settings.
 */
#include "frame/MT_Doc.h"

#include <algorithm>

#include "frame/RadicalCF.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Pages.h"
#include "support/LanguageController.h"
#include "support/LibRTTI.h"

namespace tessor {
namespace {

constexpr char kEmptyDocument[] = R"(<?xml version="1.0" encoding="GB2312"?><!-- 朔岚ERP用户设置 -->)"
                                  R"(<MT_User CompanyID="" ProgID=""><Components /></MT_User>)";
// Cuts the prefix of a control's name from its ID: "edMB019" is listed as "MB019".
constexpr int kFieldNameLength = 5;

// N, FALSE and 0 stand for no, in small letters too, since the text is raised to capitals first.
bool CountsAsTrue(const QString& text) {
    return !Contains("N||FALSE||0", text.toUpper());
}

std::optional<QString> TextOf(const XmlNode& node) {
    return node ? std::optional(node.Text()) : std::nullopt;
}

XmlNode FieldElement(const XmlNode& section, const TField& field) {
    return TMT_Doc::GetChildByID(section, "Field", false, field.FieldName());
}

}  // namespace

TMT_Doc::TMT_Doc(const TCodeConverter& converter) : converter_(&converter) {
    LoadXML(kEmptyDocument);
}

TMT_Doc TMT_Doc::CreateFromXML(const TCodeConverter& converter, const QString& xml) {
    TMT_Doc document(converter);
    document.LoadXML(xml);
    return document;
}

void TMT_Doc::LoadXML(const QString& xml) {
    LocateNodes(XmlDocument::FromText(xml));
}

void TMT_Doc::LocateNodes(const XmlDocument& document) {
    // Checked before the members are assigned, so a text that does not load leaves the nodes of
    // the former document in place.
    if (!document.Root())
        throw Exception("The form settings cannot be read: " + document.ParseError());
    root_ = document.Root();
    // Created when the text has none, so components_ refers to an element of the current document
    // after each load.
    components_ = GetChild(root_, "Components", true);
}

XmlNode TMT_Doc::GetChild(const XmlNode& parent, const QString& name, bool create) {
    const XmlNode child = parent.Child(name);
    return child || !create ? child : parent.AppendElement(name);
}

XmlNode TMT_Doc::GetChildByID(const XmlNode& parent, const QString& name, bool create, const QString& id) {
    // The ID goes into the path as an XPath literal, so quotes in it cannot break the expression.
    XmlNode child = parent.SelectNode(name + "[@ID=" + XPathLiteral(id) + ']');
    if (!child && create) {
        child = parent.AppendElement(name);
        child.SetAttribute("ID", id);
    }
    return child;
}

std::optional<QString> TMT_Doc::GetComponentValue(const QString& id, const QString& name) const {
    return TextOf(GetChildByID(components_, "Component", false, id).Child(name));
}

std::optional<QString> TMT_Doc::GetFieldValue(const QString& section, const QString& fieldId,
                                              const QString& name) const {
    return TextOf(GetChildByID(root_.Child(section), "Field", false, fieldId).Child(name));
}

QString TMT_Doc::ListIDs(const QString& path) const {
    QStringList ids;
    for (const XmlNode& element : root_.SelectNodes(path))
        ids += element.Attribute("ID").value_or("").right(kFieldNameLength);
    return ids.join(',');
}

// A setting passes two stages. The first writes the property of that very name, converted by its
// kind; the second handles names with a meaning of their own, such as Parent or DCVisible, whether
// or not the first found a property.
void TMT_Doc::SetComponentProp(TComponent& component, const QString& name, const QString& value) const {
    switch (GetPropKind(&component, name)) {
        case TTypeKind::Integer: SetOrdPropByName(&component, name, StrToInt(value)); break;
        case TTypeKind::Char:
        case TTypeKind::String: Property::Find(&component, name)->SetValue(value); break;
        // Enumerations are treated as yes or no and receive 1 or 0.
        case TTypeKind::Enumeration: SetOrdPropByName(&component, name, CountsAsTrue(value)); break;
        default: break;
    }

    if (name == "Parent") {
        PlaceControl(component, value);
    } else if (name == "DCVisible") {
        // A tab sheet is shown or hidden by its tab, other components by Visible.
        SetOrdPropByName(&component, qobject_cast<TTabSheet*>(&component) ? "TabVisible" : "Visible",
                         CountsAsTrue(value));
    } else if (name == "DisplayLabel") {
        SetStrPropByName(&component, "Caption", value);
    } else if (auto* combo = qobject_cast<TwwDBComboBox*>(&component); combo && name == "Items") {
        if (combo->Name().contains("UDF"))
            combo->Items()->SetText(QString(value).replace("\r\n", "\t"));
    }
}

void TMT_Doc::PlaceControl(TComponent& component, const QString& place) const {
    auto* control = qobject_cast<TControl*>(&component);
    const TComponent* form = component.Owner();
    if (!control || !form)
        return;

    TWinControl* parent = nullptr;
    // ApplySetting has already converted the value for display, so the Chinese words are converted
    // the same way before they are compared.
    if (place == converter_->ToUI(QString("单头")) || place == "Header") {
        parent = form->Find<TWinControl>("pnlHead");
    } else if (place == converter_->ToUI(QString("单尾")) || place == "Tail") {
        parent = form->Find<TWinControl>("pnlFoot");
    } else if (const auto* pages = form->Find<TPageControl>("pgHead")) {
        // Pages are matched by name or caption, and the last match wins. A place that fits nothing
        // leaves the control where it is.
        for (TTabSheet* page : pages->Pages()) {
            if (page->Name() == place || page->Caption() == place)
                parent = page;
        }
    }
    const auto* container = qobject_cast<TWinControl*>(control);
    // A container is not moved into a control that it contains, which would close a loop of
    // parents.
    if (parent && !(container && container->ContainsControl(parent)))
        control->SetParent(parent);
}

TComponent* TMT_Doc::TargetOf(TComponent& form, const XmlNode& element) {
    const QString id = element.Attribute("ID").value_or("");
    // The form is compared by name because it is not among its own components. An empty ID is kept
    // from matching a form without a name.
    return !id.isEmpty() && id == form.Name() ? &form : form.FindComponent(id);
}

void TMT_Doc::ApplyElement(TComponent& component, const XmlNode& element) const {
    // A setting that does not fit is shown and left out. The others still apply, and the form still starts.
    for (const XmlNode& setting : element.ChildElements())
        Guard([&] { ApplySetting(component, element, setting); });
}

void TMT_Doc::ApplySetting(TComponent& component, const XmlNode& element, const XmlNode& setting) const {
    try {
        SetComponentProp(component, setting.Name(), converter_->ToUI(setting.Text()));
    } catch (const Exception& error) {
        const QString pattern = GetLangMsg(converter_->DesignType, "TfrmBase", "sUnusableSetting",
                                           converter_->ToUI(QString("%1:s的表单设置%0:s无法使用：%2:s")));
        // The order of the arguments is fixed by the numbers in the pattern: 0 is the setting, 1
        // the element's ID, 2 the cause. A translation may place them freely but has to keep the
        // numbers.
        const Variant args[] = {setting.Name(), element.Attribute("ID").value_or(""), error.Message()};
        throw EConvertError(FormatLeniently(pattern, std::span<const Variant>(args)));
    }
}

void TMT_Doc::ApplyToForm(TComponent& form) const {
    for (const XmlNode& element : components_.ChildElements()) {
        if (TComponent* target = TargetOf(form, element))
            ApplyElement(*target, element);
    }
}

void TMT_Doc::ApplyToGrid(TComponent& grid, const QString& section) const {
    const XmlNode settings = root_.Child(section);
    const TDataSet* dataSet = DataSetOf(&grid);
    if (!settings || !dataSet)
        return;

    // A copy, because an Index setting reorders the fields during the loop. With A, B, C and an
    // Index of 2 on A, the order becomes B, C, A, and going by position would step to C and miss
    // B.
    const std::vector<TField*> atStart = dataSet->Fields();
    for (std::size_t i = 0; i < atStart.size(); ++i) {
        // The earlier build goes by position, although an Index setting moves fields under its feet.
        TField* field = kEarlierBuild ? dataSet->Fields()[i] : atStart[i];
        if (kEarlierBuild || field->DataType() != ftMemo)
            ApplyElement(*field, FieldElement(settings, *field));
    }
    // Runs last: the Index settings applied one by one above are disturbed by the moves of later
    // fields.
    ApplyFieldOrder(*dataSet, settings);
}

void TMT_Doc::ApplyFieldOrder(const TDataSet& dataSet, const XmlNode& section) const {
    using Placement = std::pair<QString, TField*>;
    // Collected before anything moves, since SetIndex changes the list that this loop walks.
    std::vector<Placement> placements;
    for (TField* field : dataSet.Fields()) {
        const XmlNode index = FieldElement(section, *field).Child("Index");
        // An index that is no number was shown with the field's other settings.
        if (const QString text = index ? converter_->ToUI(index.Text()) : QString(); TryStrToInt(text))
            placements.emplace_back(text, field);
    }
    // By text, so "10" comes before "2": stored documents were arranged with this order on screen.
    std::ranges::stable_sort(placements, {}, &Placement::first);
    // Indexes "10", "2" and "3" are set in that order, and each move can shift fields placed
    // before it. Fields with equal texts keep their order in the data set.
    for (const auto& [index, field] : placements)
        field->SetIndex(StrToInt(index));
}

}  // namespace tessor

#include "maintenance/libColormanage.h"

#include <algorithm>

#include "controls/FDBGrid.h"
#include "maintenance/LibXml.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "support/LanguageController.h"
#include "support/LibRTTI.h"

namespace tessor {
namespace {

constexpr char kBodyGrid[] = "gdBody1";

// Raises for a value that is not a number.
std::optional<TColor> StyleColor(const QString& style, const QString& name) {
    const QString text = GetStyleValue(style, name);
    return text.isEmpty() ? std::nullopt : std::optional(static_cast<TColor>(StrToInt(text)));
}

// Text never takes the colour of its background.
void ApplyFontStyle(const QString& style, TColor background, TFont& font) {
    font.SetColor(StyleColor(style, "colorx").value_or(font.Color()));
    if (ColorToRGB(font.Color()) == ColorToRGB(background))
        font.SetColor(InvertColor(ColorToRGB(background)));
    if (GetStyleValue(style, "bold") == "Y")
        font.SetStyle(font.Style() | fsBold);
    if (GetStyleValue(style, "italic") == "Y")
        font.SetStyle(font.Style() | fsItalic);
}

// As the user knows a rule: by its component, its message and its condition.
QString RuleName(const QString& component, const TColorCondition& condition) {
    QStringList parts;
    for (const QString& part : {component, condition.Message, condition.Value}) {
        if (!part.isEmpty())
            parts += part;
    }
    return parts.join(' ');
}

// A grid is coloured cell by cell.
bool TakesStyleAsWhole(const TColorComponent& component) {
    return component.Control && !qobject_cast<TFDBGrid*>(component.Control);
}

}  // namespace

QString GetRawStyleValue(const QString& style, const QString& name) {
    const int start = PositionOf(style, name + '=');
    return start < 0 ? QString() : style.mid(start + name.size() + 1).section(';', 0, 0);
}

QString GetStyleValue(const QString& style, const QString& name) {
    const QString value = GetRawStyleValue(style, name);
    return value == "'" ? QString() : value;
}

std::optional<TColor> ColorOfText(const QString& text) {
    const auto number = TryStrToInt(text);
    return number ? std::optional(static_cast<TColor>(*number)) : std::nullopt;
}

TColor InvertColor(TColor color) {
    return static_cast<TColor>(~color & clWhite);
}

bool LocateColorRow(TDataSet& colorData, const QString& keyFields, const Variant& keyValues) {
    return colorData.Locate(QString(keyFields).replace(',', ';'), keyValues);
}

void TColorComponent::SaveCurrent() {
    const TFont* font = GetObjectPropByName<TFont>(Control, "Font");
    if (font && HasProperty(Control, "Color"))
        saved_ = Look{static_cast<TColor>(GetOrdPropByName(Control, "Color")), font->Color(), font->Style()};
}

void TColorComponent::RestoreSaved() const {
    if (TFont* font = saved_ ? GetObjectPropByName<TFont>(Control, "Font") : nullptr) {
        font->SetColor(saved_->FontColor);
        font->SetStyle(saved_->FontStyle);
        SetOrdPropByName(Control, "Color", saved_->Color);
    }
}

void TColorComponent::ApplyStyle(const QString& style) const {
    TFont* font = saved_ ? GetObjectPropByName<TFont>(Control, "Font") : nullptr;
    const auto apply = [&] {
        font->SetStyle({});
        const auto background = StyleColor(style, "bkcolor");
        if (background && ColorToRGB(saved_->Color) == clWhite)
            SetOrdPropByName(Control, "Color", *background);
        ApplyFontStyle(style, static_cast<TColor>(GetOrdPropByName(Control, "Color")), *font);
    };
    if (font && !Attempt(apply))
        RestoreSaved();
}

TColorComponents TColorComponents::CreateFromXml(const TComponent& form, const QString& section,
                                                 const QString& xml) {
    std::vector<XmlNode> elements;
    const QString path = "//colormanager/" + section + "/component[@enable=\"Y\"]";
    if (!Attempt([&] { elements = LoadXmlText(xml).SelectNodes(path); }))
        throw Exception(GetLangMsg(dtClient, "TfrmSingle", "sColorXmlError", "颜色管理xml格式错误"));

    const auto asWritten = [](const XmlNode& condition) {
        return TColorCondition{
            condition.Attribute("value").value_or(""), {}, {}, condition.Attribute("msg").value_or("")};
    };
    TColorComponents components;
    // Answers whether the rule could be read; a missing attribute leaves it out.
    const auto read = [&](const QString& component, const TColorCondition& named, auto&& reading) {
        try {
            reading();
            return true;
        } catch (const EVariantError& error) {
            components.LeftOut.push_back({RuleName(component, named), error.Message()});
            return false;
        }
    };
    for (const XmlNode& element : elements) {
        const std::vector<XmlNode> conditions = element.SelectNodes("condition");
        TColorComponent component;
        // A component without a name is known by its first rule.
        if (!read({}, conditions.empty() ? TColorCondition() : asWritten(conditions[0]),
                  [&] { component.Name = RequiredAttribute(form, element, "name"); }))
            continue;
        if (section == "body" && component.Name != kBodyGrid)
            component.Column = component.Name;
        component.Control = form.FindComponent(component.Column.isEmpty() ? component.Name : kBodyGrid);
        for (const XmlNode& condition : conditions) {
            TColorCondition rule = asWritten(condition);
            if (read(component.Name, rule, [&] {
                    rule.Value = RequiredAttribute(form, condition, "value");
                    rule.FontColor = RequiredAttribute(form, condition, "colorx");
                    rule.BackColor = RequiredAttribute(form, condition, "bkcolor");
                }))
                component.Conditions.push_back(rule);
        }
        components.items_.push_back(std::move(component));
    }
    return components;
}

void TColorComponents::LeaveOut(
    const std::function<std::optional<QString>(const TColorCondition&)>& refusal) {
    for (TColorComponent& component : items_) {
        std::erase_if(component.Conditions, [&](const TColorCondition& condition) {
            const std::optional<QString> reason = refusal(condition);
            if (reason)
                LeftOut.push_back({RuleName(component.Name, condition), *reason});
            return reason.has_value();
        });
    }
}

std::vector<const TColorCondition*> TColorComponents::AllConditions() const {
    std::vector<const TColorCondition*> conditions;
    for (const TColorComponent& component : items_) {
        for (const TColorCondition& condition : component.Conditions)
            conditions.push_back(&condition);
    }
    return conditions;
}

TColorComponent* TColorComponents::Find(const QString& name, const QString& column) {
    const auto found = std::ranges::find_if(items_, [&](const TColorComponent& component) {
        return component.Control && component.Control->Name() == name && component.Column == column;
    });
    return found == items_.end() ? nullptr : &*found;
}

const TColorComponent* TColorComponents::FindColumn(const QString& fieldName) const {
    const auto found = std::ranges::find(items_, fieldName, &TColorComponent::Column);
    return found == items_.end() ? nullptr : &*found;
}

void TColorComponents::SaveControls() {
    for (TColorComponent& component : items_) {
        if (TakesStyleAsWhole(component))
            component.SaveCurrent();
    }
}

void TColorComponents::RestoreControls() const {
    for (const TColorComponent& component : items_)
        component.RestoreSaved();
}

void TColorComponents::ApplyControlColors(const TDataSet& colorData) const {
    for (const TColorComponent& component : items_) {
        if (TakesStyleAsWhole(component))
            component.ApplyStyle(colorData.FieldByName(component.Control->Name())->AsString());
    }
}

bool TColorComponents::ApplyGridColors(const TComponent& grid, const TField& cellField, TBrush& brush,
                                       TFont& font, TDataSet& colorData, const Variant& keyValues,
                                       const QString& keyFields) const {
    const bool takesRowRule = colorData.FindField(grid.Name()) && !FindColumn(cellField.FieldName());
    bool sound = true;
    for (const TColorComponent& component : items_) {
        const bool isRowRule = component.Column.isEmpty();
        if (component.Control != &grid ||
            (isRowRule ? !takesRowRule : component.Column != cellField.FieldName()))
            continue;
        sound &= Attempt([&] {
            if (!LocateColorRow(colorData, keyFields, keyValues))
                return;
            const QString style =
                colorData.FieldByName(isRowRule ? grid.Name() : component.Column)->AsString();
            if (style.isEmpty())
                return;
            brush.Color = StyleColor(style, "bkcolor").value_or(brush.Color);
            ApplyFontStyle(style, brush.Color, font);
        });
    }
    return sound;
}

}  // namespace tessor

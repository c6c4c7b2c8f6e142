/*
 * Walks over a form and converts its title, its hint, the screen's fonts and then the components
 * it owns. For each component, ConvertProperties runs a table of steps over the published
 * properties, and ConvertContents follows for what lies inside. A spec can hold components back:
 * ConvertFormBySpec first flattens it into specList_, one string for each component, and
 * ConvertForm then looks each component up there by name. The property steps go through RTTI, so
 * they work on components of different classes.
 */
#include <utility>

#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ComboBox.h"
#include "support/CodeConverter.h"
#include "support/ControlTexts.h"
#include "support/LibRTTI.h"

namespace tessor {
namespace {

// Joins the parts of one entry: ["B", "Caption", "Hint"] becomes B, Caption and Hint with this
// character between them. Section 0 is then the component's name, and the rest are keywords.
constexpr QChar kSpecSeparator = u'\3';

// Runs a change of a component, and selects the item again that a plain combo box had selected before.
template <class Change>
void KeepingSelection(TComponent* component, Change change) {
    // For other components the cast gives null and the index stays -1, so the change simply runs.
    // A box with nothing selected is not touched afterwards either.
    auto* box = dynamic_cast<TComboBox*>(component);
    const int index = box ? box->ItemIndex() : -1;
    change();
    if (index >= 0)
        box->SetItemIndex(index);
}

}  // namespace

void TCodeConverter::ConvertForm(TForm* form, bool useSpecList, bool deep) {
    if (!translator_)
        return;
    ConvertFormCaption(form);
    ConvertHint(form, uiConvertMode_);
    // These fonts belong to the screen and not to the form, so the change reaches beyond the form
    // being converted.
    for (TFont* font : {&Screen().IconFont, &Screen().HintFont, &Screen().MenuFont})
        SetFontCharset(uiConvertMode_, font);
    // A new hint window takes the new font.
    Application().SetShowHint(false);
    Application().SetShowHint(true);
    // As the translator exists, the mode can be cvNone only after a later ReadCodePages. The fonts
    // above have then been set for cvNone, and the components are left alone.
    if (uiConvertMode_ == cvNone)
        return;

    for (TComponent* component : form->ComponentsOf<TComponent>()) {
        const QString entry = useSpecList ? FindSpecEntry(*component) : QString();
        if (entry.isEmpty()) {
            ConvertProperties(component, entry);
            ConvertContents(component, deep);
            continue;
        }
        // A listed component must not take over the font of its parent, which may be converted.
        SetOrdPropByName(component, "ParentFont", false);
        // An entry with a name alone, such as "A", leaves the component out altogether. With
        // keywords, the properties not named are still converted, but the contents never are.
        if (!entry.section(kSpecSeparator, 1, 1).isEmpty())
            ConvertProperties(component, entry);
    }
}

void TCodeConverter::ConvertFormBySpec(TForm* form, const Variant& spec, bool deep) {
    if (!translator_)
        return;
    // Entries of an earlier spec would otherwise still hold components back.
    specList_.clear();
    LoadSpecList(spec, false);
    ConvertForm(form, true, deep);
}

// A plain element at the top level becomes an entry at once. An inner array gathers its parts in
// specEntry_ and adds them as one entry at its end, where the exchange also empties specEntry_ for
// the next array. The spec ["A", ["B", "Caption"]] thus gives two entries.
void TCodeConverter::LoadSpecList(const Variant& spec, bool nested) {
    for (const Variant& element : spec.Items()) {
        if (element.IsArray())
            LoadSpecList(element, true);
        else if (!nested)
            specList_ << element.ToText();
        else
            specEntry_ += specEntry_.isEmpty() ? element.ToText() : kSpecSeparator + element.ToText();
    }
    if (nested)
        specList_ << std::exchange(specEntry_, {});
}

// Empty when the list does not name the component. One without a name is never listed.
QString TCodeConverter::FindSpecEntry(const TComponent& component) const {
    // Names match without regard to case, and the first entry found counts; a second one for the
    // same component has no effect.
    for (const QString& entry : specList_) {
        if (!component.Name().isEmpty() && SameText(entry.section(kSpecSeparator, 0, 0), component.Name()))
            return entry;
    }
    return {};
}

// A keyword anywhere in the entry, even inside the component's name, keeps that property as it is.
void TCodeConverter::ConvertProperties(TComponent* component, const QString& specEntry) const {
    constexpr struct {
        const char* Keyword;
        void (TCodeConverter::*Convert)(TComponent*, TConversionMode) const;
    } kSteps[] = {
        {"Font", &TCodeConverter::ConvertFont},       {"TitleFont", &TCodeConverter::ConvertTitleFont},
        {"Caption", &TCodeConverter::ConvertCaption}, {"Hint", &TCodeConverter::ConvertHint},
        {"Items", &TCodeConverter::ConvertItems},     {"Lines", &TCodeConverter::ConvertLines},
        {"Text", &TCodeConverter::ConvertText},       {"Style", &TCodeConverter::ConvertStyle},
        {"Panels", &TCodeConverter::ConvertPanels},
    };
    // An empty entry contains no keyword, so an unlisted component gets every step. As "TitleFont"
    // contains "Font", an entry with TitleFont keeps both fonts.
    for (const auto& [keyword, convert] : kSteps) {
        if (!specEntry.contains(keyword, Qt::CaseInsensitive))
            (this->*convert)(component, uiConvertMode_);
    }
}

void TCodeConverter::ConvertFormCaption(TForm* form) const {
    if (systemCodePage_ == kBIG5CodePageText)
        form->SetCaption(GBToBIG5Text(form->Caption()));
}

void TCodeConverter::ConvertCaption(TComponent* component, TConversionMode mode) const {
    ConvertStringProperty(component, "Caption", mode);
}

void TCodeConverter::ConvertHint(TComponent* component, TConversionMode mode) const {
    ConvertStringProperty(component, "Hint", mode);
    ConvertStringProperty(component, "ButtonHint", mode);
}

void TCodeConverter::ConvertFont(TComponent* component, TConversionMode mode) const {
    SetFontCharset(mode, GetObjectPropByName<TFont>(component, "Font"));
}

void TCodeConverter::ConvertTitleFont(TComponent* component, TConversionMode mode) const {
    SetFontCharset(mode, GetObjectPropByName<TFont>(component, "TitleFont"));
}

// Replacing the items can lose the selection of a combo box, hence the wrapper.
void TCodeConverter::ConvertItems(TComponent* component, TConversionMode mode) const {
    KeepingSelection(component, [&] { ConvertStringsProperty(component, "Items", mode); });
}

void TCodeConverter::ConvertLines(TComponent* component, TConversionMode mode) const {
    ConvertStringsProperty(component, "Lines", mode);
}

void TCodeConverter::ConvertText(TComponent*, TConversionMode) const {
    // The text of an edit is data, which its field converts.
}

// Moves plain styles to their owner-drawn counterparts and leaves other styles as they are. For a
// TComboBox this may not be the last word: PrepareComboBox can later turn csOwnerDrawVariable into
// csOwnerDrawFixed.
void TCodeConverter::ConvertStyle(TComponent* component, TConversionMode mode) const {
    constexpr struct {
        const char* Type;
        int Plain;
        int OwnerDrawn;
    } kStyles[] = {
        {"TComboBoxStyle", csDropDown, csOwnerDrawVariable},
        {"TComboBoxStyle", csDropDownList, csOwnerDrawFixed},
        {"TListBoxStyle", lbStandard, lbOwnerDrawFixed},
    };
    if (mode == cvNone)
        return;
    for (const auto& style : kStyles) {
        // The type is checked before the value, because the same number means something else in
        // another component's Style.
        if (HasPropOfType(component, "Style", style.Type) &&
            GetOrdPropByName(component, "Style") == style.Plain)
            KeepingSelection(component, [&] { SetOrdPropByName(component, "Style", style.OwnerDrawn); });
    }
}

void TCodeConverter::ConvertPanels(TComponent* component, TConversionMode mode) const {
    if (const auto* panels = GetObjectPropByName<TStatusPanels>(component, "Panels")) {
        for (const auto& panel : *panels)
            panel->SetText(ConvertVar(mode, panel->Text()));
    }
}

bool TCodeConverter::HasPropOfType(QObject* object, const QString& name, const QString& typeName) {
    const std::optional<Property> property = Property::Find(object, name);
    return property && SameText(property->TypeName(), typeName);
}

void TCodeConverter::ConvertStringProperty(TComponent* component, const QString& name,
                                           TConversionMode mode) const {
    const QString text = GetStrPropByName(component, name);
    if (!text.isEmpty())
        SetStrPropByName(component, name, ConvertVar(mode, text));
}

void TCodeConverter::ConvertStringsProperty(TComponent* component, const QString& name,
                                            TConversionMode mode) const {
    if (auto* strings = GetObjectPropByName<TStrings>(component, name))
        ConvertStrings(*strings, [&](const QString& text) { return ConvertVar(mode, text); });
}

}  // namespace tessor

/*
 * Tells the kind of a date field by comparing its text handlers with those of the data module, and
 * gives another field the handlers and the mask of a chosen kind. Both directions read the same
 * table, so a field that MakeDateField set up for a date kind is recognised again by DateKindOf.
 */
#include "query/FieldInfo.h"

#include "platform/core/Text.h"

namespace tessor {
namespace {

struct DateHandlers {
    DateKind Kind;
    void (TdmRadical::*GetText)(TField*, QString&, bool);
    void (TdmRadical::*SetText)(TField*, const QString&);
    void (TdmRadical::*Validate)(TField*);
};

constexpr DateHandlers kHandlers[] = {
    {DateKind::Date, &TdmRadical::DateFieldGetText, &TdmRadical::DateFieldSetText,
     &TdmRadical::DateFieldValidate},
    {DateKind::YearMonth, &TdmRadical::YMFieldGetText, &TdmRadical::YMFieldSetText,
     &TdmRadical::YMFieldValidate},
    {DateKind::Year, &TdmRadical::YearFieldGetText, &TdmRadical::YearFieldSetText, nullptr},
};

}  // namespace

DateKind DateKindOf(const TField& field, TdmRadical& dataModule) {
    // These two count as dates whatever handlers they carry, so the test stands before the table.
    if (field.FieldName() == "CREATE_DATE" || field.FieldName() == "MODI_DATE")
        return DateKind::Date;
    for (const DateHandlers& handlers : kHandlers) {
        // Both handlers must match, and be bound to this very data module; OnValidate is not
        // compared.
        if (field.OnGetText == TFieldGetTextEvent(&dataModule, handlers.GetText) &&
            field.OnSetText == TFieldSetTextEvent(&dataModule, handlers.SetText))
            return handlers.Kind;
    }
    return DateKind::None;
}

QString EditMaskOf(DateKind kind, const TdmRadical& dataModule) {
    if (kind == DateKind::Date)
        return dataModule.DateFieldEditMask();
    return kind == DateKind::YearMonth ? dataModule.YMFieldEditMask() : QString();
}

void MakeDateField(TField& field, DateKind kind, TdmRadical& dataModule) {
    // Cleared first because DateKind::None has no entry in the table, and a year has no Validate:
    // a field used again would otherwise keep the handlers of its previous kind.
    field.OnGetText = {};
    field.OnSetText = {};
    field.OnValidate = {};
    if (const auto handlers = std::ranges::find(kHandlers, kind, &DateHandlers::Kind);
        handlers != std::end(kHandlers)) {
        field.OnGetText = {&dataModule, handlers->GetText};
        field.OnSetText = {&dataModule, handlers->SetText};
        if (handlers->Validate)
            field.OnValidate = {&dataModule, handlers->Validate};
    }
    field.SetEditMask(EditMaskOf(kind, dataModule));
}

void ClearErasedDate(TCustomDBEdit& edit, const TdmRadical& dataModule) {
    TField* field = edit.Field();
    // An erased date still shows the separators of its mask: with '/' as separator, "    /  /  "
    // leaves only blanks once they are removed.
    if (field && IsBlank(edit.Text().remove(dataModule.DateSeparator)) && field->CanModify() &&
        field->DataSet()->IsEditing() && !field->AsString().isEmpty() &&
        field->EditMask() == dataModule.DateFieldEditMask())
        field->SetAsString({});
}

}  // namespace tessor

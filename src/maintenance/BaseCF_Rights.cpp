// The maintenance form: rights to commands, records and fields, and required fields.
#include "maintenance/BaseCF.h"

#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Pages.h"
#include "support/LibRTTI.h"

namespace tessor {
namespace {

// The members of the right set that govern the records of one kind of owner.
struct RecordRights {
    Right Edit;
    Right Delete;
    Right Print;
    // Raw numbers that Grant casts to Right. The position matters: entry i decides
    // FurtherRecordRights[i], so the three constants below must list matching rights in the same
    // order.
    std::array<int, 3> Further;
};

constexpr RecordRights kOwnRecords{Right::EditOwn, Right::DeleteOwn, Right::PrintOwn, {40, 41, 45}};
constexpr RecordRights kGroupRecords{
    Right::EditOfGroup, Right::DeleteOfGroup, Right::PrintOfGroup, {49, 50, 52}};
constexpr RecordRights kOthersRecords{
    Right::EditOfOthers, Right::DeleteOfOthers, Right::PrintOfOthers, {56, 57, 59}};
constexpr Right kFurtherRights[] = {Right{43}, Right{44}};

// Overwrites all record flags of the form from one set, so nothing of the previous record's rights
// survives. The controls don't follow until UpdateControlStates runs.
void Grant(TfrmBase& form, const RecordRights& rights) {
    form.CanEdit = form.RightSet.Has(rights.Edit);
    form.CanDelete = form.RightSet.Has(rights.Delete);
    form.CanPrintRecord = form.RightSet.Has(rights.Print);
    for (std::size_t i = 0; i < rights.Further.size(); ++i)
        form.FurtherRecordRights[i] = form.RightSet.Has(Right{rights.Further[i]});
}

// Picks the set by ownership first and group second, so a user's own record counts as own even
// when its group is also in GroupList.
const RecordRights& RightsTo(const TDataSet& record, const TfrmBase& form) {
    const QString creator = record.FieldByName("CREATOR")->AsString();
    const QString group = record.FieldByName("USR_GROUP")->AsString();
    // A record without a creator is treated as the user's own, not as somebody else's.
    if (creator.isEmpty() || creator == form.Brokers->UserID)
        return kOwnRecords;
    // The quotes are part of the search, so that only whole names match. With 'A10' in the list,
    // group A1 looks for 'A1' including its quotes and isn't found, which leaves the record to
    // kOthersRecords. Either quote character is accepted.
    const bool inGroup =
        form.GroupList.contains('\'' + group + '\'') || form.GroupList.contains('"' + group + '"');
    return inGroup ? kGroupRecords : kOthersRecords;
}

void Enable(TToolButton* button, TMenuItem* item, bool enabled) {
    button->SetEnabled(enabled);
    item->SetEnabled(enabled);
}

// The visible control that was bound to the field last.
TControl* ControlShowing(const TField& field) {
    // A data set without an owner gives an empty list of sources, and the answer is then null.
    const TComponent* owner = field.DataSet()->Owner();
    const auto sources = owner ? owner->ComponentsOf<TDataSource>() : std::vector<TDataSource*>();
    // Both loops run backwards and the first hit returns, so a later source wins over an earlier
    // one, and within a source the later link wins.
    for (const TDataSource* source : sources | std::views::reverse) {
        for (const TDataLink* link : source->DataLinks() | std::views::reverse) {
            const auto* fieldLink = dynamic_cast<const TFieldDataLink*>(link);
            auto* control = fieldLink && fieldLink->Field() == &field
                                ? qobject_cast<TControl*>(fieldLink->Control())
                                : nullptr;
            // A hidden control doesn't end the search; an earlier visible one can still be found.
            if (control && control->Visible())
                return control;
        }
    }
    return nullptr;
}

// Takes the fields out of each entry for the data set and rebuilds the text:
// "cdsMain:A,B;cdsBody1:C" without A of cdsMain becomes "cdsMain:B;cdsBody1:C". Data set names
// match in any case, field names only exactly. An entry that loses its last field stays as
// "cdsMain:", which ParseFieldSpec drops at the next reading.
RequiredFieldSpec WithoutFields(const RequiredFieldSpec& spec, const QString& dataSet,
                                const QStringList& fields) {
    QStringList entries;
    for (FieldSpecEntry& entry : ParseFieldSpec(spec)) {
        if (SameText(entry.DataSet, dataSet))
            entry.Fields.removeIf([&](const QString& field) { return fields.contains(field); });
        entries += entry.DataSet + ':' + entry.Fields.join(',');
    }
    return entries.join(';');
}

}  // namespace

// Sets the flags that don't depend on a record, then refreshes the controls. The refresh has to
// stay last because EnableCommands reads these flags.
void TfrmBase::ApplyRights() {
    CanQuery = RightSet.Has(Right::Query);
    CanAdd = RightSet.Has(Right::Add);
    CanPrint = RightSet.Has(Right::PrintOwn);
    // Without PerRecord the own set holds for every record. With it, the record flags are left as
    // UpdateRecordState last set them.
    if (!RightSet.Has(Right::PerRecord))
        Grant(*this, kOwnRecords);
    FurtherRights = {RightSet.Has(kFurtherRights[0]), RightSet.Has(kFurtherRights[1])};
    UpdateControlStates();
}

void TfrmBase::UpdateRecordState(TDataSet& dataSet) {
    // Must precede ApplyRights, which enables the buttons from the flags granted here; in the
    // other order they would show the rights to the previous record.
    if (RightSet.Has(Right::PerRecord))
        Grant(*this, RightsTo(dataSet, *this));
    ApplyRights();
    const QString total = QString::number(Data().RecordCount);
    // The third of 120 records shows as "3/120"; when RecNo is zero or negative, only "120" is
    // shown.
    Status->Panel(kCounterPanel)
        .SetText(dataSet.RecNo() > 0 ? QString::number(dataSet.RecNo()) + '/' + total : total);
}

void TfrmBase::UpdateControlStates() {
    if (!DataModule)
        return;
    EnableCommands();
    FailedSave = false;
    // Runs after EnableCommands and so has the last word: an entry for btnAdd enables it with the
    // value Y and disables it with any other, whatever the rights gave. The next refresh repeats
    // both steps.
    for (const QString& entry : ExPower.split(';'))
        SetOrdPropByName(FindComponent(NamePart(entry)), "Enabled", ValuePart(entry) == "Y");
}

// A command needs up to three things at once: a suitable state of the main data set, the user's
// right, and the matching entry in ActionRights. Moving between records needs only the state.
void TfrmBase::EnableCommands() {
    const TDataSet& main = *Data().cdsMain;
    const bool browsing = !main.IsEditing();
    const bool hasRows = !main.IsEmpty();
    // False while a record is being edited or inserted, so the user can't print, delete or move
    // away in the middle of a change.
    const bool onRecord = browsing && hasRows;

    Enable(btnAdd, miAdd, browsing && CanAdd && ActionRights.Has(ActionRight::Add));
    Enable(btnQuery, miQuery, browsing && CanQuery && ActionRights.Has(ActionRight::Query));
    Enable(btnEdit, miEdit, onRecord && CanEdit && ActionRights.Has(ActionRight::Edit));
    Enable(btnDelete, miDelete, onRecord && CanDelete && ActionRights.Has(ActionRight::Delete));
    btnPrint->SetEnabled(onRecord && CanPrintRecord && ActionRights.Has(ActionRight::Print));
    Enable(btnFirst, miFirst, onRecord);
    Enable(btnPrior, miPrior, onRecord);
    Enable(btnNext, miNext, onRecord);
    Enable(btnLast, miLast, onRecord);
    miExit->SetEnabled(browsing);
    miViewItem->SetVisible(hasRows && !DocumentFields.isEmpty());
    miViewItem->SetEnabled(miViewItem->Visible());
}

// Restricts the fields themselves and then the components bound to them. It only ever tightens:
// nothing here makes a field writable or visible again.
void TfrmBase::ApplyFieldRight(const RequiredFieldSpec& spec, FieldRight kind) {
    for (TField* field : Data().FindFields(spec)) {
        if (kind == FieldRight::ReadOnly)
            field->SetReadOnly(true);
        else
            field->SetVisible(false);

        for (TComponent* component : Components()) {
            if (!SameText(GetStrPropByName(component, "DataField"), field->FieldName()))
                continue;
            if (kind == FieldRight::ReadOnly) {
                SetOrdPropByName(component, "ReadOnly", true);
                SetOrdPropByName(component, "TabStop", false);
            } else {
                // Unbinds the component so that it no longer shows the field's value. It also
                // means a later call for the same field won't find this component, whereas the
                // read-only branch keeps the binding.
                SetStrPropByName(component, "DataField", {});
                SetOrdPropByName(component, "Enabled", false);
            }
            SetOrdPropByName(component, "Color", Color());
        }
    }
}

// Replaces the whole specification. Closed main fields are filtered out on each call, so a later
// specification that names them can't make them required again.
void TfrmBase::SetRequiredFields(const RequiredFieldSpec& spec) {
    requiredFields_ = MergeFieldSpec(
        closedMainFields_.isEmpty() ? spec : WithoutFields(spec, Data().cdsMain->Name(), closedMainFields_));
}

// Required adds the field, Closed removes it and keeps it out of later specifications, and Open
// falls back on the settings. If requiredBySettings_ holds MB002, opening MB002 leaves it
// required; otherwise it becomes optional.
void TfrmBase::RequireMainField(const QString& fieldName, Requirement requirement) {
    closedMainFields_.removeAll(fieldName);
    if (requirement == Requirement::Closed)
        closedMainFields_ += fieldName;
    const QString main = Data().cdsMain->Name();
    // The field is taken out first in every case, so the outcome depends on the requirement and
    // not on what was set before.
    RequiredFieldSpec spec = WithoutFields(requiredFields_, main, {fieldName});
    if (requirement == Requirement::Required ||
        (requirement == Requirement::Open && requiredBySettings_.contains(fieldName)))
        spec += ';' + main + ':' + fieldName;
    // Tidies the text built above: an empty start gives ";cdsMain:MB002", whose empty entry is
    // dropped, and "cdsMain:MB001;cdsMain:MB002" becomes "cdsMain:MB001,MB002". closedMainFields_
    // has to be up to date by now.
    SetRequiredFields(spec);
}

bool TfrmBase::CheckRequiredFields(TDataSet& dataSet) {
    return editMode_ == emBrowse || CheckFieldsFilled(dataSet, requiredFields_);
}

// Reports only the first blank field, in the order of the specification, and leads the user to it.
// The next one comes up on the next check.
bool TfrmBase::CheckFieldsFilled(TDataSet& dataSet, const RequiredFieldSpec& spec) {
    TField* blank = FindFirstBlankRequiredField(&dataSet, spec);
    if (!blank)
        return true;
    Brokers->ShowMsg(msg::kFieldRequired, {blank->DisplayLabel()});
    // Selecting a column makes sense only for a detail data set with the focus in a grid. Main
    // fields, and details without a focused grid, go through the control that shows them.
    if (auto* grid = qobject_cast<TwwDBGrid*>(ActiveControl()); grid && &dataSet != Data().cdsMain) {
        grid->SetSelectedField(blank);
    } else if (const TControl* control = ControlShowing(*blank)) {
        // The page has to be in front before the focus moves, because a control on a hidden page
        // can't take it.
        ShowPageOf(*control);
        blank->FocusControl();
    }
    return false;
}

// Climbs from the control outwards, so with nested page controls each level is turned to the right
// page.
void TfrmBase::ShowPageOf(const TControl& control) {
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent()) {
        auto* page = qobject_cast<TTabSheet*>(parent);
        TPageControl* pages = page ? page->PageControl() : nullptr;
        // Stops at a hidden or disabled page control. Pages further in have been turned by then,
        // those further out stay as they are.
        if (pages && (!pages->Visible() || !pages->Enabled()))
            return;
        if (pages && page->TabVisible())
            pages->SetActivePage(page);
    }
}

}  // namespace tessor

/*
 * Fills new records, saves them, and orders the browse grid over cdsMain. A new record takes the
 * base defaults, then the values kept from the last one, then the caller's, so a later source
 * overwrites an earlier one. A successful save in add mode renews the kept values for the next
 * record. Edit mode, messages and the grid's selection come from the owning form, so the module
 * cannot work without it.
 */
#include "maintenance/SingleCD.h"

#include "frame/KnlRadical.h"
#include "maintenance/SingleCF.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/ui/DBControls.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr char kMultiSelectName[] = "MultiSelected";
constexpr int kLastDecimalGroup = 10;

template <class... Classes>
bool IsOneOf(const TField* field) {
    return (qobject_cast<const Classes*>(field) || ...);
}

bool IsSortable(const TField* field) {
    return field->FieldKind() != fkCalculated &&
           !IsOneOf<TObjectField, TBlobField, TAggregateField, TVariantField, TBinaryField>(field);
}

}  // namespace

TdmSingle::TdmSingle(TComponent* owner) : TdmBase(owner), OLEExcel1(AddComponent<TOLEExcel>("OLEExcel1")) {
    cdsMain->OnReconcileError = {this, &TdmSingle::cdsMainReconcileError};
}

// The cast is unchecked and relies on the owner that the constructor was given.
TfrmSingle& TdmSingle::Form() const {
    return static_cast<TfrmSingle&>(*Owner());
}

void TdmSingle::SetDefaultValues() {
    TdmBase::SetDefaultValues();
    RestoreKeptValues();
    ApplyPresetValues();
    if constexpr (!kEarlierBuild) {
        Form().GetFormDoc().ApplyDefaultTexts(Form());
        ApplyUDFDefaults();
    }
}

void TdmSingle::ApplyPresetValues() {
    if (CallerValues.IsEmpty())
        return;
    // Low and High count dimensions from 1, so 2 is the one that runs over the fields. A name that
    // cdsMain does not know is passed over.
    for (int i = CallerValues.Low(2); i <= CallerValues.High(2); ++i) {
        TField* field = cdsMain->FindField(CallerValues.At(0, i).ToText());
        const Variant& value = CallerValues.At(1, i);
        // A caller's text is one of the interface, as a user's input is.
        if (field && value.IsText())
            field->SetText(value.ToText());
        else if (field)
            field->SetValue(value);
    }
}

void TdmSingle::SaveKeptValues() {
    for (QString& entry : KeptValues) {
        // A null leaves "NAME=", and any other value "NAME=value " with a closing blank that
        // RestoreKeptValues trims off. An entry whose field is not in cdsMain stays as it was.
        if (const TField* field = cdsMain->FindField(NamePart(entry)))
            entry = NamePart(entry) + '=' + (field->IsNull() ? QString() : field->AsString() + ' ');
    }
}

void TdmSingle::RestoreKeptValues() {
    // Set directly, which leaves autoNumberField_ alone. A later SetAutoNumberMode(true) then
    // counts as a change and chooses the field anew.
    autoNumberMode_ = false;
    // Each entry has its own Attempt, so a value that raises does not keep the others from being
    // restored.
    for (const QString& entry : KeptValues)
        Attempt([&] { StoreFieldValue(cdsMain->FindField(NamePart(entry)), Trim(ValuePart(entry))); });
}

// Only the values go. The names must stay, because SaveKeptValues learns from them which fields to
// keep.
void TdmSingle::ClearKeptValues() {
    for (QString& entry : KeptValues)
        entry = NamePart(entry) + "= ";
}

void TdmSingle::SetKeyFields(const QString& keyFields) {
    TdmBase::SetKeyFields(keyFields);
    KeyFieldCount = CountFields(keyFields, ",");
    if (autoNumberField_.isEmpty())
        ChooseAutoNumberField();
}

void TdmSingle::SetAutoNumberMode(bool on) {
    // Only a real change of mode chooses again. Switching off leaves the name empty, since
    // ChooseAutoNumberField then does nothing.
    if (std::exchange(autoNumberMode_, on) != on) {
        autoNumberField_.clear();
        ChooseAutoNumberField();
    }
}

void TdmSingle::ChooseAutoNumberField() {
    if (autoNumberMode_ && !IsBlank(KeyFields)) {
        // Of the keys TYPE,NO this takes NO. Required is dropped so that a record can be posted
        // while its number is still empty.
        autoNumberField_ = SplitNames(KeyFields).back();
        cdsMain->FieldByName(autoNumberField_)->Required = false;
    }
}

bool TdmSingle::ApplyUpdates(TClientDataSet& dataSet) {
    const bool saved = TdmBase::ApplyUpdates(dataSet);
    // Values are kept only after a successful save, so a refused record passes nothing on to the
    // next one. RecordCount grows by hand because the new record was not in the count of the
    // query.
    if (saved && Form().EditMode() == emAdd) {
        SaveKeptValues();
        ++RecordCount;
    }
    if constexpr (!kEarlierBuild)
        ReloadColorsAfterSave();
    return saved;
}

void TdmSingle::cdsMainReconcileError(TDataSet*, const RowError& error, TUpdateKind) {
    Form().MessageDlg(Form().ToUI(error.Message), mtError);
    LogRefusal(error);
}

void TdmSingle::LogRefusal(const RowError& error) const {
    const QString tag = "Single" + Form().GetLangText("TdmSingle", "sFailedSave", "保存失败", false);
    WriteAlertLog(Brokers->ProgramID, tag + "Context :" + error.Context);
    WriteAlertLog(Brokers->ProgramID, tag + "PreviousError :" + QString::number(error.PreviousError));
}

bool TdmSingle::CanModifyRecord() {
    if (!TdmBase::CanModifyRecord())
        return false;
    // Looks for the first data set nested in cdsMain, cdsBody1 excepted. If there is none, or the
    // server item H11_KEY is empty, the base class's consent is enough.
    const std::vector<TClientDataSet*> dataSets = ComponentsOf<TClientDataSet>();
    const auto detail = std::ranges::find_if(dataSets, [this](const TDataSet* dataSet) {
        return dataSet->DataSetField() && dataSet->DataSetField()->DataSet() == cdsMain &&
               dataSet->Name() != "cdsBody1";
    });
    QString keys;
    if (Brokers->ServerItem("H11_KEY").isEmpty() || detail == dataSets.end() ||
        CheckDetailRights(*detail, "H11", keys))
        return true;
    // After a refusal, keys holds either "ALL" or a list separated by semicolons, which the
    // message shows with one key to a line.
    if (keys == "ALL")
        Brokers->ShowMsg(msg::kAllDetailsRestricted);
    else
        Brokers->ShowMsg(msg::kDetailsRestricted, {"\r\n\r\n" + keys.replace(';', "\r\n")});
    return false;
}

void TdmSingle::cdsMainBeforeOpen(TDataSet* dataSet) {
    TdmBase::cdsMainBeforeOpen(dataSet);
    // This runs at each opening, so the field is added only when it is missing.
    if (!cdsMain->FindField(kMultiSelectName))
        AddMultiSelectField();
    MultiSelectField = cdsMain->FindField(kMultiSelectName);
    Form().gdHead->UnselectAll();
}

// The field has no column in the table behind it. Its text is worked out by MultiSelectGetText
// whenever it is asked for, and the check box reads Y as checked and N as unchecked.
void TdmSingle::AddMultiSelectField() {
    auto* field = cdsMain->AddField<TStringField>(kMultiSelectName, 1);
    field->SetFieldKind(fkInternalCalc);
    field->SetIndex(0);
    field->SetReadOnly(true);
    field->SetVisible(multiSelectVisible_);
    field->SetDisplayLabel(Form().HasChineseInterface() ? "选定" : "Selected");
    field->OnGetText = {this, &TdmSingle::MultiSelectGetText};
    cdsMain->SetControlType(kMultiSelectName, kCheckBoxControl, "Y;N");
}

void TdmSingle::MultiSelectGetText(TField*, QString& text, bool) {
    text = Form().gdHead->IsSelected() ? QStringLiteral("Y") : QStringLiteral("N");
}

// Before the first opening there is no field yet; the setting is remembered and
// AddMultiSelectField applies it.
void TdmSingle::SetMultiSelectVisible(bool visible) {
    multiSelectVisible_ = visible;
    if (MultiSelectField)
        MultiSelectField->SetVisible(visible);
}

// An order by field names is ascending, and one by a named index is so unless its definition says
// descending. With no order at all the answer is false, which makes ChooseSortIndex begin with an
// ascending one.
bool TdmSingle::IsAscendingOrder(TDataSet& dataSet) {
    if (!dataSet.IndexFieldNames().isEmpty())
        return true;
    const TIndexDef* index = dataSet.FindIndexDef(dataSet.IndexName());
    return !dataSet.IndexName().isEmpty() && !(index && index->Descending);
}

void TdmSingle::SortByField(const QString& fieldName) {
    if (!Form().TitleSortEnabled || !cdsMain->Active())
        return;
    TField* field = fieldName.isEmpty() ? nullptr : cdsMain->FieldByName(fieldName);
    // Going back to BaseOrder is possible in any edit mode, while a new sort needs a sortable
    // field and browse mode.
    if (!field && SortField) {
        SortField = nullptr;
        cdsMain->SetIndexName({});
        cdsMain->SetIndexFieldNames(BaseOrder);
    } else if (field && IsSortable(field) && Form().EditMode() == emBrowse) {
        ChooseSortIndex(field);
    }
    // The cursor stays on its record, which has another number now.
    try {
        Form().UpdateRecordState(*cdsMain);
    } catch (const Exception& error) {
        WriteAlertLog(Brokers->ProgramID, "Single-763:" + error.Message());
    }
}

// Sorting by the same field again turns the order round. The first call sorts ascending by field
// name, the second finds that order and switches to a descending index, and the third finds the
// descending index and sorts ascending again. Another field starts over with ascending.
void TdmSingle::ChooseSortIndex(TField* field) {
    const QString& name = field->FieldName();
    if (std::exchange(SortField, field) != field || !IsAscendingOrder(*cdsMain)) {
        cdsMain->SetIndexFieldNames(name);
        return;
    }
    // A definition left by an earlier sort is overwritten, so repeated sorting does not pile up
    // definitions of the same name.
    TIndexDef* index = cdsMain->FindIndexDef(name);
    *(index ? index : &cdsMain->IndexDefs.emplace_back()) = {name, name, name, true};
    cdsMain->SetIndexName(name);
}

// Ends with the cursor on the first record. A caller that needs the former position has to keep
// it, as WriteRecords does with a bookmark.
void TdmSingle::FetchAllRecords(TClientDataSet& dataSet) {
    while (dataSet.GetNextPacket() > 0) {
    }
    dataSet.First();
}

// Groups 0 to 10 are searched in order, and the first that lists the field decides.
int TdmSingle::GetGroupDecimals(const QString& fieldName, int fallback) const {
    for (int group = 0; group <= kLastDecimalGroup; ++group) {
        if (Contains(GroupFieldList(group), fieldName))
            return GroupDecimals(group);
    }
    return fallback;
}

QString TdmSingle::GetComboDisplayText(const TDataSet& dataSet, const QString& text,
                                       const QString& fieldName) const {
    return ComboDisplayText(ComboItems(dataSet, fieldName), text);
}

QStringList TdmSingle::ComboItems(const TDataSet& dataSet, const QString& fieldName) const {
    const TControlType control = dataSet.ControlType(fieldName);
    // The comparison of meta-objects admits TwwDBComboBox itself but none of its descendants.
    // Without a fitting control the list is empty, and ComboDisplayText then returns the text
    // unchanged.
    const auto* combo =
        control.Kind == kCustomEditControl ? Form().Find<TwwDBComboBox>(control.Parameter) : nullptr;
    return combo && combo->metaObject() == &TwwDBComboBox::staticMetaObject ? combo->Items()->Lines()
                                                                            : QStringList();
}

QString TdmSingle::ComboDisplayText(const QStringList& items, const QString& text) {
    // The first item in which the text is found wins, and its part before the tab is shown:
    // "Open", tab, "1" turns 1 into Open. An item without a tab is returned whole.
    for (const QString& item : items) {
        if (Contains(item, text))
            return item.left(item.indexOf('\t'));
    }
    return text;
}

void TdmSingle::ApplyBaseCurrencyFormats() {
    // A digit type without amount fields is skipped; the others take the decimals that the local
    // currency has for that type.
    for (const TCurrencyDigitType type : kCurrencyDigitTypes) {
        if (const RequiredFieldSpec amounts = CurrencyFieldSpec(nullptr, type); !amounts.isEmpty())
            ApplyNumberFormat(amounts, GetCurrencyDigits(Brokers->GetSysParam(kLocalCurrency), type), true);
    }
}

}  // namespace tessor

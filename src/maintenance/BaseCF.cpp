// The maintenance form: modes and commands.
#include "maintenance/BaseCF.h"

#include "controls/QzrEdit.h"
#include "platform/core/Automation.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Host.h"
#include "query/FieldInfo.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr ValidatorCheck kItemDocument{"INVMB", "12"};
constexpr ValidatorCheck kOtherDocument{"CMSMV", "07"};

struct ModeLook {
    TDataSetState State;
    const char* Chinese;
    const char* English;
};

// By TEditMode.
constexpr ModeLook kModes[] = {
    {dsBrowse, "浏览", "Browse"}, {dsEdit, "更改", "Edit"}, {dsInsert, "新增", "Insert"}};

}  // namespace

void TfrmBase::FormCreate(QObject* sender) {
    TfrmRadical::FormCreate(sender);
    ApplyRights();
}

void TfrmBase::InitDefaults() {
    TfrmRadical::InitDefaults();
    ViewItemDocuments = true;
    FailedSave = false;
}

void TfrmBase::InitData() {
    if (!DataModule)
        return;
    TfrmRadical::InitData();
    Data().ShowMainAuditFields(false);
    for (TDataSource* source : Data().ComponentsOf<TDataSource>())
        RebindDataSource(*source);
    Data().AfterFormConnect();
    ShowEditState(dsBrowse);
    UpdateRecordState(*Data().cdsMain);
    Status->Panel(kServerPanel).SetText(Data().MIDAS->Address + " - " + QString::number(Data().MIDAS->Port));
}

void TfrmBase::SetEditMode(TEditMode mode) {
    editMode_ = mode;
    ShowEditState(kModes[mode].State);
}

void TfrmBase::ShowEditState(TDataSetState state) {
    if (const auto look = std::ranges::find(kModes, state, &ModeLook::State); look != std::end(kModes))
        Status->Panel(kModePanel).SetText(HasChineseInterface() ? ToUI(look->Chinese) : look->English);
    UpdateControlStates();
}

std::optional<QString> TfrmBase::OpenDataSet(TClientDataSet& dataSet, const QString& where,
                                             const QString& orderBy) {
    auto error = OpenDataSetWhere(dataSet, where, orderBy);
    if (&dataSet != Data().cdsMain)
        return error;
    if (!error) {
        takenCondition_ = {where, orderBy};
        // The colours are asked for only with a condition that the server has taken.
        if constexpr (!kEarlierBuild)
            RememberCondition(where, orderBy);
        return error;
    }
    // A refused condition leaves the records of the last one that the server took, with their columns.
    if (OpenDataSetWhere(dataSet, takenCondition_.Where, takenCondition_.OrderBy)) {
        Data().RecordCount = 0;
        UpdateRecordState(dataSet);
    }
    return error;
}

void TfrmBase::RequeryRecords() {
    if (DataModule && QueryDialog)
        OpenDataSet(*Data().cdsMain, FromUI(QueryDialog->GetWhereText()), QueryDialog->GetSortText());
}

bool TfrmBase::AddRecord(bool) {
    if (!DataModule || !ReadServerDate())
        return false;
    if (const auto error = OpenDataSet(*Data().cdsMain, kNoRecords, Data().KeyFields)) {
        SetEditMode(emBrowse);
        ShowError(*error);
        return false;
    }
    // Once for the data set's events, and once for the commands, which follow the data set's state.
    SetEditMode(emAdd);
    const ScopeExit follow([this] { SetEditMode(Data().cdsMain->IsEditing() ? emAdd : emBrowse); });
    Data().cdsMain->Append();
    return true;
}

// A change that the server could not store does not begin: the user learns at once that the line has failed,
// before typing anything.
bool TfrmBase::ReadServerDate() {
    try {
        Data().ReadServerDate();
        return true;
    } catch (const ESocketError& error) {
        SetEditMode(emBrowse);
        ShowError(error.Message());
        return false;
    }
}

bool TfrmBase::EditRecord() {
    if (!DataModule || !Data().CanModifyRecord() || !DataSetHasRows(Data().cdsMain) || !ReadServerDate())
        return false;
    SetEditMode(emEdit);
    Data().cdsMain->Edit();
    SetEditMode(emEdit);
    return true;
}

bool TfrmBase::DeleteRecord(bool confirm) {
    if (!DataModule)
        return false;
    const bool deleted = DataSetHasRows(Data().cdsMain) && Data().CanModifyRecord() &&
                         (!confirm || Brokers->ShowMsg(msg::kConfirmDelete) == mrOk) && SendDelete();
    SetEditMode(emBrowse);
    return deleted;
}

void TfrmBase::KeepRecordBeingEdited() const {
    if (!DataModule || !Data().cdsMain->IsEditing())
        return;
    MessageDlg(GetLangText("TfrmBase", "sSaveOrCancelFirst", "请先保存或取消正在更改或新增的资料。"),
               mtWarning);
    Abort();
}

bool TfrmBase::SendDelete() {
    TClientDataSet& main = *Data().cdsMain;
    const TBookmark record = main.Bookmark();
    bool deleted = false;
    // Said instead of the failure when the server may have done the delete.
    std::optional<QString> unknown;
    try {
        CascadeDelete(&main, true, true);
        deleted = main.ApplyUpdates() == 0;
    } catch (const Exception& error) {
        WriteAlertLog("BaseCF-484", error.Message());
        if (dynamic_cast<const EAnswerLost*>(&error))
            unknown = error.Message();
    }
    if (deleted) {
        --Data().RecordCount;
        // The cursor moved on while the scroll events were muted.
        main.AfterScroll(&main);
    } else {
        main.CancelUpdates();
        main.GotoBookmark(record);
        if (unknown)
            ShowError(*unknown);
        else
            Brokers->ShowMsg(msg::kDeleteFailed);
    }
    return deleted;
}

bool TfrmBase::HasUnsavedChanges() const {
    const auto holdsTypedText = [](const TDataLink* link) {
        const auto* fieldLink = dynamic_cast<const TFieldDataLink*>(link);
        return fieldLink && fieldLink->IsModified();
    };
    return Data().cdsMain->ChangeCount() > 0 || Data().cdsMain->Modified() ||
           std::ranges::any_of(Data().dsMain->DataLinks(), holdsTypedText);
}

void TfrmBase::DiscardChanges() {
    if (Data().cdsMain->Active())
        Data().cdsMain->CancelUpdates();
    SetEditMode(emBrowse);
}

bool TfrmBase::CancelRecord(bool confirm) {
    if (!DataModule)
        return true;
    const bool ask = confirm && editMode_ != emBrowse && HasUnsavedChanges();
    if (ask &&
        Brokers->ShowMsg(editMode_ == emAdd ? msg::kConfirmCancelAdd : msg::kConfirmCancelEdit) != mrOk) {
        if (editMode_ == emEdit && FailedSave && !CanKeepFailedEdit())
            DiscardChanges();
        return false;
    }
    DiscardChanges();
    if (OpenedWithValues) {
        ResultValue = {};
        Data().cdsMain->Close();
    }
    return true;
}

bool TfrmBase::ExitForm() {
    Close();
    return true;
}

void TfrmBase::FormCloseQuery(QObject*, bool& canClose) {
    if (!DataModule || editMode_ == emBrowse)
        return;
    const int answer =
        Brokers->ShowMsg(editMode_ == emEdit ? msg::kSaveEditBeforeClose : msg::kSaveAddBeforeClose);
    canClose = (answer == mrYes && SaveRecord()) || (answer == mrNo && CancelRecord(false));
}

void TfrmBase::FormClose(QObject* sender, TCloseAction& action) {
    TfrmRadical::FormClose(sender, action);
    // One that may be at work goes with the form.
    if (QueryDialog && QueryDialog->Owner() == this && !HasOpenDialog())
        QueryDialog->Free();
}

void TfrmBase::FormKeyDown(QObject* sender, int& key, TShiftState shift) {
    TfrmRadical::FormKeyDown(sender, key, shift);
    if (key != Qt::Key_Escape || !DataModule)
        return;
    key = 0;
    if (editMode_ == emBrowse)
        ExitForm();
    else
        CancelRecord(true);
}

void TfrmBase::miFirstClick(QObject*) {
    KeepRecordBeingEdited();
    Data().cdsMain->First();
}

void TfrmBase::miPriorClick(QObject*) {
    KeepRecordBeingEdited();
    if (!Data().cdsMain->Bof())
        Data().cdsMain->Prior();
}

void TfrmBase::miNextClick(QObject*) {
    KeepRecordBeingEdited();
    Data().cdsMain->Next();
    // A move from the end fetches the next packet first.
    if (Data().cdsMain->Eof())
        Data().cdsMain->Next();
}

void TfrmBase::miLastClick(QObject*) {
    KeepRecordBeingEdited();
    LastWithFetch(*Data().cdsMain);
}

void TfrmBase::miToolBarClick(QObject*) {
    miToolBar->SetChecked(!miToolBar->Checked());
    ToolBar1->SetVisible(miToolBar->Checked());
}

void TfrmBase::miManagerClick(QObject*) {
    miManager->SetChecked(!miManager->Checked());
    Data().ShowMainAuditFields(miManager->Checked());
}

void TfrmBase::ViewDocument() {
    const std::vector<TField*> fields =
        DataModule ? Data().FindFields(GetToken(DocumentFields, ";", 1)) : std::vector<TField*>();
    if (fields.empty())
        return;
    const auto row = Brokers->CheckValue(ViewItemDocuments ? kItemDocument : kOtherDocument,
                                         VarArrayOf({fields[0]->AsString()}));
    if (!row || !row->IsArray() || (*row)[0].ToTextOrEmpty().isEmpty())
        return;
    const Variant request = VarArrayOf({Brokers->UserID, "R", (*row)[0], (*row)[1], ""});
    Variant file;
    if (CreateAutomationObject("OrvnC.OrvnClass1").Call("CheckOut", request, ByRef(file)).ToInt() >= 0)
        OpenDocument(file[0].ToText());
}

QString TfrmBase::GetHelpContext(const QString& prefix) {
    return editMode_ == emBrowse ? prefix + "0000" : TfrmRadical::GetHelpContext(prefix);
}

void TfrmBase::RefuseReadOnly(int& key, TWinControl* control) const {
    if (GetOrdPropByName(control, "ReadOnly") && (!kEarlierBuild || qobject_cast<TKvBtnDBEdit*>(control))) {
        key = 0;
        Abort();
    }
}

void TfrmBase::DoF2Key(int& key, TWinControl* control) {
    TfrmRadical::DoF2Key(key, control);
    RefuseReadOnly(key, control);
}

void TfrmBase::DoF3Key(int& key, TWinControl* control) {
    TfrmRadical::DoF3Key(key, control);
    RefuseReadOnly(key, control);
}

void TfrmBase::DoF4Key(int& key, TWinControl* control) {
    TfrmRadical::DoF4Key(key, control);
    RefuseReadOnly(key, control);
}

void TfrmBase::DoF11Key(int& key, TWinControl* control) {
    TfrmRadical::DoF11Key(key, control);
    ShowCharacterPickerFor(control);
    key = 0;
}

void TfrmBase::ShowCharacterPicker(TWinControl* control, const RequiredFieldSpec& spec) {
    TField* field = OpenMode != omWithoutSettings && DataModule ? FieldOf(control) : nullptr;
    const auto* edit = qobject_cast<TCustomEdit*>(control);
    if (!field || field->ReadOnly() || (edit && edit->ReadOnly()))
        return;
    TDataSet& dataSet = *field->DataSet();
    if (!dataSet.Active() || !FieldsInSpec(spec, dataSet.Name()).contains(field->FieldName()))
        return;

    const std::vector<Variant> answer = RowsOf(Brokers->ShowCharaters());
    if (answer.empty() || editMode_ == emBrowse)
        return;
    if (!dataSet.IsEditing())
        dataSet.Edit();
    SetFieldValue(field, answer[0].ToTextOrEmpty());
}

void TfrmBase::DateFieldDBComboDlgExit(QObject* sender) {
    if (auto* edit = qobject_cast<TwwDBComboDlg*>(sender); edit && DataModule)
        ClearErasedDate(*edit, *DataModule);
}

}  // namespace tessor

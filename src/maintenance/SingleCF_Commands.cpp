// The single-table form: adding, editing, saving and querying.
#include "maintenance/SingleCF.h"

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "query/OptionsCF.h"

namespace tessor {

// Runs the form's commands for adding, editing, saving and querying, leaving the general part of
// each to TfrmBase. A save goes from SaveRecord to SendRecord, and FailedSave keeps its outcome.
// Queries from the dialog and from the saved conditions both go through RunQuery, then OpenQuery
// and OpenDataSet, so they share one way of reporting errors and returning to browse mode. The
// saved-condition menu and schemeNames_ are filled together and must stay in the same order, as a
// menu index is used to find the stored name.
bool TfrmSingle::AddRecord(bool fresh) {
    if (!DataModule)
        return false;
    // SaveRecord passes false when it goes on to the next record, so the kept values survive into
    // it.
    if (fresh)
        Data().ClearKeptValues();
    pgHead->SetActivePageIndex(0);
    const bool started = TfrmBase::AddRecord(fresh);
    FocusIfPossible(AddFocusControl);
    return started;
}

bool TfrmSingle::EditRecord() {
    if (!DataModule)
        return false;
    // Without FocusPageOne the user stays on the page at hand, except on the browse page, which is
    // left for the first page.
    if (FocusPageOne || pgHead->ActivePage() == tbsBrowse)
        pgHead->SetActivePageIndex(0);
    if constexpr (!kEarlierBuild)
        RestoreControlColors();
    const bool started = TfrmBase::EditRecord();
    FocusIfPossible(EditFocusControl);
    // If nothing has the focus after EditFocusControl was tried, the first tab stop of the visible
    // page gets it.
    if (!ActiveControl())
        FocusIfPossible(FirstTabStop(*pgHead->ActivePage()));
    return started;
}

bool TfrmSingle::CheckRequiredFields(TDataSet& dataSet) {
    // The key is checked only on the main data set while it is being edited; any other call goes
    // straight to the base check. A failed key check skips the base check.
    const bool checksKey = &dataSet == Data().cdsMain && dataSet.IsEditing();
    return (!checksKey || CheckKeyFields(dataSet, Data().KeyFields)) &&
           TfrmBase::CheckRequiredFields(dataSet);
}

bool TfrmSingle::CheckKeyFields(TDataSet& dataSet, const QString& keyFields) {
    return CheckFieldsFilled(dataSet, dataSet.Name() + ':' + keyFields);
}

bool TfrmSingle::SaveRecord() {
    bool saved = false;
    // Runs on every way out, so an exception from Post or SendRecord also leaves FailedSave true.
    const ScopeExit remember([&] { FailedSave = !saved; });
    if (Data().cdsMain->IsEditing())
        Data().cdsMain->Post();
    saved = SendRecord();
    if (!saved)
        return false;

    // Goes straight on to another new record. The result is true even if that add does not start,
    // because it tells about the save.
    if (!OpenedWithValues && KeepOnAdd && EditMode() == emAdd) {
        AddRecord(false);
        return true;
    }
    SetEditMode(emBrowse);
    UpdateRecordState(*Data().cdsMain);
    if (OpenedWithValues)
        Close();
    return true;
}

bool TfrmSingle::SendRecord() {
    TClientDataSet& main = *Data().cdsMain;
    // The guard below reads this by reference when the method ends, so an exception before the
    // assignment counts as not stored.
    bool stored = false;
    // Whatever keeps the record from being stored, the user can go on with it.
    const ScopeExit resume([&] {
        if (!stored && main.State() == dsBrowse && !main.IsEmpty()) {
            // The AfterEdit handler is taken off while the record goes back into editing, and is
            // put back when this block ends.
            const ScopedValue stampedAlready(main.AfterEdit, {});
            main.Edit();
            UpdateControlStates();
        }
    });
    if (EditMode() == emAdd)
        Data().BeforeApplyNewRecord();
    stored = Data().ApplyUpdates(main);
    // An import tells its refused records itself.
    if (!stored && !importRefusal_)
        Brokers->ShowMsg(msg::kSaveFailed);
    return stored;
}

std::optional<QString> TfrmSingle::OpenDataSet(TClientDataSet& dataSet, const QString& where,
                                               const QString& orderBy) {
    auto error = TfrmBase::OpenDataSet(dataSet, where, orderBy);
    // The order is noted even when opening gave an error; an empty index leaves the earlier
    // BaseOrder in place.
    if (&dataSet == Data().cdsMain && !dataSet.IndexFieldNames().isEmpty())
        Data().BaseOrder = dataSet.IndexFieldNames();
    // The current record was reached before its styles came.
    if constexpr (!kEarlierBuild) {
        if (&dataSet == Data().cdsMain && !error)
            Data().RefreshRecordColor();
    }
    return error;
}

bool TfrmSingle::QueryRecords() {
    // Only a missing data module or dialog gives false; a cancelled dialog still shows the browse
    // page and gives true.
    if (!DataModule || !QueryDialog)
        return false;
    QueryDialog->SetTopRow(StrToInt(Brokers->GetSysParam("SYS151")));
    if (const auto condition = QueryDialog->Execute())
        RunQuery([&] { OpenQuery(AdjustQueryCondition(condition->Where), condition->OrderBy); });
    ShowBrowsePage();
    return true;
}

void TfrmSingle::RunQuery(const std::function<void()>& open) {
    try {
        const WaitCursor wait;
        // Set after the cursor guard, so it runs first on leaving. Both have run before a handler
        // below shows its message.
        const ScopeExit browse([this] { SetEditMode(emBrowse); });
        // The server must know the row limit before the query is opened.
        if (SqlDialect == kRowLimitDialect)
            Data().AppServer.Call("SetTopRow", QueryDialog->GetTopRow());
        open();
    } catch (const EAbort&) {
        // An abort passes on without a message; this handler must stand before the one for
        // Exception.
        throw;
    } catch (const Exception& error) {
        TellQueryRefused(error.Message(), true);
    }
}

void TfrmSingle::TellQueryRefused(const QString& reason, bool mayAbort) {
    ShowError(reason);
    Brokers->ShowMsg(msg::kQueryFailed, {}, mayAbort);
}

void TfrmSingle::OpenQuery(const QString& where, const QString& orderBy) {
    // Turns the returned error text into an exception, which is how RunQuery learns of it.
    if (const auto error = OpenDataSet(*Data().cdsMain, where, orderBy))
        throw EDatabaseError(*error);
}

void TfrmSingle::LoadSavedConditions() {
    mnCondition->Items()->Clear();
    schemeNames_.clear();
    Data().ReloadSavedConditions();
    for (TDataSet& schemes = *Data().cdsSaveCondition; !schemes.Eof(); schemes.Next()) {
        const QString name = schemes.FieldByName("NCONDITION")->AsString();
        // The size is read before the name is appended, so it equals the item's index: the third
        // scheme becomes mnu2 and is schemeNames_[2].
        mnCondition->Items()->Add("mnu" + QString::number(schemeNames_.size()), SchemeCaption(name),
                                  {this, &TfrmSingle::SavedConditionClick});
        schemeNames_ += name;
    }
    btnQuery->SetStyle(schemeNames_.isEmpty() ? tbsButton : tbsDropDown);
}

QString TfrmSingle::SchemeCaption(const QString& storedName) const {
    // A single ampersand would mark a shortcut letter in a menu; "A&B" becomes "A&&B" and shows as
    // "A&B".
    return DBToUI(storedName).replace('&', "&&");
}

void TfrmSingle::RenameSavedCondition(const QString& storedName, const QString& newStoredName) {
    if (const qsizetype index = schemeNames_.indexOf(storedName); index >= 0) {
        schemeNames_[index] = newStoredName;
        mnCondition->Items()->Item(static_cast<int>(index))->SetCaption(SchemeCaption(newStoredName));
    }
}

void TfrmSingle::SavedConditionClick(QObject* item) {
    KeepRecordBeingEdited();
    // Looks up by the stored name, since the caption has been converted and its ampersands
    // doubled. An index out of range gives an empty name.
    if (!Data().FindSavedCondition(schemeNames_.value(static_cast<TMenuItem*>(item)->MenuIndex())))
        return;
    if (!QueryDialog->OpenCurrentScheme())
        return;
    const QueryCondition condition = QueryDialog->GetCondition();
    RunQuery([&] { OpenQuery(condition.Where, condition.OrderBy); });
    ShowBrowsePage();
}

void TfrmSingle::miPrintClick(QObject*) {
    PrintPreview = false;
    PrintRecord();
}

void TfrmSingle::miPreviewClick(QObject*) {
    // The earlier value comes back when printing ends, even by an exception.
    const ScopedValue previewing(PrintPreview, true);
    PrintRecord();
}

void TfrmSingle::miOptionsClick(QObject*) {
    const Scoped<TfrmOptions> options(this);
    if (options->ShowModal() != mrOk || !options.get())
        return;
    KeepOnAdd = options->GetKeepOnAdd();
    FocusPageOne = options->GetFocusPageOne();
    if constexpr (!kEarlierBuild)
        ApplyColorOption(*options);
    Data().NumberSwitches = options->GetNumberFields();

    // Attaching the sources anew makes the controls show the new formats; what was typed goes in first.
    if (Data().cdsMain->IsEditing())
        Data().cdsMain->UpdateRecord();
    for (TDataSource* source : Data().ComponentsOf<TDataSource>()) {
        // Kept first, because the source forgets its data set on the next line.
        TDataSet* dataSet = source->DataSet();
        source->SetDataSet(nullptr);
        source->SetDataSet(dataSet);
    }
}

}  // namespace tessor

// The maintenance form: menu, tool bar and status line, the three modes, the record commands, and the rights
// that enable them.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "frame/MT_Doc.h"
#include "frame/RadicalCF.h"
#include "maintenance/BaseCD.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Menus.h"
#include "query/KvQBE.h"
#include "query/OwnerForm.h"

namespace tessor {

class TfrmSearchDlg;
class TkvSearchDialog;
class TKvUserIntl;
class TwwDBGrid;

enum TEditMode { emBrowse, emEdit, emAdd };

class TfrmBase : public TfrmRadical, public ISettingsSource {
    Q_OBJECT

public:
    explicit TfrmBase(TComponent* owner = nullptr);

    TEditMode EditMode() const { return editMode_; }
    void SetEditMode(TEditMode mode);

    // The commands. Each answers whether it was carried out.
    virtual bool AddRecord(bool fresh);
    virtual bool EditRecord();
    virtual bool DeleteRecord(bool confirm);
    virtual bool QueryRecords() { return true; }
    virtual bool PrintRecord() { return true; }
    virtual bool SaveRecord() = 0;
    virtual bool CancelRecord(bool confirm);
    virtual bool ExitForm();
    virtual void ViewDocument();
    virtual void RequeryRecords();
    // Answers the error when the data set could not be opened.
    virtual std::optional<QString> OpenDataSet(TClientDataSet& dataSet, const QString& where,
                                               const QString& orderBy);

    // Rights
    virtual void ApplyRights();
    virtual void UpdateRecordState(TDataSet& dataSet);
    void UpdateControlStates() override;

    // Required fields
    const RequiredFieldSpec& RequiredFields() const { return requiredFields_; }
    // A field of the main data set that the program has closed stays out of the list.
    void SetRequiredFields(const RequiredFieldSpec& spec);
    void AddRequiredFields(const RequiredFieldSpec& spec) { SetRequiredFields(requiredFields_ + ';' + spec); }
    // What the program asks of a field of the main data set whose edit it opens and closes.
    enum class Requirement { Closed, Open, Required };
    // A closed field is never required, and an open one only when the form settings ask for it.
    void RequireMainField(const QString& fieldName, Requirement requirement);
    virtual bool CheckRequiredFields(TDataSet& dataSet);
    // Names the first blank field to the user, and takes the focus there.
    bool CheckFieldsFilled(TDataSet& dataSet, const RequiredFieldSpec& spec);

    // Settings
    const TMT_Doc& GetFormDoc();
    bool ReadUserSettingFlag(const QString& section, const QString& name, bool fallback) const override;
    int LocalMoneyDecimals() override;
    virtual void SaveGridViews();
    virtual void LoadGridViews();

    void DoF2Key(int& key, TWinControl* control) override;
    void DoF3Key(int& key, TWinControl* control) override;
    void DoF4Key(int& key, TWinControl* control) override;
    void DoF11Key(int& key, TWinControl* control) override;
    QString GetHelpContext(const QString& prefix) override;
    // For a descendant's date edits: a date whose digits were all erased becomes no date.
    void DateFieldDBComboDlgExit(QObject* sender);

#if !PKVI17_EARLIER
    virtual bool ReloadColorData(const QString& where, const QString& orderBy);
    // Loads the current record's styles alone.
    virtual bool ReloadRecordColor();
    virtual void AfterReloadColor() {}

    // The condition of the last opening of the main data set.
    QString MainWhere;
    QString MainOrder;
#endif

    bool CanAdd = false;
    bool CanQuery = false;
    bool CanEdit = false;
    bool CanDelete = false;
    // The form's print right, which the exports and the batch follow; printing follows the record's.
    bool CanPrint = false;
    bool CanPrintRecord = false;
    // For programs with commands of their own: three that follow the record's owner, and two that do not.
    std::array<bool, 3> FurtherRecordRights{};
    std::array<bool, 2> FurtherRights{};

    // A descendant may fill these lists before AfterInitialize.
    RequiredFieldSpec FieldGroup1;
    RequiredFieldSpec FieldGroup2;
    RequiredFieldSpec Sys024Fields2;
    RequiredFieldSpec Sys024Fields3;
    RequiredFieldSpec DocumentFields;  // they have documents, and take special characters
    bool ViewItemDocuments = true;

    bool FailedSave = false;
    bool OpenedWithValues = false;
    bool PrintPreview = false;
    bool FocusPageOne = true;
    bool KeepOnAdd = true;
    QPointer<TQBEForm> QueryDialog;

    TImageList* ImageList1 = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TToolButton *btnAdd, *btnQuery, *btnEdit, *btnDelete, *btnPrint;
    TToolButton *btnFirst, *btnPrior, *btnNext, *btnLast, *btnReFresh;
    TMainMenu* MainMenu = nullptr;
    TMenuItem *MenuItem1, *miAdd, *miQuery, *miEdit, *miDelete, *miViewItem;
    TMenuItem *miFirst, *miPrior, *miNext, *miLast;
    TMenuItem *MenuItem11, *miToolBar, *miManager, *mnSearch, *miExit;
    TStatusBar* Status = nullptr;
    TkvSearchDialog* kvSearchDialog1 = nullptr;
    TKvUserIntl* KvUserIntl1 = nullptr;

protected:
    enum StatusPanel { kModePanel, kFreePanel, kCounterLabelPanel, kCounterPanel, kServerPanel };
    enum class FieldRight { ReadOnly, Disabled };

    TdmBase& Data() const {
        return static_cast<TdmBase&>(*DataModule);
    }

    void InitDefaults() override;
    void InitData() override;
    void AfterInitialize() override;
    void PrepareOnShow() override;
    void LoadFormSettings() override;
    virtual void AfterLoadGridViews() {}
    virtual void ShowEditState(TDataSetState state);
    virtual bool CanKeepFailedEdit() const {
        return false;
    }
    virtual QString AdjustQueryCondition(const QString& where) {
        return where;
    }

    void ApplyFieldRight(const RequiredFieldSpec& spec, FieldRight kind);
    void ApplyGridSettings(TComponent& grid) {
        GetFormDoc().ApplyToGrid(grid, grid.Name());
    }
    void ShowCharacterPickerFor(TWinControl* control) {
        ShowCharacterPicker(control, DocumentFields);
    }
    void ShowCharacterPicker(TWinControl* control, const RequiredFieldSpec& spec);
    // For the commands that leave the record, which the user may be given in every mode: while it is being
    // changed or added, they say so and end silently.
    void KeepRecordBeingEdited() const;
    // The date to stamp a new or changed record with; false, once the user is told, when the line has failed.
    bool ReadServerDate();
    void ShowError(const QString& message) const {
        MessageDlg(ToUI(message), mtError);
    }

    TToolButton* AddToolButton(const QString& name, const QString& hint, int image,
                               TNotifyEvent onClick = {});
    void AddToolSeparator(const QString& name);
    static TMenuItem* AddCommand(TMenuItem& menu, const QString& name, const QString& caption,
                                 TNotifyEvent onClick, const QKeySequence& keys = {}, int image = -1);

    void FormCreate(QObject* sender) override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    void FormKeyDown(QObject* sender, int& key, TShiftState shift) override;

private:
    void BuildToolBar();
    void BuildMenu();
    void BuildQuickLocate();

    void RememberCondition(const QString& where, const QString& orderBy);  // current build only
    // That of the last opening of the main data set that the server took; before any, all records, as the
    // data module opened them.
    QueryCondition takenCondition_{kAllRecords, {}};
    void EnableCommands();
    bool HasUnsavedChanges() const;
    void DiscardChanges();
    bool SendDelete();
    void RefuseReadOnly(int& key, TWinControl* control) const;
    static void ShowPageOf(const TControl& control);
    TwwDBGrid* FocusedGrid() const;

    void FormCloseQuery(QObject* sender, bool& canClose);
    void miAddClick(QObject*) {
        KeepRecordBeingEdited();
        AddRecord(true);
    }
    void miQueryClick(QObject*) {
        KeepRecordBeingEdited();
        QueryRecords();
    }
    void miEditClick(QObject*) {
        EditRecord();
    }
    void miDeleteClick(QObject*) {
        KeepRecordBeingEdited();
        DeleteRecord(true);
    }
    void miViewItemClick(QObject*) {
        ViewDocument();
    }
    void miFirstClick(QObject*);
    void miPriorClick(QObject*);
    void miNextClick(QObject*);
    void miLastClick(QObject*);
    void NGClick(QObject*) {
        SaveGridViews();
    }
    void miToolBarClick(QObject*);
    void miManagerClick(QObject*);
    void miExitClick(QObject*) {
        ExitForm();
    }

    void MenuItem11Click(QObject*);
    void mnSearchClick(QObject*);
    void kvSearchDialog1InitDialog(TfrmSearchDlg* dialog);
    void kvSearchDialog1SelectField(TfrmSearchDlg* dialog, const QString& fieldName, const QString& label);
    void kvSearchDialog1BeforeSearch(TfrmSearchDlg* dialog);
    void kvSearchDialog1AfterSearch(TfrmSearchDlg* dialog, bool& found);

    TEditMode editMode_ = emBrowse;
    RequiredFieldSpec requiredFields_;
    QStringList requiredBySettings_;
    QStringList closedMainFields_;
    std::optional<TMT_Doc> formDoc_;
};

}  // namespace tessor

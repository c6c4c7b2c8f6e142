// The single-table form: the records of one table, one at a time on the record pages and as a list on the
// browse page, with the features that a company may hang on them.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "controls/ExtPage.h"
#include "controls/FDBGrid.h"
#include "maintenance/BaseCF.h"
#include "maintenance/SingleCD.h"
#include "maintenance/libColormanage.h"
#include "maintenance/libUDF.h"
#include "platform/ui/Panels.h"

namespace tessor {

class TColorQBEForm;
class TKvBtnDBEdit;
class TfrmOptions;

constexpr TColor kRequiredFieldColor = RGB(255, 255, 175);

// The kind of automatic user-defined values that belong to the main record.
constexpr char kMainRecordValues[] = "Z01";

class TfrmSingle : public TfrmBase, public IQueryOwner {
    Q_OBJECT

public:
    explicit TfrmSingle(TComponent* owner = nullptr);

    // Commands
    bool AddRecord(bool fresh) override;
    bool EditRecord() override;
    bool DeleteRecord(bool confirm) override;
    bool QueryRecords() override;
    bool SaveRecord() override;
#if !PKVI17_EARLIER
    bool CancelRecord(bool confirm) override;
#endif
    virtual void AddWithValues(const Variant& values);
    virtual void EditWithValues(const Variant& values);
    virtual void ImportData(const QString& xml);
    std::optional<QString> OpenDataSet(TClientDataSet& dataSet, const QString& where,
                                       const QString& orderBy) override;
    void UpdateControlStates() override;
    bool CheckRequiredFields(TDataSet& dataSet) override;
    void DoF2Key(int& key, TWinControl* control) override;

    virtual TField* FindMainField(const QString& table, const QString& fieldName) const;
    virtual QString GetNextDocumentNo();
    // The texts of the current record's key fields.
    QStringList KeyTexts() const;

    // Saved query schemes
    void LoadSavedConditions() override;
    void RenameSavedCondition(const QString& storedName, const QString& newStoredName) override;
    const TWinControl& BrowseGrid() const override {
        return *gdHead;
    }

    // Attachments and links
    virtual void OpenAttachments();
    virtual bool HasAttachment() const;
    virtual void LoadAttachmentKeys();
    QString GetKeyText(const QString& separator) const {
        return KeyTexts().join(separator);
    }
    virtual void FollowLink(TwwDBGrid& grid, const TDataSet& dataSet);

    // Voucher formats
    virtual QString GetVoucherKeyValue() const;
    virtual void FillVoucherFormatMenu(TMenuItem& menu, bool rebuild);

#if !PKVI17_EARLIER
    // Automatic user-defined values. `values` has NAME=VALUE lines for references that name no field.
    TUDFFields GetUdfDefinitions(const QString& program, const QString& kind, UdfFilter filter) const;
    virtual TField* ResolveUDFField(const QString& reference) const;
    // Nothing when the server has no value.
    virtual std::optional<QString> QueryUDFValue(const TUDFField& definition,
                                                 const QStringList& values = {}) const;
    virtual void UDFRelatedFieldChange(TField* field);
    void ReportUdfFailure(const TUDFField& definition) const;

    // Colour rules
    virtual void CreateColorManager(const QString& xml);
    virtual void ApplyColorFilter();
    virtual void ColorConditionClick(QObject* item);
    Variant GetKeyValues() const {
        return VarArrayOfTexts(KeyTexts());
    }

    // For programs that work with document types. The first two answer ["N", empty] when nothing is set up.
    virtual Variant LookupDocTypeSetting(const QString& code, const QString& docType) const;
    virtual Variant LookupDocTypeSettingPair(const QString& code, const QString& docType) const;
    // "name,C,text;name,N,number;..."
    virtual QString BuildLinkValueList(const QString& program, const QString& table,
                                       const QString& otherTable, const QString& linkKey,
                                       const QString& where) const;

    bool IsColorManage = false;
    std::optional<TColorComponents> ColorManager;
    QPointer<TColorQBEForm> ColorFilterDialog;
    TUDFFields UdfDefinitions;

    TToolButton *ColorFilterButton = nullptr, *CalculatorButton = nullptr;
    TPopupMenu* pmColorCondition = nullptr;
#endif

    // A program names the controls that take the focus when a record is added or edited.
    QPointer<TWinControl> AddFocusControl;
    QPointer<TWinControl> EditFocusControl;
    bool TitleSortEnabled = true;
    bool AttachmentsEnabled = false;
    QString LastAttachmentKey;
    QString VoucherKeyField;  // when empty, the first key field

    // The layout binds its controls to this; InitData points them to the data module's source of the same
    // name.
    TDataSource* dsMain = nullptr;
    TPanel* pnlHead = nullptr;
    TExtPageControl* pgHead = nullptr;
    TTabSheet *tbsHead1, *tbsUDF, *tbsBrowse;
    TFDBGrid* gdHead = nullptr;
    TToolButton *btnOK, *btnCancel;
    TMenuItem *miPreview, *miPrint, *miVoucherFormats, *miOK, *miCancel;
    TMenuItem *miTable2Excel, *miTable2Excel2, *miBBPrint, *miBBSelectAll, *miBBUnSelectAll, *miTools;
    TMenuItem *miDirectPrint, *miVoucherFormatsPrint;
    TPopupMenu *popPrint, *mnCondition;

protected:
    TdmSingle& Data() const {
        return static_cast<TdmSingle&>(*DataModule);
    }

    void InitDefaults() override;
    void InitData() override;
    void SetupUDFControls() override;
    void AfterInitialize() override;
    virtual void AddComboRequiredFields();
    void PrepareOnShow() override;
    void LoadFormSettings() override;
    void AfterLoadGridViews() override;
    virtual void AfterInitialOpen() {}
    void ShowEditState(TDataSetState state) override;
    virtual void UpdateBatchMenu();
    virtual void pgHeadChange(QObject* sender);
    virtual void SavedConditionClick(QObject* item);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, TCloseAction& action) override;
    void FormResize(QObject* sender) override;
    void FormKeyDown(QObject* sender, int& key, TShiftState shift) override;
    void FormKeyPress(QObject* sender, QChar& key) override;

private:
    // Layout
    void ExtendToolBar();
    void ExtendMenu();
    void BuildUdfPage();
    void BuildGrid();

    // Start and pages
    void SetUpQueryDialog();
    void OpenWithCallerCondition();
    void RunStartAction();
    void EnablePages(bool editing);
    void TurnPage(bool forward);
    bool EndsPage(TWinControl& control) const;
    void ShowBrowsePage();
    void pgHeadChanging(QObject*, bool&) {
        pageLeft_ = pgHead->ActivePage();
    }

    // Import
    void ImportRecords(const QString& xml);
    void TellImport(const QString& text) const;
    void KeepImportRefusal(TDataSet* dataSet, const RowError& error, TUpdateKind kind);

    // Commands
    bool CheckKeyFields(TDataSet& dataSet, const QString& keyFields);
    bool SendRecord();
    // Runs a query that the user started, and shows its result or its failure.
    void RunQuery(const std::function<void()>& open);
    // The server's reason, then the advice to check the conditions; Cancel there may end the command.
    void TellQueryRefused(const QString& reason, bool mayAbort);
    QString SchemeCaption(const QString& storedName) const;
    void OpenQuery(const QString& where, const QString& orderBy);
    void miOKClick(QObject*) {
        SaveRecord();
    }
    void miCancelClick(QObject*) {
        CancelRecord(true);
    }
    // Whether there is something to print, and the right to print it.
    bool PrintsUnder(bool right) const;
    void miPrintClick(QObject*);
    void miPreviewClick(QObject*);
    void miOptionsClick(QObject*);
    void miTable2ExcelClick(QObject*) {
        Data().ExportToExcelFormatted(*Data().cdsMain, true);
    }
    void miTable2Excel2Click(QObject*) {
        Data().ExportToXls(*Data().cdsMain);
    }

    // Voucher formats and batches
    QString ReadVoucherDefault(const QString& keyValue) const;
    void CheckVoucherDefault(TMenuItem& menu) const;
    void MenuItemVoucherFormatClick(QObject* sender);
    void MenuItem1Click(QObject*) {
        FillVoucherFormatMenu(*miVoucherFormats, false);
    }
    void popPrintPopup(QObject*) {
        FillVoucherFormatMenu(*miVoucherFormatsPrint, false);
    }
    void P1Click(QObject*) {
        UpdateBatchMenu();
    }
    void miBBPrintClick(QObject*);
    void miBBSelectAllClick(QObject*);
    void miBBUnSelectAllClick(QObject*) {
        gdHead->UnselectAll();
    }

    // The browse grid
    bool IsMultiSelectColumn(const TField* field) const {
        return field && field == Data().MultiSelectField;
    }
    void gdHeadCalcCellColors(QObject*, TField* field, TGridDrawState, bool highlight, TFont& font,
                              TBrush& brush);
    void gdHeadCalcTitleAttributes(QObject*, const QString& fieldName, TFont& font, TBrush& brush,
                                   TAlignment&);
    void gdHeadCalcTitleImage(QObject*, TField* field, int& image);
    void gdHeadTitleButtonClick(QObject*, const QString& fieldName);
    void gdHeadColEnter(QObject*);
    void gdHeadDblClick(QObject*);
    void gdHeadKeyDown(QObject*, int& key, TShiftState shift);
    void gdHeadKeyUp(QObject*, int& key, TShiftState shift);
    void gdHeadMouseDown(QObject*, TMouseButton button, TShiftState shift, int x, int y);
    void gdHeadMouseMove(QObject*, TShiftState shift, int x, int y);

    // Links
    void LoadLinkColumns();
    bool IsLinkColumn(const TField& field) const;
    void SetLinkHint(bool on);
    void ArmLink(bool armed);

    // User-defined fields
    void SetUdfHints();
    void OpenUdfLookup(TDataSet& dataSet, const TKvBtnDBEdit& edit);
    QString UdfSetting(const TKvBtnDBEdit& edit, const QString& name);

    // The earlier build has none of the following.
    void HookUdfDefinitions(const QString& program, const QString& kind);

    void AddCalculatorCommand();
    void AddRunTimeButtons();
    void SetRunTimeButtonHints();
    void HandleCalculatorKey(QChar& key);
    void RunCalculator(TWinControl* control);
    void miCaclClick(QObject*) {
        RunCalculator(ActiveControl());
    }
    void btnCalcClick(QObject*) {
        RunCalculator(ActiveControl());
    }

    void ReadLaterSettings();
    QString ReadColorXml() const;
    void SetUpColors();
    void LeaveOutUnusableRules();
    void SaveControlColors();
    void RestoreControlColors();
    void ApplyColorOption(const TfrmOptions& options);
    void SwitchColorsOff();
    TColorConditions* GridConditions();
    bool BuildColorConditionMenu();
    void DrawColorConditionItem(QObject* item, TCanvas& canvas, const QRect& rect, bool selected);
    void btnColorQueryClick(QObject*);
    void ColorCell(const TField& field, TFont& font, TBrush& brush);
    void ShowColorHint();

    QStringList lastPageControls_;
    QPointer<TWinControl> lastControl_;
    QPointer<TTabSheet> pageLeft_;
    bool importDone_ = false;
    // While an import runs: the server's reason for refusing the record being saved.
    std::optional<QString> importRefusal_;
    QStringList attachmentKeys_;
    QStringList linkColumns_;
    bool linkArmed_ = false;
    QStringList schemeNames_;  // as stored, by the items of mnCondition
#if !PKVI17_EARLIER
    bool callerConditionApplied_ = false;
    UdfChange udfChange_;
#endif
};

}  // namespace tessor

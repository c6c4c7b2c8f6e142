// The single-table form: creation, showing and the start actions.
#include "maintenance/SingleCF.h"

#include "frame/KnlRadical.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Host.h"
#include "platform/ui/DBControls.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr int kOtherPanelsWidth = 290;
constexpr int kClosedWithValues = 1;
constexpr int kClosedPlainly = 2;

}  // namespace

void TfrmSingle::FormCreate(QObject* sender) {
    if constexpr (!kEarlierBuild)
        AddRunTimeButtons();
    TfrmBase::FormCreate(sender);
}

void TfrmSingle::InitDefaults() {
    TfrmBase::InitDefaults();
    AttachmentsEnabled = false;
    TitleSortEnabled = true;
    gdHead->SetOptions(gdHead->Options() & ~dgMultiSelect);
}

void TfrmSingle::InitData() {
    TfrmBase::InitData();
    pgHead->SetActivePageIndex(0);
    const TLastTabControls last = GetLastTabControls(pgHead);
    lastPageControls_ = last.Names;
    lastControl_ = last.Last;
    if (!DataModule)
        return;
    if constexpr (!kEarlierBuild)
        HookUdfDefinitions(Brokers->ProgramID, kMainRecordValues);
    SetupUDFControls();
}

void TfrmSingle::AfterInitialize() {
    TfrmBase::AfterInitialize();
    if (!DataModule)
        return;
    AddComboRequiredFields();
    if (!QueryDialog)
        QueryDialog = Create<TQBEForm>(this);
    SetUpQueryDialog();
    tbsUDF->SetTabVisible(false);
    Data().ApplyBaseCurrencyFormats();
    if constexpr (!kEarlierBuild)
        ReadLaterSettings();
}

void TfrmSingle::SetUpQueryDialog() {
    QueryDialog->Setup(Data().cdsMain, Data().MainTable, Data().KeyFields, Data().JoinedColumns,
                       SqlDialect != kRowLimitDialect);
}

void TfrmSingle::AddComboRequiredFields() {
    if (GetSystemCodePage() == kGBCodePageText && GetUICodePage() == kGBCodePageText)
        return;
    QStringList names;
    for (const TwwDBComboBox* combo : ComponentsOf<TwwDBComboBox>()) {
        const TField* field = combo->Field();
        if (combo->Enabled() && combo->Visible() && !combo->ReadOnly() && !combo->Name().contains("cboUDF") &&
            field && field->DataSet() == Data().cdsMain && !field->ReadOnly() &&
            !RequiredFields().contains(field->FieldName()))
            names += field->FieldName();
    }
    AddRequiredFields("cdsMain:" + names.join(','));
}

void TfrmSingle::FormShow(QObject* sender) {
    if constexpr (!kEarlierBuild)
        SetUpColors();
    TfrmBase::FormShow(sender);
    LoadSavedConditions();
    if constexpr (!kEarlierBuild) {
        SaveControlColors();
        SetRunTimeButtonHints();
    }
    if (importDone_)
        Close();
    LoadLinkColumns();
}

void TfrmSingle::PrepareOnShow() {
    TfrmBase::PrepareOnShow();
    if (DataModule && !CallerText.isEmpty() && OpenMode != omImport)
        OpenWithCallerCondition();
    if (QueryDialog)
        SetUpQueryDialog();
    AfterInitialOpen();

    const QString document = std::exchange(CallerText, {});
    RunStartAction();
    if (OpenMode != omWithoutSettings)
        SetUdfHints();
    if (OpenMode == omImport && miAdd->Enabled())
        ImportData(document);
    else if (OpenMode == omImport && !document.isEmpty())
        TellImport(GetLangText("TfrmSingle", "sImportNoRight", "您没有新增记录的权限，无法导入"));
}

void TfrmSingle::LoadFormSettings() {
    TfrmBase::LoadFormSettings();
    ApplyGridSettings(*gdHead);
}

void TfrmSingle::AfterLoadGridViews() {
    TfrmBase::AfterLoadGridViews();
    ColorControlsByField(this, FieldsInSpec(RequiredFields(), Data().cdsMain->Name()).join(','), ",",
                         kRequiredFieldColor);
    ColorControlsByField(this, Data().KeyFields, ",", kKeyFieldColor);
    FitGridColumns(gdHead);
}

void TfrmSingle::OpenWithCallerCondition() {
#if !PKVI17_EARLIER
    callerConditionApplied_ = true;
#endif
    try {
        if (const auto refusal = OpenDataSet(*Data().cdsMain, CallerText, {})) {
            // Not the records that the data module opened with: the caller wanted others.
            (void)OpenDataSet(*Data().cdsMain, kNoRecords, {});
            TellQueryRefused(*refusal, false);
        }
    } catch (const Exception& error) {
        WriteAlertLog("Class BaseCF-476", error.Message());
        throw;
    }
}

// A start action needs the same rights as its command.
void TfrmSingle::RunStartAction() {
    UpdateControlStates();
    const Variant& values = ModeParam.IsEmpty() ? CallerValue : ModeParam;
    if (OpenMode == omAdd && miAdd->Enabled())
        AddRecord(true);
    else if (OpenMode == omEdit && miEdit->Enabled())
        EditRecord();
    else if (OpenMode == omPrint && miPrint->Enabled())
        miPrintClick(this);
    else if (OpenMode == omAddWithValues && miAdd->Enabled())
        AddWithValues(values);
    else if (OpenMode == omEditWithValues && miEdit->Enabled())
        EditWithValues(values);
}

void TfrmSingle::AddWithValues(const Variant& values) {
    OpenedWithValues = true;
    Data().CallerValues = values;
    AddRecord(true);
}

void TfrmSingle::EditWithValues(const Variant& values) {
    OpenedWithValues = true;
    Data().CallerValues = values;
    EditRecord();
}

void TfrmSingle::FormResize(QObject* sender) {
    TfrmBase::FormResize(sender);
    Status->Panel(kFreePanel).SetWidth(Width() - kOtherPanelsWidth);
}

void TfrmSingle::FormClose(QObject* sender, TCloseAction& action) {
    TfrmBase::FormClose(sender, action);
    action = caFree;
    CloseCode =
        OpenMode == omAddWithValues || OpenMode == omEditWithValues ? kClosedWithValues : kClosedPlainly;
}

QStringList TfrmSingle::KeyTexts() const {
    return FieldTexts(*Data().cdsMain, SplitNames(Data().KeyFields));
}

TField* TfrmSingle::FindMainField(const QString& table, const QString& fieldName) const {
    return table == Data().MainTable ? Data().cdsMain->FindField(fieldName) : nullptr;
}

QString TfrmSingle::GetNextDocumentNo() {
    const auto dateText = [this] {
        const TField* field = Data().cdsMain->FindField(Data().NumberingDateField);
        if (field && field->DataType() != ftString)
            return DateOf(field->AsDateTime()).toString("yyyyMMdd");
        return DateToStyledStr(DateStyle, {},
                               field ? YMDStrToDate(field->AsString()) : ToDateTime(Now().date()));
    };
    QString number = "unknown";
    if (!Attempt([&] {
            number = Brokers->QueryMaxSeq(*Data().cdsMain, Data().MainTable, Data().KeyFields, dateText());
        }))
        Brokers->ShowMsg(msg::kNumberingFailed);
    return number;
}

}  // namespace tessor

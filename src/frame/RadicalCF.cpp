// The root program form: creation, hosting and initialisation.
#include "frame/RadicalCF.h"

#include "platform/core/Automation.h"
#include "platform/core/Text.h"
#include "platform/data/DataSource.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "support/LibRTTI.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

constexpr int kHintPause = 100;
constexpr int kHintHidePause = 500'000;
constexpr int kPopularEdition = 5;

// Positions in the array that Initialize takes; StartStandAlone fills its own in the same order.
// kExtraValue stays last, since its index tells whether a hosted start passed the whole array.
enum ShellInitParam { kUserID, kCompanyID, kDatabase, kHostWindow, kExtraValue };

}  // namespace

TfrmRadical::TfrmRadical(TComponent* owner) : TKVForm(owner) {
    SetCaption("frmRadical");
    ReloadLanguageOnShow = false;
    OnClose = {this, &TfrmRadical::FormClose};
    OnDestroy = {this, &TfrmRadical::FormDestroy};
    OnKeyDown = {this, &TfrmRadical::FormKeyDown};
    OnKeyPress = {this, &TfrmRadical::FormKeyPress};
    OnPaint = {this, &TfrmRadical::FormPaint};
    OnResize = {this, &TfrmRadical::FormResize};
    // Made in the constructor, so that it exists when FormCreate hands it to the data module.
    Brokers = Create<TBrokers>(this);
}

void TfrmRadical::FormCreate(QObject* sender) {
    TKVForm::FormCreate(sender);
    // A form whose start has failed is still shown once, and its data module is asked then.
    if (DataModule)
        DataModule->Brokers = Brokers;
    // A hosted form waits for its host to call Initialize; a stand-alone one does so itself.
    if (!IsHosted())
        StartStandAlone();
    Application().HintPause = kHintPause;
    Application().HintHidePause = kHintHidePause;
}

void TfrmRadical::StartStandAlone() {
    Brokers->Manager = CreateAutomationObject("TessorWorkCenter.Manager");
    try {
        Brokers->Manager.Call("Connect");
        // Initialize returns true at this level, so a false that closes the form comes from an
        // override.
        closeOnPaint_ = !Initialize(VarArrayOf({"KV", "PRTest65", "PRTest65", 0, ""}));
    } catch (const Exception& error) {
        tessor::MessageDlg(error.Message(), mtError, {mbOK}, "Error!!");
        closeOnPaint_ = true;
    }
}

// The extension of a known ModulePath decides. Without one, an executable with TESSOR anywhere in
// its path counts as the host; otherwise the executable's own name is kept as ModulePath, which
// gives GetProgramID a name to read.
bool TfrmRadical::IsHosted() {
    if (!ModulePath.isEmpty())
        return !SameText(ExtractFileExt(ModulePath), ".Exe");
    if (ExecutablePath().contains("TESSOR", Qt::CaseInsensitive))
        return true;
    ModulePath = ExtractFileName(ExecutablePath());
    return false;
}

// In "PKVI17C.so" the dot is at 7, and the loop steps back over the C to 6. A name without a dot,
// or with no digit before it, gives an empty ID.
QString TfrmRadical::GetProgramID() const {
    const QString name = ExtractFileName(ModulePath);
    qsizetype end = std::max<qsizetype>(name.indexOf('.'), 0);
    while (end > 0 && !IsDigit(name[end - 1]))
        --end;
    return name.left(end).toUpper();
}

bool TfrmRadical::Initialize(const Variant& params) {
    Hide();
    if (!IsHosted()) {
        ExtraValue = Variant::NewArray({{0, 0}, {0, 0}});
    } else if (params.High() >= kExtraValue) {
        ExtraValue = params[kExtraValue];
    } else {
        Brokers->ShowMsg(msg::kStartParamsMissing);
        PostClose();
    }
    ProductID = Brokers->ProductIDOrDefault();
    InitDefaults();

    Brokers->UserID = params[kUserID].ToText();
    Brokers->CompanyID = params[kCompanyID].ToText();
    Brokers->Database = params[kDatabase].ToText();
    Brokers->ProgramID = GetProgID().toUpper();
    Brokers->InitShellComponents();
    Brokers->LoadSysParams();

    // InitData follows LoadSysParams because it reads SYS001 and SYS002, and precedes
    // PrepareDataModule so that the fields are prepared after Connect has opened the data.
    InitData();
    PrepareForm();
    PrepareDataModule();
    BuildCaption();
    AfterInitialize();

    HostWindow = params[kHostWindow].ToInt();
    if (!IsBlank(Brokers->GetPrintKey()))
        PrintKey = Trim(Brokers->GetPrintKey());
    DatabaseName = Brokers->Database;
    return true;
}

void TfrmRadical::InitDefaults() {
    const TWelkorIniC settings;
    ClientPath = settings.ClientPath;
    ClientIniPath = settings.IniFileName;
    CreateGifBeforeSendEF = settings.CreateGifBeforeSendEF;
}

void TfrmRadical::InitData() {
    DateStyle = StrToIntDef(Brokers->GetSysParam("SYS001"), kYearMonthDay);
    DateSeparator = Brokers->GetSysParam("SYS002");
    if (!DataModule)
        return;
    // False means that the server did not accept the user: the form goes on without rights, and
    // the data module keeps its own date style. A failed line raises instead and ends Initialize.
    if (!DataModule->Connect()) {
        RightSet = TRightSet::None();
        return;
    }
    Brokers->UserGroup = Brokers->ServerItem("USER_GROUP");
    SetRights(Brokers->ServerItem("POWER_DATA"), Brokers->ServerItem("GROUP_LIST"),
              Brokers->ServerItem("EX_POWER"));
    // The data module's text handlers and masks read these copies, not the form's values.
    DataModule->DateStyle = DateStyle;
    DataModule->DateSeparator = DateSeparator;
    SqlDialect = static_cast<TSqlDialect>(DataModule->AppServer.Call("WhatIs", "SQLTYPE").ToInt());
}

void TfrmRadical::SetRights(const QString& powerData, const QString& groupList, const QString& exPower) {
    RightSet = powerData.isEmpty() ? TRightSet::None() : TRightSet::Parse(powerData);
    GroupList = groupList;
    ExPower = exPower;
    if (powerData.isEmpty())
        Brokers->ShowMsg(msg::kNoRights);
}

void TfrmRadical::PrepareForm() {
    ConvertForm();
    ApplyLanguage();
    for (TFont* font : {&Screen().IconFont, &Screen().HintFont, &Screen().MenuFont})
        TCodeConverter::SetFontCharset(GetUIConversion(), font);
    // The hint window takes the new font when it is made anew.
    Application().SetShowHint(false);
    Application().SetShowHint(true);
}

void TfrmRadical::PrepareDataModule() {
    if (DataModule) {
        DataModule->PrepareFields();
        LoadLanguageBelowForm(*DataModule);
    }
}

void TfrmRadical::BuildCaption() {
    const QString edition =
        ProductID == kPopularEdition ? GetLangText("TfrmRadical", "sPublicVer", "-普及版", false) : "";
    // English sets the company off by a blank, and Chinese does not.
    const QString open = HasEnglishInterface() ? " [" : "[";
    // A program "Orders" of the company "North" gives "Orders [North]" in English and
    // "Orders[North]" otherwise; an edition text stands before the bracket.
    SetCaption(Brokers->GetProgramName() + edition + open + Brokers->GetSysParam("QZR002") + ']');
    KvConverter->ConvertFormCaption(this);
}

void TfrmRadical::RebindDataSource(TDataSource& source) {
    for (TComponent* component : Components()) {
        const auto* bound = GetObjectPropByName<TDataSource>(component, QStringLiteral("DataSource"));
        // Components with no data source set are passed over, and the names are compared without
        // regard to case.
        if (bound && SameText(bound->Name(), source.Name()))
            SetObjectPropByName(component, QStringLiteral("DataSource"), &source);
    }
}

void TfrmRadical::RestoreAndRaise() {
    if (WindowState() == wsMinimized)
        SetWindowState(wsNormal);
    BringToFront();
}

void TfrmRadical::FormShow(QObject* sender) {
    TKVForm::FormShow(sender);
    // The program's own preparation is done before the window is brought to the front.
    PrepareOnShow();
    RestoreAndRaise();
}

void TfrmRadical::FormResize(QObject*) {
    UpdateWindow(HostWindow);
}

// The close waits for a paint because StartStandAlone runs while the form is still being created.
// The flag is cleared as it is read, so later paints do not post another close.
void TfrmRadical::FormPaint(QObject*) {
    if (std::exchange(closeOnPaint_, false))
        PostClose();
}

// Ends the server connection but leaves the action alone, so how the form closes is not decided
// here.
void TfrmRadical::FormClose(QObject*, TCloseAction&) {
    if (DataModule)
        DataModule->Disconnect();
}

}  // namespace tessor

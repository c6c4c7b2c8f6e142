#include "frame/DLLMTCtrller.h"

#include "frame/DLLFunc.h"
#include "platform/core/Scope.h"
#include "platform/system/Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "support/Build.h"

namespace tessor {
namespace {

constexpr qint32 kSuccess = 0;
constexpr qint32 kFailure = -1;

constexpr int kShellVersion = 8000;
constexpr char kProgramTooOld[] = "This program's version is too old, please update.";
constexpr char kShellTooOld[] = "TessorWorkCenter version too old,please update.";
constexpr char kHandshakeFailed[] = "TessorWorkCenter version too old,please update!";

struct ShellMode {
    qint32 Code;
    TOpenMode Mode;
    bool KeepsParam = false;
};

constexpr ShellMode kShellModes[] = {
    {1, omAdd},
    {2, omQuery},
    {3, omEdit},
    {4, omDelete},
    {5, omPrint},
    {7, omAddWithValues, true},
    {8, omEditWithValues, true},
    {10, omKeepValues, true},
    {12, omWithoutSettings},
    {13, omImport},
};

// The earlier build takes any shell from 7000 to 7099.
constexpr bool IsShellVersionSupported(qint32 version) {
    return version / 100 == 70;
}

[[noreturn]] void RefuseShell(const QString& reason) {
    ShowMessage(reason);
    throw Exception(reason);
}

}  // namespace

TDLLMTCtrller::~TDLLMTCtrller() {
    Guard([this] { CloseForm(false); });
}

QString TDLLMTCtrller::GetVersion() {
    return form_ ? form_->VersionText : QString();
}

WordBool TDLLMTCtrller::GetVisible() {
    return form_ && form_->Visible() ? kWordTrue : kWordFalse;
}

void TDLLMTCtrller::SetVisible(WordBool value) {
    if (form_)
        form_->SetVisible(value != kWordFalse);
    if (form_ && value != kWordFalse)
        form_->RestoreAndRaise();
}

TWindowHandle TDLLMTCtrller::GetHandle() {
    return form_ ? form_->Handle() : 0;
}

qint32 TDLLMTCtrller::Open(const Variant& params) {
    if (!form_)
        CreateForm();
    if (!shellAccepted_) {
        CheckShellVersion();
        shellAccepted_ = true;
        form_->Brokers->Manager = Manager;
        FormCreated(nullptr);
        HookForm();
    }
    return form_->Initialize(params) ? kSuccess : kFailure;
}

void TDLLMTCtrller::CreateForm() {
    if (!frmRadicalClass)
        FailUnassigned("frmRadicalClass");
    shellAccepted_ = false;
    saved_ = {};
    form_ = frmRadicalClass();
    form_->SetModulePath(ModulePathOf(&frmRadicalClass));
}

void TDLLMTCtrller::CheckShellVersion() const {
    const auto version = [this] { return Manager.Call("DependencyVersion").ToInt(); };
    try {
        if constexpr (kEarlierBuild) {
            if (!IsShellVersionSupported(version()))
                RefuseShell(kShellTooOld);
        } else {
            if (version() > kShellVersion)
                RefuseShell(kProgramTooOld);
            if (version() < kShellVersion)
                RefuseShell(kShellTooOld);
        }
    } catch (const Exception& error) {
        ShowMessage(kHandshakeFailed);
        throw Exception(kHandshakeFailed + error.Message());
    }
}

void TDLLMTCtrller::HookForm() {
    saved_.Show = std::exchange(form_->OnShow, {this, &TDLLMTCtrller::FormShow});
    saved_.Hide = std::exchange(form_->OnHide, {this, &TDLLMTCtrller::FormHide});
    saved_.Destroy = std::exchange(form_->OnDestroy, {this, &TDLLMTCtrller::FormDestroy});
    saved_.Close = std::exchange(form_->OnClose, {this, &TDLLMTCtrller::FormClose});
}

qint32 TDLLMTCtrller::SetParam(const Variant& params) {
    const auto store = [&] {
        const Variant& text = params[1];
        form_->CallerText = (text.IsArray() ? text[0] : text).ToText();
        if (text.IsArray())
            form_->CallerValue = text[1];
    };
    return form_ && Attempt(store) ? kSuccess : kFailure;
}

qint32 TDLLMTCtrller::SetRunMode(qint32 mode, qint32 rights, const Variant& param) {
    if (!form_)
        return kFailure;
    form_->ActionRights.Restrict(rights);
    form_->UpdateControlStates();
    const auto known = std::ranges::find(kShellModes, mode, &ShellMode::Code);
    const ShellMode chosen = known == std::end(kShellModes) ? ShellMode{mode, omBrowse} : *known;
    form_->OpenMode = chosen.Mode;
    if (chosen.KeepsParam)
        form_->ModeParam = param;
    return kSuccess;
}

Variant TDLLMTCtrller::ShowModal() {
    if (!form_)
        return {};
    form_->ShowModal();
    // A form that has released itself meanwhile left its result here.
    const Variant result = form_ ? form_->ResultValue : ResultValue;
    CloseForm(false);
    return result;
}

void TDLLMTCtrller::CloseForm(bool silent) {
    if (!form_ || form_->IsDestroying())
        return;
    const ScopeExit free([this] {
        if (form_ && form_->HasOpenDialog())
            AbandonForm();
        else if (form_)
            form_->Free();
    });
    TCloseAction ignored = caFree;
    if (!silent)
        FormClose(form_, ignored);
}

// To the shell the form is gone at once, although it lives until the handler under its dialog has returned.
void TDLLMTCtrller::AbandonForm() {
    TfrmRadical& form = *form_;
    form.Abandon();
    form.Hide();
    if (shellAccepted_) {
        form.OnShow = saved_.Show;
        form.OnHide = saved_.Hide;
        form.OnClose = saved_.Close;
        form.OnDestroy = std::exchange(saved_.Destroy, {});
        FormDestroy(&form);
    }
    form_ = nullptr;
}

qint32 TDLLMTCtrller::GetProgramInfo(Variant& info) {
    if (!form_)
        return kFailure;
    const TBrokers& brokers = *form_->Brokers;
    info = VarArrayOf({brokers.UserID, brokers.CompanyID, brokers.ProgramID, brokers.GetProgramName()});
    return kSuccess;
}

void TDLLMTCtrller::FormShow(QObject* sender) {
    saved_.Show(sender);
    TDLLBaseController::FormShow(sender);
}

void TDLLMTCtrller::FormHide(QObject* sender) {
    saved_.Hide(sender);
    TDLLBaseController::FormHide(sender);
}

void TDLLMTCtrller::FormClose(QObject* sender, TCloseAction& action) {
    saved_.Close(sender, action);
    TDLLBaseController::FormClose(sender, action);
}

void TDLLMTCtrller::FormDestroy(QObject* sender) {
    if (!form_)
        return;
    ResultCode = form_->CloseCode;
    ResultValue = form_->ResultValue;
    saved_.Destroy(sender);
    TDLLBaseController::FormDestroy(sender);
    form_ = nullptr;
}

}  // namespace tessor

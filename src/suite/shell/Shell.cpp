/*
 * Sets up an installation and runs programs from the suite's library in it. RunShell builds a
 * Shell, whose constructor enters the installation, creates the workplace and the manager, and
 * registers the automation classes. Run starts the first program through Start; a program that
 * asks the manager for another comes back through ExecWork to the same Start. The controllers
 * share one manager and one loaded library. Notify ends the message loop after the last form, and
 * Free takes a controller down before the library that holds its code.
 */
#include "suite/shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <iostream>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "suite/components/AccountTree.h"
#include "suite/components/Documents.h"
#include "suite/components/conversion/LanguageTable.h"
#include "suite/components/conversion/Scripts.h"
#include "suite/components/spreadsheet/Spreadsheet.h"
#include "suite/server/Installation.h"

namespace tessor::suite {

namespace {

constexpr char kProgramId[] = "PKVI17";
constexpr int kCurrentVersion = 8000;
constexpr int kEarlierVersion = 7000;

void SetInterfaceLanguage(const QString& home, Language language) {
    TIniFile settings(ClientSettingsPath(home));
    const int former = settings.ReadInteger("CodePage", "UICodePage", 0);
    if (former == CodePageOf(language))
        return;
    // Window titles follow the system's code page, so a Traditional interface needs a Traditional system.
    if (const bool traditional = language == Language::Traditional; traditional || former == kCodePageBIG5) {
        // Going from Traditional to English sets the system back to kCodePageGB; going from
        // Simplified to English leaves the registry alone.
        TIniFile registry(RegistryPath(home));
        registry.WriteString("System", "CodePage",
                             QString::number(traditional ? kCodePageBIG5 : kCodePageGB));
        registry.Save();
    }
    // Written after the registry, because the early return above trusts this value. A run that
    // stops between the two saves still finds the former language and does both again.
    settings.WriteString("CodePage", "UICodePage", QString::number(CodePageOf(language)));
    settings.Save();
}

// From here on, this process speaks the user's language, also when the installation turns out to be damaged.
void SpeakLanguage(Language language) {
    SetTraditionalWording(ToTraditional);
    UseInterfaceLanguage(language);
    // Under a plain QCoreApplication the cast gives null and there is no title to set. Say depends
    // on the language chosen just above.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Application().Title = Say("Tessor工作中心", "Tessor Work Center");
}

// Makes the installation that of this process, and answers the options with its full path.
ShellOptions EnterInstallation(ShellOptions options) {
    // A full path keeps its meaning if the current folder changes later.
    options.Home = QDir(options.Home).absolutePath();
    // The language is settled before the installation is checked, so that the errors below can
    // already be worded in it.
    const Language guessed =
        options.InterfaceLanguage ? *options.InterfaceLanguage : InterfaceLanguageOf(options.Home);
    SpeakLanguage(guessed);
    EnsureInstallation(options.Home);
    if (TIniFile(RegistryPath(options.Home)).ReadString(kRegistryKey, "ClientPath").isEmpty()) {
        throw Exception(Say("无法读取%1中的安装：registry.ini无法读取，或没有ClientPath。",
                            "The installation in %1 cannot be read: registry.ini is unreadable, or has no "
                            "ClientPath.")
                            .arg(NativePath(options.Home)));
    }
    if (options.InterfaceLanguage)
        SetInterfaceLanguage(options.Home, *options.InterfaceLanguage);
    SetRegistryFile(RegistryPath(options.Home));
    // A language that is not chosen is the settings' one, which a new installation may just have written, or,
    // without one there, that of the system code page that the registry gives.
    if (const Language settled = options.InterfaceLanguage ? guessed : InterfaceLanguageOf(options.Home);
        settled != guessed)
        SpeakLanguage(settled);
    return options;
}

template <class Component>
void AddComponent(std::list<AutomationClass>& classes, const WorkplacePtr& workplace) {
    // The factory holds its own share of the workplace and makes a new component at each call,
    // whereas the manager's factory hands out the one manager.
    classes.emplace_back(Component::kClass, [workplace] { return std::make_shared<Component>(workplace); });
}

}  // namespace

// The other members take the full path from options_, so options_ must be declared ahead of them:
// C++ initialises members in the order of declaration, whatever this list says.
Shell::Shell(ShellOptions options)
    : options_(EnterInstallation(std::move(options))),
      servers_(options_.Home),
      workplace_(std::make_shared<Workplace>(options_.Home, options_.User)),
      manager_(std::make_shared<Manager>(workplace_, options_.Earlier ? kEarlierVersion : kCurrentVersion)) {
    if (workplace_->InterfaceLanguage() == Language::Traditional || SystemCodePage() == kCodePageBIG5)
        EnsureLanguageTable(options_.Home);

    // The manager is shared and may outlive the shell, so this binding to the shell is cleared in
    // the destructor. After that, the manager's ExecWork answers kNoSuchProgram.
    manager_->RunProgram = std::bind_front(&Shell::ExecWork, this);
    components_.emplace_back(Manager::kClass, [this] { return manager_; });
    components_.emplace_back(kSpreadsheetClass, MakeSpreadsheetApplication);
    AddComponent<AccountTree>(components_, workplace_);
    AddComponent<DocumentStore>(components_, workplace_);
    AddComponent<AttachmentWindow>(components_, workplace_);
}

Shell::~Shell() {
    // Latest first. Free removes the controller from the list, which is what ends the loop.
    while (!controllers_.empty())
        Free(*controllers_.back());
    manager_->RunProgram = {};
}

void Shell::Run() {
    Start(options_.Call);
    // Set after the start, so a form that ends while starting does not terminate a loop that has
    // not begun. The check below then keeps the loop from being entered with nothing open.
    const ScopedValue running(running_, true);
    if (HasOpenProgram())
        Application().Run();
}

TDLLBaseController& Shell::Start(const ProgramCall& call) {
    // Closed controllers are swept here and not in Notify, where the reporting controller is still
    // in the middle of its call.
    controllers_.remove_if([](const auto& controller) { return controller->IsClosed(); });
    TDLLBaseController& controller = NewController();
    try {
        if (controller.Open(InitParams()) != 0)
            throw Exception(Say("程序无法完成初始化。", "The program could not initialise itself."));
        // The form is opened, told its mode and parameter, and shown last, so the user does not
        // see it half prepared.
        controller.SetRunMode(call.Mode, call.Rights, call.ModeParam);
        if (!call.Text.isEmpty())
            controller.SetParam(VarArrayOf({Variant(), call.Text}));
        controller.SetVisible(kWordTrue);
    } catch (const std::exception&) {
        Free(controller);
        throw;
    }
    return controller;
}

TDLLBaseController& Shell::NewController() {
    if (!library_)
        library_.emplace(LibraryPath());
    auto* const getController = library_->Entry<GetControllerFunction>(kGetControllerName);
    // ExecWork turns an EWin32Error into kLoadFailed, which tells a library without the entry
    // point apart from a program that failed to start.
    if (!getController)
        throw EWin32Error(Say("%1不是本系统的程序。", "%1 is not a program of the suite.").arg(LibraryPath()),
                          0);
    std::unique_ptr<TDLLBaseController> controller(getController());
    controller->Manager = manager_;
    controller->OnNotify = {this, &Shell::Notify};
    return *controllers_.emplace_back(std::move(controller));
}

Variant Shell::InitParams() const {
    // This shell has no window of its own, and no extra value.
    return VarArrayOf({workplace_->User(), workplace_->Company(), workplace_->Company(), 0, ""});
}

void Shell::Free(TDLLBaseController& controller) {
    // The order matters: close the form, destroy the controller, then unload the library once no
    // controller needs its code. The reference is dangling after the removal.
    Guard([&] { controller.CloseForm(false); });
    controllers_.remove_if([&](const auto& held) { return held.get() == &controller; });
    if (controllers_.empty())
        library_.reset();
}

bool Shell::HasOpenProgram() const {
    return std::ranges::any_of(controllers_, [](const auto& controller) { return !controller->IsClosed(); });
}

QString Shell::LibraryPath() const {
    return options_.LibraryPath.isEmpty() ? BuiltLibraryPath(options_.Earlier) : options_.LibraryPath;
}

void Shell::Notify(int code, TDLLBaseController* controller) {
    OnNotify(code, controller);
    // The controller that reports its form's end has not forgotten the form yet.
    const auto endsOrEnded = [&](const auto& held) { return held.get() == controller || held->IsClosed(); };
    // With A closed and B reporting its end, both pass and the loop stops; with B still open, a
    // report from A leaves it running.
    if (running_ && code == ncFormDestroyed && std::ranges::all_of(controllers_, endsOrEnded))
        Application().Terminate();
}

int Shell::ExecWork(const QString& program, const ProgramCall& call) {
    if (!SameText(Trim(program), kProgramId))
        return Manager::kNoSuchProgram;
    // The calling program gets a number, so standard exceptions stop here. The narrower handler
    // comes first, or the general one would take load failures too.
    try {
        Start(call);
        return Manager::kStarted;
    } catch (const EWin32Error&) {
        return Manager::kLoadFailed;
    } catch (const std::exception&) {
        return Manager::kStartFailed;
    }
}

QString BuiltLibraryPath(bool earlier) {
    // An executable in /opt/t/bin gives /opt/t/lib/current/PKVI17C.so. The C after %3 is a literal
    // letter.
    return QDir::cleanPath(
        QString("%1/../lib/%2/%3C.so")
            .arg(QCoreApplication::applicationDirPath(), earlier ? "earlier" : "current", kProgramId));
}

int RunShell(const ShellOptions& options, bool showFailure) {
    try {
        // The temporary Shell is destroyed at the end of this statement, so the programs are
        // closed before success is returned.
        Shell(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        std::cerr << "tessor-shell: " << text.toStdString() << '\n';
        // The box comes in addition to the line on the error stream, and after the shell has been
        // unwound.
        if (showFailure)
            Guard([&] { MessageDlg(text, mtError, {mbOK}, Application().Title); });
        return EXIT_FAILURE;
    }
}

}  // namespace tessor::suite

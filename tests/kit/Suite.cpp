/*
 * Keeps one shell in the test's process, creates it on first use and remembers the controller of
 * the last start. Calls that need the manager also create the shell, so options must be set before
 * them. Stop drops both, and the next use builds a new shell.
 */
#include "kit/Suite.h"

#include "kit/Ui.h"
#include "platform/system/Host.h"
#include "suite/server/Installation.h"

namespace tessor::kit {

Suite::Suite(bool earlier) {
    Options.Home = Path();
    Options.Earlier = earlier;
}

Suite::~Suite() {
    // The shell ends here, before the base class kills the server and removes the folder.
    Stop();
}

suite::Shell& Suite::Shell() {
    if (!shell_) {
        shell_.emplace(Options);
        shell_->OnNotify = [this](int code, TDLLBaseController*) { Notifications.push_back(code); };
    }
    return *shell_;
}

void Suite::Stop() {
    controller_ = nullptr;
    shell_.reset();
    Settle();
    SetRegistryFile({});
}

void Suite::Launch() {
    // Cleared first, so that a start that raises does not leave the previous controller in place.
    controller_ = nullptr;
    controller_ = &Shell().Start(Options.Call);
    Settle();
}

TForm& Suite::Start() {
    Launch();
    ShowForm(Form());
    // Looked up again, since the window may have closed while it was shown; then this raises.
    return Form();
}

TForm& Suite::Restart() {
    Stop();
    return Start();
}

TDLLBaseController& Suite::Controller() const {
    if (!controller_)
        throw Exception("The program has not been started");
    return *controller_;
}

TForm& Suite::Form() const {
    if (TForm* form = TForm::FromHandle(Controller().GetHandle()))
        return *form;
    throw Exception("The program's window is closed");
}

TComponent* Suite::FindComponent(const QString& name) const {
    TComponent* found = Form().FindComponent(name);
    // The window's own component wins, then the first module that has one.
    for (const TDataModule* module : Form().ComponentsOf<TDataModule>())
        found = found ? found : module->FindComponent(name);
    return found;
}

QString Suite::Message(const QString& code, const QString& argument) {
    // "E000003" is asked for as "E" and "000003".
    return Manager().Call("GetMessage", code.left(1), code.mid(1)).ToText().replace("%s", argument);
}

void Suite::SetUserSetting(const QString& path, const QString& value) {
    const Variant setting = VarArrayOf({suite::kSampleCompany, Options.User, QString(20, '*'), path, value});
    Manager().Get("Com_Counter").Call("GETCOUNTER", "SetUserDefine", setting, Variant());
}

}  // namespace tessor::kit

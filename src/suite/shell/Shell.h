// The desktop shell: it sets this process up on an installation, loads the program's library, and drives the
// program's windows through their controllers.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "frame/DLLBaseCtrller.h"
#include "platform/core/Automation.h"
#include "platform/core/Event.h"
#include "platform/system/Library.h"
#include "suite/server/ServerClasses.h"
#include "suite/shell/Manager.h"
#include "suite/shell/Options.h"

namespace tessor::suite {

// One at a time, since the registry and the automation classes belong to the process.
class Shell {
public:
    // Makes the installation on first use and logs the user in. Raises with a message for the user.
    explicit Shell(ShellOptions options);
    Q_DISABLE_COPY_MOVE(Shell)
    ~Shell();

    // Starts the program as the options say, and handles events until its last window has closed.
    void Run();

    // Opens a further window of the program and shows it. Raises when the program cannot be loaded or opened.
    // The controller lives until it is freed, or until a start that follows its window's end.
    TDLLBaseController& Start(const ProgramCall& call);

    // The single steps: a new controller with the manager and the callback in it, and the argument of its
    // Open.
    TDLLBaseController& NewController();
    Variant InitParams() const;
    // Freeing the last controller frees the library.
    void Free(TDLLBaseController& controller);

    bool HasOpenProgram() const;
    const WorkplacePtr& Place() const { return workplace_; }
    const std::shared_ptr<Manager>& ManagerObject() const { return manager_; }

    Event<void(int code, TDLLBaseController* controller)> OnNotify;

private:
    QString LibraryPath() const;
    void Notify(int code, TDLLBaseController* controller);
    int ExecWork(const QString& program, const ProgramCall& call);

    ShellOptions options_;
    ServerClasses servers_;
    WorkplacePtr workplace_;
    std::shared_ptr<Manager> manager_;
    std::list<AutomationClass> components_;
    std::optional<Library> library_;
    std::list<std::unique_ptr<TDLLBaseController>> controllers_;
    bool running_ = false;
};

// Runs a shell until its last window has closed, and answers the status of the process. What ends the start
// goes to standard error, and with showFailure also into a message box, in the user's language.
int RunShell(const ShellOptions& options, bool showFailure);

// The library of one of the two builds, found from the executable's folder.
QString BuiltLibraryPath(bool earlier);

}  // namespace tessor::suite

// The real shell in the test's own process, on a temporary installation.
//
//     Suite suite;
//     suite.Options.User = "CLERK";
//     TForm& form = suite.Start();
//     Press(form, Qt::Key_F5);
//     Fill(suite.Find<TEdit>("edMB002"), "2451");
//     ...
//     EXPECT_EQ(suite.Setting("2451", "CREATOR,FLAG"), "CLERK|1");
//
// The database, the settings files and the server are those of SampleHome; for a socket, call StartServer
// before Start. A process can load only one of the two builds.
#pragma once

#include <optional>
#include <vector>

#include "kit/SampleHome.h"
#include "platform/ui/Forms.h"
#include "suite/shell/Shell.h"

namespace tessor::kit {

class Suite : public SampleHome {
public:
    explicit Suite(bool earlier = false);
    ~Suite();

    // Starts the shell with the options on first use.
    suite::Shell& Shell();
    Variant Manager() { return Shell().ManagerObject(); }
    // Ends the shell as when its process ends. The next start reads the options and the installation afresh.
    void Stop();

    // Starts the program with Options.Call, and answers its window once that has the keys.
    TForm& Start();
    // The same for a program that may close at once, as after an import.
    void Launch();
    TForm& Restart();

    // Of the last start. Form raises when the window is gone.
    TDLLBaseController& Controller() const;
    TForm& Form() const;
    bool IsClosed() const { return Controller().IsClosed(); }

    // A component of the window, or of a data module that it owns. Raises when there is none of that class.
    template <class T = TComponent>
    T& Find(const QString& name) const {
        if (T* found = dynamic_cast<T*>(FindComponent(name)))
            return *found;
        throw Exception("The program has no such component: " + name);
    }

    // The shell's text for a message, such as Message("E000003", "单别"), as a message box shows it.
    QString Message(const QString& code, const QString& argument = {});
    // Stores a user setting for all programs, as the options dialog does: "InputSettings003/IsColorManage".
    void SetUserSetting(const QString& path, const QString& value);

    suite::ShellOptions Options;
    // The codes that controllers have reported, in order.
    std::vector<int> Notifications;

private:
    TComponent* FindComponent(const QString& name) const;

    std::optional<suite::Shell> shell_;
    TDLLBaseController* controller_ = nullptr;
};

}  // namespace tessor::kit

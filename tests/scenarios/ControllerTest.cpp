// What the shell sees of the library: the handshake, the notifications, loading and freeing.
#include <QTimer>

#include "Desk.h"
#include "platform/ui/Application.h"

namespace tessor::kit {
namespace {

using testing::ElementsAre;

// Works on the controller itself, as a shell would, and not through the usual start of the suite.
// The expected numbers are the notification codes in the order in which the shell receives them.
class ProgramController : public Desk {
protected:
    static constexpr int kVersion = kEarlierBuild ? 7000 : 8000;

    // The function is called later, during Open, so it holds its own copy of the version.
    void SetShellVersion(int version) {
        suite.Shell().ManagerObject()->Publish("DependencyVersion", [version] { return version; });
    }
    // Clears the notifications first, so that those a test compares belong to this controller
    // alone. The form exists after this but is not yet visible.
    TDLLBaseController& Opened() {
        suite.Notifications.clear();
        TDLLBaseController& program = suite.Shell().NewController();
        EXPECT_EQ(program.Open(suite.Shell().InitParams()), 0);
        return program;
    }
    // An empty text means that Open has not thrown. Its return code is not looked at.
    QString FailureOfOpen(TDLLBaseController& program) {
        try {
            program.Open(suite.Shell().InitParams());
            return {};
        } catch (const Exception& error) {
            return error.Message();
        }
    }
};

TEST_F(ProgramController, TakesOnlyItsOwnShell) {
    const QString failed = "TessorWorkCenter version too old,please update!";
    const QString shellOld = "TessorWorkCenter version too old,please update.";
    const QString programOld = "This program's version is too old, please update.";
    dialogs.AcceptAll();
    TDLLBaseController& program = suite.Shell().NewController();
    // One version below the build's own, 6999 or 7999, is an old shell to both. 8001 makes the
    // current build call itself too old, while the earlier one still blames the shell.
    for (const auto& [version, reason] :
         {std::pair{kVersion - 1, shellOld}, {8001, kEarlierBuild ? shellOld : programOld}}) {
        SetShellVersion(version);
        EXPECT_EQ(FailureOfOpen(program), failed + reason);
        EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(reason, failed));
        // A refused Open leaves its form behind, so the controller does not count as closed.
        EXPECT_FALSE(program.IsClosed());
    }
    // Takes the manager away and keeps it for later. With nobody to ask for a version there is no
    // particular reason, and only the general message appears.
    const Variant manager = std::exchange(program.Manager, {});
    EXPECT_TRUE(FailureOfOpen(program).startsWith(failed));
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(failed));
    EXPECT_THAT(suite.Notifications, ElementsAre());

    // A form that was never hooked is forgotten all the same.
    program.CloseForm(true);
    EXPECT_TRUE(program.IsClosed());
    program.Manager = manager;
    SetShellVersion(kVersion);
    EXPECT_EQ(FailureOfOpen(program), "");
    // The list has not been cleared since the refusals, so the single code also shows that neither
    // they nor the silent closing notified the shell.
    EXPECT_THAT(suite.Notifications, ElementsAre(256));
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre());
}

TEST_F(ProgramController, AnswersWithAndWithoutAForm) {
    TDLLBaseController& program = suite.Shell().NewController();
    Variant info;
    // Before Open there is no form, and every call has to cope with that: the queries give an
    // empty or zero answer, the commands return -1, and showing or closing does nothing.
    EXPECT_TRUE(program.IsClosed());
    EXPECT_EQ(program.GetVersion(), "");
    EXPECT_EQ(program.GetHandle(), 0);
    EXPECT_EQ(program.GetProgramInfo(info), -1);
    EXPECT_EQ(program.SetRunMode(1, 0, {}), -1);
    EXPECT_EQ(program.SetParam(VarArrayOf({"", "1=1"})), -1);
    EXPECT_TRUE(program.ShowModal().IsEmpty());
    program.SetVisible(kWordTrue);
    program.CloseForm(false);

    // A second Open initialises again, but neither creates nor hooks again.
    EXPECT_EQ(FailureOfOpen(program), "");
    EXPECT_EQ(FailureOfOpen(program), "");
    EXPECT_EQ(program.GetVersion(), "881108-0.00.01");
    EXPECT_EQ(program.GetProgramInfo(info), 0);
    EXPECT_EQ(info, VarArrayOf({"ADMIN", "DEMO", "PKVI17", "分录性质设置-销退成本"}));
    // With a form there, -1 now means that the argument is wrong: first no array at all, then one
    // with a single element.
    EXPECT_EQ(program.SetParam("no array"), -1);
    EXPECT_EQ(program.SetParam(VarArrayOf({"too short"})), -1);
    EXPECT_EQ(program.GetVisible(), kWordFalse);
    program.SetVisible(kWordTrue);
    EXPECT_EQ(program.GetVisible(), kWordTrue);
    // One of each code in spite of two Opens, so the form was created and hooked once.
    EXPECT_THAT(suite.Notifications, ElementsAre(256, 272));

    // Finds the form again from the bare handle and shows that it takes keys: they lead to record
    // 41 of 50.
    TForm& form = *TForm::FromHandle(program.GetHandle());
    Press(form, Qt::Key_E, Qt::ControlModifier);
    Press(form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.Find<TStatusBar>("Status")->Panel(3).Text(), "41/50");
}

TEST_F(ProgramController, ReportsEveryWayOfClosing) {
    using Program = TDLLBaseController;
    const auto formOf = [](Program& program) -> TForm& { return *TForm::FromHandle(program.GetHandle()); };
    // Each way of closing with its full list of codes. The silent one lacks 320 and ends with
    // result 0. Hiding the form first brings 288 forward, ahead of 320. A record half entered
    // changes nothing compared with a plain closing.
    const struct {
        const char* Name;
        std::function<void(Program&)> Close;
        std::vector<int> Codes;
        int ResultCode;
    } ways[] = {
        {"user", [&](Program& p) { CloseWindow(formOf(p)); }, {256, 272, 320, 288, 304}, 2},
        {"shell", [](Program& p) { p.CloseForm(false); }, {256, 272, 320, 288, 304}, 2},
        {"silent", [](Program& p) { p.CloseForm(true); }, {256, 272, 288, 304}, 0},
        {"hidden first",
         [](Program& p) { p.SetVisible(kWordFalse), p.CloseForm(false); },
         {256, 272, 288, 320, 304},
         2},
        {"while adding",
         [&](Program& p) { Press(formOf(p), Qt::Key_F5), Type(formOf(p), "99"), p.CloseForm(false); },
         {256, 272, 320, 288, 304},
         2},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Program& program = Opened();
        program.SetVisible(kWordTrue);
        way.Close(program);
        // Checked before Free, which ends the life of the controller. The codes are compared after
        // it, so one sent while freeing would count too.
        EXPECT_TRUE(program.IsClosed());
        EXPECT_EQ(program.ResultCode, way.ResultCode);
        // This frees the library too, so the next round loads it again.
        suite.Shell().Free(program);
        EXPECT_EQ(suite.Notifications, way.Codes);
    }
}

TEST_F(ProgramController, ShowsTheFormModally) {
    TDLLBaseController& program = Opened();
    // Queued beforehand, because ShowModal does not return until the form is closed.
    dialogs.Run([](TForm& form) { Press(form, Qt::Key_Escape); });
    EXPECT_TRUE(program.ShowModal().IsEmpty());
    EXPECT_TRUE(program.IsClosed());
    // Lets pending events run, so that late notifications are in the list before it is compared.
    Settle();
    // The user closes the form, and then the controller does.
    EXPECT_THAT(suite.Notifications, ElementsAre(256, 272, 320, 288, 320, 304));

    // Here the form is gone before ShowModal returns.
    TDLLBaseController& second = Opened();
    // A timer of 0 fires as soon as events are processed, which is inside the modal loop. The
    // controller then closes the form itself, and 320 comes once and not twice.
    QTimer::singleShot(0, [&] { second.CloseForm(false); });
    EXPECT_TRUE(second.ShowModal().IsEmpty());
    EXPECT_THAT(suite.Notifications, ElementsAre(256, 272, 320, 288, 304));
}

TEST_F(ProgramController, IncompleteStartParametersCloseTheForm) {
    TDLLBaseController& program = suite.Shell().NewController();
    dialogs.Answer();
    // Open returns 0 even so: the fault is told in a message, and the form closes only afterwards,
    // hence the wait below.
    EXPECT_EQ(program.Open(VarArrayOf({"ADMIN", "DEMO", "DEMO", 0})), 0);
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(suite.Message("E000038")));
    EXPECT_TRUE(WaitUntil([&] { return program.IsClosed(); }));
}

TEST_F(ProgramController, TheShellRunsUntilItsLastWindowHasClosed) {
    const auto run = [this](const char* program) {
        return suite.Manager().Call("ExecWork", VarArrayOf({"ADMIN", "DEMO", program, 0}), "",
                                    VarArrayOf({0, 0, Variant()}), 0, Variant());
    };
    // Plays the user while Run blocks. The first tick asks for one program that cannot be started
    // and one that can; every tick then closes the first visible form, until none is left and Run
    // returns.
    QTimer user;
    int step = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (step++ == 0) {
            EXPECT_EQ(run("PKVI99"), -1);
            EXPECT_EQ(run("PKVI17"), 0);
        }
        const auto shown = std::ranges::find_if(Screen().Forms(), &TForm::Visible);
        if (shown != Screen().Forms().end())
            (*shown)->Close();
    });
    user.start(20);
    suite.Shell().Run();
    // Two forms have been destroyed, although only one of the two ExecWork calls succeeded.
    EXPECT_EQ(std::ranges::count(suite.Notifications, ncFormDestroyed), 2);
}

}  // namespace
}  // namespace tessor::kit

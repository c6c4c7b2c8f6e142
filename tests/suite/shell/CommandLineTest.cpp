/*
 * Runs the built shell as a separate process and judges it from outside, by its exit status, its
 * error stream, the files it leaves and the libraries it has mapped. Most process tests share a
 * fixture that owns a sample home and adds it to the command line. The calculator is tested inside
 * the test process instead, with scripted dialogs.
 */
#include <gmock/gmock.h>

#include <QThread>

#include "kit/SampleHome.h"
#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/core/Scope.h"
#include "platform/system/Files.h"
#include "suite/shell/Calculator.h"

namespace tessor::kit {
namespace {

class CommandLine : public testing::Test {
protected:
    // The status, and what was written to the error stream.
    std::pair<int, QString> Run(
        const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
        QProcess shell;
        shell.setProcessEnvironment(environment);
        // The fixture's --home comes first, so a test can pass a second one, and the later one
        // wins.
        shell.start(ProgramPath("tessor-shell"), QStringList{"--home", home.Path()} + arguments);
        EXPECT_TRUE(shell.waitForFinished(60'000));
        EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
        // Just the program's own lines are kept, as libraries may write to the same stream.
        const QStringList lines = QString::fromUtf8(shell.readAllStandardError()).split('\n');
        return {shell.exitCode(), lines.filter("tessor-shell: ").join('\n')};
    }
    void ExpectRefusal(
        const QStringList& arguments, const QString& mention,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const {
        const auto [status, message] = Run(arguments, environment);
        EXPECT_EQ(status, 1) << mention.toStdString();
        EXPECT_THAT(message.toStdString(), testing::HasSubstr(mention.toStdString()));
        EXPECT_FALSE(message.contains('\n'));
    }

    SampleHome home;
};

TEST_F(CommandLine, EachFailureGivesOneMessageAndAStatus) {
    ExpectRefusal({"--colour"}, "colour");
    ExpectRefusal({"--language", "fra"}, "fra");
    ExpectRefusal({"--mode", "add"}, "--mode");
    ExpectRefusal({"--param", "@/no/such/file"}, "/no/such/file");
    ExpectRefusal({"--user", "NOBODY"}, "NOBODY");

    // Each kind of damage stays in place for the next step. So the later refusals also show an
    // order: the dead server is reported before the missing table, and the empty registry before
    // the dead server.
    home.Execute("DROP TABLE PKVMB");
    ExpectRefusal({}, "PKVMB");
    home.StartServer();
    home.KillServer();
    ExpectRefusal({}, SampleHome::kServerAddress);
    WriteFile(home.Path("registry.ini"), "");
    ExpectRefusal({}, "registry.ini");
}

TEST_F(CommandLine, MakesANewInstallationAndEndsWellWhenItsWindowCloses) {
    WriteFile(home.Path("nothing.xml"), "<dataimport/>");
    const QString fresh = home.Path("fresh/home");
    EXPECT_EQ(Run({"--home", fresh, "--language", "eng", "--mode", "13", "--param",
                   '@' + home.Path("nothing.xml")}),
              std::pair(0, QString()));
    EXPECT_TRUE(ReadFile(fresh + "/WelkorC.ini").contains("UICodePage=437"));
}

// What a process has loaded once its window is up and it has nothing left to do.
QByteArray LoadedOnceIdle(const QProcess& process) {
    const QString id = QString::number(process.processId());
    QByteArray before;
    for (QDeadlineTimer deadline(60'000); !deadline.hasExpired();) {
        QThread::msleep(300);
        const QByteArray loaded = ReadFile("/proc/" + id + "/maps");
        // The fields are split at spaces, which holds as long as the program's name, itself a
        // field, contains none.
        const QList<QByteArray> times = ReadFile("/proc/" + id + "/stat").split(' ');
        const QByteArray used = times.mid(13, 2).join(' ');  // processor time in user and system mode
        if (loaded.contains("PKVI17C.so") && used == before)
            return loaded;
        before = used;
    }
    ADD_FAILURE() << "the window did not come up";
    return {};
}

// The server inside the shell uses no socket, and a Simplified interface converts no wording.
TEST_F(CommandLine, LoadsNoLibraryThatItDoesNotUse) {
    for (const char* language : {"chs", "cht"}) {
        QProcess shell;
        shell.start(ProgramPath("tessor-shell"), {"--home", home.Path(), "--language", language});
        // Declared after the process, this runs before its destructor, and so ends the shell on
        // every way out of the round.
        const ScopeExit end([&] {
            shell.kill();
            shell.waitForFinished();
        });
        const QByteArray loaded = LoadedOnceIdle(shell);
        EXPECT_FALSE(loaded.contains("libQt6Network")) << language;
        // The Traditional round has to find both libraries, which also proves that the names
        // searched for are the right ones.
        EXPECT_EQ(loaded.contains("Vivovevada.so"), language == std::string("cht")) << language;
        EXPECT_EQ(loaded.contains("libopencc"), language == std::string("cht")) << language;
    }
}

// A Wayland desktop also offers an X display, and the window opens there without a warning about Wayland.
TEST_F(CommandLine, OpensQuietlyOnTheXDisplayOfAWaylandSession) {
    // The directory is empty, so the session names a Wayland display that nothing serves, and
    // trying it would fail.
    const QTemporaryDir runtime;
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.remove("QT_QPA_PLATFORM");
    session.insert("XDG_SESSION_TYPE", "wayland");
    session.insert("WAYLAND_DISPLAY", "wayland-0");
    session.insert("XDG_RUNTIME_DIR", runtime.path());
    WriteFile(home.Path("nothing.xml"), "<dataimport/>");

    QProcess shell;
    shell.setProcessEnvironment(session);
    shell.start("xvfb-run", {"--auto-servernum", ProgramPath("tessor-shell"), "--home", home.Path(), "--mode",
                             "13", "--param", '@' + home.Path("nothing.xml")});
    ASSERT_TRUE(shell.waitForFinished(60'000));
    EXPECT_EQ(shell.exitCode(), 0);
    // Here the whole stream has to be empty, not just the lines that Run would keep.
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()).trimmed().toStdString(), "");
}

// Qt would abort with advice to reinstall the program where the platform it is told to use cannot start.
TEST_F(CommandLine, APlatformThatCannotStartIsRefusedInOneLine) {
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.remove("DISPLAY");
    session.insert("WAYLAND_DISPLAY", "wayland-0");
    session.insert("QT_QPA_PLATFORM", "wayland");
    ExpectRefusal({}, "qt6-wayland", session);
    session.insert("QT_QPA_PLATFORM", "xcb");
    ExpectRefusal({}, "DISPLAY", session);
}

TEST(Calculator, ComputesOrSaysThatItCannot) {
    // The cases fix grouping commas, the unary minus and the order of equal operators: 8/4/2 is 1
    // from the left but would be 4 from the right.
    for (const auto& [text, value] : {std::pair{"1,000 + 2*3", 1006.0}, {"-(1-4)/2-1", 0.5}, {"8/4/2", 1.0}})
        EXPECT_EQ(suite::Evaluate(text), value) << text;
    for (const char* text : {"1/0", "(1", "1+", "1..2", "x"})
        EXPECT_FALSE(suite::Evaluate(text)) << text;

    Suite suite;
    DialogScript dialogs;
    // The window opens with 2.5. After "*=" it shows an error but keeps the input usable, so
    // typing 4 completes 2.5*4 and Return gives 10. The second script leaves with Escape, which
    // gives an empty text.
    dialogs.Expect<suite::TCalculator>([](suite::TCalculator& window) {
        Type(window, "*=");
        EXPECT_NE(window.lblError->Caption(), "");
        Type(window, "4");
        Press(window, Qt::Key_Return);
    });
    dialogs.Run([](TForm& window) { Press(window, Qt::Key_Escape); });
    const Variant lookups = suite.Manager().Get("Com_Zavlo");
    EXPECT_EQ(lookups.Call("GetCalcValue", "2.5", 0).ToText(), "10");
    EXPECT_EQ(lookups.Call("GetCalcValue", "2.5", 0).ToText(), "");
}

}  // namespace
}  // namespace tessor::kit

// tessor-shell: runs the program on an installation.
#include <QApplication>
#include <iostream>

#include "suite/shell/Options.h"
#include "suite/shell/Shell.h"

namespace tessor::suite {

namespace {

// The windows place themselves, their drop-downs and their hints on the screen, which a Wayland compositor
// does not let a client do; a Wayland desktop also offers an X display (XWayland), and the program takes that
// one. A platform named in QT_QPA_PLATFORM is kept, but for Wayland's where X is there. Without a display, Qt
// would abort.
void ChoosePlatform() {
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (x && (named.isEmpty() || named.startsWith("wayland")))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (named.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw Exception(
            "The program needs an X display, and this Wayland session offers none (DISPLAY is not set).");
    else if (named.isEmpty())
        throw Exception("There is no display to open a window on.");
}

// Windows drawn off the screen show nobody a message.
bool SomeoneSees() {
    return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

int Run(int& argc, char** argv) {
    const std::optional<ShellOptions> options = ParseOptions(QStringList(argv, argv + argc));
    if (!options) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    ChoosePlatform();
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RunShell(*options, SomeoneSees());
}

}  // namespace

}  // namespace tessor::suite

int main(int argc, char** argv) {
    try {
        return tessor::suite::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tessor-shell: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

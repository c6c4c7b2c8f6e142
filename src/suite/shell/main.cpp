// tessor-shell: runs the program on an installation.
#include <QApplication>
#include <QDir>
#include <iostream>

#include "suite/shell/Options.h"
#include "suite/shell/Shell.h"

namespace tessor::suite {

namespace {

// Qt's platform plugins are found in the folder "platforms" of its library paths, which it knows before the
// application is made. The Wayland plugin comes in several files (generic, EGL), all named libqwayland*.
bool HasWaylandPlugin() {
    for (const QString& folder : QCoreApplication::libraryPaths())
        if (!QDir(folder + "/platforms").entryList({"libqwayland*"}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The windows place themselves, their drop-downs and their hints on the screen, which a Wayland compositor
// does not let a client do; a Wayland desktop also offers an X display (XWayland), and the program takes that
// one. A platform named in QT_QPA_PLATFORM is kept, but for Wayland's where X is there. Where Qt could not
// start the platform, it would abort with advice to reinstall the program, which is no help.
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
    else if (named.startsWith("wayland") && !HasWaylandPlugin())
        throw Exception(
            "QT_QPA_PLATFORM names Wayland, and Qt's Wayland plugin is not installed: start the "
            "program on an X display (set DISPLAY), or install Debian's qt6-wayland.");
    else if (named.startsWith("xcb") && !x)
        throw Exception(
            "QT_QPA_PLATFORM names X, and DISPLAY is not set: start the program on an X display.");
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

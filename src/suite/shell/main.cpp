// tessor-shell: runs the program on an installation.
#include <QApplication>
#include <iostream>

#include "suite/shell/Options.h"
#include "suite/shell/Shell.h"

namespace tessor::suite {

namespace {

// Without a display, Qt would abort.
void RequireDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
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
    RequireDisplay();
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

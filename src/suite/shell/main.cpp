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

void Run(int& argc, char** argv) {
    const std::optional<ShellOptions> options = ParseOptions(QStringList(argv, argv + argc));
    if (!options) {
        std::cout << kUsage;
        return;
    }
    RequireDisplay();
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Shell(*options).Run();
}

}  // namespace

}  // namespace tessor::suite

int main(int argc, char** argv) {
    try {
        tessor::suite::Run(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tessor-shell: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

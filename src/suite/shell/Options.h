// The command line of tessor-shell.
#pragma once

#include <QStringList>
#include <optional>

#include "suite/components/Workplace.h"
#include "suite/shell/Manager.h"

namespace tessor::suite {

struct ShellOptions {
    QString Home;
    QString User = "ADMIN";
    // Becomes the installation's interface language; nothing keeps the one it has.
    std::optional<Language> InterfaceLanguage;
    // Acts as the earlier shell, with the earlier library.
    bool Earlier = false;
    // The program's library; empty for the one that was built beside the executable.
    QString LibraryPath;
    ProgramCall Call;
};

extern const char kUsage[];

// The arguments start with the program's name. Nothing when they ask for help; raises for a bad one.
std::optional<ShellOptions> ParseOptions(const QStringList& arguments);

}  // namespace tessor::suite

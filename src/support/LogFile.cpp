#include "support/LogFile.h"

#include "platform/core/Scope.h"
#include "platform/system/Files.h"

namespace tessor {

bool AppendLogLine(const QString& root, const QString& fileName, const QString& stamp, const QString& text) {
    const QString folder = WithTrailingBackslash(root) + "Log\\";
    const QString line = u'[' + stamp + "] " + text + "\r\n";
    return IsPlainFileName(fileName) && ForceDirectories(folder) &&
           Attempt([&] { AppendToFile(folder + fileName, line.toUtf8()); });
}

}  // namespace tessor

#include "platform/ui/FileProperties.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "platform/system/Files.h"
#include "platform/system/Library.h"
#include "platform/ui/Dialogs.h"

namespace tessor {

void ShowFileProperties(const QString& path) {
    const QFileInfo file(NativePath(path));
    QStringList lines{
        "Location: " + file.absolutePath(),
        "Size: " + QLocale::c().formattedDataSize(file.size()),
        "Modified: " + file.lastModified().toString("yyyy-MM-dd HH:mm"),
    };
    if (const auto version = ReadFileVersion(path))
        lines << "File version: " + version->File << "Product version: " + version->Product;
    MessageDlg(lines.join('\n'), mtInformation, {mbOK}, file.fileName() + " Properties");
}

}  // namespace tessor

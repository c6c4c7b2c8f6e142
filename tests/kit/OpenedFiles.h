// While it lives, the files that would be opened with the desktop's own programs are only listed.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tessor::kit {

class OpenedFiles : public QObject {
    Q_OBJECT

public:
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void Open(const QUrl& url) { Paths += url.toLocalFile(); }

    QStringList Paths;
};

}  // namespace tessor::kit

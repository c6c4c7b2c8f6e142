// While it lives, the desktop's opener is a stand-in that lists the files that it is given, and answers as a
// desktop with a program for them, or as one without.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace tessor::kit {

class OpenedFiles {
public:
    enum Desktop { kWithProgram, kWithoutProgram };

    explicit OpenedFiles(Desktop desktop = kWithProgram) : path_(qgetenv("PATH")) {
        QFile opener(folder_.filePath("xdg-open"));
        opener.open(QIODevice::WriteOnly);
        // As the desktop's own opener answers when nothing opens a file.
        constexpr int kNoMethod = 3;
        opener.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                         .arg(folder_.filePath("opened"))
                         .arg(desktop == kWithProgram ? 0 : kNoMethod)
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + path_);
    }
    Q_DISABLE_COPY_MOVE(OpenedFiles)
    ~OpenedFiles() { qputenv("PATH", path_); }

    QStringList Paths() const {
        QFile list(folder_.filePath("opened"));
        if (!list.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    const QByteArray path_;
    QTemporaryDir folder_;
};

}  // namespace tessor::kit

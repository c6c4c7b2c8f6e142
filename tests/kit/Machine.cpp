/*
 * Keeps a test's files in a temporary folder and makes the host layer read its registry from
 * there. The constructor installs a first registry.ini, SetRegistry replaces it whole, and the
 * destructor undoes the process-wide settings while the folder still exists.
 */
#include "kit/Machine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDateTime>
#include <QDirIterator>

#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tessor {

Machine::Machine(int codePage) : codePage_(codePage) {
    SetRegistry("ClientPath=" + Path());
}

Machine::~Machine() {
    SetRegistryFile({});
    SetSystemCodePage(std::nullopt);
    SetSystemUserName({});
    SetExecutablePath({});
    SetClock({});
}

QString Machine::Path(const QString& name) const {
    return name.isEmpty() ? folder_.path() : folder_.filePath(name);
}

void Machine::Write(const QString& name, const QByteArray& content) const {
    ForceDirectories(ExtractFilePath(Path(name)));
    WriteFile(Path(name), content);
}

QByteArray Machine::Read(const QString& name) const {
    return ReadFile(Path(name));
}

void Machine::SetRegistry(const QString& values) const {
    // The values are filled in last, so a percent sign with a digit inside them is left alone.
    const QString text = "[System]\nCodePage=%1\n[Software\\QZR\\Welkor]\n%2\n";
    Write("registry.ini", text.arg(codePage_).arg(values).toUtf8());
    SetRegistryFile(Path("registry.ini"));
}

void Machine::SeemStill() const {
    constexpr qint64 kSecondsStill = 3600;
    // The access time stays as it is; the modification time moves to one hour ago.
    const timespec times[] = {{0, UTIME_OMIT}, {QDateTime::currentSecsSinceEpoch() - kSecondsStill, 0}};
    // The iterator yields what is inside the folder, not the folder itself.
    QStringList paths{Path()};
    QDirIterator entries(Path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    for (const QString& path : paths)
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << qPrintable(path);
}

}  // namespace tessor

// What the module learns about the machine it runs on. A host may set each of these for its process.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace tessor {

// The INI file that serves as the registry: a section per key, [Software\QZR\Welkor]. None by default.
// Its value CodePage in the section [System], read when the file is set, gives the system code page.
void SetRegistryFile(const QString& path);
QString RegistryFile();

// The code page of narrow text: as set here, else as the registry says, else by the locale (936 for
// Simplified Chinese, 950 for Traditional, otherwise 1252).
int SystemCodePage();
void SetSystemCodePage(std::optional<int> codePage);

// An empty text brings back the system's own answer.
QString SystemUserName();
void SetSystemUserName(const QString& name);
QString ExecutablePath();
void SetExecutablePath(const QString& path);

// The local time. An empty function brings back the system's clock.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);

// Opens a file with the desktop's own program, through the desktop's opener. False when there is no opener,
// or when it answers that nothing opens the file.
bool OpenDocument(const QString& path);

}  // namespace tessor

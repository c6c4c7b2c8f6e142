#include "kit/Machine.h"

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
    const QString text = "[System]\nCodePage=%1\n[Software\\QZR\\Welkor]\n%2\n";
    Write("registry.ini", text.arg(codePage_).arg(values).toUtf8());
    SetRegistryFile(Path("registry.ini"));
}

}  // namespace tessor

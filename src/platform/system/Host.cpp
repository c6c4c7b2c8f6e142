#include "platform/system/Host.h"

#include <pwd.h>
#include <unistd.h>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Registry.h"

namespace tessor {
namespace {

constexpr int kCodePageWestern = 1252;

struct HostSettings {
    QString RegistryFile;
    std::optional<int> RegistryCodePage;
    std::optional<int> CodePage;
    QString UserName;
    QString ExecutablePath;
    std::function<QDateTime()> Clock;
};

HostSettings& Host() {
    static HostSettings settings;
    return settings;
}

int LocaleCodePage() {
    const QLocale locale = QLocale::system();
    if (locale.language() != QLocale::Chinese)
        return kCodePageWestern;
    return locale.script() == QLocale::TraditionalHanScript ? kCodePageBIG5 : kCodePageGB;
}

}  // namespace

void SetRegistryFile(const QString& path) {
    Host().RegistryFile = path;
    const auto system = RegistryKey::Open("System");
    Host().RegistryCodePage = system ? TryStrToInt(system->ReadString("CodePage")) : std::nullopt;
}

QString RegistryFile() {
    return Host().RegistryFile;
}

int SystemCodePage() {
    static const int kLocaleCodePage = LocaleCodePage();
    return Host().CodePage.value_or(Host().RegistryCodePage.value_or(kLocaleCodePage));
}

void SetSystemCodePage(std::optional<int> codePage) {
    Host().CodePage = codePage;
}

QString SystemUserName() {
    if (!Host().UserName.isEmpty())
        return Host().UserName;
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
}

void SetSystemUserName(const QString& name) {
    Host().UserName = name;
}

QString ExecutablePath() {
    return Host().ExecutablePath.isEmpty() ? QFileInfo("/proc/self/exe").symLinkTarget()
                                           : Host().ExecutablePath;
}

void SetExecutablePath(const QString& path) {
    Host().ExecutablePath = path;
}

QDateTime Now() {
    return Host().Clock ? Host().Clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock) {
    Host().Clock = std::move(clock);
}

bool OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(NativePath(path)).absoluteFilePath()));
}

}  // namespace tessor

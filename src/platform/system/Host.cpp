#include "platform/system/Host.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <thread>

#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Registry.h"

namespace tessor {
namespace {

constexpr int kCodePageWestern = 1252;

// The desktop's opener ends at once when no program opens the file. When one does, the opener may stay until
// that program ends: past this wait it is taken to have opened it.
constexpr int kOpenerAnswerMs = 1500;
constexpr int kOpenerPollMs = 10;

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
    const QByteArray opener = QFile::encodeName(QStandardPaths::findExecutable("xdg-open"));
    if (opener.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(QFileInfo(NativePath(path)).absoluteFilePath());
    char* const arguments[] = {const_cast<char*>(opener.constData()), const_cast<char*>(file.constData()),
                               nullptr};
    // In a session of its own, so that the program opened outlives this one and its terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int failed = posix_spawn(&child, opener.constData(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed)
        return false;

    QElapsedTimer waited;
    waited.start();
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR)
            return true;  // collected elsewhere, and its answer with it
        if (waited.elapsed() >= kOpenerAnswerMs) {
            // It waits on the program that has the file, and is collected once that ends.
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return true;
        }
        // The windows repaint meanwhile; what the user does waits for the answer.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kOpenerPollMs);
    }
}

}  // namespace tessor

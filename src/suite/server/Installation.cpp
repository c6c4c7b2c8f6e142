/*
 * Builds an installation folder from sample files held as Qt resources, or adapts one that already
 * exists. The presence of registry.ini decides which: with it EnsureInstallation calls Relocate,
 * without it Install. Install works under a lock file, has Stage prepare everything in a
 * subfolder, then moves the entries into place with the registry last. The path functions give one
 * spelling of each file's place to this code and to the sessions.
 */
#include "suite/server/Installation.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Wording.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "suite/server/Database.h"

namespace tessor::suite {

namespace {

constexpr char kSampleInstallation[] = ":/sample/installation";
constexpr char kSampleScripts[] = ":/sample/company/";
constexpr int kInstallWaitMs = 20000;

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray ReadSample(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SQL function sample_file(name).
void SampleFileFunction(sqlite3_context* context, int, sqlite3_value** args) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])));
    const QByteArray content = ReadSample(kSampleScripts + name);
    // Empty content becomes an SQL error, so a script that names a wrong file fails instead of
    // storing nothing. SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone once this
    // function returns.
    if (content.isEmpty())
        sqlite3_result_error(context,
                             Say("没有示例文件%1。", "There is no sample file %1.").arg(name).toUtf8(), -1);
    else
        sqlite3_result_text(context, content.constData(), static_cast<int>(content.size()), SQLITE_TRANSIENT);
}

void MakeSampleCompany(const QString& path) {
    Database database(path, Database::Mode::Create);
    // The function belongs to this connection alone and must be registered before the scripts that
    // call it run.
    sqlite3_create_function(database.Handle(), "sample_file", 1, SQLITE_UTF8, nullptr, SampleFileFunction,
                            nullptr, nullptr);
    Transaction transaction(database);
    // Name order is the order of execution, so 1-tables.sql runs before a script starting with 2-.
    // A script starting with 10- would also run before that one.
    for (const QFileInfo& script : QDir(kSampleScripts).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        database.RunScript(ReadSample(script.filePath()));
    // The commit has to come first: SQLite cannot switch to a write-ahead log inside a
    // transaction.
    transaction.Commit();
    // With a write-ahead log, a result that is still being fetched holds up nobody's save.
    database.RunScript("PRAGMA journal_mode = WAL");
}

void Stage(const QDir& stage, const QString& home) {
    const QDir sample(kSampleInstallation);
    for (QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString target = stage.filePath(sample.relativeFilePath(source));
        ForceDirectories(ExtractFilePath(target));
        WriteFile(target, ReadSample(source));
    }
    // The walk above copies files and would not bring an empty folder along.
    stage.mkdir("c_Data");
    MakeSampleCompany(DatabasePath(stage.path(), kSampleCompany));

    TIniFile registry(RegistryPath(stage.path()));
    // The registry names the final folder, not the stage that it is written in.
    registry.WriteString(kRegistryKey, "ClientPath", home);
    registry.WriteString(kRegistryKey, "ServerPath", home);
    registry.Save();
}

// An entry moves whole, and one already in place is kept without merging. That lets a run continue
// after an earlier one stopped between two moves.
void MoveIn(const QFileInfo& entry, const QDir& home) {
    const QString target = home.filePath(entry.fileName());
    if (!QFileInfo::exists(target) && !QDir().rename(entry.filePath(), target))
        throw Exception(Say("无法建立%1。", "%1 cannot be made.").arg(NativePath(target)));
}

void Install(const QDir& home) {
    QLockFile lock(home.filePath(".install.lock"));
    // The folder must exist before the lock file can be created in it.
    if (!home.mkpath(".") || !lock.tryLock(kInstallWaitMs))
        throw Exception(Say("这个文件夹无法写入。", "The folder cannot be written to."));
    // Another process may have finished the installation while this one waited for the lock.
    if (QFileInfo::exists(RegistryPath(home.path())))
        return;

    QDir stage(home.filePath(".install"));
    stage.removeRecursively();
    // Runs on failure too, and before the lock is released, since it is declared after it.
    const ScopeExit tidy([&] { stage.removeRecursively(); });
    Stage(stage, home.path());

    // The registry goes last: it marks the installation as complete.
    const QFileInfo registry(RegistryPath(stage.path()));
    for (const QFileInfo& entry : stage.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != registry)
            MoveIn(entry, home);
    }
    MoveIn(registry, home);
}

// An installation that was copied or moved names the folder that it came from, where the files of the copy's
// user would go. The registry is the copy's own, so it comes to name this folder.
void Relocate(const QString& home) {
    TIniFile registry(RegistryPath(home));
    const QString here = QDir(home).canonicalPath();
    bool moved = false;
    for (const char* folderValue : {"ClientPath", "ServerPath"}) {
        const QString named = registry.ReadString(kRegistryKey, folderValue);
        // Canonical paths make a symbolic link to this folder count as the same place. A named
        // folder that no longer exists has an empty canonical path, so it is replaced as well. An
        // empty value stays empty.
        if (!named.isEmpty() && QDir(named).canonicalPath() != here) {
            registry.WriteString(kRegistryKey, folderValue, QDir(home).absolutePath());
            moved = true;
        }
    }
    if (moved)
        registry.Save();
}

}  // namespace

QString DefaultHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessor";
}

void EnsureInstallation(const QString& home) {
    if (QFileInfo::exists(RegistryPath(home))) {
        try {
            Relocate(home);
        } catch (const Exception& error) {
            throw Exception(
                Say("%1中的安装来自另一个文件夹，无法改为在这里使用。%2",
                    "The installation in %1 comes from another folder, and cannot be made to work "
                    "here. %2")
                    .arg(NativePath(home), error.Message()));
        }
        return;
    }
    try {
        // The path is made absolute because Stage stores it in the registry.
        Install(QDir(QDir(home).absolutePath()));
    } catch (const Exception& error) {
        throw Exception(Say("无法在%1中建立安装。%2", "No installation can be made in %1. %2")
                            .arg(NativePath(home), error.Message()));
    }
}

QString RegistryPath(const QString& home) {
    return home + "/registry.ini";
}

QString ClientSettingsPath(const QString& home) {
    return home + "/WelkorC.ini";
}

QString DatabasePath(const QString& home, const QString& database) {
    return QDir(home).absoluteFilePath(database + ".sqlite");
}

QByteArray CompanyTablesScript() {
    return ReadSample(QString(kSampleScripts) + "1-tables.sql");
}

}  // namespace tessor::suite

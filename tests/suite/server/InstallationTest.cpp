/*
 * Checks how an installation is made in a folder, repaired after an interruption, and corrected
 * when the folder has moved, and how the server program reports that it cannot start. SampleHome
 * supplies a finished installation; the tests damage or move it, call EnsureInstallation again and
 * look at the files, the registry values and the records. The server is run as a separate process
 * and judged by its exit code and error output.
 */
#include "suite/server/Installation.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "kit/SampleHome.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"

namespace tessor::suite {
namespace {

TEST(Installation, IsMadeOnceAndNeverOverwritten) {
    const SampleHome home;
    EXPECT_THAT(QDir(home.Path()).entryList(QDir::AllEntries | QDir::Hidden),
                testing::IsSupersetOf({"registry.ini", "WelkorC.ini", "c_Data", "DEMO.sqlite"}));
    EXPECT_EQ(TIniFile(RegistryPath(home.Path())).ReadString("Software\\QZR\\Welkor", "ClientPath"),
              home.Path());

    // Leaves one record, as a mark by which this database can be told from a fresh copy.
    home.Execute("DELETE FROM PKVMB WHERE MB002 > '2401'");
    QFile::remove(home.Path("WelkorC.ini"));
    EnsureInstallation(home.Path());
    // While the registry file is there the installation counts as complete, so even a missing file
    // is not put back.
    EXPECT_FALSE(FileExists(home.Path("WelkorC.ini")));

    // As after an interrupted first run.
    QFile::remove(RegistryPath(home.Path()));
    ForceDirectories(home.Path(".install"));
    // Stands for a copy that was broken off. It must neither replace the real database nor stay
    // behind.
    WriteFile(home.Path(".install/DEMO.sqlite"), "half a database");
    EnsureInstallation(home.Path());
    EXPECT_TRUE(FileExists(home.Path("WelkorC.ini")));
    EXPECT_FALSE(DirectoryExists(home.Path(".install")));
    // Still the one record: with the registry file gone the missing files were made again, but the
    // existing database was kept.
    EXPECT_EQ(home.Query("SELECT count(*) FROM PKVMB"), "1");
}

TEST(Installation, MovedToAnotherFolderNamesThatFolder) {
    const SampleHome home;
    const QTemporaryDir elsewhere;
    const QString moved = elsewhere.filePath("moved");
    ASSERT_TRUE(QDir().rename(home.Path(), moved));
    EnsureInstallation(moved);
    const TIniFile registry(RegistryPath(moved));
    for (const char* folderValue : {"ClientPath", "ServerPath"})
        EXPECT_EQ(registry.ReadString(kRegistryKey, folderValue), moved) << folderValue;
    // elsewhere is destroyed before home and takes its contents with it, so the folder has to be
    // moved out first.
    ASSERT_TRUE(QDir().rename(moved, home.Path()));
}

TEST(Installation, ServerSaysWhyItCannotStart) {
    SampleHome home;
    // This server keeps running through the test, which is what makes its port busy for the second
    // case.
    const QString busyPort = QString::number(home.StartServer());
    // The first home lies below a file, so no folder can be made there. 70000 is above 65535, the
    // highest port number.
    const std::pair<QStringList, const char*> kCases[] = {
        {{"--home", home.Path("WelkorC.ini/below")}, "No installation can be made"},
        {{"--home", home.Path(), "--port", busyPort}, "Cannot listen"},
        {{"--home", home.Path(), "--port", "70000"}, "not a port number"},
        {{"--home", home.Path(), "--listen", "here"}, "not an IP address"},
    };
    for (const auto& [arguments, reason] : kCases) {
        QProcess server;
        server.start(ProgramPath("tessor-server"), arguments);
        // Fails if the server starts after all, since it would then still be running when the wait
        // ends.
        ASSERT_TRUE(server.waitForFinished());
        EXPECT_EQ(server.exitCode(), 1);
        EXPECT_THAT(server.readAllStandardError().toStdString(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace tessor::suite

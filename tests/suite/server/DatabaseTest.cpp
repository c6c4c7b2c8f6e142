// The company's database and its log files.
#include "suite/server/Database.h"

#include <gmock/gmock.h>
#include <sys/stat.h>


#include "kit/FilePowers.h"
#include "kit/SampleHome.h"
#include "platform/system/Files.h"

namespace tessor::suite {
namespace {

constexpr char kChange[] = "UPDATE PKVMB SET MB019 = 'changed' WHERE MB002 = '2401'";

// SQLite makes the log files with the mode of the database file, and leaves those of a read-only database
// behind.
class LogFiles : public testing::Test {
protected:
    void LeaveReadOnlyLogFiles() const {
        const kit::WithoutFilePowers powerless;
        chmod(path, 0444);
        Database(home.DatabasePath()).SelectValue("SELECT count(*) FROM PKVMB");
        chmod(path, 0644);
        for (const char* log : {"-wal", "-shm"}) {
            struct stat file {};
            ASSERT_EQ(stat(path + log, &file), 0) << log;
            ASSERT_EQ(file.st_mode & ALLPERMS, 0444u) << log;
        }
    }

    const SampleHome home;
    const QByteArray path = home.DatabasePath().toUtf8();
};

TEST_F(LogFiles, OfADatabaseThatWasReadOnlyAreWrittenOnceItIsWritable) {
    LeaveReadOnlyLogFiles();
    const kit::WithoutFilePowers powerless;
    EXPECT_EQ(Database(home.DatabasePath()).Execute(kChange), 1);
    EXPECT_EQ(home.Setting("2401", "MB019"), "changed");
}

TEST_F(LogFiles, ThatAreAnotherUsersAreNamedWhenTheyKeepTheDatabaseFromBeingWritten) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    LeaveReadOnlyLogFiles();
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chown(path + "-wal", kNobody, kNobody), 0);
    const kit::WithoutFilePowers powerless;
    EXPECT_EQ(ErrorOf([&] { Database(home.DatabasePath()).Execute(kChange); }),
              NativePath(home.DatabasePath() + "-wal") + "是只读的。");
    EXPECT_EQ(home.Setting("2401", "MB019"), "");
}

}  // namespace
}  // namespace tessor::suite

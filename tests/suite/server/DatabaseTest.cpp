// The company's database, its log files, and how its failures are worded.
#include "suite/server/Database.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "kit/FilePowers.h"
#include "kit/SampleHome.h"
#include "platform/core/Wording.h"
#include "platform/system/Files.h"

namespace tessor::suite {
namespace {

// Matches a single record of the sample, so a successful Execute answers 1.
constexpr char kChange[] = "UPDATE PKVMB SET MB019 = 'changed' WHERE MB002 = '2401'";

// SQLite makes the log files with the mode of the database file, and leaves those of a read-only database
// behind.
class LogFiles : public testing::Test {
protected:
    void LeaveReadOnlyLogFiles() const {
        // Root may write to a file whatever its mode, so mode 0444 has an effect only while the
        // process is without that power.
        const kit::WithoutFilePowers powerless;
        chmod(path, 0444);
        // The Database is a temporary and closes at the end of this statement, before the mode is
        // set back. Reading is enough to make the log files.
        Database(home.DatabasePath()).SelectValue("SELECT count(*) FROM PKVMB");
        // Only the database file becomes writable again. The logs stay at 0444, which is the state
        // that the tests start from.
        chmod(path, 0644);
        for (const char* log : {"-wal", "-shm"}) {
            struct stat file {};
            ASSERT_EQ(stat(path + log, &file), 0) << log;
            // The mask removes the file type bits, leaving the permissions to compare.
            ASSERT_EQ(file.st_mode & ALLPERMS, 0444u) << log;
        }
    }

    const SampleHome home;
    // Kept as bytes because chmod, stat and chown take a C string. It is initialized from home and
    // must stay below it.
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
    // Giving the file away needs root, so this comes before the powers are dropped on the next
    // line.
    ASSERT_EQ(chown(path + "-wal", kNobody, kNobody), 0);
    const kit::WithoutFilePowers powerless;
    EXPECT_EQ(ErrorOf([&] { Database(home.DatabasePath()).Execute(kChange); }),
              NativePath(home.DatabasePath() + "-wal") + "是只读的。");
    EXPECT_EQ(home.Setting("2401", "MB019"), "");
}

// The files of this process cannot grow past the size until the scope ends.
class FileSizeLimit {
public:
    // Passing the limit raises SIGXFSZ, which would end the process by default. It is ignored
    // before the limit is lowered, so that the write merely fails and SQLite can report it.
    explicit FileSizeLimit(rlim_t size) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit goes down. The hard one is kept, which lets the destructor raise the
        // soft limit again without special rights.
        const rlimit lowered{size, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)
    ~FileSizeLimit() {
        // The limit is lifted before the signal gets its old handling back, so no write can meet
        // the limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, ignored_);
    }

private:
    rlimit saved_{};
    void (*ignored_)(int);
};

TEST(DatabaseFailure, IsWordedInTheReadersLanguage) {
    const SampleHome home;
    Database data(home.DatabasePath());
    const std::pair<Language, const char*> kTexts[] = {
        {Language::Simplified, "读写数据库文件时出错。"},
        {Language::English, "The database file could not be read or written."},
    };
    for (const auto& [language, text] : kTexts) {
        const ThreadLanguage reader(language);
        // The limit is 1 MiB, while 2000 rows of 1000 random bytes need about 2 MB. The failed
        // statement leaves no FILLER table behind, so the second language meets the same error.
        const FileSizeLimit full(1 << 20);
        EXPECT_EQ(ErrorOf([&] {
                      data.Execute(
                          "CREATE TABLE FILLER AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                          "SELECT i + 1 FROM n LIMIT 2000) SELECT randomblob(1000) FROM n");
                  }),
                  text);
    }
}

}  // namespace
}  // namespace tessor::suite

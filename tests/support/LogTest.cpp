#include <gmock/gmock.h>
#include <QLocale>

#include "kit/Machine.h"
#include "platform/core/Errors.h"
#include "platform/core/Strings.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "support/LibStrs.h"
#include "support/QXTLMGeneratorU.h"

namespace tessor {
namespace {

class Logs : public testing::Test {
protected:
    Logs() {
        SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(20, 7, 6, 5)); });
        QLocale::setDefault(QLocale::c());
    }
    ~Logs() override { QLocale::setDefault(QLocale::system()); }

    // The lines of one report, without their stamps.
    QStringList Report(const Exception* error, const QString& where = {}, const QString& message = {}) const {
        const QString name = "Log/Alert_QXTLMGenerator_20240305.log";
        machine.Write(name, {});
        WriteExceptionReport(error, where, message);
        QStringList lines = SplitLines(QString::fromUtf8(machine.Read(name)));
        for (QString& line : lines)
            line = line.startsWith(u'[') ? line.section("] ", 1) : line;
        return lines;
    }

    Machine machine;
    const QString rule = QString(34, u'-');
};

TEST_F(Logs, EntriesAreStampedWithTheUsersSeparatorsAndAppended) {
    EXPECT_TRUE(WriteAlertLog("libstrs", "错误"));
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_TRUE(WriteAlertLog("libstrs", "second", "d"));
    EXPECT_EQ(machine.Read("Log/Alert_libstrs_20240305.log"),
              "[2024/03/05 20:07:06:005] 错误\r\n[2024.03.05 20:07:06:005] second\r\n");
}

TEST_F(Logs, FileNameFollowsNameAndPeriod) {
    const char* const cases[][3] = {
        {"a", "M", "Alert_a_202403.log"},
        {"a", "Y", "Alert_a_2024.log"},
        {"app.txt", "D", "Alert_app.txt_20240305"},
    };
    for (const auto& [name, period, file] : cases) {
        WriteAlertLog(name, "text", period);
        EXPECT_TRUE(FileExists(machine.Path("Log/") + file)) << file;
    }
}

TEST_F(Logs, RootFallsBackToTheServerAndThenToTheExecutable) {
    machine.SetRegistry("ServerPath=" + machine.Path("server"));
    WriteAlertLog("a", "text", "Y");
    EXPECT_TRUE(FileExists(machine.Path("server/Log/Alert_a_2024.log")));

    machine.SetRegistry("");
    SetExecutablePath(machine.Path("bin/shell"));
    WriteAlertLog("a", "text", "Y");
    EXPECT_TRUE(FileExists(machine.Path("bin/Log/Alert_a_2024.log")));
    EXPECT_EQ(GetGeneratorLogRoot(), TempFolder());
}

TEST_F(Logs, ALostLineIsAnsweredAndNotRaised) {
    ForceDirectories(machine.Path("Log/Alert_a_2024.log"));
    EXPECT_FALSE(WriteAlertLog("a", "text", "Y"));
    EXPECT_FALSE(WriteAlertLog("a_2024.log/../../b", "text"));
    machine.SetRegistry("ClientPath=" + machine.Path("registry.ini"));
    EXPECT_FALSE(WriteGeneratorLog("text"));
}

TEST_F(Logs, AFailedVariantConversionIsLogged) {
    EXPECT_EQ(VarArrayAnsiToWide(5, 936), 5);
    EXPECT_TRUE(machine.Read("Log/Alert_libstrs_20240305.log").contains("] LINE[115] "));
}

TEST_F(Logs, ReportsSpellOutEachClassOfError) {
    EXPECT_EQ(Report(nullptr, " ", " "), QStringList{rule + rule});

    const EDBEngineError engine("failed", {{7, "first"}, {8, "100%s"}});
    EXPECT_EQ(Report(&engine, "Save", "note"),
              (QStringList{rule + " on Save " + rule,
                           "讯息信息:", "EDBEngineError Error 01: Code: 7, Message: first",
                           "EDBEngineError Error 02: Code: 8, Message: 100%s", "ErrorMessage Count: 2",
                           "Programer Message: note"}));

    const EWin32Error system("denied", 5);
    EXPECT_EQ(Report(&system)[2], "EWin32Error Error 01: Code: 5, Message: denied");
    const EInOutError file("full", 28);
    EXPECT_EQ(Report(&file)[2], "EInOutError Error 01: Code: 28, Message: full");
    const EConvertError other("50%d");
    EXPECT_EQ(Report(&other).mid(2),
              (QStringList{"Exception is EConvertError", "Message 01: 50%d", "ErrorMessage Count: 1"}));
}

}  // namespace
}  // namespace tessor

#include <gmock/gmock.h>

#include "kit/Machine.h"
#include "platform/core/Errors.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "support/UserDefINI.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

Variant ServerTable(std::vector<Variant> addressesThenPorts) {
    const int count = static_cast<int>(addressesThenPorts.size()) / 2;
    return Variant::NewArray({{0, 1}, {0, count - 1}}).WithItems(std::move(addressesThenPorts));
}

TEST(ClientSettings, AMissingEmptyOrBinaryFileGivesTheDefaults) {
    const Machine machine;
    QByteArray binary;
    for (int i = 0; i < 5000; ++i)
        binary += static_cast<char>(i * 37 + i / 256);
    for (const std::optional<QByteArray>& content : {std::optional<QByteArray>(), {QByteArray()}, {binary}}) {
        if (content)
            machine.Write("WelkorC.ini", *content);
        const TWelkorIniC settings;
        EXPECT_EQ(settings.ErrorCode, "");
        EXPECT_EQ(settings.ClientPath, machine.Path() + "\\");
        EXPECT_EQ(settings.Servers, ServerTable({"127.0.0.1", 211}));
        EXPECT_EQ(settings.WorkDLLPath, QStringList{machine.Path() + "\\C_PKG\\"});
        EXPECT_EQ((QStringList{settings.UserName, settings.LangType, settings.CreateGifBeforeSendEF,
                               settings.AutoCheckNewMsg, settings.LoginCheck}),
                  (QStringList{"Default", "ENG", "Y", "1", "0"}));
        EXPECT_FALSE(settings.SupportCallBack);
    }
}

TEST(ClientSettings, OnlyAMissingRegistryKeyIsAnError) {
    const Machine machine;
    machine.SetRegistry("ClientPath=");
    TWelkorIniC settings;
    EXPECT_EQ(settings.ErrorCode, "");

    SetRegistryFile(machine.Path("none.ini"));
    EXPECT_FALSE(settings.ReadSettings());
    EXPECT_EQ(settings.ErrorCode, "E;000015");
    EXPECT_EQ(settings.ProfileType, "0");
    EXPECT_TRUE(settings.Servers.IsEmpty());
    EXPECT_EQ(TWelkorIniS().ErrorCode, "E;000015");
}

TEST(ClientSettings, ServersAndFolders) {
    const Machine machine;
    machine.Write(
        "WelkorC.ini",
        "[Server Information]\nComputerName=10.0.0.5;10.0.0.6;\nServerPort=2011\nSupportCallBack=yes\n"
        "[WorkDLLPath]\nA=D:\\Lib\nB=\\Sub\nC=Pkg\\\nD=\\\\host\\share\nE=/opt/lib\n");
    const TWelkorIniC settings;
    const QString base = settings.ClientPath;
    EXPECT_EQ(settings.Servers, ServerTable({"10.0.0.5", "10.0.0.6", 2011, 2011}));
    EXPECT_TRUE(settings.SupportCallBack);
    EXPECT_EQ(settings.WorkDLLPath,
              (QStringList{"D:\\Lib\\", base + "Sub\\", base + "Pkg\\", "\\\\host\\share\\", "/opt/lib\\"}));

    machine.Write("WelkorC.ini", "[Server Information]\nComputerName= ;\n");
    EXPECT_EQ(TWelkorIniC().ErrorCode, "E;000016");
}

TEST(ClientSettings, ModesFollowTheThreeCodePages) {
    const struct {
        int System;
        QByteArray Lines;
        const char* UICodePage;
        TConversionMode UI, DB;
    } cases[] = {
        {1252, "", "437", cvNone, cvNone},
        {1252, "UICodePage=950", "950", cvGBToBIG5, cvGBToBIG5},
        {936, "DBCodePage=950", "936", cvNone, cvBIG5ToGB},
        {950, "DBCodePage=950", "950", cvGBToBIG5, cvNone},
        {950, "UICodePage=936\nDBCodePage=950", "936", cvGBOnBIG5System, cvBIG5ToGB},
    };
    for (const auto& [system, lines, uiCodePage, ui, db] : cases) {
        const Machine machine(system);
        machine.Write("WelkorC.ini", "[CodePage]\n" + lines);
        const TWelkorIniC settings;
        EXPECT_EQ(settings.UICodePage, uiCodePage);
        EXPECT_EQ(std::pair(settings.UIConvertMode, settings.DBConvertMode), std::pair(ui, db))
            << lines.data();
    }
}

TEST(ClientSettings, AProfileIsUsedOnlyWhenItHoldsTheFile) {
    const Machine machine;
    machine.SetRegistry("ProfileType=1\nClientPath=" + machine.Path());
    SetSystemUserName("mei");
    machine.Write("WelkorC.ini", "[ProductVersion]\nVersion=shared");
    TWelkorIniC settings;
    EXPECT_EQ(settings.UserName, "mei");
    EXPECT_EQ(settings.ProfilePath, settings.ClientPath);
    EXPECT_EQ(settings.Version, "shared");

    machine.Write("Profile/mei/WelkorC.ini", "[ProductVersion]\nVersion=own");
    EXPECT_TRUE(settings.ReadSettings());
    EXPECT_EQ(settings.IniFileName, settings.ClientPath + "Profile\\mei\\WelkorC.ini");
    EXPECT_EQ(settings.Version, "own");

    machine.SeemStill();
    EXPECT_EQ(TWelkorIniC().Version, "own");
    SetSystemUserName("li");
    EXPECT_EQ(TWelkorIniC().Version, "shared") << "read by another user";
}

template <class Settings>
constexpr bool kHasControlAddress = requires(Settings settings) {
    settings.SystemControlAddress;
};
static_assert(kHasControlAddress<TWelkorIniS> != kEarlierBuild);

TEST(ServerSettings, ReadingGoesOnBehindAnUnreadablePassword) {
    const Machine machine;
    machine.SetRegistry("ServerPath=" + machine.Path());
    SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(8, 0)); });
    machine.Write("WelkorS.ini",
                  "[DBE Setting]\nXXXXXX=zz\nTempPassword=B0986C\nEctPassword=b0\nMainDBType=Oracle\n"
                  "MainServerName=db1\nMainCommandTimeOut=soon\nOtherSystemControlAddress=db2\n"
                  "[DBPasswordCtrl]\nServerPort=9\nSupportCallBack=1\n");
    const TWelkorIniS settings;
    const Variant& cells = settings.DBSettings;
    EXPECT_EQ(VarArrayOf({cells.At(0, 2), cells.At(1, 2), cells.At(3, 2), cells.At(0, 7), cells.At(2, 1),
                          cells.At(3, 0), cells.At(3, 7)}),
              VarArrayOf({"KV_Say_Password_Error", "abc", "b0", 3000, 9, "EDIDATA", {}}));
    EXPECT_EQ(settings.MainDBKind, 1);
    EXPECT_TRUE(settings.SupportCallBack);
    EXPECT_EQ(settings.WorkDLLPath, QStringList{settings.ServerPath + "S_PKG\\"});
#if !PKVI17_EARLIER
    EXPECT_EQ(settings.SystemControlAddress, "db1");
    EXPECT_EQ(settings.OtherSystemControlAddress, "db2");
#endif
    const auto alerts = [&] {
        return machine.Read("Log/Alert_QXTLMGenerator_20240305.log").count("解析 Sa 时发生错误!");
    };
    EXPECT_EQ(alerts(), 1);
    machine.SeemStill();
    TWelkorIniS();
    TWelkorIniS();
    EXPECT_EQ(alerts(), 3) << "reported at every reading";
}

TEST(ServerSettings, PasswordsSurviveScrambling) {
    const Machine machine;
    EXPECT_EQ(ScrambleDBPassword("abc"), "b0986c");
    EXPECT_EQ(UnscrambleDBPassword("b0986"), "ab");
    EXPECT_EQ(UnscrambleDBPassword(""), "");
    EXPECT_NE(ScrambleDBPassword(""), "");
    for (const char* password : {"", "longer than eight bytes", "密码"})
        EXPECT_EQ(UnscrambleDBPassword(ScrambleDBPassword(password)), password);
}

TEST(VoucherDefaults, AreStoredFoundAndDeleted) {
    const Machine machine;
    TUserDefIni defaults;
    EXPECT_EQ(defaults.GetVoucherFormat("PKVI17", "a=b"), "<New>");
    defaults.SetVoucherFormat("PKVI17", "a=b", "标准");
    defaults.SetVoucherFormat("PKVI17", "240 ", "short");
    EXPECT_TRUE(machine.Read("UserDef.ini").contains("PKVI17_a$EQUAL$b="));
    EXPECT_EQ(TUserDefIni().GetVoucherFormat("pkvi17", "a=b"), "标准");

    defaults.SetVoucherFormat("PKVI17", "a=b", "<NEW>");
    EXPECT_FALSE(machine.Read("UserDef.ini").contains("EQUAL"));

    defaults.DeleteVoucherFormat("PKVI17", "240 ");
    EXPECT_EQ(defaults.GetVoucherFormat("PKVI17", "240 "), "short");
    defaults.Load();
    EXPECT_EQ(defaults.GetVoucherFormat("PKVI17", "240 "), "<New>");
}

TEST(VoucherDefaults, WithoutAClientPathAreKeptBesideTheLogs) {
    const Machine machine;
    SetExecutablePath(machine.Path("bin/shell"));
    ForceDirectories(machine.Path("server"));
    ForceDirectories(machine.Path("bin"));
    for (const auto& [registry, folder] :
         {std::pair("ServerPath=" + machine.Path("server"), "server/"), {"ServerPath=", "bin/"}}) {
        machine.SetRegistry(registry);
        TUserDefIni().SetVoucherFormat("PKVI17", "2401", folder);
        EXPECT_TRUE(machine.Read(QString(folder) + "UserDef.ini").contains("PKVI17_2401=")) << folder;
        EXPECT_EQ(TUserDefIni().GetVoucherFormat("PKVI17", "2401"), folder);
    }
}

TEST(VoucherDefaults, AFailedWriteReachesTheCaller) {
    const Machine machine;
    ForceDirectories(machine.Path("UserDef.ini"));
    EXPECT_THROW(TUserDefIni().SetVoucherFormat("P", "1", "x"), EInOutError);
}

}  // namespace
}  // namespace tessor

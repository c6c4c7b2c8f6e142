#include "support/WelkorINI.h"

#include <QMutex>
#include <QMutexLocker>
#include <optional>

#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/system/IniFile.h"
#include "platform/system/Registry.h"

namespace tessor {
namespace {

constexpr char kRegistryKey[] = "Software\\QZR\\Welkor";
constexpr char kNoRegistryKey[] = "E;000015";
constexpr char kNoServer[] = "E;000016";

constexpr char kServerInformation[] = "Server Information";
constexpr char kMessageCenter[] = "TaskMessageCenter Setting";
constexpr char kDatabase[] = "DBE Setting";
constexpr char kPasswordControl[] = "DBPasswordCtrl";

enum class CellKind { Text, Integer, Password };

struct DatabaseCell {
    int Row;
    int Column;
    const char* Section;
    const char* Key;
    CellKind Kind;
    const char* Default;
};

constexpr DatabaseCell kDatabaseCells[] = {
    {0, 0, kDatabase, "MainAlias", CellKind::Text, "Tessor"},
    {0, 1, kDatabase, "MainUserName", CellKind::Text, "sa"},
    {0, 2, kDatabase, "XXXXXX", CellKind::Password, ""},
    {0, 3, kDatabase, "MainDBType", CellKind::Text, "MSSQL"},
    {0, 4, kDatabase, "MainDBName", CellKind::Text, ""},
    {0, 5, kDatabase, "MainServerName", CellKind::Text, ""},
    {0, 6, kDatabase, "MainConnectionTimeOut", CellKind::Integer, "300"},
    {0, 7, kDatabase, "MainCommandTimeOut", CellKind::Integer, "3000"},
    {1, 0, kDatabase, "TempAlias", CellKind::Text, "TessorTemp"},
    {1, 1, kDatabase, "TempUserName", CellKind::Text, "sa"},
    {1, 2, kDatabase, "TempPassword", CellKind::Password, ""},
    {1, 3, kDatabase, "TempDBType", CellKind::Text, "PARADOX"},
    {1, 4, kDatabase, "TempDBName", CellKind::Text, ""},
    {1, 5, kDatabase, "TempDriverName", CellKind::Text, "PostgreSQL"},
    {1, 6, kDatabase, "TempConnectionTimeOut", CellKind::Integer, "300"},
    {1, 7, kDatabase, "TempCommandTimeOut", CellKind::Integer, "3000"},
    {2, 0, kPasswordControl, "ComputerName", CellKind::Text, ""},
    {2, 1, kPasswordControl, "ServerPort", CellKind::Integer, "211"},
    {2, 2, kPasswordControl, "ClientSocketPort", CellKind::Integer, "1024"},
    {2, 3, kDatabase, "DataBaseCodeOrder", CellKind::Text, "Chinese_Taiwan_Stroke_BIN"},
    {3, 0, kDatabase, "EctAlias", CellKind::Text, "EDIDATA"},
    {3, 1, kDatabase, "EctUserName", CellKind::Text, "sa"},
    {3, 2, kDatabase, "EctPassword", CellKind::Text, ""},
};

constexpr int kMainDatabaseRow = 0;
constexpr int kDatabaseTypeColumn = 3;

Variant ReadCell(const TIniFile& file, const DatabaseCell& cell) {
    if (cell.Kind == CellKind::Integer)
        return file.ReadInteger(cell.Section, cell.Key, StrToInt(cell.Default));
    const QString text = file.ReadString(cell.Section, cell.Key, cell.Default);
    return cell.Kind == CellKind::Password ? UnscrambleDBPassword(text) : text;
}

int DatabaseKind(const QString& type) {
    if (SameText(type, "ORACLE"))
        return 1;
    return SameText(type, "DB2") ? 2 : 0;
}

// Empty when the list names no server.
Variant ServerList(QString addresses, int port) {
    if (addresses.endsWith(u';'))
        addresses.chop(1);
    if (addresses.isEmpty())
        return {};
    const QStringList list = addresses.split(u';');
    Variant servers = Variant::NewArray({{0, 1}, {0, static_cast<int>(list.size()) - 1}});
    for (int i = 0; i < list.size(); ++i) {
        servers.Put(0, i, list[i]);
        servers.Put(1, i, port);
    }
    return servers;
}

// Each user has settings of his own under the installation's folder Profile.
bool ByUser(const QString& profileType) {
    return !profileType.isEmpty() && profileType != "0";
}

// The last reading of the client's settings. Code all over the module reads them afresh, and a user or
// another process may edit them at any time; a reading holds while everything it came from is as it was: the
// registry file, the settings files read or looked for, and the code page and user name that choose among
// them.
class KeptClientSettings {
public:
    // Answers what ReadSettings answers.
    bool Read(TWelkorIniC& settings, bool (TWelkorIniC::*read)(FileStates& sources)) {
        {
            const QMutexLocker locked(&lock_);
            if (kept_ && Holds(*kept_)) {
                settings = kept_->Values;
                return kept_->Complete;
            }
        }
        // Taken before the reading, so that a change during it shows as a change afterwards.
        const QString registry = RegistryFile();
        const int codePage = tessor::SystemCodePage();
        FileStates sources;
        const bool complete = (settings.*read)(sources);
        const QMutexLocker locked(&lock_);
        kept_.reset();
        if (sources.Settled())
            kept_.emplace(registry, codePage, std::move(sources), complete, settings);
        return complete;
    }

private:
    struct Reading {
        QString Registry;
        int CodePage;
        FileStates Sources;
        bool Complete;
        TWelkorIniC Values;
    };

    static bool Holds(const Reading& reading) {
        return reading.Registry == RegistryFile() && reading.CodePage == tessor::SystemCodePage() &&
               (!ByUser(reading.Values.ProfileType) || reading.Values.UserName == SystemUserName()) &&
               reading.Sources.Unchanged();
    }

    QMutex lock_;
    std::optional<Reading> kept_;
};

}  // namespace

QString TWelkorIni::Locate(const QString& folderValue, const QString& fileName, FileStates& sources) {
    *this = {};
    ProfileType = "0";
    UserName = "Default";
    const int codePage = tessor::SystemCodePage();
    const bool chinese = codePage == kCodePageGB || codePage == kCodePageBIG5;
    SystemCodePage = chinese ? QString::number(codePage) : kEnglishCodePageText;
    UICodePage = SystemCodePage;
    DBCodePage = kGBCodePageText;
    DeriveModes();

    sources.Add(RegistryFile());
    const std::optional<RegistryKey> key = RegistryKey::Open(kRegistryKey);
    if (!key) {
        ErrorCode = kNoRegistryKey;
        return {};
    }
    ProfileType = key->ReadString("ProfileType");
    if (key->ReadString(folderValue).isEmpty())
        return {};

    const QString folder = WithTrailingBackslash(key->ReadString(folderValue));
    ProfilePath = folder;
    if (ByUser(ProfileType)) {
        UserName = SystemUserName();
        const QString profile = folder + "Profile\\" + UserName + u'\\';
        if (sources.Add(profile + fileName))
            ProfilePath = profile;
    }
    IniFileName = ProfilePath + fileName;
    if (ProfilePath == folder)
        sources.Add(IniFileName);
    return folder;
}

void TWelkorIni::ReadCommon(const TIniFile& file, const QString& callBackSection) {
    Version = file.ReadString("ProductVersion", "Version");
    UICodePage = file.ReadString("CodePage", "UICodePage", SystemCodePage);
    DBCodePage = file.ReadString("CodePage", "DBCodePage", kGBCodePageText);
    SupportCallBack = QStringList{"1", "Y", "YES", "TRUE"}.contains(
        file.ReadString(callBackSection, "SupportCallBack"), Qt::CaseInsensitive);
    WorkDLLPath = file.ReadSectionValues("WorkDLLPath");
    DeriveModes();
}

void TWelkorIni::ResolveWorkDLLPath(const QString& folder, const QString& defaultSubfolder) {
    for (QString& line : WorkDLLPath)
        line = WithTrailingBackslash(MakeAbsolutePath(ValuePart(line), folder));
    if (WorkDLLPath.isEmpty())
        WorkDLLPath << folder + defaultSubfolder;
}

void TWelkorIni::DeriveModes() {
    UIConvertMode = cvNone;
    DBConvertMode = cvNone;
    if (UICodePage == kBIG5CodePageText) {
        UIConvertMode = cvGBToBIG5;
        if (DBCodePage == kGBCodePageText)
            DBConvertMode = cvGBToBIG5;
    } else if (UICodePage == kGBCodePageText) {
        if (SystemCodePage == kBIG5CodePageText)
            UIConvertMode = cvGBOnBIG5System;
        if (DBCodePage == kBIG5CodePageText)
            DBConvertMode = cvBIG5ToGB;
    }
}

TWelkorIniC::TWelkorIniC() {
    ReadSettings();
}

bool TWelkorIniC::ReadSettings() {
    static KeptClientSettings kept;
    return kept.Read(*this, &TWelkorIniC::ReadFrom);
}

bool TWelkorIniC::ReadFrom(FileStates& sources) {
    ClientPath = Locate("ClientPath", "WelkorC.ini", sources);
    if (ClientPath.isEmpty())
        return false;

    const TIniFile file(IniFileName);
    ReadCommon(file, kServerInformation);
    LangType = file.ReadString("Client Components", "LangType", "ENG");
    CreateGifBeforeSendEF = file.ReadString("UserDefine", "CreateGifBeforeSendEF", "Y");
    AutoCheckNewMsg = file.ReadString(kMessageCenter, "AutoCheckNewMsg", "1");
    CheckInterval = file.ReadString(kMessageCenter, "CheckInterval", "1");
    PopupMsg = file.ReadString(kMessageCenter, "PopupMsg", "1");
    LoginCheck = file.ReadString(kMessageCenter, "LoginCheck", "0");

    Servers = ServerList(file.ReadString(kServerInformation, "ComputerName", "127.0.0.1"),
                         file.ReadInteger(kServerInformation, "ServerPort", kDefaultServerPort));
    if (Servers.IsEmpty()) {
        ErrorCode = kNoServer;
        return false;
    }
    ResolveWorkDLLPath(ClientPath, "C_PKG\\");
    return true;
}

TWelkorIniS::TWelkorIniS() {
    ReadSettings();
}

bool TWelkorIniS::ReadSettings() {
    // Read afresh every time, as a password that cannot be unscrambled is reported at every reading.
    FileStates sources;
    ServerPath = Locate("ServerPath", "WelkorS.ini", sources);
    if (ServerPath.isEmpty())
        return false;

    const TIniFile file(IniFileName);
    ReadCommon(file, kPasswordControl);
    DBSettings = Variant::NewArray({{0, 3}, {0, 7}});
    for (const DatabaseCell& cell : kDatabaseCells)
        DBSettings.Put(cell.Row, cell.Column, ReadCell(file, cell));
    MainDBKind = DatabaseKind(DBSettings.At(kMainDatabaseRow, kDatabaseTypeColumn).ToText());
#if !PKVI17_EARLIER
    const auto controlAddress = [&](const char* key) {
        const QString address = file.ReadString(kDatabase, key);
        return address.isEmpty() ? file.ReadString(kDatabase, "MainServerName") : address;
    };
    SystemControlAddress = controlAddress("SystemControlAddress");
    OtherSystemControlAddress = controlAddress("OtherSystemControlAddress");
#endif
    ResolveWorkDLLPath(ServerPath, "S_PKG\\");
    return true;
}

TDesignSettings ReadDesignSettings(TDesignType designType) {
    if (designType == dtServer) {
        const TWelkorIniS server;
        return {server, server.ServerPath};
    }
    const TWelkorIniC client;
    return {client, client.ClientPath};
}

QString ReadWelkorValue(const QString& name) {
    const std::optional<RegistryKey> key = RegistryKey::Open(kRegistryKey);
    return key ? key->ReadString(name) : QString();
}

QString MakeAbsolutePath(const QString& path, const QString& base) {
    if (path.indexOf(u':') == 1 || path.startsWith("\\\\") || path.startsWith(u'/'))
        return path;
    return base + (path.startsWith(u'\\') ? path.mid(1) : path);
}

}  // namespace tessor

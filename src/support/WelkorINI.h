// The installation's settings: its registry key and the client and server settings files. Each reader is a
// snapshot, taken when it is constructed:  const TWelkorIniC settings;  use(settings.ClientPath);
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/core/Variant.h"
#include "support/Build.h"
#include "support/SettingTypes.h"

namespace tessor {

class FileStates;
class TIniFile;

constexpr int kDefaultServerPort = 211;

// What the client and the server settings have in common.
class TWelkorIni {
public:
    QString ProfilePath;  // the folder from which the settings file was read
    QString ProfileType;
    QString UserName;
    CodePageText UICodePage;
    CodePageText DBCodePage;
    CodePageText SystemCodePage;
    TConversionMode UIConvertMode = cvNone;
    TConversionMode DBConvertMode = cvNone;
    bool SupportCallBack = false;
    QString IniFileName;
    QString ErrorCode;  // empty, or a code of the shell's message table
    QStringList WorkDLLPath;
    QString Version;

protected:
    // Resets the common values and finds the settings file. Answers the installation folder that the registry
    // value names, ending with "\"; empty when there is none, and nothing more can be read then. Adds the
    // files that it reads or looks for, the settings file among them, to the sources.
    QString Locate(const QString& folderValue, const QString& fileName, FileStates& sources);
    void ReadCommon(const TIniFile& file, const QString& callBackSection);
    void ResolveWorkDLLPath(const QString& folder, const QString& defaultSubfolder);

private:
    void DeriveModes();
};

class TWelkorIniC : public TWelkorIni {
public:
    TWelkorIniC();
    // True when everything was read. Reads again only what changed since the last reading.
    bool ReadSettings();

    QString ClientPath;  // ends with "\"
    Variant Servers;     // [0 = address, 1 = port][server]; empty when ErrorCode is set or nothing was read
    QString LangType;
    QString CreateGifBeforeSendEF;
    QString AutoCheckNewMsg;
    QString CheckInterval;
    QString PopupMsg;
    QString LoginCheck;

private:
    bool ReadFrom(FileStates& sources);
};

class TWelkorIniS : public TWelkorIni {
public:
    TWelkorIniS();
    // True when everything was read.
    bool ReadSettings();

    QString ServerPath;  // ends with "\"
    Variant DBSettings;  // [main, temporary, password control, exchange database][setting]
    int MainDBKind = 0;  // 1 for "ORACLE", 2 for "DB2"
#if !PKVI17_EARLIER
    QString SystemControlAddress;
    QString OtherSystemControlAddress;
#endif
};

// The common settings of the client or of the server, and that side's installation folder.
struct TDesignSettings {
    TWelkorIni Settings;
    QString Folder;
};
TDesignSettings ReadDesignSettings(TDesignType designType);

// A string value of the installation's registry key; empty when the key or the value is missing.
QString ReadWelkorValue(const QString& name);

// `base` ends with "\". A path with a drive or a share, or a native absolute one, is answered as it is.
QString MakeAbsolutePath(const QString& path, const QString& base);

// The form in which the server settings file holds database passwords. It hides them from a casual look, no
// more. A text that cannot be unscrambled is reported, and gives "KV_Say_Password_Error".
QString ScrambleDBPassword(const QString& password);
QString UnscrambleDBPassword(const QString& scrambled);
std::uint8_t RotateLeft8(std::uint8_t byte, int bits);
std::uint8_t RotateRight8(std::uint8_t byte, int bits);

}  // namespace tessor

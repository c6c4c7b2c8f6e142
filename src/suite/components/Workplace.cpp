/*
 * Logs a user in to the company server and carries calls to it, and words texts for the interface
 * language. The constructor reads address, port and language from the client settings; Connect
 * then uses the socket connection or creates the server object directly. Select goes through
 * CallServer, which connects again when the link is down. Stored texts are in Simplified Chinese,
 * so Shown and Stored convert only when the interface is Traditional.
 */
#include "suite/components/Workplace.h"

#include "platform/core/Automation.h"
#include "platform/core/Text.h"
#include "platform/remote/Wire.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "platform/system/IniFile.h"
#include "suite/components/conversion/Scripts.h"
#include "suite/server/Installation.h"
#include "suite/server/ServerClasses.h"
#include "suite/server/Session.h"

namespace tessor::suite {

namespace {

constexpr int kCodePageEnglish = 437;
constexpr char kInProcessAddress[] = "127.0.0.1";

}  // namespace

int CodePageOf(Language language) {
    return language == Language::Simplified    ? kCodePageGB
           : language == Language::Traditional ? kCodePageBIG5
                                               : kCodePageEnglish;
}

// Without a setting the system's code page decides, and one other than the two Chinese code pages
// means English.
Language InterfaceLanguageOf(const QString& home) {
    const int codePage =
        TIniFile(ClientSettingsPath(home)).ReadInteger("CodePage", "UICodePage", SystemCodePage());
    return codePage == kCodePageGB     ? Language::Simplified
           : codePage == kCodePageBIG5 ? Language::Traditional
                                       : Language::English;
}

// Finds the positions first, then copies each row by them. Asking for MA003 and MA001 of a table
// with MA001, MA002, MA003 gives the positions 2 and 0. The result carries the names as the caller
// spelled them.
ResultTable ResultTable::Project(const QStringList& columns) const {
    std::vector<int> positions;
    for (const QString& column : columns) {
        const auto found =
            std::ranges::find_if(Columns, [&](const QString& own) { return SameText(own, Trim(column)); });
        if (found == Columns.end())
            throw EDatabaseError(Say("结果中没有“%1”列。", "The result has no column \"%1\".").arg(column));
        positions.push_back(static_cast<int>(found - Columns.begin()));
    }
    ResultTable projected{columns, {}};
    for (const Variant& row : Rows) {
        std::vector<Variant> values;
        for (const int position : positions)
            values.push_back(row[position]);
        projected.Rows.push_back(VarArrayOf(std::move(values)));
    }
    return projected;
}

Workplace::Workplace(QString home, QString user)
    : home_(std::move(home)), user_(std::move(user)), company_(kSampleCompany) {
    const TIniFile settings(ClientSettingsPath(home_));
    // Must come before Connect, whose error texts are chosen by language.
    language_ = InterfaceLanguageOf(home_);
    connection_->ServerName = kCompanyServerClass;
    // Of several addresses parted by semicolons the first counts: "a;b" gives "a".
    connection_->Address =
        settings.ReadString("Server Information", "ComputerName", kInProcessAddress).section(';', 0, 0);
    connection_->Port = settings.ReadInteger("Server Information", "ServerPort", connection_->Port);
    Connect();
}

void Workplace::Connect() {
    // This address, also the default, means that the server object is created here instead of
    // being reached through the socket.
    if (connection_->Address == kInProcessAddress)
        connection_->SetAppServer(CreateAutomationObject(kCompanyServerClass));
    // The login belongs to the connection, so it is repeated whenever CallServer has to connect
    // again.
    const int answer = connection_->AppServer().Call("Connect", user_, company_, company_).ToInt();
    if (answer == kUnknownUser)
        throw Exception(
            Say("公司%1没有用户“%2”。", "The company %1 has no user \"%2\".").arg(company_, user_));
    if (answer != kLoggedIn)
        throw Exception(
            Say("本安装没有公司%1的数据库。", "The installation has no database of the company %1.")
                .arg(company_));
}

QString Workplace::Say(const char* chinese, const char* english) const {
    // The Chinese wording in the code is Simplified, like the stored texts, so Shown can convert
    // it for Traditional.
    return language_ == Language::English ? QString(english) : Shown(chinese);
}

QString Workplace::Shown(const QString& stored) const {
    return language_ == Language::Traditional ? ToTraditional(stored) : stored;
}

QString Workplace::Stored(const QString& typed) const {
    return language_ == Language::Traditional ? ToSimplified(typed) : typed;
}

ResultTable Workplace::Select(const QString& sql, std::vector<Variant> params) {
    // The answer holds the column names first and the rows second.
    const Variant answer = CallServer("Select", {sql, VarArrayOf(std::move(params))});
    ResultTable table{{}, {answer[1].Items().begin(), answer[1].Items().end()}};
    for (const Variant& name : answer[0].Items())
        table.Columns << name.ToText();
    return table;
}

Variant Workplace::CallServer(const QString& member, std::vector<Variant> args) {
    try {
        if (!connection_->Connected())
            Connect();
        return connection_->AppServer().ToObject()->Invoke(member, args);
    } catch (const ESocketError&) {
        // Makes the next call connect and log in anew. This call is not repeated, since the server
        // may have carried it out before the link broke.
        connection_->SetConnected(false);
        throw;
    }
}

}  // namespace tessor::suite

/*
 * Answers a client's calls by name: login, server facts, packets of rows, changes to records and
 * saved query schemes. The constructor publishes the methods, and the base class ends the
 * session's request after each call. Connect comes first and resets what the previous login left.
 * For rows, DataRequest stores a condition, OpenProvider turns it into SQL and returns the first
 * packet, and further packets come from the same cursor. Changes to records go to settings_table,
 * while schemes are written here directly.
 */
#include "suite/server/ProgramServer.h"

#include <QStringList>

#include "platform/core/Text.h"
#include "platform/data/Provider.h"
#include "platform/system/Host.h"

namespace tessor::suite {

namespace {

constexpr int kPacketSize = 40;
constexpr int kSqlDialect = 0;
// Its placeholders are name, user and program, in that order. Callers append it to a statement and
// bind these three last.
constexpr char kSchemeKey[] = " WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?";

QString Flag(bool value) {
    return value ? "Y" : "N";
}

}  // namespace

ProgramServer::ProgramServer(const QString& home, std::shared_ptr<SpareConnections> spares)
    : SessionServer(home, std::move(spares)) {
    Publish("Connect", &ProgramServer::Connect);
    Publish("SvrData", &ProgramServer::SvrData);
    Publish("Whatis", &ProgramServer::Whatis);
    Publish("GetFormat", &ProgramServer::GetFormat);
    Publish("GetRecCount", &ProgramServer::GetRecCount);
    // Takes effect at the next open. Zero means no limit.
    Publish("SetTopRow", [this](int rows) { rowLimit_ = rows; });
    // The table has no details, so none of the client's is withheld.
    Publish("GetBaseLimitedRecs", [](const QString&, const QString&, int count) {
        return VarArrayOf({count, VarArrayOf({})});
    });

    Publish(provider::kDataRequest, &ProgramServer::DataRequest);
    Publish(provider::kOpen, &ProgramServer::OpenProvider);
    // The cursor keeps its position between calls, so each call continues where the last packet
    // ended.
    Publish(provider::kNextPacket,
            [this](const QString& name, int size) { return CursorOf(ProviderNamed(name)).NextPacket(size); });
    Publish(provider::kClose, [this](const QString& name) { CursorOf(ProviderNamed(name)).Close(); });
    Publish(provider::kApplyChanges, &ProgramServer::ApplyChanges);

    Publish("LoadTable", &ProgramServer::LoadTable);
    Publish("InsertConTable", &ProgramServer::InsertConTable);
    Publish("DeleteConTable", &ProgramServer::DeleteConTable);
    Publish("ChangeConName", &ProgramServer::ChangeConName);
}

int ProgramServer::Connect(const Variant& params) {
    // The cursors go before Login, which replaces the state of the session that they were built
    // on. Conditions, scheme owner and row limit must not carry over to another user either.
    cursors_.clear();
    conditions_.clear();
    schemeOwner_.clear();
    rowLimit_ = 0;
    program_ = params[0].ToText();
    // The result is a LoginResult: 0 for success, 1 for an unknown company, 2 for an unknown user.
    return session_.Login(params[1].ToText(), params[2].ToText(), params[3].ToText());
}

// Gives one KEY=value per line. The lines about the user appear after a login, so a client that
// asks earlier gets just the table's description.
QString ProgramServer::SvrData() const {
    QStringList lines = {
        QString("MAX_RECORD=%1").arg(kPacketSize),
        QString("M11_TABLE=") + settings_table::kName,
        QString("M11_KEY=") + settings_table::kKey,
        "M11_SELECT=" + settings_table::SelectList(),
        "BaseLimited=N",
    };
    if (session_.IsLoggedIn()) {
        const User& user = session_.CurrentUser();
        // The order is fixed by position. User U1, no supervisor, with rights per record and the
        // rights texts YYY, YYN and NNN, gives POWER_DATA=U1,N,Y,YYY,YYN,NNN.
        const QStringList power = {user.Id,        Flag(user.Supervisor), Flag(user.PerRecord),
                                   user.OwnRights, user.GroupRights,      user.OtherRights};
        lines << "USER_GROUP=" + user.Group << "POWER_DATA=" + power.join(',')
              << "GROUP_LIST=" + QuotedStr(user.Group) << "EX_POWER=" + user.ExPower;
    }
    return lines.join("\r\n");
}

Variant ProgramServer::Whatis(const QString& name) const {
    if (SameText(name, "TODAY"))
        return Now().toString("yyyyMMdd");
    if (SameText(name, "SQLTYPE"))
        return kSqlDialect;
    throw EAutomationError(
        Say("应用服务器不知道“%1”是什么。", "The application server does not know what \"%1\" is.")
            .arg(name));
}

QString ProgramServer::GetFormat(const QString& company, const QString& program) {
    // Only the company of the login is served; another name gets an empty text rather than an
    // error.
    if (company != session_.Company())
        return {};
    return session_.Data()
        .SelectValue("SELECT DOCUMENT FROM FORMSETTINGS WHERE PROGRAM_ID = ?", {program})
        .ToText();
}

ProgramServer::Provider ProgramServer::ProviderNamed(const QString& name) {
    if (SameText(name, "pvdMain"))
        return Provider::Records;
    if (SameText(name, "pvdColor"))
        return Provider::Colours;
    if (SameText(name, "pvdConSave"))
        return Provider::Schemes;
    throw EDatabaseError(
        Say("应用服务器没有数据提供者“%1”。", "The application server has no provider \"%1\".").arg(name));
}

Cursor& ProgramServer::CursorOf(Provider provider) {
    // The cursor is made on first use and found again afterwards. Adding another provider's cursor
    // leaves this reference valid, as std::map does not move its elements.
    return cursors_.try_emplace(provider, session_).first->second;
}

void ProgramServer::DataRequest(const QString& provider, const Variant& request) {
    // Nothing is queried yet. The condition replaces the provider's previous one and holds for
    // each open until the next request or Connect.
    conditions_[ProviderNamed(provider)] = {request[0].ToTextOrEmpty(), request[1].ToTextOrEmpty()};
}

settings_table::Query ProgramServer::QueryOf(Provider provider) {
    // A provider that never got a request receives an empty condition here, which selects all rows
    // in key order.
    const Condition& condition = conditions_[provider];
    const QString where = SameText(condition.Where, "All") ? QString() : condition.Where;
    return {session_.Translate(where), session_.Translate(condition.OrderBy), rowLimit_};
}

Variant ProgramServer::OpenProvider(const QString& name, int packetSize) {
    const Provider provider = ProviderNamed(name);
    Cursor& cursor = CursorOf(provider);
    if (provider == Provider::Records) {
        // Kept for GetRecCount, so that the count belongs to the rows opened here even if a new
        // condition or limit has arrived since.
        lastQuery_ = QueryOf(provider);
        cursor.Open(settings_table::RecordsSql(lastQuery_));
    } else if (provider == Provider::Colours) {
        cursor.Open(settings_table::ColoursSql(session_, program_, QueryOf(provider)));
    } else {
        // The two parameters are the user and program that LoadTable stored, so LoadTable has to
        // be called before this provider is opened.
        cursor.Open("SELECT * FROM DOCUS WHERE CREATOR = ? AND PROGRAMME = ? ORDER BY NCONDITION",
                    schemeOwner_);
    }
    return cursor.NextPacket(packetSize);
}

int ProgramServer::GetRecCount() {
    return CursorOf(Provider::Records).RowCount(settings_table::CountSql(lastQuery_));
}

// Refused changes are the result, not an exception; an empty list of errors means that everything
// was stored.
Variant ProgramServer::ApplyChanges(const QString& provider, const Variant& changes) {
    if (ProviderNamed(provider) != Provider::Records)
        throw EDatabaseError(
            Say("数据提供者“%1”不接受更改。", "The provider \"%1\" takes no changes.").arg(provider));
    return EncodeErrors(settings_table::Apply(session_, DecodeChanges(changes)));
}

void ProgramServer::LoadTable(const Variant& userAndProgram) {
    // Cleared first, so a request for another user's schemes does not leave the previous owner in
    // force. Such a request raises nothing.
    schemeOwner_.clear();
    if (session_.IsLoggedIn() && userAndProgram[0].ToText() == session_.CurrentUser().Id)
        schemeOwner_ = {userAndProgram[0], userAndProgram[1]};
}

// Runs the change if the user named in the key is the one logged in, and turns exceptions into the
// answer's text. Without a login CurrentUser raises inside the try, so that too comes back as
// text.
QString ProgramServer::ChangeOwnSchemes(const Variant& user, const std::function<void()>& change) {
    try {
        if (user.ToText() != session_.CurrentUser().Id)
            return Say("只能更改自己的查询方案。", "You can change only your own schemes.");
        change();
        return {};
    } catch (const ESqlError& error) {
        // This handler must precede the general one, or a duplicate name would be answered in the
        // database's own words.
        return error.IsDuplicateKey() ? Say("此方案名称已经存在。", "A scheme of this name exists already.")
                                      : error.Message();
    } catch (const Exception& error) {
        return error.Message();
    }
}

// [name, user, date, program, text, page, replace]
QString ProgramServer::InsertConTable(const Variant& scheme) {
    return ChangeOwnSchemes(scheme[1], [&] {
        session_.Data().Execute(
            QString(scheme[6].ToBool() ? "REPLACE" : "INSERT") +
                " INTO DOCUS (NCONDITION, CREATOR, CREATE_DATE, PROGRAMME, VCONDITION, ActivePage)"
                " VALUES (?, ?, ?, ?, ?, ?)",
            {scheme[0], scheme[1], scheme[2], scheme[3], scheme[4], scheme[5].ToInt()});
    });
}

// A key is [name, user, program].
QString ProgramServer::DeleteConTable(const Variant& key) {
    // Deleting a scheme that is already gone counts as success, unlike renaming one.
    return ChangeOwnSchemes(key[1], [&] {
        session_.Data().Execute(QString("DELETE FROM DOCUS") + kSchemeKey, {key[0], key[1], key[2]});
    });
}

QString ProgramServer::ChangeConName(const Variant& oldKey, const Variant& newKey) {
    return ChangeOwnSchemes(oldKey[1], [&] {
        // Only the name is taken from the new key, so a scheme keeps its user and program. No row
        // changed means that the old key was not found; the exception becomes the answer's text.
        if (session_.Data().Execute(QString("UPDATE DOCUS SET NCONDITION = ?") + kSchemeKey,
                                    {newKey[0], oldKey[0], oldKey[1], oldKey[2]}) == 0)
            throw Exception(Say("此方案已不存在。", "This scheme no longer exists."));
    });
}

}  // namespace tessor::suite

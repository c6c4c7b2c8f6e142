/*
 * Publishes a session's database to remote callers as a few named calls: login, guarded queries,
 * attachment changes and user settings. Select and Transact pass the caller's SQL through the
 * session's translation and then through the database's guard, so the guard judges the text that
 * really runs. The settings calls use fixed SQL with bound values instead, and store each section
 * as one XML document per user and scope.
 */
#include "suite/server/CompanyServer.h"

#include <QRegularExpression>

#include "platform/system/Xml.h"

namespace tessor::suite {

namespace {

constexpr char kAllPrograms[] = "********************";

}  // namespace

CompanyServer::CompanyServer(const QString& home, std::shared_ptr<SpareConnections> spares)
    : SessionServer(home, std::move(spares)) {
    Publish("Connect", [this](const QString& user, const QString& company, const QString& database) -> int {
        return session_.Login(user, company, database);
    });
    Publish("Select", &CompanyServer::Select);
    Publish("Transact", &CompanyServer::Transact);
    Publish("GetUserDefine", &CompanyServer::GetUserDefine);
    Publish("SetUserDefine", &CompanyServer::SetUserDefine);
}

Variant CompanyServer::Select(const QString& sql, const Variant& params) {
    Statement statement = session_.Data().PrepareGuarded(session_.Translate(sql),
                                                         {params.Items().begin(), params.Items().end()});
    // For columns ID and NAME and one row the answer is [["ID", "NAME"], [[7, "Ann"]]]; without
    // rows the names still come, followed by an empty list.
    Values names;
    for (const TFieldDef& column : statement.Columns())
        names.emplace_back(column.Name);
    Values rows;
    for (Values& row : statement.Rows())
        rows.push_back(VarArrayOf(std::move(row)));
    return VarArrayOf({VarArrayOf(std::move(names)), VarArrayOf(std::move(rows))});
}

void CompanyServer::Transact(const Variant& statements) {
    if (!session_.CurrentUser().May(Action::Delete))
        throw Exception(Say("您没有更改附件的权限。", "You have no right to change attachments."));
    Transaction transaction(session_.Data());
    // The first statement that fails throws past Commit, and the transaction's destructor undoes
    // those before it.
    for (const Variant& sql : statements.Items())
        session_.Data().PrepareGuarded(session_.Translate(sql.ToText()), {}, "ATTACH").Rows();
    transaction.Commit();
}

// The comparison in ORDER BY gives 0 for the program's own row and 1 for the shared one, so the
// own row comes first, and SelectValue reads only the first.
QString CompanyServer::GetUserDefine(const QString& scope, const QString& section) {
    return session_.Data()
        .SelectValue(
            "SELECT DOCUMENT FROM USERDEFINE WHERE USER_ID = ?1 AND SECTION = ?2 AND SCOPE IN (?3, ?4) "
            "ORDER BY SCOPE = ?4",
            {session_.CurrentUser().Id, section, scope, kAllPrograms})
        .ToText();
}

QString CompanyServer::SectionWithValue(const QString& scope, const QString& path, const QString& value) {
    const QRegularExpressionMatch names =
        QRegularExpression(R"(\A([A-Za-z]\w*)/([A-Za-z]\w*)\z)").match(path);
    if (!names.hasMatch())
        throw Exception(
            Say("“%1”不是用户设置的路径。", "\"%1\" is not the path of a user setting.").arg(path));
    // The section may come from the shared row. Saved under the program's scope, it then becomes
    // the program's own copy, with the other shared values in it.
    XmlNode section = XmlDocument::FromText(GetUserDefine(scope, names.captured(1))).Root();
    if (section.Name() != names.captured(1))
        section = XmlDocument().AppendElement(names.captured(1));
    const XmlNode stored = section.Child(names.captured(2));
    (stored ? stored : section.AppendElement(names.captured(2))).SetText(value);
    return section.Xml();
}

void CompanyServer::SetUserDefine(const QString& scope, const QString& path, const QString& value) {
    const QString& user = session_.CurrentUser().Id;
    // Begun before the stored section is read, so no other writer can change it between the
    // reading and the REPLACE.
    Transaction transaction(session_.Data());
    const QString document = path == "." ? value : SectionWithValue(scope, path, value);
    // The key is the root element's name, also for the path ".", where the caller gives no other.
    const QString section = XmlDocument::FromText(document).Root().Name();
    if (section.isEmpty())
        throw Exception(
            Say("用户设置的每一节必须是XML元素。", "A section of the user settings must be an XML element."));
    // A choice made for all programs also holds for those that had one of their own.
    if (scope == kAllPrograms)
        session_.Data().Execute("DELETE FROM USERDEFINE WHERE USER_ID = ? AND SECTION = ?", {user, section});
    session_.Data().Execute("REPLACE INTO USERDEFINE VALUES (?, ?, ?, ?)", {user, scope, section, document});
    transaction.Commit();
}

}  // namespace tessor::suite

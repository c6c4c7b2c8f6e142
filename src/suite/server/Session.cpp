/*
 * Logs a user in and lends out connections to the company's database. A connection comes from the
 * shared spares or is opened, serves one request as data_, and returns to the spares in EndRequest
 * unless something still holds it. A result that must stay open takes a connection of its own with
 * Borrow and hands it back with Release. Without a login the same calls work on an in-memory
 * database with empty tables.
 */
#include "suite/server/Session.h"

#include <QFileInfo>

#include "platform/core/Scope.h"
#include "platform/system/Files.h"
#include "suite/server/Installation.h"
#include "suite/server/SqlDialect.h"

namespace tessor::suite {

namespace {

// Enough for the results that a window keeps open beside its session's connection.
constexpr std::size_t kMostSpares = 2;

std::optional<User> FindUser(Database& data, const QString& id) {
    const std::vector<Values> rows = data.Select(
        "SELECT USER_GROUP, SUPERVISOR = 'Y', PER_RECORD = 'Y', OWN_RIGHTS, GROUP_RIGHTS, OTHER_RIGHTS, "
        "EX_POWER "
        "FROM USERS WHERE USER_ID = ?",
        {id});
    if (rows.empty())
        return std::nullopt;
    const Values& row = rows.front();
    // The values are matched by position, so the SELECT list must keep the order of User's fields
    // after Id.
    return User{id,
                row[0].ToText(),
                row[1].ToBool(),
                row[2].ToBool(),
                row[3].ToText(),
                row[4].ToText(),
                row[5].ToText(),
                row[6].ToText()};
}

}  // namespace

bool User::May(Action action, const QString& creator, const QString& creatorGroup) const {
    const bool own = !PerRecord || creator.isEmpty() || creator == Id;
    // Without PerRecord the own rights hold for each record, whoever made it.
    const QString& rights = own ? OwnRights : creatorGroup == Group ? GroupRights : OtherRights;
    // With the text "NYN", Edit at position 1 is allowed and Delete at position 2 is not. Add at
    // position 8 lies past the end, where mid gives an empty text, so a short text denies.
    return rights.mid(static_cast<int>(action), 1) == "Y";
}

std::unique_ptr<Database> SpareConnections::Take(const QString& path) {
    const QByteArray file = path.toUtf8();
    const std::scoped_lock lock(mutex_);
    // Compares the path's text, so another spelling of the same file finds no spare.
    const auto spare = std::ranges::find(spare_, file, &Database::Path);
    if (spare == spare_.end())
        return nullptr;
    std::unique_ptr<Database> database = std::move(*spare);
    spare_.erase(spare);
    return database;
}

void SpareConnections::Give(std::unique_ptr<Database> database) {
    const std::scoped_lock lock(mutex_);
    // The limit counts the connections to all files together. One too many is closed when the
    // parameter is destroyed.
    if (spare_.size() < kMostSpares)
        spare_.push_back(std::move(database));
}

// Starts from a fresh session, so a failed login leaves nobody logged in, and the cached text
// columns of the previous database are dropped.
LoginResult Session::Login(const QString& user, const QString& company, const QString& database) {
    *this = Session(home_, spares_);
    const QString path = DatabasePath(home_, database);
    // The name comes from the client and must be a plain file name, so that it cannot lead out of
    // the installation folder.
    if (!IsPlainFileName(database) || !QFileInfo::exists(path))
        return kUnknownCompany;
    try {
        std::unique_ptr<Database> data = Connect(path);
        if (data->SelectValue("SELECT 1 FROM COMPANIES WHERE COMPANY_ID = ?", {company}).IsEmpty())
            return kUnknownCompany;
        user_ = FindUser(*data, user);
        if (!user_)
            return kUnknownUser;
        // Handed over after both checks; until then an early return closes the connection.
        data_ = std::move(data);
    } catch (const ESqlError& error) {
        throw EDatabaseError(Say("无法打开数据库%1：%2", "The database %1 cannot be opened: %2")
                                 .arg(NativePath(path), error.Message()));
    }
    company_ = company;
    databaseName_ = database;
    return kLoggedIn;
}

const User& Session::CurrentUser() const {
    if (!user_)
        throw Exception(Say("尚未登录应用服务器。", "You are not logged in to the application server."));
    return *user_;
}

void Session::EndRequest() {
    if (data_ && data_->WriteRefused())
        data_.reset();
    if (data_)
        Release(data_);
}

// The reference is good within the current request at most: EndRequest may give the connection
// away, and Borrow may take it.
Database& Session::Data() {
    if (!data_)
        data_ = OpenDatabase();
    return *data_;
}

std::unique_ptr<Database> Session::Borrow() {
    // An idle connection is passed on instead of opening a second one. data_ is then empty, and
    // Data() gets another when it is next called.
    if (data_ && data_->Reusable())
        return std::move(data_);
    return OpenDatabase();
}

// The empty database of a session without a login stays its own.
void Session::Release(std::unique_ptr<Database>& database) {
    if (!database->Reusable())
        return;
    // When EndRequest passes data_ itself without a login, neither branch applies and it stays
    // where it is. A borrowed one returns to data_ if that is empty.
    if (user_)
        spares_->Give(std::move(database));
    else if (!data_)
        data_ = std::move(database);
}

std::unique_ptr<Database> Session::Connect(const QString& path) const {
    if (std::unique_ptr<Database> spare = spares_->Take(path))
        return spare;
    return std::make_unique<Database>(path);
}

std::unique_ptr<Database> Session::OpenDatabase() const {
    if (user_)
        return Connect(DatabasePath(home_, databaseName_));
    auto empty = std::make_unique<Database>(":memory:", Database::Mode::Create);
    empty->RunScript(CompanyTablesScript());
    return empty;
}

QString Session::Translate(const QString& sql) {
    return TranslateSql(sql, databaseName_, [this](const QString& name) { return IsTextColumn(name); });
}

bool Session::IsTextColumn(const QString& name) {
    // Collected once per login from all tables. A name therefore counts as text if a column of
    // that name is text in at least one table.
    if (textColumns_.isEmpty()) {
        for (const Values& row :
             Data().Select("SELECT c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
                           "WHERE c.type = 'TEXT' OR c.type LIKE 'VARCHAR%'"))
            textColumns_ << row[0].ToText();
    }
    return textColumns_.contains(name, Qt::CaseInsensitive);
}

Variant SessionServer::Invoke(const QString& member, std::span<Variant> args) {
    // Also runs when the call raises, so a failed request does not keep its connection from the
    // spares.
    const ScopeExit end([this] { session_.EndRequest(); });
    return Dispatch::Invoke(member, args);
}

}  // namespace tessor::suite

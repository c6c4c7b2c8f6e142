// Who is at the other end of a connection, and that user's way to the company's database.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Automation.h"
#include "platform/core/Wording.h"
#include "suite/server/Database.h"

namespace tessor::suite {

// Positions in a rights text, from 0.
enum class Action { Edit = 1, Delete = 2, Add = 8 };

struct User {
    QString Id;
    QString Group;
    bool Supervisor = false;
    bool PerRecord = false;
    QString OwnRights;
    QString GroupRights;
    QString OtherRights;
    QString ExPower;

    // A record without a creator, as a new one, counts as the user's own.
    bool May(Action action, const QString& creator = {}, const QString& creatorGroup = {}) const;
};

// The answers of a server's Connect.
enum LoginResult { kLoggedIn = 0, kUnknownCompany = 1, kUnknownUser = 2 };

// The connections to the companies' databases that no session or result holds, kept for the next request of
// any session in the process, on any thread: a new connection reads and parses the whole schema before its
// first statement.
class SpareConnections {
public:
    // Empty when none is kept for the file.
    std::unique_ptr<Database> Take(const QString& path);
    // Keeps a few at most.
    void Give(std::unique_ptr<Database> database);

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> spare_;
};

// Until a login succeeds, the database is one with all the tables and no rows.
class Session {
public:
    Session(QString home, std::shared_ptr<SpareConnections> spares)
        : home_(std::move(home)), spares_(std::move(spares)) {}

    // Raises when the company's database is there but cannot be read.
    LoginResult Login(const QString& user, const QString& company, const QString& database);
    bool IsLoggedIn() const { return user_.has_value(); }
    // Raises without a login.
    const User& CurrentUser() const;
    const QString& Company() const { return company_; }

    // After each of the client's requests: the connection goes to the spares unless something holds it. One
    // that refused a write while its file was read-only is closed, so that the window that was refused can
    // store its work on a new one once the file is writable.
    void EndRequest();
    Database& Data();
    // A connection of the result's own, which can hold it open while Data() writes.
    std::unique_ptr<Database> Borrow();
    // Takes back a connection that can serve as a new one would. Any other, as one opened while the file was
    // read-only, stays with its holder, to be used as before.
    void Release(std::unique_ptr<Database>& database);

    // A client's statement or clause in SQLite's dialect.
    QString Translate(const QString& sql);

private:
    std::unique_ptr<Database> OpenDatabase() const;
    std::unique_ptr<Database> Connect(const QString& path) const;
    bool IsTextColumn(const QString& name);

    QString home_;
    std::shared_ptr<SpareConnections> spares_;
    QString company_;
    QString databaseName_;
    std::optional<User> user_;
    std::unique_ptr<Database> data_;
    QStringList textColumns_;
};

// The object that a server class makes for a connection; every request goes to its one session.
class SessionServer : public Dispatch {
public:
    Variant Invoke(const QString& member, std::span<Variant> args) override;

protected:
    SessionServer(const QString& home, std::shared_ptr<SpareConnections> spares)
        : session_(home, std::move(spares)) {}

    Session session_;
};

}  // namespace tessor::suite

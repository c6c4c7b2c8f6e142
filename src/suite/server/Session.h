// Who is at the other end of a connection, and that user's way to the company's database.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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

// Until a login succeeds, the database is one with all the tables and no rows.
class Session {
public:
    explicit Session(QString home) : home_(std::move(home)) {}

    // Raises when the company's database is there but cannot be read.
    LoginResult Login(const QString& user, const QString& company, const QString& database);
    bool IsLoggedIn() const { return user_.has_value(); }
    // Raises without a login.
    const User& CurrentUser() const;
    const QString& Company() const { return company_; }

    // Before each of the client's requests. A database that refused a write while its file was read-only is
    // opened anew, so that the window that was refused can store its work once the file is writable.
    void BeginRequest();
    Database& Data();
    // A further connection, which can hold a result open while Data() writes.
    std::unique_ptr<Database> OpenDatabase() const;

    // A client's statement or clause in SQLite's dialect.
    QString Translate(const QString& sql);

private:
    bool IsTextColumn(const QString& name);

    QString home_;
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
    explicit SessionServer(const QString& home) : session_(home) {}

    Session session_;
};

}  // namespace tessor::suite

// One connection to a company's SQLite file. Every failure raises ESqlError.
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "platform/data/FieldDef.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tessor {
class PacketWriter;
}

namespace tessor::suite {

using Values = std::vector<Variant>;

class Database;

class ESqlError : public EDatabaseError {
public:
    ESqlError(QString message, int code) : EDatabaseError(std::move(message)), Code(code) {}

    bool IsDuplicateKey() const;
    bool IsLocked() const;

    int Code;
};

// A prepared statement. It must not outlive its database.
class Statement {
public:
    // Moves to the next row; false when there is none.
    bool Step();
    // The rows that are left.
    std::vector<Values> Rows();
    void WriteRow(PacketWriter& packet) const;

    TFieldDefs Columns() const;

private:
    friend class Database;

    Statement(Database& database, sqlite3_stmt* handle);
    void Bind(const Values& params);
    Variant Value(int column) const;

    Database* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

class Database {
public:
    enum class Mode { Open, Create };

    explicit Database(const QString& path, Mode mode = Mode::Open);
    Q_DISABLE_COPY_MOVE(Database)

    // Exactly one statement, with its ? bound to the parameters.
    Statement Prepare(const QString& sql, const Values& params = {});
    // The same for text from a client: it may read, and change the rows of the one table named, if any.
    Statement PrepareGuarded(const QString& sql, const Values& params = {}, const QString& writable = {});

    std::vector<Values> Select(const QString& sql, const Values& params = {});
    // The first value of the first row; empty when there is none.
    Variant SelectValue(const QString& sql, const Values& params = {});
    // Answers the number of rows changed.
    int Execute(const QString& sql, const Values& params = {});
    void RunScript(const QByteArray& script);

    // A write-ahead log that has grown past its usual size while readers held it back goes into the database
    // and is emptied, when no other connection reads an older snapshot or writes. It does not wait for them.
    void TrimLog();

    // A statement is interrupted when its time is up. Preparing starts the clock; so does this.
    void RestartClock();

    sqlite3* Handle() const { return handle_.get(); }
    const QByteArray& Path() const { return path_; }
    // True once a write was refused because the file was read-only when this connection opened it. Only a new
    // connection can write, should the file have become writable since.
    bool WriteRefused() const { return writeRefused_; }
    // True when the connection holds no statement or transaction, and can write as far as it knows: it can
    // serve another request as a new one would.
    bool Reusable() const;

private:
    friend class Statement;

    int Authorize(int action, const char* table) const;
    // Whether to try again for a lock that another connection holds.
    bool WaitForLock(int tries);
    // Raises the connection's last error.
    [[noreturn]] void Fail();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    QByteArray path_;
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
    QDeadlineTimer lockWait_;
    std::optional<QString> guardedTable_;  // set while a client's text is prepared
    bool writeRefused_ = false;
    bool waitsForLocks_ = true;
};

// Takes the write lock at once, and undoes everything unless it is committed.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Database& database);
    Q_DISABLE_COPY_MOVE(Transaction)
    ~Transaction();

    void Commit();

private:
    Database& database_;
};

}  // namespace tessor::suite

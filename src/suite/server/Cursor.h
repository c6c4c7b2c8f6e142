// A provider's open result, read a packet at a time.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "suite/server/Database.h"
#include "suite/server/Session.h"

namespace tessor::suite {

// The statement stays open between packets, on a connection of its own. It therefore reads only what is asked
// for, sees the rows as they were when it started, and blocks no writer. While it is open, the writers' log
// cannot start over, and grows; closing it trims the log. The connection is the session's, lent while the
// statement is open: a result that is read whole in its first packet holds none.
class Cursor {
public:
    explicit Cursor(Session& session) : session_(session) {}
    Q_DISABLE_COPY_MOVE(Cursor)
    ~Cursor() { Close(); }

    // The text may hold a client's clauses.
    void Open(const QString& sql, const Values& params = {});
    // A size of 0 means all rows that are left.
    Variant NextPacket(int size);
    void Close();

    // The number of rows in the whole result; `countSql` is run when they have not all been read.
    int RowCount(const QString& countSql);

private:
    void Advance();

    Session& session_;
    std::unique_ptr<Database> database_;  // while the statement is open, or kept when it cannot be lent
    std::optional<Statement> statement_;  // stands on the first row not yet delivered
    TFieldDefs columns_;
    int delivered_ = 0;
    bool exhausted_ = true;
};

}  // namespace tessor::suite

/*
 * Keeps a query's statement one row ahead of what it has delivered, so that each packet can tell
 * whether more follows. Open steps to the first row, and NextPacket writes the current row before
 * it advances. Reaching the end or failing closes the statement and offers the connection back to
 * the session.
 */
#include "suite/server/Cursor.h"

#include "platform/core/Wording.h"
#include "platform/data/Packet.h"

namespace tessor::suite {

void Cursor::Open(const QString& sql, const Values& params) {
    Close();
    delivered_ = 0;
    exhausted_ = true;
    if (!database_)
        database_ = session_.Borrow();
    try {
        statement_ = database_->PrepareGuarded(sql, params);
    } catch (...) {
        session_.Release(database_);
        throw;
    }
    exhausted_ = false;
    columns_ = statement_->Columns();
    Advance();
}

void Cursor::Advance() {
    try {
        // When Step throws, exhausted_ stays false, so the next NextPacket raises an error instead
        // of passing a partial result off as whole.
        exhausted_ = !statement_->Step();
    } catch (const ESqlError&) {
        // Stepping again would start over.
        Close();
        throw;
    }
    if (exhausted_)
        Close();
}

Variant Cursor::NextPacket(int size) {
    if (!statement_ && !exhausted_)
        throw EDatabaseError(
            Say("查询结果已关闭，请重新查询。", "The result is no longer open. Run the query again."));
    if (database_)
        database_->RestartClock();
    PacketWriter packet(columns_);
    for (int rows = 0; statement_ && (size <= 0 || rows < size); ++rows) {
        statement_->WriteRow(packet);
        ++delivered_;
        Advance();
    }
    return packet.Finish(statement_.has_value());
}

void Cursor::Close() {
    if (!statement_)
        return;
    // The statement goes first: its snapshot would keep the log from being trimmed.
    statement_.reset();
    database_->TrimLog();
    session_.Release(database_);
}

int Cursor::RowCount(const QString& countSql) {
    if (exhausted_)
        return delivered_;
    // Counted on the result's own connection, the rows are those that it reads.
    Database& database = database_ ? *database_ : session_.Data();
    return database.PrepareGuarded(countSql).Rows().at(0).at(0).ToInt();
}

}  // namespace tessor::suite

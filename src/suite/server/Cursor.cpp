#include "suite/server/Cursor.h"

#include "platform/core/Wording.h"
#include "platform/data/Packet.h"

namespace tessor::suite {

void Cursor::Open(const QString& sql, const Values& params) {
    Close();
    delivered_ = 0;
    exhausted_ = true;
    statement_ = database_->PrepareGuarded(sql, params);
    exhausted_ = false;
    columns_ = statement_->Columns();
    Advance();
}

void Cursor::Advance() {
    try {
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
    statement_.reset();
    database_->TrimLog();
}

int Cursor::RowCount(const QString& countSql) {
    return exhausted_ ? delivered_ : database_->PrepareGuarded(countSql).Rows().at(0).at(0).ToInt();
}

}  // namespace tessor::suite

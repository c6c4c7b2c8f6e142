/*
 * Writes rows as one run of cells and reads them back. The columns come first, since their number
 * tells Decode how many cells make a row; no row count is stored, so rows are read until the cells
 * run out.
 */
#include "platform/data/Packet.h"

#include "platform/data/Cells.h"

// A packet is the description of its columns, the cells of its rows, and one byte for "more".

namespace tessor {

namespace {

constexpr int kMaxPacketNesting = 8;

void AppendColumns(QByteArray& bytes, const TFieldDefs& columns) {
    AppendIntegerCell(bytes, static_cast<qint64>(columns.size()));
    for (const TFieldDef& column : columns) {
        AppendTextCell(bytes, column.Name);
        AppendIntegerCell(bytes, column.DataType);
        AppendIntegerCell(bytes, column.Size);
        // A plain column writes a count of 0 here. ReadColumns must read these four parts in the
        // same order.
        AppendColumns(bytes, column.Children);
    }
}

TFieldDefs ReadColumns(CellReader& reader, int nesting) {
    TFieldDefs columns;
    for (int left = reader.ReadCount(); left > 0; --left) {
        QString name = reader.Read().ToText();
        const int type = reader.Read().ToInt();
        const int size = reader.Read().ToInt();
        // The type is checked before its cast to the enum. The nesting limit bounds the recursion,
        // whatever the bytes claim.
        if (type < ftUnknown || type > ftVariant || size < 0 || nesting > kMaxPacketNesting) {
            CellReader::Fail();
        }
        columns.push_back({std::move(name), TFieldType(type), size, ReadColumns(reader, nesting + 1)});
    }
    return columns;
}

}  // namespace

PacketWriter::PacketWriter(const TFieldDefs& columns) {
    AppendColumns(bytes_, columns);
}

void PacketWriter::AddNull() {
    AppendNullCell(bytes_);
}

void PacketWriter::AddText(QStringView text) {
    AppendTextCell(bytes_, text);
}

void PacketWriter::AddInteger(qint64 value) {
    AppendIntegerCell(bytes_, value);
}

void PacketWriter::AddFloat(double value) {
    AppendFloatCell(bytes_, value);
}

void PacketWriter::Add(const Variant& value) {
    AppendCell(bytes_, value);
}

Variant PacketWriter::Finish(bool more) {
    // The flag must come last, because Decode takes the final byte for it. The bytes are then
    // moved out, which ends the writer's use.
    bytes_ += static_cast<char>(more);
    return Variant::Narrow(std::move(bytes_));
}

Packet Packet::Decode(const Variant& packet) {
    const QByteArray bytes = packet.Type() == Variant::Kind::Narrow ? packet.ToNarrow() : QByteArray();
    if (bytes.isEmpty()) {
        CellReader::Fail();
    }
    // The reader only views `bytes`, which must stay alive until the last row is taken.
    CellReader reader(QByteArrayView(bytes).chopped(1));
    Packet decoded{ReadColumns(reader, 0), {}, bytes.back() != 0};
    while (!reader.AtEnd()) {
        // A row without columns would consume nothing, and the loop would never end.
        if (decoded.Columns.empty()) {
            CellReader::Fail();
        }
        decoded.Rows.emplace_back(reader, static_cast<int>(decoded.Columns.size()));
    }
    return decoded;
}

}  // namespace tessor

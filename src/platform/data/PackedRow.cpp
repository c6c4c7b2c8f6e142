/*
 * Stores a record as a table of offsets followed by its encoded cells, so that a column is found
 * without decoding those before it. Both constructors end in Take, which builds the block; Cell
 * cuts one column out of it, and Value decodes that.
 */
#include "platform/data/PackedRow.h"

#include <QVarLengthArray>
#include <cstring>

#include "platform/data/Cells.h"

namespace tessor {

namespace {

using Offset = quint32;
constexpr int kUsualColumns = 128;

}  // namespace

PackedRow::PackedRow(const std::vector<Variant>& values) {
    QByteArray cells;
    for (const Variant& value : values) {
        AppendCell(cells, value);
    }
    CellReader reader(cells);
    Take(reader, static_cast<int>(values.size()));
}

PackedRow::PackedRow(CellReader& reader, int count) {
    Take(reader, count);
}

void PackedRow::Take(CellReader& reader, int count) {
    const char* const start = reader.Position();
    QVarLengthArray<Offset, kUsualColumns> offsets(count + 1);
    Offset* offset = offsets.data();
    *offset = 0;
    // Skipping finds where each cell ends. Cells of 1, 5 and 3 bytes give the offsets 0, 1, 6 and
    // 9; the extra last one is the total size.
    for (int column = 0; column < count; ++column) {
        reader.Skip();
        *++offset = static_cast<Offset>(reader.Position() - start);
    }
    const qsizetype tableSize = offsets.size() * static_cast<qsizetype>(sizeof(Offset));
    count_ = count;
    block_.reserve(tableSize + *offset);
    block_.append(reinterpret_cast<const char*>(offsets.data()), tableSize).append(start, *offset);
}

QByteArrayView PackedRow::Cell(int column) const {
    if (column < 0 || column >= count_) {
        static const PackedRow kNull(std::vector<Variant>(1));
        return kNull.Cell(0);
    }
    Offset range[2];
    std::memcpy(range, block_.constData() + column * sizeof(Offset), sizeof range);
    // The view points into block_ and is valid only as long as the row is.
    return {block_.constData() + (count_ + 1) * sizeof(Offset) + range[0], qsizetype(range[1] - range[0])};
}

Variant PackedRow::Value(int column) const {
    return CellReader(Cell(column)).Read();
}

}  // namespace tessor

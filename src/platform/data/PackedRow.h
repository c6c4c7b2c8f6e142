// The values of one record, packed into a single block: an empty column costs five or six bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

#include "platform/core/Variant.h"

namespace tessor {

class CellReader;

class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<Variant>& values);
    // Takes the next `count` cells of a packet.
    PackedRow(CellReader& reader, int count);

    // Columns beyond those that the row was made with are null.
    Variant Value(int column) const;
    // The encoded value, for comparing without decoding.
    QByteArrayView Cell(int column) const;

private:
    void Take(CellReader& reader, int count);

    int count_ = 0;
    QByteArray block_;  // count_ + 1 offsets, then the cells
};

}  // namespace tessor

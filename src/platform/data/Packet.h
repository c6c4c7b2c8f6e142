// Packets: rows as they travel from a provider to a client data set, in one compact run of bytes.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/FieldDef.h"
#include "platform/data/PackedRow.h"

namespace tessor {

// Builds a packet cell by cell, row after row; every row has one cell for each column.
class PacketWriter {
public:
    explicit PacketWriter(const TFieldDefs& columns);

    void AddNull();
    void AddText(QStringView text);
    void AddInteger(qint64 value);
    void AddFloat(double value);
    // Any value but an automation reference. The cell of a nested data set is a finished packet.
    void Add(const Variant& value);

    // `more` tells the client that a further packet may hold rows.
    Variant Finish(bool more);

private:
    QByteArray bytes_;
};

struct Packet {
    TFieldDefs Columns;
    std::vector<PackedRow> Rows;
    bool More = false;

    // Raises when the value is no well-formed packet.
    static Packet Decode(const Variant& packet);
};

}  // namespace tessor

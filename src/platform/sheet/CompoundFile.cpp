#include "platform/sheet/CompoundFile.h"

#include <algorithm>

#include "platform/sheet/LittleEndian.h"
#include "platform/system/Files.h"

namespace tessor {
namespace {

constexpr qint64 kSectorSize = 512;
constexpr qint64 kLinksPerSector = kSectorSize / 4;
constexpr qint64 kLinksInHeader = 109;
// A shorter stream would have to live in a second, finer file system.
constexpr qint64 kShortestStream = 4096;
constexpr int kNameSize = 64;

// What a link holds in place of a sector's number.
constexpr qint64 kFree = 0xFFFFFFFF;
constexpr qint64 kEndOfChain = 0xFFFFFFFE;
constexpr qint64 kTableSector = 0xFFFFFFFD;
constexpr qint64 kIndexSector = 0xFFFFFFFC;

enum EntryType { kUnusedEntry = 0, kStreamEntry = 2, kRootEntry = 5 };

qint64 Ceiling(qint64 count, qint64 unit) {
    return (count + unit - 1) / unit;
}

// The sectors in their order: the stream, the directory, the table of all links, and the index of those table
// sectors that the header has no room to name.
struct Layout {
    explicit Layout(qint64 streamSize) : Directory(Ceiling(streamSize, kSectorSize)) {
        while (TableSectors * kLinksPerSector < End()) {
            ++TableSectors;
            IndexSectors = Ceiling(std::max<qint64>(TableSectors - kLinksInHeader, 0), kLinksPerSector - 1);
        }
    }

    qint64 Table() const { return Directory + 1; }
    qint64 Index() const { return Table() + TableSectors; }
    qint64 End() const { return Index() + IndexSectors; }
    qint64 TableSector(qint64 number) const { return number < TableSectors ? Table() + number : kFree; }

    qint64 Link(qint64 sector) const {
        if (sector < Table())
            return sector + 1 < Directory ? sector + 1 : kEndOfChain;
        if (sector < Index())
            return kTableSector;
        return sector < End() ? kIndexSector : kFree;
    }

    qint64 Directory;
    qint64 TableSectors = 0;
    qint64 IndexSectors = 0;
};

void WriteHeader(LittleEndian& file, const Layout& layout) {
    file.Bytes += QByteArray::fromHex("D0CF11E0A1B11AE1");
    file.Fill(16).U16(0x3E).U16(3).U16(0xFFFE);  // no class; version 3.62; little-endian
    file.U16(9).U16(6).Fill(10);                 // sector sizes as powers of two
    file.U32(layout.TableSectors).U32(layout.Directory).U32(0).U32(kShortestStream).U32(kEndOfChain).U32(0);
    file.U32(layout.IndexSectors > 0 ? layout.Index() : kEndOfChain).U32(layout.IndexSectors);
    for (qint64 i = 0; i < kLinksInHeader; ++i)
        file.U32(layout.TableSector(i));
}

void WriteEntry(LittleEndian& file, const QString& name, EntryType type, qint64 child, qint64 start,
                qint64 size) {
    const bool used = type != kUnusedEntry;
    file.Utf16(name)
        .Fill(kNameSize - 2 * name.size())
        .U16(used ? 2 * (name.size() + 1) : 0)
        .U8(type)
        .U8(used);
    file.U32(kFree).U32(kFree).U32(child).Fill(36);  // no siblings; no class, flags or times
    file.U32(start).U32(size).U32(0);
}

}  // namespace

void WriteCompoundFile(QFileDevice& file, const QString& streamName, qint64 streamSize,
                       const std::function<void()>& writeStream) {
    const qint64 size = std::max(streamSize, kShortestStream);
    const Layout layout(size);
    LittleEndian out;
    const auto put = [&] { WriteBytes(file, std::exchange(out.Bytes, {})); };

    WriteHeader(out, layout);
    put();
    writeStream();
    out.Fill(layout.Directory * kSectorSize - streamSize);

    WriteEntry(out, "Root Entry", kRootEntry, 1, kEndOfChain, 0);
    WriteEntry(out, streamName, kStreamEntry, kFree, 0, size);
    WriteEntry(out, {}, kUnusedEntry, kFree, 0, 0);
    WriteEntry(out, {}, kUnusedEntry, kFree, 0, 0);

    // The table is written in pieces, since it grows with the stream.
    constexpr qsizetype kPiece = 64 * 1024;
    for (qint64 sector = 0; sector < layout.TableSectors * kLinksPerSector; ++sector) {
        out.U32(layout.Link(sector));
        if (out.Bytes.size() >= kPiece)
            put();
    }
    for (qint64 sector = layout.Index(), named = kLinksInHeader; sector < layout.End(); ++sector) {
        for (qint64 i = 1; i < kLinksPerSector; ++i)
            out.U32(layout.TableSector(named++));
        out.U32(sector + 1 < layout.End() ? sector + 1 : kEndOfChain);
    }
    put();
}

}  // namespace tessor

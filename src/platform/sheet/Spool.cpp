/*
 * Gathers appended bytes in memory and moves them whole to the end of a temporary file once they
 * reach 256 KiB, so a byte lies in the file below spilled_ or else in pending_. Spilling, Read and
 * Reader share the file's one position, so nothing else may use the spool between a Reader's
 * calls.
 */
#include "platform/sheet/Spool.h"

#include <QDir>
#include <cstring>

#include "platform/system/Files.h"

namespace tessor {
namespace {

// Large enough that the file is written in few calls, small enough not to count beside the records.
constexpr qsizetype kHeldBytes = 256 * 1024;
constexpr qsizetype kReadAhead = 16 * 1024;

void Check(QFileDevice& file, bool succeeded) {
    if (!succeeded)
        FailToWrite(file);
}

}  // namespace

void Spool::Append(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    // Copied straight in: the records that go through here are many and small.
    const qsizetype end = pending_.size();
    pending_.resize(end + bytes.size());
    std::memcpy(pending_.data() + end, bytes.data(), bytes.size());
    if (pending_.size() >= kHeldBytes)
        Spill();
}

void Spool::Flush() {
    if (!pending_.isEmpty())
        Spill();
}

void Spool::Spill() {
    if (!file_.isOpen() && !file_.open())
        FailToWrite(file_, QDir::tempPath());
    // Reads move the position, so go back to the end first. If the write raises, spilled_ and
    // pending_ are unchanged and the next spill starts at the same place.
    Check(file_, file_.seek(spilled_));
    WriteBytes(file_, pending_);
    spilled_ += pending_.size();
    pending_.clear();
}

QByteArray Spool::Read(qint64 offset, qint64 size) {
    // A spill takes pending_ whole, so the bytes of one Append never lie on both sides.
    if (offset >= spilled_)
        return pending_.mid(offset - spilled_, size);
    Check(file_, file_.seek(offset));
    QByteArray bytes = file_.read(size);
    Check(file_, bytes.size() == size);
    return bytes;
}

void Spool::CopyTo(QFileDevice& file) {
    Reader reader(*this);
    for (qint64 left = Size(); left > 0; left -= kHeldBytes)
        WriteBytes(file, reader.Take(std::min<qint64>(left, kHeldBytes)));
}

Spool::Reader::Reader(Spool& spool) : spool_(spool) {
    if (spool_.file_.isOpen())
        Check(spool_.file_, spool_.file_.seek(0));
}

QByteArray Spool::Reader::Take(qint64 size) {
    QByteArray bytes;
    // With 100 bytes spilled, offset_ 90 and size 30, this reads 10 from the file and the next
    // step takes 20 from pending_.
    if (const qint64 inFile = std::min(size, spool_.spilled_ - offset_); inFile > 0) {
        bytes = spool_.file_.read(inFile);
        Check(spool_.file_, bytes.size() == inFile);
    }
    bytes += spool_.pending_.mid(std::max<qint64>(offset_ - spool_.spilled_, 0), size - bytes.size());
    offset_ += bytes.size();
    return bytes;
}

QByteArrayView Spool::Reader::Next(qsizetype size) {
    if (ahead_.size() - at_ < size) {
        ahead_.remove(0, at_);
        at_ = 0;
        // Small requests share one larger read, capped at what is left. The caller must not ask
        // for more than remains, since sliced needs the full size.
        ahead_ += Take(std::min<qint64>(std::max(size - ahead_.size(), kReadAhead), spool_.Size() - offset_));
    }
    at_ += size;
    return QByteArrayView(ahead_).sliced(at_ - size, size);
}

}  // namespace tessor

// Bytes that are written once, at their end, and read back later: a little of them in memory, and the rest in
// a temporary file that goes with the spool.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QTemporaryFile>

namespace tessor {

// Failures of the temporary file raise EInOutError.
class Spool {
public:
    void Append(QByteArrayView bytes);
    qint64 Size() const { return spilled_ + pending_.size(); }
    // Puts the bytes held in memory in the file as well, for a spool that waits while others are written.
    void Flush();
    // Bytes that one Append wrote, from where it began, or any that have been flushed.
    QByteArray Read(qint64 offset, qint64 size);
    // All bytes in order, to the file.
    void CopyTo(QFileDevice& file);

    // Reads the bytes from the start in pieces of any size, while nothing is appended: either large ones
    // that it takes, or small ones that it reads ahead for.
    class Reader {
    public:
        explicit Reader(Spool& spool);
        QByteArray Take(qint64 size);
        // Valid until the next call.
        QByteArrayView Next(qsizetype size);

    private:
        Spool& spool_;
        qint64 offset_ = 0;
        QByteArray ahead_;
        qsizetype at_ = 0;
    };

private:
    void Spill();

    QTemporaryFile file_;
    qint64 spilled_ = 0;
    QByteArray pending_;
};

}  // namespace tessor

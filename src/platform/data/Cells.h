// The encoding of single values that packets, change logs and records in memory share: a tag byte, and what
// the tag calls for. Numbers of bytes are variable-length; texts are UTF-8.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include "platform/core/Variant.h"

namespace tessor {

void AppendNullCell(QByteArray& bytes);
void AppendTextCell(QByteArray& bytes, QStringView text);
void AppendIntegerCell(QByteArray& bytes, qint64 value);
void AppendFloatCell(QByteArray& bytes, double value);
// Empty is stored as null.
void AppendCell(QByteArray& bytes, const Variant& value);

// Reads cells in turn. Whatever is cut short or malformed raises EDatabaseError.
class CellReader {
public:
    explicit CellReader(QByteArrayView bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool AtEnd() const { return next_ == end_; }
    const char* Position() const { return next_; }
    Variant Read() { return Read(0); }
    void Skip();
    // An integer cell that counts things still to come, each at least a byte long.
    int ReadCount();

    [[noreturn]] static void Fail();

private:
    friend int CompareCells(QByteArrayView a, QByteArrayView b);

    Variant Read(int depth);
    Variant ReadArray(int depth);
    quint64 Number();
    qint64 SignedNumber();
    double Float();
    QByteArrayView Take(quint64 size);

    const char* next_;
    const char* end_;
};

// Null comes first, then numbers by value, then texts by code point.
int CompareCells(QByteArrayView a, QByteArrayView b);

}  // namespace tessor

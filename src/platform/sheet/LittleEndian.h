// Bytes under construction, with numbers in the order that spreadsheet files use.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QtEndian>

namespace tessor {

// Each call appends to Bytes and returns the object, so a record can be written as one chain of
// fields in file order.
class LittleEndian {
public:
    // The casts keep only the low bits, so the caller must bring a value into range: U16(65537)
    // would store 1.
    LittleEndian& U8(int value) { return Put(static_cast<quint8>(value)); }
    LittleEndian& U16(qint64 value) { return Put(static_cast<quint16>(value)); }
    LittleEndian& U32(qint64 value) { return Put(static_cast<quint32>(value)); }
    LittleEndian& F64(double value) { return Put(value); }

    LittleEndian& Utf16(QStringView text) {
        for (const QChar c : text)
            U16(c.unicode());
        return *this;
    }

    LittleEndian& Fill(qsizetype count, char byte = 0) {
        Bytes.append(count, byte);
        return *this;
    }

    QByteArray Bytes;

private:
    template <class T>
    LittleEndian& Put(T value) {
        char raw[sizeof value];
        // Converts explicitly, so that the bytes come out the same on a big-endian machine.
        qToLittleEndian(value, raw);
        Bytes.append(raw, sizeof raw);
        return *this;
    }
};

}  // namespace tessor

/*
 * Turns variants into compact tagged bytes, reads them back and orders them without a schema. The
 * Append functions write a tag and then a variable-length number, eight bytes of a double, or a
 * size with its content; CellReader takes the same steps in reverse. Its reads check the remaining
 * length before they advance, so a malformed size ends in Fail. CompareCells works on the encoded
 * form and decodes only what it needs.
 */
#include "platform/data/Cells.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/core/Errors.h"

namespace tessor {

namespace {

// The values are part of the encoding, and their order matters: RankOf and CompareCells take
// whatever lies between kNull and kText for a number.
enum Tag : char { kNull, kBoolean, kInteger, kFloat, kDateTime, kText, kBytes, kArray };

// Bounds the recursion between Read and ReadArray, however deeply the bytes nest their arrays.
constexpr int kMaxDepth = 16;
constexpr int kBitsPerByte = 7;
constexpr quint64 kMoreBytes = 1U << kBitsPerByte;

// Writes seven bits at a time, lowest first, with the top bit set on all bytes but the last. 300
// becomes AC 02: its low seven bits are 2C, marked as AC, and 300 >> 7 is 2.
void AppendNumber(QByteArray& bytes, quint64 number) {
    for (; number >= kMoreBytes; number >>= kBitsPerByte) {
        bytes += static_cast<char>(number | kMoreBytes);
    }
    bytes += static_cast<char>(number);
}

void AppendDouble(QByteArray& bytes, Tag tag, double value) {
    const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(value));
    bytes.append(tag).append(reinterpret_cast<const char*>(&bits), sizeof bits);
}

void AppendSized(QByteArray& bytes, Tag tag, const QByteArray& content) {
    bytes += tag;
    AppendNumber(bytes, content.size());
    bytes += content;
}

// The content is gathered in its own buffer because its size has to precede it. It holds the
// number of dimensions, a low bound and a count for each, and then the elements. An automation
// reference among them raises before anything reaches the caller's bytes.
void AppendArray(QByteArray& bytes, const Variant& array) {
    QByteArray content;
    AppendIntegerCell(content, array.DimCount());
    for (int dimension = 1; dimension <= array.DimCount(); ++dimension) {
        AppendIntegerCell(content, array.Low(dimension));
        AppendIntegerCell(content, array.Count(dimension));
    }
    for (const Variant& item : array.Items()) {
        AppendCell(content, item);
    }
    AppendSized(bytes, kArray, content);
}

// Comparing twice instead of subtracting cannot overflow, even for 64-bit integers far apart.
template <class T>
int Order(T a, T b) {
    return (b < a) - (a < b);
}

int RankOf(char tag) {
    return tag == kNull ? 0 : tag < kText ? 1 : 2;
}

}  // namespace

void AppendNullCell(QByteArray& bytes) {
    bytes += kNull;
}

void AppendTextCell(QByteArray& bytes, QStringView text) {
    AppendSized(bytes, kText, text.isEmpty() ? QByteArray() : text.toUtf8());
}

// 0, -1, 1 and -2 become 0, 1, 2 and 3. One byte after the tag thus covers -64 to 63.
void AppendIntegerCell(QByteArray& bytes, qint64 value) {
    bytes += kInteger;
    // The sign goes into the lowest bit, so that small negative numbers stay short too.
    AppendNumber(bytes, (static_cast<quint64>(value) << 1) ^ (value < 0 ? ~quint64() : 0));
}

void AppendFloatCell(QByteArray& bytes, double value) {
    AppendDouble(bytes, kFloat, value);
}

void AppendCell(QByteArray& bytes, const Variant& value) {
    switch (value.Type()) {
        case Variant::Kind::Empty:
        case Variant::Kind::Null: return AppendNullCell(bytes);
        case Variant::Kind::Boolean: return AppendNumber(bytes += kBoolean, value.ToBool());
        case Variant::Kind::Integer:
        case Variant::Kind::Int64: return AppendIntegerCell(bytes, value.ToInt64());
        case Variant::Kind::Float: return AppendFloatCell(bytes, value.ToFloat());
        case Variant::Kind::DateTime: return AppendDouble(bytes, kDateTime, value.ToDateTime());
        case Variant::Kind::Narrow: return AppendSized(bytes, kBytes, value.ToNarrow());
        case Variant::Kind::Wide: return AppendTextCell(bytes, value.ToText());
        case Variant::Kind::Array: return AppendArray(bytes, value);
        case Variant::Kind::Object: throw EDatabaseError("A record cannot hold an automation reference");
    }
}

void CellReader::Fail() {
    throw EDatabaseError("Invalid data packet");
}

// The size is compared with what is left before the pointer moves, so even a huge one cannot carry
// it past the end.
QByteArrayView CellReader::Take(quint64 size) {
    if (size > static_cast<quint64>(end_ - next_)) {
        Fail();
    }
    return {std::exchange(next_, next_ + size), static_cast<qsizetype>(size)};
}

// Ten bytes, at shifts 0 to 63, are the most a number may take; running out of bytes or of shifts
// without a final byte fails.
quint64 CellReader::Number() {
    quint64 number = 0;
    for (int shift = 0; shift < 64 && !AtEnd(); shift += kBitsPerByte) {
        const auto byte = static_cast<quint8>(*next_++);
        number |= (byte & (kMoreBytes - 1)) << shift;
        if (byte < kMoreBytes) {
            return number;
        }
    }
    Fail();
}

// Undoes the folding of AppendIntegerCell: 5 is odd, so it gives ~2, which is -3.
qint64 CellReader::SignedNumber() {
    const quint64 number = Number();
    return static_cast<qint64>(number & 1 ? ~(number >> 1) : number >> 1);
}

double CellReader::Float() {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(Take(sizeof(double)).data()));
}

// An array is passed over as one sized block, without a look at its elements.
void CellReader::Skip() {
    switch (*Take(1).data()) {
        case kNull: break;
        case kBoolean:
        case kInteger: Number(); break;
        case kFloat:
        case kDateTime: Take(sizeof(double)); break;
        case kText:
        case kBytes:
        case kArray: Take(Number()); break;
        default: Fail();
    }
}

Variant CellReader::Read(int depth) {
    switch (*Take(1).data()) {
        case kNull: return Variant::Null();
        case kBoolean: return Number() != 0;
        case kInteger: {
            const qint64 value = SignedNumber();
            // The width is not stored: an Int64 that fits into 32 bits comes back as an Integer,
            // which operator== of Variant tells apart.
            return std::in_range<int>(value) ? Variant(static_cast<int>(value)) : Variant(value);
        }
        case kFloat: return Float();
        case kDateTime: return Variant::FromDateTime(Float());
        case kText: {
            const QByteArrayView text = Take(Number());
            return text.isEmpty() ? QString() : QString::fromUtf8(text);
        }
        case kBytes: return Variant::Narrow(Take(Number()).toByteArray());
        // The nested reader sees only the array's own bytes, so a wrong count inside cannot reach
        // into the cells that follow.
        case kArray: return CellReader(Take(Number())).ReadArray(depth + 1);
        default: Fail();
    }
}

int CellReader::ReadCount() {
    if (*Take(1).data() != kInteger) {
        Fail();
    }
    const qint64 count = SignedNumber();
    // Each counted thing takes at least a byte, so a count above the bytes left is false. This
    // check comes before callers allocate by the count.
    if (count < 0 || count > end_ - next_ || !std::in_range<int>(count)) {
        Fail();
    }
    return static_cast<int>(count);
}

Variant CellReader::ReadArray(int depth) {
    if (depth > kMaxDepth) {
        Fail();
    }
    std::vector<Variant::Bounds> dimensions(ReadCount());
    qint64 total = 1;
    for (Variant::Bounds& bounds : dimensions) {
        // Read at the greatest depth, so that an array in place of a low bound fails at once.
        const qint64 low = Read(kMaxDepth).ToInt();
        const int count = ReadCount();
        total *= count;
        // The running product is held to the bytes left before the elements are allocated: 3 by 4
        // elements need at least 12 bytes.
        if (total > end_ - next_ || !std::in_range<int>(low + count - 1)) {
            Fail();
        }
        bounds = {static_cast<int>(low), static_cast<int>(low + count - 1)};
    }
    std::vector<Variant> items(total);
    for (Variant& item : items) {
        item = Read(depth);
    }
    return Variant::NewArray(std::move(dimensions)).WithItems(std::move(items));
}

// Both views must begin with a tag, as a[0] and b[0] are read unchecked.
int CompareCells(QByteArrayView a, QByteArrayView b) {
    const int rank = RankOf(a[0]);
    if (rank != RankOf(b[0]) || a[0] == kNull) {
        return Order(rank, RankOf(b[0]));
    }
    CellReader left(a.sliced(1));
    CellReader right(b.sliced(1));
    // Two integers are compared as such, because as doubles 2^53 and 2^53 + 1 would come out
    // equal. Mixed numbers go through ToFloat below.
    if (a[0] == kInteger && b[0] == kInteger) {
        return Order(left.SignedNumber(), right.SignedNumber());
    }
    if (a[0] < kText) {
        return Order(CellReader(a).Read().ToFloat(), CellReader(b).Read().ToFloat());
    }
    const QByteArrayView first = left.Take(left.Number());
    const QByteArrayView second = right.Take(right.Number());
    // Comparing UTF-8 as unsigned bytes gives code-point order. When one text begins with the
    // other, the shorter comes first: "ab" before "abc".
    const int order = std::memcmp(first.data(), second.data(), std::min(first.size(), second.size()));
    return order != 0 ? Order(order, 0) : Order(first.size(), second.size());
}

}  // namespace tessor

// Narrow text: bytes in a code page, and the byte lengths that field sizes count.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tessor {

constexpr int kCodePageGB = 936;
constexpr int kCodePageBIG5 = 950;

bool IsKnownCodePage(int codePage);
// An unknown code page stands for the system's. What the code page lacks is written as "?", and a byte
// sequence that it leaves undefined reads as U+FFFD.
QByteArray EncodeText(const QString& text, int codePage);
QString DecodeText(const QByteArray& bytes, int codePage);
// True when the code page has every character of the text.
bool CanEncode(const QString& text, int codePage);

// The length in code page 936: one byte for ASCII, two for any other character, also one that it lacks.
int ByteLength(QStringView text);
// The longest beginning of at most that many bytes; no character is split.
QString CutToBytes(const QString& text, int bytes);

// The bytes that may begin a pair in code pages 936 and 950. Any other byte is a character of its own.
constexpr bool IsLeadByte(int byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// Texts sort as readers of the code page's language expect when their keys are compared as bytes: Simplified
// Chinese by pinyin, Traditional Chinese by strokes, anything else alphabetically.
QByteArray CollationKey(const QString& text, int codePage);

// Byte pairs (lead byte high) that code page 950 reads and writes in another way than the system does.
struct CodePageExtension {
    std::optional<char16_t> (*Decode)(quint16 pair);
    std::optional<quint16> (*Encode)(char16_t character);
};

// Applies to every conversion in code page 950 of this process, until it is set to nothing.
void SetCodePage950Extension(std::optional<CodePageExtension> extension);

}  // namespace tessor

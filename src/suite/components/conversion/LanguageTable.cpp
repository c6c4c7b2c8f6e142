/*
 * Writes a text table of character conversions, with one section for each direction. The pair
 * lists fix which characters appear and in what order; Section converts each pair by itself
 * through the conversion library and writes one line for it.
 */
#include "suite/components/conversion/LanguageTable.h"

#include <QByteArray>
#include <QByteArrayList>
#include <initializer_list>

#include "platform/system/Files.h"
#include "suite/components/conversion/Scripts.h"

namespace tessor::suite {
namespace {

struct ByteRange {
    int First;
    int Last;
};

void AddPairs(QByteArrayList& pairs, ByteRange leads, std::initializer_list<ByteRange> trailRanges) {
    for (int lead = leads.First; lead <= leads.Last; ++lead) {
        for (const ByteRange& trails : trailRanges) {
            // Counted in int, since these values do not fit a signed char.
            for (int trail = trails.First; trail <= trails.Last; ++trail)
                pairs << QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail);
        }
    }
}

// The characters of each code page, in the order in which its table lists them.
QByteArrayList BIG5Pairs() {
    QByteArrayList pairs;
    // 89 leads, each with 63 + 94 trails, make 13,973 pairs.
    AddPairs(pairs, {0xA1, 0xF9}, {{0x40, 0x7E}, {0xA1, 0xFE}});
    return pairs;
}

QByteArrayList GBPairs() {
    QByteArrayList pairs;
    // The order of these calls is the order of the lines in the file, which therefore does not
    // simply rise by lead byte.
    AddPairs(pairs, {0xA1, 0xAF}, {{0xA1, 0xFE}});
    AddPairs(pairs, {0xB0, 0xF7}, {{0xA1, 0xFE}});
    AddPairs(pairs, {0x81, 0xA0}, {{0x40, 0xFE}});
    AddPairs(pairs, {0xAA, 0xFE}, {{0x40, 0xA0}});
    AddPairs(pairs, {0xA8, 0xA9}, {{0x40, 0xA0}});
    return pairs;
}

QByteArray Section(const QByteArray& name, const QByteArrayList& pairs,
                   QByteArray (*convert)(const QByteArray&)) {
    QByteArray text = '[' + name + "]\r\n";
    for (const QByteArray& pair : pairs) {
        const QByteArray converted = convert(pair);
        // Anything but a two-byte character is written as 0000, such as the single "?" of a failed
        // conversion. The size is tested first, because front() needs at least one byte.
        const bool mapped = converted.size() == 2 && (converted.front() & 0x80) != 0;
        text += name + '_' + pair.toHex().toUpper() + "=$" + (mapped ? converted.toHex().toUpper() : "0000") +
                "\r\n";
    }
    return text;
}

}  // namespace

void EnsureLanguageTable(const QString& clientFolder) {
    const QString fileName = WithTrailingBackslash(clientFolder) + "Language";
    // An existing file is left alone, whatever it holds. The text of a new one is complete before
    // writing starts, so a failing conversion leaves no partial file.
    if (!FileExists(fileName)) {
        WriteFile(fileName, Section("BIG5", BIG5Pairs(), TraditionalToSimplified) +
                                Section("GB", GBPairs(), SimplifiedToTraditional));
    }
}

}  // namespace tessor::suite

#include "support/Language_Convert.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "platform/ui/Dialogs.h"
#include "support/Ideographs.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

using Table = std::vector<std::uint16_t>;

// Each holds the codes of the other code page, by the index of a character of its own.
Table gbTable;
Table big5Table;
// The table file was damaged, and its tables are not read again.
bool damagedTable = false;

// The euro sign: one byte in GB, two in BIG5.
constexpr char kGBEuro[] = "\x80";
constexpr char kBIG5Euro[] = "\xA3\xE1";

struct ByteRange {
    int First;
    int Last;

    constexpr bool Has(int byte) const { return byte >= First && byte <= Last; }
    constexpr int Count() const { return Last - First + 1; }
};

struct GBBlock {
    ByteRange Lead;
    ByteRange Trail;
    int FirstIndex;
};

constexpr GBBlock kGBBlocks[] = {
    {{0xA1, 0xA9}, {0xA1, 0xFE}, 0},     {{0xB0, 0xF7}, {0xA1, 0xFE}, 1410},
    {{0x81, 0xA0}, {0x40, 0xFE}, 8178},  {{0xAA, 0xFE}, {0x40, 0xA0}, 14290},
    {{0xA8, 0xA9}, {0x40, 0xA0}, 22535},
};

constexpr int kBIG5FirstLead = 0xA1;
constexpr ByteRange kBIG5LowTrail{0x40, 0x7E};
constexpr ByteRange kBIG5HighTrail{0xA1, 0xFE};

int ByteAt(const QByteArray& text, qsizetype index) {
    return static_cast<std::uint8_t>(text[index]);
}

bool IsInside(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

// A code made of blanks or control characters marks an entry without a mapping.
bool IsMapping(std::uint16_t code) {
    return (code >> 8) > ' ' || (code & 0xFF) > ' ';
}

QByteArray ConvertPair(const QByteArray& pair, const Table& table, int index, int fromCodePage,
                       int toCodePage) {
    if (IsInside(table, index) && IsMapping(table[index]))
        return WordToDBCS(table[index]);
    return WideCharToCodePage(toCodePage, CodePageCharToWide(fromCodePage, pair));
}

QByteArray WalkGB(const QByteArray& text) {
    QByteArray result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QByteArray pair = text.mid(at, 2);
        if (pair.startsWith(kGBEuro)) {
            result += kBIG5Euro;
        } else if (IsGBPair(pair)) {
            result += ConvertPair(pair, gbTable, GBIndex(pair), kCodePageGB, kCodePageBIG5);
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

QByteArray WalkBIG5(const QByteArray& text) {
    QByteArray result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QByteArray pair = text.mid(at, 2);
        if (!IsBIG5Pair(pair)) {
            result += text[at];
            continue;
        }
        const int index = BIG5Index(pair);
        if (pair == kBIG5Euro && IsInside(big5Table, index))
            result += kGBEuro;
        else
            result += ConvertPair(pair, big5Table, index, kCodePageBIG5, kCodePageGB);
        ++at;
    }
    return result;
}

// False when the text is to stay unconverted.
bool Require(const Table& table) {
    if (table.empty() && !damagedTable)
        LoadLanguageTable();
    return !damagedTable;
}

std::optional<QString> FindTableFile() {
    for (const QString& folder : {TWelkorIniC().ClientPath, ExtractFilePath(ExecutablePath())}) {
        if (!folder.isEmpty() && FileExists(folder + "Language"))
            return folder + "Language";
    }
    return std::nullopt;
}

// A line of the table file that holds an entry.
struct TableLine {
    int Line;
    QByteArray Text;
};

Table ReadCodes(const QString& fileName, std::span<const TableLine> entries) {
    Table table;
    table.reserve(entries.size());
    for (const TableLine& entry : entries) {
        try {
            table.push_back(HexCodeToWord(entry.Text.split('=').value(1)));
        } catch (const EConvertError&) {
            throw ELanguageTableError(fileName, entry.Line, QString::fromLatin1(entry.Text.trimmed()));
        }
    }
    return table;
}

}  // namespace

ELanguageTableError::ELanguageTableError(const QString& fileName, int line, const QString& entry)
    : EConvertError(
          QString("Line %1 of %2, '%3', is not a valid character code").arg(line).arg(fileName, entry)),
      FileName(fileName),
      Line(line),
      Entry(entry) {}

QByteArray ConvertGBToBIG5(const QByteArray& text) {
    return Require(gbTable) ? WalkGB(text) : text;
}

QByteArray ConvertBIG5ToGB(const QByteArray& text) {
    return Require(big5Table) ? WalkBIG5(text) : text;
}

QString ConvertGBToBIG5(const QString& text) {
    return Require(gbTable) ? ConvertIdeographs(text, kCodePageGB, kCodePageBIG5, WalkGB) : text;
}

QString ConvertBIG5ToGB(const QString& text) {
    return Require(big5Table) ? ConvertIdeographs(text, kCodePageBIG5, kCodePageGB, WalkBIG5) : text;
}

void LoadLanguageTable() {
    ClearLanguageTable();
    const std::optional<QString> fileName = FindTableFile();
    if (!fileName) {
        ShowMessage("Can't find file Language !!");
        return;
    }
    std::vector<TableLine> entries;
    for (int line = 1; const QByteArray& text : ReadFile(*fileName).split('\n')) {
        if (!text.startsWith('[') && !text.trimmed().isEmpty())
            entries.push_back({line, text});
        ++line;
    }
    const auto count = [&](const char* prefix) {
        return std::ranges::count_if(entries,
                                     [&](const TableLine& entry) { return entry.Text.startsWith(prefix); });
    };

    // The keys are only counted: an entry's place in its table is its place in the file.
    const auto big5Count = static_cast<std::size_t>(count("BIG5"));
    const auto gbCount = std::min(static_cast<std::size_t>(count("GB")), entries.size() - big5Count);
    const std::span<const TableLine> all(entries);
    try {
        Table big5 = ReadCodes(NativePath(*fileName), all.first(big5Count));
        gbTable = ReadCodes(NativePath(*fileName), all.subspan(big5Count, gbCount));
        big5Table = std::move(big5);
    } catch (const ELanguageTableError&) {
        damagedTable = true;
        throw;
    }
}

void ClearLanguageTable() {
    gbTable = Table();
    big5Table = Table();
    damagedTable = false;
}

int GBIndex(const QByteArray& pair) {
    if (pair.size() < 2)
        return -1;
    const int lead = ByteAt(pair, 0);
    const int trail = ByteAt(pair, 1);
    for (const GBBlock& block : kGBBlocks) {
        if (block.Lead.Has(lead) && block.Trail.Has(trail))
            return block.FirstIndex + (lead - block.Lead.First) * block.Trail.Count() + trail -
                   block.Trail.First;
    }
    return -1;
}

int BIG5Index(const QByteArray& pair) {
    if (!IsBIG5Pair(pair) || ByteAt(pair, 0) < kBIG5FirstLead)
        return -1;
    const int trail = ByteAt(pair, 1);
    const int column = kBIG5LowTrail.Has(trail) ? trail - kBIG5LowTrail.First
                                                : kBIG5LowTrail.Count() + trail - kBIG5HighTrail.First;
    return (ByteAt(pair, 0) - kBIG5FirstLead) * (kBIG5LowTrail.Count() + kBIG5HighTrail.Count()) + column;
}

bool IsGBPair(const QByteArray& pair) {
    return pair.size() >= 2 && IsLeadByte(ByteAt(pair, 0)) && ByteAt(pair, 1) != 0x7F;
}

bool IsBIG5Pair(const QByteArray& pair) {
    return pair.size() >= 2 && IsLeadByte(ByteAt(pair, 0)) &&
           (kBIG5LowTrail.Has(ByteAt(pair, 1)) || kBIG5HighTrail.Has(ByteAt(pair, 1)));
}

std::uint16_t HexCodeToWord(const QByteArray& value) {
    const QByteArray digits = value.mid(1, 4);
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    if (digits.size() < 4 || !std::ranges::all_of(digits, isDigit))
        throw EConvertError("'" + QString::fromLatin1(value.trimmed()) + "' is not a valid character code");
    return digits.toUShort(nullptr, 16);
}

QByteArray WordToDBCS(std::uint16_t code) {
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return QByteArray(bytes, 2);
}

QChar CodePageCharToWide(int codePage, const QByteArray& text) {
    const QString wide = DecodeText(text, codePage);
    return wide.isEmpty() ? QChar() : wide.front();
}

QByteArray WideCharToCodePage(int codePage, QChar character) {
    return EncodeText(character, codePage);
}

}  // namespace tessor

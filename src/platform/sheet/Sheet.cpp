#include "platform/sheet/Sheet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Wording.h"
#include "platform/system/CodePage.h"

namespace tessor {
namespace {

constexpr int kLongestName = 31;
constexpr int kLongestText = 32767;
constexpr int kLongestFormat = 255;
constexpr int kMostFormats = 200;
constexpr int kPaletteSize = 56;
constexpr int kNumberWidth = 14;

// Powers of two; the recent texts are few enough to cost nothing beside the records.
constexpr int kRecentTexts = 4096;
constexpr int kFirstSlots = 1024;

QString FromUtf16(const QByteArray& bytes) {
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

}  // namespace

Sheet::Sheet() {
    StyleNumber({});  // the plain style is the first
}

int Sheet::FormatTable::Intern(const QString& text) {
    if (const auto known = Numbers.constFind(text); known != Numbers.constEnd())
        return *known;
    Texts += text;
    return *Numbers.insert(text, static_cast<int>(Texts.size()) - 1);
}

Sheet::CellTexts::CellTexts() : slots_(kFirstSlots), recent_(kRecentTexts) {}

QString Sheet::CellTexts::Text(int number) {
    return FromUtf16(spool_.Read(2 * Start(number), 2 * (ends_[number] - Start(number))));
}

void Sheet::CellTexts::Index(quint64 entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = (entry >> 32) & mask;
    while (slots_[slot] != 0)
        slot = (slot + 1) & mask;
    slots_[slot] = entry;
}

int Sheet::CellTexts::Intern(const QString& text) {
    const std::size_t hash = qHash(text, 0);
    Recent& recent = recent_[hash % kRecentTexts];
    if (recent.Number >= 0 && recent.Text == text)
        return recent.Number;

    // The slots are found by the high half of the hash, which they keep, so that they can move without the
    // texts.
    const quint64 tag = static_cast<quint64>(hash) >> 32;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = tag & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const int number = static_cast<int>(static_cast<quint32>(slots_[slot])) - 1;
        if (slots_[slot] >> 32 == tag && Text(number) == text) {
            recent = {text, number};
            return number;
        }
    }

    const int number = Count();
    spool_.Append(QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size()));
    ends_.push_back(Start(number) + text.size());
    // Half full at most, so that a search ends soon.
    if (2 * ends_.size() > slots_.size()) {
        std::vector<quint64> former(2 * slots_.size());
        std::swap(former, slots_);
        for (const quint64 entry : former) {
            if (entry != 0)
                Index(entry);
        }
    }
    Index(tag << 32 | static_cast<quint32>(number + 1));
    recent = {text, number};
    return number;
}

QString Sheet::CellTexts::Reader::Next() {
    const qint64 size = texts_.ends_[number_] - texts_.Start(number_);
    ++number_;
    return FromUtf16(bytes_.Take(2 * size));
}

Sheet::Cell& Sheet::At(int row, int column) {
    // The one limit that a user can meet.
    if (row < 0 || row >= kMostRows)
        throw Exception(Say("工作表最多容纳%1行。", "A sheet holds no more than %1 rows.").arg(kMostRows));
    if (column < 0 || column >= kMostColumns)
        throw Exception(
            Say("工作表最多容纳%1列。", "A sheet holds no more than %1 columns.").arg(kMostColumns));
    if (row < row_)
        throw Exception(
            Say("工作表的第%1行已经写完。", "Row %1 of the sheet is already written.").arg(row + 1));
    if (row > row_) {
        Finish();
        row_ = row;
    }
    rowCount_ = std::max(rowCount_, row + 1);
    if (column >= std::ssize(columnWidths_))
        columnWidths_.resize(column + 1);
    if (column >= std::ssize(cells_))
        cells_.resize(columnWidths_.size());
    return cells_[column];
}

void Sheet::SetName(const QString& name) {
    const auto forbidden = [](QChar c) { return QStringView(u":\\/?*[]").contains(c); };
    if (name.isEmpty() || name.size() > kLongestName || std::ranges::any_of(name, forbidden))
        throw Exception(Say("“%1”不能作为工作表的名称。", "\"%1\" cannot be the name of a sheet.").arg(name));
    name_ = name;
}

void Sheet::SetText(int row, int column, const QString& text) {
    if (text.size() > kLongestText)
        throw Exception(
            Say("单元格最多容纳%1个字符。", "A cell holds no more than %1 characters.").arg(kLongestText));
    Cell& cell = At(row, column);
    cell.Holds = text.isEmpty() ? Cell::kBlank : Cell::kText;
    cell.Text = text.isEmpty() ? 0 : texts_.Intern(text);
    columnWidths_[column] = std::max(columnWidths_[column], ByteLength(text));
}

void Sheet::SetNumber(int row, int column, double value) {
    if (!std::isfinite(value))
        throw Exception(Say("单元格只能容纳有限的数值。", "A cell holds only finite numbers."));
    Cell& cell = At(row, column);
    cell.Holds = Cell::kNumber;
    cell.Number = value;
    columnWidths_[column] = std::max(columnWidths_[column], kNumberWidth);
}

void Sheet::SetNumberFormat(int row, int column, const QString& format) {
    if (format.size() > kLongestFormat ||
        (formats_.Texts.size() >= kMostFormats && !formats_.Numbers.contains(format)))
        throw Exception(Say("工作表不能使用数值格式“%1”。", "The sheet cannot take the number format \"%1\".")
                            .arg(format));
    At(row, column).Format = format.isEmpty() ? 0 : formats_.Intern(format) + 1;
}

void Sheet::SetFontColor(int row, int column, int colorIndex) {
    CheckIndex(colorIndex - 1, kPaletteSize);
    At(row, column).Color = colorIndex;
}

}  // namespace tessor

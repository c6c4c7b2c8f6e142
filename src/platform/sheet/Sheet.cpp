/*
 * Collects the cells of one sheet a row at a time. The cell setters check their value and then go
 * through At, which checks the place, puts the previous row away when a later one begins, and
 * hands out the cell to change. Only the current row stays in memory as cells, while the column
 * widths, the texts and the number formats gather over the whole sheet until it is written.
 */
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

}  // namespace

Sheet::Sheet() {
    StyleNumber({});  // the plain style is the first
}

// Numbers count from 0 in the order of first use, so a format's number is also its index in Texts.
int Sheet::FormatTable::Intern(const QString& text) {
    if (const auto known = Numbers.constFind(text); known != Numbers.constEnd())
        return *known;
    Texts += text;
    return *Numbers.insert(text, static_cast<int>(Texts.size()) - 1);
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
    // Finish writes the cells under the old row_, so it must run before row_ changes. Skipped rows
    // leave nothing behind: going from row 2 to row 5 puts away row 2 alone.
    if (row > row_) {
        Finish();
        row_ = row;
    }
    rowCount_ = std::max(rowCount_, row + 1);
    if (column >= std::ssize(columnWidths_))
        columnWidths_.resize(column + 1);
    // The row gets as many cells as the sheet has had columns so far, which is at least column +
    // 1. The reference handed out holds only until the next call, which may move or clear the
    // cells.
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
    // Checked before At, so that a refused text neither starts a new row nor widens the sheet.
    if (text.size() > kLongestText)
        throw Exception(
            Say("单元格最多容纳%1个字符。", "A cell holds no more than %1 characters.").arg(kLongestText));
    Cell& cell = At(row, column);
    // An empty text makes the cell blank and takes no number among the shared texts.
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

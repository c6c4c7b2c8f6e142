/*
 * Paints amounts in grid cells like a ruled ledger, one digit to a narrow cell. PaintCell looks up
 * the field's decimals, has LayOut divide the rectangle, and then draws the lines and the digits
 * from the same Ledger, so the two line up. Fields that are not listed are left untouched. Changed
 * tells listeners and repaints the grid.
 */
#include "controls/CurrencyStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"

namespace tessor {

// The digit cells of one grid cell. The first also takes the pixels that are left over.
struct TCurrencyStyle::Ledger {
    QRect Bounds;
    int Count;
    int Decimals;
    int CellWidth;
    int Gap;

    // Width 100 with 9 cells of 10 and gaps of 1 leaves 2 pixels. Left puts them before cell 0, so
    // the last cell ends exactly at the right edge.
    int Extra() const { return Bounds.width() - Gap * (Count - 1) - Count * CellWidth; }
    int Left(int cell) const { return Bounds.x() + Extra() + cell * (Gap + CellWidth); }
    QRect Cell(int cell) const { return {Left(cell), Bounds.y(), CellWidth, Bounds.height()}; }
};

TCurrencyStyle::TCurrencyStyle(TControl& grid) : grid_(grid) {
    // Also catches changes made to the font object itself, past SetCurrencyFont.
    font_.OnChange = [this](QObject*) { Changed(); };
}

void TCurrencyStyle::Changed() {
    OnChange(this);
    grid_.Invalidate();
}

// Takes over the currency font and no other setting. A null source or one of another class throws.
void TCurrencyStyle::Assign(QObject* source) {
    const auto* other = qobject_cast<TCurrencyStyle*>(source);
    if (!other)
        throw EConvertError("Cannot assign a " + (source ? ClassName(*source) : "nil") +
                            " to a TCurrencyStyle");
    SetCurrencyFont(other->font_);
}

void TCurrencyStyle::SetEnabled(bool enabled) {
    Set(enabled_, enabled, enabled != enabled_);
}

void TCurrencyStyle::SetCurrencyNames(const QString& names) {
    // "MB005=3;MB006" becomes two entries. They are replaced before the change is announced, so a
    // repaint already finds the new ones.
    entries_ = SplitLines(QString(names).replace(u';', u'\n'));
    Set(names_, names, names != names_);
}

void TCurrencyStyle::SetCurrencyFont(const TFont& font) {
    // Assigning the font to itself would otherwise clear its style below.
    if (&font == &font_)
        return;
    font_.Assign(font);
    font_.SetStyle({});
}

void TCurrencyStyle::SetNegativeFont(const TFont& font) {
    negativeFont_.Assign(font);
    if (Value < 0)
        Changed();
}

int TCurrencyStyle::CHNWidth() const {
    const QString sample = "分";
    const int averageWidth = (ENGWidth() + ENGWidth() / 2) / 2;
    // An ideograph is two average characters wide.
    QFont narrowed = font_.ToQFont();
    // With ENGWidth 8 the average is 6 and the target 12; a sample 16 wide is then stretched to 75
    // percent. The inner limit prevents division by zero, the outer one a stretch of 0.
    narrowed.setStretch(
        std::max(QFont::Unstretched * 2 * averageWidth / std::max(font_.TextWidth(sample), 1), 1));
    return QFontMetrics(narrowed).horizontalAdvance(sample);
}

void TCurrencyStyle::SetDecimalNumber(int decimals) {
    if (decimals >= 0 && decimals < digits_)
        Set(decimals_, decimals);
}

void TCurrencyStyle::SetDigitalNumber(int digits) {
    if (digits >= decimals_ && digits <= kMaxDigits)
        Set(digits_, digits);
}

void TCurrencyStyle::SetMaxLength(int length) {
    if (length >= 0 && length <= kMaxDigits)
        maxLength_ = length;
}

// No value means that the field is not a currency field. A name listed without a number, or with
// one that cannot be read, gets the general decimals.
std::optional<int> TCurrencyStyle::DecimalsOf(const QString& fieldName) const {
    if (IndexOfName(entries_, fieldName) < 0 && !entries_.contains(fieldName, Qt::CaseInsensitive))
        return std::nullopt;
    return StrToIntDef(ValueOf(entries_, fieldName), decimals_);
}

TCurrencyStyle::Ledger TCurrencyStyle::LayOut(const QRect& rect, int decimals, int digitWidth) {
    const int gap = std::max(lineWidth_, 0);
    // With fixed cells the column width decides the digit count, and painting overwrites digits_:
    // width 100, gap 1 and a digit of 7 give 100 / 9 = 11 cells.
    if (FixColWidth)
        digits_ = rect.width() / (gap + digitWidth + 1);
    const int count = std::max(digits_, 1);
    const int cellWidth = FixColWidth ? digitWidth + 1 : (rect.width() - gap * (count - 1)) / count;
    // The decimals stay below the count, so at least one cell is left for the integer part.
    return {rect, count, std::clamp(decimals, 0, count - 1), cellWidth, gap};
}

void TCurrencyStyle::PaintCell(TCanvas& canvas, const QRect& rect, const QString& fieldName, double amount,
                               int gridLineWidth, bool blank) {
    const std::optional<int> decimals =
        enabled_ && !fieldName.isEmpty() ? DecimalsOf(fieldName) : std::nullopt;
    if (!decimals)
        return;
    if (useCellColor_)
        Color = canvas.Brush.Color;

    // A canvas of its own leaves the grid's font, brush and pen as they are.
    QPainter& painter = canvas.Painter();
    painter.save();
    const ScopeExit restore([&] { painter.restore(); });
    // The clip reaches up over the grid line because PaintLines starts there, and it stays within
    // the clip already set.
    painter.setClipRect(rect.adjusted(0, -gridLineWidth, 0, 0), Qt::IntersectClip);
    TCanvas own(painter);
    own.Font.Assign(amount < 0 && showNegativeFont_ ? negativeFont_ : font_);
    own.Brush.Color = amount < 0 && showNegativeColor_ ? negativeColor_ : Color;

    const Ledger ledger = LayOut(rect, *decimals, own.TextWidth("0"));
    // The background and lines are drawn for blank and zero cells too, so the ruling has no holes.
    own.FillRect(rect);
    PaintLines(own, ledger, gridLineWidth);
    if (!blank && !(zeroEmpty_ && amount == 0))
        PaintAmount(own, ledger, amount);
}

void TCurrencyStyle::PaintLines(TCanvas& canvas, const Ledger& ledger, int gridLineWidth) const {
    for (int cell = 1; cell < ledger.Count; ++cell) {
        // With 9 cells and 2 decimals, the line before cell 7 gives 0 and is the decimal line;
        // those before cells 4 and 1 give 3 and 6 and mark thousands.
        const int integerDigits = ledger.Count - ledger.Decimals - cell;  // to the right of this line
        const TColor color = integerDigits == 0       ? decimalColor_
                             : integerDigits % 3 == 0 ? thousandsColor_
                                                      : lineColor_;
        // Each starts on the grid's line above the cell, so that it runs unbroken down the column.
        canvas.Painter().fillRect(ledger.Left(cell) - ledger.Gap, ledger.Bounds.y() - gridLineWidth,
                                  ledger.Gap, ledger.Bounds.height() + gridLineWidth, ToQColor(color));
    }
}

void TCurrencyStyle::PaintAmount(TCanvas& canvas, const Ledger& ledger, double amount) const {
    // The symbol needs a cell of its own, so the digits can never take the first one from it.
    const int room = ledger.Count - (symbol_.isEmpty() ? 0 : 1);
    // 1234.5 with 2 decimals becomes 123450, as the decimal line stands for the point. A minus
    // sign takes a cell like a digit.
    QString digits = FormatFixed(showNegativeSign_ ? amount : std::abs(amount), ledger.Decimals).remove(u'.');
    // Too many digits, or cells too narrow for one: a cut amount would read as another.
    if (digits.size() > room || ledger.CellWidth < canvas.TextWidth("0"))
        digits = QString(room, u'#');

    const int spare = ledger.Bounds.height() - canvas.TextHeight();
    const int y = ledger.Bounds.y() + (layout_ == tlCenter ? spare / 2 + 1 : layout_ == tlBottom ? spare : 0);
    // Digits are set from the right: 6 of them in 9 cells start at cell 3.
    const int first = ledger.Count - static_cast<int>(digits.size());
    if (!symbol_.isEmpty()) {
        // An aligned symbol stays in the first cell, otherwise it stands just before the digits.
        // In the first cell its place also takes in the spare pixels, and it is centred over both.
        const int cell = symbolAligned_ ? 0 : first - 1;
        const int extra = cell == 0 ? ledger.Extra() : 0;
        const QRect place = ledger.Cell(cell).adjusted(-extra, 0, 0, 0);
        canvas.TextRect(place, place.x() + extra / 2 + (ledger.CellWidth - canvas.TextWidth(symbol_)) / 2, y,
                        symbol_);
    }
    const int inset = (ledger.CellWidth - canvas.TextWidth("0")) / 2;
    for (int cell = first; cell < ledger.Count; ++cell)
        canvas.TextRect(ledger.Cell(cell), ledger.Left(cell) + inset, y, digits.at(cell - first));
}

}  // namespace tessor

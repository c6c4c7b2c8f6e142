/*
 * Draws the parts that grid cells share, and keeps a grid of texts with a current cell, an anchor
 * and the selection spanned between them. Keys, the wheel and the mouse each work out a target
 * cell and hand it to MoveTo, which asks LeaveCell and OnSelectCell before it changes the current
 * cell. Changes to the number of rows, columns or fixed ones go through ShapeChanged, which brings
 * the counts and the current cell back within their limits. DrawCell paints in layers, so a later
 * step covers an earlier one.
 */
#include "platform/ui/Grids.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

#include "platform/ui/ItemList.h"

namespace tessor {

namespace {

constexpr int kRowPadding = 5;
constexpr int kCheckBoxSize = 14;
constexpr int kInitialCount = 5;

}  // namespace

int TCustomGrid::DefaultRowHeight() const {
    // Zero or less means unset: a text height of 16 then gives rows of 21, and a new font changes
    // them without another call.
    return defaultRowHeight_ > 0 ? defaultRowHeight_ : Font()->TextHeight() + kRowPadding;
}

void TCustomGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    LayoutChanged();
}

void TCustomGrid::DrawCellFrame(TCanvas& canvas, const QRect& rect, TColor lineColor,
                                bool withRowLines) const {
    const auto line = [&](const QRect& place, TColor color) {
        canvas.Painter().fillRect(place, ToQColor(color));
    };
    // QRect::right() would be one pixel less. The lower and right lines lie just outside the cell:
    // for a cell at x 10 with width 64, the right line is at x 74.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    if (withRowLines && LineSize().height() > 0) {
        line({rect.x(), rect.y(), rect.width(), 1}, clWhite);
        // One pixel wider on both sides, so that the line also crosses the vertical lines next to
        // the cell.
        line({rect.x() - 1, bottom, rect.width() + 2, 1}, lineColor);
    }
    if (LineSize().width() > 0) {
        line({rect.x(), rect.y(), 1, rect.height()}, clWhite);
        line({right, rect.y() - 1, 1, rect.height() + 1}, lineColor);
    }
}

// A text wider than its cell ends in an ellipsis, which shows that it is cut.
void TCustomGrid::DrawCellText(TCanvas& canvas, const QRect& rect, const QString& text,
                               TAlignment alignment) const {
    if (text.isEmpty())
        return;
    // The same inset room serves for shortening and for drawing, so the shortened text fits
    // between the margins.
    const QRect room = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    canvas.DrawText(room, QFontMetrics(canvas.Font.ToQFont()).elidedText(text, Qt::ElideRight, room.width()),
                    ToQt(alignment) | Qt::AlignVCenter | Qt::TextSingleLine);
}

void TCustomGrid::DrawCheckBox(TCanvas& canvas, const QRect& rect, bool checked) {
    QStyleOptionButton option;
    InitStyleOption(option);
    option.palette.setColor(QPalette::Base, ToQColor(clWindow));
    option.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {kCheckBoxSize, kCheckBoxSize}, rect);
    // Keeps only the enabled flag of the widget's state. Focus or hovering belongs to the whole
    // grid and must not show in each box.
    option.state = (option.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    Widget()->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &canvas.Painter());
}

bool TCustomGrid::StartsTyping(const QEvent& event) {
    const auto* key = dynamic_cast<const QKeyEvent*>(&event);
    // An event that is no key press counts as typing. The null test comes first because the later
    // tests read the key. Keys such as Return give no printable text and so do not start the
    // editor.
    return !key || key->key() == Qt::Key_F2 || (!key->text().isEmpty() && key->text()[0].isPrint()) ||
           DropDownList::OpensList(key);
}

TGridCoord TCustomGrid::NextCell(bool forward) const {
    // Stepping past a row's end goes on in the next row. With five columns, one fixed, forward
    // from column 4 of row 2 gives column 1 of row 3, and backward from column 1 of row 2 gives
    // column 4 of row 1.
    TGridCoord cell{Col() + (forward ? 1 : -1), Row()};
    if (cell.X >= ColCount())
        cell = {FixedCols(), Row() + 1};
    else if (cell.X < FixedCols())
        cell = {ColCount() - 1, Row() - 1};
    // Only the row can still be out of range here. Callers recognise the empty coordinate by its
    // negative X.
    return cell.Y >= FixedRows() && cell.Y < RowCount() ? cell : TGridCoord();
}

TStringGrid::TStringGrid(TComponent* owner)
    : TCustomGrid(owner), rows_(kInitialCount), colCount_(kInitialCount) {
    SetSize(320, 120);
}

// The counts are raised first, since std::clamp needs a lower limit that does not exceed the upper
// one. The selection shrinks to the current cell. EnterCell runs even if that cell stayed where it
// was, and neither LeaveCell nor OnSelectCell is asked.
void TStringGrid::ShapeChanged() {
    colCount_ = std::max(colCount_, fixedCols_ + 1);
    rows_.resize(std::max(RowCount(), fixedRows_ + 1));
    current_ = {std::clamp(current_.X, fixedCols_, colCount_ - 1),
                std::clamp(current_.Y, fixedRows_, RowCount() - 1)};
    anchor_ = current_;
    EnterCell();
    LayoutChanged();
}

void TStringGrid::SetColCount(int count) {
    colCount_ = count;
    ShapeChanged();
}

void TStringGrid::SetRowCount(int count) {
    // Without the lower limit the loop would not end: RemoveRow gets a blank row back from
    // ShapeChanged once only the fixed rows are left.
    while (RowCount() > std::max(count, fixedRows_ + 1))
        RemoveRow(RowCount() - 1);
    while (RowCount() < count)
        InsertRow(RowCount());
}

void TStringGrid::SetFixedCols(int count) {
    // Makes the first column after the fixed ones current. ShapeChanged then adds a column if
    // needed: two fixed columns in a grid of two make it three wide.
    current_.X = fixedCols_ = std::max(count, 0);
    ShapeChanged();
}

void TStringGrid::SetFixedRows(int count) {
    current_.Y = fixedRows_ = std::max(count, 0);
    ShapeChanged();
}

void TStringGrid::InsertRow(int row) {
    // One more than the last row is allowed, which appends.
    CheckIndex(row, RowCount() + 1);
    rows_.emplace(rows_.begin() + row);
    // An insertion at or above the current row pushes it down: with row 2 current, a new row 2
    // makes row 3 current.
    current_.Y += current_.Y >= row ? 1 : 0;
    ShapeChanged();
}

void TStringGrid::RemoveRow(int row) {
    CheckIndex(row, RowCount());
    rows_.erase(rows_.begin() + row);
    // Only a removal above the current row shifts it. When the current row itself goes, the row
    // below takes its number, or ShapeChanged steps back to the new last row.
    current_.Y -= current_.Y > row ? 1 : 0;
    ShapeChanged();
}

// Goes through SetCell, so an override sees each column being emptied. The row keeps its height.
void TStringGrid::ClearRow(int row) {
    for (int col = 0; col < colCount_; ++col)
        SetCell(col, row, {});
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    // Widths set for single columns are dropped too, so all columns take the new default.
    colWidths_.clear();
    LayoutChanged();
}

void TStringGrid::SetColWidth(int col, int width) {
    colWidths_[col] = width;
    LayoutChanged();
}

int TStringGrid::RowHeight(int row) const {
    // A stored height of zero means the default, which also answers for rows outside the grid.
    return row >= 0 && row < RowCount() && rows_[row].Height > 0 ? rows_[row].Height : DefaultRowHeight();
}

void TStringGrid::SetRowHeight(int row, int height) {
    CheckIndex(row, RowCount());
    rows_[row].Height = height;
    LayoutChanged();
}

void TStringGrid::SetOptions(TGridOptions options) {
    options_ = options;
    LayoutChanged();
}

QString TStringGrid::Cell(int col, int row) const {
    CheckIndex(col, colCount_);
    CheckIndex(row, RowCount());
    // A row's list reaches only as far as its last written column, and value() gives an empty text
    // beyond that.
    return rows_[row].Texts.value(col);
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    CheckIndex(col, colCount_);
    CheckIndex(row, RowCount());
    QStringList& texts = rows_[row].Texts;
    // Grows the list to reach this column but never shortens it, which would lose the texts to its
    // right.
    texts.resize(std::max<qsizetype>(texts.size(), col + 1));
    texts[col] = text;
    Invalidate();
}

bool TStringGrid::MoveTo(int col, int row, bool extendSelection) {
    CheckIndex(col, colCount_);
    CheckIndex(row, RowCount());
    // A fixed cell is refused before LeaveCell is asked, and moving to the cell that is already
    // current does not leave it.
    bool canSelect = !IsFixed(col, row) && (current_ == TGridCoord{col, row} || LeaveCell());
    if (canSelect)
        OnSelectCell(this, col, row, canSelect);
    // LeaveCell or the handler may have removed rows since the check above, so the row is compared
    // again.
    if (!canSelect || row >= RowCount())
        return false;
    current_ = {col, row};
    // Keeping the anchor is what extends the selection. Any other move puts it on the new cell, so
    // just that cell is selected.
    if (!extendSelection || !options_.testFlag(goRangeSelect))
        anchor_ = current_;
    EnterCell();
    ScrollIntoView(col, row);
    return true;
}

QRect TStringGrid::Selection() const {
    // Takes the corners in either order and includes both: anchor (3, 4) and current cell (1, 2)
    // give columns 1 to 3 and rows 2 to 4.
    return QRect::span({anchor_.X, anchor_.Y}, {current_.X, current_.Y});
}

QSize TStringGrid::LineSize() const {
    return {options_.testFlag(goVertLine) ? GridLineWidth() : 0,
            options_.testFlag(goHorzLine) ? GridLineWidth() : 0};
}

bool TStringGrid::CanSize(Qt::Orientation direction, int) const {
    return options_.testFlag(direction == Qt::Horizontal ? goColSizing : goRowSizing);
}

void TStringGrid::DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) {
    const bool fixed = IsFixed(col, row);
    const bool current = current_ == TGridCoord{col, row};
    if (fixed)
        canvas.Brush.Color = clBtnFace;
    PrepareCell(canvas, col, row);
    // The current cell is highlighted like the rest of the selection only with
    // goDrawFocusSelected, or while a grid without goEditing lacks the focus.
    const bool highlightCurrent =
        options_.testFlag(goDrawFocusSelected) || (!Focused() && !options_.testFlag(goEditing));
    // Set after PrepareCell, so the selection's colours win over those chosen for the cell.
    if (Enabled() && Selection().contains(col, row) && (!current || highlightCurrent)) {
        canvas.Brush.Color = clHighlight;
        canvas.Font.SetColor(clHighlightText);
    }
    canvas.FillRect(rect);
    DrawCellFrame(canvas, rect, fixed ? clBtnShadow : clSilver);
    DrawContent(canvas, col, row, rect);
    if (current && Focused())
        canvas.DrawFocusRect(rect);
}

void TStringGrid::DrawContent(TCanvas& canvas, int col, int row, const QRect& rect) {
    DrawCellText(canvas, rect, Cell(col, row), taLeftJustify);
}

void TStringGrid::CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint) {
    if (button == Qt::LeftButton && cell.X >= 0)
        MoveTo(cell.X, cell.Y, shift.testFlag(Qt::ShiftModifier));
}

void TStringGrid::MouseMove(TShiftState shift, int x, int y) {
    TCustomGrid::MouseMove(shift, x, y);
    const TGridCoord cell = MouseCoord(x, y);
    // A drag extends the selection only if its press set the anchor, so not after a refused press.
    // Comparing with the current cell keeps small movements within it from asking OnSelectCell
    // again.
    if (options_.testFlag(goRangeSelect) && PressedCell() == anchor_ && cell.X >= 0 && cell != current_)
        MoveTo(cell.X, cell.Y, true);
}

bool TStringGrid::MouseWheel(TShiftState, int steps, QPoint) {
    bool handled = false;
    (steps < 0 ? OnMouseWheelDown : OnMouseWheelUp)(this, handled);
    // Positive steps turn upwards: three steps from row 5 lead to row 2. The clamp stops at the
    // first row that is not fixed and at the last one.
    if (!handled)
        SetRow(std::clamp(Row() - steps, fixedRows_, RowCount() - 1));
    return true;
}

bool TStringGrid::WantsKey(int key, TShiftState shift) const {
    // Tab is claimed only while a cell follows in its direction, so not at the grid's last cell,
    // nor without goTabs.
    return key == Qt::Key_Tab && CellForKey(key, shift).X >= 0;
}

TGridCoord TStringGrid::CellForKey(int key, TShiftState shift) const {
    const bool control = shift.testFlag(Qt::ControlModifier);
    if (shift.testFlag(Qt::AltModifier))
        return {};
    switch (key) {
        case Qt::Key_Tab:
            return options_.testFlag(goTabs) && !control ? NextCell(!shift.testFlag(Qt::ShiftModifier))
                                                         : TGridCoord();
        case Qt::Key_Left: return {std::max(Col() - 1, fixedCols_), Row()};
        case Qt::Key_Right: return {std::min(Col() + 1, colCount_ - 1), Row()};
        case Qt::Key_Home: return {fixedCols_, control ? fixedRows_ : Row()};
        case Qt::Key_End: return {colCount_ - 1, control ? RowCount() - 1 : Row()};
        default: break;
    }
    // Keys not handled above are left to RowForKey, and the column stays the same.
    const std::optional<int> row = RowForKey(key, Row());
    return row ? TGridCoord{Col(), *row} : TGridCoord();
}

void TStringGrid::KeyDown(int& key, TShiftState shift) {
    TCustomGrid::KeyDown(key, shift);
    const TGridCoord cell = CellForKey(key, shift);
    if (cell.X < 0)
        return;
    // Clears the key to mark it as used, even if MoveTo then refuses. Shift with Tab means
    // backward, so it must not extend the selection.
    const bool extend = std::exchange(key, 0) != Qt::Key_Tab && shift.testFlag(Qt::ShiftModifier);
    MoveTo(cell.X, cell.Y, extend);
}

}  // namespace tessor

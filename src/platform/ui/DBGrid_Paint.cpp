// Painting titles, the indicator and records.
#include <QPainter>
#include <QPolygonF>
#include <optional>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/DBGrid.h"

namespace tessor {

namespace {

// Paints the grid on top of what the base class provides. PaintRow sets paintedRow_ and holds a
// RowPeek while the base class paints one row, and DrawCell sends each cell to the indicator, the
// title or the record drawing. The cell methods read field values without naming a row, so record
// cells must be drawn from within PaintRow. Colours and fonts are settled on the canvas first,
// then offered to the event handlers, and only then used to fill and write.
constexpr TColor kFixedLineColor = clBlack;
constexpr TColor kDataLineColor = clBtnShadow;
constexpr int kDropMarkWidth = 3;

// An arrow while browsing, a text cursor while editing and a star for a new record.
void DrawStateMark(QPainter& painter, TDataSetState state) {
    // The marks are drawn around the origin, which DrawIndicator has moved to the middle of the
    // cell.
    if (state == dsEdit) {
        painter.drawLines({QLineF(0, -4, 0, 4), QLineF(-2, -4, 2, -4), QLineF(-2, 4, 2, 4)});
    } else if (state == dsInsert) {
        painter.drawLines({QLineF(0, -4, 0, 4), QLineF(-3.5, -2, 3.5, 2), QLineF(-3.5, 2, 3.5, -2)});
    } else {
        painter.drawPolygon(QPolygonF({{-2, -4}, {2, 0}, {-2, 4}}));
    }
}

}  // namespace

void TwwDBGrid::PaintCells(TCanvas& canvas) {
    TCustomGrid::PaintCells(canvas);
    // Drawn after the cells so that the mark lies over them. Without a drop target the rectangle
    // is empty.
    if (const QRect target = CellRect(dropCol_, 0); !target.isEmpty()) {
        // A column dragged to the right lands behind its target and one dragged to the left in
        // front of it. For a target at 100 that is 50 wide, the mark is centred on 150 or on 99.
        const int x = dropCol_ > PressedCell().X ? target.x() + target.width() : target.x() - 1;
        canvas.Painter().fillRect(x - kDropMarkWidth / 2, 0, kDropMarkWidth, ClientHeight(),
                                  ToQColor(clHighlight));
    }
}

void TwwDBGrid::PaintRow(TCanvas& canvas, const Span& row, const std::vector<Span>& cols) {
    // The former value comes back when the row is done.
    const ScopedValue painted(paintedRow_, row.Index);
    std::optional<RowPeek> peek;
    // Title rows have no record to look at. With one title row, grid row 3 shows record 2. The
    // peek must last until the base class has painted the row.
    if (row.Index >= FixedRows())
        peek.emplace(*DataSet(), row.Index - FixedRows());
    TCustomGrid::PaintRow(canvas, row, cols);
}

void TwwDBGrid::DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) {
    // Set before the cell is drawn, so that OnCalcTitleAttributes or OnCalcCellColors can still
    // replace it.
    if (row < FixedRows() || col < FixedCols())
        canvas.Brush.Color = TitleColor;
    if (!FieldOfColumn(col))
        DrawIndicator(canvas, rect);
    else if (row < FixedRows())
        DrawTitle(canvas, col, rect);
    else
        DrawRecordCell(canvas, col, rect);
    // Comes last, or the cell's own background would cover it. With dgRowSelect no single cell is
    // marked.
    if (col == Col() && row == Row() && Focused() && !options_.testFlag(dgRowSelect))
        canvas.DrawFocusRect(rect);
}

void TwwDBGrid::DrawIndicator(TCanvas& canvas, const QRect& rect) {
    canvas.FillRect(rect);
    DrawCellFrame(canvas, rect, kFixedLineColor);
    if (paintedRow_ < FixedRows())
        return;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect).center() + QPointF(0.5, 0));
    painter.setPen(ToQColor(TextColor()));
    painter.setBrush(ToQColor(TextColor()));
    // The state mark of the current record takes the place of the dot for a selected one.
    if (PaintsCurrentRecord())
        DrawStateMark(painter, DataSet()->State());
    else if (IsSelected())
        painter.drawEllipse(QPointF(), 1.5, 1.5);
    painter.restore();
}

void TwwDBGrid::DrawTitle(TCanvas& canvas, int col, const QRect& rect) {
    TField* field = FieldOfColumn(col);
    TAlignment alignment = TitleAlignment;
    // Stays negative, meaning no image, unless OnCalcTitleImage sets it.
    int image = -1;
    canvas.Font.Assign(titleFont_);
    if (!Enabled())
        canvas.Font.SetColor(clGrayText);
    // The handler may change the font, brush and alignment, so it has to run before the background
    // is filled and the label measured.
    OnCalcTitleAttributes(this, field->FieldName(), canvas.Font, canvas.Brush, alignment);
    OnCalcTitleImage(this, field, image);
    canvas.FillRect(rect);
    DrawCellFrame(canvas, rect, kFixedLineColor);

    // A pressed title shifts its label by one pixel, but not once the press has become a drag with
    // a drop target.
    const bool pressed = TitleButtons && dropCol_ < 0 && PressedCell() == TGridCoord{col, 0};
    QRect text = rect.adjusted(kTextMargin, 0, -kTextMargin, 0).translated(pressed ? QPoint(1, 1) : QPoint());
    // Compared below with the room of all lines together: with 60 pixels and two lines, a label of
    // 130 exceeds 120 and is set to the left.
    const int labelWidth = canvas.TextWidth(field->DisplayLabel());
    if (TitleImageList && image >= 0) {
        // The image sits at the right edge and the text ends just before it. In a title from 0
        // that is 80 wide, an image of 16 starts at 64 and the text ends at 63.
        const int left = rect.x() + rect.width() - TitleImageList->Width;
        TitleImageList->Draw(canvas, left, rect.y() + (rect.height() - TitleImageList->Height) / 2, image);
        text.setRight(left - 1);
    }
    // A label that does not fit shows its beginning.
    if (labelWidth > text.width() * titleLines_)
        alignment = taLeftJustify;
    canvas.DrawText(
        text, field->DisplayLabel(),
        ToQt(alignment) | Qt::AlignVCenter | (titleLines_ > 1 ? Qt::TextWordWrap : Qt::TextSingleLine));
}

void TwwDBGrid::DrawRecordCell(TCanvas& canvas, int col, const QRect& rect) {
    // An open editor holds the focus in place of the grid, and the grid should still look active.
    const bool active = Focused() || editor_;
    const bool current = PaintsCurrentRecord() && (col == Col() || options_.testFlag(dgRowSelect));
    TGridDrawState state;
    state.setFlag(gdFixed, col < FixedCols());
    state.setFlag(gdSelected, current);
    state.setFlag(gdFocused, current && active);
    // Fixed columns stay plain. A selected record is highlighted regardless of focus, the current
    // cell only while the grid is active or dgAlwaysShowSelection is set.
    const bool highlight =
        col >= FixedCols() &&
        (IsSelected() || (current && (active || options_.testFlag(dgAlwaysShowSelection))));
    if (highlight) {
        canvas.Brush.Color = clHighlight;
        canvas.Font.SetColor(clHighlightText);
    }
    // Runs after the highlight colours are set, so the handler sees them and has the last word.
    DoCalcCellColors(FieldOfColumn(col), state, highlight, canvas.Font, canvas.Brush);
    DrawDataCell(canvas, rect, col - IndicatorOffset());
}

void TwwDBGrid::DoCalcCellColors(TField* field, TGridDrawState state, bool highlight, TFont& font,
                                 TBrush& brush) {
    OnCalcCellColors(this, field, state, highlight, font, brush);
}

// Text is trimmed first, so " Y " matches "Y", and text that does not match counts as unchecked.
// Fields other than booleans need a first entry in CheckValues, which DrawDataCell and
// ToggleCheckBox test for beforehand.
bool TwwDBGrid::IsChecked(const Column& column) const {
    TField& field = *column.Field;
    return field.DataType() == ftBoolean ? field.AsBoolean()
                                         : SameText(Trim(field.Text()), column.CheckValues[0]);
}

void TwwDBGrid::DrawDataCell(TCanvas& canvas, const QRect& rect, int index) {
    const TField* field = Field(index);
    canvas.FillRect(rect);
    DrawCellFrame(canvas, rect, index + IndicatorOffset() < FixedCols() ? kFixedLineColor : kDataLineColor);
    // A column without a field still gets its background and frame.
    if (!field)
        return;
    const bool number = qobject_cast<const TNumericField*>(field);
    // CheckValues go before the field's type, so a numeric field can show a check box. Text wraps
    // only in a cell at least two lines high: at a text height of 16, from 32 pixels on.
    if (!columns_[index].CheckValues.isEmpty())
        DrawCheckBox(canvas, rect, IsChecked(columns_[index]));
    else if (number)
        DrawCellText(canvas, rect,
                     NumberInRoom(canvas.Font, GetFieldText(index), rect.width() - 2 * kTextMargin),
                     field->Alignment());
    else if (options_.testFlag(dgWordWrap) && rect.height() >= 2 * canvas.TextHeight())
        canvas.DrawText(rect.adjusted(kTextMargin, 1, -kTextMargin, 0), GetFieldText(index),
                        ToQt(field->Alignment()) | Qt::TextWordWrap);
    else
        DrawCellText(canvas, rect, GetFieldText(index), field->Alignment());
}

}  // namespace tessor

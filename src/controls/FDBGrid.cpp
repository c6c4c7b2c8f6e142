/*
 * Paints records in alternating colours and carries the pattern on below the last row.
 * DoCalcCellColors leaves the colour of the row in lastBandColor_, and PaintBand flips it for each
 * band, so the rows must be painted before the bands. Cells in both go through the currency style,
 * and a click in the band area can append a record.
 */
#include "controls/FDBGrid.h"

#include <QPainter>

#include "controls/BtChkBox.h"
#include "platform/core/Text.h"

namespace tessor {

void TFDBGridColors::Set(TColor& member, TColor color) {
    if (std::exchange(member, color) != color)
        grid_.Invalidate();
}

void TFDBGrid::SetGrawGridInBlank(bool draw) {
    if (std::exchange(drawBands_, draw) != draw)
        LayoutChanged();
}

void TFDBGrid::DoCalcCellColors(TField* field, TGridDrawState state, bool highlight, TFont& font,
                                TBrush& brush) {
    if (DataSet()) {
        if (state == gdFixed)
            return;
        // Kept apart from the brush colour, so the bands continue the alternation even when the
        // last row shows the focus colour. If that row is record 7, the first band takes the even
        // colour.
        lastBandColor_ = DataSet()->RecNo() % 2 == 0 ? colors_.EvenRecColor() : colors_.OddRecColor();
        brush.Color = PaintsCurrentRecord() ? colors_.FocusRecColor() : lastBandColor_;
        font.SetColor(Font()->Color());
    }
    TwwDBGrid::DoCalcCellColors(field, state, highlight, font, brush);
}

void TFDBGrid::DrawDataCell(TCanvas& canvas, const QRect& rect, int index) {
    TwwDBGrid::DrawDataCell(canvas, rect, index);
    // Painted over the inherited cell; text that is not a number counts as 0.
    if (const TField* field = Field(index); field && currency_.Enabled())
        currency_.PaintCell(canvas, rect, field->FieldName(), TryStrToFloat(field->AsString()).value_or(0),
                            GridLineWidth(), false);
}

void TFDBGrid::DrawCheckBox(TCanvas& canvas, const QRect& rect, bool checked) {
    // The tick reaches beyond the box, which sits at the left of its picture.
    const TBitmap& ticked = CheckBoxGlyph(cbChecked);
    // Both states are centred by the size of the ticked picture, so the box does not shift when
    // its value changes.
    canvas.Draw(rect.x() + (rect.width() - ticked.Width()) / 2 + 2,
                rect.y() + (rect.height() - ticked.Height()) / 2 + 1,
                checked ? ticked : CheckBoxGlyph(cbUnchecked));
}

int TFDBGrid::DataHeight() const {
    const std::vector<Span> rows = Spans(Qt::Vertical);
    // Without rows the result is minus one line, so that the first band, which starts a line
    // further down, begins at 0.
    return rows.empty() ? -LineSize().height() : rows.back().Start + rows.back().Size;
}

void TFDBGrid::PaintCells(TCanvas& canvas) {
    TwwDBGrid::PaintCells(canvas);
    const int dataHeight = DataHeight();
    const int room = BottomEdge() - dataHeight;
    if (!drawBands_ || room < 0)
        return;
    const std::vector<Span> cols = Spans(Qt::Horizontal);
    const int line = LineSize().height();
    // With rows ending at 61, a row height of 20, a line of 1 and a bottom edge of 100, bands
    // start at 62 and 83, the second cut to 17 pixels.
    for (int top = dataHeight; top <= dataHeight + room; top += DefaultRowHeight() + line)
        PaintBand(canvas, top + line, cols);
}

void TFDBGrid::PaintBand(TCanvas& canvas, int top, const std::vector<Span>& cols) {
    lastBandColor_ = lastBandColor_ == colors_.OddRecColor() ? colors_.EvenRecColor() : colors_.OddRecColor();
    const int height = std::min(DefaultRowHeight(), BottomEdge() - top);
    if (height <= 0)
        return;
    for (const Span& col : cols) {
        const bool fixed = col.Index < FixedCols();
        const QRect rect(col.Start, top, col.Size, height);
        canvas.Brush = {fixed ? TitleColor : lastBandColor_};
        canvas.FillRect(rect);
        DrawCellFrame(canvas, rect, fixed ? clBlack : clBtnShadow, height == DefaultRowHeight());
        if (const TField* field = FieldOfColumn(col.Index))
            currency_.PaintCell(canvas, rect, field->FieldName(), 0, GridLineWidth(), true);
    }
}

int TFDBGrid::DataColumnAt(int x) const {
    for (const Span& col : Spans(Qt::Horizontal)) {
        // The leftmost scrolling column does not own its first pixel, while each column owns the
        // grid line after it.
        const bool beyondLeftEdge = col.Index == LeftCol() ? x > col.Start : x >= col.Start;
        if (col.Index >= FixedCols() && beyondLeftEdge && x < col.Start + col.Size + LineSize().width())
            return col.Index;
    }
    return -1;
}

void TFDBGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Measured before the inherited handler runs, since that may change the rows the user clicked
    // below.
    const bool inBands = y > DataHeight() && y < BottomEdge();
    TwwDBGrid::MouseDown(button, shift, x, y);
    const int col = DataColumnAt(x);
    if (!inBands || col < 0)
        return;
    // An untouched new record at the end is reused, and only the column changes. One elsewhere is
    // cancelled first, so that no empty record is left behind.
    if (!InsertsUntouchedRecord() || !DataSet()->Eof()) {
        if (InsertsUntouchedRecord())
            DataSet()->Cancel();
        if (!CanInsert())
            return;
        HideEditor();
        DataSet()->Append();
    }
    if (!Options().testFlag(dgRowSelect))
        SetSelectedIndex(col - IndicatorOffset());
}

}  // namespace tessor

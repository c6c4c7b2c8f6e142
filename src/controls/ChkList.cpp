/*
 * Draws list items with a check mark and toggles them by Space or by a click in the mark. The
 * state is kept as the item's data in the list, so there is no second array to hold in step.
 * MarkBox serves both drawing and hit testing, which keeps the clickable area where the mark is
 * drawn.
 */
#include "controls/ChkList.h"

#include <QPainter>
#include <algorithm>

namespace tessor {
namespace {

constexpr int kMarkLeft = 4;
constexpr int kTextIndent = 8;
constexpr int kLastBoxStyle = 2;
constexpr int kLastArrowStyle = 4;

// The marks are drawn in a square of this size, and scaled to the mark box.
constexpr double kMarkGrid = 18;

void DrawBox(QPainter& painter, const QColor& color, bool ticked) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // At 18 pixels the half coordinates centre the one-unit line on whole pixels, which keeps it
    // sharp.
    painter.drawRect(QRectF(2.5, 3.5, 11, 11));
    if (ticked) {
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{5, 9}, {7.5, 12}, {15, 3}}));
    }
}

void DrawArrow(QPainter& painter, const QColor& color, bool up) {
    // Mirrors the arrow within the grid, so y becomes 18 - y and the tip moves from 2 to 16.
    // DrawMark's restore undoes it.
    if (!up) {
        painter.translate(0, kMarkGrid);
        painter.scale(1, -1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({{8, 2}, {14, 9}, {10, 9}, {10, 16}, {6, 16}, {6, 9}, {2, 9}}));
}

}  // namespace

TFCheckListBox::TFCheckListBox(TComponent* owner) : TListBox(owner) {
    SetStyle(lbOwnerDrawFixed);
    Font()->SetName("宋体");
    Font()->SetSize(11);
    SetItemHeight(24);
}

// The state is stored before the event, so a handler that asks for Checked gets the new one.
void TFCheckListBox::SetChecked(int index, bool checked) {
    Items()->SetData(index, checked);
    Invalidate();
    OnCheck(this, index);
}

void TFCheckListBox::SetBarColor(TColor color) {
    barColor_ = color;
    Invalidate();
}

void TFCheckListBox::SetBoxSize(int size) {
    // With an item height of 24, a size of 30 becomes 24.
    boxSize_ = std::min(size, ItemHeight());
    Invalidate();
}

void TFCheckListBox::SetCheckStyle(int style) {
    checkStyle_ = style;
    Invalidate();
}

void TFCheckListBox::DrawItem(TCanvas& canvas, int index, const QRect& rect, bool selected) {
    // A handler takes over the whole item, its mark included.
    if (OnDrawItem) {
        TListBox::DrawItem(canvas, index, rect, selected);
        return;
    }
    if (selected)
        canvas.Brush.Color = barColor_;
    canvas.FillRect(rect);
    // The text starts 8 pixels in, or 26 with a mark of 18. That mark covers 4 to 22, which leaves
    // a gap of 4.
    int left = rect.x() + kTextIndent;
    if (checkStyle_ > 0) {
        DrawMark(canvas, MarkBox(rect), Checked(index), selected);
        left += boxSize_;
    }
    DrawItemText(canvas, rect.adjusted(left - rect.x(), 0, 0, 0), Items()->At(index));
}

void TFCheckListBox::DrawItemText(TCanvas& canvas, const QRect& rect, const QString& text) {
    canvas.TextOut(rect.x(), rect.y() + (rect.height() - canvas.TextHeight()) / 2, text);
}

void TFCheckListBox::KeyDown(int& key, TShiftState shift) {
    TListBox::KeyDown(key, shift);
    // The index is negative while no item is current.
    if (key == Qt::Key_Space && ItemIndex() >= 0)
        Toggle(ItemIndex());
}

void TFCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TListBox::MouseDown(button, shift, x, y);
    const int index = ItemAtPos({x, y}, true);
    if (button == Qt::LeftButton && index >= 0 && MarkBox(ItemRect(index)).contains(x, y))
        Toggle(index);
}

QRect TFCheckListBox::MarkBox(const QRect& item) const {
    return {kMarkLeft, item.y() + (item.height() - boxSize_) / 2, boxSize_, boxSize_};
}

void TFCheckListBox::DrawMark(TCanvas& canvas, const QRect& box, bool checked, bool selected) const {
    // Each pair of styles has a red mark and a black one; the even style swaps what they mean.
    const bool red = checked == (checkStyle_ % 2 == 1);
    const TColor black = selected ? clHighlightText : clBlack;
    const QColor color = ToQColor(red ? clRed : black);

    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / kMarkGrid, box.height() / kMarkGrid);
    if (checkStyle_ <= kLastBoxStyle)
        DrawBox(painter, color, red);
    else if (checkStyle_ <= kLastArrowStyle)
        DrawArrow(painter, color, red);
    painter.restore();
}

}  // namespace tessor

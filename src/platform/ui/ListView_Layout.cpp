// How the list view lays out and paints its items, and what keys and the mouse do to them.
#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/ListView.h"

namespace tessor {

namespace {

constexpr int kIconWidth = 70;
constexpr int kSmallIconWidth = 130;
constexpr int kIconCaptionLines = 2;
constexpr int kPadding = 2;
constexpr TColor kIdleSelectionColor = RGB(215, 215, 215);

// An icon's caption breaks between words where it can, and a caption that its lines cannot hold ends in an
// ellipsis.
QString IconCaptionLines(const QString& caption, const QFont& font, int width) {
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == kIconCaptionLines - 1) {
            lines +=
                QFontMetrics(font).elidedText(caption.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines += caption.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join('\n');
}

}  // namespace

// The room for a scroll bar is always left, so that the bar's coming cannot change the rows.
int TListView::UsableWidth() const {
    return std::max(Width() - Screen().ScrollBarSize(), 1);
}

int TListView::ItemsPerRow() const {
    return style_ == vsIcon || style_ == vsSmallIcon
               ? std::max(UsableWidth() / (style_ == vsIcon ? kIconWidth : kSmallIconWidth), 1)
               : 1;
}

int TListView::ColCount() const {
    return style_ == vsReport ? std::max(columns_.Count(), 1) : ItemsPerRow();
}

int TListView::RowCount() const {
    return FixedRows() + (items_.Count() + ItemsPerRow() - 1) / ItemsPerRow();
}

int TListView::ColWidth(int col) const {
    if (style_ != vsReport || columns_.Count() == 0)
        return UsableWidth() / ItemsPerRow();
    const TListColumn& column = columns_.GetItem(col);
    if (!column.AutoSize)
        return column.Width();
    int spare = UsableWidth();
    int sharing = 0;
    for (const auto& other : columns_) {
        spare -= other->AutoSize ? 0 : other->Width();
        sharing += other->AutoSize ? 1 : 0;
    }
    return std::max(spare / sharing, Font()->TextWidth(column.Caption()) + 2 * kTextMargin);
}

void TListView::SetColWidth(int col, int width) {
    columns_.GetItem(col).AutoSize = false;
    columns_.GetItem(col).SetWidth(width);
}

bool TListView::CanSize(Qt::Orientation direction, int index) const {
    return direction == Qt::Horizontal && FixedRows() > 0 && index < columns_.Count();
}

QSize TListView::ImageSize() const {
    return Images() ? QSize(Images()->Width, Images()->Height) : QSize(0, 0);
}

int TListView::RowHeight(int) const {
    const int text = Font()->TextHeight();
    if (style_ == vsIcon)
        return ImageSize().height() + kIconCaptionLines * text + 4 * kPadding;
    return std::max(ImageSize().height(), text) + 2 * kPadding;
}

TGridCoord TListView::CellOf(int index) const {
    return {index % ItemsPerRow(), FixedRows() + index / ItemsPerRow()};
}

TListItem* TListView::ItemIn(TGridCoord cell) const {
    const int index = (cell.Y - FixedRows()) * ItemsPerRow() + (style_ == vsReport ? 0 : cell.X);
    return cell.Y >= FixedRows() && index < items_.Count() ? &items_.GetItem(index) : nullptr;
}

QRect TListView::ItemRect(int index) const {
    return CellRect(CellOf(index).X, CellOf(index).Y);
}

QRect TListView::CaptionRect(const QRect& cell) const {
    if (style_ == vsIcon)
        return cell.adjusted(kPadding, ImageSize().height() + 3 * kPadding, -kPadding, 0);
    return cell.adjusted(Images() ? ImageSize().width() + 2 * kPadding : 0, 0, 0, 0);
}

void TListView::DrawHeader(TCanvas& canvas, int col, const QRect& rect) {
    canvas.Brush.Color = clBtnFace;
    canvas.Pen = {clBtnShadow};
    canvas.Rectangle(rect.adjusted(-1, 0, 0, 0));
    if (col < columns_.Count()) {
        const TListColumn& column = columns_.GetItem(col);
        canvas.DrawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0), column.Caption(),
                        ToQt(col == 0 ? taLeftJustify : column.Alignment) | Qt::AlignVCenter);
    }
}

void TListView::DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) {
    if (row < FixedRows())
        return DrawHeader(canvas, col, rect);
    const TListItem* item = ItemIn({col, row});
    if (!item)
        return;
    const int column = style_ == vsReport ? col : 0;
    const QRect label = column == 0 ? CaptionRect(rect) : rect;
    if (item->Selected() && (column == 0 || RowSelect) && (Focused() || !HideSelection)) {
        canvas.Brush.Color = Focused() ? clHighlight : kIdleSelectionColor;
        canvas.Font.SetColor(Focused() ? clHighlightText : TextColor());
        canvas.FillRect(label);
    }
    if (column == 0 && Images()) {
        const QSize spare = rect.size() - ImageSize();
        const QPoint offset =
            style_ == vsIcon ? QPoint(spare.width() / 2, 2 * kPadding) : QPoint(kPadding, spare.height() / 2);
        Images()->Draw(canvas, rect.x() + offset.x(), rect.y() + offset.y(), item->ImageIndex, Enabled());
    }
    if (style_ == vsIcon) {
        canvas.DrawText(label, IconCaptionLines(item->Caption(), canvas.Font.ToQFont(), label.width()),
                        Qt::AlignHCenter | Qt::AlignTop);
    } else {
        // The first column, which has the picture, is always aligned to the left.
        const QRect text = label.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const TAlignment alignment = column == 0 ? taLeftJustify : columns_.GetItem(column).Alignment;
        const QString shown = QFontMetrics(canvas.Font.ToQFont())
                                  .elidedText(item->ColumnText(column), Qt::ElideRight, text.width());
        canvas.DrawText(text, shown, ToQt(alignment) | Qt::AlignVCenter | Qt::TextSingleLine);
    }
    if (column == 0 && Focused() && !item->Selected() &&
        item == (current_ ? current_.data() : &items_.GetItem(0)))
        canvas.DrawFocusRect(label);
}

void TListView::PlaceEditor() {
    const QRect cell = edited_ ? ItemRect(edited_->Index()) : QRect();
    if (cell.isEmpty())
        return EndEdit(false);
    QRect place = CaptionRect(cell);
    place.setHeight(Font()->TextHeight() + 3 * kPadding);
    ShowInplace(*edit_, place);
}

void TListView::CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) {
    const QPointer<TListItem> item = ItemIn(cell);
    const bool wasEditing = edited_;
    EndEdit(true);
    if (cell.Y >= 0 && cell.Y < FixedRows())
        return;
    pressedSelected_ = item && item->Selected() && SelCount() == 1 && !wasEditing &&
                       shift == Qt::NoModifier && CaptionRect(ItemRect(item->Index())).contains(position);
    if (button == Qt::LeftButton || !item || !item->Selected())
        Choose(item, shift);
}

void TListView::CellClicked(TGridCoord cell) {
    if (cell.Y >= FixedRows()) {
        if (pressedSelected_ && !ReadOnly)
            editDelay_.start(QApplication::doubleClickInterval());
    } else if (ColumnClick && cell.X < columns_.Count()) {
        OnColumnClick(this, cell.X);
    }
}

void TListView::DblClick() {
    editDelay_.stop();
    pressedSelected_ = false;
    TCellView::DblClick();
}

bool TListView::WantsKey(int key, TShiftState) const {
    return edited_ && (key == Qt::Key_Return || key == Qt::Key_Escape);
}

void TListView::KeyDown(int& key, TShiftState shift) {
    editDelay_.stop();
    if (edited_) {
        if (WantsKey(key, shift))
            EndEdit(std::exchange(key, 0) == Qt::Key_Return);
        return;
    }
    TCellView::KeyDown(key, shift);
    const int last = items_.Count() - 1;
    if (key == Qt::Key_F2 && !ReadOnly) {
        key = 0;
        return EditCaption();
    }
    const int index = current_ ? current_->Index() : 0;
    const std::optional<int> row = RowForKey(key, CellOf(index).Y);
    const bool sideways = ItemsPerRow() > 1 && (key == Qt::Key_Left || key == Qt::Key_Right);
    if (last < 0 || shift.testFlag(Qt::AltModifier) || !(row || sideways || key == Qt::Key_Space))
        return;
    int target = index;
    if (key == Qt::Key_Home || key == Qt::Key_End)
        target = key == Qt::Key_Home ? 0 : last;
    else if (current_ && row)
        target += (*row - CellOf(index).Y) * ItemsPerRow();
    else if (current_ && sideways)
        target += key == Qt::Key_Left ? -1 : 1;
    key = 0;
    Choose(&items_.GetItem(std::clamp(target, 0, last)), shift);
}

void TListView::DoExit() {
    EndEdit(true);
    TCellView::DoExit();
}

}  // namespace tessor

/*
 * Keeps the lines, the selection and the current index in the control itself, so that they work
 * before a widget exists. ShowItems and ShowSelection push this state into the widget;
 * ReadSelection takes the user's choice back. While syncing_ is set, ItemsChanged and
 * ReadSelection return at once, which stops the control from answering its own changes. Clicks are
 * raised from DefaultKey and MouseUp, not from the widget's selection signal, so selecting in code
 * raises none here.
 */
#include "platform/ui/ListBox.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/core/Scope.h"
#include "platform/ui/ItemList.h"

namespace tessor {

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    SetSize(121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    FocusOnClick = true;
    ClickOnRelease = false;
    items_.OnChange = [this](QObject*) { ItemsChanged(); };
}

void TListBox::ItemsChanged() {
    if (syncing_)
        return;
    if (sorted_) {
        // Change notices that the sort itself causes come back to ItemsChanged and end there. The
        // flag falls back at the end of the block, before the selection is carried over.
        const ScopedValue syncing(syncing_, true);
        SortLines(items_);
    }
    const QStringList before = std::exchange(known_, items_.Lines());
    itemIndex_ = FollowLine(before, known_, itemIndex_);
    QSet<int> selected;
    for (const int index : std::as_const(selected_))
        selected.insert(FollowLine(before, known_, index));
    // Deleted lines have all become -1, which the set holds once, so one removal drops them.
    // ShowSelection relies on indexes that exist.
    selected.remove(-1);
    selected_ = selected;
    ShowItems();
}

void TListBox::SetItemIndex(int index) {
    // An index out of range clears the selection, whereas SetSelected checks its index first.
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    selected_.clear();
    if (itemIndex_ >= 0)
        selected_.insert(itemIndex_);
    ShowSelection();
}

void TListBox::SetSelected(int index, bool selected) {
    CheckIndex(index, items_.Count());
    if (!multiSelect_) {
        // Deselecting an item that is not the current one changes nothing: with item 3 chosen,
        // clearing 5 leaves 3 alone.
        if (selected || index == itemIndex_)
            SetItemIndex(selected ? index : -1);
        return;
    }
    if (selected)
        selected_.insert(itemIndex_ = index);
    else
        selected_.remove(index);
    ShowSelection();
}

void TListBox::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    UpdateLook();
    // Reduces a multiple selection to the current item, or to nothing when there is none, and
    // shows that in the new mode.
    SetItemIndex(itemIndex_);
}

void TListBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    ItemsChanged();
}

void TListBox::SetStyle(TListBoxStyle style) {
    style_ = style;
    Invalidate();
}

int TListBox::ItemHeight() const {
    return RowHeightFor(*Font(), itemHeight_);
}

void TListBox::SetItemHeight(int height) {
    itemHeight_ = height;
    UpdateLook();
}

int TListBox::TopIndex() const {
    const auto* list = ExistingWidget<ItemListWidget>();
    // Used as a row number, so ItemAtPos and ItemRect count on the list scrolling by whole rows.
    return list ? list->verticalScrollBar()->value() : 0;
}

int TListBox::ItemAtPos(QPoint position, bool existing) {
    if (!ClientRect().contains(position))
        return -1;
    // With row 10 on top and rows 16 high, y = 40 gives 10 + 40 / 16 = 12. If there are just 12
    // items, that is past the end and `existing` decides the answer.
    const int index = TopIndex() + position.y() / ItemHeight();
    return index < items_.Count() ? index : existing ? -1 : items_.Count();
}

QRect TListBox::ItemRect(int index) {
    return {0, (index - TopIndex()) * ItemHeight(), ClientWidth(), ItemHeight()};
}

QRect TListBox::ClientRect() const {
    const auto* list = ExistingWidget<ItemListWidget>();
    // Until the list shows, its viewport has no dependable size, so the area is worked out with a
    // border of one pixel on each side.
    return list && list->isVisible() ? list->viewport()->rect() : QRect(0, 0, Width() - 2, Height() - 2);
}

void TListBox::DrawItem(TCanvas& canvas, int index, const QRect& rect, bool selected) {
    if (style_ != lbStandard && OnDrawItem)
        OnDrawItem(this, canvas, index, rect, selected);
    else
        canvas.DrawTabbedText(rect.adjusted(3, 0, 0, 0), items_.At(index), TabWidth);
}

QWidget* TListBox::CreateWidget(QWidget* parent) {
    auto* list = new ItemListWidget(*this, std::bind_front(&TListBox::DrawItem, this), parent);
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { ReadSelection(); });
    return list;
}

void TListBox::UpdateLook() {
    TWinControl::UpdateLook();
    if (auto* list = ExistingWidget<ItemListWidget>()) {
        list->setSelectionMode(multiSelect_ ? QListWidget::ExtendedSelection : QListWidget::SingleSelection);
        list->SetRowHeight(ItemHeight());
    }
}

void TListBox::ShowItems() {
    if (auto* list = ExistingWidget<ItemListWidget>()) {
        // Refilling the widget can change its selection; without the flag, ReadSelection would
        // overwrite selected_ before ShowSelection has restored it.
        const ScopedValue syncing(syncing_, true);
        list->SetLines(items_.Lines());
    }
    ShowSelection();
}

void TListBox::ShowSelection() {
    auto* list = ExistingWidget<ItemListWidget>();
    if (!list)
        return;
    const ScopedValue syncing(syncing_, true);
    // Moves the current row without selecting it; the rows in selected_ are then selected one by
    // one.
    list->setCurrentRow(itemIndex_, QItemSelectionModel::Clear);
    list->clearSelection();
    for (const int index : std::as_const(selected_))
        list->item(index)->setSelected(true);
}

void TListBox::ReadSelection() {
    if (syncing_)
        return;
    const auto* list = ExistingWidget<ItemListWidget>();
    selected_.clear();
    for (const QModelIndex& row : list->selectionModel()->selectedRows())
        selected_.insert(row.row());
    // In single selection the selected row counts, not the current one, because Qt can have a
    // current row with nothing selected.
    itemIndex_ = multiSelect_ ? list->currentRow() : selected_.isEmpty() ? -1 : *selected_.begin();
}

void TListBox::DefaultKey(QEvent* event) {
    const int before = itemIndex_;
    TWinControl::DefaultKey(event);
    ReadSelection();
    // Qt selects nothing when a key leads to the row that it made current on taking the focus.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    // Qt numbers the keys from Home to PageDown in one run that also holds End, the arrows and
    // PageUp.
    if (selected_.isEmpty() && key >= Qt::Key_Home && key <= Qt::Key_PageDown)
        SetItemIndex(ExistingWidget<ItemListWidget>()->currentRow());
    if (itemIndex_ != before)
        Click();
}

void TListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // A click handler may delete this list box, so the base class is called only if it still
    // exists. Unlike a key, a click on the item already chosen counts again.
    const QPointer self(this);
    ReadSelection();
    if (button == Qt::LeftButton && TakePress() && itemIndex_ >= 0)
        Click();
    if (self)
        TWinControl::MouseUp(button, shift, x, y);
}

}  // namespace tessor

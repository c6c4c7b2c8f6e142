// The list view's items, order and selection.
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/ui/Application.h"

namespace tessor {

void TListColumn::SetCaption(const QString& caption) {
    caption_ = caption;
    view_.Invalidate();
}

void TListColumn::SetWidth(int width) {
    width_ = width;
    view_.LayoutChanged();
}

TListColumn& TListColumns::Add(const QString& caption) {
    TListColumn& column = TCollectionOf::Add(view_, caption);
    view_.LayoutChanged();
    return column;
}

void TListColumns::Clear() {
    TCollectionOf::Clear();
    view_.LayoutChanged();
}

TListItem::TListItem(TListView& view, QString caption) : view_(view), caption_(std::move(caption)) {
    subItems_.OnChange = [this](QObject*) { view_.Invalidate(); };
}

// Searches for the item's address, so no stored number has to follow when items move; the cost
// grows with the list.
int TListItem::Index() const {
    const TListItems& items = view_.items_;
    return static_cast<int>(std::ranges::find(items, this, &std::unique_ptr<TListItem>::get) - items.begin());
}

void TListItem::SetCaption(const QString& caption) {
    if (caption == caption_ || !view_.AllowsChange(*this))
        return;
    caption_ = caption;
    // The new caption must be in place first, as the sort compares it. OnChange follows last and
    // finds the item at its final index.
    view_.KeepSorted(*this);
    view_.OnChange(&view_, this);
}

void TListItem::SetSelected(bool selected) {
    if (selected == selected_ || !view_.AllowsChange(*this))
        return;
    // The others go first, so their handlers run before this item counts as selected. Their own
    // calls pass false and so do not come back to this branch.
    if (selected && !view_.MultiSelect)
        view_.UnselectOthers(this);
    selected_ = selected;
    view_.Invalidate();
    view_.OnChange(&view_, this);
    view_.OnSelectItem(&view_, this, selected);
}

TListItem& TListItems::GetItem(int index) const {
    CheckIndex(index, Count());
    return *items_[index];
}

TListItem& TListItems::Add(const QString& caption) {
    // The item must be in the list before KeepSorted asks for its Index. The reference outlasts
    // the sorting, which moves the pointers and not the items.
    TListItem& item = *items_.emplace_back(std::make_unique<TListItem>(view_, caption));
    view_.KeepSorted(item);
    return item;
}

void TListItems::Delete(int index) {
    CheckIndex(index, Count());
    // Destroys the item; current_, anchor_ and edited_ are QPointers and turn null by themselves
    // if they pointed to it.
    items_.erase(items_.begin() + index);
    view_.LayoutChanged();
}

void TListItems::Clear() {
    items_.clear();
    view_.ScrollTo(0, 0);
}

TListView::TListView(TComponent* owner) : TCellView(owner), columns_(*this), items_(*this) {
    SetSize(250, 150);
    edit_ = Create<InplaceOf<TEdit>>(this);
    editDelay_.setSingleShot(true);
    connect(&editDelay_, &QTimer::timeout, this, [this] {
        // The focus may have moved on while the timer ran, and an edit must not pull it back.
        if (Focused() && Showing())
            Guard([this] { EditCaption(); });
    });
}

void TListView::SetViewStyle(TViewStyle style) {
    style_ = style;
    LayoutChanged();
}

void TListView::SetShowColumnHeaders(bool show) {
    showHeaders_ = show;
    LayoutChanged();
}

TListItem* TListView::Selected() const {
    const auto found = std::ranges::find_if(items_, &TListItem::Selected);
    return found == items_.end() ? nullptr : found->get();
}

int TListView::SelCount() const {
    return static_cast<int>(std::ranges::count_if(items_, &TListItem::Selected));
}

void TListView::SetSelected(TListItem* item) {
    Choose(item, Qt::NoModifier);
}

bool TListView::AllowsChange(TListItem& item) {
    bool allow = true;
    OnChanging(this, &item, allow);
    return allow;
}

void TListView::UnselectOthers(const TListItem* kept) {
    // Goes by index and reads Count anew on each round, because SetSelected runs handlers that may
    // add or delete items, which would invalidate iterators.
    for (int index = 0; index < items_.Count(); ++index) {
        if (TListItem& item = items_.GetItem(index); &item != kept)
            item.SetSelected(false);
    }
}

// What a click or a key on the item does to the selection.
void TListView::Choose(TListItem* item, TShiftState shift) {
    current_ = item;
    if (!item)
        return UnselectOthers(nullptr);
    const TGridCoord cell = CellOf(item->Index());
    ScrollIntoView(-1, cell.Y);
    if (MultiSelect && anchor_ && shift.testFlag(Qt::ShiftModifier)) {
        // The braces make std::minmax return values; its two-argument form would return references
        // to temporaries. The anchor stays: from 5, Shift on 2 selects 2 to 5, and then Shift on 8
        // selects 5 to 8.
        const auto [first, last] = std::minmax({anchor_->Index(), item->Index()});
        for (int index = 0; index < items_.Count(); ++index)
            items_.GetItem(index).SetSelected(index >= first && index <= last);
        return;
    }
    anchor_ = item;
    const bool toggles = MultiSelect && shift.testFlag(Qt::ControlModifier);
    if (!toggles)
        UnselectOthers(item);
    // Handlers run by UnselectOthers may have deleted the item, so current_ is tested and used
    // instead of `item`. With Ctrl the state flips; otherwise the item ends up selected.
    if (current_)
        current_->SetSelected(!toggles || !current_->Selected());
}

bool TListView::Before(TListItem& a, TListItem& b) {
    int order = OnCompare ? 0 : a.Caption().compare(b.Caption(), Qt::CaseInsensitive);
    OnCompare(this, &a, &b, order);
    // Equal items answer false both ways round, as the sorting algorithms require.
    return order < 0;
}

void TListView::KeepSorted(TListItem& item) {
    if (sorted_) {
        auto& items = items_.items_;
        const auto place = items.begin() + item.Index();
        // Takes the item out to the end, so that the rest, already in order, can be searched by
        // halves for the first one it goes before. In A, C, D with A renamed to C, the rest is C,
        // D; the search stops at D, and the item lands after the equal C.
        std::rotate(place, place + 1, items.end());
        const auto target = std::partition_point(items.begin(), items.end() - 1,
                                                 [&](const auto& other) { return !Before(item, *other); });
        std::rotate(target, items.end() - 1, items.end());
    }
    // Also needed when the view is unsorted, since Add and SetCaption leave the new layout to this
    // call.
    LayoutChanged();
}

void TListView::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Turning sorting off leaves the items in the order they have.
    if (sorted)
        AlphaSort();
}

void TListView::AlphaSort() {
    // The handler may look at the list, and may raise, so the list stays whole until the order is known.
    std::vector<TListItem*> order;
    for (const auto& item : items_)
        order.push_back(item.get());
    // Stable, so items that compare equal keep their order.
    std::ranges::stable_sort(order, [this](TListItem* a, TListItem* b) { return Before(*a, *b); });
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Gives up the slot's old pointer without deleting the item, which `order` still lists and
        // another slot takes over. A plain reset would destroy it.
        static_cast<void>(items_.items_[index].release());
        items_.items_[index].reset(order[index]);
    }
    LayoutChanged();
}

void TListView::EditCaption() {
    TListItem* item = Selected();
    if (ReadOnly || !item || edited_)
        return;
    SetFocus();
    edited_ = item;
    edit_->SetText(item->Caption());
    ScrollIntoView(0, CellOf(item->Index()).Y);
    edit_->SelectAll();
}

void TListView::EndEdit(bool accept) {
    editDelay_.stop();
    // Cleared before the editor is hidden, so that a call arriving meanwhile finds no item and
    // cannot store the caption twice.
    const QPointer<TListItem> item = std::exchange(edited_, nullptr);
    HideInplace();
    if (!item || !accept)
        return;
    QString caption = edit_->Text();
    OnEdited(this, item, caption);
    // The handler may have deleted the item, which leaves the QPointer null. SetCaption still asks
    // OnChanging and puts the item in its sorted place.
    if (item)
        item->SetCaption(caption);
}

}  // namespace tessor

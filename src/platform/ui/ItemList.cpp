/*
 * Serves lists whose rows are painted by their control, and the list that drops down from a
 * control such as a combo box. ItemListWidget holds the texts, and its delegate calls the painter
 * for each row. DropDownList opens a Popup, which reports keys and clicks back through Close, and
 * Close tells the host the chosen index or -1. ChooseByKey changes the choice without opening the
 * list. The helpers at the top follow a line through a change, sort lines and settle row heights.
 */
#include "platform/ui/ItemList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/ui/Application.h"

namespace tessor {

// Finds where a line went by comparing the equal lines at both ends. If a, b, c, d becomes a, c,
// d, one line is equal at the start and two at the end: index 2 becomes 1, and index 1 gives -1
// because b is gone. Lists of equal size keep the index.
int FollowLine(const QStringList& before, const QStringList& after, int index) {
    if (index < 0 || before.size() == after.size())
        return index;
    if (index < std::ranges::mismatch(before, after).in1 - before.begin())
        return index;
    const qsizetype commonEnd =
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first - before.rbegin();
    return index >= before.size() - commonEnd ? index + static_cast<int>(after.size() - before.size()) : -1;
}

// An insertion sort that changes the list only through Move. The lines before i are already in
// order, and upper_bound puts a line after its equals, so lines that differ only in case keep
// their order.
void SortLines(TStrings& lines) {
    const auto precedes = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    for (int i = 1; i < lines.Count(); ++i) {
        // Fetched anew in each round, because a Move may invalidate iterators.
        const auto first = lines.Lines().begin();
        const auto place = std::upper_bound(first, first + i, lines.At(i), precedes);
        if (place != first + i)
            lines.Move(i, static_cast<int>(place - first));
    }
}

int RowHeightFor(const TFont& font, int wanted) {
    // A height that would cut the text is replaced: for a text height of 16, a wanted 15 gives 19,
    // while 16 stays.
    return wanted >= font.TextHeight() ? wanted : font.TextHeight() + 3;
}

class ItemListWidget::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(ItemListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The width hardly matters, since the list never scrolls sideways. The height is what sets
        // the rows.
        return {1, list_.rowHeight_};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const TControl* control = list_.control_;
        // The control may already be gone while the list still paints.
        if (!control)
            return;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        TCanvas canvas(*painter);
        canvas.Font.Assign(*control->Font());
        if (selected || !control->Enabled())
            canvas.Font.SetColor(selected ? clHighlightText : clGrayText);
        // A list that is a window of its own, as the drop-down is, uses the plain window colour
        // instead of the control's. A selected row of a disabled control gets the shadow colour.
        canvas.Brush.Color = !selected            ? (list_.isWindow() ? clWindow : control->Color())
                             : control->Enabled() ? clHighlight
                                                  : clBtnShadow;
        canvas.FillRect(option.rect);
        GuardPaint([&] { list_.painter_(canvas, index.row(), option.rect, selected); });
        if (option.state.testFlag(QStyle::State_HasFocus) && !list_.isWindow())
            canvas.DrawFocusRect(option.rect);
        painter->restore();
    }

private:
    ItemListWidget& list_;
};

ItemListWidget::ItemListWidget(TControl& control, Painter painter, QWidget* parent)
    : QListWidget(parent), control_(&control), painter_(std::move(painter)) {
    // The view does not own its delegate. The delegate is deleted as a child of the list.
    setItemDelegate(new Delegate(*this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
}

// Rows in use are given new texts instead of being rebuilt, so the current row and the scroll
// position can survive. With three rows and five lines, three are rewritten and two added.
void ItemListWidget::SetLines(const QStringList& lines) {
    // takeItem hands over ownership, hence the delete.
    while (count() > lines.size())
        delete takeItem(count() - 1);
    for (int row = 0; row < count(); ++row)
        item(row)->setText(lines[row]);
    addItems(lines.mid(count()));
}

void ItemListWidget::SetRowHeight(int height) {
    // The view remembers its layout, so a changed height shows only after a new one. An equal
    // height costs nothing.
    if (std::exchange(rowHeight_, height) != height)
        doItemsLayout();
}

class DropDownList::Popup : public ItemListWidget {
public:
    explicit Popup(DropDownList& list)
        : ItemListWidget(list.control_, std::bind_front(&Host::DrawChoice, &list.host_),
                         list.control_.Widget()),
          list_(&list) {
        setWindowFlags(Qt::Popup);
        // The click that closes the list must not reach the combo box, which would open it again.
        setAttribute(Qt::WA_NoMouseReplay);
        // Without tracking, itemEntered would come only while a button is held, and the selection
        // would not follow the pointer.
        setMouseTracking(true);
        setPalette(QApplication::palette());
        connect(this, &QListWidget::itemEntered, this,
                [this](QListWidgetItem* item) { setCurrentItem(item); });
        connect(this, &QListWidget::itemClicked, this, [this] { Finish(true); });
    }

    void Dismiss() {
        // Cleared before hide(), whose Hide event would otherwise call Close again. Deletion waits
        // because this often runs inside one of the popup's own event handlers.
        list_ = nullptr;
        hide();
        deleteLater();
    }

private:
    void Finish(bool accept) {
        if (list_)
            Guard([&] { list_->Close(accept); });
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Caught before the list view can use these keys itself. All but Escape accept the
            // current row, including Alt+Down.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                key == Qt::Key_Escape || OpensList(event)) {
                Finish(key != Qt::Key_Escape);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonPress &&
                   !rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            // A popup also receives presses outside its area, and these cancel.
            Finish(false);
            return true;
        } else if (event->type() == QEvent::Hide) {
            Finish(false);
        }
        return ItemListWidget::event(event);
    }

    DropDownList* list_;
};

DropDownList::~DropDownList() {
    // The host is not told of a choice here.
    if (popup_)
        static_cast<Popup*>(popup_.data())->Dismiss();
}

bool DropDownList::IsOpen() const {
    return !popup_.isNull();
}

QListWidget* DropDownList::Widget() const {
    return popup_;
}

void DropDownList::Open(int rows, int rowHeight, int width) {
    const QStringList texts = host_.ChoiceTexts();
    // The clamp below relies on at least one text.
    if (IsOpen() || texts.isEmpty() || !control_.Showing())
        return;
    popup_ = new Popup(*this);
    popup_->SetRowHeight(rowHeight);
    popup_->SetLines(texts);
    popup_->setCurrentRow(host_.ItemIndex());

    const int frame = 2 * popup_->frameWidth();
    if (width <= 0) {
        constexpr int kTextMargins = 10;
        for (const QString& text : texts)
            width = std::max(width, control_.Font()->TextWidth(text));
        // Room for the scroll bar is added only if some texts do not fit in the rows.
        width += kTextMargins + (texts.size() > rows ? Screen().ScrollBarSize() : 0);
    }
    const int shownRows = std::clamp(rows, 1, static_cast<int>(texts.size()));
    // Directly below the control and at least as wide. Five rows of 20 with a frame of 2 give a
    // height of 102.
    QRect place(control_.ClientToScreen({0, control_.Height()}),
                QSize(std::max(width, control_.Width()), shownRows * rowHeight + frame));
    const QRect screen = control_.Widget()->screen()->availableGeometry();
    if (place.bottom() > screen.bottom())
        place.translate(0, -place.height() - control_.Height());
    place.moveRight(std::min(place.right(), screen.right()));
    popup_->setGeometry(place);
    popup_->show();
    popup_->scrollToItem(popup_->currentItem());
}

void DropDownList::Close(bool accept) {
    if (!popup_)
        return;
    // The pointer is cleared before the host hears of the choice, so IsOpen already answers false
    // in Chosen and the host may open the list again.
    auto* popup = static_cast<Popup*>(std::exchange(popup_, nullptr).data());
    const int chosen = accept && !popup->selectedItems().isEmpty() ? popup->currentRow() : -1;
    popup->Dismiss();
    // The texts are asked for again, as they may have become fewer while the list was open. A
    // cancelled list also reports, with -1.
    host_.Chosen(chosen < host_.ChoiceTexts().size() ? chosen : -1);
}

bool DropDownList::OpensList(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    return press->key() == Qt::Key_Down && press->modifiers().testFlag(Qt::AltModifier);
}

int DropDownList::FindByStart(const QString& start, int from) const {
    const QStringList texts = host_.ChoiceTexts();
    for (int i = 0; i < texts.size() && !start.isEmpty(); ++i) {
        // Wraps around the end: with four texts and a start at 3, the order is 3, 0, 1, 2. An
        // empty start finds nothing.
        const int index = (from + i) % static_cast<int>(texts.size());
        if (texts[index].startsWith(start, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

// Expects a key press or an input method's event. With typing set, only Up and Down choose, and
// false leaves the rest to the text field. Otherwise the event counts as used even if nothing
// matches.
bool DropDownList::ChooseByKey(QEvent* event, bool typing) {
    const auto* press = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const int key = press ? press->key() : 0;
    const int current = host_.ItemIndex();
    // This is -1 for an empty list, and the limits below then make every index -1, so nothing is
    // chosen.
    const int last = static_cast<int>(host_.ChoiceTexts().size()) - 1;
    int index;
    if (key == Qt::Key_Down)
        index = std::min(current + 1, last);
    else if (key == Qt::Key_Up)
        index = std::min(std::max(current - 1, 0), last);
    else if (typing)
        return false;
    else if (key == Qt::Key_Home || key == Qt::Key_End)
        index = key == Qt::Key_End ? last : std::min(0, last);
    else
        index = FindByStart(press ? press->text() : static_cast<QInputMethodEvent*>(event)->commitString(),
                            current + 1);
    if (index >= 0 && index != current)
        host_.Chosen(index);
    return true;
}

}  // namespace tessor

/*
 * Lets the user pick sort columns by moving lines from a left list to a right one, whose order is
 * the sort order and whose arrow marks give the direction. Build creates the controls and must run
 * before the other methods, which work on its two list boxes. Double clicks, the buttons between
 * the lists and the arrow keys end in the same handlers, and Chosen and SetChosen carry the right
 * list out and in.
 */
#include "query/SortLists.h"

#include "platform/core/Text.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Labels.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr int kLabelHeight = 20;
constexpr int kButtonSize = 26;
constexpr int kGap = 6;
constexpr int kItemHeight = 20;
constexpr int kNoMarks = 0;
constexpr int kArrowMarks = 4;

class TColumnList : public TFCheckListBox {
public:
    using TFCheckListBox::TFCheckListBox;

protected:
    // The lines hold a tab between label and column, so they need their own drawing.
    void DrawItemText(TCanvas& canvas, const QRect& rect, const QString& text) override {
        DrawColumnLine(canvas, rect, text);
    }
};

}  // namespace

void DrawColumnLine(TCanvas& canvas, const QRect& rect, const QString& line) {
    constexpr int kLine = Qt::AlignVCenter | Qt::TextSingleLine;
    const QString label = TrimRight(line.section('\t', 0, 0));
    const QString column = line.section('\t', 1) + ' ';
    canvas.DrawText(rect, label, kLine);
    // The column is drawn at the right edge only when both texts fit side by side; otherwise the
    // label stands alone rather than being overwritten.
    if (canvas.TextWidth(label + ' ' + column) <= rect.width())
        canvas.DrawText(rect.adjusted(0, 0, -2, 0), TrimRight(column), kLine | Qt::AlignRight);
}

void SortLists::Build(TWinControl& page, const QRect& area) {
    page.Add<TLabel>("Label1", {area.topLeft(), QSize()})->SetCaption("设置排序字段");

    // The lists share what the buttons and two gaps leave: a width of 400 gives 181 for each, with
    // the buttons from 187 to 213 and the second list from 219.
    const QSize listSize((area.width() - kButtonSize) / 2 - kGap, area.height() - kLabelHeight);
    const int top = area.top() + kLabelHeight;
    const auto addList = [&](const QString& name, int left, int marks, TNotifyEvent onDblClick) {
        auto* list = page.Add<TColumnList>(name, {QPoint(left, top), listSize});
        list->Font()->SetName("新宋体");
        list->Font()->SetHeight(-13);
        list->SetItemHeight(kItemHeight);
        list->SetCheckStyle(marks);
        list->OnDblClick = std::move(onDblClick);
        list->OnKeyDown = {this, &SortLists::ListBoxKeyDown};
        return list;
    };
    ListBox1 = addList("ListBox1", area.left(), kNoMarks, {this, &SortLists::ListBox1DblClick});
    ListBox2 = addList("ListBox2", area.left() + area.width() - listSize.width(), kArrowMarks,
                       {this, &SortLists::ListBox2DblClick});
    ListBox1->SetMultiSelect(true);
    ListBox2->DragMode = dmAutomatic;
    ListBox2->OnDragOver = {this, &SortLists::ListBox2DragOver};
    ListBox2->OnDragDrop = {this, &SortLists::ListBox2DragDrop};

    const auto addButton = [&](const QString& name, const QString& caption, int y,
                               const TFCheckListBox& list) {
        auto* button = page.Add<TSpeedButton>(
            name, {area.left() + listSize.width() + kGap, y, kButtonSize, kButtonSize});
        button->SetCaption(caption);
        // The button copies the list's handler at this moment, so addList must have set OnDblClick
        // before.
        button->OnClick = list.OnDblClick;
    };
    const int middle = top + listSize.height() / 2;
    addButton("SpeedButton1", ">", middle - kButtonSize - kGap, *ListBox1);
    addButton("SpeedButton2", "<", middle + kGap, *ListBox2);
}

std::vector<SortItem> SortLists::Chosen() const {
    std::vector<SortItem> items;
    for (int i = 0; i < ListBox2->Items()->Count(); ++i)
        items.push_back({ListBox2->Items()->At(i), ListBox2->Checked(i)});
    return items;
}

void SortLists::SetChosen(const std::vector<SortItem>& items) {
    ListBox2->Clear();
    // Add answers the index of the new line, which is the one to mark.
    for (const SortItem& item : items)
        ListBox2->SetChecked(ListBox2->Items()->Add(item.Text), item.Descending);
}

void SortLists::ListBox1DblClick(QObject*) {
    CopySelectedCheckItems(ListBox1, ListBox2);
}

void SortLists::ListBox2DblClick(QObject*) {
    // The index is negative while no line is selected.
    if (ListBox2->ItemIndex() >= 0)
        ListBox2->Items()->Delete(ListBox2->ItemIndex());
}

// The buttons between the lists take no focus, so the arrow that points the same way does their work.
void SortLists::ListBoxKeyDown(QObject* sender, int& key, TShiftState) {
    if (key == (sender == ListBox1 ? Qt::Key_Right : Qt::Key_Left)) {
        // The key is consumed first, so that the list does not also move its selection with it.
        key = 0;
        static_cast<TControl*>(sender)->OnDblClick(sender);
    }
}

void SortLists::ListBox2DragOver(QObject*, QObject* source, int, int, bool& accept) {
    accept = source == ListBox2;
}

void SortLists::ListBox2DragDrop(QObject*, QObject* source, int x, int y) {
    if (source != ListBox2 || ListBox2->ItemIndex() < 0)
        return;
    const int below = ListBox2->ItemAtPos({x, y}, true);
    // A drop below the last line moves the item to the end: with three lines the target is 2.
    const int target = below < 0 ? ListBox2->Items()->Count() - 1 : below;
    ListBox2->Items()->Move(ListBox2->ItemIndex(), target);
    // The selection follows the moved line, so that a next step acts on the same one.
    ListBox2->SetItemIndex(target);
}

}  // namespace tessor

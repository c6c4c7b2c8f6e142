/*
 * Builds the panel's inner controls, passes their events on to the panel's own, and computes where
 * everything stands. The constructor creates the range panel and the list panel first, because the
 * edits, labels, list and buttons are placed on them. Changes of size, font, style or label words
 * lead to Arrange, which shows one of the two panels and places the contents of both. Hints and
 * column captions come from string lists whose OnChange copies them to the controls.
 */
#include <algorithm>
#include <utility>

#include "controls/SelectPnl.h"

namespace tessor {
namespace {

constexpr int kEditHeight = 24;
constexpr int kButtonSize = 23;
constexpr int kMargin = 2;
constexpr int kChoiceBoxLeft = 16;
// Added to the width of the caption's text to get the width of the check box.
constexpr int kChoiceBoxGlyphRoom = 24;

void MoveTo(TControl* control, int left, int top) {
    control->SetBounds({left, top, control->Width(), control->Height()});
}

int RightOf(const TControl* control) {
    return control->Left() + control->Width();
}

QString WordFor(const TStrings& words, bool vertical) {
    // The vertical word falls back to the first line when there is no second. That can happen
    // because BeginWords and FinalWords hand out the lists themselves, which may be given any
    // number of lines.
    return words.Lines().value(vertical ? 1 : 0, words.Lines().value(0));
}

}  // namespace

// The panel itself adds the component, even when the parent is one of the inner panels, so
// EnabledChanged can go through its own components. The template is defined here, so code in
// another source file cannot instantiate it.
template <class T>
T* TSelectPanel::AddInner(TWinControl* parent, const QString& name) {
    T* inner = AddComponent<T>(name);
    inner->SetParent(parent);
    return inner;
}

template <class Button>
Button* TSelectPanel::AddButton(TWinControl* parent, const QString& name, int glyph) {
    auto* button = AddInner<Button>(parent, name);
    button->SetSize(kButtonSize, kButtonSize);
    button->SetFlat(true);
    button->SetGlyphIndex(glyph);
    return button;
}

TSelectPanel::TSelectPanel(TComponent* owner) : TGroupBox(owner) {
    choiceBox_ = AddInner<TOruCheckBox>(this, "ChoiceBox");
    choiceBox_->SetCaption("区间选择");
    // Checked means the range is shown. Set before OnClick is assigned, so that it cannot fire
    // OnTypeClick during construction.
    choiceBox_->SetChecked(true);
    choiceBox_->OnClick = [this](QObject*) { ChoiceChanged(); };
    PassKeysAndDragsOn(choiceBox_);

    rangePanel_ = AddInner<TPanel>(this, "RangePanel");
    listPanel_ = AddInner<TPanel>(this, "ListPanel");
    for (TPanel* panel : {rangePanel_, listPanel_}) {
        panel->SetBevelOuter(bvNone);
        panel->SetParentColor(true);
        PassClicksOn(panel, true);
        PassKeysAndDragsOn(panel);
    }
    begin_ = AddRangeEnd("Begin");
    final_ = AddRangeEnd("Final");
    AddList();

    // The handlers are assigned before the lists below are filled, so filling them already creates
    // the first column and gives the controls their hints.
    beginWords_.OnChange = finalWords_.OnChange = [this](QObject*) { Arrange(); };
    columnCaptions_.OnChange = [this](QObject*) { ShowColumnCaptions(); };
    columnCaptions_.SetLines({"Data"});
    childHints_.OnChange = [this](QObject*) { ShowChildHints(); };
    // Nine lines, in the order in which ShowChildHints goes through the controls.
    childHints_.SetLines({"用户自定输入方式", "区间选择-起始信息", "区间选择-起始信息开窗",
                          "区间选择-截止信息", "区间选择-截止信息开窗", "多选-己选择的信息", "多选-信息开窗",
                          "多选-删除一笔信息", "多选-删除己选信息"});
    // Stays last: the change of bounds runs Arrange, which touches all the inner controls.
    SetSize(353, 45);
}

// The button gets the same parent as its control, so that the two can be placed in the same
// coordinates. The control must therefore have its parent already.
TF2Button* TSelectPanel::AddLookupButton(TWinControl* control, const QString& name) {
    auto* button = AddButton<TF2Button>(control->Parent(), name, kLookupGlyph);
    button->OnClick = [this, control](QObject*) { Lookup(control); };
    return button;
}

TSelectPanel::RangeEnd TSelectPanel::AddRangeEnd(const QString& name) {
    // A range end named "Begin" gets BeginLabel, BeginEdit and BeginButton. Clicks on the label
    // are reported as the panel's own, those on the edit as the edit's.
    auto* label = AddInner<TLabel>(rangePanel_, name + "Label");
    PassClicksOn(label, true);
    auto* edit = AddInner<TOruMaskEdit>(rangePanel_, name + "Edit");
    PassClicksOn(edit, false);
    PassKeysAndDragsOn(edit);
    return {label, edit, AddLookupButton(edit, name + "Button")};
}

void TSelectPanel::AddList() {
    list_ = AddInner<TOruListView>(listPanel_, "List");
    list_->SetViewStyle(vsReport);
    list_->SetShowColumnHeaders(false);
    list_->SetCursor(crHandPoint);
    list_->MultiSelect = list_->RowSelect = list_->ReadOnly = true;
    list_->OnColumnClick = {this, &TSelectPanel::ListColumnClick};
    list_->OnCompare = {this, &TSelectPanel::ListCompare};
    list_->OnSelectItem = [this](QObject*, TListItem* item, bool selected) {
        OnItemSelect(this, item, item->Index(), selected);
    };
    list_->OnChange = [this](QObject*, TListItem* item) { OnItemChange(this, item); };
    list_->OnChanging = [this](QObject*, TListItem* item, bool& allow) { OnItemChanging(this, item, allow); };
    PassClicksOn(list_, false);
    PassKeysAndDragsOn(list_);

    listButton_ = AddLookupButton(list_, "ListButton");
    deleteButton_ = AddButton<TGSpeedButton>(listPanel_, "DeleteButton", kDeleteGlyph);
    deleteButton_->OnClick = {this, &TSelectPanel::DeleteButtonClick};
    clearButton_ = AddButton<TGSpeedButton>(listPanel_, "ClearButton", kClearGlyph);
    clearButton_->OnClick = {this, &TSelectPanel::ClearButtonClick};
}

// With asPanel, the panel is the sender and positions are converted to its coordinates; otherwise
// both stay those of the inner control.
void TSelectPanel::PassClicksOn(TControl* inner, bool asPanel) {
    TControl* const sender = asPanel ? this : inner;
    const auto place = [=, this](int x, int y) { return asPanel ? ToPanel(inner, x, y) : QPoint(x, y); };
    // Takes a pointer to the panel's event instead of a copy, because handlers are assigned to the
    // panel after this has run.
    const auto passButton = [=](const TMouseEvent* event) {
        return [=](QObject*, TMouseButton button, TShiftState shift, int x, int y) {
            (*event)(sender, button, shift, place(x, y).x(), place(x, y).y());
        };
    };
    inner->OnClick = [=, this](QObject*) { OnClick(sender); };
    inner->OnDblClick = [=, this](QObject*) { OnDblClick(sender); };
    inner->OnMouseDown = passButton(&OnMouseDown);
    inner->OnMouseUp = passButton(&OnMouseUp);
    inner->OnMouseMove = [=, this](QObject*, TShiftState shift, int x, int y) {
        OnMouseMove(sender, shift, place(x, y).x(), place(x, y).y());
    };
}

void TSelectPanel::PassKeysAndDragsOn(TWinControl* inner) {
    // The key is passed by reference, so the panel's handler can change it for the inner control.
    inner->OnKeyDown = [this](QObject*, int& key, TShiftState shift) { OnKeyDown(this, key, shift); };
    inner->OnKeyUp = [this](QObject*, int& key, TShiftState shift) { OnKeyUp(this, key, shift); };
    inner->OnKeyPress = [this](QObject*, QChar& key) { OnKeyPress(this, key); };
    inner->OnStartDrag = [this](QObject*) { OnStartDrag(this); };
    inner->OnEndDrag = [this](QObject*, QObject* target, int x, int y) { OnEndDrag(this, target, x, y); };
    inner->OnDragOver = [=, this](QObject*, QObject* source, int x, int y, bool& accept) {
        const QPoint place = ToPanel(inner, x, y);
        // Without a handler on the panel the drag is refused. With one, the handler starts from
        // the incoming value and may change it.
        accept = accept && OnDragOver;
        OnDragOver(this, source, place.x(), place.y(), accept);
    };
    inner->OnDragDrop = [=, this](QObject*, QObject* source, int x, int y) {
        const QPoint place = ToPanel(inner, x, y);
        OnDragDrop(this, source, place.x(), place.y());
    };
}

// Adds up the offsets of the parents on the way to the panel, so inner must be the panel or lie
// within it. The point (5, 4) in an edit at (20, 10) on a panel at (2, 17) becomes (27, 31).
QPoint TSelectPanel::ToPanel(const TControl* inner, int x, int y) const {
    QPoint place(x, y);
    for (; inner != this; inner = inner->Parent())
        place += inner->Bounds().topLeft();
    return place;
}

void TSelectPanel::ShowChildHints() {
    int line = 0;
    for (TControl* inner :
         std::initializer_list<TControl*>{choiceBox_, begin_.Edit, begin_.Button, final_.Edit, final_.Button,
                                          list_, listButton_, deleteButton_, clearButton_})
        inner->SetHint(childHints_.Lines().value(line++));
}

void TSelectPanel::ShowColumnCaptions() {
    // Columns are added but not removed: with three columns and two captions, the third column
    // keeps its caption. ColumnsAutoSize is read as a column is added, so changing it later does
    // not affect existing ones.
    while (Columns()->Count() < columnCaptions_.Count())
        Columns()->Add().AutoSize = ColumnsAutoSize;
    for (int i = 0; i < columnCaptions_.Count(); ++i)
        Columns()->GetItem(i).SetCaption(columnCaptions_.At(i));
}

void TSelectPanel::BoundsChanged() {
    TGroupBox::BoundsChanged();
    Arrange();
}

void TSelectPanel::FontChanged() {
    TGroupBox::FontChanged();
    Arrange();
}

// A layout that is being built gives the panel its size itself.
void TSelectPanel::ExchangeSize() {
    // The current size is stored as the other one for the way back. A panel of 353 by 45 with the
    // default other size becomes 200 by 105 and keeps 353 by 45 for the next exchange.
    if (!IsLoading())
        SetSize(std::exchange(OtherWidth, Width()), std::exchange(OtherHeight, Height()));
}

void TSelectPanel::Arrange(TSelectStyle style) {
    // The size or font may still change during destruction, when the inner controls can no longer
    // be relied on.
    if (IsDestroying())
        return;
    const bool choice = style == sp_UserChoice;
    const bool range = style == sp_Range || (choice && UserChoice());
    const int textHeight = Font()->TextHeight();
    choiceBox_->SetVisible(choice);
    choiceBox_->SetBounds({kChoiceBoxLeft, textHeight + 1,
                           Font()->TextWidth(HintWord()) + kChoiceBoxGlyphRoom, textHeight + 2});

    // The panels start below the check box, or below the group's caption when there is no check
    // box. With a text height of 14 that is 15 + 16 = 31, or 17.
    const int top = choice ? choiceBox_->Top() + choiceBox_->Height() : textHeight + 3;
    const int inset = choice ? kMargin : kMargin + rangePanel_->BevelWidth();
    // The lower bounds keep the right and bottom edges from passing the left and top ones in a
    // very small panel.
    for (TPanel* panel : {rangePanel_, listPanel_})
        panel->SetBounds(
            Rect(kMargin, top, std::max(Width() - inset, kMargin), std::max(Height() - inset, top)));
    rangePanel_->SetVisible(range);
    listPanel_->SetVisible(!range);

    // With the check box shown the range is stacked, whatever useVertical_ says.
    const bool vertical = choice || useVertical_;
    // The captions are set before the edits are placed, because the space left for the edits
    // depends on the widths of the labels.
    begin_.Label->SetCaption(WordFor(beginWords_, vertical));
    final_.Label->SetCaption(WordFor(finalWords_, vertical));
    vertical ? ArrangeRangeInColumn() : ArrangeRangeInRow();
    ArrangeList();
}

void TSelectPanel::ArrangeRangeInRow() {
    const int top = (rangePanel_->Height() - kEditHeight) / 2;
    const int labels = begin_.Label->Width() + final_.Label->Width();
    const int buttonsAndGaps = canOpenWin_ ? 2 * kButtonSize + 8 : 4;
    // Both edits get an equal share of what the labels, buttons and gaps leave. A range panel 349
    // wide with labels of 14 each and buttons shown gives (349 - 2 - 28 - 54) / 2 = 132.
    const int width = std::max((rangePanel_->Width() - kMargin - labels - buttonsAndGaps) / 2, 0);

    MoveTo(begin_.Label, kMargin, top);
    begin_.Edit->SetBounds({RightOf(begin_.Label) + 1, top, width, kEditHeight});
    MoveTo(begin_.Button, RightOf(begin_.Edit) + 2, top);
    // Hidden buttons are still placed, but the second label then follows the first edit directly.
    MoveTo(final_.Label, canOpenWin_ ? RightOf(begin_.Button) + 2 : RightOf(begin_.Edit) + 4, top);
    final_.Edit->SetBounds({RightOf(final_.Label) + 2, top, width, kEditHeight});
    MoveTo(final_.Button, RightOf(final_.Edit) + 2, top);
}

void TSelectPanel::ArrangeRangeInColumn() {
    // The same gap goes above, between and below the edits. A height of 70 gives (70 - 48) / 3 =
    // 7, so the edits start at 7 and 38.
    const int gap = (rangePanel_->Height() - 2 * kEditHeight) / 3;
    // The begin label sets the left edge of both edits, so that they line up.
    const int labelRight = kMargin + begin_.Label->Width();
    const int width = std::max(rangePanel_->Width() - labelRight - (canOpenWin_ ? kButtonSize + 4 : 2), 0);

    int top = gap;
    for (const RangeEnd& end : {begin_, final_}) {
        MoveTo(end.Label, kMargin, top);
        end.Edit->SetBounds({labelRight + 2, top, width, kEditHeight});
        MoveTo(end.Button, RightOf(end.Edit) + 1, top);
        top += kEditHeight + gap;
    }
}

void TSelectPanel::ArrangeList() {
    // Room for the column of buttons is kept free at the right. The buttons stand at 0, 23 and 46,
    // and a hidden lookup button leaves its place empty.
    list_->SetBounds({0, 0, std::max(listPanel_->Width() - kButtonSize - 3, 0), listPanel_->Height()});
    int top = 0;
    for (TControl* button : std::initializer_list<TControl*>{listButton_, deleteButton_, clearButton_}) {
        MoveTo(button, RightOf(list_) + 2, top);
        top += kButtonSize;
    }
}

}  // namespace tessor

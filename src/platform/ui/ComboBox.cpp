#include "platform/ui/ComboBox.h"

namespace tessor {

TComboBox::TComboBox(TComponent* owner) : TEdit(owner), list_(*this, *this) {
    SetSize(145, 21);
    SetButton(Button::DropDown);
    ClickOnRelease = false;
    items_.OnChange = [this](QObject*) { ItemsChanged(); };
}

void TComboBox::ItemsChanged() {
    const QStringList before = std::exchange(known_, items_.Lines());
    if (const int index = FollowLine(before, known_, itemIndex_); index >= 0 || !TakesTyping(style_))
        SetItemIndex(index);
    else
        itemIndex_ = static_cast<int>(known_.indexOf(Text()));
}

void TComboBox::SetItemIndex(int index) {
    const bool hadItem = itemIndex_ >= 0;
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    // A text that is no item's is the user's own, and outlives the restoring of "no item".
    if (itemIndex_ >= 0 || hadItem || !TakesTyping(style_))
        SetShownText(items_.Lines().value(itemIndex_));
    Invalidate();
}

void TComboBox::SetText(const QString& text) {
    const int index = static_cast<int>(items_.Lines().indexOf(text));
    if (index < 0 && !TakesTyping(style_) && !text.isEmpty())
        return;
    itemIndex_ = index;
    SetShownText(text);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    SetButton(style == csSimple ? Button::None : Button::DropDown, TakesTyping(style));
    SetItemIndex(itemIndex_);
}

int TComboBox::ItemHeight() const {
    return RowHeightFor(*Font(), itemHeight_);
}

void TComboBox::Change() {
    if (!Modified())
        return;
    itemIndex_ = static_cast<int>(items_.Lines().indexOf(Text()));
    TEdit::Change();
}

void TComboBox::DropDown() {
    const QPointer self(this);
    OnDropDown(this);
    if (self)
        list_.Open(DropDownCount, ItemHeight(), DropDownWidth);
}

void TComboBox::Chosen(int index) {
    if (index < 0 || index == itemIndex_ || ReadOnly())
        return;
    const QPointer self(this);
    SetItemIndex(index);
    SelectAll();
    Click();
    if (self)
        TEdit::Change();
}

void TComboBox::DrawChoice(TCanvas& canvas, int index, const QRect& rect, bool selected) {
    if (OnDrawItem && (style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable))
        OnDrawItem(this, canvas, index, rect, selected);
    else
        canvas.DrawTabbedText(rect.adjusted(2, 0, 0, 0), items_.Lines().value(index));
}

void TComboBox::PaintFace(TCanvas& canvas, const QRect& rect) {
    if (itemIndex_ >= 0)
        DrawChoice(canvas, itemIndex_, rect, Focused());
}

void TComboBox::DefaultKey(QEvent* event) {
    if (style_ != csSimple && DropDownList::OpensList(event))
        DropDown();
    else if (!list_.ChooseByKey(event, TakesTyping(style_)))
        TEdit::DefaultKey(event);
}

}  // namespace tessor

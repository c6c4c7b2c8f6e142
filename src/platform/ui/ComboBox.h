// The plain combo box.
#pragma once

#include "platform/ui/Edits.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/ListBox.h"

namespace tessor {

inline namespace combo_box {
Q_NAMESPACE
// csSimple is an edit without the button. csOwnerDrawVariable is the drawn form of csDropDown and takes
// typing; csOwnerDrawFixed is that of csDropDownList.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)
}  // namespace combo_box

constexpr bool TakesTyping(TComboBoxStyle style) {
    return style != csDropDownList && style != csOwnerDrawFixed;
}

// OnChange fires only for the user's typing and choosing; a choice fires OnClick first.
class TComboBox : public TEdit, private DropDownList::Host {
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items)
    Q_PROPERTY(TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int DropDownCount MEMBER DropDownCount)

public:
    explicit TComboBox(TComponent* owner = nullptr);

    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }
    // The item whose text the box shows, or -1.
    int ItemIndex() const override { return itemIndex_; }
    void SetItemIndex(int index);
    // Without typing only the text of an item is taken.
    void SetText(const QString& text) override;

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    // Never less than the font needs.
    int ItemHeight() const;
    void SetItemHeight(int height) { itemHeight_ = height; }

    void DropDown();
    DropDownList& List() { return list_; }

    int DropDownCount = 8;
    // The width of the open list; 0 for as wide as the items need.
    int DropDownWidth = 0;

    TNotifyEvent OnDropDown;
    // Used by the owner-drawn styles, also for the closed box.
    TDrawItemEvent OnDrawItem;

protected:
    void Change() override;
    void ButtonClick() override { DropDown(); }
    void PaintFace(TCanvas& canvas, const QRect& rect) override;
    void DefaultKey(QEvent* event) override;

private:
    QStringList ChoiceTexts() const override { return items_.Lines(); }
    void Chosen(int index) override;
    void DrawChoice(TCanvas& canvas, int index, const QRect& rect, bool selected) override;
    void ItemsChanged();

    TStrings items_;
    QStringList known_;
    DropDownList list_;
    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
    int itemHeight_ = 0;
};

}  // namespace tessor

// The list box.
#pragma once

#include <QSet>

#include "platform/core/Strings.h"
#include "platform/ui/Controls.h"

namespace tessor {

class ItemListWidget;

inline namespace list_box {
Q_NAMESPACE
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
Q_ENUM_NS(TListBoxStyle)
}  // namespace list_box

// The canvas arrives with the font and the brush that suit the item's state.
using TDrawItemEvent =
    Event<void(QObject* sender, TCanvas& canvas, int index, const QRect& rect, bool selected)>;

// The selection stays with its lines when others are inserted or deleted. OnClick fires when the user chooses
// an item with the mouse or the keys.
class TListBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items)
    Q_PROPERTY(TListBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(int TabWidth MEMBER TabWidth)

public:
    explicit TListBox(TComponent* owner = nullptr);

    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }
    void Clear() { items_.Clear(); }

    // The current item, or -1. Writing it makes that item the only selected one.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool Selected(int index) const { return selected_.contains(index); }
    void SetSelected(int index, bool selected);
    int SelCount() const { return static_cast<int>(selected_.size()); }
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    // Never less than the font needs.
    int ItemHeight() const;
    void SetItemHeight(int height);

    // In the client area. Below the last item it answers -1 when `existing` is set, else the count.
    int ItemAtPos(QPoint position, bool existing);
    QRect ItemRect(int index);
    QRect ClientRect() const override;

    // The distance of the tab stops, in characters.
    int TabWidth = 8;
    // Used by the owner-drawn styles.
    TDrawItemEvent OnDrawItem;

protected:
    // OnDrawItem, or the item's text.
    virtual void DrawItem(TCanvas& canvas, int index, const QRect& rect, bool selected);

    QWidget* CreateWidget(QWidget* parent) override;
    void WidgetCreated() override { ShowItems(); }
    void UpdateLook() override;
    void DefaultKey(QEvent* event) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    int TopIndex() const;
    void ItemsChanged();
    void ShowItems();
    void ShowSelection();
    void ReadSelection();

    TStrings items_;
    QStringList known_;
    QSet<int> selected_;
    int itemIndex_ = -1;
    int itemHeight_ = 0;
    TListBoxStyle style_ = lbStandard;
    bool multiSelect_ = false;
    bool sorted_ = false;
    bool syncing_ = false;
};

}  // namespace tessor

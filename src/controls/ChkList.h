// A list box whose items carry a check mark.
#pragma once

#include "platform/ui/ListBox.h"

namespace tessor {

// Space toggles the current item, and a click in a mark toggles that one. A mark moves with its line.
class TFCheckListBox : public TListBox {
    Q_OBJECT
    Q_PROPERTY(TColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(int BoxSize READ BoxSize WRITE SetBoxSize)
    Q_PROPERTY(int CheckStyle READ CheckStyle WRITE SetCheckStyle)

public:
    explicit TFCheckListBox(TComponent* owner = nullptr);

    bool Checked(int index) const { return Items()->Data(index).toBool(); }
    // Fires OnCheck, also when the state stays the same.
    void SetChecked(int index, bool checked);
    void Toggle(int index) { SetChecked(index, !Checked(index)); }

    // The background of selected items.
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor color);
    // The mark's size, at most the item height.
    int BoxSize() const { return boxSize_; }
    void SetBoxSize(int size);
    // A checked item shows: 1 a ticked box, 2 an empty box, 3 an arrow up, 4 an arrow down; an unchecked item
    // shows the opposite. With 0 there are no marks.
    int CheckStyle() const { return checkStyle_; }
    void SetCheckStyle(int style);

    Event<void(QObject* sender, int index)> OnCheck;

protected:
    void DrawItem(TCanvas& canvas, int index, const QRect& rect, bool selected) override;
    // In what the mark leaves of the item.
    virtual void DrawItemText(TCanvas& canvas, const QRect& rect, const QString& text);
    void KeyDown(int& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    QRect MarkBox(const QRect& item) const;
    void DrawMark(TCanvas& canvas, const QRect& box, bool checked, bool selected) const;

    TColor barColor_ = clActiveCaption;
    int boxSize_ = 18;
    int checkStyle_ = 1;
};

}  // namespace tessor

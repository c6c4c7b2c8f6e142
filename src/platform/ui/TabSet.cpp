/*
 * Draws a row of tabs from a string list and keeps the index of the chosen one. Tab positions are
 * not stored: painting and hit testing both get them from TabRect, which measures the captions
 * each time.
 */
#include "platform/ui/TabSet.h"

#include <algorithm>

namespace tessor {

namespace {

constexpr int kTabMargin = 8;

}  // namespace

TTabSet::TTabSet(TComponent* owner) : TWinControl(owner) {
    SetSize(185, 21);
    ClickOnRelease = false;
    // Setting the same index again clamps it to the changed list: index 2 becomes 0 when one tab
    // is left, and -1 when none is.
    tabs_.OnChange = [this](QObject*) { SetTabIndex(tabIndex_); };
}

void TTabSet::SetTabIndex(int index) {
    tabIndex_ = std::clamp(index, -1, tabs_.Count() - 1);
    Invalidate();
}

QRect TTabSet::TabRect(int index) const {
    // The one-pixel start makes right() equal 8, where the first tab begins. Neighbours share a
    // border column: a text 30 wide fills 8 to 53, and the next tab starts at 53.
    QRect rect(kTabMargin, 0, 1, Height());
    for (int tab = 0; tab <= index; ++tab)
        rect = {rect.right(), 0, Font()->TextWidth(tabs_.At(tab)) + 2 * kTabMargin, Height()};
    return rect;
}

void TTabSet::Paint(TCanvas& canvas) {
    TWinControl::Paint(canvas);
    canvas.Pen = {clBtnShadow};
    canvas.Font.SetColor(TextColor());
    for (int tab = 0; tab < tabs_.Count(); ++tab) {
        canvas.Brush.Color = tab == tabIndex_ ? clWindow : Color();
        canvas.Rectangle(TabRect(tab));
        canvas.DrawText(TabRect(tab), tabs_.At(tab), Qt::AlignCenter);
    }
}

void TTabSet::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TWinControl::MouseDown(button, shift, x, y);
    for (int tab = 0; button == Qt::LeftButton && tab < tabs_.Count(); ++tab) {
        // The chosen tab is passed over, so pressing it again fires no click.
        if (tab != tabIndex_ && TabRect(tab).contains(x, y)) {
            SetTabIndex(tab);
            return Click();
        }
    }
}

}  // namespace tessor

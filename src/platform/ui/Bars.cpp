/*
 * Lays out and paints tool buttons on a tool bar and text panels on a status bar. A button finds
 * its bar through its parent and copes with having none; the bar sets the buttons from left to
 * right and supplies their images. The status bar works out its panel widths anew at each paint,
 * so that a text too long for its panel can borrow room from another.
 */
#include "platform/ui/Bars.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "platform/ui/Menus.h"

namespace tessor {
namespace {

constexpr int kArrowWidth = 13;
constexpr int kSeparatorWidth = 8;
constexpr int kBarMargin = 2;
constexpr int kPanelMargin = 5;

}  // namespace

TToolButton::TToolButton(TComponent* owner) : TControl(owner) {}

// Null when the button has no parent or its parent is not a tool bar, so callers test it first.
TToolBar* TToolButton::ToolBar() const {
    return qobject_cast<TToolBar*>(Parent());
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    style_ = style;
    // The style decides the button's width, so the buttons after it may have to move.
    if (ToolBar())
        ToolBar()->Realign();
    Invalidate();
}

void TToolButton::SetImageIndex(int index) {
    imageIndex_ = index;
    Invalidate();
}

int TToolButton::Index() const {
    if (!ToolBar())
        return -1;
    const std::vector<TToolButton*> all = ToolBar()->Buttons();
    return static_cast<int>(std::ranges::find(all, this) - all.begin());
}

void TToolButton::SetIndex(int index) {
    if (ToolBar())
        ToolBar()->MoveControl(*this, index);
}

TPopupMenu* TToolButton::DropdownMenu() const {
    // The cast holds because SetDropdownMenu accepts nothing but a TPopupMenu.
    return static_cast<TPopupMenu*>(dropdownMenu_.data());
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
    dropdownMenu_ = menu;
}

// Other styles get a null rectangle, which has no width, contains no point and is not valid, so
// callers need not ask for the style.
QRect TToolButton::ArrowRect() const {
    return style_ == tbsDropDown ? QRect(Width() - kArrowWidth, 0, kArrowWidth, Height()) : QRect();
}

void TToolButton::Paint(TCanvas& canvas) {
    canvas.Pen.Color = clInactiveBorder;
    if (style_ == tbsSeparator) {
        canvas.Line({Width() / 2, 3}, {Width() / 2, Height() - 3});
        return;
    }
    QStyleOption option;
    InitStyleOption(option);
    const QRect arrow = ArrowRect();
    if (IsHot() || IsPressed()) {
        QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &canvas.Painter());
        if (arrow.isValid())
            canvas.Line({arrow.x(), 3}, {arrow.x(), Height() - 3});
    }
    if (const TImageList* images = ToolBar() ? ToolBar()->Images.data() : nullptr) {
        // The image is centred in the part left of the arrow: in a button 36 wide with an arrow of
        // 13, an image of 16 starts at (36 - 13 - 16) / 2 = 3.
        images->Draw(canvas, (Width() - arrow.width() - images->Width) / 2, (Height() - images->Height) / 2,
                     imageIndex_, Enabled());
    }
    if (arrow.isValid()) {
        option.rect = arrow.adjusted(2, 0, -3, 0);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &canvas.Painter());
    }
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Only a left press on the arrow of a button with a menu opens it, below the button's lower
    // left corner. Other presses, also on an arrow without a menu, take the ordinary path.
    if (button == Qt::LeftButton && DropdownMenu() && ArrowRect().contains(x, y)) {
        TakePress();
        DropdownMenu()->Popup(ClientToScreen({0, Height()}));
    } else {
        TControl::MouseDown(button, shift, x, y);
    }
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
    SetAlign(alTop);
    SetButtonSize(23, 22);
}

std::vector<TToolButton*> TToolBar::Buttons() const {
    std::vector<TToolButton*> all;
    for (TControl* child : Controls()) {
        if (auto* button = qobject_cast<TToolButton*>(child))
            all.push_back(button);
    }
    return all;
}

void TToolBar::SetButtonSize(int width, int height) {
    buttonSize_ = {width, height};
    // Room for a margin above and below the buttons and for the line that Paint draws along the
    // bottom: a button height of 22 gives a bar of 27.
    SetHeight(height + 2 * kBarMargin + 1);
    Realign();
}

void TToolBar::AlignControls() {
    int left = 0;
    for (TToolButton* button : Buttons()) {
        const int width = button->Style() == tbsSeparator  ? kSeparatorWidth
                          : button->Style() == tbsDropDown ? ButtonWidth() + kArrowWidth
                                                           : ButtonWidth();
        button->SetBounds({left, kBarMargin, width, ButtonHeight()});
        // A hidden button gets its bounds too but takes no room. At a button width of 23, a plain
        // button, a separator and a drop-down button start at 0, 23 and 31.
        if (button->Visible())
            left += width;
    }
}

void TToolBar::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientRect());
    canvas.Pen.Color = clInactiveBorder;
    canvas.Line({0, Height() - 1}, {Width(), Height() - 1});
}

void TStatusPanel::SetText(const QString& text) {
    text_ = text;
    // The whole bar is repainted, because a new text in one panel can change the widths of the
    // others.
    bar_.Invalidate();
}

void TStatusPanel::SetWidth(int width) {
    width_ = width;
    bar_.Invalidate();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    SetHeight(22);
    SetAlign(alBottom);
}

TStatusPanel& TStatusBar::AddPanel(const QString& text, int width) {
    Invalidate();
    return panels_.Add(*this, text, width);
}

// The last panel takes what the others leave, whatever its own width. Then each panel too narrow
// for its text borrows from the one with the most to spare, never more than that one has, so the
// sum stays the same. In a bar of 300, a first panel of 100 with a text of 120 lacks 30 with its
// margins; a second of 200 with a text of 50 can spare 140, and they end at 130 and 170.
std::vector<int> TStatusBar::ShownWidths() const {
    std::vector<int> widths;
    std::vector<int> spare;
    int rest = Width();
    for (const auto& panel : panels_) {
        const bool last = std::ssize(widths) + 1 == panels_.Count();
        widths.push_back(last ? rest : std::max(panel->Width(), 0));
        spare.push_back(widths.back() - Font()->TextWidth(panel->Text()) - 2 * kPanelMargin);
        rest -= widths.back();
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const std::size_t lender = std::ranges::max_element(spare) - spare.begin();
        // Zero when the panel's text fits or when no panel has room to spare.
        const int loan = std::max(0, std::min(-spare[i], spare[lender]));
        widths[i] += loan;
        widths[lender] -= loan;
        spare[lender] -= loan;
    }
    return widths;
}

void TStatusBar::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientRect());
    canvas.Font.SetColor(TextColor());
    canvas.Pen.Color = clInactiveBorder;
    canvas.Line({0, 0}, {Width(), 0});
    int left = 0;
    int index = 0;
    for (const int width : ShownWidths()) {
        // Lines stand only between panels, so the first has none at its left.
        if (index > 0)
            canvas.Line({left, 4}, {left, Height() - 3});
        canvas.DrawText({left + kPanelMargin, 1, width - kPanelMargin, Height() - 1}, Panel(index++).Text(),
                        Qt::AlignVCenter | Qt::TextSingleLine);
        left += width;
    }
}

}  // namespace tessor

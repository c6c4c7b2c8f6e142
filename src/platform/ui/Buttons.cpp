/*
 * Turns mouse releases, Space, accelerators and arrow keys into presses of button controls, and
 * paints their frames and marks through the Qt style. For the buttons that take the focus, input
 * ends in the virtual Press: a push button clicks, a check box toggles, a radio button checks
 * itself. Check boxes and radio buttons click as a result of the changed state, so user and
 * program share one path. The radio group keeps one child button for each line and holds
 * itemIndex_ and the checked flags in step. Clicks run handlers that may destroy the control,
 * hence the QPointer checks before members are used again.
 */
#include "platform/ui/Buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "platform/core/Scope.h"

namespace tessor {
namespace {

constexpr int kMarkSize = 14;
constexpr int kMarkGap = 5;
constexpr int kCaptionFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

// Gives 0 for any event but a key press, so that a release matches none of the keys compared here.
int PressedKey(const QEvent* event) {
    return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event)->key() : 0;
}

// The style may leave its own pen, brush or clip in the painter; save and restore keep them out of
// what the canvas draws next.
void DrawPrimitive(TCanvas& canvas, QStyle::PrimitiveElement element, const QStyleOption& option) {
    canvas.Painter().save();
    QApplication::style()->drawPrimitive(element, &option, &canvas.Painter());
    canvas.Painter().restore();
}

}  // namespace

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    FocusOnClick = true;
    ClickOnRelease = false;
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Press may run a handler that destroys this button, so the inherited part runs only if it is
    // still there.
    const QPointer self(this);
    if (button == Qt::LeftButton && TakePress())
        Press();
    if (self)
        TWinControl::MouseUp(button, shift, x, y);
}

void TButtonControl::DefaultKey(QEvent* event) {
    if (PressedKey(event) == Qt::Key_Space)
        Press();
}

// Moving the focus can run other controls' exit handlers, which may keep the focus or destroy this
// button; it is pressed only if the focus really arrived. The key counts as used either way.
bool TButtonControl::DialogChar(QChar key) {
    if (!IsAccel(key, Caption()))
        return false;
    const QPointer self(this);
    SetFocus();
    if (self && Focused())
        Press();
    return true;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
    SetSize(75, 25);
}

void TButton::Click() {
    // The result is set before the click, so a handler of OnClick can still replace it.
    if (TForm* form = ParentForm(); form && ModalResult != mrNone)
        form->SetModalResult(ModalResult);
    TButtonControl::Click();
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    Invalidate();
}

void TButton::DefaultKey(QEvent* event) {
    const int key = PressedKey(event);
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
        ParentForm()->SelectNext(key == Qt::Key_Right || key == Qt::Key_Down);
    else
        TButtonControl::DefaultKey(event);
}

void TButton::Paint(TCanvas& canvas) {
    QStyleOptionButton option;
    InitStyleOption(option);
    // The form says which button is the default at the moment; default_ alone does not decide the
    // frame.
    if (const TForm* form = ParentForm(); form && form->DefaultButton() == this)
        option.features |= QStyleOptionButton::DefaultButton;
    DrawPrimitive(canvas, QStyle::PE_PanelButtonCommand, option);
    PaintFace(canvas);
    if (Focused())
        canvas.DrawFocusRect(ClientRect().adjusted(3, 3, -3, -3));
}

void TButton::PaintFace(TCanvas& canvas) {
    canvas.Font.SetColor(TextColor());
    canvas.DrawText(ClientRect(), Caption(), Qt::AlignCenter | kCaptionFlags);
}

void TButtonGlyph::SetGlyph(TBitmap glyph) {
    glyph_ = std::move(glyph);
    // A 32 by 16 bitmap gives two images, a 40 by 16 one gives one. The empty bitmap is ruled out
    // first because the height is the divisor.
    const bool squares = !glyph_.IsEmpty() && glyph_.Width() % glyph_.Height() == 0;
    SetNumGlyphs(squares ? glyph_.Width() / glyph_.Height() : 1);
}

void TButtonGlyph::SetNumGlyphs(int count) {
    constexpr int kMostImages = 4;
    // At least 1, since PaintGlyphAndCaption divides by the count.
    count_ = std::clamp(count, 1, kMostImages);
    button_.Invalidate();
}

void TButtonGlyph::PaintGlyphAndCaption(TCanvas& canvas, TColor textColor) const {
    constexpr int kGap = 4;
    constexpr double kDisabledOpacity = 0.35;
    const QString caption = button_.Caption();
    const int glyphWidth = glyph_.Width() / count_;
    const int gap = glyphWidth > 0 && !caption.isEmpty() ? kGap : 0;
    // Centres image, gap and caption as one block. In a button 75 wide, a 32 wide glyph of two
    // images and a caption of 25 give (75 - 16 - 4 - 25) / 2 = 15, and the caption starts at 35.
    // The gap falls away when either part is missing.
    const int left = (button_.Width() - glyphWidth - gap - canvas.TextWidth(StripHotkey(caption))) / 2;

    const bool disabled = !button_.Enabled();
    // A disabled button with a single image has no other picture to show, so that image is faded.
    // The opacity goes back to 1 before the caption is drawn.
    canvas.Painter().setOpacity(disabled && count_ == 1 ? kDisabledOpacity : 1);
    canvas.Draw(left, (button_.Height() - glyph_.Height()) / 2, glyph_, disabled && count_ > 1 ? 1 : 0,
                count_);
    canvas.Painter().setOpacity(1);
    canvas.Font.SetColor(textColor);
    canvas.DrawText(Rect(left + glyphWidth + gap, 0, button_.Width(), button_.Height()), caption,
                    Qt::AlignVCenter | kCaptionFlags);
}

// The cast is needed: the copy constructor of TButtonGlyph would accept *this as well, and the
// call would be ambiguous.
TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), TButtonGlyph(static_cast<TControl&>(*this)) {}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner), TButtonGlyph(static_cast<TControl&>(*this)) {
    SetSize(23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    Invalidate();
}

bool TSpeedButton::DialogChar(QChar key) {
    if (!IsAccel(key, Caption()))
        return false;
    Click();
    return true;
}

void TSpeedButton::Paint(TCanvas& canvas) {
    // A flat button that is held down keeps its frame even when it is not hot.
    if (!flat_ || IsHot() || IsPressed()) {
        QStyleOptionButton option;
        InitStyleOption(option);
        DrawPrimitive(canvas, QStyle::PE_PanelButtonCommand, option);
    }
    PaintGlyphAndCaption(canvas, TextColor());
}

void TMarkButton::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TMarkButton::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientRect());
    // The mark stands at the edge opposite the caption: at 97 - 14 = 83 in a control 97 wide when
    // the caption is on the left, else at 0.
    const int left = alignment_ == taLeftJustify ? Width() - kMarkSize : 0;
    PaintMark(canvas, {left, (Height() - kMarkSize) / 2, kMarkSize, kMarkSize});
    PaintCaption(canvas);
}

void TMarkButton::PaintCaption(TCanvas& canvas) {
    const int left = alignment_ == taLeftJustify ? 1 : kMarkSize + kMarkGap;
    const QRect text(left, 0,
                     std::min(canvas.TextWidth(StripHotkey(Caption())) + 1, Width() - kMarkSize - kMarkGap),
                     Height());
    canvas.Font.SetColor(TextColor());
    canvas.DrawText(text, Caption(), Qt::AlignVCenter | kCaptionFlags);
    if (Focused()) {
        // Keeps the focus frame one pixel above and below the text: height 17 and text height 13
        // give a margin of 1. Text taller than the control gives 0.
        const int margin = std::max(0, (Height() - canvas.TextHeight()) / 2 - 1);
        canvas.DrawFocusRect(text.adjusted(-2, margin, 1, -margin).intersected(ClientRect()));
    }
}

TCheckBox::TCheckBox(TComponent* owner) : TMarkButton(owner) {
    SetSize(97, 17);
}

void TCheckBox::SetState(TCheckBoxState state) {
    // Setting the same state again does nothing, so OnClick fires for real changes only, and not
    // while the control is loading.
    if (std::exchange(state_, state) == state)
        return;
    Invalidate();
    if (!IsLoading())
        Click();
}

void TCheckBox::Toggle() {
    // With AllowGrayed the order is unchecked, grayed, checked and round again; without it a
    // grayed box still goes to checked.
    SetState(state_ == cbChecked ? cbUnchecked : state_ == cbUnchecked && AllowGrayed ? cbGrayed : cbChecked);
}

void TCheckBox::PaintMark(TCanvas& canvas, const QRect& rect) {
    QStyleOptionButton option;
    InitStyleOption(option);
    option.rect = rect;
    option.state |= state_ == cbChecked  ? QStyle::State_On
                    : state_ == cbGrayed ? QStyle::State_NoChange
                                         : QStyle::State_Off;
    DrawPrimitive(canvas, QStyle::PE_IndicatorCheckBox, option);
}

TRadioButton::TRadioButton(TComponent* owner) : TMarkButton(owner) {
    SetSize(113, 17);
    SetTabStop(false);
}

TRadioGroup* TRadioButton::Group() const {
    return qobject_cast<TRadioGroup*>(Parent());
}

// A button without a parent is its own only peer.
std::vector<TRadioButton*> TRadioButton::Peers() {
    std::vector<TRadioButton*> peers;
    for (TControl* sibling : Parent() ? Parent()->Controls() : std::vector<TControl*>{this}) {
        if (auto* button = qobject_cast<TRadioButton*>(sibling);
            button && (button == this || IsPeer(*button)))
            peers.push_back(button);
    }
    return peers;
}

void TRadioButton::SetChecked(bool checked) {
    // The flag changes before the peers are told. They only get SetChecked(false), which returns
    // before this loop, so the calls cannot go round in circles, and the handler of Click finds
    // the others already unchecked.
    if (std::exchange(checked_, checked) == checked)
        return;
    SetTabStop(checked);
    Invalidate();
    if (!checked)
        return;
    for (TRadioButton* peer : Peers()) {
        if (peer != this)
            peer->SetChecked(false);
    }
    if (!IsLoading())
        Click();
}

void TRadioButton::Press() {
    const QPointer self(this);
    // AllowsChange can run code that destroys this button, which is why self is tested after it.
    if (!checked_ && (!Group() || Group()->AllowsChange()) && self)
        SetChecked(true);
}

void TRadioButton::DefaultKey(QEvent* event) {
    const int key = PressedKey(event);
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (!forward && key != Qt::Key_Left && key != Qt::Key_Up) {
        TMarkButton::DefaultKey(event);
        return;
    }
    std::vector<TRadioButton*> peers = Peers();
    // This button stays in the list even if it cannot take the focus, so that the search below
    // finds it and the list is not empty.
    std::erase_if(peers, [this](TRadioButton* peer) { return peer != this && !peer->CanFocus(); });
    const std::size_t index = std::ranges::find(peers, this) - peers.begin();
    // Adding size - 1 is a step back that never goes below zero: of three buttons, Left on index 0
    // gives (0 + 2) % 3 = 2.
    const QPointer next = peers[(index + (forward ? 1 : peers.size() - 1)) % peers.size()];
    next->SetFocus();
    if (next && next->Focused())
        next->Press();
}

void TRadioButton::KeyPress(QChar& key) {
    TMarkButton::KeyPress(key);
    if (TRadioGroup* group = Group(); group && !key.isNull()) {
        // The group sees the key only if the button's own handling has not cleared it. Where the
        // group forbids a change, Space and Backspace end here.
        group->KeyPress(key);
        if ((key == kBackspaceChar || key == u' ') && !group->AllowsChange())
            key = QChar();
    }
}

void TRadioButton::PaintMark(TCanvas& canvas, const QRect& rect) {
    QStyleOptionButton option;
    InitStyleOption(option);
    option.rect = rect;
    option.state |= checked_ ? QStyle::State_On : QStyle::State_Off;
    DrawPrimitive(canvas, QStyle::PE_IndicatorRadioButton, option);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {
    ClickOnRelease = false;
    items_.OnChange = [this](QObject*) {
        UpdateButtons();
        ItemsChanged();
    };
}

void TRadioGroup::UpdateButtons() {
    while (std::ssize(buttons_) > items_.Count()) {
        TRadioButton* surplus = buttons_.back();
        // Taken off the list before it is freed, so that buttons_ never holds a dead button.
        buttons_.pop_back();
        surplus->Free();
    }
    while (std::ssize(buttons_) < items_.Count()) {
        TRadioButton* button = CreateButton();
        button->OnClick = {this, &TRadioGroup::ButtonClick};
        button->SetEnabled(Enabled());
        // Listed before it gets its parent, so that an alignment during SetParent already counts
        // it.
        buttons_.push_back(button);
        button->SetParent(this);
    }
    for (int i = 0; i < items_.Count(); ++i)
        buttons_[i]->SetCaption(items_.At(i));
    // Index 4 becomes 2 when three lines are left, and -1 when none are. The group's Click does
    // not run for this.
    itemIndex_ = std::min(itemIndex_, items_.Count() - 1);
    CheckButtons();
}

void TRadioGroup::CheckButtons() {
    // Checking a button runs its Click, and so ButtonClick; updating_ keeps that from coming back
    // as a choice by the user.
    const ScopedValue updating(updating_, true);
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        // SetChecked moves the tab stop itself, so SetTabStop has to follow it.
        buttons_[i]->SetChecked(i == itemIndex_);
        // With nothing chosen the keyboard must still be able to reach the group.
        buttons_[i]->SetTabStop(i == std::max(itemIndex_, 0));
    }
}

// On a user's press the button has already checked itself and unchecked its peers; its place in
// buttons_ becomes the new index, and SetItemIndex then runs the group's Click.
void TRadioGroup::ButtonClick(QObject* sender) {
    if (!updating_)
        SetItemIndex(static_cast<int>(std::ranges::find(buttons_, sender) - buttons_.begin()));
}

void TRadioGroup::SetItemIndex(int index) {
    // With no lines every index becomes -1, so the lines have to be there before the index is set.
    index = std::clamp(index, -1, items_.Count() - 1);
    if (std::exchange(itemIndex_, index) == index)
        return;
    CheckButtons();
    if (index >= 0 && !IsLoading())
        Click();
}

void TRadioGroup::SetColumns(int columns) {
    constexpr int kMostColumns = 16;
    columns_ = std::clamp(columns, 1, kMostColumns);
    Realign();
}

void TRadioGroup::SetFocus() {
    if (!buttons_.empty())
        buttons_[std::max(itemIndex_, 0)]->SetFocus();
}

void TRadioGroup::AlignControls() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0)
        return;
    // Rounded up, so the last column may be shorter: five buttons in two columns give three and
    // two. In a group 200 wide, button 3 starts the second column at 3 / 3 * 95 + 8 = 103.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int width = (Width() - 10) / columns_;
    const ButtonMargins margins = Margins();
    const int room = Height() - margins.Top - margins.Bottom;
    const int height = room / perColumn;
    // Half of the pixels that do not divide evenly among the rows go above the first one.
    const int top = margins.Top + room % perColumn / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->SetBounds({i / perColumn * width + 8, i % perColumn * height + top, width, height});
}

void TRadioGroup::EnabledChanged() {
    for (TRadioButton* button : buttons_)
        button->SetEnabled(Enabled());
}

void TRadioGroup::ChildKeyDown(TWinControl&, int& key, TShiftState shift) {
    KeyDown(key, shift);
}

}  // namespace tessor

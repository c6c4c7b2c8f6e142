/*
 * Places a square button beside its edit and turns a click into a lookup request for that edit.
 * The setters and Loaded share AlignToControl, which does nothing without a control or with
 * AutoAlign off.
 */
#include "controls/F2Button.h"

#include <utility>

#include "controls/Attachment.h"
#include "controls/LookupMessage.h"

namespace tessor {

TF2Button::TF2Button(TComponent* owner) : TGSpeedButton(owner) {
    SetGlyphIndex(kLookupGlyph);
    SetFlat(true);
}

void TF2Button::SetF2Control(TWinControl* control) {
    if (!MayAttach(*this, control, &TF2Button::F2Control, "不能同时有两个 F2Button 指到同一个 Edit."))
        return;
    control_ = control;
    AlignToControl();
}

void TF2Button::SetAutoAlign(bool autoAlign) {
    autoAlign_ = autoAlign;
    AlignToControl();
}

void TF2Button::SetGap(int gap) {
    if (std::exchange(gap_, gap) != gap)
        AlignToControl();
}

void TF2Button::Click() {
    // The inherited click may run a handler that destroys this button, so the guard is tested
    // before any member is read.
    const QPointer<TF2Button> self = this;
    TGSpeedButton::Click();
    if (self && control_)
        RequestLookup(*control_, control_->Owner());
}

void TF2Button::Loaded() {
    TGSpeedButton::Loaded();
    AlignToControl();
}

void TF2Button::AlignToControl() {
    if (control_ && autoAlign_)
        SetBounds(SquareBeside(*control_, gap_));
}

// An edit at x 10, 100 wide and 21 high, with gap 2 gives a 21 by 21 square at x 112.
QRect SquareBeside(const TControl& control, int gap) {
    return {control.Left() + control.Width() + gap, control.Top(), control.Height(), control.Height()};
}

}  // namespace tessor

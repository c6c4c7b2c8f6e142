// TForm: moving the focus. No widget takes it by itself, so that leaving a control can be refused.
#include <QWidget>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panels.h"

namespace tessor {

bool TForm::SetActiveControl(TWinControl* control) {
    if (control == this)
        control = nullptr;
    if (control && (control->ParentForm() != this || !control->CanFocus()))
        return false;
    if (control == active_ && entered_ == (control ? control : this))
        return true;

    const QPointer self(this);
    const QPointer target(control);
    if (!LeaveUntil(control))
        return self && active_ == control;
    // Leaving may have validated a value whose rules closed the target.
    if (control && !(target && target->CanFocus())) {
        EnterDownTo(active_);
        return false;
    }
    return EnterDownTo(control);
}

// Runs DoExit until the innermost entered control holds the target. False when a handler moved the focus.
bool TForm::LeaveUntil(const TWinControl* target) {
    const QPointer self(this);
    const QPointer<const TWinControl> goal(target);
    const unsigned move = ++focusMoves_;
    while (entered_ && entered_ != this && !entered_->ContainsControl(goal)) {
        const QPointer<TWinControl> leaving = entered_;
        entered_ = leaving->Parent();
        try {
            leaving->DoExit();
        } catch (...) {
            if (self && move == focusMoves_) {
                entered_ = leaving;
                EnterDownTo(active_);
            }
            throw;
        }
        if (!self || move != focusMoves_)
            return false;
    }
    return true;
}

// Makes the target the active control and runs DoEnter on the way to it. False when a handler moved the
// focus.
bool TForm::EnterDownTo(TWinControl* target) {
    const QPointer self(this);
    const unsigned move = ++focusMoves_;
    if (target && !target->CanFocus())
        target = nullptr;
    for (TWinControl* changed : std::initializer_list<TWinControl*>{active_, target, DefaultButton()}) {
        if (changed)
            changed->Invalidate();
    }
    active_ = target;
    if (TButton* button = DefaultButton())
        button->Invalidate();
    SyncWidgetFocus();

    if (!entered_ || !entered_->ContainsControl(target))
        entered_ = this;
    while (active_ && entered_ && entered_ != active_) {
        TWinControl* next = active_;
        while (next->Parent() != entered_)
            next = next->Parent();
        entered_ = next;
        next->DoEnter();
        if (!self || move != focusMoves_)
            return self && active_ == target;
    }
    return true;
}

// The focused control has been hidden, disabled or moved: it is left, and cannot refuse.
void TForm::DropFocus() {
    // When it is already being left, the move under way decides where the focus goes.
    if (entered_ != active_ || IsDestroying())
        return;
    const QPointer self(this);
    const unsigned move = ++focusMoves_;
    while (entered_ && entered_ != this) {
        TWinControl* leaving = std::exchange(entered_, entered_->Parent());
        Guard([leaving] { leaving->DoExit(); });
        if (!self || move != focusMoves_)
            return;
    }
    EnterDownTo(nullptr);
}

bool TForm::Defocus(const TWinControl& within) {
    const QPointer self(this);
    const QPointer<const TWinControl> area(&within);
    if (within.ContainsControl(active_))
        SetActiveControl(nullptr);
    return self && area && !area->ContainsControl(active_);
}

void TForm::SyncWidgetFocus() {
    if (!shown_)
        return;
    (active_ ? active_->FocusWidget() : Widget())->setFocus(Qt::OtherFocusReason);
    for (TControl* above = active_; above; above = above->Parent()) {
        if (auto* box = qobject_cast<TScrollBox*>(above); box && box != active_)
            box->ScrollInView(*active_);
    }
}

TWinControl* TForm::FirstTabStop(const TWinControl& within) {
    std::vector<TWinControl*> order;
    within.CollectTabOrder(order);
    const auto found = std::ranges::find_if(
        order, [](TWinControl* control) { return control->TabStop() && control->CanFocus(); });
    return found == order.end() ? nullptr : *found;
}

TWinControl* TForm::NextTabStop(const TWinControl* from, bool forward) const {
    std::vector<TWinControl*> order;
    CollectTabOrder(order);
    if (!forward)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, from); current != order.end())
        std::ranges::rotate(order, current + 1);
    const auto found = std::ranges::find_if(order, [from](TWinControl* control) {
        return control->TabStop() && control->CanFocus() && !control->ContainsControl(from) &&
               !(from && from->ContainsControl(control));
    });
    return found == order.end() ? nullptr : *found;
}

void TForm::SelectNext(bool forward) {
    // The control is left before the next one is chosen: accepting its value may open or close others.
    if (active_ && !LeaveUntil(active_->Parent()))
        return;
    if (TWinControl* next = NextTabStop(active_, forward))
        next->SetFocus();
    else
        EnterDownTo(active_);
}

}  // namespace tessor

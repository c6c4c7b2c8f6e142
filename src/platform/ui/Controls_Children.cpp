// TWinControl: its children, their alignment and tab order, and its share in the focus and the keys.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>

#include "platform/core/Scope.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace tessor {
namespace {

// Cuts the place of an aligned control off the free area.
QRect TakePlace(QRect& free, TAlign align, QSize size) {
    // QRect's bottom() and right() name the last row and column inside, hence the steps of one.
    // With free at rows 0 to 49 and a height of 10, alTop takes rows 0 to 9 and leaves 10 to 49,
    // while alBottom takes 40 to 49 and leaves 0 to 39.
    QRect place = free;
    switch (align) {
        case alTop:
            place.setHeight(size.height());
            free.setTop(place.bottom() + 1);
            break;
        case alBottom:
            place.setTop(free.bottom() + 1 - size.height());
            free.setBottom(place.top() - 1);
            break;
        case alLeft:
            place.setWidth(size.width());
            free.setLeft(place.right() + 1);
            break;
        case alRight:
            place.setLeft(free.right() + 1 - size.width());
            free.setRight(place.left() - 1);
            break;
        // alClient gets all that is left and takes nothing off it, so two alClient children lie on
        // the same rectangle.
        default: break;
    }
    return place;
}

void MoveTo(std::vector<TControl*>& list, TControl* control, int index) {
    // The index counts without the control itself: in A, B, C, moving A to 1 gives B, A, C.
    // Clamping after the erase turns a negative index into the front and one too large into the
    // end.
    std::erase(list, control);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), control);
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // The children are not deleted here; they only lose the pointer to a parent that is about to
    // vanish.
    for (TControl* child : controls_)
        child->parent_ = nullptr;
}

TComponent* TWinControl::ChildOwner() {
    return Owner() && !qobject_cast<TForm*>(this) ? Owner() : this;
}

// A width or height of zero or less keeps the child's own. The parent comes last, so the child
// joins with its bounds and alignment already set.
void TWinControl::Adopt(TControl& child, const QString& name, const QRect& bounds, TAlign align) {
    child.SetName(name);
    child.SetBounds({bounds.x(), bounds.y(), bounds.width() > 0 ? bounds.width() : child.Width(),
                     bounds.height() > 0 ? bounds.height() : child.Height()});
    if (align != alNone)
        child.SetAlign(align);
    child.SetParent(this);
}

void TWinControl::InsertControl(TControl& child) {
    controls_.push_back(&child);
    // CollectTabOrder casts the entries of tabList_ unchecked, so only a TWinControl may enter it.
    if (qobject_cast<TWinControl*>(&child))
        tabList_.push_back(&child);
    ControlsChanged();
    Realign();
}

void TWinControl::RemoveControl(TControl& child) {
    // Both lists must forget the child even during destruction; only the new layout can be left
    // out then.
    std::erase(controls_, &child);
    std::erase(tabList_, &child);
    if (IsDestroying())
        return;
    ControlsChanged();
    Realign();
}

void TWinControl::MoveControl(TControl& child, int index) {
    // Among children of one alignment the earlier one lies further out, so a new position can
    // change the layout too.
    MoveTo(controls_, &child, index);
    Realign();
    Invalidate();
}

bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this)
        control = control->Parent();
    return control != nullptr;
}

void TWinControl::Realign() {
    // Should placing a child lead back here, the flag ends the nested call at once.
    if (aligning_ || IsDestroying())
        return;
    const ScopedValue aligning(aligning_, true);
    AlignControls();
}

void TWinControl::AlignControls() {
    // A page of many edits is aligned at every change to one of them, and usually all keep the place they
    // were given.
    if (std::ranges::all_of(controls_, [](const TControl* child) {
            return child->align_ == alNone && child->anchors_ == (akLeft | akTop);
        }))
        return;
    // By index: a child's handlers may add or free controls.
    QRect free = AlignRect();
    // The order of the passes decides who gets the corners. In an area of 200 by 100, an alTop
    // child 20 high gets 200 by 20, an alLeft child 50 wide then gets 50 by 80, and alClient the
    // remaining 150 by 80.
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alNone}) {
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            TControl& child = *controls_[i];
            if (child.align_ != align)
                continue;
            if (align == alNone) {
                if (child.anchors_ != (akLeft | akTop))
                    child.Place(child.AnchoredBounds());
            } else if (child.visible_) {
                child.Place(TakePlace(free, align, child.bounds_.size()));
            } else {
                // A hidden child takes no room, but has its size ready, for its own children's sake.
                QRect unused = free;
                child.Place(TakePlace(unused, align, child.bounds_.size()));
            }
        }
    }
}

void TWinControl::UpdateShowing() {
    if (IsOnScreen()) {
        for (std::size_t i = 0; i < controls_.size(); ++i)
            controls_[i]->UpdateShowing();
    }
    TControl::UpdateShowing();
}

void TWinControl::ChildrenFollow() {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        controls_[i]->FollowParent();
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    // Only windowed children count here, so a plain TControl beside them does not shift the
    // numbers.
    const auto& siblings = Parent()->tabList_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (Parent())
        MoveTo(Parent()->tabList_, this, order);
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
    // Depth first, each control ahead of its own children: a panel P with A and B, followed by C,
    // gives P, A, B, C. Hidden and disabled controls are listed too, and the list is added to, not
    // cleared.
    for (TControl* child : tabList_) {
        list.push_back(static_cast<TWinControl*>(child));
        list.back()->CollectTabOrder(list);
    }
}

bool TWinControl::CanFocus() const {
    // The walk up ends at the topmost control, whose own visibility and enabled state are not
    // asked. One hidden or disabled control on the way is enough to refuse.
    if (!Parent())
        return ParentForm() != nullptr;
    return Visible() && Enabled() && Parent()->CanFocus();
}

bool TWinControl::Focused() const {
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    if (TForm* form = ParentForm(); form && form != this)
        form->SetActiveControl(this);
}

bool TWinControl::FocusForClick() {
    // The result tells HandlePress whether the press may go on, not whether the focus moved. A
    // control that wants no focus, or already contains the active one, lets it go on.
    if (!tabStop_ && !FocusOnClick)
        return true;
    const QPointer self(this);
    const TForm* form = ParentForm();
    if (!form || ContainsControl(form->ActiveControl()))
        return true;
    SetFocus();
    // Success is judged by where the focus ended up, since changing it may run handlers that put
    // it elsewhere or free this control.
    return self && ParentForm() && ContainsControl(ParentForm()->ActiveControl());
}

bool TWinControl::BroadcastDialogChar(QChar key) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        TControl* child = controls_[i];
        // Skipping a container here skips everything inside it as well.
        if (!child->visible_ || !child->enabled_)
            continue;
        auto* container = qobject_cast<TWinControl*>(child);
        if (child->DialogChar(key) || (container && container->BroadcastDialogChar(key)))
            return true;
    }
    return false;
}

void TWinControl::DefaultKey(QEvent* event) {
    // PassToWidget marks the event, so the key reaches the Qt widget instead of coming back
    // through WidgetEvent to the form.
    PassToWidget(FocusWidget(), event);
}

bool TWinControl::WidgetEvent(QWidget* widget, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::InputMethod)
        return TControl::WidgetEvent(widget, event);

    TForm* form = ParentForm();
    // Returning false leaves the key to Qt, which a menu bar holding the focus needs for its own
    // navigation.
    if (!form || !form->Enabled() || qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        return false;
    if (type == QEvent::KeyPress)
        form->HandleKeyPress(static_cast<QKeyEvent*>(event));
    else if (type == QEvent::KeyRelease)
        form->HandleKeyRelease(static_cast<QKeyEvent*>(event));
    else
        form->HandleInputMethod(static_cast<QInputMethodEvent*>(event));
    // The form has taken charge of the key, so the widget sees it only if it is handed on, as
    // DefaultKey does.
    return true;
}

}  // namespace tessor

// TControl: the entrance of Qt's events, the mouse, dragging and hints.
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include "platform/core/Scope.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

namespace tessor {
namespace {

// The event that PassToWidget is delivering, which the filters must leave alone.
const QEvent* passing = nullptr;

TShiftState ShiftOf(const QInputEvent* event) {
    // The keypad flag is dropped so that comparing the state with a set of modifiers does not
    // depend on it.
    return event->modifiers() & ~Qt::KeypadModifier;
}

}  // namespace

bool TControl::eventFilter(QObject* watched, QEvent* event) {
    if (event == passing || !watched->isWidgetType())
        return false;
    // Stays true if WidgetEvent does not finish, so a half-handled event is not given to the
    // widget as well.
    bool handled = true;
    const auto run = [&] { handled = WidgetEvent(static_cast<QWidget*>(watched), event); };
    if (event->type() == QEvent::Paint)
        GuardPaint(run);
    else
        Guard(run);
    // Qt offers an ignored input event to the parent widget even when a filter has stopped it, so
    // a handled one must be accepted.
    if (handled && event->isInputEvent())
        event->accept();
    return handled;
}

void TControl::PassToWidget(QWidget* widget, QEvent* event) {
    // The former value returns afterwards, so one event can be passed on while another is being
    // delivered.
    const ScopedValue passed(passing, event);
    QCoreApplication::sendEvent(widget, event);
}

bool TControl::WidgetEvent(QWidget* widget, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint: return PaintWidget(widget);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return HandleMouse(widget, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (widget != ClientWidget() || !AcceptsInput())
                return false;
            // A touch pad reports fractions of a step.
            wheelRest_ += wheel->angleDelta().y();
            // A step is 120 units. Three events of 50 bring the rest to 50, 100 and 150; the third
            // yields one step and leaves 30. Division and remainder both round towards zero, so
            // scrolling the other way mirrors this.
            const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
            wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
            return steps != 0 && MouseWheel(ShiftOf(wheel), steps, wheel->position().toPoint());
        }
        case QEvent::Enter:
        case QEvent::Leave:
            if (paintsItself_)
                Invalidate();
            return false;
        case QEvent::ToolTip: return ShowHintAt(static_cast<QHelpEvent*>(event)->globalPos());
        case QEvent::ContextMenu:
            // A refused press counts as handled here, so it opens no menu, neither this control's
            // nor one further up.
            return pressRefused_ || ShowPopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        default: return false;
    }
}

bool TControl::PaintWidget(QWidget* widget) {
    // With false, Qt lets the widget paint itself.
    if (!paintsItself_ || widget != ClientWidget())
        return false;
    QPainter painter(widget);
    TCanvas canvas(painter);
    font_.ToQFont();  // resolved once, not by every canvas
    canvas.Font.Assign(font_);
    canvas.Brush.Color = color_;
    Paint(canvas);
    return true;
}

bool TControl::ShowHintAt(QPoint screenPosition) {
    // A parent that keeps the mouse from the control, such as a record page while the form browses, keeps its
    // hint too. A control that is only itself disabled still says what it would do.
    if ((parent_ && !parent_->AcceptsInput()) || !Application().ShowHint() || !ShowHint())
        return false;
    const QString hint = HintAt(ScreenToClient(screenPosition));
    if (hint.trimmed().isEmpty())
        return false;
    QToolTip::setFont(Screen().HintFont.ToQFont());
    // Qt guesses whether a tip is rich text. A plain hint that looks like markup is therefore
    // escaped, so that its characters appear as written. The tip goes away once the pointer leaves
    // the client area.
    QToolTip::showText(screenPosition, Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint) : hint,
                       ClientWidget(), ClientRect(), Application().HintHidePause);
    return true;
}

bool TControl::ShowPopupMenu(QPoint screenPosition) {
    if (!PopupMenu() || !AcceptsInput())
        return false;
    PopupMenu()->Popup(screenPosition);
    return true;
}

bool TControl::HandleMouse(QWidget* widget, QMouseEvent* event) {
    // One that is not spontaneous is a child's, passed to its widget and ignored there.
    if (widget != ClientWidget() || !event->spontaneous())
        return false;
    Screen().pointer_ = event->globalPosition().toPoint();
    // The event is still claimed, so a disabled control swallows the mouse instead of letting its
    // widget or parent have it.
    if (!AcceptsInput()) {
        pressed_ = false;
        return true;
    }
    if (event->type() == QEvent::MouseMove)
        HandleMove(widget, event);
    else if (event->type() == QEvent::MouseButtonRelease)
        HandleRelease(widget, event);
    else
        HandlePress(widget, event);
    return true;
}

void TControl::PassMouse(QWidget* widget, QMouseEvent* event) const {
    // A control that paints itself answers the mouse alone; for the others the Qt widget must see
    // the event too, to move a caret for example.
    if (!paintsItself_)
        PassToWidget(widget, event);
}

void TControl::HandlePress(QWidget* widget, QMouseEvent* event) {
    const QPointer self(this);
    const QPoint position = event->position().toPoint();
    const unsigned modals = Application().ModalCount();
    // After a dialog or a pop-up the release has gone elsewhere.
    const auto interrupted = [modals] {
        return Application().ModalCount() != modals || QApplication::activePopupWidget();
    };

    pressed_ = false;
    // Refused until proven otherwise: moving the focus can run handlers, open a dialog or free the
    // control. If the press ends here, the flag makes HandleRelease ignore the matching release.
    pressRefused_ = true;
    if (!FocusForClick() || !self || interrupted())
        return;
    pressRefused_ = false;
    // The widget reacts first, so MouseDown finds its state already changed by the press.
    PassMouse(widget, event);
    if (!self)
        return;

    const bool left = event->button() == Qt::LeftButton;
    const bool twice = left && event->type() == QEvent::MouseButtonDblClick;
    // Only the left button can begin a click or an automatic drag.
    pressed_ = pointerInside_ = left;
    pressPosition_ = position;
    if (paintsItself_)
        Invalidate();
    // Runs on every way out, exceptions included. A press whose release may never come, or whose
    // double click has its own handler, must not linger and count as a click later.
    const ScopeExit settle([&] {
        if (self && (std::uncaught_exceptions() > 0 || interrupted() || (twice && OnDblClick)))
            pressed_ = false;
    });
    MouseDown(event->button(), ShiftOf(event), position.x(), position.y());
    // Qt sends the double click in place of the second press, so MouseDown runs for it first.
    // DblClick is dropped if that freed the control or opened a dialog.
    if (self && twice && !interrupted())
        DblClick();
}

void TControl::HandleRelease(QWidget* widget, QMouseEvent* event) {
    // The exchange clears the flag, so one refused press costs just one release.
    if (std::exchange(pressRefused_, false))
        return;
    // A drag ends without Click or MouseUp.
    if (dragging_) {
        EndDrag(event->globalPosition().toPoint());
        return;
    }
    const QPointer self(this);
    const QPoint position = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    const ScopeExit settle([&] {
        if (self && left)
            pressed_ = false;
    });
    pointerInside_ = ClientRect().contains(position);
    if (paintsItself_)
        Invalidate();
    PassMouse(widget, event);
    // Click comes before MouseUp. Any of these calls may free the control, hence the test of self
    // ahead of each.
    if (self && left && ClickOnRelease && TakePress())
        Click();
    if (self)
        MouseUp(event->button(), ShiftOf(event), position.x(), position.y());
}

void TControl::HandleMove(QWidget* widget, QMouseEvent* event) {
    const QPointer self(this);
    const QPoint position = event->position().toPoint();
    // The button was let go where this control could not see it, so the press is forgotten.
    if (!event->buttons().testFlag(Qt::LeftButton))
        pressed_ = false;
    // While a press may still become a drag, neither the widget nor MouseMove hears of the moves.
    // With a start distance of 10, a shift of 6 and 3 makes 9 and does nothing, while 6 and 5
    // makes 11 and starts the drag.
    if (pressed_ && DragMode == dmAutomatic) {
        if (!dragging_ &&
            (position - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            OnStartDrag(this);
        }
        if (self && dragging_)
            Screen().SetCursor(DragTarget(event->globalPosition().toPoint()) ? crDrag : crNoDrop);
        return;
    }
    // Repaints only when the pointer crosses the edge, not at every move.
    if (pressed_ && pointerInside_ != ClientRect().contains(position)) {
        pointerInside_ = !pointerInside_;
        Invalidate();
    }
    // The widget never saw a refused press, so it gets no moves with a button held; MouseMove runs
    // all the same.
    if (!pressRefused_ || event->buttons() == Qt::NoButton)
        PassMouse(widget, event);
    if (self)
        MouseMove(ShiftOf(event), position.x(), position.y());
}

TControl* TControl::DragTarget(QPoint screenPosition) {
    const QPointer<TControl> target = Screen().ControlAt(screenPosition);
    if (!target || !target->AcceptsInput() || !target->OnDragOver)
        return nullptr;
    const QPoint position = target->ScreenToClient(screenPosition);
    // A handler has to refuse explicitly; leaving accept alone means yes. If it frees the target,
    // the QPointer turns null and so does the result.
    bool accept = true;
    target->OnDragOver(target, this, position.x(), position.y(), accept);
    return accept ? target.data() : nullptr;
}

void TControl::EndDrag(QPoint screenPosition) {
    const QPointer self(this);
    // The drag is over before any handler runs, so one that fails or opens a dialog does not leave
    // it going.
    dragging_ = pressed_ = false;
    Screen().SetCursor(crDefault);
    // The target is asked again at the point of release, so OnDragOver runs once more before
    // OnDragDrop.
    const QPointer<TControl> target = DragTarget(screenPosition);
    const QPoint position = target ? target->ScreenToClient(screenPosition) : QPoint();
    if (self && target)
        target->OnDragDrop(target, this, position.x(), position.y());
    // Reached without a target too, then with null and position 0, 0, so the source can tell that
    // nothing took the drop.
    if (self)
        OnEndDrag(this, target, position.x(), position.y());
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp(this, button, shift, x, y);
}

}  // namespace tessor

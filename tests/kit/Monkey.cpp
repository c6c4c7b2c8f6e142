/*
 * Feeds random input to the front window from inside a running event loop. Step performs one
 * queued event, plans the next move, or works on leaving, so the keys and clicks of a move are
 * spread over several steps. An event can open a dialog that runs a loop of its own; the steps of
 * that inner loop then go on with the same queue and the same movesLeft_ while the outer step
 * waits. Run normally ends once Leave finds itself back in the outermost loop with no menu open.
 */
#include "kit/Monkey.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "kit/Ui.h"
#include "platform/ui/Application.h"

namespace tessor::kit {
namespace {

using namespace Qt;

constexpr int kMostTriesToLeave = 200;

// Repeats are weights: Tab and Return stand three times and so come up three times as often as F1.
constexpr QKeyCombination kMonkeyKeys[] = {Key_Tab,          Key_Tab,
                                           Key_Tab,          SHIFT | Key_Backtab,
                                           Key_Return,       Key_Return,
                                           Key_Return,       Key_Escape,
                                           Key_Escape,       Key_Up,
                                           Key_Down,         Key_Down,
                                           Key_Left,         Key_Right,
                                           Key_PageUp,       Key_PageDown,
                                           Key_Home,         Key_End,
                                           Key_Delete,       Key_Backspace,
                                           Key_Insert,       Key_Menu,
                                           Key_F1,           Key_F2,
                                           Key_F2,           Key_F3,
                                           Key_F4,           Key_F5,
                                           Key_F6,           Key_F7,
                                           Key_F7,           Key_F8,
                                           Key_F9,           Key_F10,
                                           Key_F11,          Key_F12,
                                           Key_F12,          CTRL | Key_A,
                                           CTRL | Key_C,     CTRL | Key_V,
                                           CTRL | Key_X,     CTRL | Key_Z,
                                           CTRL | Key_E,     CTRL | Key_H,
                                           CTRL | Key_N,     CTRL | Key_P,
                                           CTRL | Key_M,     CTRL | Key_S,
                                           CTRL | Key_F,     CTRL | Key_F1,
                                           CTRL | Key_F2,    CTRL | Key_Tab,
                                           CTRL | Key_Tab,   CTRL | Key_PageUp,
                                           CTRL | Key_End,   CTRL | Key_Delete,
                                           SHIFT | Key_Down, ALT | Key_Down,
                                           ALT | Key_D,      ALT | Key_N,
                                           ALT | Key_O,      ALT | Key_T,
                                           ALT | Key_Y};
constexpr const char* kMonkeyWords[] = {"2402", "2452", "9101", "9102", "6401", "1405", "1",
                                        "2",    "7",    " ",    " ",    "+",    "-1.5", "'",
                                        "%",    "a&b",  "y",    "1e9",  "/",    "MB002"};

constexpr QKeyCombination kHabits[] = {Key_F6, Key_F6, Key_F7, Key_F7, Key_F2, CTRL | Key_Tab, CTRL | Key_F};

int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Gives it the keys, as a window manager would.
QWidget* FrontWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    // With no active form, the last visible one in the list is brought forward, so that input has
    // somewhere to go.
    TForm* front = Screen().ActiveForm();
    for (TForm* form : Screen().Forms() | std::views::reverse) {
        if (!front && form->HasWidget() && form->Widget()->isVisible())
            front = form;
    }
    if (front && !front->Active()) {
        front->BringToFront();
        QApplication::setActiveWindow(front->Widget());
    }
    return front && front->Widget()->isVisible() ? front->Widget() : nullptr;
}

void AskToClose() {
    if (QWidget* front = FrontWindow())
        front->close();
}

}  // namespace

void Monkey::Run(int moves) {
    QApplication::clipboard()->setText("pasted\t'文\n2");
    habit_ = dice_.Pick(kHabits);
    QEventLoop loop;
    loop_ = &loop;
    // Read before exec, which adds one: called outside any loop, Run gets a base of 1, and a
    // dialog opened by a step runs at 2.
    baseLevel_ = LoopLevel() + 1;
    movesLeft_ = moves;
    Schedule();
    loop.exec();
    // Needed if something other than Leave ended the loop: the loop goes out of scope soon, and a
    // step may still be posted.
    loop_ = nullptr;
    Settle();
}

void Monkey::Schedule() {
    QMetaObject::invokeMethod(this, &Monkey::Step, QueuedConnection);
}

void Monkey::Step() {
    if (!loop_)
        return;
    // First, because this step returns only when any dialog that it opens has been closed.
    Schedule();
    const int level = LoopLevel();
    const TForm* form = Screen().ActiveForm();
    const bool dialogEnds = form && form->IsModal() && form->ModalResult() != mrNone;
    // A dialog that has its result is left alone, so that its loop can end. The set stops a second
    // step at the same level, as when a handler processes events without starting a loop.
    if (dialogEnds || !stepping_.insert(level).second)
        return;
    Settle();
    if (!events_.empty()) {
        // Taken off the queue before it runs, because steps nested inside it use the same queue.
        const auto event = std::move(events_.front());
        events_.pop_front();
        event();
    } else if (movesLeft_ > 0) {
        if (level == baseLevel_)
            OnIdle();
        // The count is looked at again since OnIdle may have run nested steps: if they used up the
        // last move, it goes from 0 to -1 below, and OnLastMove is not queued twice.
        if (QWidget* front = FrontWindow(); front && movesLeft_ > 0)
            PlanMove(*front);
        if (--movesLeft_ == 0)
            events_.push_back(OnLastMove);
    } else {
        Leave();
    }
    stepping_.erase(level);
}

// Here movesLeft_ counts the tries below zero; at -200 the process aborts instead of hanging on a
// dialog that stays open.
void Monkey::Leave() {
    if (LoopLevel() == baseLevel_ && !QApplication::activePopupWidget()) {
        // The step that is already posted finds loop_ null and does nothing.
        std::exchange(loop_, nullptr)->quit();
    } else if (--movesLeft_ > -kMostTriesToLeave) {
        PlanKey(Key_Escape);
        // Escape may already have ended the dialog, so the level is read again; in the outermost
        // loop nothing is closed.
        events_.push_back([this] {
            if (LoopLevel() > baseLevel_)
                AskToClose();
        });
    } else {
        qFatal("A dialog cannot be left: %s", qUtf8Printable(FrontWindow()->windowTitle()));
    }
}

// The first two branches roll their own dice; the rest share out a hundred, such as 43 for the
// mouse (2 to 44), 33 for a random key and 12 for a word. The first branch answers a message box
// in half of the moves, and another modal window in one of fifteen.
void Monkey::PlanMove(QWidget& front) {
    const int choice = dice_.Below(100);
    if (front.isModal() && dice_.OneIn(qobject_cast<TMessageForm*>(Screen().ActiveForm()) ? 2 : 15)) {
        PlanKey(dice_.OneIn(3) ? Key_Escape : Key_Return);
    } else if (!front.isModal() && dice_.OneIn(8)) {
        PlanKey(habit_);
    } else if (choice < 2) {  // the way out of a refused value
        PlanKey(Key_Escape);
        PlanKey(Key_Return);
    } else if (choice < 45) {
        PlanMouse(front);
    } else if (choice < 49) {
        PlanKey(Key_F12);
    } else if (choice < 82) {
        PlanKey(dice_.Pick(kMonkeyKeys));
    } else if (choice < 94) {
        if (dice_.OneIn(2))
            PlanKey(CTRL | Key_A);
        PlanText(dice_.Pick(kMonkeyWords));
    } else if (choice < 96) {
        PlanNewRecord();
    } else if (choice < 98) {
        // Text from an input method comes without key events, and is sent here at once, not
        // queued. The last character takes two UTF-16 units, so sixty repeats make 240 units.
        QInputMethodEvent commit;
        commit.setCommitString(QString("退貨𠀀").repeated(dice_.OneIn(4) ? 60 : 1));
        if (QObject* focus = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(focus, &commit);
    } else if (choice < 99) {
        front.resize(dice_.OneIn(5) ? QSize(90, 60) : QSize{600 + dice_.Below(400), 400 + dice_.Below(300)});
    } else {
        events_.push_back(AskToClose);
    }
}

// Press and release look up the front window separately, so a release can land in the dialog that
// its press opened.
void Monkey::PlanKey(QKeyCombination keys, const QString& text) {
    for (const bool down : {true, false}) {
        events_.push_back([=] {
            if (QWidget* front = FrontWindow()) {
                QTest::simulateEvent(front->windowHandle(), down, keys.key(), keys.keyboardModifiers(),
                                     keys.key() == Key_Return ? "\r" : text, false);
            }
        });
    }
}

void Monkey::PlanText(const QString& text) {
    // Qt's key codes for letters are those of the capitals: "y" is sent as Key_Y with the text
    // "y", and without Shift.
    for (const QChar character : text)
        PlanKey(static_cast<Key>(character.toUpper().unicode()), character);
}

// Chance alone would hardly ever fill in a record that can be saved.
void Monkey::PlanNewRecord() {
    PlanKey(Key_F5);
    PlanText(QString::number(2451 + dice_.Below(10)));
    PlanKey(Key_Tab);
    PlanText("9101");
}

// Every widget is as likely as any other, however small it is.
QPoint Monkey::PickSpot(QWidget& front) {
    std::vector<QWidget*> widgets{&front};
    for (QWidget* widget : front.findChildren<QWidget*>()) {
        // findChildren also returns windows owned by this one, which the first test drops. About
        // one disabled widget in ten stays in.
        if (widget->window() == &front && widget->isVisible() && (widget->isEnabled() || dice_.OneIn(10)))
            widgets.push_back(widget);
    }
    const QWidget* widget = dice_.Pick(widgets);
    QRect area = widget->rect();
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget); bar && !bar->actions().isEmpty())
        area = bar->actionGeometry(dice_.Pick(bar->actions()));
    else if (dice_.OneIn(2))  // where tabs, titles and first rows are
        area.setHeight(std::min(area.height(), 40));
    // To QTest the corner means the centre.
    return widget->mapTo(&front,
                         area.topLeft() + QPoint{1 + dice_.Below(area.width()), dice_.Below(area.height())});
}

void Monkey::PlanMouse(QWidget& front) {
    // Unlike keys, queued mouse events stay with the window they were planned for, which may be
    // gone when they run.
    const QPointer<QWindow> window = front.windowHandle();
    const KeyboardModifiers modifiers = dice_.OneIn(8) ? ControlModifier : NoModifier;
    const auto plan = [&](QTest::MouseAction action, MouseButton button, QPoint at) {
        events_.push_back([=] {
            // A release goes through even to a hidden window, so that its press does not leave the
            // button down.
            if (window && (window->isVisible() || action == QTest::MouseRelease)) {
                // The window may have shrunk since, and PickSpot can return an x one past the
                // edge: 90 in a window 90 wide, which becomes 89.
                const QPoint inside(std::min(at.x(), window->width() - 1),
                                    std::min(at.y(), window->height() - 1));
                QTest::mouseEvent(action, window, button, modifiers, inside);
            }
        });
    };
    const QPoint spot = PickSpot(front);
    const int choice = dice_.Below(20);
    plan(QTest::MouseMove, NoButton, spot);
    // Out of twenty, 0 turns the wheel by up to ten steps either way, 1 and 2 double-click, 3 to 5
    // drag to a second spot, 3 with the right button, and the rest click.
    if (choice == 0) {
        QWheelEvent turn(spot, window->mapToGlobal(spot), {},
                         {0, (dice_.Below(21) - 10) * QWheelEvent::DefaultDeltasPerStep}, NoButton, modifiers,
                         NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &turn);
    } else if (choice < 3) {
        plan(QTest::MouseDClick, LeftButton, spot);
    } else {
        const MouseButton button = choice == 3 ? RightButton : LeftButton;
        const QPoint end = choice < 6 ? PickSpot(front) : spot;
        plan(QTest::MousePress, button, spot);
        if (end != spot)
            plan(QTest::MouseMove, NoButton, end);
        plan(QTest::MouseRelease, button, end);
    }
}

}  // namespace tessor::kit

/*
 * Drives forms as a user would: helpers turn a control and a point into a window position, send
 * mouse, key, drop or input method events there, and settle the event queue afterwards. An event
 * can close or free its own target, so windows and forms are held in QPointers and checked again
 * between steps. DialogScript covers modal dialogs, which block the test's own code: its timer
 * finds them and runs the queued steps. Problems are mostly reported as test failures, after which
 * the helper returns.
 */
#include "kit/Ui.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"

namespace tessor::kit {
namespace {

// The latest script still alive, and the only one that acts on dialogs. Scripts form a chain
// through outer_, so they must end in the reverse order of their creation, as local variables do.
DialogScript* innermostScript = nullptr;

// A place in a window, which stays valid when the control that was there is freed.
struct Spot {
    QPointer<QWindow> Window;
    QPoint Position;
};

// The mouse goes to whichever window the window system has there, as a person's would. Only the X11 platform
// knows which window is on top; elsewhere it goes to the widget's own.
Spot SpotIn(const QWidget& widget, QPoint at) {
    const QPoint global = widget.mapToGlobal(at);
    QWindow* window =
        QGuiApplication::platformName() == "xcb" ? QGuiApplication::topLevelAt(global) : nullptr;
    // Off X11, or with no window of this program at the point, the position is taken relative to
    // the widget's own top-level window.
    if (!window)
        return {widget.window()->windowHandle(), widget.mapTo(widget.window(), at)};
    return {window, window->mapFromGlobal(global)};
}

// Settles first, so that pending layout and showing are done before the position is measured.
// Without a point it takes the centre of the client area. A hidden control gives a spot without a
// window, for which the callers send nothing.
Spot SpotOf(TControl& control, std::optional<QPoint> at) {
    Settle();
    if (!control.Showing()) {
        ADD_FAILURE() << "The control \"" << control.Name().toStdString() << "\" is not showing";
        return {};
    }
    return SpotIn(*control.ClientWidget(), at.value_or(control.ClientRect().center()));
}

void ClickSpot(const Spot& spot, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
    // To QTest the corner means the centre.
    const QPoint at = spot.Position.isNull() ? QPoint(1, 0) : spot.Position;
    if (spot.Window)
        QTest::mousePress(spot.Window, button, modifiers, at);
    // Asked again, because the press alone may have closed and freed the window.
    if (spot.Window)
        QTest::mouseRelease(spot.Window, button, modifiers, at);
    Settle();
}

void Activate(TForm& form) {
    // A popup takes the keys while it is open, so its form is left as it is.
    if (form.Active() || QApplication::activePopupWidget())
        return;
    form.BringToFront();
    // Offscreen, a window that was hidden and shown again never lost the keys, so nothing tells it of them.
    if (QGuiApplication::focusWindow() == form.Widget()->windowHandle())
        QApplication::setActiveWindow(form.Widget());
    const QPointer self(&form);
    // A form that was freed or hidden meanwhile ends the wait without a failure, since it no
    // longer needs the keys.
    if (!WaitUntil([&] { return !self || !self->Visible() || self->Active(); }))
        ADD_FAILURE() << "The form \"" << form.Caption().toStdString() << "\" does not get the keys";
}

// Sends the press and the release to the window, and Qt passes them on to the widget with the
// focus.
void SendKey(TForm& form, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QPointer self(&form);
    if (!form.Visible()) {
        ADD_FAILURE() << "The form \"" << form.Caption().toStdString() << "\" is not showing";
        return;
    }
    Activate(form);
    // Read after Activate, which handles events and may free the form.
    const QPointer<QWindow> window = self ? form.Widget()->windowHandle() : nullptr;
    for (const bool down : {true, false}) {
        // The press may close the window, as Escape does in a dialog; the release is then left
        // out.
        if (window && window->isVisible())
            QTest::simulateEvent(window, down, key, modifiers, text, false);
    }
    Settle();
}

// Drops the close query first, so that the form cannot refuse, and then ends its modal loop with a
// cancel.
void CloseUnanswered(TForm& form) {
    form.OnCloseQuery = {};
    form.SetModalResult(mrCancel);
}

std::string Describe(TForm& form) {
    const auto* box = qobject_cast<TMessageForm*>(&form);
    return (ClassName(form) + " \"" + (box ? box->Text() : form.Caption()) + "\"").toStdString();
}

// A drag of the text that enters the widget and ends there.
void DropAt(QWidget& widget, QPoint at, const QString& text) {
    QWidget* target = &widget;
    // A scrolling view takes drops on its viewport.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(target)) {
        // Mapped while view is still the reference; the point must fit the widget that gets the
        // events.
        at = view->viewport()->mapFrom(view, at);
        target = view->viewport();
    }
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // As in a real drag, a widget that refused the entry gets no drop.
    if (enter.isAccepted())
        QCoreApplication::sendEvent(target, &drop);
    Settle();
}

}  // namespace

void Settle() {
    // A deferred delete may free a form, whose widgets are deleted in the next round.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletes alone when called outside an event loop, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Settles before each test of the condition, and tests it before the clock, so a condition that
// comes true during the last pause still counts.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    for (Settle(); !condition(); Settle()) {
        if (clock.hasExpired(milliseconds))
            return false;
        QTest::qSleep(1);
    }
    return true;
}

void ShowForm(TForm& form) {
    const QPointer self(&form);
    form.Show();
    Settle();
    // Showing may run code that closes or frees the form, and such a form is not activated.
    if (self && form.Visible())
        Activate(form);
}

void CloseWindow(TForm& form) {
    // Sent as an event, so that the form's own close handling runs and can refuse.
    QCloseEvent request;
    QCoreApplication::sendEvent(form.Widget(), &request);
    Settle();
}

void Press(TForm& form, int key, Qt::KeyboardModifiers modifiers) {
    // In this range Qt's key codes equal the character codes, so the key itself gives the text.
    // Key_A is 65: it types "a", or "A" with Shift. With Ctrl there is no text, so a shortcut does
    // not type anything. Shift changes only letters: Key_2 stays "2".
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    QString text;
    if (printable && !modifiers.testFlag(Qt::ControlModifier))
        text = modifiers.testFlag(Qt::ShiftModifier) ? QChar(key) : QChar(key).toLower();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = kEnterChar;
    // Qt reports Shift+Tab as a key of its own.
    SendKey(form, key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : key, text,
            modifiers);
}

void Type(TForm& form, const QString& text) {
    const QPointer self(&form);
    // The key is the code of the upper-case character and the text is the character itself: "a"
    // goes as key 65 with the text "a". No Shift is sent for capitals. A character may close the
    // form, and the rest is then dropped.
    for (const QChar character : text) {
        if (self)
            SendKey(form, character.toUpper().unicode(), character, Qt::NoModifier);
    }
}

void Commit(TForm& form, const QString& text, int from, int length) {
    Activate(form);
    QInputMethodEvent commit;
    // from counts from the caret, and length is the number of characters there that the text
    // replaces.
    commit.setCommitString(text, from, length);
    // Offscreen, a dialog's window may not be told that it has the focus.
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        focus = QApplication::focusWidget();
    if (focus)
        QCoreApplication::sendEvent(focus, &commit);
    Settle();
}

void Fill(TWinControl& control, const QString& text) {
    constexpr int kInsideFrame = 4;
    // Clicks near the top left corner, away from a button that may sit at the right edge. A
    // control that has the focus already is not clicked.
    if (!control.Focused())
        Click(control, QPoint(kInsideFrame, kInsideFrame));
    ASSERT_TRUE(control.Focused()) << control.Name().toStdString() << " does not take the focus";
    TForm& form = *control.ParentForm();
    Press(form, Qt::Key_A, Qt::ControlModifier);
    // After Ctrl+A the first typed character replaces the old text. An empty text types nothing,
    // so Delete has to clear it.
    if (text.isEmpty())
        Press(form, Qt::Key_Delete);
    Type(form, text);
}

std::string NameOf(Arrival way) {
    switch (way) {
        case Arrival::CtrlV: return "Ctrl+V";
        case Arrival::MenuPaste: return "the context menu's Paste";
        case Arrival::Drop: return "a drop";
        case Arrival::InputMethod: return "an input method";
    }
    return {};
}

void Paste(TForm& form, const QString& text, Arrival way) {
    // The one way that leaves the clipboard untouched.
    if (way == Arrival::InputMethod)
        return Commit(form, text);
    QApplication::clipboard()->setText(text);
    if (way == Arrival::CtrlV)
        return Press(form, Qt::Key_V, Qt::ControlModifier);

    Activate(form);
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    // The rectangle is in the widget's coordinates, so the menu opens, or the drop lands, where
    // the caret stands.
    const QPoint caret = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (way == Arrival::Drop)
        return DropAt(*target, caret, text);
    ClickSpot(SpotIn(*target, caret), Qt::NoModifier, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    const QList<QAction*> items = menu->actions();
    // Qt's own item, in the interface language: of a line edit, or of a memo.
    const QStringList pastes = {QCoreApplication::translate("QLineEdit", "&Paste"),
                                QCoreApplication::translate("QWidgetTextControl", "&Paste")};
    // Qt may append the shortcut after a tab, as in "&Paste\tCtrl+V"; only the part before it is
    // compared.
    const auto paste = std::ranges::find_if(
        items, [&](const QAction* action) { return pastes.contains(action->text().section('\t', 0, 0)); });
    if (paste == items.end() || !(*paste)->isEnabled()) {
        // Closed before the failure, or the open menu would catch the input that follows.
        menu->close();
        Settle();
        FAIL() << "the context menu has no Paste to click";
    }
    const QPoint item = menu->actionGeometry(*paste).center();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
    Settle();
}

void Drop(TWinControl& control, const QString& text) {
    const QRect area = control.FocusWidget()->rect();
    // Near the right edge at half height, which is behind a short text: in a widget of 100 by 20
    // this is (97, 9).
    DropAt(*control.FocusWidget(), QPoint(area.right() - 2, area.center().y()), text);
}

void Click(TControl& control, std::optional<QPoint> at, Qt::KeyboardModifiers modifiers,
           Qt::MouseButton button) {
    ClickSpot(SpotOf(control, at), modifiers, button);
}

void DoubleClick(TControl& control, std::optional<QPoint> at) {
    if (const Spot spot = SpotOf(control, at); spot.Window)
        QTest::mouseDClick(spot.Window, Qt::LeftButton, Qt::NoModifier, spot.Position);
    Settle();
}

void MoveMouse(TControl& control, QPoint to, Qt::KeyboardModifiers modifiers) {
    if (const Spot spot = SpotOf(control, to); spot.Window)
        QTest::mouseEvent(QTest::MouseMove, spot.Window, Qt::NoButton, modifiers, spot.Position);
    Settle();
}

void Drag(TControl& control, QPoint from, QPoint to) {
    const Spot start = SpotOf(control, from);
    if (!start.Window)
        return;
    // In the window's coordinates: a start at (110, 60) and a drag from (10, 10) to (50, 10) end
    // at (150, 60). The events stay with the first window even if the end lies outside it, as when
    // a pressed button holds the mouse.
    const QPoint end = start.Position + to - from;
    QTest::mousePress(start.Window, Qt::LeftButton, Qt::NoModifier, start.Position);
    // The move to the middle gives a control the chance to begin its drag before the last move
    // sets the end.
    QTest::mouseMove(start.Window, (start.Position + end) / 2);
    QTest::mouseMove(start.Window, end);
    QTest::mouseRelease(start.Window, Qt::LeftButton, Qt::NoModifier, end);
    Settle();
}

void Wheel(TControl& control, int steps) {
    const Spot spot = SpotOf(control, {});
    if (!spot.Window)
        return;
    // One step is 120 units, so -3 steps send -360. Positive steps turn the wheel away from the
    // user, which scrolls up.
    QWheelEvent turn(spot.Position, spot.Window->mapToGlobal(spot.Position), {},
                     {0, steps * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(spot.Window, &turn);
    Settle();
}

void ClickTab(TTabSheet& page) {
    TPageControl& pages = *page.PageControl();
    const std::vector<TTabSheet*> tabs = pages.TabPages();
    const auto tab = std::ranges::find(tabs, &page);
    ASSERT_TRUE(tab != tabs.end()) << page.Name().toStdString() << " has no tab";
    // The tab's place in TabPages is the index that TabRect expects, so a page missing from that
    // list cannot be clicked.
    Click(pages, pages.TabRect(static_cast<int>(tab - tabs.begin())).center());
}

void Choose(TWinControl& comboBox, int index) {
    constexpr int kIntoButton = 8;
    // A list that is already open is used as it is; another click on the button could close it.
    if (!QApplication::activePopupWidget())
        Click(comboBox, QPoint(comboBox.Width() - kIntoButton, comboBox.Height() / 2));
    auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    ASSERT_TRUE(list) << comboBox.Name().toStdString() << " does not open";
    ASSERT_LT(index, list->count());
    // Scrolled first, since the rectangle of an item out of view lies outside the viewport.
    list->scrollToItem(list->item(index));
    ClickSpot(SpotIn(*list->viewport(), list->visualItemRect(list->item(index)).center()));
}

// Opens the path to an item from the outside in. For File > Export > Text, it calls itself for
// Export and then for File, clicks File in the menu bar, and clicks the others as their menus
// appear. The items of a context menu have no parent item to click, so the test must have opened
// that menu already.
void ClickMenu(TMenuItem& item) {
    TMenuItem& parent = *item.Parent();
    // Looks afresh at the innermost open popup on each call, because clicks on the way open
    // further ones.
    const auto showing = [&]() -> QMenu* {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->actions().contains(item.Action()) ? menu : nullptr;
    };
    if (!parent.Parent() && qobject_cast<TMainMenu*>(item.ParentMenu())) {
        const auto& forms = Screen().Forms();
        const auto form = std::ranges::find(forms, item.ParentMenu(), &TForm::Menu);
        ASSERT_TRUE(form != forms.end() && (*form)->Visible()) << "The menu is not showing";
        Activate(**form);
        QMenuBar* bar = (*form)->MenuBar();
        ClickSpot(SpotIn(*bar, bar->actionGeometry(item.Action()).center()));
        return;
    }
    if (!showing() && parent.Parent())
        ClickMenu(parent);
    ASSERT_TRUE(WaitUntil(showing, 1000)) << "The menu of " << item.Name().toStdString() << " does not open";
    ASSERT_TRUE(item.Visible()) << item.Name().toStdString() << " is hidden";
    // Read before the click, which may change the item. A disabled item leaves its menu open, so
    // the popups are closed one after another below.
    const bool ignored = !item.Enabled();
    ClickSpot(SpotIn(*showing(), showing()->actionGeometry(item.Action()).center()));
    while (ignored && QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
}

void ClickArrow(TToolButton& button) {
    ASSERT_TRUE(button.ArrowRect().isValid()) << button.Name().toStdString() << " has no arrow";
    Click(button, button.ArrowRect().center());
}

QImage Grab(TControl& control) {
    Settle();
    // A form is taken whole, with what lies outside its client area; other controls give their
    // client widget.
    return (qobject_cast<TForm*>(&control) ? control.Widget() : control.ClientWidget())->grab().toImage();
}

QColor PixelAt(TControl& control, QPoint at) {
    Settle();
    return control.ClientWidget()->grab({at, QSize(1, 1)}).toImage().pixelColor(0, 0);
}

void Screenshot(TControl& control, const QString& name) {
    // Does nothing unless PKVI17_SHOTS names a folder, which is created when needed.
    if (const QString folder = qEnvironmentVariable("PKVI17_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        Grab(control).save(QDir(folder).filePath(name + ".png"));
    }
}

DialogScript::DialogScript()
    : timer_(std::make_unique<QTimer>()), outer_(std::exchange(innermostScript, this)) {
    // The timer also fires inside the event loop of a modal dialog, and this is how steps run
    // while the test's code waits for that dialog to close.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start(1);
}

DialogScript::~DialogScript() {
    innermostScript = outer_;
    if (!steps_.empty())
        ADD_FAILURE() << steps_.size() << " expected dialog(s) never appeared";
}

// Queues a step that clicks the button with this result, so the button's own handling runs. If the
// box or the button is wrong, the step ends early, and Work reports the dialog as still open and
// closes it.
DialogScript& DialogScript::Answer(TModalResult result) {
    return Run([result](TForm& form) {
        auto* box = qobject_cast<TMessageForm*>(&form);
        ASSERT_TRUE(box) << "A message box was expected, not " << Describe(form);
        const std::vector<TButton*> buttons = box->Buttons();
        const auto button = std::ranges::find(buttons, result, &TButton::ModalResult);
        ASSERT_TRUE(button != buttons.end()) << Describe(form) << " has no button with the result " << result;
        Click(**button);
    });
}

DialogScript& DialogScript::Run(std::function<void(TForm&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

QStringList DialogScript::TakeTexts() {
    QStringList texts;
    // Empties the record, so the next call returns only the boxes that came later.
    for (const Box& box : std::exchange(boxes_, {}))
        texts.append(box.Text);
    return texts;
}

void DialogScript::Poll() {
    const QPointer<TForm> form = Screen().ActiveForm();
    // Acts only on a dialog that has no result yet and is the topmost modal widget. With a modal
    // window of another kind above it, the form waits.
    if (innermostScript != this || !form || !form->IsModal() || form->ModalResult() != mrNone ||
        QApplication::activeModalWidget() != form->Widget())
        return;
    // The whole chain is searched: a step may create a script of its own while its dialog is still
    // open, and the inner script must not take that dialog for a new one.
    for (const DialogScript* script = this; script; script = script->outer_) {
        if (std::ranges::find(script->working_, form) != script->working_.end())
            return;
    }
    // Worked outside the timer, which must go on to find the dialogs that the step opens.
    working_.push_back(form);
    // The form is entered in working_ before this, so later ticks pass over it. With the timer as
    // context, the call is dropped when the script is destroyed first.
    QTimer::singleShot(0, timer_.get(), [this, form] {
        if (form)
            Work(*form);
        // If the step freed the form, both pointers have become null and still match.
        std::erase(working_, form);
    });
}

void DialogScript::Work(TForm& form) {
    const QPointer self(&form);
    auto* box = qobject_cast<TMessageForm*>(&form);
    if (box) {
        // Recorded before the step runs, so unexpected boxes are kept too.
        boxes_.push_back({box->Text().trimmed(), box->Caption(), box->DialogType(), {}});
        for (const TButton* button : box->Buttons())
            boxes_.back().Buttons.append(button->Caption());
    }
    // Puts an answer with the first button into the empty queue, and the code below takes it like
    // any other step.
    if (steps_.empty() && box && acceptAll_)
        Answer(box->Buttons().front()->ModalResult);
    if (steps_.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << Describe(form);
        CloseUnanswered(form);
        return;
    }
    // Taken off the queue before it runs, because a dialog that the step opens takes the next one.
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    Activate(form);
    // An exception must not travel through Qt's event loop, so it becomes a failure here.
    try {
        step(form);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The step raised: " << error.what();
    }
    // A step has to close its dialog or free it. One left open would keep the test waiting in the
    // modal loop, so it is reported and cancelled.
    if (self && form.IsModal() && form.ModalResult() == mrNone) {
        ADD_FAILURE() << "Still open after its step: " << Describe(form);
        CloseUnanswered(form);
    }
}

}  // namespace tessor::kit

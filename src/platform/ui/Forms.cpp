// TForm: its life, its window, and showing it modally.
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/core/Scope.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Menus.h"

namespace tessor {
namespace {

// The exit code with which a modal result interrupts its form's event loop.
constexpr int kWakeModalLoop = 0x4D52;

// An abandoned form, from the end of its dialogs until its handler has returned.
QPointer<TForm> unwinding;

TWindowHandle NextHandle() {
    static TWindowHandle last = 0;
    return ++last;
}

Qt::WindowState ToQt(TWindowState state) {
    return state == wsMinimized   ? Qt::WindowMinimized
           : state == wsMaximized ? Qt::WindowMaximized
                                  : Qt::WindowNoState;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), handle_(NextHandle()) {
    BeginLoading();
    visible_ = false;
    bounds_ = {100, 100, 320, 240};
    Screen().forms_.push_back(this);
}

TForm::~TForm() {
    std::erase(Screen().forms_, this);
    if (modalLoop_)
        modalLoop_->quit();
}

void TForm::AfterConstruction() {
    EndLoading();
    Guard([this] { OnCreate(this); });
}

void TForm::BeforeDestruction() {
    Hide();
    Guard([this] { OnDestroy(this); });
}

TForm* TForm::FromHandle(TWindowHandle handle) {
    const auto& all = Screen().Forms();
    const auto found = std::ranges::find(all, handle, &TForm::Handle);
    return found == all.end() ? nullptr : *found;
}

void TForm::Show() {
    const QPointer self(this);
    SetVisible(true);
    if (self)
        BringToFront();
}

void TForm::UpdateShowing() {
    const QPointer self(this);
    if (!Visible()) {
        shown_ = false;
        if (HasWidget())
            Widget()->hide();
        Guard([this] { OnHide(this); });
        return;
    }
    Guard([this] { DoShow(); });
    if (self && Visible() && !released_)
        Guard([this] { ShowWindow(); });
}

void TForm::ShowWindow() {
    const QPointer self(this);
    ApplyWindowStyle();
    MoveToPosition();
    shown_ = true;
    for (std::size_t i = 0; i < Controls().size(); ++i)
        Controls()[i]->UpdateShowing();
    Widget()->setWindowState(ToQt(windowState_));
    Widget()->show();
    SyncWidgetFocus();
    Resize();
    if (TWinControl* first = self && !active_ ? FirstTabStop(*this) : nullptr)
        first->SetFocus();
}

void TForm::ApplyWindowStyle() {
    const bool dialog = modal_ || BorderStyle == bsDialog;
    Qt::WindowFlags flags =
        (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (BorderIcons.testFlag(biSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, !dialog && BorderIcons.testFlag(biMinimize));
    flags.setFlag(Qt::WindowMaximizeButtonHint,
                  BorderStyle == bsSizeable && BorderIcons.testFlag(biMaximize));
    flags.setFlag(Qt::FramelessWindowHint, BorderStyle == bsNone);
    // A modal form is above the others anyway, and must not hide the boxes that it opens.
    flags.setFlag(Qt::WindowStaysOnTopHint, FormStyle == fsStayOnTop && !modal_);

    QWidget* window = Widget();
    if (window->windowFlags() != flags)
        window->setWindowFlags(flags);
    window->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    UpdateGeometry();
    if (QWidget* below = QApplication::activeWindow(); modal_ && below && below != window) {
        window->winId();
        window->windowHandle()->setTransientParent(below->windowHandle());
    }
}

void TForm::MoveToPosition() {
    if (Position == poDesigned || (std::exchange(positioned_, true) && !modal_))
        return;
    PlaceFrame();
}

// The form's bounds are those of its client area; the desktop's frame lies around them. Until the desktop has
// framed a window, the frame of another one stands in, or else the one that the desktop announces for it; the
// form is placed again once its own is known, which moves it only where the desktop did not keep to either.
void TForm::PlaceFrame() {
    QMargins frame = FrameMargins();
    awaitingFrame_ = frame.isNull() && BorderStyle != bsNone;
    if (awaitingFrame_)
        frame = AnnouncedFrame(*Widget()).value_or(QMargins());
    const QRect screen = Screen().WorkArea();
    const auto* owner = qobject_cast<TForm*>(Owner());
    const bool overOwner = Position == poOwnerFormCenter && owner && owner->shown_;
    QRect place = Bounds() + frame;
    if (BorderStyle == bsSizeable)
        place.setSize(place.size().boundedTo(screen.size()));
    place.moveCenter(overOwner ? (owner->Bounds() + frame).center() : screen.center());
    // Within the screen, and where it cannot be, with its title bar on the screen.
    place.moveTo(std::min(place.x(), screen.right() + 1 - place.width()),
                 std::min(place.y(), screen.bottom() + 1 - place.height()));
    place.moveTo(std::max(place.x(), screen.x()), std::max(place.y(), screen.y()));
    SetBounds(place - frame);
}

QMargins TForm::FrameMargins() const {
    const auto framed = [](const TForm* form) {
        const QWidget* window = form->shown_ ? form->ExistingWidget() : nullptr;
        return window && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    };
    if (const QMargins own = framed(this); !own.isNull())
        return own;
    for (const TForm* form : Screen().Forms()) {
        if (const QMargins other = form->BorderStyle == BorderStyle ? framed(form) : QMargins();
            !other.isNull())
            return other;
    }
    return {};
}

void TForm::UpdateGeometry() {
    QWidget* window = ExistingWidget();
    if (!window)
        return;
    if (BorderStyle == bsSizeable) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window->setFixedSize(Bounds().size());
    }
    if (window->geometry() != Bounds())
        window->setGeometry(Bounds());
    LayOutWindow();
}

void TForm::LayOutWindow() {
    if (menuBar_)
        menuBar_->setGeometry(0, 0, Width(), kMenuBarHeight);
    if (client_)
        client_->setGeometry(ClientRect().translated(0, MenuHeight()));
}

int TForm::MenuHeight() const {
    return menu_ ? kMenuBarHeight : 0;
}

QRect TForm::ClientRect() const {
    return {0, 0, Width(), Height() - MenuHeight()};
}

QWidget* TForm::ClientWidget() {
    Widget();
    return client_;
}

QWidget* TForm::CreateWidget(QWidget*) {
    QWidget* window = TWinControl::CreateWidget(nullptr);
    client_ = new QWidget(window);
    return window;
}

void TForm::WidgetCreated() {
    CaptionChanged();
    if (menu_)
        SetMenu(Menu());
}

void TForm::CaptionChanged() {
    // Qt gives "[*]" a meaning of its own, and shows the program's name for an empty title.
    if (HasWidget())
        Widget()->setWindowTitle(Caption().isEmpty() ? " " : Caption().replace("[*]", "[*][*]"));
}

TMainMenu* TForm::Menu() const {
    return static_cast<TMainMenu*>(menu_.data());
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu_)
        Menu()->ShowIn(nullptr);
    menu_ = menu;
    delete menuBar_;
    if (menu && HasWidget()) {
        menuBar_ = new QMenuBar(Widget());
        menuBar_->setNativeMenuBar(false);
        menu->ShowIn(menuBar_);
        menuBar_->show();
    }
    LayOutWindow();
    Realign();
}

QMenuBar* TForm::MenuBar() {
    Widget();
    return menuBar_;
}

void TForm::Paint(TCanvas& canvas) {
    TWinControl::Paint(canvas);
    // By the first paint the desktop has framed the window.
    if (std::exchange(awaitingFrame_, false))
        QTimer::singleShot(0, this, [this] { Guard([this] { PlaceFrame(); }); });
    // The handler may close the form or open a dialog, which Qt does not allow while it paints.
    if (OnPaint)
        QTimer::singleShot(0, this, [this] { Guard([this] { OnPaint(this); }); });
}

bool TForm::WidgetEvent(QWidget* widget, QEvent* event) {
    if (widget != ExistingWidget())
        return TWinControl::WidgetEvent(widget, event);
    switch (event->type()) {
        case QEvent::Close:
            event->ignore();
            Close();
            return true;
        case QEvent::Resize:
        case QEvent::Move:
            if (event->spontaneous() && shown_)
                FollowWindow();
            return false;
        case QEvent::WindowActivate: OnActivate(this); return false;
        case QEvent::WindowDeactivate: OnDeactivate(this); return false;
        default: return TWinControl::WidgetEvent(widget, event);
    }
}

// The user or the desktop has moved or resized the window.
void TForm::FollowWindow() {
    const QPointer self(this);
    const QRect geometry = Widget()->geometry();
    const bool moved = geometry.topLeft() != Bounds().topLeft();
    // A report of the size from before a change must not become the size of a form that is fixed.
    Place(BorderStyle == bsSizeable ? geometry : QRect(geometry.topLeft(), Bounds().size()));
    if (self && moved)
        Perform(WM_MOVE);
}

void TForm::WndProc(TMessage& message) {
    if (message.Msg == WM_NEXTDLGCTL)
        SelectNext(message.WParam == 0);
}

void TForm::BringToFront() {
    if (!shown_)
        return;
    Widget()->raise();
    Widget()->activateWindow();
}

bool TForm::Active() const {
    return shown_ && ExistingWidget()->isActiveWindow();
}

TWindowState TForm::WindowState() const {
    if (!shown_)
        return windowState_;
    const QWidget* window = ExistingWidget();
    return window->isMinimized() ? wsMinimized : window->isMaximized() ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    if (shown_)
        Widget()->setWindowState(ToQt(state));
}

bool TForm::CloseQuery() {
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    // The close query may itself close the form, by saving; the close event must still fire only once.
    const QPointer self(this);
    if (closing_ || released_ || !CloseQuery() || !self || released_)
        return;
    TCloseAction action = caHide;
    {
        closing_ = true;
        const ScopeExit done([&] {
            if (self)
                closing_ = false;
        });
        OnClose(this, action);
    }
    if (!self)
        return;
    if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
    else if (action == caMinimize)
        SetWindowState(wsMinimized);
}

void TForm::PostClose() {
    QTimer::singleShot(0, this, [this] { Guard([this] { Close(); }); });
}

void TForm::Release() {
    if (std::exchange(released_, true))
        return;
    // Qt runs a deferred delete only when the handlers on the stack have returned, however many dialogs they
    // still open; so the form waits for that of a token.
    auto* token = new QObject;
    connect(token, &QObject::destroyed, this, [this] { Free(); });
    token->deleteLater();
}

// A dialog that opened while no window had the keys may be anybody's.
bool TForm::IsDialogOver(const TForm& form) const {
    return modal_ && this != &form && (!opener_ || opener_ == &form || opener_->IsDialogOver(form));
}

bool TForm::HasOpenDialog() const {
    return std::ranges::any_of(Screen().modalForms_,
                               [this](const TForm* dialog) { return dialog && dialog->IsDialogOver(*this); });
}

void TForm::Abandon() {
    for (TForm* dialog : Screen().modalForms_) {
        if (dialog && (dialog == this || dialog->IsDialogOver(*this))) {
            dialog->abandoned_ = this;
            dialog->SetModalResult(mrCancel);
        }
    }
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone)
        modalLoop_->exit(kWakeModalLoop);
}

TModalResult TForm::ShowModal() {
    if (Visible() || modal_)
        throw Exception("Cannot make a visible window modal");
    if (unwinding)
        return mrCancel;
    const QPointer self(this);
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const WaitCursor normalCursor(crDefault);
    ++Application().modalCount_;
    Application().CancelHint();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();

    opener_ = Screen().ActiveForm();
    Screen().modalForms_.push_back(self);
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    if (self)
        RunModalLoop();
    Screen().modalForms_.pop_back();

    const TModalResult result = self && !abandoned_ ? modalResult_ : mrCancel;
    if (self && abandoned_) {
        unwinding = std::exchange(abandoned_, nullptr);
        // The outermost dialog returns into the form's own handler.
        if (!opener_ || !opener_->abandoned_)
            unwinding->Release();
    }
    if (self) {
        modal_ = false;
        Hide();
    }
    if (previous && previous->isVisible())
        previous->activateWindow();
    return result;
}

void TForm::RunModalLoop() {
    const QPointer self(this);
    do {
        if (modalResult_ == mrNone) {
            QEventLoop loop;
            modalLoop_ = &loop;
            const bool woken = loop.exec(QEventLoop::DialogExec) == kWakeModalLoop;
            if (!self)
                return;
            modalLoop_ = nullptr;
            if (!woken || abandoned_) {  // the application is ending, or the form below
                modalResult_ = mrCancel;
                return;
            }
        }
        if (modalResult_ != mrNone && !Guard([this] { CloseModal(); }) && self)
            modalResult_ = mrNone;
    } while (self && modalResult_ == mrNone && !abandoned_);
}

void TForm::CloseModal() {
    const QPointer self(this);
    TCloseAction action = caNone;
    if (CloseQuery() && self) {
        action = caHide;
        OnClose(this, action);
    }
    if (self && action == caNone)
        modalResult_ = mrNone;
    else if (self && action == caFree)
        Release();
}

void UpdateWindow(TWindowHandle window) {
    if (TForm* form = TForm::FromHandle(window); form && form->HasWidget())
        QCoreApplication::sendPostedEvents(form->Widget(), QEvent::UpdateRequest);
}

}  // namespace tessor

// Forms: top-level windows. The form, not Qt, decides where the focus is and who sees a key.
#pragma once

#include <QPointer>
#include <functional>

#include "platform/ui/Controls.h"

class QEventLoop;
class QMenuBar;

namespace tessor {

class TButton;
class TMainMenu;

inline namespace forms {
Q_NAMESPACE

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poOwnerFormCenter };
Q_ENUM_NS(TPosition)

enum TFormStyle { fsNormal, fsStayOnTop };
Q_ENUM_NS(TFormStyle)

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)
}  // namespace forms

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = Event<void(QObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = Event<void(QObject* sender, bool& canClose)>;

// Names a form within the process, and is never used again; 0 is none.
using TWindowHandle = int;

// A form's size is that of its client area and menu bar, without the desktop's frame. A descendant builds its
// controls in its constructor. An error in the create, show, hide or destroy event is shown, not passed on.
class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TBorderStyle BorderStyle MEMBER BorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons MEMBER BorderIcons)
    Q_PROPERTY(TFormStyle FormStyle MEMBER FormStyle)
    Q_PROPERTY(TPosition Position MEMBER Position)
    Q_PROPERTY(bool KeyPreview MEMBER KeyPreview)

public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    TWindowHandle Handle() const { return handle_; }
    // None when that form is gone.
    static TForm* FromHandle(TWindowHandle handle);

    // Makes the form visible and brings it to the front.
    void Show();
    // Shows the form until it has a modal result that its close query accepts. A form that is freed meanwhile
    // answers mrCancel.
    TModalResult ShowModal();
    bool IsModal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // A modal form starts to close once the running handler has returned, so mrNone can still take it back.
    void SetModalResult(TModalResult result);

    // Asks CloseQuery, fires OnClose and takes its action. A modal form gets mrCancel instead.
    void Close();
    virtual bool CloseQuery();
    // Close and Free, once control is back in the event loop.
    void PostClose();
    void Release();
    // A modal form is open over this one. A handler of this form waits for it, so the form must not be freed.
    bool HasOpenDialog() const;
    // Ends those dialogs with mrCancel, and releases the form. Its handler opens no further ones.
    void Abandon();

    void BringToFront();
    // It is the window that the desktop sends keys to.
    bool Active() const;
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    TWinControl* ActiveControl() const { return active_; }
    // Runs DoExit from the focused control up, then DoEnter down to the new one (none: the form itself). When
    // DoExit raises the focus stays, and the error passes on. False when the control did not get the focus:
    // it cannot take it, or a handler moved it elsewhere.
    bool SetActiveControl(TWinControl* control);
    // Entered text that was not typed, such as a paste: its characters pass the key filters of the active
    // control one after another, as typed characters pass them, and `enter` takes each one that they let
    // through (a character and the low half that may follow it), refusing it by answering false. False as
    // soon as a character is refused: the caller then takes all of the text back.
    bool FilterEntry(const QString& text, const std::function<bool(const QString&)>& enter);
    // To the next or the previous tab stop, wrapping.
    void SelectNext(bool forward = true);
    // The first tab stop inside that control which can take the focus, or none.
    static TWinControl* FirstTabStop(const TWinControl& within);
    // Leaves the focused control when it lies inside that one. False when a handler brought the focus back.
    bool Defocus(const TWinControl& within);

    static constexpr int kMenuBarHeight = 24;
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* menu);
    // None without a menu.
    QMenuBar* MenuBar();

    QRect ClientRect() const override;
    QWidget* ClientWidget() override;

    // These four are read each time the form is shown.
    TBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TFormStyle FormStyle = fsNormal;
    TPosition Position = poDesigned;
    // The form's key events see a key before the focused control does.
    bool KeyPreview = false;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    virtual void DoShow() { OnShow(this); }
    // Receives WM_MOVE after the window has moved, and handles WM_NEXTDLGCTL.
    void WndProc(TMessage& message) override;

    void CaptionChanged() override;
    void Paint(TCanvas& canvas) override;
    QWidget* CreateWidget(QWidget* parent) override;
    void WidgetCreated() override;
    bool WidgetEvent(QWidget* widget, QEvent* event) override;

private:
    friend class TControl;
    friend class TWinControl;
    friend class TButton;
    class KeyRoute;

    void UpdateGeometry() override;
    void UpdateShowing() override;
    void ShowWindow();
    void ApplyWindowStyle();
    void MoveToPosition();
    void PlaceFrame();
    // The desktop's frame around this form's window, or around another of its border style; none before any
    // is known.
    QMargins FrameMargins() const;
    void LayOutWindow();
    void CloseModal();
    void RunModalLoop();
    bool IsDialogOver(const TForm& form) const;
    void FollowWindow();
    int MenuHeight() const;

    bool LeaveUntil(const TWinControl* target);
    bool EnterDownTo(TWinControl* target);
    void DropFocus();
    TWinControl* NextTabStop(const TWinControl* from, bool forward) const;
    void SyncWidgetFocus();
    TButton* DefaultButton() const;
    TButton* CancelButton() const;
    TButton* FindButton(bool (*matches)(const TButton&)) const;
    void HandleKeyPress(QKeyEvent* event);
    void HandleKeyRelease(QKeyEvent* event);
    void HandleInputMethod(QInputMethodEvent* event);

    TWindowHandle handle_;
    QPointer<TWinControl> active_;
    // The innermost control that has had DoEnter and no DoExit since.
    QPointer<TWinControl> entered_;
    // Counts the moves of the focus, so that one move notices another made by its handlers.
    unsigned focusMoves_ = 0;
    QPointer<QObject> menu_;
    QPointer<QMenuBar> menuBar_;
    QPointer<QWidget> client_;
    // While this form is modal: the form that was in front before, and the one to release afterwards.
    QPointer<TForm> opener_;
    QPointer<TForm> abandoned_;
    QEventLoop* modalLoop_ = nullptr;
    TModalResult modalResult_ = mrNone;
    TWindowState windowState_ = wsNormal;
    bool modal_ = false;
    bool shown_ = false;
    bool positioned_ = false;
    // Placed before the desktop had framed any window like it.
    bool awaitingFrame_ = false;
    bool closing_ = false;
    bool released_ = false;
};

// Paints at once what the form of that handle has left to paint.
void UpdateWindow(TWindowHandle window);

}  // namespace tessor

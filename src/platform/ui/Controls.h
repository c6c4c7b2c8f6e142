// The bases of everything on a form: TControl, and TWinControl, which can hold the focus and other controls.
//
// A control keeps its own state and makes its QWidget only when it is first shown or asked for it. Unless it
// overrides CreateWidget, that is a blank widget, which the control paints itself in Paint.
#pragma once

#include <QPointer>
#include <QRect>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Graphics.h"

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QStyleOption;
class QWidget;

Q_MOC_INCLUDE("platform/ui/Menus.h")

namespace tessor {

class TForm;
class TPopupMenu;
class TWinControl;

inline namespace controls {
Q_NAMESPACE
Q_CLASSINFO("Integers", "TCursor")

// Siblings with the same alignment take their places, from the edge inwards, in the order of their arrival.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

enum TCursor : int {
    crDefault = 0,
    crArrow = -2,
    crIBeam = -4,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crSQLWait = -17,
    crHandPoint = -21,
};
Q_ENUM_NS(TCursor)

// A control has a frame (bsSingle) or none; the others are for forms.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
Q_ENUM_NS(TBorderStyle)

enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)
}  // namespace controls

Qt::CursorShape ToQt(TCursor cursor);

// A key is a Qt::Key; the keypad's Enter reads as Qt::Key_Return, and Shift+Tab as Qt::Key_Tab. A handler
// consumes a key by setting it to 0, and a character by setting it to QChar().
using TShiftState = Qt::KeyboardModifiers;
using TMouseButton = Qt::MouseButton;

// The keys that also arrive as characters.
constexpr QChar kBackspaceChar = u'\b';
constexpr QChar kEnterChar = u'\r';
constexpr QChar kEscapeChar = u'\x1b';

using TKeyEvent = Event<void(QObject* sender, int& key, TShiftState shift)>;
using TKeyPressEvent = Event<void(QObject* sender, QChar& key)>;
using TMouseEvent = Event<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = Event<void(QObject* sender, TShiftState shift, int x, int y)>;
using TDragOverEvent = Event<void(QObject* sender, QObject* source, int x, int y, bool& accept)>;
using TDragDropEvent = Event<void(QObject* sender, QObject* source, int x, int y)>;
// The target is none when the drag was refused.
using TEndDragEvent = Event<void(QObject* sender, QObject* target, int x, int y)>;

// A numbered request to a control, answered before the sender goes on.
struct TMessage {
    int Msg = 0;
    qintptr WParam = 0;
    QObject* LParam = nullptr;
    qintptr Result = 0;
};

constexpr int WM_MOVE = 3;
// To a form: move the focus to the next control, or to the previous one when WParam is not 0.
constexpr int WM_NEXTDLGCTL = 40;
constexpr int WM_USER = 1024;

// Whether the caption marks that character with "&".
bool IsAccel(QChar key, const QString& caption);
// The caption as it reads: "&" left out, "&&" as one.
QString StripHotkey(const QString& caption);
// The part of a hint before "|".
QString GetShortHint(const QString& hint);

class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(TDragMode DragMode MEMBER DragMode)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)

public:
    explicit TControl(TComponent* owner = nullptr);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form at the top of the parents (a form's is itself), or none.
    TForm* ParentForm() const;

    // Within the parent.
    const QRect& Bounds() const { return bounds_; }
    void SetBounds(const QRect& bounds);
    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    void SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
    void SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height) { SetBounds({Left(), Top(), width, height}); }

    // The area that the control paints and its children live in; it starts at 0, 0.
    virtual QRect ClientRect() const { return {QPoint(), bounds_.size()}; }
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }
    void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
    void SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }
    void SetClientSize(int width, int height);
    QPoint ClientToScreen(QPoint point);
    QPoint ScreenToClient(QPoint point);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    void BringToFront();

    // The control's own flags, whatever its parents say. A disabled parent keeps all input from its children,
    // but only a control that is itself disabled is greyed.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The control and all its parents are visible and lie on a visible form.
    bool Showing() const;
    // The control and all its parents are enabled.
    bool AcceptsInput() const;

    // Published by the classes that show one.
    virtual QString Caption() const { return caption_; }
    virtual void SetCaption(const QString& caption);

    // Writing the colour, the font or ShowHint ends the following of the parent's.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);

    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }
    bool ShowHint() const;
    void SetShowHint(bool show);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool follow) { parentShowHint_ = follow; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);

    // Paints soon, or at once.
    void Invalidate();
    void Repaint();

    // Runs what a click runs.
    virtual void Click() { OnClick(this); }
    // Sends a message to WndProc and answers its result.
    qintptr Perform(int msg, qintptr wParam = 0, QObject* lParam = nullptr);

    // Makes the widget, and those of the parents, when there is none yet.
    QWidget* Widget();
    bool HasWidget() const { return !widget_.isNull(); }
    // The widget of the client area, which also receives the mouse: a scroll area's viewport.
    virtual QWidget* ClientWidget();

    TDragMode DragMode = dmManual;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    // Notifications, each after the change. The base versions must be called, too.
    virtual void ParentChanged() {}
    virtual void BoundsChanged() {}
    // OnResize stays silent while the form is being built.
    virtual void Resize();
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void CaptionChanged() {}
    virtual void ColorChanged() {}
    virtual void FontChanged() {}

    // Input. Everything that Qt calls runs inside the exception guard.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick() { OnDblClick(this); }
    // Steps are positive away from the user. True keeps the turn from the widget.
    virtual bool MouseWheel(TShiftState /*shift*/, int /*steps*/, QPoint /*position*/) { return false; }
    // Alt and a character, offered to the visible and enabled controls of the form until one takes it.
    virtual bool DialogChar(QChar /*key*/) { return false; }
    virtual void WndProc(TMessage& /*message*/) {}
    // The hint for the mouse at that point of the client area.
    virtual QString HintAt(QPoint /*position*/) { return GetShortHint(hint_); }

    // The canvas arrives with the control's font, and its colour in the brush.
    virtual void Paint(TCanvas& /*canvas*/) {}
    // Fills a Qt style option with the control's rectangle, palette, font and state.
    void InitStyleOption(QStyleOption& option);
    // The font's colour, or grey when the control is disabled.
    TColor TextColor() const;
    bool IsHot() const;
    // The left button went down in the control and the mouse is still over it.
    bool IsPressed() const { return pressed_ && pointerInside_; }
    // Answers IsPressed and ends the press, so that no click follows from it.
    bool TakePress() { return std::exchange(pressed_, false) && pointerInside_; }

    // Override for a widget that paints itself. The base gives it its bounds, font and colours.
    virtual QWidget* CreateWidget(QWidget* parent);
    // Called once the new widget is set up and Widget answers it.
    virtual void WidgetCreated() {}
    // Gives the widget the control's font and colours.
    virtual void UpdateLook();
    // The widget if it exists, without making it.
    template <class T = QWidget>
    T* ExistingWidget() const {
        return static_cast<T*>(widget_.data());
    }
    // Routes the keys of a further widget of this control, such as an in-place editor, through the form.
    void WatchWidget(QWidget* widget);
    // Sees every event of the control's widgets first. True ends the event there.
    virtual bool WidgetEvent(QWidget* widget, QEvent* event);
    // Lets a widget handle an event as it would without this layer.
    static void PassToWidget(QWidget* widget, QEvent* event);

    // Whether releasing the left button over the control runs Click.
    bool ClickOnRelease = true;

private:
    friend class TWinControl;
    friend class TForm;
    friend class TApplication;

    bool eventFilter(QObject* watched, QEvent* event) final;
    bool PaintWidget(QWidget* widget);
    bool ShowHintAt(QPoint screenPosition);
    bool ShowPopupMenu(QPoint screenPosition);
    bool HandleMouse(QWidget* widget, QMouseEvent* event);
    void PassMouse(QWidget* widget, QMouseEvent* event) const;
    void HandlePress(QWidget* widget, QMouseEvent* event);
    void HandleRelease(QWidget* widget, QMouseEvent* event);
    void HandleMove(QWidget* widget, QMouseEvent* event);
    TControl* DragTarget(QPoint screenPosition);
    void EndDrag(QPoint screenPosition);

    // Moves the control without taking the place as its anchors' new starting point.
    void Place(const QRect& bounds);
    void RememberAnchors();
    QRect AnchoredBounds() const;
    void ApplyColor(TColor color);
    void FollowParent();
    void HandleFontChange();
    bool IsOnScreen() const;
    void Restack();
    void ReleaseFocus();
    virtual void UpdateGeometry();
    virtual void UpdateShowing();
    virtual void ChildrenFollow() {}
    virtual void RealignChildren() {}
    virtual bool FocusForClick() { return true; }

    TWinControl* parent_ = nullptr;
    QPointer<QWidget> widget_;
    QPointer<QObject> popupMenu_;
    QRect bounds_{0, 0, 0, 0};
    QRect anchorBounds_;
    QSize anchorParentSize_;
    QPoint pressPosition_;
    QString caption_;
    QString hint_;
    TFont font_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    int zOrder_ = 0;
    int wheelRest_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentColor_ = true;
    bool parentFont_ = true;
    bool followingFont_ = false;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool paintsItself_ = false;
    bool pressed_ = false;
    bool pressRefused_ = false;
    bool pointerInside_ = false;
    bool dragging_ = false;
};

class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(int HelpContext MEMBER HelpContext)

public:
    explicit TWinControl(TComponent* owner = nullptr);
    ~TWinControl() override;

    // Makes a child, last in the tab order. Its owner is the form (for any other parent, the parent's owner).
    //     edName = page->Add<TEdit>("edName", {96, 12, 60, 21});
    // An empty size keeps the class's own.
    template <class T>
    T* Add(const QString& name, const QRect& bounds = {}, TAlign align = alNone) {
        T* child = Create<T>(ChildOwner());
        Adopt(*child, name, bounds, align);
        return child;
    }

    // The children, in the order of their arrival.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // True for the control itself and for its children at any depth.
    bool ContainsControl(const TControl* control) const;

    // The place among the parent's windowed children; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }

    // The control lies on a form, and it and its parents below the form are visible and enabled.
    bool CanFocus() const;
    // It is its form's active control, whichever window the desktop has in front.
    bool Focused() const;
    // See TForm::SetActiveControl.
    virtual void SetFocus();
    // The widget that takes the keys while the control has the focus.
    virtual QWidget* FocusWidget() { return Widget(); }

    int HelpContext = 0;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    // The focus enters or leaves the control and its children. DoExit refuses by raising.
    virtual void DoEnter() { OnEnter(this); }
    virtual void DoExit() { OnExit(this); }

    // The way of a key: menu shortcuts; the default and cancel buttons; the form's KeyDown (with KeyPreview);
    // the parents' ChildKeyDown; the control's KeyDown; Tab and accelerators; the form's and then the
    // control's KeyPress; DefaultKey. It ends where it is consumed, and when a handler has moved the focus or
    // shown a dialog. Text from an input method passes KeyPress character by character.
    virtual void KeyDown(int& key, TShiftState shift) { OnKeyDown(this, key, shift); }
    virtual void KeyUp(int& key, TShiftState shift) { OnKeyUp(this, key, shift); }
    virtual void KeyPress(QChar& key) { OnKeyPress(this, key); }
    virtual void ChildKeyDown(TWinControl& /*child*/, int& /*key*/, TShiftState /*shift*/) {}
    // True, from the focused control or a parent, keeps Tab, Enter or Esc from the form's own use of it.
    virtual bool WantsKey(int /*key*/, TShiftState /*shift*/) const { return false; }
    // What is left of a key press, or of an input method's event: by default it goes to FocusWidget.
    virtual void DefaultKey(QEvent* event);
    // Whether text committed by an input method goes into an edit, which passes it through KeyPress itself,
    // whole or not at all (TForm::FilterEntry).
    virtual bool EntersText() const { return false; }

    // The part of the client area that aligned children share.
    virtual QRect AlignRect() const { return ClientRect(); }
    // Places the children; it runs after every change of the size, and of a child's place or visibility.
    virtual void AlignControls();
    void Realign();
    // A child has come or gone. One that is going may be half destroyed.
    virtual void ControlsChanged() {}
    // Changes a child's place in Controls.
    void MoveControl(TControl& child, int index);

    void Paint(TCanvas& canvas) override { canvas.FillRect(ClientRect()); }
    bool WidgetEvent(QWidget* widget, QEvent* event) override;

    // A tab stop takes the focus when it is clicked; with this, the control does so in any case.
    bool FocusOnClick = false;

private:
    friend class TControl;
    friend class TForm;

    TComponent* ChildOwner();
    void Adopt(TControl& child, const QString& name, const QRect& bounds, TAlign align);
    void InsertControl(TControl& child);
    void RemoveControl(TControl& child);
    void CollectTabOrder(std::vector<TWinControl*>& list) const;
    bool BroadcastDialogChar(QChar key);
    void UpdateShowing() override;
    void ChildrenFollow() override;
    void RealignChildren() override { Realign(); }
    bool FocusForClick() override;

    std::vector<TControl*> controls_;
    std::vector<TControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
};

}  // namespace tessor

// What all windows of the process share: the look, hints, the screen, and the guard between Qt and our code.
#pragma once

#include <QPoint>
#include <QPointer>
#include <exception>
#include <optional>
#include <vector>

#include "platform/core/Wording.h"
#include "platform/ui/Controls.h"

namespace tessor {

class TApplication : public TComponent {
    Q_OBJECT

public:
    // The event loop, until Terminate.
    int Run();
    void Terminate();

    // The default handler: nothing for the silent abort; else OnException, or a message box.
    void HandleException(const std::exception& error);
    // The same once control is back in the event loop. A text that is already waiting or on show is dropped.
    void PostException(const std::exception& error);

    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    // Shows the hint of the control at that point of the screen without the pause.
    void ActivateHint(QPoint screenPosition);
    void CancelHint();

    // How often a form has been shown modally. It tells whether a handler has interrupted the user.
    unsigned ModalCount() const { return modalCount_; }

    // The caption of message boxes that have none of their own.
    QString Title;
    // In milliseconds: before a hint shows, and before it hides again.
    int HintPause = 500;
    int HintHidePause = 2500;

    Event<void(const std::exception& error)> OnException;

private:
    friend TApplication& Application();
    friend class TForm;

    TApplication();

    QStringList postedErrors_;
    unsigned modalCount_ = 0;
    bool showHint_ = true;
};

class TScreen {
public:
    // The area that windows can use.
    QRect WorkArea() const;
    int Width() const { return WorkArea().width(); }
    int Height() const { return WorkArea().height(); }
    int DesktopWidth() const;
    // The thickness of a scroll bar.
    int ScrollBarSize() const;
    // Where the last mouse event of a control took place; some desktops tell no more than that.
    QPoint MousePosition() const;

    // Any but crDefault replaces the cursors of all controls.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // All forms, in the order of their creation.
    const std::vector<TForm*>& Forms() const { return forms_; }
    // The innermost modal form, else the one that has the keys, else none.
    TForm* ActiveForm() const;
    // The innermost control at that point of the screen, or none.
    TControl* ControlAt(QPoint screenPosition) const;

    TFont IconFont;
    TFont HintFont;
    TFont MenuFont;

private:
    friend class TControl;
    friend class TForm;

    std::optional<QPoint> pointer_;
    std::vector<TForm*> forms_;
    std::vector<QPointer<TForm>> modalForms_;
    TCursor cursor_ = crDefault;
};

// The language of the platform's texts and of Qt's own, such as the menus of edits and scroll bars and the
// standard dialogs.
void UseInterfaceLanguage(Language language);

// The host makes the QApplication; the first call here gives it the style, the palette and the font.
// Components that the application owns are freed with the QApplication.
TApplication& Application();
TScreen& Screen();

void Beep();

// The beeps asked for while one of these lives sound once, as the last of them ends: one refusal beeps once,
// however many of its steps tell of it.
class [[nodiscard]] OneBeep {
public:
    OneBeep();
    ~OneBeep();
    Q_DISABLE_COPY_MOVE(OneBeep)
};

// Shows a cursor over all windows until the scope ends.
class [[nodiscard]] WaitCursor {
public:
    explicit WaitCursor(TCursor cursor = crHourGlass) : saved_(Screen().Cursor()) {
        Screen().SetCursor(cursor);
    }
    Q_DISABLE_COPY_MOVE(WaitCursor)
    ~WaitCursor() { Screen().SetCursor(saved_); }

private:
    TCursor saved_;
};

// Wraps every entry from Qt into our code: no exception may cross a Qt frame. False when the action raised.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Application().HandleException(error);
        return false;
    }
}

// The guard for painting, during which no window may open.
template <class Action>
bool GuardPaint(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Application().PostException(error);
        return false;
    }
}

}  // namespace tessor

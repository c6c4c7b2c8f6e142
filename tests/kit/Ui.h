// Using forms as a person would: keys, text and the mouse go in through the window system's own entrance, and
// dialogs are answered by pressing their buttons.
#pragma once

#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

class QTimer;

namespace tessor {
class TMenuItem;
class TTabSheet;
class TToolButton;
}  // namespace tessor

namespace tessor::kit {

// Handles whatever is waiting: posted calls, paints, deferred deletes. Every input below ends with it.
void Settle();
// Handles events until the condition holds; false when the time runs out.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Shows the form and waits until it has the keys.
void ShowForm(TForm& form);
// The window's close button.
void CloseWindow(TForm& form);

// To whatever has the focus in that form.
void Press(TForm& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One key press for each character.
void Type(TForm& form, const QString& text);
// As an input method commits it, over the replaced characters: `length` of them from `from`, which counts
// from the caret.
void Commit(TForm& form, const QString& text, int from = 0, int length = 0);
// Clicks the control, selects its text, and types over it. It does not leave the control.
void Fill(TWinControl& control, const QString& text);

// The ways in for text that arrives whole.
enum class Arrival { CtrlV, MenuPaste, Drop, InputMethod };
inline constexpr Arrival kArrivals[] = {Arrival::CtrlV, Arrival::MenuPaste, Arrival::Drop,
                                        Arrival::InputMethod};
std::string NameOf(Arrival way);
// Into whatever has the focus in that form: through the clipboard and Ctrl+V, the clipboard and the Paste of
// the edit's context menu, a drop at the caret, or an input method's commit.
void Paste(TForm& form, const QString& text, Arrival way = Arrival::CtrlV);

// Drags the text onto the control, near its right edge, whether it has the focus or not.
void Drop(TWinControl& control, const QString& text);

// At a point of the client area, by default its centre. A control that is not showing fails the test.
void Click(TControl& control, std::optional<QPoint> at = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(TControl& control, std::optional<QPoint> at = {});
void MoveMouse(TControl& control, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Drag(TControl& control, QPoint from, QPoint to);
// Positive steps turn away from the user.
void Wheel(TControl& control, int steps);
void ClickTab(TTabSheet& page);
// Opens the list of either kind of combo box and clicks that item.
void Choose(TWinControl& comboBox, int index);
// Opens the menus above the item and clicks it. The item's pop-up menu may already be open.
void ClickMenu(TMenuItem& item);
// Opens the button's drop-down menu by its arrow.
void ClickArrow(TToolButton& button);

// The client area as painted; for a form, the whole window.
QImage Grab(TControl& control);
QColor PixelAt(TControl& control, QPoint at);
// Saves NAME.png in the folder that the variable PKVI17_SHOTS names; without it, nothing.
void Screenshot(TControl& control, const QString& name);

// While it lives, every modal form is answered from its script, in order. A form that the script does not
// expect, or that is still open after its step, fails the test and is closed; so does a step that is never
// used.
//
//     DialogScript dialogs;
//     dialogs.Answer(mrYes);
//     Press(*form, Qt::Key_F8);
//     EXPECT_EQ(dialogs.TakeTexts(), QStringList{"Delete this record?"});
class DialogScript {
public:
    struct Box {
        QString Text;  // without blanks at the ends
        QString Caption;
        TMsgDlgType Type;
        QStringList Buttons;  // their captions
    };

    DialogScript();
    Q_DISABLE_COPY_MOVE(DialogScript)
    ~DialogScript();

    // The next modal form is a message box: click its button with that result.
    DialogScript& Answer(TModalResult result = mrOk);
    // The next modal form is worked by the function, which must close it. Forms that it opens take the steps
    // that follow, and those it adds itself.
    DialogScript& Run(std::function<void(TForm&)> step);
    template <class Form>
    DialogScript& Expect(std::function<void(Form&)> step) {
        return Run([step = std::move(step)](TForm& form) {
            if (auto* expected = dynamic_cast<Form*>(&form))
                step(*expected);
        });
    }
    // From now on a message box that the script does not expect is recorded and answered with its first
    // button.
    void AcceptAll() { acceptAll_ = true; }

    // The message boxes shown so far.
    const std::vector<Box>& Boxes() const { return boxes_; }
    // Their texts; forgets the boxes.
    QStringList TakeTexts();

private:
    void Poll();
    void Work(TForm& form);

    std::deque<std::function<void(TForm&)>> steps_;
    std::vector<Box> boxes_;
    std::vector<QPointer<TForm>> working_;
    std::unique_ptr<QTimer> timer_;
    DialogScript* outer_;
    bool acceptAll_ = false;
};

}  // namespace tessor::kit

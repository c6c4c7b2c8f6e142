// TForm: the way of a key, from the menu shortcuts to the focused control's widget.
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace tessor {
namespace {

// Folds the keypad Enter into Return and Backtab into Tab, so the later steps compare with one
// code for each. A code of 0 becomes Key_unknown because PassKeyDown and KeyUp read 0 as a key
// that a handler has swallowed.
int KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Enter: return Qt::Key_Return;
        case Qt::Key_Backtab: return Qt::Key_Tab;
        case 0: return Qt::Key_unknown;
        default: return event.key();
    }
}

// Keeps only Shift, Ctrl and Alt. The keypad flag is dropped, so the keypad Enter still counts as
// unmodified in PassDialogButtons. Backtab always gains Shift, since KeyOf has turned it into a
// plain Tab and SelectNext needs the direction.
TShiftState ShiftOfKey(const QKeyEvent& event) {
    const TShiftState shift = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return event.key() == Qt::Key_Backtab ? shift | Qt::ShiftModifier : shift;
}

// The characters that the key stands for; none for a command such as Ctrl+C.
QString CharactersOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    switch (KeyOf(event)) {
        case Qt::Key_Return: return kEnterChar;
        case Qt::Key_Backspace: return kBackspaceChar;
        case Qt::Key_Escape: return kEscapeChar;
        default: break;
    }
    const QString text = event.text();
    // Text that begins with a control character is dropped, so Tab yields no character although Qt
    // gives it the text "\t".
    return text.isEmpty() || text.front().category() == QChar::Other_Control ? QString() : text;
}

}  // namespace

// One key on its way. Each step answers whether the key goes on.
class TForm::KeyRoute {
public:
    // Must be built before any handler runs: IsIntact compares the later state with the active
    // control and modal count taken here. With no active control the form itself receives the key.
    explicit KeyRoute(TForm& form)
        : form_(&form),
          active_(form.active_),
          control_(form.active_ ? form.active_.data() : &form),
          modals_(Application().ModalCount()) {}

    // Asks the popup menus from the focused control outwards, then the form's own menu. The key
    // also ends when no menu took it but a handler moved the focus or opened a dialog.
    bool PassShortCuts(int key, TShiftState shift) const {
        const QKeySequence keys(QKeyCombination(shift, static_cast<Qt::Key>(key)));
        for (TControl* control = control_; control; control = control->Parent()) {
            if (control->PopupMenu() && (control->PopupMenu()->DispatchShortCut(keys) || !IsIntact()))
                return false;
        }
        return !(form_->Menu() && form_->Menu()->DispatchShortCut(keys)) && IsIntact();
    }

    bool PassDialogButtons(int key, TShiftState shift) const {
        if (shift != Qt::NoModifier || (key != Qt::Key_Return && key != Qt::Key_Escape) ||
            IsWanted(key, shift))
            return true;
        // The key goes on if no button fits. After Click the pointer is only compared with null,
        // as the handler may have closed the form.
        TButton* button = key == Qt::Key_Return ? form_->DefaultButton() : form_->CancelButton();
        if (button)
            button->Click();
        return !button;
    }

    // The form previews first, then the ancestors from the nearest outwards, then the control. A
    // handler swallows the key by setting it to 0. The parameter is a copy, so a changed key lasts
    // for this step only and PassNavigation still sees the one pressed.
    bool PassKeyDown(int key, TShiftState shift) const {
        if (Previews()) {
            form_->KeyDown(key, shift);
            if (!key || !IsIntact())
                return false;
        }
        for (TWinControl* parent = control_->Parent(); parent; parent = parent->Parent()) {
            parent->ChildKeyDown(*control_, key, shift);
            if (!key || !IsIntact())
                return false;
        }
        control_->KeyDown(key, shift);
        return key && IsIntact();
    }

    bool PassNavigation(int key, TShiftState shift) const {
        // Shift is set aside because it only gives Tab its direction; Ctrl+Tab and Alt+Tab are not
        // navigation here.
        const TShiftState command = shift & ~Qt::ShiftModifier;
        if (key == Qt::Key_Tab && !command && !IsWanted(key, shift)) {
            form_->SelectNext(!shift);
            return false;
        }
        // A push button has no use for letters, so there they work without Alt.
        const bool accelerates = command == Qt::AltModifier || (!command && qobject_cast<TButton*>(control_));
        // The upper bound keeps to codes that fit one QChar. Qt numbers keys such as F1 and the
        // arrows from 0x01000000.
        return !(accelerates && key > Qt::Key_Space && key <= 0xFFFF &&
                 form_->BroadcastDialogChar(QChar(key)));
    }

    // Whether the KeyPress handlers let the character through, perhaps changed.
    bool PassKeyPress(QChar& character) const {
        // A handler swallows the character by setting it to null, and the control then never sees
        // it.
        if (Previews())
            form_->KeyPress(character);
        if (!character.isNull() && IsIntact())
            control_->KeyPress(character);
        return !character.isNull() && IsIntact();
    }

    // What the KeyPress handlers leave of the characters.
    QString Filter(const QString& characters) const {
        // Handlers change a copy of each character. If "ab" loses its "a", "b" remains; if a
        // handler moves the focus, even the characters already accepted are dropped, since they
        // were meant for the old control.
        QString accepted;
        for (QChar character : characters) {
            if (PassKeyPress(character))
                accepted += character;
            else if (!IsIntact())
                return {};
        }
        return accepted;
    }

    // A release goes to the control active now, which need not be the one that got the press.
    // Ancestors are not asked.
    void KeyUp(int key, TShiftState shift) const {
        if (Previews())
            form_->KeyUp(key, shift);
        if (key && IsIntact())
            control_->KeyUp(key, shift);
    }

    bool EntersText() const { return control_ && control_->EntersText(); }

    void Finish(QEvent* event) const {
        if (IsIntact())
            control_->DefaultKey(event);
    }

    // Asked after handlers, which may close the form, move the focus or open a dialog. The guarded
    // pointers become null on destruction, so they are tested before use. control_ needs its own
    // test: once the active control is destroyed, both active_ pointers could be null and compare
    // equal.
    bool IsIntact() const {
        return form_ && control_ && form_->Visible() && !form_->released_ && form_->active_ == active_ &&
               Application().ModalCount() == modals_;
    }

private:
    // Without an active control, control_ is the form, and previewing would call its handlers
    // twice.
    bool Previews() const { return form_->KeyPreview && active_; }

    // An ancestor can claim the key too, so a container may keep Enter, Escape or Tab from the
    // form.
    bool IsWanted(int key, TShiftState shift) const {
        for (const TWinControl* control = control_; control; control = control->Parent()) {
            if (control->WantsKey(key, shift))
                return true;
        }
        return false;
    }

    QPointer<TForm> form_;
    QPointer<TWinControl> active_;
    QPointer<TWinControl> control_;
    unsigned modals_;
};

// The steps run in this order and the first that returns false ends the key. Shortcuts therefore
// win over dialog buttons, and Tab moves the focus only after the KeyDown handlers have let it
// through.
void TForm::HandleKeyPress(QKeyEvent* event) {
    const KeyRoute route(*this);
    const int key = KeyOf(*event);
    const TShiftState shift = ShiftOfKey(*event);
    if (!route.PassShortCuts(key, shift) || !route.PassDialogButtons(key, shift) ||
        !route.PassKeyDown(key, shift) || !route.PassNavigation(key, shift))
        return;

    const QString characters = CharactersOf(*event);
    const QString accepted = route.Filter(characters);
    // An unchanged key keeps its original event and code. An arrow key has no characters, so both
    // strings are empty and it arrives here too.
    if (accepted == characters) {
        route.Finish(event);
    } else if (!accepted.isEmpty()) {
        // Changed text travels without the original key code or modifiers, so the widget cannot
        // act on the key that was pressed.
        QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, accepted);
        route.Finish(&changed);
    }
}

void TForm::HandleKeyRelease(QKeyEvent* event) {
    KeyRoute(*this).KeyUp(KeyOf(*event), ShiftOfKey(*event));
}

void TForm::HandleInputMethod(QInputMethodEvent* event) {
    const KeyRoute route(*this);
    if (route.EntersText())
        return route.Finish(event);
    // Only the committed text is filtered; the text still being composed and the replacement range
    // pass on as they came.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(route.Filter(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    route.Finish(&filtered);
}

// Passes text to `enter` one character at a time, each after its KeyPress handlers. The first
// refusal stops the rest, but what was entered before it stays.
bool TForm::FilterEntry(const QString& text, const std::function<bool(const QString&)>& enter) {
    const KeyRoute route(*this);
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is entered whole, though the handlers see its halves singly: a letter
        // and an emoji make three units but two calls of `enter`.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString character = text.sliced(i, length);
        i += length;
        // Tabs and line breaks in a memo are text, not the keys that bear their codes.
        const bool isKey = character.front().category() != QChar::Other_Control;
        for (QChar& half : character) {
            if (isKey && !route.PassKeyPress(half))
                return false;
        }
        if (!enter(character) || !route.IsIntact())
            return false;
    }
    return true;
}

// A focused button takes the default role from the one marked Default, so Enter clicks the button
// the user is on.
TButton* TForm::DefaultButton() const {
    if (auto* focused = qobject_cast<TButton*>(active_))
        return focused;
    return FindButton([](const TButton& button) { return button.Default(); });
}

TButton* TForm::CancelButton() const {
    return FindButton([](const TButton& button) { return button.Cancel; });
}

// Takes the first match in tab order. A button that cannot take the focus is passed over, so Enter
// or Escape may reach a later one.
TButton* TForm::FindButton(bool (*matches)(const TButton&)) const {
    std::vector<TWinControl*> order;
    CollectTabOrder(order);
    for (TWinControl* control : order) {
        if (auto* button = qobject_cast<TButton*>(control); button && matches(*button) && button->CanFocus())
            return button;
    }
    return nullptr;
}

}  // namespace tessor

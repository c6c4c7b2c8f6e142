// Text entry: the edit, the masked edit and the memo.
#pragma once

#include <optional>

#include "platform/core/Strings.h"
#include "platform/data/EditMask.h"
#include "platform/ui/Controls.h"

class QLineEdit;
class QPlainTextEdit;

namespace tessor {

inline namespace edits {
Q_NAMESPACE
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
Q_ENUM_NS(TScrollStyle)
}  // namespace edits

// What all controls with a text have in common. OnChange fires for every change, also by the program.
class TCustomEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString ImeName MEMBER ImeName)

public:
    explicit TCustomEdit(TComponent* owner = nullptr);

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    void Clear() { SetText({}); }
    virtual void SelectAll() = 0;
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool readOnly);

    // The input method to switch to. It is kept only: on this desktop that choice is the user's.
    QString ImeName;
    TNotifyEvent OnChange;

    bool EntersText() const override { return true; }

protected:
    // OnChange stays silent while the form is being built.
    virtual void Change();

private:
    bool readOnly_ = false;
};

// One line of text. Descendants may show a button at its right end.
class TEdit : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength MEMBER MaxLength)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    explicit TEdit(TComponent* owner = nullptr);

    QString Text() const override { return shown_; }
    void SetText(const QString& text) override { SetShownText(text); }
    // What the user sees; under a mask that differs from Text.
    const QString& ShownText() const { return shown_; }
    // The user has changed the text since the program last set it.
    bool Modified() const { return modified_; }

    void SelectAll() override;
    int SelStart() const;
    int SelLength() const;
    // With a length of 0 it places the caret.
    void Select(int start, int length = 0);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // The characters that the user may enter; 0 for any number.
    int MaxLength = 0;
    // Entering the edit selects its text.
    bool AutoSelect = true;
    // What the edit holds. Blanks at either end of a code or a number mean nothing, and so do the thousands
    // separators of a number: text that arrives whole loses them.
    enum class Content { Text, Code, Number };
    Content Holds = Content::Text;

    // Text that arrives whole, pasted, dropped or committed by an input method, at the caret: it enters as
    // if typed, one character after another, as far as the edit has room for it. When a key filter refuses
    // any of its characters, none enters. Either loss beeps.
    void EnterText(const QString& text);

protected:
    enum class Button { None, DropDown, Ellipsis };
    // A text and the caret's place in it.
    struct Entry {
        QString Text;
        int Caret;
    };

    void SetShownText(const QString& text);
    // Asked before a change by the user takes effect.
    virtual bool BeginEdit() { return !ReadOnly(); }
    virtual bool Fits(const QString& text) const;
    virtual Content Holding() const { return Holds; }
    // What becomes of the user's change from `before`: by default, as much of it as fits.
    virtual Entry Constrain(const QString& before, Entry entry) const;
    // Types one character at the caret over the `replaced` characters that follow it, as a key would; nothing
    // when the edit refuses it.
    virtual std::optional<Entry> TypeOver(const Entry& entry, int replaced, const QString& character) const;
    // Whether TypeOver refused the character for want of room alone.
    virtual bool LacksRoom(const Entry& entry, int replaced, const QString& character) const;

    // Without `typing` the edit has no caret, and all of it acts as the button.
    void SetButton(Button button, bool typing = true);
    virtual void ButtonClick() {}
    // Paints the text of an edit without typing.
    virtual void PaintFace(TCanvas& canvas, const QRect& rect);

    void DoEnter() override;
    void DoExit() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateLook() override;
    void Resize() override;

private:
    class LineWidget;

    LineWidget* Line();
    void ShowEntry(const Entry& entry);
    void TextEdited();
    // Makes the user's change, unless BeginEdit refuses it; the caret then goes back to `caretBack`.
    void TakeChange(const Entry& entry, int caretBack);
    QRect ButtonRect() const;
    // The text ends where the button begins.
    void KeepTextFromButton();
    void PaintButton(QPainter& painter);

    QString shown_;
    TAlignment alignment_ = taLeftJustify;
    TBorderStyle borderStyle_ = bsSingle;
    Button button_ = Button::None;
    bool typing_ = true;
    bool modified_ = false;
};

class EDBEditError : public Exception {
public:
    using Exception::Exception;
};

// An edit that holds its text to a mask (see MaskPattern), and cannot be left with required places half
// filled.
class TMaskEdit : public TEdit {
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)

public:
    using TEdit::TEdit;

    QString Text() const override { return mask_.Value(ShownText()); }
    void SetText(const QString& text) override { SetShownText(mask_.Shown(text)); }
    const QString& EditMask() const { return maskText_; }
    // Keeps the text, laid out anew.
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !mask_.IsEmpty(); }
    // Raises EDBEditError when what the user entered does not satisfy the mask.
    void ValidateEdit();

protected:
    // Changes the mask and leaves the shown text to the caller.
    void UseMask(const QString& mask);
    Entry Constrain(const QString& before, Entry entry) const override;
    std::optional<Entry> TypeOver(const Entry& entry, int replaced, const QString& character) const override;
    bool LacksRoom(const Entry& entry, int replaced, const QString& character) const override;
    void DoExit() override;

private:
    QString maskText_;
    MaskPattern mask_;
};

// Several lines. Text joins them with CR LF, and ends with a break only when the user typed one.
class TMemo : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WantReturns MEMBER WantReturns)

public:
    explicit TMemo(TComponent* owner = nullptr);

    TStrings* Lines() { return &lines_; }
    QString Text() const override { return text_; }
    void SetText(const QString& text) override;
    void SelectAll() override;
    // Long lines wrap unless there is a horizontal bar.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);

    bool WantReturns = true;

protected:
    bool WantsKey(int key, TShiftState shift) const override;
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateLook() override;

private:
    class MemoWidget;

    void TakeText(const QString& text);
    void EnterText(QPlainTextEdit& editor, const QString& text);

    TStrings lines_;
    QString text_;
    TScrollStyle scrollBars_ = ssNone;
    bool syncing_ = false;
};

}  // namespace tessor

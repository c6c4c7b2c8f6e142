// Push buttons, speed buttons, check boxes, radio buttons and the radio group.
#pragma once

#include "platform/core/Strings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panels.h"

namespace tessor {

inline namespace buttons {
Q_NAMESPACE
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
Q_ENUM_NS(TCheckBoxState)
}  // namespace buttons

// A control that the mouse, Space and its accelerator press.
class TButtonControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TButtonControl(TComponent* owner = nullptr);

protected:
    // What the user's press does.
    virtual void Press() = 0;

    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DefaultKey(QEvent* event) override;
    bool DialogChar(QChar key) override;
};

class TButton : public TButtonControl {
    Q_OBJECT
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel MEMBER Cancel)
    Q_PROPERTY(int ModalResult MEMBER ModalResult)

public:
    explicit TButton(TComponent* owner = nullptr);

    // Gives the form the modal result, then fires OnClick.
    void Click() override;
    // Enter presses the focused button, else the default one; Esc the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    bool Cancel = false;
    TModalResult ModalResult = mrNone;

protected:
    void Press() override { Click(); }
    void DefaultKey(QEvent* event) override;
    void Paint(TCanvas& canvas) override;
    virtual void PaintFace(TCanvas& canvas);

private:
    bool default_ = false;
};

// The picture of a button: the normal image and, from two images on, the disabled one beside it.
class TButtonGlyph {
public:
    const TBitmap& Glyph() const { return glyph_; }
    // Also sets the number of images, when the width is a multiple of the height.
    void SetGlyph(TBitmap glyph);
    int NumGlyphs() const { return count_; }
    void SetNumGlyphs(int count);

protected:
    explicit TButtonGlyph(TControl& button) : button_(button) {}
    // The picture with the caption to its right, centred in the button.
    void PaintGlyphAndCaption(TCanvas& canvas, TColor textColor) const;

private:
    TControl& button_;
    TBitmap glyph_;
    int count_ = 1;
};

class TBitBtn : public TButton, public TButtonGlyph {
    Q_OBJECT
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)

public:
    explicit TBitBtn(TComponent* owner = nullptr);

protected:
    void PaintFace(TCanvas& canvas) override { PaintGlyphAndCaption(canvas, TextColor()); }
};

// A button that never takes the focus.
class TSpeedButton : public TControl, public TButtonGlyph {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)

public:
    explicit TSpeedButton(TComponent* owner = nullptr);

    // A flat button shows its frame only under the mouse.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

protected:
    bool DialogChar(QChar key) override;
    void Paint(TCanvas& canvas) override;

private:
    bool flat_ = false;
};

// A box or a circle with a caption beside it.
class TMarkButton : public TButtonControl {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    using TButtonControl::TButtonControl;

    // The side of the caption: taRightJustify, as at first, or taLeftJustify.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    // The background, then PaintMark, then PaintCaption.
    void Paint(TCanvas& canvas) override;
    virtual void PaintMark(TCanvas& canvas, const QRect& rect) = 0;
    virtual void PaintCaption(TCanvas& canvas);

private:
    TAlignment alignment_ = taRightJustify;
};

// Every change of the state, also by the program, fires OnClick.
class TCheckBox : public TMarkButton {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool AllowGrayed MEMBER AllowGrayed)

public:
    explicit TCheckBox(TComponent* owner = nullptr);

    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    virtual void Toggle();

    bool AllowGrayed = false;

protected:
    void Press() override { Toggle(); }
    void PaintMark(TCanvas& canvas, const QRect& rect) override;

private:
    TCheckBoxState state_ = cbUnchecked;
};

class TRadioGroup;

// A tab stop exactly while it is checked. The arrow keys move among the buttons of one parent.
class TRadioButton : public TMarkButton {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit TRadioButton(TComponent* owner = nullptr);

    bool Checked() const { return checked_; }
    // Checking unchecks the parent's other buttons for which IsPeer holds, and then fires OnClick.
    void SetChecked(bool checked);

protected:
    virtual bool IsPeer(const TRadioButton& /*other*/) const { return true; }

    void Press() override;
    void DefaultKey(QEvent* event) override;
    void KeyPress(QChar& key) override;
    void PaintMark(TCanvas& canvas, const QRect& rect) override;

private:
    TRadioGroup* Group() const;
    // With this button itself.
    std::vector<TRadioButton*> Peers();

    bool checked_ = false;
};

// One radio button for each line of Items, in columns. The buttons pass their keys on to the group's KeyDown
// and KeyPress, and every change of ItemIndex to a button runs the group's Click.
class TRadioGroup : public TGroupBox {
    Q_OBJECT
    Q_PROPERTY(TStrings* Items READ Items)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)

public:
    explicit TRadioGroup(TComponent* owner = nullptr);

    TStrings* Items() { return &items_; }
    // Held between -1 and the last button.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // Held between 1 and 16.
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    const std::vector<TRadioButton*>& Buttons() const { return buttons_; }

    // Focuses the checked button, or the first.
    void SetFocus() override;

protected:
    // A new button that the group owns.
    virtual TRadioButton* CreateButton() { return Create<TRadioButton>(this); }
    // Asked before the user's press takes effect.
    virtual bool AllowsChange() { return true; }
    // After the buttons have followed a change of the lines.
    virtual void ItemsChanged() {}
    // Where the rows of buttons start, and how far above the bottom they end: here below the caption.
    struct ButtonMargins {
        int Top;
        int Bottom;
    };
    virtual ButtonMargins Margins() const { return {CaptionHeight() + 2, 2}; }

    void AlignControls() override;
    void EnabledChanged() override;
    void ChildKeyDown(TWinControl& child, int& key, TShiftState shift) override;

private:
    friend class TRadioButton;

    void UpdateButtons();
    void CheckButtons();
    void ButtonClick(QObject* sender);

    TStrings items_;
    std::vector<TRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

}  // namespace tessor

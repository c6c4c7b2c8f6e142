// A check box that draws its box from bitmaps, one for each state.
#pragma once

#include <array>

#include "platform/ui/Buttons.h"

namespace tessor {

// The module's own picture of a state, 19 by 14 pixels. The grid's check-box cells show the same.
const TBitmap& CheckBoxGlyph(TCheckBoxState state);

// Only a click fires OnClick; writing the state does not.
class TBitCheckBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AllowGrayed MEMBER AllowGrayed)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TCheckBoxState State READ State WRITE SetState)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(int CheckedNumGlyphs READ CheckedNumGlyphs WRITE SetCheckedNumGlyphs)
    Q_PROPERTY(int GrayedNumGlyphs READ GrayedNumGlyphs WRITE SetGrayedNumGlyphs)
    Q_PROPERTY(int UncheckedNumGlyphs READ UncheckedNumGlyphs WRITE SetUncheckedNumGlyphs)

public:
    explicit TBitCheckBox(TComponent* owner = nullptr);

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    virtual void Toggle();
    void Click() override;

    // The side of the caption: taRightJustify, as at first, or taLeftJustify.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // A disabled caption is engraved.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool ctl3D);

    // Writing an empty bitmap brings back the module's own.
    const TBitmap& CheckedGlyph() const { return faces_[cbChecked].Glyph; }
    void SetCheckedGlyph(const TBitmap& glyph) { SetGlyph(cbChecked, glyph); }
    const TBitmap& GrayedGlyph() const { return faces_[cbGrayed].Glyph; }
    void SetGrayedGlyph(const TBitmap& glyph) { SetGlyph(cbGrayed, glyph); }
    const TBitmap& UncheckedGlyph() const { return faces_[cbUnchecked].Glyph; }
    void SetUncheckedGlyph(const TBitmap& glyph) { SetGlyph(cbUnchecked, glyph); }

    // 1, or 2 for a bitmap whose second image is the disabled look.
    int CheckedNumGlyphs() const { return faces_[cbChecked].Count; }
    void SetCheckedNumGlyphs(int count) { SetNumGlyphs(cbChecked, count); }
    int GrayedNumGlyphs() const { return faces_[cbGrayed].Count; }
    void SetGrayedNumGlyphs(int count) { SetNumGlyphs(cbGrayed, count); }
    int UncheckedNumGlyphs() const { return faces_[cbUnchecked].Count; }
    void SetUncheckedNumGlyphs(int count) { SetNumGlyphs(cbUnchecked, count); }

    // Clicks pass through the grayed state.
    bool AllowGrayed = false;

protected:
    void KeyDown(int& key, TShiftState shift) override;
    bool DialogChar(QChar key) override;
    void Paint(TCanvas& canvas) override;

private:
    struct Face {
        TBitmap Glyph;
        int Count = 1;
    };

    void SetGlyph(TCheckBoxState state, const TBitmap& glyph);
    void SetNumGlyphs(TCheckBoxState state, int count);
    void PaintCaption(TCanvas& canvas, int left);

    std::array<Face, 3> faces_;  // by state
    TCheckBoxState state_ = cbUnchecked;
    TAlignment alignment_ = taRightJustify;
    bool ctl3D_ = true;
};

}  // namespace tessor

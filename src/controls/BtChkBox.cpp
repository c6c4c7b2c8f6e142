/*
 * Keeps a check box's state and paints it from one bitmap per state. Changes of state end in
 * SetState, which also limits the value to the three that index the faces. Space goes through
 * Click, which toggles before the base class handles the click, while an accelerator key only
 * focuses and toggles. Paint places the picture and leaves the caption to PaintCaption.
 */
#include "controls/BtChkBox.h"

#include <algorithm>

namespace tessor {
namespace {

constexpr int kCaptionGap = 4;

TBitmap BoxWith(const QByteArray& mark) {
    return TBitmap::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 19 14">
        <rect y="1" width="13" height="12" fill="#808080"/>
        <rect y="1" width="12" height="11" fill="#fff"/>
        <rect x="1" y="2" width="11" height="10" fill="#c0c0c0"/>)" +
                                mark + "</svg>",
                            {19, 14});
}

}  // namespace

const TBitmap& CheckBoxGlyph(TCheckBoxState state) {
    // Built on the first call and then shared. The order has to follow the values of
    // TCheckBoxState, which index the array.
    static const std::array<TBitmap, 3> glyphs = {
        BoxWith({}),
        BoxWith(R"(<path d="M2 7.2 4 5.6 6.2 8.2 14.5 .3 16 1.2 6.4 11.8z" fill="#00f"
                   stroke="#000080" stroke-width=".7" stroke-linejoin="round"/>)"),
        BoxWith(R"(<path d="M3.5 4C3.5 0 9.5 0 9.5 4C9.5 6.3 6.5 6.5 6.5 9.7" fill="none"
                   stroke="#00f" stroke-width="2"/><circle cx="6.5" cy="12.5" r="1.4" fill="#00f"/>)"),
    };
    return glyphs.at(state);
}

TBitCheckBox::TBitCheckBox(TComponent* owner) : TWinControl(owner) {
    SetSize(97, 17);
    SetTabStop(true);
    // An empty bitmap selects the built-in picture, so each face has one before the first paint.
    for (const TCheckBoxState state : {cbUnchecked, cbChecked, cbGrayed})
        SetGlyph(state, {});
}

void TBitCheckBox::SetState(TCheckBoxState state) {
    state_ = state == cbUnchecked || state == cbChecked ? state : cbGrayed;
    Invalidate();
}

void TBitCheckBox::Toggle() {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Grayed does not count
    // as checked, so the other branch leads on from it.
    if (state_ == cbUnchecked && AllowGrayed)
        SetState(cbGrayed);
    else
        SetChecked(!Checked());
}

void TBitCheckBox::Click() {
    // An event handler may delete the control during the click; the pointer is then null and no
    // member is touched.
    const QPointer<TBitCheckBox> self = this;
    Toggle();
    TWinControl::Click();
    if (self && Showing() && CanFocus())
        SetFocus();
}

void TBitCheckBox::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TBitCheckBox::SetCtl3D(bool ctl3D) {
    ctl3D_ = ctl3D;
    Invalidate();
}

void TBitCheckBox::SetGlyph(TCheckBoxState state, const TBitmap& glyph) {
    // The count is guessed from the shape: 38 by 19 holds two images, 19 by 19 one. Other shapes
    // keep the count they had.
    if (glyph.IsEmpty())
        faces_[state] = {CheckBoxGlyph(state)};
    else if (glyph.Width() % std::max(glyph.Height(), 1) == 0)
        faces_[state] = {glyph, glyph.Width() > glyph.Height() ? 2 : 1};
    else
        faces_[state].Glyph = glyph;
    Invalidate();
}

void TBitCheckBox::SetNumGlyphs(TCheckBoxState state, int count) {
    faces_[state].Count = std::clamp(count, 1, 2);
    Invalidate();
}

void TBitCheckBox::KeyDown(int& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (key == Qt::Key_Space)
        Click();
}

bool TBitCheckBox::DialogChar(QChar key) {
    if (!IsAccel(key, Caption()) || !CanFocus())
        return false;
    SetFocus();
    // Focus can be refused, and then the state stays. The key counts as handled either way.
    if (Focused())
        Toggle();
    return true;
}

void TBitCheckBox::Paint(TCanvas& canvas) {
    canvas.FillRect(ClientRect());
    const auto& [glyph, count] = faces_[state_];
    const int glyphWidth = glyph.Width() / count;
    const bool boxAtRight = alignment_ == taLeftJustify;
    PaintCaption(canvas, boxAtRight ? 1 : glyphWidth + kCaptionGap);
    // A disabled control takes the last image, which with a single image is the normal one.
    canvas.Draw(boxAtRight ? ClientWidth() - glyphWidth : 0, (ClientHeight() - glyph.Height()) / 2, glyph,
                Enabled() ? 0 : count - 1, count);
}

void TBitCheckBox::PaintCaption(TCanvas& canvas, int left) {
    const int height = canvas.TextHeight();
    const QRect rect =
        QRect(left, (ClientHeight() - height) / 2 - 2, canvas.TextWidth(StripHotkey(Caption())), height + 3) &
        ClientRect();
    const auto draw = [&](const QRect& where, TColor color) {
        canvas.Font.SetColor(color);
        canvas.DrawText(where, Caption(), Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter);
    };
    // The light copy goes first, one pixel down and right, so that the text covers all but its
    // edge.
    if (!Enabled() && ctl3D_)
        draw(rect.translated(1, 1), clBtnHighlight);
    draw(rect, TextColor());
    if (Focused() && !rect.isEmpty())
        canvas.DrawFocusRect(rect.adjusted(-1, -1, 1, 1) & ClientRect());
}

}  // namespace tessor

/*
 * Draws page tabs in caption colours, unless an OnDrawTab handler is assigned, which then does the
 * whole job.
 */
#include "controls/ExtPage.h"

namespace tessor {
namespace {

constexpr int kInset = 2;

}  // namespace

TExtPageControl::TExtPageControl(TComponent* owner) : TPageControl(owner) {
    OwnerDraw = true;
}

void TExtPageControl::DrawTab(TCanvas& canvas, int tabIndex, const QRect& rect, bool active) {
    if (OnDrawTab) {
        OnDrawTab(this, canvas, tabIndex, rect, active);
        return;
    }
    TFontStyles style = canvas.Font.Style();
    // The flag is also cleared for inactive tabs, so bold cannot carry over from a tab drawn
    // before.
    canvas.Font.SetStyle(style.setFlag(fsBold, active));
    canvas.Font.SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Brush.Color = active ? clActiveCaption : clInactiveCaption;

    const QRect face = active ? rect.adjusted(kInset, kInset, -kInset, -kInset) : rect;
    canvas.FillRect(face);
    // Moving only the top edge down by 2 lowers the centred text of an inactive tab by 1 pixel.
    canvas.DrawText(active ? face : face.adjusted(0, kInset, 0, 0), TabPages().at(tabIndex)->Caption(),
                    Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignCenter);
}

}  // namespace tessor

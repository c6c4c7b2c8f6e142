/*
 * Sets up a radio button that groups only with its own class and paints its caption itself.
 */
#include "controls/KvRadioButton.h"

#include "controls/OwnCaption.h"

namespace tessor {

TKvRadioButton::TKvRadioButton(TComponent* owner) : TRadioButton(owner) {
    SetSize(113, 17);
}

bool TKvRadioButton::IsPeer(const TRadioButton& other) const {
    return dynamic_cast<const TKvRadioButton*>(&other) != nullptr;
}

void TKvRadioButton::PaintCaption(TCanvas& canvas) {
    const int offset = CaptionOffset(Font()->Size());
    // Font size 9 gives an offset of 19, kept free at the right or left.
    const QMargins mark =
        Alignment() == taLeftJustify ? QMargins(1, 0, offset, 0) : QMargins(offset, 0, 0, 0);
    PaintOwnCaption(canvas, *this, ClientRect() - mark, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace tessor

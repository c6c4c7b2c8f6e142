// How the module's radio button and check box paint their caption: in the font's colour, also when disabled.
#pragma once

#include "platform/ui/Controls.h"

namespace tessor {

// Where the caption starts, right of the mark, for a font of that many points.
int CaptionOffset(int fontSize);

// `alignment` takes Qt's flags. A focused control gets a focus rectangle around the text.
void PaintOwnCaption(TCanvas& canvas, const TWinControl& control, const QRect& rect, Qt::Alignment alignment);

}  // namespace tessor

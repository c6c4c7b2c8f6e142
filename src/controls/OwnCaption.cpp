/*
 * Paints a control's caption in its own font, with a focus frame, and gives the caption's distance
 * from the edge by font size.
 */
#include "controls/OwnCaption.h"

#include <QStyle>

namespace tessor {

int CaptionOffset(int fontSize) {
    constexpr struct {
        int UpToSize;
        int Offset;
    } kOffsets[] = {{8, 17},  {15, 19}, {17, 20}, {23, 21}, {29, 23},
                    {35, 25}, {41, 27}, {43, 29}, {60, 31}, {80, 39}};
    constexpr int kOtherSizes = 44;

    // The first row large enough wins, so the rows must stay in ascending order: size 9 gives 19,
    // size 24 gives 23. Sizes below 1 or above 80 get 44.
    for (const auto& [upToSize, offset] : kOffsets) {
        if (fontSize >= 1 && fontSize <= upToSize)
            return offset;
    }
    return kOtherSizes;
}

void PaintOwnCaption(TCanvas& canvas, const TWinControl& control, const QRect& rect,
                     Qt::Alignment alignment) {
    canvas.Font.Assign(*control.Font());
    canvas.DrawText(rect, control.Caption(), Qt::TextSingleLine | Qt::TextShowMnemonic | alignment.toInt());
    if (control.Focused()) {
        const QSize size(canvas.TextWidth(StripHotkey(control.Caption())), canvas.TextHeight());
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, alignment, size, rect);
        canvas.DrawFocusRect(text.adjusted(-1, -1, 1, 1) & control.ClientRect());
    }
}

}  // namespace tessor

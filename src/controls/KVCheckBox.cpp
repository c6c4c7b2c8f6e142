#include "controls/KVCheckBox.h"

#include "controls/OwnCaption.h"
#include "platform/system/CodePage.h"

namespace tessor {
namespace {

constexpr int kStandardHeight = 17;
constexpr int kStandardFontSize = 9;
constexpr int kPixelsPerByte = 6;

// Fonts up to this size keep a fixed distance from the right edge and the top.
constexpr int kSmallFontSize = 8;
constexpr int kSmallFontInset = 49;

// How far a caption at the left is moved from its place at the standard size.
QPoint CaptionShift(int fontSize) {
    constexpr struct {
        int UpToSize;
        QPoint Shift;
    } kShifts[] = {
        {11, {0, 0}},   {12, {14, -2}}, {15, {0, 0}},     {17, {-10, -1}},  {23, {0, -2}},    {29, {-4, -4}},
        {35, {-6, -6}}, {41, {-8, -8}}, {43, {-10, -10}}, {60, {-12, -12}}, {80, {-20, -20}},
    };
    constexpr QPoint kOtherSizes(-25, -25);

    for (const auto& [upToSize, shift] : kShifts) {
        if (fontSize > kSmallFontSize && fontSize <= upToSize)
            return shift;
    }
    return kOtherSizes;
}

}  // namespace

void TKVCheckBox::PaintCaption(TCanvas& canvas) {
    if (Alignment() == taLeftJustify) {
        PaintOwnCaption(canvas, *this, LeftCaptionRect(), Qt::AlignRight | Qt::AlignTop);
        return;
    }
    const int size = Font()->Size();
    const QRect rect = Rect(CaptionOffset(size), size == kStandardFontSize ? 2 : 0, Width(), Height());
    PaintOwnCaption(canvas, *this, rect, Qt::AlignLeft | Qt::AlignTop);
}

QRect TKVCheckBox::LeftCaptionRect() const {
    const int size = Font()->Size();
    if (size >= 1 && size <= kSmallFontSize)
        return Rect(0, -kSmallFontInset, Width() - kSmallFontInset, Height());
    const QPoint standard(kPixelsPerByte * ByteLength(Caption()), (Height() - kStandardHeight) / 2 + 2);
    const QPoint topRight = standard + CaptionShift(size);
    return Rect(0, topRight.y(), topRight.x(), Height());
}

}  // namespace tessor

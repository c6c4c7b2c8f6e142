// The root form: disabled looks for the pictures of its buttons.
#include "frame/KVForm.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "controls/QzrEdit.h"
#include "controls/SelectPnl.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/LookupCombo.h"

namespace tessor {
namespace {

// The three channels add up to at most 765, so this is just over half. A grey of 127 (sum 381)
// counts as dark, and one of 128 (sum 384) does not.
constexpr int kDarkBelow = 384;  // of red + green + blue

// The dark pixels, and the light ones on the picture's outline. The pixels are read as the words of 32-bit
// rows, which hold what QImage::pixel would give for each.
std::vector<QPoint> ShapeOf(const TBitmap& glyph) {
    const QImage image = glyph.Image().convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = glyph.TransparentPixel();
    const int width = image.width();
    const int height = image.height();
    // Rows are clamped to the picture, as columns are in isClear. Beyond the border a pixel meets
    // its own edge row or column again, so a light pixel is not taken for outline merely because
    // it touches the border.
    const auto row = [&](int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y, 0, height - 1)));
    };
    const auto isClear = [&](const QRgb* pixels, int x) {
        return pixels[std::clamp(x, 0, width - 1)] == transparent;
    };
    std::vector<QPoint> shape;
    for (int y = 0; y < height; ++y) {
        const QRgb* above = row(y - 1);
        const QRgb* pixels = row(y);
        const QRgb* below = row(y + 1);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            if (pixel != transparent &&
                (qRed(pixel) + qGreen(pixel) + qBlue(pixel) < kDarkBelow || isClear(above, x) ||
                 isClear(below, x) || isClear(pixels, x - 1) || isClear(pixels, x + 1)))
                shape.emplace_back(x, y);
        }
    }
    return shape;
}

// The last case puts the result of a failed cast into the list, so a component of another kind
// yields one null entry. Callers have to test each pointer.
std::vector<TButtonGlyph*> ButtonsOf(TComponent& component) {
    if (auto* edit = dynamic_cast<TKvBtnDBEdit*>(&component))
        return {edit->F2Button()};
    if (auto* combo = dynamic_cast<TKvBtnDBCombo*>(&component))
        return {combo->Button()};
    if (auto* panel = dynamic_cast<TSelectPanel*>(&component)) {
        const auto buttons = panel->LookupButtons();
        return {buttons.begin(), buttons.end()};
    }
    return {dynamic_cast<TButtonGlyph*>(&component)};
}

}  // namespace

TBitmap MakeDisabledGlyph(const TBitmap& glyph) {
    if (glyph.IsEmpty())
        return {};
    QImage image(glyph.Image().size(), QImage::Format_ARGB32);
    // ShapeOf gives points in device pixels, and the new image has the same size in them. The
    // ratio is copied so that it is also drawn as large as the original.
    image.setDevicePixelRatio(glyph.Image().devicePixelRatio());
    image.fill(ToQColor(clBtnFace));

    const std::vector<QPoint> shape = ShapeOf(glyph);
    const auto stamp = [&](TColor color, int offset) {
        const QRgb rgb = ToQColor(color).rgb();
        for (const QPoint point : shape) {
            // The offset pushes points of the last rows and columns out of the image, and those
            // are dropped.
            if (const QPoint target = point + QPoint(offset, offset); image.valid(target))
                reinterpret_cast<QRgb*>(image.scanLine(target.y()))[target.x()] = rgb;
        }
    };
    // The highlight goes first, one logical pixel down and to the right, which is 2 device pixels
    // at ratio 2. The shadow is stamped over it in place, so the highlight stays visible just
    // where the shape does not cover it.
    stamp(clBtnHighlight, qRound(image.devicePixelRatio()));
    stamp(clBtnShadow, 0);
    return TBitmap(image);
}

// Many buttons show one of a few pictures: each picture's pair is made once, for the colours of its time.
TBitmap AddDisabledGlyph(const TBitmap& glyph) {
    if (glyph.IsEmpty())
        return glyph;
    struct Pair {
        QImage Normal;
        std::array<QRgb, 3> Colours;
        TBitmap Both;
    };
    static std::vector<Pair> made;
    const QImage& normal = glyph.Image();
    const std::array<QRgb, 3> colours = {ToQColor(clBtnFace).rgb(), ToQColor(clBtnHighlight).rgb(),
                                         ToQColor(clBtnShadow).rgb()};
    const auto same = [&](const Pair& pair) {
        // The cheap comparisons come first, and the pixels are compared when colours and ratio
        // already agree. After a change of the system colours no old pair matches, and a new one
        // is made.
        return pair.Colours == colours && pair.Normal.devicePixelRatio() == normal.devicePixelRatio() &&
               pair.Normal == normal;
    };
    if (const auto found = std::ranges::find_if(made, same); found != made.end())
        return found->Both;
    // The image is sized in device pixels, but the painter counts in logical ones. At ratio 2, a
    // picture 32 pixels wide needs 64 here, and its second half begins at 16 for the painter.
    QImage both(2 * normal.width(), normal.height(), QImage::Format_ARGB32);
    both.setDevicePixelRatio(normal.devicePixelRatio());
    QPainter painter(&both);
    // A new QImage has undefined pixels. Source mode replaces them, alpha included, where the
    // default mode would blend transparent parts with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, normal);
    painter.drawImage(glyph.Width(), 0, MakeDisabledGlyph(glyph).Image());
    painter.end();
    return made.emplace_back(normal, colours, TBitmap(both)).Both;
}

void AddDisabledGlyphs(TComponent& component) {
    for (TButtonGlyph* button : ButtonsOf(component)) {
        // A button that has been given its pair has two glyphs, so calling this again does not
        // widen the picture a second time.
        if (button && button->NumGlyphs() == 1) {
            button->SetGlyph(AddDisabledGlyph(button->Glyph()));
            button->SetNumGlyphs(2);
        }
    }
}

}  // namespace tessor

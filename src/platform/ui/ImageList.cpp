/*
 * Keeps icons by number and draws them in a normal or a faded grey state. An SVG text is wrapped
 * in an icon engine that renders each requested size once and then reuses the result, while a
 * bitmap becomes an ordinary icon.
 */
#include "platform/ui/ImageList.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <span>

namespace tessor {
namespace {

void Fade(QImage& image) {
    constexpr int kOpacityPercent = 38;
    // With premultiplied colours, grey values would come out too dark where the picture is partly
    // transparent.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb& pixel : std::span(row, image.width())) {
            const int gray = qGray(pixel);
            // Scales the existing opacity, so clear pixels stay clear and a solid 255 becomes 96.
            pixel = qRgba(gray, gray, gray, qAlpha(pixel) * kOpacityPercent / 100);
        }
    }
}

// Renders a size when it is first asked for.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QByteArray svg) : svg_(std::move(svg)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(svg_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Renders in device pixels: a 16 by 16 place at a ratio of 2 gets a picture of 32 by 32.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        // Only Disabled has its own look, so the other modes share one entry and the state is
        // ignored.
        QPixmap& rendered = rendered_[{size.width(), size.height(), disabled}];
        if (rendered.isNull() && !size.isEmpty()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels.
            image.fill(Qt::transparent);
            {
                // The block ends the painter before Fade converts the image.
                QPainter painter(&image);
                QSvgRenderer(svg_).render(&painter);
            }
            if (disabled)
                Fade(image);
            rendered = QPixmap::fromImage(image);
        }
        return rendered;
    }

private:
    QByteArray svg_;
    std::map<std::tuple<int, int, bool>, QPixmap> rendered_;
};

}  // namespace

QByteArray IconSvg(const char* shapes) {
    return QByteArray(
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 18 18"><g fill="none" stroke="#44546a" )"
               R"(stroke-linecap="round" stroke-linejoin="round">)") +
           shapes + "</g></svg>";
}

int TImageList::AddSvg(const QByteArray& svg) {
    // The icon takes ownership of the engine.
    icons_.append(QIcon(new SvgIconEngine(svg)));
    return Count() - 1;
}

int TImageList::Add(const TBitmap& bitmap) {
    icons_.append(QIcon(QPixmap::fromImage(bitmap.Picture())));
    return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
    Icon(index).paint(&canvas.Painter(), {x, y, Width, Height}, Qt::AlignCenter,
                      enabled ? QIcon::Normal : QIcon::Disabled);
}

}  // namespace tessor

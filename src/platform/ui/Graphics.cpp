/*
 * Turns colours, fonts and bitmaps into their Qt counterparts and paints with them. A font builds
 * its QFont when first asked and keeps it until a setting that shapes it changes; an SVG picture
 * is likewise rendered once and shared by the copies of its bitmap. TCanvas reads its brush, pen
 * and font at each call, so they must be set before drawing. Several of its methods leave their
 * pen, brush or font set on the painter, so code that uses the painter directly must set its own.
 */
#include "platform/ui/Graphics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>

#include "platform/core/Text.h"

namespace tessor {
namespace {

// Indexed by the low byte of a system colour, so the entries must keep the order of the enum from
// clScrollBar on.
constexpr std::array kSystemColors = {
    RGB(200, 200, 200),  // clScrollBar
    RGB(58, 110, 165),   // clBackground
    RGB(47, 111, 186),   // clActiveCaption
    RGB(222, 227, 234),  // clInactiveCaption
    RGB(250, 250, 250),  // clMenu
    RGB(255, 255, 255),  // clWindow
    RGB(100, 100, 100),  // clWindowFrame
    RGB(0, 0, 0),        // clMenuText
    RGB(0, 0, 0),        // clWindowText
    RGB(255, 255, 255),  // clCaptionText
    RGB(180, 180, 180),  // clActiveBorder
    RGB(204, 204, 204),  // clInactiveBorder
    RGB(171, 171, 171),  // clAppWorkSpace
    RGB(47, 111, 186),   // clHighlight
    RGB(255, 255, 255),  // clHighlightText
    RGB(240, 240, 240),  // clBtnFace
    RGB(160, 160, 160),  // clBtnShadow
    RGB(115, 115, 115),  // clGrayText
    RGB(0, 0, 0),        // clBtnText
    RGB(48, 56, 66),     // clInactiveCaptionText
    RGB(255, 255, 255),  // clBtnHighlight
    RGB(105, 105, 105),  // cl3DDkShadow
    RGB(227, 227, 227),  // cl3DLight
    RGB(0, 0, 0),        // clInfoText
    RGB(255, 255, 225),  // clInfoBk
};
// Catches a missing or surplus entry, but not two that have changed places.
static_assert(kSystemColors.size() == clInfoBk - clScrollBar + 1);

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kDefaultFontPixels = 12;
constexpr int kSvgDensity = 2;

// Lists the wanted family first, if installed, and a Chinese one last to supply what it lacks.
// Names known as fixed pitch fall back to a fixed pitch family, so columns still line up. The
// answer is kept for each name.
QStringList FamiliesFor(const QString& name) {
    static QHash<QString, QStringList> known;
    auto found = known.find(name);
    if (found == known.end()) {
        const bool fixedPitch = name == "新宋体" || name == "NSimSun" || name.startsWith("Courier");
        QStringList families{fixedPitch ? "WenQuanYi Micro Hei Mono" : "WenQuanYi Micro Hei"};
        // The desktop would replace a missing family with a Latin one of its own choice.
        if (QFontDatabase::hasFamily(name))
            families.prepend(name);
        found = known.insert(name, families);
    }
    return *found;
}

}  // namespace

// System colours have the top bit set and so are negative. clWindow is 0x80000005: index 5, white.
// A number beyond the table gives black.
TColor ColorToRGB(TColor color) {
    if (color >= 0)
        return color;
    const std::size_t index = color & 0xFF;
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}

QColor ToQColor(TColor color) {
    // Must come before ColorToRGB, which passes clNone on as a plain colour; its low bytes would
    // then paint white.
    if (color == clNone)
        return Qt::transparent;
    const int value = ColorToRGB(color);
    // Red is in the lowest byte, the reverse of Qt's QRgb.
    return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
}

void DrawFocusFrame(QPainter& painter, const QRect& rect) {
    constexpr int kWidth = 2;
    painter.save();
    painter.setPen(QPen(ToQColor(clHighlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width. In a rectangle 100
    // wide it runs from 1 to 99 and covers 0 to 2 and 98 to 100.
    painter.drawRect(QRectF(rect).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
    painter.restore();
}

Qt::Alignment ToQt(TAlignment alignment) {
    return alignment == taCenter         ? Qt::AlignHCenter
           : alignment == taRightJustify ? Qt::AlignRight
                                         : Qt::AlignLeft;
}

Qt::Alignment ToQt(TTextLayout layout) {
    return layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
}

QString WithLineFeeds(QString text) {
    // The pair goes first; otherwise CR LF would turn into two line breaks.
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

// A height of -12 gives 9 points. Both directions round: 10 points are stored as -13, which reads
// back as 10.
int TFont::Size() const {
    return -qRound(Height() / kPixelsPerPoint);
}

void TFont::SetSize(int size) {
    SetHeight(-qRound(size * kPixelsPerPoint));
}

// Takes over the other font's resolved QFont along with the settings it was built from. Equal
// settings raise no OnChange.
void TFont::Assign(const TFont& other) {
    if (settings_ == other.settings_)
        return;
    settings_ = other.settings_;
    resolved_ = other.resolved_;
    OnChange(this);
}

void TFont::Apply(const Settings& settings) {
    if (settings_ == settings)
        return;
    // Colour and charset play no part in the QFont, so changing them keeps the resolved one.
    if (settings.Name != Name() || settings.Height != Height() || settings.Style != Style())
        resolved_.reset();
    settings_ = settings;
    OnChange(this);
}

// The sign of the height is ignored and 0 means the default of 12 pixels. The reference lasts
// until the font is next changed.
const QFont& TFont::ToQFont() const {
    if (!resolved_) {
        QFont& font = resolved_.emplace(FamiliesFor(Name()));
        font.setPixelSize(Height() == 0 ? kDefaultFontPixels : std::abs(Height()));
        font.setBold(Style().testFlag(fsBold));
        font.setItalic(Style().testFlag(fsItalic));
        font.setUnderline(Style().testFlag(fsUnderline));
        font.setStrikeOut(Style().testFlag(fsStrikeOut));
    }
    return *resolved_;
}

int TFont::TextWidth(const QString& text) const {
    return QFontMetrics(ToQFont()).horizontalAdvance(text);
}

QString NumberInRoom(const TFont& font, const QString& number, int room) {
    if (font.TextWidth(number) <= room)
        return number;
    // With a room of 30 and a "#" 8 wide this gives "###". A negative room gives an empty text,
    // and the lower bound of 1 prevents a division by zero.
    return QString(std::max(room, 0) / std::max(font.TextWidth("#"), 1), u'#');
}

int TFont::TextHeight() const {
    return QFontMetrics(ToQFont()).height();
}

// Copies of a bitmap hold the same Drawing, so the first one looked at renders for all.
struct TBitmap::Drawing {
    QByteArray Svg;
    QSize Size;
    std::optional<QImage> Drawn;
};

TBitmap TBitmap::FromSvg(const QByteArray& svg, QSize size) {
    TBitmap bitmap;
    bitmap.drawing_ = std::make_shared<Drawing>(svg, size);
    return bitmap;
}

const QImage& TBitmap::Image() const {
    if (!drawing_)
        return image_;
    if (!drawing_->Drawn) {
        QImage image(drawing_->Size * kSvgDensity, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is converted.
            QPainter painter(&image);
            QSvgRenderer(drawing_->Svg).render(&painter);
        }
        // A drawing of 16 by 16 has 32 by 32 pixels but still reports 16 by 16 through Width and
        // Height.
        image.setDevicePixelRatio(kSvgDensity);
        drawing_->Drawn = image.convertToFormat(QImage::Format_ARGB32);
    }
    return *drawing_->Drawn;
}

int TBitmap::Width() const {
    return qRound(Image().deviceIndependentSize().width());
}

int TBitmap::Height() const {
    return qRound(Image().deviceIndependentSize().height());
}

QRgb TBitmap::TransparentPixel() const {
    return IsEmpty() ? 0 : Image().pixel(0, Image().height() - 1);
}

QImage TBitmap::Picture(int index, int count) const {
    const QImage& image = Image();
    // Counted in image pixels, not in units of size. A strip of 64 pixels with 4 pictures gives 16
    // each, and picture 2 starts at 32. An empty bitmap has width 0 and returns a null image.
    const int width = image.width() / std::max(count, 1);
    if (width == 0)
        return {};
    QImage picture =
        image.copy(index * width, 0, width, image.height()).convertToFormat(QImage::Format_ARGB32);
    // Each picture has its own background colour. Every pixel of exactly that value is cleared,
    // also inside the drawing. The rows can be read as QRgb because the copy was converted to
    // ARGB32.
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::replace(row, row + width, background, QRgb{0});
    }
    return picture;
}

void TCanvas::FillRect(const QRect& rect) {
    if (Brush.Style == bsSolid && rect.isValid())
        painter_.fillRect(rect, ToQColor(Brush.Color));
}

void TCanvas::Rectangle(const QRect& rect) {
    FillRect(rect);
    // The outline is four filled strips within the rectangle. QRect's bottom() and right() are the
    // last row and column inside, hence the + 1: with a height of 20 from 0 and a line of 1, the
    // lower strip is row 19.
    const int line = Pen.Width;
    for (const QRect& side : {QRect(rect.x(), rect.y(), rect.width(), line),
                              QRect(rect.x(), rect.bottom() + 1 - line, rect.width(), line),
                              QRect(rect.x(), rect.y(), line, rect.height()),
                              QRect(rect.right() + 1 - line, rect.y(), line, rect.height())})
        painter_.fillRect(side, ToQColor(Pen.Color));
}

void TCanvas::Line(QPoint from, QPoint to) {
    // Straight lines are filled, so that they cover whole pixels at every density.
    const QColor color = ToQColor(Pen.Color);
    const int width = std::max(Pen.Width, 1);
    // Leaves out the end point in either direction: from 2 to 5 covers 2, 3 and 4, while from 5 to
    // 2 starts at 3 and covers 3, 4 and 5.
    const auto start = [](int a, int b) { return a <= b ? a : b + 1; };
    if (from.y() == to.y()) {
        painter_.fillRect(start(from.x(), to.x()), from.y() - width / 2, std::abs(to.x() - from.x()), width,
                          color);
    } else if (from.x() == to.x()) {
        painter_.fillRect(from.x() - width / 2, start(from.y(), to.y()), width, std::abs(to.y() - from.y()),
                          color);
    } else {
        painter_.setPen(QPen(color, width));
        painter_.drawLine(from, to);
    }
}

void TCanvas::DrawFocusRect(const QRect& rect) {
    painter_.setPen(QPen(ToQColor(clWindowFrame), 1, Qt::DotLine));
    painter_.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one-pixel pen on the outermost pixels of the rectangle.
    painter_.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, int index, int count) {
    QImage picture = bitmap.Picture(index, count);
    const qreal density = painter_.device()->devicePixelRatio();
    // Scales to the device's density beforehand, with smoothing. A picture of 32 pixels at density
    // 2 becomes 16 pixels on a plain screen and takes up the same room.
    if (!picture.isNull() && picture.devicePixelRatio() != density) {
        picture = picture.scaled((picture.deviceIndependentSize() * density).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        picture.setDevicePixelRatio(density);
    }
    painter_.drawImage(x, y, picture);
}

// Runs before each text, since the font may have changed and the line methods replace the
// painter's pen.
void TCanvas::UseFont() {
    painter_.setFont(Font.ToQFont());
    painter_.setPen(ToQColor(Font.Color()));
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    UseFont();
    // Here y is the top of the text, while Qt expects the baseline.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), text);
}

void TCanvas::TextRect(const QRect& rect, int x, int y, const QString& text) {
    FillRect(rect);
    painter_.save();
    // Intersecting keeps a clip already in force; restore then removes only this one.
    painter_.setClipRect(rect, Qt::IntersectClip);
    TextOut(x, y, text);
    painter_.restore();
}

void TCanvas::DrawText(const QRect& rect, const QString& text, int flags) {
    UseFont();
    painter_.drawText(rect, flags, text);
}

void TCanvas::DrawTabbedText(const QRect& rect, const QString& text, int tabChars) {
    // With 8 characters and a font of 12 pixels, a stop is 48 pixels.
    const int stop = std::max(1, tabChars * Font.ToQFont().pixelSize() / 2);
    int offset = 0;
    for (const QString& column : text.split(u'\t')) {
        if (offset >= rect.width())
            break;
        DrawText(rect.adjusted(offset, 0, 0, 0), column, Qt::AlignVCenter | Qt::TextSingleLine);
        // Padding counts as it would in a font of fixed pitch, where padded columns line up.
        const int width = std::max(TextWidth(TrimRight(column)),
                                   static_cast<int>(column.size()) * Font.ToQFont().pixelSize() / 2);
        // Moves to the next stop beyond the column: a width of 18 leads to 48, and one of exactly
        // 48 leads to 96, so neighbouring columns never touch.
        offset = ((offset + width) / stop + 1) * stop;
    }
}

}  // namespace tessor

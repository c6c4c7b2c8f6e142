// Colours, fonts, bitmaps and the canvas that controls paint on.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/data/Alignment.h"

class QPainter;

namespace tessor {

// The operators of our sets would hide Qt's own, as in Qt::CTRL | Qt::Key_F.
using ::operator|;

inline namespace graphics {
Q_NAMESPACE
Q_CLASSINFO("Integers", "TColor")

// $00BBGGRR, or a system colour: the top bit and a number. The system colours are those of a light desktop.
enum TColor : int {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clNone = 0x1FFFFFFF,

    clScrollBar = -0x7FFFFFFF - 1,
    clBackground,
    clActiveCaption,
    clInactiveCaption,
    clMenu,
    clWindow,
    clWindowFrame,
    clMenuText,
    clWindowText,
    clCaptionText,
    clActiveBorder,
    clInactiveBorder,
    clAppWorkSpace,
    clHighlight,
    clHighlightText,
    clBtnFace,
    clBtnShadow,
    clGrayText,
    clBtnText,
    clInactiveCaptionText,
    clBtnHighlight,
    cl3DDkShadow,
    cl3DLight,
    clInfoText,
    clInfoBk,
};
Q_ENUM_NS(TColor)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)
}  // namespace graphics

constexpr TColor RGB(int red, int green, int blue) {
    return static_cast<TColor>(red | green << 8 | blue << 16);
}
// A system colour as $00BBGGRR; any other colour as it is.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);

// Marks the control that has the focus, whatever its own colour: a frame of the highlight colour, two pixels
// wide, inside the rectangle.
void DrawFocusFrame(QPainter& painter, const QRect& rect);

Qt::Alignment ToQt(TAlignment alignment);
Qt::Alignment ToQt(TTextLayout layout);

// The text with CR and CR LF turned into LF, the only break that Qt draws.
QString WithLineFeeds(QString text);

// A rectangle from its edges; the right and bottom ones lie just outside it.
constexpr QRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

// A font whose name is not installed is drawn in one that has the Chinese characters.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)

public:
    const QString& Name() const { return settings_.Name; }
    void SetName(const QString& name) { Set(&Settings::Name, name); }
    // In pixels, with either sign.
    int Height() const { return settings_.Height; }
    void SetHeight(int height) { Set(&Settings::Height, height); }
    // In points at 96 pixels an inch; its sign is the opposite of the height's.
    int Size() const;
    void SetSize(int size);
    int Charset() const { return settings_.Charset; }
    void SetCharset(int charset) { Set(&Settings::Charset, charset); }
    TColor Color() const { return settings_.Color; }
    void SetColor(TColor color) { Set(&Settings::Color, color); }
    TFontStyles Style() const { return settings_.Style; }
    void SetStyle(TFontStyles style) { Set(&Settings::Style, style); }
    void Assign(const TFont& other);

    const QFont& ToQFont() const;
    // Of one line, taken literally.
    int TextWidth(const QString& text) const;
    int TextHeight() const;

    // It belongs to whoever owns the font.
    TNotifyEvent OnChange;

private:
    struct Settings {
        QString Name = QStringLiteral("MS Sans Serif");
        int Height = -12;
        int Charset = 1;
        TColor Color = clWindowText;
        TFontStyles Style;

        bool operator==(const Settings&) const = default;
    };

    template <class T>
    void Set(T Settings::*member, const T& value) {
        Settings changed = settings_;
        changed.*member = value;
        Apply(changed);
    }
    void Apply(const Settings& settings);

    Settings settings_;
    mutable std::optional<QFont> resolved_;
};

// A picture, or several of one width side by side. Its image may have more pixels than its size says (the
// image's device pixel ratio), which keeps it sharp on a dense screen.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : image_(std::move(image)) {}
    // On a background of no colour at all (alpha 0), at twice the density. It is drawn at the first look,
    // once for all its copies: many pictures of menus and boxes are never shown.
    static TBitmap FromSvg(const QByteArray& svg, QSize size);

    bool IsEmpty() const { return Image().isNull(); }
    int Width() const;
    int Height() const;
    const QImage& Image() const;

    // The bottom-left pixel: what has its value is left out when the bitmap is drawn.
    QRgb TransparentPixel() const;
    // Picture `index` of `count`, without the colour of its own bottom-left pixel.
    QImage Picture(int index = 0, int count = 1) const;

private:
    struct Drawing;

    QImage image_;
    std::shared_ptr<Drawing> drawing_;  // of a picture that comes from an SVG
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

// Drawing with a current brush, pen and font. It lives only while something is being painted.
class TCanvas {
public:
    explicit TCanvas(QPainter& painter) : painter_(painter) {}

    QPainter& Painter() const { return painter_; }

    void FillRect(const QRect& rect);
    // Outlined with the pen, inside the rectangle, and filled with the brush.
    void Rectangle(const QRect& rect);
    // Along a row or column the end point is left out.
    void Line(QPoint from, QPoint to);
    void DrawFocusRect(const QRect& rect);
    void Draw(int x, int y, const TBitmap& bitmap, int index = 0, int count = 1);

    // Texts have no background of their own, except that TextRect fills its rectangle and clips to it.
    void TextOut(int x, int y, const QString& text);
    void TextRect(const QRect& rect, int x, int y, const QString& text);
    // Takes Qt's alignment and text flags; with Qt::TextShowMnemonic "&" underlines the next character.
    void DrawText(const QRect& rect, const QString& text, int flags);
    // One line, centred vertically, with a tab stop every `tabChars` characters of half the font's height.
    void DrawTabbedText(const QRect& rect, const QString& text, int tabChars = 8);
    int TextWidth(const QString& text) const { return Font.TextWidth(text); }
    int TextHeight() const { return Font.TextHeight(); }

    TBrush Brush;
    TPen Pen;
    TFont Font;

private:
    void UseFont();

    QPainter& painter_;
};

// A number is never shown cut, which would read as another number: one wider than its room in that font is
// shown as a row of "#" across the room, as spreadsheets do.
QString NumberInRoom(const TFont& font, const QString& number, int room);

}  // namespace tessor

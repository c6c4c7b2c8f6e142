// Ledger-style money columns: each digit of an amount in a cell of its own, between coloured lines.
#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

#include "platform/ui/Controls.h"

namespace tessor {

class TCurrencyStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool _Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool FixColWidth MEMBER FixColWidth)
    Q_PROPERTY(TFont* CurrencyFont READ CurrencyFont)
    Q_PROPERTY(int CHNWidth READ CHNWidth)
    Q_PROPERTY(int ENGWidth READ ENGWidth)
    Q_PROPERTY(int CHNHeight READ CHNHeight)
    Q_PROPERTY(int ENGHeight READ ENGHeight)
    Q_PROPERTY(TMethod OnChange MEMBER OnChange)
    Q_PROPERTY(QString CurrencySymbol READ CurrencySymbol WRITE SetCurrencySymbol)
    Q_PROPERTY(bool CurrencySymbolAligned READ CurrencySymbolAligned WRITE SetCurrencySymbolAligned)
    Q_PROPERTY(int DecimalNumber READ DecimalNumber WRITE SetDecimalNumber)
    Q_PROPERTY(TColor DecimalSeparatorColor READ DecimalSeparatorColor WRITE SetDecimalSeparatorColor)
    Q_PROPERTY(int DigitalNumber READ DigitalNumber WRITE SetDigitalNumber)
    Q_PROPERTY(TColor GridLineColor READ GridLineColor WRITE SetGridLineColor)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(TColor KilobitSeparatorColor READ KilobitSeparatorColor WRITE SetKilobitSeparatorColor)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(TColor NegativeColor READ NegativeColor WRITE SetNegativeColor)
    Q_PROPERTY(TFont* NegativeFont READ NegativeFont)
    Q_PROPERTY(bool ShowNegativeColor READ ShowNegativeColor WRITE SetShowNegativeColor)
    Q_PROPERTY(bool ShowNegativeFont READ ShowNegativeFont WRITE SetShowNegativeFont)
    Q_PROPERTY(bool ShowNegativeSign READ ShowNegativeSign WRITE SetShowNegativeSign)
    Q_PROPERTY(TTextLayout TextLayout READ TextLayout WRITE SetTextLayout)
    Q_PROPERTY(double Value MEMBER Value)
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(bool ColorUseGridCellColor READ ColorUseGridCellColor WRITE SetColorUseGridCellColor)
    Q_PROPERTY(bool ZeroEmpty READ ZeroEmpty WRITE SetZeroEmpty)
    Q_PROPERTY(QString CurrencyNames READ CurrencyNames WRITE SetCurrencyNames)

public:
    static constexpr int kMaxDigits = 18;

    explicit TCurrencyStyle(TControl& grid);

    // Paints the cell when the style is on and lists the field. A blank cell gets its lines only.
    void PaintCell(TCanvas& canvas, const QRect& rect, const QString& fieldName, double amount,
                   int gridLineWidth, bool blank);
    // Takes the font of another style, and nothing else; any other source raises.
    void Assign(QObject* source);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The fields to paint, each with its decimals if it has its own: "AMOUNT=2;PRICE=4;QTY".
    const QString& CurrencyNames() const { return names_; }
    void SetCurrencyNames(const QString& names);

    TFont* CurrencyFont() { return &font_; }
    // Copies the font without its styles.
    void SetCurrencyFont(const TFont& font);
    // Of "0" and "09" in that font, and of "分" in one that is narrowed to the digit cells.
    int ENGWidth() const { return font_.TextWidth("0"); }
    int ENGHeight() const { return font_.TextHeight(); }
    int CHNWidth() const;
    int CHNHeight() const { return font_.TextHeight(); }

    // A number that the other of the two, or kMaxDigits, rules out is ignored.
    int DecimalNumber() const { return decimals_; }
    void SetDecimalNumber(int decimals);
    int DigitalNumber() const { return digits_; }
    void SetDigitalNumber(int digits);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    const QString& CurrencySymbol() const { return symbol_; }
    void SetCurrencySymbol(const QString& symbol) { Set(symbol_, symbol); }
    // The symbol sits in the leftmost cell, not next to the amount.
    bool CurrencySymbolAligned() const { return symbolAligned_; }
    void SetCurrencySymbolAligned(bool aligned) { Set(symbolAligned_, aligned); }
    TColor DecimalSeparatorColor() const { return decimalColor_; }
    void SetDecimalSeparatorColor(TColor color) { Set(decimalColor_, color); }
    TColor KilobitSeparatorColor() const { return thousandsColor_; }
    void SetKilobitSeparatorColor(TColor color) { Set(thousandsColor_, color); }
    TColor GridLineColor() const { return lineColor_; }
    void SetGridLineColor(TColor color) { Set(lineColor_, color); }
    int GridLineWidth() const { return lineWidth_; }
    void SetGridLineWidth(int width) { Set(lineWidth_, width); }
    TTextLayout TextLayout() const { return layout_; }
    void SetTextLayout(TTextLayout layout) { Set(layout_, layout); }
    bool ZeroEmpty() const { return zeroEmpty_; }
    void SetZeroEmpty(bool empty) { Set(zeroEmpty_, empty); }
    bool ColorUseGridCellColor() const { return useCellColor_; }
    void SetColorUseGridCellColor(bool use) { Set(useCellColor_, use); }

    // A change of these is announced only while the sample Value is negative.
    TColor NegativeColor() const { return negativeColor_; }
    void SetNegativeColor(TColor color) { Set(negativeColor_, color, Value < 0); }
    TFont* NegativeFont() { return &negativeFont_; }
    void SetNegativeFont(const TFont& font);
    bool ShowNegativeColor() const { return showNegativeColor_; }
    void SetShowNegativeColor(bool show) { Set(showNegativeColor_, show, Value < 0); }
    bool ShowNegativeFont() const { return showNegativeFont_; }
    void SetShowNegativeFont(bool show) { Set(showNegativeFont_, show, Value < 0); }
    bool ShowNegativeSign() const { return showNegativeSign_; }
    void SetShowNegativeSign(bool show) { Set(showNegativeSign_, show, Value < 0); }

    // The digit cells have the width of a digit, and painting sets DigitalNumber to as many as fit.
    bool FixColWidth = true;
    double Value = 0;
    TColor Color = clWhite;

    TNotifyEvent OnChange;

private:
    struct Ledger;

    template <class T>
    void Set(T& member, const T& value, bool announce = true) {
        member = value;
        if (announce)
            Changed();
    }
    void Changed();
    std::optional<int> DecimalsOf(const QString& fieldName) const;
    Ledger LayOut(const QRect& rect, int decimals, int digitWidth);
    void PaintLines(TCanvas& canvas, const Ledger& ledger, int gridLineWidth) const;
    void PaintAmount(TCanvas& canvas, const Ledger& ledger, double amount) const;

    TControl& grid_;
    TFont font_;
    TFont negativeFont_;
    QString names_ = ";;";
    QStringList entries_;
    QString symbol_;
    int decimals_ = 2;
    int digits_ = 10;
    int maxLength_ = kMaxDigits;
    int lineWidth_ = 1;
    TColor decimalColor_ = clRed;
    TColor thousandsColor_ = clGreen;
    TColor lineColor_ = clSilver;
    TColor negativeColor_ = clRed;
    TTextLayout layout_ = tlCenter;
    bool enabled_ = false;
    bool symbolAligned_ = false;
    bool zeroEmpty_ = false;
    bool useCellColor_ = true;
    bool showNegativeColor_ = false;
    bool showNegativeFont_ = false;
    bool showNegativeSign_ = true;
};

}  // namespace tessor

// The browse grid: records in alternating colours, which go on as empty bands below the last record.
#pragma once

#include "controls/CurrencyStyle.h"
#include "platform/ui/DBGrid.h"

namespace tessor {

class TFDBGridColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(TColor OddRecColor READ OddRecColor WRITE SetOddRecColor)
    Q_PROPERTY(TColor EvenRecColor READ EvenRecColor WRITE SetEvenRecColor)
    Q_PROPERTY(TColor FocusRecColor READ FocusRecColor WRITE SetFocusRecColor)

public:
    explicit TFDBGridColors(TControl& grid) : grid_(grid) {}

    TColor OddRecColor() const { return odd_; }
    void SetOddRecColor(TColor color) { Set(odd_, color); }
    TColor EvenRecColor() const { return even_; }
    void SetEvenRecColor(TColor color) { Set(even_, color); }
    TColor FocusRecColor() const { return focus_; }
    void SetFocusRecColor(TColor color) { Set(focus_, color); }

private:
    void Set(TColor& member, TColor color);

    TControl& grid_;
    TColor odd_ = RGB(251, 255, 236);
    TColor even_ = RGB(206, 249, 231);
    TColor focus_ = RGB(183, 220, 242);
};

// OnCalcCellColors runs after the record colours are chosen, and may override them.
class TFDBGrid : public TwwDBGrid {
    Q_OBJECT
    Q_PROPERTY(TFDBGridColors* GridColors READ GridColors)
    Q_PROPERTY(TCurrencyStyle* CHNCurrencyFields READ CHNCurrencyFields)
    Q_PROPERTY(bool GrawGridInBlank READ GrawGridInBlank WRITE SetGrawGridInBlank)

public:
    explicit TFDBGrid(TComponent* owner = nullptr) : TwwDBGrid(owner) {}

    TFDBGridColors* GridColors() { return &colors_; }
    TCurrencyStyle* CHNCurrencyFields() { return &currency_; }
    // Whether the empty bands are drawn.
    bool GrawGridInBlank() const { return drawBands_; }
    void SetGrawGridInBlank(bool draw);

protected:
    void DoCalcCellColors(TField* field, TGridDrawState state, bool highlight, TFont& font,
                          TBrush& brush) override;
    void DrawDataCell(TCanvas& canvas, const QRect& rect, int index) override;
    void DrawCheckBox(TCanvas& canvas, const QRect& rect, bool checked) override;
    void PaintCells(TCanvas& canvas) override;
    // A click below the last record appends one, where the options allow it.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    // Where the rows end and the bands begin, and where those end.
    int DataHeight() const;
    int BottomEdge() const { return ClientHeight() - GridLineWidth(); }
    void PaintBand(TCanvas& canvas, int top, const std::vector<Span>& cols);
    // The scrolling column at that place, or -1.
    int DataColumnAt(int x) const;

    TFDBGridColors colors_{*this};
    TCurrencyStyle currency_{*this};
    TColor lastBandColor_ = clBlack;
    bool drawBands_ = true;
};

}  // namespace tessor

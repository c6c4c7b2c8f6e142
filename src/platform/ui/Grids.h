// The base of all grids, and the grid of texts.
#pragma once

#include <QHash>
#include <QStringList>

#include "platform/ui/CellView.h"

namespace tessor {

enum TGridCellState { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridCellState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

class TCustomGrid : public TCellView {
    Q_OBJECT
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)

public:
    using TCellView::TCellView;

    // Typing goes into the cell's editor.
    bool EntersText() const override { return true; }

    // The current cell.
    virtual int Col() const = 0;
    virtual int Row() const = 0;
    // Unless it is set, it follows the font.
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return 1; }

protected:
    // A light edge inside the cell's top and left, and the grid's lines along its bottom and right.
    void DrawCellFrame(TCanvas& canvas, const QRect& rect, TColor lineColor, bool withRowLines = true) const;
    void DrawCellText(TCanvas& canvas, const QRect& rect, const QString& text, TAlignment alignment) const;
    virtual void DrawCheckBox(TCanvas& canvas, const QRect& rect, bool checked);
    // The cell after or before the current one in reading order; none beyond either end.
    TGridCoord NextCell(bool forward) const;
    // Whether a key press, or an input method's event, calls for the cell's editor.
    static bool StartsTyping(const QEvent& event);

private:
    int defaultRowHeight_ = 0;
};

enum TGridOption {
    goVertLine = 1 << 0,
    goHorzLine = 1 << 1,
    goRangeSelect = 1 << 2,
    goDrawFocusSelected = 1 << 3,
    goRowSizing = 1 << 4,
    goColSizing = 1 << 5,
    goTabs = 1 << 6,
    // For the grid with editors.
    goEditing = 1 << 7,
    goAlwaysShowEditor = 1 << 8,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

using TSelectCellEvent = Event<void(QObject* sender, int col, int row, bool& canSelect)>;
using TMouseWheelEvent = Event<void(QObject* sender, bool& handled)>;

// Five columns and rows at first, one of each fixed. A cell outside the grid raises EListError.
class TStringGrid : public TCustomGrid {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)

public:
    explicit TStringGrid(TComponent* owner = nullptr);

    // There is always one column and one row beyond the fixed ones.
    int ColCount() const override { return colCount_; }
    void SetColCount(int count);
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    void SetRowCount(int count);
    int FixedCols() const override { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const override { return fixedRows_; }
    void SetFixedRows(int count);
    // The current cell stays on its row. The last row beyond the fixed ones is cleared, not removed.
    virtual void InsertRow(int row);
    virtual void RemoveRow(int row);
    void ClearRow(int row);

    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int ColWidth(int col) const override { return colWidths_.value(col, defaultColWidth_); }
    void SetColWidth(int col, int width) override;
    int RowHeight(int row) const override;
    void SetRowHeight(int row, int height) override;
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);

    virtual QString Cell(int col, int row) const;
    virtual void SetCell(int col, int row, const QString& text);

    // Writing either asks OnSelectCell, also for the cell that is already current.
    int Col() const override { return current_.X; }
    int Row() const override { return current_.Y; }
    void SetCol(int col) { MoveTo(col, Row()); }
    void SetRow(int row) { MoveTo(Col(), row); }
    // False when the move was refused.
    bool MoveTo(int col, int row, bool extendSelection = false);
    // In columns and rows; more than the current cell only with goRangeSelect.
    QRect Selection() const;

    TSelectCellEvent OnSelectCell;
    // The wheel moves the current row unless its turn is handled here.
    TMouseWheelEvent OnMouseWheelDown;
    TMouseWheelEvent OnMouseWheelUp;

protected:
    // Whether the current cell may be left, and what follows when it was.
    virtual bool LeaveCell() { return true; }
    virtual void EnterCell() {}
    // Sets up the canvas for a cell, before the selection's colours; then paints inside the filled cell.
    virtual void PrepareCell(TCanvas& /*canvas*/, int /*col*/, int /*row*/) {}
    virtual void DrawContent(TCanvas& canvas, int col, int row, const QRect& rect);
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

    QSize LineSize() const override;
    void DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) override;
    bool CanSize(Qt::Orientation direction, int index) const override;
    void CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    bool MouseWheel(TShiftState shift, int steps, QPoint position) override;
    bool WantsKey(int key, TShiftState shift) const override;
    void KeyDown(int& key, TShiftState shift) override;
    // The cell that a key leads to; none for a key that does not move.
    virtual TGridCoord CellForKey(int key, TShiftState shift) const;

private:
    struct Line {
        QStringList Texts;
        int Height = 0;
    };

    void ShapeChanged();

    std::vector<Line> rows_;
    QHash<int, int> colWidths_;
    int colCount_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGridOptions options_ = goVertLine | goHorzLine;
};

}  // namespace tessor

// What grids, list views and tree views share: cells in rows and columns that scroll, and an in-place editor.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/ui/Edits.h"

class QScrollBar;

namespace tessor {

// A column and a row; both are -1 where there is no cell.
struct TGridCoord {
    int X = -1;
    int Y = -1;

    bool operator==(const TGridCoord&) const = default;
};

// The fixed columns and rows come first and do not scroll. Only the cells on screen are ever visited.
class TCellView : public TWinControl {
    Q_OBJECT

public:
    explicit TCellView(TComponent* owner = nullptr);

    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const { return 0; }
    virtual int FixedRows() const { return 0; }
    // Without the line that follows a cell.
    virtual int ColWidth(int col) const = 0;
    virtual int RowHeight(int row) const = 0;
    virtual void SetColWidth(int /*col*/, int /*width*/) {}
    virtual void SetRowHeight(int /*row*/, int /*height*/) {}

    // The first column and row on screen behind the fixed ones.
    int LeftCol() const { return AxisOf(Qt::Horizontal).First; }
    int TopRow() const { return AxisOf(Qt::Vertical).First; }
    void ScrollTo(int leftCol, int topRow);
    void ScrollIntoView(int col, int row);

    // Empty for a cell that is not on screen.
    QRect CellRect(int col, int row) const;
    TGridCoord MouseCoord(int x, int y) const;

    // Without the scroll bars.
    QRect ClientRect() const override;
    QWidget* FocusWidget() override;

protected:
    // A column or row on screen.
    struct Span {
        int Index;
        int Start;
        int Size;
    };
    struct ScrollRange {
        int Min;
        int Max;
        int Position;
    };
    class Inplace;
    template <class Edit>
    class InplaceOf;

    // The width of the lines between columns, and the height of those between rows.
    virtual QSize LineSize() const { return {0, 0}; }
    virtual void PaintCells(TCanvas& canvas);
    virtual void PaintRow(TCanvas& canvas, const Span& row, const std::vector<Span>& cols);
    // The canvas arrives with the control's font and colour.
    virtual void DrawCell(TCanvas& canvas, int col, int row, const QRect& rect) = 0;
    // Whether the user may drag the far edge of that column in a fixed row, or that row's in a fixed column.
    virtual bool CanSize(Qt::Orientation /*direction*/, int /*index*/) const { return false; }
    // The mouse went down on a cell (or on none), or was released on the one where the left button went down.
    virtual void CellPressed(TGridCoord /*cell*/, TMouseButton, TShiftState, QPoint /*position*/) {}
    virtual void CellClicked(TGridCoord /*cell*/) {}

    virtual bool NeedsVerticalBar(int height) const;
    virtual ScrollRange VerticalRange() const;
    virtual void ScrollVertically(int position) { ScrollTo(LeftCol(), position); }
    // To be called after any change of the counts or sizes.
    void LayoutChanged();
    // The cells have moved on screen.
    virtual void PlaceEditor() {}

    std::vector<Span> Spans(Qt::Orientation direction) const;
    // The scrolling rows that fit wholly; at least 1.
    int PageRows() const;
    // Where Up, Down, Page Up, Page Down, Home or End lead from a row; nothing for any other key.
    std::optional<int> RowForKey(int key, int row) const;
    // The cell on which the left button is held down.
    TGridCoord PressedCell() const { return pressedCell_; }

    // The view stays the form's active control while its editor shows, and passes on the keys that it leaves.
    void ShowInplace(Inplace& editor, const QRect& rect);
    void HideInplace();
    TEdit* InplaceEdit() const;

    void Paint(TCanvas& canvas) final;
    void WidgetCreated() override;
    void BoundsChanged() override;
    void FontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool MouseWheel(TShiftState shift, int steps, QPoint position) override;
    void DoEnter() override;
    void DoExit() override;
    void DefaultKey(QEvent* event) override;

    static constexpr int kWheelRows = 3;
    // Between a cell's edge and its text.
    static constexpr int kTextMargin = 3;

private:
    struct Axis {
        Qt::Orientation Direction;
        int Count;
        int Fixed;
        int Line;
        int Extent;
        int First = 0;
    };
    struct Sizing {
        Qt::Orientation Direction;
        Span Cell;
    };

    Axis AxisOver(Qt::Orientation direction, int extent) const;
    Axis AxisOf(Qt::Orientation direction) const;
    int SizeOf(const Axis& axis, int index) const;
    int FirstShowing(const Axis& axis, int last) const;
    std::optional<Sizing> EdgeAt(QPoint position) const;
    QScrollBar* AddScrollBar(Qt::Orientation direction);
    void UpdateScrollBars();

    int leftCol_ = 0;
    int topRow_ = 0;
    QPointer<QScrollBar> horizontalBar_;
    QPointer<QScrollBar> verticalBar_;
    std::optional<Sizing> sizing_;
    TGridCoord pressedCell_;
    Inplace* inplace_ = nullptr;
};

class TCellView::Inplace {
public:
    virtual TEdit& Control() = 0;
    virtual void TakeKey(QEvent* event) = 0;

protected:
    ~Inplace() = default;
};

// An edit as the in-place editor of the view that owns it.
template <class Edit>
class TCellView::InplaceOf final : public Edit, public Inplace {
public:
    explicit InplaceOf(TCellView* view) : Edit(view) {
        this->SetVisible(false);
        this->SetTabStop(false);
        this->FocusOnClick = false;
        this->SetParent(view);
    }

    TEdit& Control() override { return *this; }
    void TakeKey(QEvent* event) override { this->DefaultKey(event); }
};

}  // namespace tessor

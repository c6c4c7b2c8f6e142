/*
 * Lays out, scrolls and paints a grid of cells with fixed columns and rows at its start, and
 * handles mouse presses, edge dragging and an in-place editor on it. Nothing of the layout is
 * stored but the scroll position: AxisOf gathers the figures of one direction, FirstShowing finds
 * how far it can scroll, and Spans lists what is on screen. Painting, hit testing and sizing all
 * read Spans, so they agree with each other. Changes of position, bounds or font end in
 * LayoutChanged, which sets the bars, places the editor and repaints. While an editor is shown in
 * inplace_, it takes the keyboard focus in place of the view.
 */
#include "platform/ui/CellView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/ui/Application.h"

namespace tessor {

namespace {

// The distance in pixels on either side of an edge within which the mouse grips it.
constexpr int kSizingGrip = 3;
constexpr int kMinCellSize = 8;

int Along(Qt::Orientation direction, QPoint point) {
    return direction == Qt::Horizontal ? point.x() : point.y();
}

}  // namespace

TCellView::TCellView(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
    FocusOnClick = true;
}

int TCellView::SizeOf(const Axis& axis, int index) const {
    return axis.Direction == Qt::Horizontal ? ColWidth(index) : RowHeight(index);
}

// Takes the extent from the caller, so that ClientRect can try out sizes while it is still working
// out the client area. AxisOf cannot serve there, as it asks for the client size itself.
TCellView::Axis TCellView::AxisOver(Qt::Orientation direction, int extent) const {
    if (direction == Qt::Horizontal)
        return {direction, ColCount(), FixedCols(), LineSize().width(), extent};
    return {direction, RowCount(), FixedRows(), LineSize().height(), extent};
}

TCellView::Axis TCellView::AxisOf(Qt::Orientation direction) const {
    const bool horizontal = direction == Qt::Horizontal;
    Axis axis = AxisOver(direction, horizontal ? ClientWidth() : ClientHeight());
    // leftCol_ and topRow_ may lie out of range, for example after the view has grown; they are
    // limited here at each use. FirstShowing never goes below Fixed, so the bounds of the clamp
    // are in order.
    axis.First = std::clamp(horizontal ? leftCol_ : topRow_, axis.Fixed, FirstShowing(axis, axis.Count - 1));
    return axis;
}

// The earliest first column or row that leaves `last` wholly on screen.
int TCellView::FirstShowing(const Axis& axis, int last) const {
    // Takes off the fixed part, then walks back from `last` until the room is used up. With an
    // extent of 100, one fixed row of 20, others of 30 and lines of 1, 79 is left; rows 9 and 8
    // bring it to 17, row 7 does not fit, and the result for `last` 9 is 8.
    int room = axis.Extent;
    for (int index = 0; index < axis.Fixed; ++index)
        room -= SizeOf(axis, index) + axis.Line;
    for (int index = last; index >= axis.Fixed; --index) {
        room -= SizeOf(axis, index) + axis.Line;
        // If even `last` is too big for the room, it becomes the first one itself, cut off at its
        // end.
        if (room < 0)
            return std::min(index + 1, last);
    }
    return axis.Fixed;
}

std::vector<TCellView::Span> TCellView::Spans(Qt::Orientation direction) const {
    const Axis axis = AxisOf(direction);
    std::vector<Span> spans;
    int start = 0;
    // Stops at the end of the extent, so the last span may be cut off and the work depends on what
    // is visible, not on the count.
    for (int index = axis.Fixed > 0 ? 0 : axis.First; index < axis.Count && start < axis.Extent;) {
        spans.push_back({index, start, SizeOf(axis, index)});
        start += spans.back().Size + axis.Line;
        // Jumps from the last fixed one to the first scrolled one: with two fixed and First at 7
        // the indexes run 0, 1, 7, 8.
        index = index + 1 == axis.Fixed ? axis.First : index + 1;
    }
    return spans;
}

bool TCellView::NeedsVerticalBar(int height) const {
    const Axis rows = AxisOver(Qt::Vertical, height);
    return FirstShowing(rows, rows.Count - 1) > rows.Fixed;
}

QRect TCellView::ClientRect() const {
    const int bar = Screen().ScrollBarSize();
    // Each bar takes room from the other direction, and may so call for the other bar.
    QSize size(Width() - (NeedsVerticalBar(Height()) ? bar : 0), Height());
    const Axis cols = AxisOver(Qt::Horizontal, size.width());
    if (FirstShowing(cols, cols.Count - 1) > cols.Fixed) {
        size.rheight() -= bar;
        // The lower height may call for a vertical bar that was not needed before. No further
        // round is required, since the horizontal bar is already there.
        size.setWidth(Width() - (NeedsVerticalBar(size.height()) ? bar : 0));
    }
    // A control smaller than a scroll bar would otherwise get a negative size.
    return {QPoint(), size.expandedTo({0, 0})};
}

// Gives an empty rectangle for a cell that is scrolled away, and the full size for one that is
// partly cut off.
QRect TCellView::CellRect(int col, int row) const {
    const std::vector<Span> cols = Spans(Qt::Horizontal);
    const std::vector<Span> rows = Spans(Qt::Vertical);
    const auto x = std::ranges::find(cols, col, &Span::Index);
    const auto y = std::ranges::find(rows, row, &Span::Index);
    return x == cols.end() || y == rows.end() ? QRect() : QRect(x->Start, y->Start, x->Size, y->Size);
}

TGridCoord TCellView::MouseCoord(int x, int y) const {
    const auto indexAt = [this](Qt::Orientation direction, int position, int line) {
        for (const Span& span : Spans(direction)) {
            // The grid line after a cell counts as part of it, so there are no gaps between
            // neighbours.
            if (position >= span.Start && position < span.Start + span.Size + line)
                return span.Index;
        }
        return -1;
    };
    const TGridCoord cell{indexAt(Qt::Horizontal, x, LineSize().width()),
                          indexAt(Qt::Vertical, y, LineSize().height())};
    return cell.X < 0 || cell.Y < 0 ? TGridCoord() : cell;
}

int TCellView::PageRows() const {
    const int height = ClientHeight();
    const auto whole = std::ranges::count_if(Spans(Qt::Vertical), [&](const Span& row) {
        return row.Index >= FixedRows() && row.Start + row.Size <= height;
    });
    // At least 1, so that the page keys still move when not even one row fits whole.
    return std::max(static_cast<int>(whole), 1);
}

std::optional<int> TCellView::RowForKey(int key, int row) const {
    const int last = RowCount() - 1;
    switch (key) {
        case Qt::Key_Up: --row; break;
        case Qt::Key_Down: ++row; break;
        case Qt::Key_PageUp: row -= PageRows(); break;
        case Qt::Key_PageDown: row += PageRows(); break;
        case Qt::Key_Home: row = 0; break;
        case Qt::Key_End: row = last; break;
        default: return std::nullopt;
    }
    // Home asks for row 0 and the clamp moves it to the first row below the fixed ones. Without
    // any such row there is nowhere to go, and the result is empty as for an unknown key.
    return last < FixedRows() ? std::nullopt : std::optional(std::clamp(row, FixedRows(), last));
}

// Positions beyond either end may be passed in, as the wheel does; AxisOf limits them when they
// are used.
void TCellView::ScrollTo(int leftCol, int topRow) {
    leftCol_ = leftCol;
    topRow_ = topRow;
    LayoutChanged();
}

void TCellView::ScrollIntoView(int col, int row) {
    const auto firstFor = [this](Qt::Orientation direction, int index) {
        const Axis axis = AxisOf(direction);
        const bool scrolls = index >= axis.Fixed && index < axis.Count;
        // Moves no further than needed. With row 5 first and 9 the last whole one, row 7 changes
        // nothing, row 3 becomes the first, and row 12 makes FirstShowing of 12 the first. Fixed
        // and nonexistent indexes leave the position as it is.
        return scrolls ? std::clamp(axis.First, FirstShowing(axis, index), index) : axis.First;
    };
    ScrollTo(firstFor(Qt::Horizontal, col), firstFor(Qt::Vertical, row));
}

void TCellView::LayoutChanged() {
    // Without a widget there is nothing to place yet; WidgetCreated calls this again once the bars
    // exist.
    if (!HasWidget() || IsDestroying())
        return;
    UpdateScrollBars();
    PlaceEditor();
    Invalidate();
}

TCellView::ScrollRange TCellView::VerticalRange() const {
    const Axis rows = AxisOf(Qt::Vertical);
    return {rows.Fixed, FirstShowing(rows, rows.Count - 1), rows.First};
}

QScrollBar* TCellView::AddScrollBar(Qt::Orientation direction) {
    auto* bar = new QScrollBar(direction, Widget());
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setCursor(Qt::ArrowCursor);
    bar->setPalette(QApplication::palette());
    connect(bar, &QScrollBar::valueChanged, this, [this, direction](int position) {
        // Scrolling can run code that destroys the view. If it survives, the bars are set back to
        // the real position, also when the input was not accepted and the user's drag must not
        // stay visible.
        const QPointer<TCellView> alive(this);
        if (AcceptsInput())
            Guard([&] {
                direction == Qt::Horizontal ? ScrollTo(position, TopRow()) : ScrollVertically(position);
            });
        if (alive)
            UpdateScrollBars();
    });
    return bar;
}

void TCellView::UpdateScrollBars() {
    // The vertical bar is created last, so once it exists both do.
    if (!verticalBar_)
        return;
    const auto update = [](QScrollBar& bar, const QRect& place, const ScrollRange& range, int page) {
        // Setting the range or the value would otherwise emit valueChanged and scroll the view
        // again.
        const QSignalBlocker quiet(bar);
        bar.setGeometry(place);
        // Where no bar is needed, the client area reaches the edge of the control, the place comes
        // out empty and the bar is hidden.
        bar.setVisible(!place.isEmpty());
        bar.setRange(range.Min, range.Max);
        bar.setPageStep(page);
        bar.setValue(range.Position);
    };
    const QSize client = ClientRect().size();
    const Axis cols = AxisOf(Qt::Horizontal);
    const int lastLeft = FirstShowing(cols, cols.Count - 1);
    // The page is the number of columns on screen at the far end: ten columns with 7 as the last
    // first one give 3.
    update(*horizontalBar_, Rect(1, client.height(), client.width() - 1, Height() - 1),
           {cols.Fixed, lastLeft, cols.First}, std::max(cols.Count - lastLeft, 1));
    update(*verticalBar_, Rect(client.width(), 1, Width() - 1, client.height() - 1), VerticalRange(),
           PageRows());
}

void TCellView::WidgetCreated() {
    TWinControl::WidgetCreated();
    horizontalBar_ = AddScrollBar(Qt::Horizontal);
    verticalBar_ = AddScrollBar(Qt::Vertical);
    LayoutChanged();
}

void TCellView::BoundsChanged() {
    TWinControl::BoundsChanged();
    LayoutChanged();
}

void TCellView::FontChanged() {
    TWinControl::FontChanged();
    LayoutChanged();
}

void TCellView::Paint(TCanvas& canvas) {
    const QRect client = ClientRect();
    // Fills the whole control, so that the corner between the two bars is painted too.
    canvas.Painter().fillRect(QRect(0, 0, Width(), Height()), ToQColor(clBtnFace));
    canvas.Painter().setClipRect(client);
    canvas.FillRect(client);
    PaintCells(canvas);
    canvas.Pen = {clBtnShadow};
    canvas.Brush.Style = bsClear;
    // The frame runs around the scroll bars as well, so the clip to the client area has to go
    // first.
    canvas.Painter().setClipping(false);
    canvas.Rectangle({0, 0, Width(), Height()});
}

void TCellView::PaintCells(TCanvas& canvas) {
    const std::vector<Span> cols = Spans(Qt::Horizontal);
    for (const Span& row : Spans(Qt::Vertical))
        PaintRow(canvas, row, cols);
}

void TCellView::PaintRow(TCanvas& canvas, const Span& row, const std::vector<Span>& cols) {
    for (const Span& col : cols) {
        // Font and brush are set anew for each cell, because DrawCell may change them and the next
        // cell must not inherit that.
        canvas.Font.Assign(*Font());
        canvas.Font.SetColor(TextColor());
        canvas.Brush = {Color()};
        DrawCell(canvas, col.Index, row.Index, {col.Start, row.Start, col.Size, row.Size});
    }
}

// Columns are gripped within the fixed rows, and rows within the fixed columns only, so a view
// without fixed columns has no row sizing.
std::optional<TCellView::Sizing> TCellView::EdgeAt(QPoint position) const {
    const auto within = [&](Qt::Orientation direction, int fixed) {
        return std::ranges::any_of(Spans(direction), [&](const Span& span) {
            return span.Index < fixed && Along(direction, position) < span.Start + span.Size;
        });
    };
    // Without a fixed row to grip them in, columns are sized anywhere along their edge.
    const bool inTitles = FixedRows() == 0 || within(Qt::Vertical, FixedRows());
    for (const Qt::Orientation direction : {Qt::Horizontal, Qt::Vertical}) {
        if (direction == Qt::Horizontal ? !inTitles : !within(Qt::Horizontal, FixedCols()))
            continue;
        for (const Span& span : Spans(direction)) {
            // A column that starts at 40 and is 60 wide is gripped from 97 to 103. Where two edges
            // are that close together, the earlier one on screen wins.
            if (std::abs(Along(direction, position) - span.Start - span.Size) <= kSizingGrip &&
                CanSize(direction, span.Index))
                return Sizing{direction, span};
        }
    }
    return std::nullopt;
}

void TCellView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    pressedCell_ = {};
    sizing_ = button == Qt::LeftButton ? EdgeAt({x, y}) : std::nullopt;
    // A press on an edge starts sizing and nothing else: no cell is pressed and the inherited
    // MouseDown does not run.
    if (sizing_)
        return;
    const TGridCoord cell = MouseCoord(x, y);
    CellPressed(cell, button, shift, {x, y});
    // Set only after CellPressed has returned, so that no cell counts as pressed while it runs.
    if (button == Qt::LeftButton)
        pressedCell_ = cell;
    Invalidate();
    TWinControl::MouseDown(button, shift, x, y);
}

void TCellView::MouseMove(TShiftState shift, int x, int y) {
    // A dialog that opened during the press has taken the release with it.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        sizing_.reset();
        pressedCell_ = {};
    }
    if (sizing_) {
        // Measured from the start saved at the press: with a start of 40, the mouse at 130 gives
        // 90, and at 45 the minimum of 8.
        const int size = std::max(Along(sizing_->Direction, {x, y}) - sizing_->Cell.Start, kMinCellSize);
        const int index = sizing_->Cell.Index;
        return sizing_->Direction == Qt::Horizontal ? SetColWidth(index, size) : SetRowHeight(index, size);
    }
    TWinControl::MouseMove(shift, x, y);
    const std::optional<Sizing> edge = EdgeAt({x, y});
    Widget()->setCursor(ToQt(!edge ? Cursor() : edge->Direction == Qt::Horizontal ? crHSplit : crVSplit));
}

void TCellView::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Cleared before CellClicked runs, so that code run from there cannot click the same cell
    // twice. The click counts only if the button comes up over the cell where it went down.
    const TGridCoord pressed = std::exchange(pressedCell_, {});
    sizing_.reset();
    Invalidate();
    if (pressed.X >= 0 && pressed == MouseCoord(x, y))
        CellClicked(pressed);
    TWinControl::MouseUp(button, shift, x, y);
}

// Shift turns the wheel sideways, one column a step. Positive steps go towards the start.
bool TCellView::MouseWheel(TShiftState shift, int steps, QPoint) {
    if (shift.testFlag(Qt::ShiftModifier))
        ScrollTo(LeftCol() - steps, TopRow());
    else
        ScrollTo(LeftCol(), TopRow() - steps * kWheelRows);
    return true;
}

void TCellView::DoEnter() {
    Invalidate();
    TWinControl::DoEnter();
}

void TCellView::DoExit() {
    Invalidate();
    TWinControl::DoExit();
}

// Null during destruction too, so that FocusWidget and HideInplace leave the edit alone by then.
TEdit* TCellView::InplaceEdit() const {
    return inplace_ && !IsDestroying() ? &inplace_->Control() : nullptr;
}

QWidget* TCellView::FocusWidget() {
    return InplaceEdit() ? InplaceEdit()->FocusWidget() : Widget();
}

void TCellView::DefaultKey(QEvent* event) {
    if (inplace_)
        inplace_->TakeKey(event);
}

void TCellView::ShowInplace(Inplace& editor, const QRect& rect) {
    editor.Control().SetBounds(rect);
    // An editor that is already shown is only moved, and keeps its focus.
    if (inplace_ == &editor)
        return;
    HideInplace();
    // Set before the focus moves, because FocusWidget looks here to find the edit.
    inplace_ = &editor;
    editor.Control().Show();
    if (Focused())
        FocusWidget()->setFocus();
}

void TCellView::HideInplace() {
    TEdit* edit = InplaceEdit();
    // Cleared first, so that FocusWidget below answers with the view's own widget.
    inplace_ = nullptr;
    if (!edit)
        return;
    // The focus moves before the edit is hidden; Qt would otherwise pass it from the hidden widget
    // to another one of its choice.
    if (Focused())
        FocusWidget()->setFocus();
    edit->Hide();
}

}  // namespace tessor

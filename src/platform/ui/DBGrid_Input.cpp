// Keys, the mouse, scrolling and the editors.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace tessor {

// Turns keys, clicks, the wheel and the scroll bar into moves of the data set's cursor, and opens
// or closes an editor over the current cell. Relative row moves meet in MoveRows, which closes the
// editor before the cursor moves. A non-null editor_ means that an editor is open, and much of the
// code branches on it. Keys pressed in the grid reach HandleKey and then HandleRecordKey, while
// those from a child control stop at HandleKey, so that an editor keeps Left, Home, Space or
// Delete for its text.
bool TwwDBGrid::CanEditCell() const {
    return options_.testFlag(dgEditing) && !options_.testFlag(dgRowSelect) && !ReadOnly() && OpenDataSet() &&
           SelectedField() && SelectedField()->CanModify() && (!DataSet()->IsEmpty() || CanInsert());
}

// Also decides whether an empty data set can be edited, because ShowEditor must then append a
// record first.
bool TwwDBGrid::CanInsert() const {
    return options_.testFlag(dgEditing) && KeyOptions.testFlag(dgAllowInsert) && !ReadOnly() &&
           OpenDataSet() && DataSet()->CanModify();
}

// Text typed into the open editor counts as a change even while the record itself is still
// unmodified.
bool TwwDBGrid::InsertsUntouchedRecord() const {
    return OpenDataSet() && DataSet()->State() == dsInsert && !DataSet()->Modified() &&
           !(editor_ && editor_->DataLink().IsModified());
}

// Columns with CheckValues get no editor, since ToggleCheckBox changes their value directly.
void TwwDBGrid::ShowEditor() {
    if (editor_ || !CanEditCell() || !columns_[selectedIndex_].CheckValues.isEmpty())
        return;
    // There is no record to edit yet. CanEditCell has already made sure through CanInsert that one
    // may be appended.
    if (DataSet()->IsEmpty())
        DataSet()->Append();
    TCustomDBEdit* editor = columns_[selectedIndex_].Editor;
    // A column without an editor of its own shares plainEditor_, which is created once and bound
    // again to the selected field at every opening.
    if (!editor) {
        if (!plainEditor_) {
            plainEditor_ = Create<TDBEdit>(this);
            plainEditor_->Hide();
            plainEditor_->SetTabStop(false);
            plainEditor_->SetParent(this);
        }
        editor = plainEditor_;
        editor->Bind(DataSource(), SelectedField()->FieldName());
    }
    // PlaceEditor does nothing while editor_ is null, so it is set before the cell is scrolled
    // into view and the editor shown.
    editor_ = editor;
    ScrollIntoView(Col(), Row());
    editor->Show();
    editor->SetFocus();
}

void TwwDBGrid::HideEditor() {
    if (!editor_)
        return;
    if (editor_->Focused())
        SetFocus();
    // Moving the focus can run other handlers that close the editor first, so editor_ is read
    // again. It is cleared before Hide, which makes a nested call return at once.
    if (TCustomDBEdit* editor = std::exchange(editor_, nullptr))
        editor->Hide();
}

void TwwDBGrid::PlaceEditor() {
    // Clipped to the client area, so that the editor of a partly visible cell does not reach
    // beyond it.
    if (editor_)
        editor_->SetBounds(CellRect(Col(), Row()) & ClientRect());
}

// False means that nothing was toggled, which lets CellClicked go on to open an editor instead.
bool TwwDBGrid::ToggleCheckBox() {
    if (!CanEditCell() || columns_[selectedIndex_].CheckValues.isEmpty() || !StartEditing())
        return false;
    const Column column = columns_[selectedIndex_];
    // CheckValues holds the checked text first and the unchecked one second. With "Y" and "N", a
    // field showing "Y" takes index 1 and becomes "N", and one showing other text takes index 0
    // and becomes "Y".
    if (column.Field->DataType() == ftBoolean)
        column.Field->SetAsBoolean(!IsChecked(column));
    else
        column.Field->SetText(column.CheckValues[IsChecked(column) ? 1 : 0]);
    return true;
}

void TwwDBGrid::DoExit() {
    HideEditor();
    if (options_.testFlag(dgCancelOnExit) && !ReadOnly() && InsertsUntouchedRecord())
        DataSet()->Cancel();
    TCustomGrid::DoExit();
}

// The editor closes even for a distance of 0, so going to another cell of the same row closes it
// too.
void TwwDBGrid::MoveRows(int distance) {
    HideEditor();
    TDataSet* dataSet = OpenDataSet();
    if (!dataSet || distance == 0)
        return;
    // Dropping an untouched new record is itself a step: back from the end, or else on to the next record.
    if (InsertsUntouchedRecord() && !ReadOnly()) {
        // Read before Cancel, which moves the cursor off the new record.
        const bool atEnd = dataSet->Eof();
        if (atEnd && distance > 0)
            return;
        dataSet->Cancel();
        // At the end, Up gives -1 + 1 = 0, as dropping the record was the whole step. Elsewhere,
        // five rows down become four, and a move up keeps its distance.
        distance += atEnd ? 1 : distance > 0 ? -1 : 0;
    }
    // A move down that fell short is tried once more: 5 wanted and 3 moved leaves 2. A shortfall
    // upwards is negative and is not retried. The first move may have closed the data set, hence
    // the test of Active.
    const int left = distance - dataSet->MoveBy(distance);
    if (left > 0 && dataSet->Active())
        dataSet->MoveBy(left);
}

void TwwDBGrid::MoveDown() {
    MoveRows(1);
    // Down on the last record starts a new one. If an untouched new record already stands at the
    // end, MoveRows has left it there and IsEditing prevents a second.
    if (CanInsert() && DataSet()->Eof() && !DataSet()->IsEditing())
        DataSet()->Append();
}

void TwwDBGrid::GoToCell(TGridCoord cell) {
    // The row is reached by distance from the current one, so row 7 from row 4 moves by 3. A cell
    // in the fixed columns leaves the selected column as it is.
    MoveRows(cell.Y - Row());
    if (cell.X >= FixedCols())
        SetSelectedIndex(cell.X - IndicatorOffset());
}

TCellView::ScrollRange TwwDBGrid::VerticalRange() const {
    // Positions count records from 0, so 11 rows with one title row end at 9. An empty range ends
    // at 0.
    return {0, std::max(RowCount() - FixedRows() - 1, 0), currentRow_};
}

void TwwDBGrid::ScrollVertically(int position) {
    // Compared before the move, which may change the range.
    const bool toEnd = position == VerticalRange().Max;
    MoveRows(position - currentRow_);
    // The bar cannot be dragged beyond its end, so reaching it must be enough to ask for more records.
    if (toEnd && OpenDataSet() && !DataSet()->IsEditing()) {
        DataSet()->Next();
        DataSet()->MoveBy(0);
    }
}

bool TwwDBGrid::MouseWheel(TShiftState shift, int steps, QPoint position) {
    if (shift.testFlag(Qt::ShiftModifier))
        return TCustomGrid::MouseWheel(shift, steps, position);
    // The rows move with the cursor, as far as there are any.
    const int top = TopRow();
    const int row = currentRow_;
    MoveRows(-steps * kWheelRows);
    // The view shifts by as many rows as the cursor really moved. With top row 10, going from 12
    // to 15 makes it 13, but stopping at 13 makes it 11.
    ScrollTo(LeftCol(), top + currentRow_ - row);
    ScrollIntoView(-1, Row());
    return true;
}

bool TwwDBGrid::CanSize(Qt::Orientation direction, int index) const {
    return direction == Qt::Horizontal && options_.testFlag(dgColumnResize) && FixedRows() > 0 &&
           FieldOfColumn(index);
}

void TwwDBGrid::CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint) {
    dropCol_ = -1;
    // Noted before GoToCell changes the current cell. CellClicked needs it to tell a click that
    // selects a cell from one on a cell already current, which opens the editor.
    pressedCurrentCell_ = cell == TGridCoord{Col(), Row()};
    if (cell.Y < FixedRows())
        return HideEditor();
    // The row left by the press is one end of a Shift range and the pressed row the other. The
    // lower end of the range is held to the last record.
    const int formerRow = currentRow_;
    GoToCell(cell);
    if (!options_.testFlag(dgMultiSelect) || button != Qt::LeftButton || !OpenDataSet())
        return;
    if (shift.testFlag(Qt::ControlModifier))
        ToggleRecord();
    else if (shift.testFlag(Qt::ShiftModifier))
        MarkRows(std::min(formerRow, currentRow_),
                 std::min(std::max(formerRow, currentRow_), DataSet()->RowCount() - 1));
}

void TwwDBGrid::CellClicked(TGridCoord cell) {
    if (cell.Y < FixedRows()) {
        if (const TField* field = FieldOfColumn(cell.X); field && TitleButtons)
            OnTitleButtonClick(this, QString(field->FieldName()));
    } else if (cell == TGridCoord{Col(), Row()} && !ToggleCheckBox() && pressedCurrentCell_) {
        ShowEditor();
    }
}

void TwwDBGrid::MouseMove(TShiftState shift, int x, int y) {
    TCustomGrid::MouseMove(shift, x, y);
    const TGridCoord pressed = PressedCell();
    const bool dragsTitle =
        options_.testFlag(dgColumnResize) && pressed.X >= FixedCols() && pressed.Y < FixedRows();
    const int over = dragsTitle ? MouseCoord(x, 0).X : -1;
    // Over the pressed column itself or the fixed columns there is no target, so letting go there
    // moves nothing.
    const int target = over >= FixedCols() && over != pressed.X ? over : -1;
    if (std::exchange(dropCol_, target) != target)
        Invalidate();
}

void TwwDBGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The pressed column and the drop target are taken before the base class handles the release.
    TField* moved = FieldOfColumn(PressedCell().X);
    const TField* target = FieldOfColumn(std::exchange(dropCol_, -1));
    TCustomGrid::MouseUp(button, shift, x, y);
    if (moved && target)
        moved->SetIndex(target->Index());
}

bool TwwDBGrid::WantsKey(int key, TShiftState shift) const {
    switch (key) {
        // Tab is claimed while there is a further cell in its direction. At the last one it is
        // left to move the focus out of the grid.
        case Qt::Key_Tab:
            return options_.testFlag(dgTabs) && !options_.testFlag(dgRowSelect) &&
                   !shift.testFlag(Qt::ControlModifier) &&
                   NextCell(!shift.testFlag(Qt::ShiftModifier)).X >= 0;
        case Qt::Key_Return: return editor_;
        case Qt::Key_Escape: return editor_ || (!ReadOnly() && OpenDataSet() && DataSet()->IsEditing());
        default: return false;
    }
}

// The keys that also work from inside an editor.
bool TwwDBGrid::HandleKey(int key, TShiftState shift) {
    if (shift.testFlag(Qt::AltModifier) || !OpenDataSet())
        return false;
    switch (key) {
        case Qt::Key_Up: MoveRows(-1); return true;
        case Qt::Key_Down: MoveDown(); return true;
        case Qt::Key_PageUp: MoveRows(-PageRows()); return true;
        case Qt::Key_PageDown: MoveRows(PageRows()); return true;
        default: break;
    }
    if (!WantsKey(key, shift))
        return false;
    if (key == Qt::Key_Tab) {
        GoToCell(NextCell(!shift.testFlag(Qt::ShiftModifier)));
    } else if (!editor_) {
        // Only Escape on a record being edited gets here, since WantsKey refuses Return without an
        // editor.
        DataSet()->Cancel();
    } else {
        // Escape resets the link first, so that closing the editor does not carry the typed text
        // into the record. A second Escape can then cancel the record.
        if (key == Qt::Key_Escape)
            editor_->DataLink().Reset();
        HideEditor();
    }
    return true;
}

bool TwwDBGrid::HandleRecordKey(int key, TShiftState shift) {
    TDataSet* dataSet = OpenDataSet();
    if (!dataSet || shift.testFlag(Qt::AltModifier))
        return false;
    const bool control = shift.testFlag(Qt::ControlModifier);
    switch (key) {
        case Qt::Key_Left: SetSelectedIndex(selectedIndex_ - 1); return true;
        case Qt::Key_Right: SetSelectedIndex(selectedIndex_ + 1); return true;
        case Qt::Key_Home: control ? dataSet->First() : SetSelectedIndex(0); return true;
        case Qt::Key_End: control ? dataSet->Last() : SetSelectedIndex(FieldCount() - 1); return true;
        // On a cell without a check box, Space stays unhandled and can still start typing.
        case Qt::Key_Space: return ToggleCheckBox();
        case Qt::Key_Insert:
            if (CanInsert())
                dataSet->Insert();
            return true;
        case Qt::Key_Delete:
            // The question comes last, so it is not asked when the record could not be deleted
            // anyway.
            if (control && KeyOptions.testFlag(dgAllowDelete) && !ReadOnly() && dataSet->CanModify() &&
                !dataSet->IsEmpty() &&
                (!options_.testFlag(dgConfirmDelete) ||
                 MessageDlg("Delete record?", mtConfirmation, {mbOK, mbCancel}) == mrOk))
                dataSet->Delete();
            return true;
        default: return false;
    }
}

void TwwDBGrid::KeyDown(int& key, TShiftState shift) {
    TCustomGrid::KeyDown(key, shift);
    if (HandleKey(key, shift) || HandleRecordKey(key, shift))
        key = 0;
}

void TwwDBGrid::ChildKeyDown(TWinControl&, int& key, TShiftState shift) {
    if (HandleKey(key, shift))
        key = 0;
}

void TwwDBGrid::DefaultKey(QEvent* event) {
    if (!StartsTyping(*event))
        return;
    // This may open nothing, for example on a read-only grid, so editor_ is tested before the
    // event is passed on.
    ShowEditor();
    // The key that opened the editor is also its first, except that F2 only opens it.
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (editor_ && editor_->Focused() && !(key && key->key() == Qt::Key_F2))
        QCoreApplication::sendEvent(editor_->FocusWidget(), event);
}

}  // namespace tessor

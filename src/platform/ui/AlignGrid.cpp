/*
 * A string grid whose cells draw and edit themselves by styles set for a cell, a column or a row.
 * All cells share one edit and one combo box: entering a cell loads its text and style into the
 * fitting editor, each change there goes straight into the grid and marks the cell as edited, and
 * leaving validates it and may be refused. Styles and chosen pick-list lines lie in maps that must
 * move along with inserted and removed rows. Map keys put the row first, while the methods take
 * the column first.
 */
#include "platform/ui/AlignGrid.h"

#include <QKeyEvent>

#include "platform/core/Scope.h"

namespace tessor {

namespace {

// A line of a mapped list is a text, a tab and a code; the user sees only the text.
QStringList DisplayTexts(const TCellStyle& style) {
    QStringList texts = style.PickList;
    for (QString& text : texts)
        text = style.MapList ? text.section(u'\t', 0, 0) : text;
    return texts;
}

// The cells of rows from the first move by the distance with their rows; the cells of a removed row go first.
template <class Value>
void ShiftCells(std::map<std::pair<int, int>, Value>& cells, int fromRow, int distance) {
    // Shifting in place could run into entries that have not moved yet, so a second map is filled.
    std::map<std::pair<int, int>, Value> shifted;
    for (auto& [key, value] : cells)
        shifted.emplace(std::pair(key.first + (key.first >= fromRow ? distance : 0), key.second),
                        std::move(value));
    cells = std::move(shifted);
}

}  // namespace

TStringAlignGrid::TStringAlignGrid(TComponent* owner) : TStringGrid(owner) {
    edit_ = Create<InplaceOf<TMaskEdit>>(this);
    combo_ = Create<InplaceOf<TComboBox>>(this);
    edit_->OnChange = combo_->OnChange = [this](QObject*) { EditorChanged(); };
    combo_->OnClick = [this](QObject*) {
        EditorChanged();
        // The text alone cannot tell apart lines that share it, so the chosen line is kept whole.
        // It is kept as text and not as an index, so it can be found again in a reordered list.
        if (const TCellStyle style = EffectiveStyle(Col(), Row()); style.MapList)
            chosenLines_[{Row(), Col()}] = style.PickList.value(combo_->ItemIndex());
        OnPickListClick(this);
    };
}

// A check box has two states: a text other than ValueChecked, an empty one included, reads as
// ValueUnchecked. The stored text is not changed by reading.
QString TStringAlignGrid::Cell(int col, int row) const {
    const QString text = TStringGrid::Cell(col, row);
    const TCellStyle style = EffectiveStyle(col, row);
    return style.Control != ccCheckBox || text == style.ValueChecked ? text : style.ValueUnchecked;
}

void TStringAlignGrid::SetCell(int col, int row, const QString& text) {
    // A line chosen earlier belonged to the old text.
    chosenLines_.erase({row, col});
    TStringGrid::SetCell(col, row, text);
    if (col == Col() && row == Row())
        LoadEditor();
}

// Prefers the remembered line while the list still has it and it shows the cell's text, else takes
// the first line that does. With "A\t1" and "A\t2", a cell "A" gives 1 after the second was chosen
// and 0 without a choice. The answer is -1 for no match or a list without codes.
int TStringAlignGrid::LineOfCell(int col, int row, const TCellStyle& style) const {
    if (style.Control != ccPickList || !style.MapList)
        return -1;
    const QString text = TStringGrid::Cell(col, row);
    const auto shows = [&](const QString& line) { return line.section(u'\t', 0, 0) == text; };
    const auto chosen = chosenLines_.find({row, col});
    const int line =
        chosen == chosenLines_.end() ? -1 : static_cast<int>(style.PickList.indexOf(chosen->second));
    if (line >= 0 && shows(style.PickList[line]))
        return line;
    const auto first = std::ranges::find_if(style.PickList, shows);
    return first == style.PickList.end() ? -1 : static_cast<int>(first - style.PickList.begin());
}

QString TStringAlignGrid::CellCode(int col, int row) const {
    const TCellStyle style = EffectiveStyle(col, row);
    // An index of -1 makes value() give an empty line, and so an empty code.
    return style.PickList.value(LineOfCell(col, row, style)).section(u'\t', 1);
}

// Settles which of the lines with the cell's text is meant, without changing that text. If no line
// has both the text and the code, the earlier choice stays.
void TStringAlignGrid::ChooseCode(int col, int row, const QString& code) {
    const TCellStyle style = EffectiveStyle(col, row);
    if (style.Control != ccPickList || !style.MapList)
        return;
    const QString text = TStringGrid::Cell(col, row);
    const auto line = std::ranges::find_if(style.PickList, [&](const QString& item) {
        return item.section(u'\t', 0, 0) == text && item.section(u'\t', 1) == code;
    });
    if (line == style.PickList.end())
        return;
    chosenLines_[{row, col}] = *line;
    if (col == Col() && row == Row())
        LoadEditor();
}

void TStringAlignGrid::ShiftRows(int fromRow, int distance) {
    ShiftCells(styles_, fromRow, distance);
    ShiftCells(chosenLines_, fromRow, distance);
}

void TStringAlignGrid::InsertRow(int row) {
    // The row may equal RowCount(), which appends. The check comes before the maps are shifted.
    CheckIndex(row, RowCount() + 1);
    ShiftRows(row, 1);
    TStringGrid::InsertRow(row);
}

void TStringAlignGrid::RemoveRow(int row) {
    CheckIndex(row, RowCount());
    // A pending edit in the removed row is dropped, or LeaveCell would validate it against another
    // row's cell.
    edited_ = edited_ && row != Row();
    const auto onRow = [row](const auto& entry) { return entry.first.first == row; };
    std::erase_if(styles_, onRow);
    std::erase_if(chosenLines_, onRow);
    // The removed row's entries are gone by now, so row 3 can move to 2 without meeting an entry
    // there.
    ShiftRows(row, -1);
    TStringGrid::RemoveRow(row);
}

TCellStyle TStringAlignGrid::StyleAt(StyleKey key) const {
    const auto found = styles_.find(key);
    return found == styles_.end() ? TCellStyle() : found->second;
}

void TStringAlignGrid::SetStyleAt(StyleKey key, TCellStyle style) {
    styles_[key] = std::move(style);
    // kWhole stands for all rows or all columns, so such a style may reach the current cell too.
    if ((key.first == kWhole || key.first == Row()) && (key.second == kWhole || key.second == Col()))
        LoadEditor();
    Invalidate();
}

// Settles each property separately: the cell's own value wins, then the column's, then the row's.
TCellStyle TStringAlignGrid::EffectiveStyle(int col, int row) const {
    const bool fixed = IsFixed(col, row);
    TCellStyle style = CellStyle(col, row);
    for (const TCellStyle& outer : {ColStyle(col), RowStyle(row)}) {
        style.Alignment = style.Alignment ? style.Alignment : outer.Alignment;
        style.Font = style.Font ? style.Font : fixed ? outer.FixedFont : outer.Font;
        style.Hint = style.Hint.isEmpty() ? outer.Hint : style.Hint;
        style.EditMask = style.EditMask.isEmpty() ? outer.EditMask : style.EditMask;
        style.Holds = style.Holds == TEdit::Content::Text ? outer.Holds : style.Holds;
        // The control is taken together with its list and check values, so that the list of one
        // style never serves the control of another. Fixed cells inherit no control, which keeps
        // the heading of a check box column a plain text.
        if (style.Control == ccDefault && !fixed) {
            style.Control = outer.Control;
            style.PickList = outer.PickList;
            style.MapList = outer.MapList;
            style.ValueChecked = outer.ValueChecked;
            style.ValueUnchecked = outer.ValueUnchecked;
        }
    }
    return style;
}

void TStringAlignGrid::PrepareCell(TCanvas& canvas, int col, int row) {
    if (const std::shared_ptr<TFont> font = EffectiveStyle(col, row).Font)
        canvas.Font.Assign(*font);
    // The handler comes after the style's font, so it has the last word on colours and font.
    OnCalcCellColors(this, col, row, canvas.Brush, canvas.Font);
}

void TStringAlignGrid::DrawContent(TCanvas& canvas, int col, int row, const QRect& rect) {
    const TCellStyle style = EffectiveStyle(col, row);
    if (style.Control == ccCheckBox)
        DrawCheckBox(canvas, rect, Cell(col, row) == style.ValueChecked);
    else
        DrawCellText(canvas, rect, Cell(col, row), style.Alignment.value_or(taLeftJustify));
}

QString TStringAlignGrid::HintAt(QPoint position) {
    const TGridCoord cell = MouseCoord(position.x(), position.y());
    // A negative column means that no cell lies under the position. Without a hint of the cell,
    // the grid's own is used.
    const QString hint = cell.X < 0 ? QString() : EffectiveStyle(cell.X, cell.Y).Hint;
    return hint.isEmpty() ? TStringGrid::HintAt(position) : hint;
}

// Gives the current cell's text and style to the editor that suits it.
void TStringAlignGrid::LoadEditor() {
    if (!entered_)
        return HideInplace();
    // Filling the editor fires its OnChange. Without this flag EditorChanged would take that for
    // typing and mark the cell as edited.
    const ScopedValue syncing(syncing_, true);
    const TCellStyle style = EffectiveStyle(Col(), Row());
    TEdit* editor = edit_;
    if (style.Control == ccPickList) {
        editor = combo_;
        combo_->Items()->SetLines(DisplayTexts(style));
    } else {
        edit_->SetEditMask(style.EditMask);
    }
    editor->SetAlignment(style.Alignment.value_or(taLeftJustify));
    editor->Holds = style.Holds;
    editor->SetText(Cell(Col(), Row()));
    // Of lines that share the text, the list opens on the one that the cell stands for.
    if (const int line = LineOfCell(Col(), Row(), style); editor == combo_ && line >= 0)
        combo_->SetItemIndex(line);
    PlaceEditor();
    editor->SelectAll();
}

void TStringAlignGrid::PlaceEditor() {
    const TCellControl control = EffectiveStyle(Col(), Row()).Control;
    // Within the cell, also where that leaves a combo box little room for its text: the cells beside it stay
    // the user's to click.
    const QRect rect = CellRect(Col(), Row()) & ClientRect();
    // An editor needs the focus in the grid, editing allowed, and a request by the user or the
    // option that always shows it.
    const bool wanted = entered_ && Options().testFlag(goEditing) &&
                        (editorWanted_ || Options().testFlag(goAlwaysShowEditor));
    // The rectangle is empty when the cell is scrolled out of view. A check box is toggled in the
    // cell itself and has no editor.
    if (!wanted || rect.isEmpty() || control == ccCheckBox)
        HideInplace();
    else if (control == ccPickList)
        ShowInplace(*combo_, rect);
    else
        ShowInplace(*edit_, rect);
}

void TStringAlignGrid::EditorChanged() {
    if (syncing_ || !Editor())
        return;
    // A mask with nothing typed into it is no value.
    const bool blank =
        Editor() == edit_ && edit_->IsMasked() && MaskPattern(edit_->EditMask()).IsBlank(edit_->ShownText());
    // The base method is called on purpose: this class's SetCell would forget the chosen line and
    // reload the editor, which selects all the text while the user types.
    TStringGrid::SetCell(Col(), Row(), blank ? QString() : Editor()->Text());
    edited_ = true;
}

// False means that the cell must not be left. edited_ then stays set, so the cell is validated
// again at the next attempt.
bool TStringAlignGrid::LeaveCell() {
    if (edited_) {
        if (Editor() == edit_)
            edit_->ValidateEdit();
        bool valid = true;
        OnValidateEdit(this, Col(), Row(), valid);
        if (!valid)
            return false;
        edited_ = false;
        // The event is raised on leaving as well, so a text typed into the combo box is announced
        // without a click in its list.
        if (EffectiveStyle(Col(), Row()).Control == ccPickList)
            OnPickListClick(this);
    }
    editorWanted_ = false;
    return true;
}

void TStringAlignGrid::EnterCell() {
    // While an edit is pending, the editor is left as the user has it.
    if (!edited_)
        LoadEditor();
}

void TStringAlignGrid::DoEnter() {
    // Set before loading, because LoadEditor only hides the editor while the grid is not entered.
    entered_ = true;
    LoadEditor();
    TStringGrid::DoEnter();
}

void TStringAlignGrid::DoExit() {
    // A refused cell breaks off the exit before entered_ is cleared, so the editor stays in place.
    if (!LeaveCell())
        Abort();
    TStringGrid::DoExit();
    entered_ = false;
    HideInplace();
}

bool TStringAlignGrid::ToggleCheckBox() {
    const TCellStyle style = EffectiveStyle(Col(), Row());
    if (style.Control != ccCheckBox || !Options().testFlag(goEditing))
        return false;
    SetCell(Col(), Row(),
            Cell(Col(), Row()) == style.ValueChecked ? style.ValueUnchecked : style.ValueChecked);
    // SetCell does not mark the cell, so the flag is set here to have LeaveCell validate a toggled
    // box like typed text.
    edited_ = true;
    return true;
}

void TStringAlignGrid::CellPressed(TGridCoord cell, TMouseButton button, TShiftState shift, QPoint position) {
    // Compared before the base method, which may move to the pressed cell. The first press on
    // another cell thus only selects it, and a further one asks for the editor.
    if (cell == TGridCoord{Col(), Row()})
        editorWanted_ = true;
    TStringGrid::CellPressed(cell, button, shift, position);
}

void TStringAlignGrid::CellClicked(TGridCoord cell) {
    if (cell == TGridCoord{Col(), Row()})
        ToggleCheckBox();
}

TGridCoord TStringAlignGrid::CellForKey(int key, TShiftState shift) const {
    // The keys that move a caret leave the cell only from that end of the text, or with all of it selected.
    if (const TEdit* editor = Editor(); editor && key != Qt::Key_Tab) {
        const bool back = key == Qt::Key_Left;
        // With "abc" and the caret at 1, neither 1 == 0 nor 1 + 0 == 3 holds, so both arrows stay
        // in the text. With all of it selected, 0 == 0 and 0 + 3 == 3 let both leave. An arrow
        // with a modifier stays in the editor, as do Home and End.
        const bool atEdge = back ? editor->SelStart() == 0
                                 : editor->SelStart() + editor->SelLength() == editor->ShownText().size();
        if (key == Qt::Key_Home || key == Qt::Key_End ||
            ((back || key == Qt::Key_Right) && (!atEdge || shift != Qt::NoModifier)))
            return {};
    }
    return TStringGrid::CellForKey(key, shift);
}

bool TStringAlignGrid::WantsKey(int key, TShiftState shift) const {
    // Return is claimed while editing is allowed, because KeyPress makes it finish the cell.
    return (key == Qt::Key_Return && Options().testFlag(goEditing)) || TStringGrid::WantsKey(key, shift);
}

void TStringAlignGrid::FinishCell() {
    if (!LeaveCell())
        return;
    // A negative column means that there is no next cell.
    TGridCoord next = NextCellEdit ? NextCell(true) : TGridCoord{Col(), Row()};
    if (next.X < 0 && AfterLastCell == lcNewRow)
        InsertRow(RowCount());
    // The row was added above, so RowCount() - 1 is the new one: with 5 rows, InsertRow(5) makes 6
    // and the move goes to row 5. Without a new row it starts again at the first row that is not
    // fixed, and lcStop stays where it is.
    if (next.X < 0 && AfterLastCell != lcStop)
        next = {FixedCols(), AfterLastCell == lcNewRow ? RowCount() - 1 : FixedRows()};
    if (next.X >= 0)
        MoveTo(next.X, next.Y);
}

void TStringAlignGrid::KeyPress(QChar& key) {
    // These two are commands, which a filter on the typed characters must not swallow.
    if (key == kEnterChar && Options().testFlag(goEditing)) {
        // An empty character marks the key as used up.
        key = QChar();
        // A space counts as a command only when ToggleCheckBox accepts it; in other cells it is
        // typed as usual.
        FinishCell();
    } else if (key == u' ' && ToggleCheckBox()) {
        key = QChar();
    } else {
        TStringGrid::KeyPress(key);
    }
}

void TStringAlignGrid::DefaultKey(QEvent* event) {
    if (!Editor() && StartsTyping(*event)) {
        editorWanted_ = true;
        // The cell must be in view before the editor is loaded, because PlaceEditor hides the
        // editor of a cell without a visible rectangle. The key that opened the editor still goes
        // on to the base method below.
        ScrollIntoView(Col(), Row());
        LoadEditor();
    }
    TStringGrid::DefaultKey(event);
}

}  // namespace tessor

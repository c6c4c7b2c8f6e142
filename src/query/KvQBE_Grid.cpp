// The query dialog: the grid of conditions.
#include "query/KvQBE.h"

#include "frame/KnlRadical.h"
#include "platform/core/Text.h"
#include "platform/data/EditMask.h"
#include "query/FieldInfo.h"

namespace tessor {
namespace {

// Runs the grid page, where a row holds a field, an operator, a value and a connector that joins
// it to other rows. SetUpGridColumns gives the columns their lists, then BuildGridFieldInfo reads
// the operator list back into syntax_ and adds the fields of the header's data set. The grid's
// events keep rows consistent: choosing another field retypes the row's value cell, moving around
// fills in defaults or drops rows without a field, and leaving a value cell checks its text.
// typedField_ remembers the field cell for which a value cell was last typed, so code that shifts
// rows has to refresh it.
constexpr char kOperators[] =
    "等于\t=\r\n大于或等于\t>=\r\n小于或等于\t<=\r\n大于\t>\r\n小于\t<\r\n不等于\t<>\r\n"
    "起始于\tLLIKE\r\n终止于\tRLIKE\r\n包含\tILIKE\r\n存在于\tIN";

// A line is either plain text or a label and a code split by a tab: "大于\t>" shows 大于 and stands
// for >.
TCellStyle PickListOf(const QStringList& lines) {
    return {.Control = ccPickList, .PickList = lines, .MapList = true};
}

}  // namespace

void TQBEForm::SetUpGridColumns() {
    sg1->SetColStyle(kOperatorColumn,
                     PickListOf(SplitLines(GetLangText("TQBEForm", "C_Operators", kOperators))));
    sg1->SetColStyle(kConnectorColumn, PickListOf({"AND", "OR"}));
    sg1->SetCell(kFieldColumn, 0, GetLangText("TQBEForm", "Cells00", "查询字段"));
    sg1->SetCell(kOperatorColumn, 0, GetLangText("TQBEForm", "Cells10", "操作符"));
    sg1->SetCell(kValueColumn, 0, GetLangText("TQBEForm", "Cells20", "条件"));
}

void TQBEForm::BuildGridFieldInfo() {
    // Replacing syntax_ as a whole empties its field list, so a second call does not pile up
    // fields. The operator column must have its style by now.
    syntax_ = {{}, sg1->ColStyle(kOperatorColumn).PickList, Form().DateStyle, Form().DateSeparator};
    ResetGrid();
    QStringList choices;
    // Without a data set the loop runs over an empty vector, which leaves no fields to choose and
    // makes CanAddRow refuse new rows.
    for (const TField* field : header_.DataSet ? header_.DataSet->Fields() : std::vector<TField*>()) {
        const auto expression = header_.Table.GridExpression(field->FieldName());
        if (field->FieldKind() != fkData || !field->Visible() ||
            FieldTypeClass(field->DataType()) == TypeClass::None || !expression)
            continue;
        const bool isCheckBox = header_.DataSet->ControlType(field->FieldName()).Kind == kCheckBoxControl;
        // A check box field gets no date kind, even if its column holds dates, so no date mask
        // reaches its cell.
        const DateKind dates = isCheckBox ? DateKind::None : DateKindOf(*field, Data());
        syntax_.Fields.push_back({Trim(field->DisplayLabel()), *expression, field->DataType(), dates,
                                  EditMaskOf(dates, Data()), GridChoices(*field), isCheckBox,
                                  field->FieldName()});
        // The field name travels as the code behind the label, which tells apart two fields with
        // the same label.
        choices += syntax_.Fields.back().Label + '\t' + field->FieldName();
    }
    sg1->SetColStyle(kFieldColumn, PickListOf(choices));
}

QStringList TQBEForm::GridChoices(const TField& field) const {
    // Walks the controls from last to first, so the last combo box bound to the field wins.
    for (const TControl* control : QueryOwner().BrowseGrid().Controls() | std::views::reverse) {
        if (const auto* combo = qobject_cast<const TwwDBComboBox*>(control);
            combo && SameText(combo->DataField(), field.FieldName()))
            return combo->Items()->Lines();
    }
    return {};
}

// Leaves one blank data row standing, because AddGridRow writes its first row there instead of
// inserting one.
void TQBEForm::ResetGrid() {
    while (sg1->RowCount() > kFirstRow + 1)
        sg1->RemoveRow(sg1->RowCount() - 1);
    sg1->ResetCell(kValueColumn, kFirstRow);
    sg1->ClearRow(kFirstRow);
}

// With first set, the row already at the bottom is reused, so the grid should have been reset
// before. The returned row lets the caller fill in the other cells.
int TQBEForm::AddGridRow(const GridRow& field, bool first) {
    if (!first)
        sg1->InsertRow(sg1->RowCount());
    const int row = sg1->RowCount() - 1;
    const TRecordInfo* known = syntax_.FieldOf(field);
    sg1->SetCell(kFieldColumn, row, known ? known->Label : field.Label);
    if (known)
        sg1->ChooseCode(kFieldColumn, row, known->FieldName);
    // This overwrites the value cell, so a caller with a value of its own must write it after this
    // method returns.
    TypeValueCell(row);
    sg1->MoveTo(kFieldColumn, row);
    return row;
}

void TQBEForm::FillKeyRows() {
    int filled = 0;
    for (const QString& name : header_.DataSet ? SplitNames(header_.Table.KeyFields) : QStringList()) {
        // The counter moves on only for rows really added: if the first key field is hidden, the
        // second one still takes the blank first row.
        if (const TField* field = header_.DataSet->FindField(name); field && field->Visible())
            AddGridRow({.Label = field->DisplayLabel(), .FieldName = field->FieldName()}, filled++ == 0);
    }
    startColumn_ = filled > 0 ? kValueColumn : kFieldColumn;
    // AddGridRow left the cursor on the last row it filled.
    if (filled > 0)
        sg1->MoveTo(startColumn_, kFirstRow);
}

GridRow TQBEForm::GridRowAt(int row) const {
    return {sg1->Cell(kFieldColumn, row), sg1->Cell(kOperatorColumn, row), sg1->Cell(kValueColumn, row),
            sg1->Cell(kConnectorColumn, row), sg1->CellCode(kFieldColumn, row)};
}

std::vector<GridRow> TQBEForm::GridRows() const {
    std::vector<GridRow> rows;
    for (int row = kFirstRow; row < sg1->RowCount(); ++row)
        rows.push_back(GridRowAt(row));
    return rows;
}

TQBEForm::FieldCell TQBEForm::FieldCellOf(int row) const {
    return {sg1->Cell(kFieldColumn, row), sg1->CellCode(kFieldColumn, row)};
}

// Gives the value cell the editor that suits the row's field and discards the old value, which may
// not fit. A pick list comes before the number style, so a number field with choices is not
// right-aligned and skips the number checks.
void TQBEForm::TypeValueCell(int row) {
    typedField_ = FieldCellOf(row);
    const TRecordInfo* field = syntax_.FieldOf(GridRowAt(row));
    TCellStyle style;
    if (field && field->IsCheckBox) {
        style = {.Control = ccCheckBox, .ValueChecked = "Y", .ValueUnchecked = "N"};
    } else if (field) {
        if (!field->PickList.isEmpty())
            style = PickListOf(field->PickList);
        else if (FieldTypeClass(field->FieldType) == TypeClass::Number)
            style = {.Alignment = taRightJustify, .Holds = TEdit::Content::Number};
        style.EditMask = field->EditMask;
    }
    sg1->SetCellStyle(kValueColumn, row, style);
    // A check box thus starts as "N" rather than empty.
    sg1->SetCell(kValueColumn, row, style.ValueUnchecked);
}

void TQBEForm::sg1PickListClick(QObject*) {
    // Picking the same field again must not wipe the value already entered.
    if (sg1->Col() == kFieldColumn && FieldCellOf(sg1->Row()) != typedField_)
        TypeValueCell(sg1->Row());
}

void TQBEForm::sg1SelectCell(QObject*, int col, int row, bool&) {
    for (const Column column : {kOperatorColumn, kConnectorColumn}) {
        // Fills in the list's first entry, without its code, where nothing has been chosen yet;
        // existing choices stay.
        if (sg1->Cell(column, row).isEmpty())
            sg1->SetCell(column, row, GetToken(sg1->ColStyle(column).PickList.value(0), "\t", 1));
    }
    if (col == kFieldColumn)
        typedField_ = FieldCellOf(row);
}

// Only the value cell of a number field is right-aligned.
bool TQBEForm::IsNumberCell(int col, int row) const {
    return sg1->CellStyle(col, row).Alignment == taRightJustify;
}

bool TQBEForm::TakesList(int row) const {
    // The cell shows a label, so it is mapped to its code first: 存在于 becomes IN.
    return SameText(MapListCode(syntax_.Operators, Trim(sg1->Cell(kOperatorColumn, row))), "IN");
}

void TQBEForm::sg1KeyPress(QObject*, QChar& key) {
    if (key == ',' && TakesList(sg1->Row()))
        return;
    // Characters below the space, such as Backspace, pass through so that editing still works.
    if (IsNumberCell(sg1->Col(), sg1->Row()) && key >= u' ' && key != '.' && !IsDigit(key))
        key = {};
}

int TQBEForm::RemoveEmptyRows() {
    int removed = 0;
    // Going from the bottom up, a removal shifts only rows already looked at.
    for (int row = sg1->RowCount() - 1; row >= kFirstRow; --row) {
        if (sg1->Cell(kFieldColumn, row).isEmpty()) {
            sg1->RemoveRow(row);
            typedField_ = FieldCellOf(sg1->Row());
            ++removed;
        }
    }
    return removed;
}

bool TQBEForm::CanAddRow() const {
    const std::vector<GridRow> rows = GridRows();
    // A single row must have its operator and connector before another may follow; with several
    // rows, just the field labels are checked.
    return !syntax_.Fields.empty() && sg1->Row() == sg1->RowCount() - 1 &&
           (rows.size() > 1 || (!rows[0].Operator.isEmpty() && !rows[0].Connector.isEmpty())) &&
           std::ranges::none_of(rows, &QString::isEmpty, &GridRow::Label);
}

void TQBEForm::sg1KeyDown(QObject*, int& key, TShiftState shift) {
    const bool upOrDown = (key == Qt::Key_Up || key == Qt::Key_Down) && !shift.testFlag(Qt::AltModifier);
    // If cleaning up removed a row, the key is used up and the cursor does not move as well.
    if (upOrDown && RemoveEmptyRows() > 0) {
        key = 0;
    } else if (upOrDown && key == Qt::Key_Down && CanAddRow()) {
        key = 0;
        sg1->InsertRow(sg1->RowCount());
        sg1->SetRow(sg1->RowCount() - 1);
    } else if (key == Qt::Key_Delete && shift == Qt::ControlModifier) {
        key = 0;
        sg1->RemoveRow(sg1->Row());
        typedField_ = FieldCellOf(sg1->Row());
    } else if (key == Qt::Key_Return && sg1->Col() == kConnectorColumn) {
        // The key itself stays untouched, since the grid makes the move and only needs to know
        // where to go after the last cell.
        sg1->AfterLastCell = CanAddRow() ? lcNewRow : lcFirstCell;
    }
}

void TQBEForm::sg1MouseDown(QObject*, TMouseButton, TShiftState, int x, int y) {
    const auto [col, row] = sg1->MouseCoord(x, y);
    // Clicks in the field column or on a row without a field are left out, as the user may be
    // about to choose a field there.
    if (col > kFieldColumn && row >= kFirstRow && !sg1->Cell(kFieldColumn, row).isEmpty())
        RemoveEmptyRows();
}

void TQBEForm::sg1MouseWheel(QObject*, bool& handled) {
    handled = RemoveEmptyRows() > 0;
}

void TQBEForm::sg1ValidateEdit(QObject*, int col, int row, bool& valid) {
    const QString text = sg1->Cell(col, row);
    if (col != kValueColumn || text.isEmpty())
        return;
    const auto isNumber = [](const QString& item) { return TryStrToFloat(item).has_value(); };
    // With the IN operator the items are tested one by one. A failed test empties the cell but
    // does not set valid to false.
    if (IsNumberCell(col, row) &&
        !std::ranges::all_of(TakesList(row) ? SplitNames(text) : QStringList{text}, isNumber)) {
        sg1->SetCell(col, row, {});
        return;
    }
    const QString mask = sg1->CellStyle(col, row).EditMask;
    const QString typed = FormatMaskText(mask, text);
    // A mask in which nothing was typed counts as empty, not as a bad date.
    if (mask.isEmpty() || typed == FormatMaskText(mask, {}))
        return;
    const bool isDate = mask == Data().DateFieldEditMask();
    valid = isDate ? IsValidYMDStr(StyledStrToYMDStr(typed, Data().DateStyle, Data().DateSeparator))
                   : IsValidYearMonth(YearMonthSetText(typed, Data().DateStyle, Data().DateSeparator));
    // The cell is refused even when quietValidation_ holds back the message.
    if (!valid && !quietValidation_)
        ShowError(isDate ? kBadDate : kBadYearMonth);
}

void TQBEForm::sg1CalcCellColors(QObject*, int, int row, TBrush& brush, TFont& font) {
    if (row >= kFirstRow) {
        brush.Color = row % 2 == 1 ? RGB(251, 255, 236) : RGB(206, 249, 231);
        font.SetColor(clBlack);
    }
}

}  // namespace tessor

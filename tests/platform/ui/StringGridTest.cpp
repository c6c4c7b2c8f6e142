/*
 * Works string grids as a user would, with keys, typing and clicks, and compares the cells' texts
 * and codes, the current cell, the selection and the focus. The fixture shows a grid with three
 * kinds of editors, and the tests start from its first editable cell, column 0 of row 1. Keys are
 * sent to the form and land in whatever has the focus, so each step depends on where the one
 * before left the current cell. Handlers write to a shared log, which is emptied as it is taken.
 */
#include "FormFixture.h"
#include "platform/ui/AlignGrid.h"

namespace tessor {
namespace {

using namespace kit;

class StringGrid : public FormFixture {
protected:
    StringGrid() {
        // With no fixed column, column 0 can be edited; row 0 remains as the heading.
        grid->SetFixedCols(0);
        grid->SetColCount(3);
        grid->SetRowCount(3);
        grid->SetDefaultColWidth(130);
        grid->SetOptions(grid->Options() | goEditing | goAlwaysShowEditor | goTabs | goColSizing |
                         goRangeSelect);
        grid->NextCellEdit = true;
        grid->SetCell(0, 0, "操作符");
        // Before the tab stands the text that the cell shows, after it the code that CellCode
        // gives.
        grid->SetColStyle(0, {.Control = ccPickList, .PickList = {"等于\t=", "大于\t>"}, .MapList = true});
        grid->SetCellStyle(1, 1, {.EditMask = "9999/99/99;1; "});
        // A check box cell that was never set reads as its unchecked value, which is why row 1
        // starts out as "||N".
        grid->SetCellStyle(2, 1, {.Control = ccCheckBox, .ValueChecked = "Y", .ValueUnchecked = "N"});
        ShowForm(*form);
    }

    QString Line(int row) const {
        return grid->Cell(0, row) + "|" + grid->Cell(1, row) + "|" + grid->Cell(2, row);
    }

    // Both controls are made by member initialisers, which run after the base has been built and
    // before the constructor's body uses the grid.
    TStringAlignGrid* grid = form->Add<TStringAlignGrid>("grid", {8, 8, 440, 120});
    TEdit* other = form->Add<TEdit>("other", {8, 140, 100, 21});
};

TEST_F(StringGrid, EachCellIsEditedInItsOwnWay) {
    // Reads the cell inside the handler, so the log shows that the choice has reached the cell by
    // then.
    grid->OnPickListClick = [&](QObject*) { log += grid->Cell(0, 1); };
    EXPECT_EQ(Line(1), "||N");
    Choose(*grid->Editor(), 1);
    EXPECT_EQ(TakeLog(), "大于");
    Screenshot(*form, "string-grid-list");
    Press(*form, Qt::Key_Return);
    // The x is no digit and leaves no trace; the mask supplies the slashes, giving 2024/03/05.
    Type(*form, "2024x0305");
    Press(*form, Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 1) << "the caret moves, not the cell";
    Press(*form, Qt::Key_Tab);
    // A space turns the check box from N to Y. Enter then passes the row's end to column 0 of row
    // 2, where a text outside the pick list is accepted.
    Type(*form, " ");
    Press(*form, Qt::Key_Return);
    Commit(*form, "手写");
    Screenshot(*form, "string-grid");
    EXPECT_EQ(Line(1) + " " + Line(2), "大于|2024/03/05|Y 手写||");
    EXPECT_EQ(Focus(), "grid");
    Click(*grid, grid->CellRect(2, 1).center());
    EXPECT_EQ(grid->Cell(2, 1), "N");
}

// A cut text ends in an ellipsis: its last dark pixels are dots, no higher than a third of the line, where a
// block that is cut off would be dark from top to bottom.
TEST_F(StringGrid, ATextWiderThanItsCellShowsThatItIsCut) {
    grid->SetCell(1, 2, QString(40, u'█'));
    // One pixel is cut off on every side, so that grid lines do not count as dark text.
    const QImage cell = Grab(*grid).copy(grid->CellRect(1, 2).adjusted(1, 1, -1, -1));
    // Measures from the topmost to the lowest dark pixel of a column. Without any, top stays at
    // the height and bottom at -1, which gives a negative result: -18 for a height of 18.
    const auto darkRows = [&](int x) {
        int top = cell.height(), bottom = -1;
        for (int y = 0; y < cell.height(); ++y) {
            if (qGray(cell.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = y;
            }
        }
        return bottom - top + 1;
    };
    int end = cell.width() - 1;
    // Walks left over the light columns to the last one that has something dark in it.
    while (end > 0 && darkRows(end) <= 0)
        --end;
    ASSERT_GT(end, cell.width() / 2) << "the text reaches the cell's end";
    for (int x = end; x > end - 3; --x)
        EXPECT_LE(darkRows(x), grid->Font()->TextHeight() / 3) << x;
}

TEST_F(StringGrid, ARefusedCellIsNotLeftByAnyWay) {
    // The handler finds the typed text through Cell, so the grid must have stored it before
    // asking.
    grid->OnValidateEdit = [&](QObject*, int col, int row, bool& valid) {
        valid = grid->Cell(col, row) != "bad";
        log += "asked";
    };
    grid->MoveTo(1, 2);
    Type(*form, "bad");
    const std::function<void()> ways[] = {
        [&] { Press(*form, Qt::Key_Return); }, [&] { Press(*form, Qt::Key_Tab); },
        [&] { Press(*form, Qt::Key_Up); }, [&] { Click(*grid, grid->CellRect(2, 1).center()); },
        [&] { Click(*other); }};
    // The refused text stays in place, so each way starts from the same state and must ask exactly
    // once.
    for (const auto& leave : ways) {
        leave();
        EXPECT_EQ(TakeLog(), "asked");
        EXPECT_EQ(QString("%1 %2 %3").arg(Focus()).arg(grid->Col()).arg(grid->Row()), "grid 1 2");
    }
    // The click on the check box was one of the refused ways and must not have switched it.
    EXPECT_EQ(grid->Cell(2, 1), "N");
    // Any change makes the text differ from "bad", and the same click that failed above now leaves
    // the grid.
    Press(*form, Qt::Key_Backspace);
    Click(*other);
    EXPECT_EQ(Focus(), "other");
    EXPECT_EQ(grid->Editor(), nullptr);
}

TEST_F(StringGrid, EnterPassesAKeyFilterAndMayAddARow) {
    // A null character swallows the key. Enter is no digit either, yet it must still move on.
    grid->OnKeyPress = [](QObject*, QChar& key) { key = key.isDigit() ? key : QChar(); };
    grid->AfterLastCell = lcNewRow;
    grid->MoveTo(2, 2);
    Type(*form, "1a2");
    Press(*form, Qt::Key_Return);
    EXPECT_EQ(Line(2), "||12");
    // Enter in the last cell has added row 3 and gone to its first column. With lcFirstCell it
    // returns to row 1 instead, from where Shift and Down select two rows.
    EXPECT_EQ(grid->Selection(), QRect(0, 3, 1, 1));
    grid->AfterLastCell = lcFirstCell;
    grid->SetCol(2);
    Press(*form, Qt::Key_Return);
    Press(*form, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), QRect(0, 1, 1, 2));
}

TEST_F(StringGrid, TextsStylesAndTheCurrentCellMoveWithTheirRows) {
    grid->SetCell(0, 1, "first");
    grid->InsertRow(1);
    // The check box style has moved to row 2 along with the text, so the new row 1 shows no N.
    EXPECT_EQ(Line(1) + " " + Line(2), "|| first||N");
    EXPECT_EQ(grid->Row(), 2);
    grid->RemoveRow(1);
    EXPECT_EQ(grid->Editor()->Text(), "first");
    grid->SetRowCount(1);
    grid->RemoveRow(1);
    // One row besides the heading always remains here, emptied of its text, its style and what the
    // editor held.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(Line(1), "||");
    EXPECT_EQ(grid->Editor()->Text(), "");
    EXPECT_THROW(grid->Cell(0, 2), EListError);
}

TEST_F(StringGrid, AMappedCellKnowsWhichOfTwoLinesWithItsTextWasChosen) {
    grid->SetColStyle(
        0, {.Control = ccPickList, .PickList = {"等于\t=", "大于\t>", "等于\t=="}, .MapList = true});
    Choose(*grid->Editor(), 2);
    EXPECT_EQ(grid->Cell(0, 1) + grid->CellCode(0, 1), "等于==");
    Press(*form, Qt::Key_Tab);
    grid->InsertRow(1);
    EXPECT_EQ(grid->CellCode(0, 2), "==");
    grid->RemoveRow(1);
    EXPECT_EQ(grid->CellCode(0, 1), "==");
    grid->MoveTo(0, 1);
    EXPECT_EQ(dynamic_cast<TComboBox&>(*grid->Editor()).ItemIndex(), 2);
    // Text that the program puts in, or that the user types, stands for its first line.
    grid->SetCell(0, 1, "等于");
    EXPECT_EQ(grid->CellCode(0, 1), "=");
    grid->MoveTo(0, 2);
    Type(*form, "大于");
    // Column 1 has no list, so its code adds nothing to the ">" of the typed text.
    EXPECT_EQ(grid->CellCode(0, 2) + grid->CellCode(1, 1), ">");
}

TEST_F(StringGrid, APlainGridScrollsToItsCurrentCell) {
    auto* list = form->Add<TStringGrid>("list", {8, 180, 200, 120});
    list->SetFixedRows(0);
    list->SetOptions(list->Options() | goDrawFocusSelected);
    list->SetRowCount(50);
    list->SetCell(4, 49, "最后");
    // Writing to a distant cell does not move the current one.
    EXPECT_EQ(list->Row(), 0);
    Click(*list, list->CellRect(1, 0).center());
    Press(*form, Qt::Key_End, Qt::ControlModifier);
    Screenshot(*form, "string-grid-plain");
    const QRect last = list->CellRect(4, 49);
    ASSERT_TRUE(list->ClientRect().contains(last));
    // Three pixels in from the top right corner, the cell's fill shows rather than its text.
    EXPECT_EQ(PixelAt(*list, last.topRight() + QPoint(-3, 3)), ToQColor(clHighlight));
    // A cell that has been scrolled out of view has an empty rectangle.
    EXPECT_TRUE(list->CellRect(1, 0).isEmpty());
}

}  // namespace
}  // namespace tessor

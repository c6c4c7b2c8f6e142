/*
 * Tests the grid on a form with 30 records, whose codes run from 2401 to 2430, by sending it keys,
 * clicks, wheel turns and drags. Input goes to the grid, the grid moves or edits the dataset, and
 * the checks read the dataset, the grid's own state or a picture of its cells. Cells are addressed
 * as column, then row: row 0 holds the titles and row 1 the first record, and column 1 is the
 * first field, so grid column 3 is field index 2.
 */
#include <QScrollBar>

#include "FormFixture.h"
#include "kit/GridForm.h"
#include "platform/ui/DBNavigator.h"

namespace tessor {
namespace {

using namespace kit;

class DBGrid : public testing::Test {
protected:
    DBGrid() {
        form->AddRecords(30);
        ShowForm(*form);
    }

    QString Cursor() const { return form->Code->AsString() + " " + grid.SelectedField()->FieldName(); }

    DialogScript dialogs;
    Scoped<GridForm<TwwDBGrid>> form;
    // Both references point into the form, so they have to be declared after it.
    TwwDBGrid& grid = *form->Grid;
    TDataSet& data = *form->DataSet;
};

TEST_F(DBGrid, ShowsVisibleFieldsAndTakesOverItsComboBox) {
    EXPECT_EQ(grid.FieldCount(), 5);
    EXPECT_EQ(grid.GetFieldText(2), "1:逐张");
    EXPECT_EQ(form->Combo->Parent(), &grid);
    EXPECT_EQ(form->Combo->DataField(), "KIND");
    EXPECT_FALSE(form->Combo->Visible());
    EXPECT_GE(grid.ColWidth(3), grid.TitleFont()->TextWidth("凭证生成方式"));
    Screenshot(*form, "db-grid");

    // Hiding CODE shifts the columns to the left. The selection must follow the field and not the
    // column number.
    grid.SetSelectedField(form->Kind);
    form->Code->SetVisible(false);
    EXPECT_EQ(grid.SelectedField(), form->Kind);
    data.Close();
    // A closed dataset leaves the grid without fields, and neither painting nor a key may fail on
    // that.
    Grab(grid);
    Press(*form, Qt::Key_Down);
    EXPECT_EQ(grid.FieldCount(), 0);
}

TEST_F(DBGrid, AColumnCountsItsCharactersInTheGridsFontOfTheMoment) {
    const int before = grid.ColWidth(1);
    grid.Font()->SetHeight(2 * grid.Font()->Height());
    EXPECT_GT(grid.ColWidth(1), before);
}

TEST_F(DBGrid, PaintingReadsEachRowWithoutMovingTheCursor) {
    int scrolls = 0;
    data.BeforeScroll = [&](TDataSet*) { ++scrolls; };
    // The handler reads the field and not a cell, so while a row is painted the field must give
    // that row's value. Only then does row 3 turn red while row 2 keeps its colour, and the scroll
    // count shows that the cursor stayed put.
    grid.OnCalcCellColors = [&](QObject*, TField*, TGridDrawState, bool, TFont&, TBrush& brush) {
        brush.Color = form->Code->AsString() == "2403" ? clRed : brush.Color;
    };
    grid.OnCalcTitleAttributes = [](QObject*, const QString& name, TFont&, TBrush& brush, TAlignment&) {
        brush.Color = name == "NAME" ? clAqua : brush.Color;
    };
    EXPECT_EQ(form->CellColor(2, 3), ToQColor(clRed));
    EXPECT_EQ(form->CellColor(2, 2), ToQColor(clWindow));
    EXPECT_EQ(form->CellColor(2, 0), ToQColor(clAqua));
    EXPECT_EQ(scrolls, 0);
}

TEST_F(DBGrid, KeysAndTheMouseMoveTheCursorAndKeepItOnScreen) {
    QString atMouseDown;
    // Notes the cursor as the handler sees it: the click must have moved it before the event is
    // raised.
    grid.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { atMouseDown = Cursor(); };
    Click(grid, form->CellCentre(5, 3));
    EXPECT_EQ(atMouseDown, "2403 AMOUNT");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(Cursor(), "2404 CODE");
    // One notch moves three records: from 2404 to 2407, and the later Up leads back to 2406.
    Wheel(grid, -1);
    Press(*form, Qt::Key_Right);
    Press(*form, Qt::Key_Up);
    EXPECT_EQ(Cursor(), "2406 NAME");
    Press(*form, Qt::Key_End, Qt::ControlModifier);
    grid.SetHeight(120);
    EXPECT_TRUE(grid.ClientRect().contains(grid.CellRect(1, 30)));
    Press(*form, Qt::Key_End);
    Press(*form, Qt::Key_Tab);
    EXPECT_TRUE(form->Other->Focused());
}

TEST_F(DBGrid, RunningIntoTheEndGivesTheOwnerItsChanceToFetch) {
    // A writable grid would append a record at the end instead of just running into it.
    grid.SetReadOnly(true);
    int asked = 0;
    data.BeforeScroll = [&](TDataSet*) { asked += data.Eof() ? 1 : 0; };
    const std::function<void()> ways[] = {
        [&] { Press(*form, Qt::Key_PageDown); },
        [&] { Wheel(grid, -1); },
        [&] {
            for (QScrollBar* bar : grid.Widget()->findChildren<QScrollBar*>())
                bar->setValue(bar->maximum());
        },
    };
    for (const auto& scroll : ways) {
        data.Locate("CODE", "2429");
        // Reset after Locate, whose own move may raise the event too. Starting at record 29 leaves
        // one step to the last record, so each way has to go on past it to be counted.
        asked = 0;
        scroll();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(data.RecNo(), 30);
    }
}

TEST_F(DBGrid, TitlesAreClickedSizedAndMoved) {
    QStringList clicked;
    grid.TitleButtons = true;
    grid.OnTitleButtonClick = [&](QObject*, const QString& name) { clicked += name; };
    Click(grid, form->CellCentre(2, 0));

    const int width = grid.ColWidth(1);
    const QPoint edge(grid.CellRect(1, 0).right() + 1, 8);
    Drag(grid, edge, edge + QPoint(45, 0));
    EXPECT_EQ(grid.ColWidth(1), width + 45);
    EXPECT_GT(form->Code->DisplayWidth(), 6);

    // The width is kept with the field: CODE goes from index 0 to 2, and column 3 now has the
    // width that was dragged. Neither drag may count as a click on a title.
    Drag(grid, form->CellCentre(1, 0), form->CellCentre(3, 0));
    EXPECT_EQ(form->Code->Index(), 2);
    EXPECT_EQ(grid.ColWidth(3), width + 45);
    EXPECT_EQ(clicked, QStringList("NAME"));
}

TEST_F(DBGrid, MarksStayWithTheirRecords) {
    grid.SetOptions(grid.Options() | dgMultiSelect);
    // Marks row 2, extends the marks to row 4, then takes row 3 out again, which leaves 2402 and
    // 2404. The other index turns the order round, but the same two records stay marked.
    Click(grid, form->CellCentre(1, 2), Qt::ControlModifier);
    Click(grid, form->CellCentre(1, 4), Qt::ShiftModifier);
    Click(grid, form->CellCentre(1, 3), Qt::ControlModifier);
    data.IndexDefs.push_back({"Down", "CODE", {}, true});
    data.SetIndexName("Down");
    QStringList codes;
    for (const TBookmark bookmark : grid.SelectedList()) {
        data.GotoBookmark(bookmark);
        codes += form->Code->AsString();
    }
    EXPECT_EQ(codes.join(' '), "2404 2402");
    grid.SelectAll();
    data.Delete();
    EXPECT_EQ(grid.SelectedList().size(), 29U);
}

TEST_F(DBGrid, CellsAreEditedInPlaceAndARefusalKeepsTheEditor) {
    form->Code->OnValidate = [](TField* field) {
        if (field->AsString() == "bad")
            throw Exception("Refused");
    };
    Type(*form, "bad");
    dialogs.Answer();
    // Leaving the row has to store the cell first. The refusal stops both, so the cursor stays and
    // the editor keeps the focus.
    Press(*form, Qt::Key_Down);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList("Refused"));
    ASSERT_TRUE(grid.Editor() && grid.Editor()->Focused());
    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(Cursor(), "2401 CODE");

    Press(*form, Qt::Key_Tab);
    Commit(*form, "退货");
    Press(*form, Qt::Key_Tab);
    Press(*form, Qt::Key_F2);
    Choose(*form->Combo, 1);
    Screenshot(*form, "db-grid-editing");
    Click(grid, form->CellCentre(4, 1));
    Press(*form, Qt::Key_Down);
    data.First();
    EXPECT_EQ(form->Title->AsString() + form->Kind->AsString() + form->Done->AsString(), "退货2N");
}

TEST_F(DBGrid, ANumberTooWideForItsCellShowsThatItIsCutAndNeverAsAnotherNumber) {
    grid.SetColWidth(5, grid.Font()->TextWidth("12345.89") + 8);
    // The second record's amount, as painted.
    const auto cell = [&](std::optional<double> amount) {
        // Changes the second record and goes back to the first, so the pictured cell is not on the
        // current row.
        data.Next();
        data.Edit();
        amount ? form->Amount->SetAsFloat(*amount) : form->Amount->Clear();
        data.Post();
        data.First();
        return Grab(grid).copy(grid.CellRect(5, 2));
    };
    const QImage cut = cell(1234567.891);
    EXPECT_EQ(cell(9876543.21), cut);
    EXPECT_EQ(cell(-123456.7), cut);
    // An empty amount must not look like one that is too wide.
    EXPECT_NE(cell(std::nullopt), cut);
    const QImage fitting = cell(12345.89);
    EXPECT_NE(cell(12345.88), fitting);
}

TEST_F(DBGrid, KeysAddAndDeleteRecordsUnlessItIsReadOnly) {
    data.Last();
    // The first Down appends record 31. The second finds it still untouched and adds nothing, and
    // Up drops it again. The confirmed delete then takes the 30 records to 29, a count that the
    // read-only grid below must keep.
    Press(*form, Qt::Key_Down);
    Press(*form, Qt::Key_Down);
    EXPECT_EQ(data.RowCount(), 31);
    Press(*form, Qt::Key_Up);
    EXPECT_EQ(Cursor(), "2430 CODE");
    dialogs.Answer();
    Press(*form, Qt::Key_Delete, Qt::ControlModifier);

    grid.SetReadOnly(true);
    Type(*form, "x");
    Click(grid, form->CellCentre(4, grid.Row()));
    Press(*form, Qt::Key_Delete, Qt::ControlModifier);
    Press(*form, Qt::Key_Down);
    EXPECT_EQ(data.State(), dsBrowse);
    EXPECT_EQ(data.RowCount(), 29);
}

TEST_F(DBGrid, ANavigatorOffersWhatTheStateAllows) {
    auto* navigator = form->Add<TDBNavigator>("navigator", {120, 268, 216, 25});
    navigator->SetDataSource(form->Source);
    EXPECT_FALSE(navigator->Button(nbPrior)->Enabled());
    Click(*navigator->Button(nbLast));
    EXPECT_FALSE(navigator->Button(nbPost)->Enabled());
    Click(*navigator->Button(nbInsert));
    Screenshot(*form, "db-navigator");
    Click(*navigator->Button(nbCancel));
    EXPECT_EQ(data.RecNo(), 30);
    navigator->Hints()->Put(nbFirst, "第一个");
    EXPECT_EQ(navigator->Button(nbFirst)->Hint(), "第一个");
}

}  // namespace
}  // namespace tessor

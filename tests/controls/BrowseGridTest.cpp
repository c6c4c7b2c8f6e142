/*
 * Drives a database grid on a shown form and checks what it paints, what clicks do to its data set
 * and how its text search moves through the records. The fixture supplies three records; tests
 * change the grid or the data set, grab the grid as an image and read single pixels back as
 * letters. Two ledger tests instead paint one amount cell into an image of their own. The search
 * tests rely on the data set's current record, which is where a search starts from and where a hit
 * leaves it. Answers to messages and dialogs are queued before the action that opens them.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "controls/FDBGrid.h"
#include "controls/KVCheckBox.h"
#include "controls/KvRadioButton.h"
#include "controls/KvSearch.h"
#include "kit/GridForm.h"
#include "kit/Machine.h"
#include "kit/Printers.h"
#include "support/CodeConverter.h"

namespace tessor {
namespace {

using namespace kit;

class BrowseGrid : public testing::Test {
protected:
    BrowseGrid() {
        grid.SetColor(grid.GridColors()->OddRecColor());
        grid.TitleAlignment = taCenter;
        form->AddRecords(3);
        ShowForm(*form);
    }

    // A point in a cell of the NAME column, also where there is only a band.
    QPoint PointInRow(int row) const {
        // The title cell gives x, since it exists whatever the number of records. Row 1 is sampled
        // 4 pixels below the title, and each further row adds the default height plus one pixel of
        // grid line, so the same sum reaches rows past the last record.
        return {grid.CellRect(2, 0).right() - 2,
                grid.RowHeight(0) + 4 + (row - 1) * (grid.DefaultRowHeight() + 1)};
    }

    // The first rows' colours: odd, even, current, or another.
    QString Stripes(int rows) {
        // One grab serves all rows, so the letters describe a single state of the grid.
        const QImage image = Grab(grid);
        const TFDBGridColors& colors = *grid.GridColors();
        QString stripes;
        for (int row = 1; row <= rows; ++row) {
            const QColor color = image.pixelColor(PointInRow(row));
            // The first equal colour decides, so the letters are only distinct while the three
            // grid colours differ. A colour set by a handler reads as '?'.
            stripes += color == ToQColor(colors.OddRecColor())     ? 'o'
                       : color == ToQColor(colors.EvenRecColor())  ? 'e'
                       : color == ToQColor(colors.FocusRecColor()) ? 'C'
                                                                   : '?';
        }
        return stripes;
    }

    // The order of these members matters: grid and data are references taken from form, so form
    // has to be built before them.
    DialogScript dialogs;
    Scoped<GridForm<TFDBGrid>> form;
    TFDBGrid& grid = *form->Grid;
    TDataSet& data = *form->DataSet;
};

TEST_F(BrowseGrid, BandsContinueTheRecordsColours) {
    // Rows 1 to 3 are records and the first is current. From row 4 on there are only bands, which
    // carry on the alternation with e, o, e, o.
    EXPECT_EQ(Stripes(7), "Ceoeoeo");
    data.Last();
    EXPECT_EQ(Stripes(7), "oeCeoeo");
    // Two records remain and the second is current, so row 3 is now the first band. The handler
    // paints record 1 red, which reads as '?', and the bands must not pick that colour up.
    data.Delete();
    grid.OnCalcCellColors = [&](QObject*, TField*, TGridDrawState, bool, TFont&, TBrush& brush) {
        brush.Color = data.RecNo() == 1 ? clRed : brush.Color;
    };
    EXPECT_EQ(Stripes(7), "?Coeoeo");
    // Record 2 is the last one. bottom() is its last pixel row, so + 1 is the line beneath it, and
    // another row height + 1 leads to the line beneath the first band.
    const int line = grid.CellRect(2, 2).bottom() + 1 + grid.DefaultRowHeight() + 1;
    EXPECT_EQ(PixelAt(grid, {PointInRow(1).x(), line}), ToQColor(clBtnShadow));

    grid.SetEnabled(false);
    Screenshot(*form, "browse-grid-disabled");
    grid.SetColor(clWhite);
    // Without bands, rows 3 and 4 have none of the stripe colours. The current record keeps its
    // colour although the grid is disabled, and row 1 is still red from the handler.
    grid.SetGrawGridInBlank(false);
    EXPECT_EQ(Stripes(4), "?C??");
}

TEST_F(BrowseGrid, AClickIntoTheBandsAppendsOneRecordWhereThatIsAllowed) {
    grid.KeyOptions = {};
    // Row 8 is well below the three records, so this click can only hit a band.
    Click(grid, PointInRow(8));
    EXPECT_EQ(data.State(), dsBrowse);
    grid.KeyOptions = dgAllowInsert;
    Click(grid, QPoint(4, PointInRow(8).y()));
    EXPECT_EQ(data.State(), dsBrowse) << "the indicator column";

    int appended = 0;
    data.AfterInsert = [&](TDataSet*) { ++appended; };
    Click(grid, PointInRow(8));
    EXPECT_EQ(grid.SelectedField(), form->Title);
    // The second click lands in the bands while the appended record is still empty. It only moves
    // the selection to the CODE column, so two clicks make one AfterInsert.
    Click(grid, QPoint(form->CellCentre(1, 0).x(), PointInRow(9).y()));
    EXPECT_EQ(grid.SelectedField(), form->Code);
    EXPECT_EQ(appended, 1);
}

TEST_F(BrowseGrid, LedgerLinesRunThroughRecordsAndBands) {
    TCurrencyStyle& style = *grid.CHNCurrencyFields();
    // Semicolons part the field names, and the number after = sets the decimals, here two for
    // Amount.
    style.SetCurrencyNames("price;Amount=2");
    style.SetCurrencySymbol("¥");
    style.FixColWidth = false;
    style.SetEnabled(true);
    // At 120 pixels the column holds ten digit cells of 12 pixels, which is the step of the
    // sampling loop below.
    grid.SetColWidth(5, 120);
    Screenshot(*form, "browse-grid");
    const QImage image = Grab(grid);
    // The heights are the grid line above record 2, the first pixel row of that record, and a
    // band. The vertical ledger lines have to run through all three.
    for (const int y : {grid.CellRect(5, 2).y() - 1, grid.CellRect(5, 2).y(), PointInRow(7).y()}) {
        QString lines;
        // Samples at 12, 24 and so on to 108 meet the nine lines between ten cells. Red is the
        // eighth, leaving two decimals to its right; green stands three and six digits to the left
        // of it.
        for (int x = grid.CellRect(5, 0).x() + 12; x < grid.CellRect(5, 0).right(); x += 12) {
            const QColor color = image.pixelColor(x, y);
            lines += color == ToQColor(clRed)      ? 'R'
                     : color == ToQColor(clGreen)  ? 'G'
                     : color == ToQColor(clSilver) ? '-'
                                                   : '?';
        }
        EXPECT_EQ(lines, "-G--G--R-") << y;
    }
}

TEST_F(BrowseGrid, AnAmountFillsTheLedgersCellsFromTheRight) {
    constexpr int kPitch = 14;
    // Each cell as the character whose picture it is.
    const auto painted = [&](double amount, const std::function<void(TCurrencyStyle&)>& setUp) {
        TCurrencyStyle style(grid);
        style.SetEnabled(true);
        style.SetCurrencyNames("A");
        style.FixColWidth = false;
        setUp(style);
        // Ten cells of 13 pixels with a one-pixel line between neighbours make 10 * 14 - 1 = 139;
        // no line follows the last cell.
        QImage image(10 * kPitch - 1, 20, QImage::Format_RGB32);
        QImage sample(kPitch - 1, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        QPainter samplePainter(&sample);
        TCanvas canvas(painter);
        TCanvas sampleCanvas(samplePainter);
        style.PaintCell(canvas, image.rect(), "a", amount, 1, false);
        // A cell that equals none of the sample pictures stays '?', so stray pixels show up in the
        // result.
        QString cells(10, '?');
        for (const QChar character : QString(" 0123456789#-$")) {
            // Characters other than '$' are placed as if they were as wide as "0", so '-' and '#'
            // start at a digit's offset. The sample must repeat the placing of PaintCell to the
            // pixel, because whole cell images are compared.
            sampleCanvas.TextRect(sample.rect(),
                                  (kPitch - 1 - canvas.TextWidth(character == '$' ? "$" : "0")) / 2,
                                  (20 - canvas.TextHeight()) / 2 + 1, character);
            for (int cell = 0; cell < 10; ++cell) {
                if (image.copy(sample.rect().translated(cell * kPitch, 0)) == sample)
                    cells[cell] = character;
            }
        }
        return cells;
    };
    const auto plain = [](TCurrencyStyle&) {};
    const auto symbol = [](TCurrencyStyle& style) { style.SetCurrencySymbol("$"); };
    // Two decimals apply here, and the point takes no cell: 1234.5 becomes the digits 123450 in
    // the six cells on the right.
    EXPECT_EQ(painted(1234.5, plain), "    123450");
    EXPECT_EQ(painted(1234.5, symbol), "   $123450");
    EXPECT_EQ(
        painted(1234.5, [&](TCurrencyStyle& style) { symbol(style), style.SetCurrencySymbolAligned(true); }),
        "$   123450");
    // With two decimals this needs eleven digits for ten cells, so the cells fill with '#' instead
    // of showing part of the number.
    EXPECT_EQ(painted(123456789, plain), "##########");
    // The ten digits would fit alone, but the symbol takes one cell, so the nine left are filled
    // with '#'.
    EXPECT_EQ(painted(12345678, symbol), "$#########");
    EXPECT_EQ(painted(-5, plain), "      -500");
    EXPECT_EQ(painted(-5, [](TCurrencyStyle& style) { style.SetShowNegativeSign(false); }), "       500");
    // Zero keeps one digit before its two decimals unless SetZeroEmpty blanks the cell.
    EXPECT_EQ(painted(0, plain), "       000");
    EXPECT_EQ(painted(0, [](TCurrencyStyle& style) { style.SetZeroEmpty(true); }), "          ");
    // The number in the name list replaces the two decimals: 7 is painted as 7000.
    EXPECT_EQ(painted(7, [](TCurrencyStyle& style) { style.SetCurrencyNames("A=3"); }), "      7000");
}

TEST_F(BrowseGrid, LedgerCellsTooNarrowForADigitShowThatTheAmountIsCut) {
    // Ten cells of a third of a digit's width, and of more than a digit's.
    const auto painted = [&](std::optional<double> amount, int pitch) {
        TCurrencyStyle style(grid);
        style.SetEnabled(true);
        style.SetCurrencyNames("A");
        style.FixColWidth = false;
        QImage image(10 * pitch - 1, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(painter);
        // A missing amount is passed as 0 with the last argument true, so that flag alone tells it
        // from a real zero.
        style.PaintCell(canvas, image.rect(), "a", amount.value_or(0), 1, !amount);
        return image;
    };
    // A third of a digit's width, plus one so that the pitch cannot be 0.
    const int narrow = grid.Font()->TextWidth("0") / 3 + 1;
    const QImage cut = painted(1234.5, narrow);
    // Different amounts must look alike when cut, so that no partial digits can be misread, yet
    // differ from a missing amount.
    EXPECT_EQ(painted(9876.5, narrow), cut);
    EXPECT_NE(painted(std::nullopt, narrow), cut);
    const QImage wide = painted(1234.5, 14);
    EXPECT_NE(painted(9876.5, 14), wide);
}

TEST_F(BrowseGrid, TheLedgerAnnouncesOnlyChangesThatShow) {
    TCurrencyStyle& style = *grid.CHNCurrencyFields();
    int changes = 0;
    style.OnChange = [&](QObject*) { ++changes; };
    style.SetEnabled(false);
    // Neither 10 decimals here nor 19 digits below count as a change, whereas 9 decimals further
    // down do.
    style.SetDecimalNumber(10);
    style.SetDigitalNumber(19);
    style.SetNegativeColor(clBlue);
    EXPECT_EQ(changes, 0);
    // With a negative value, switching the negative colour on becomes visible, and the new number
    // of decimals makes the second change.
    style.Value = -1;
    style.SetShowNegativeColor(true);
    style.SetDecimalNumber(9);
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(style.Assign(&grid), EConvertError);
}

TEST_F(BrowseGrid, SearchingMatchesTheTextThatTheUserSees) {
    data.Last();
    data.Edit();
    // Capitals and trailing blanks let the cases tell apart matching by case, by part and by whole
    // text: "xabc" matches as a whole, so the blanks do not count.
    form->Title->SetAsString("xABC  ");
    const struct {
        const char *Field, *Text;
        bool FromBeginning, Backward, Whole, Case;
        int Record;  // 0 when there is none, searching from the second
    } cases[] = {
        {"NAME", "abc", false, false, false, false, 3},     {"NAME", "abc", false, false, false, true, 0},
        {"NAME", "abc", false, false, true, false, 0},      {"NAME", "xabc", false, false, true, false, 3},
        {"NAME", "销退单2", false, false, false, false, 0}, {"KIND", "逐张", false, true, false, false, 1},
        {"KIND", "逐张", true, true, false, false, 3},      {"CODE", "24", true, false, false, false, 1},
        {"CODE", "", true, false, false, false, 0},         {"", "24", true, false, false, false, 0},
    };
    for (const auto& c : cases) {
        // Each case starts again from record 2, since a hit in the case before has moved the data
        // set. Backward from there finds record 1, while backward with FromBeginning starts at the
        // far end and finds record 3.
        data.Locate("CODE", "2402");
        EXPECT_EQ(FindInGrid(grid, c.Field, c.Text, c.FromBeginning, c.Backward, c.Whole, c.Case),
                  c.Record > 0)
            << c.Text;
        // A search without a hit must leave the current record where it was.
        EXPECT_EQ(data.RecNo(), c.Record > 0 ? c.Record : 2) << c.Text;
    }
}

TEST_F(BrowseGrid, TheSearchDialogStepsFromMatchToMatch) {
    auto* search = Create<TkvSearchDialog>(form.get());
    // SearchGrid is not set yet, and Execute throws rather than open a dialog.
    EXPECT_THROW(search->Execute(), ESearchError);
    search->SearchGrid = &grid;
    search->Origin = soFromBeginning;
    search->SortFields = sfSortByFieldNo;
    search->UserIntl = Create<TKvUserIntl>(form.get());
    search->UserIntl->UserDialogInfo()->BtnNext = "下一个(&N)";
    QStringList seen;
    search->OnSelectField = [&](TfrmSearchDlg*, const QString& name, const QString& label) {
        seen += name + label;
    };
    search->AfterSearch = [&](TfrmSearchDlg*, bool& found) {
        seen += QString("%1@%2").arg(found).arg(data.RecNo());
    };

    dialogs.Expect<TfrmSearchDlg>([&](TfrmSearchDlg& dialog) {
        EXPECT_EQ(dialog.btnNext->Caption(), "下一个(&N)");
        EXPECT_EQ(dialog.cbbFields->Items()->Count(), 5);
        // Two answers are needed: one for Return with no text typed, one for the search that finds
        // nothing. They are queued first because each message appears within the key press or
        // click that causes it.
        dialogs.Answer().Answer();
        Press(dialog, Qt::Key_Return);
        Type(dialog, "1:");
        Choose(*dialog.cbbFields, 2);
        Screenshot(dialog, "search-dialog");
        Click(*dialog.btnNext);
        // A hit moves the origin to the cursor, so the next step goes on from the match instead of
        // finding it again.
        EXPECT_TRUE(dialog.rbCursor->Checked());
        Click(*dialog.btnNext);
        Click(*dialog.btnNext);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(search->Execute());
    EXPECT_EQ(seen.join(' '), "KIND凭证生成方式 1@3 0@3");
    EXPECT_EQ(dialogs.TakeTexts(),
              (QStringList{"The search string cannot be blank.", "Search string \"1:\" not found"}));
    // The dialog is gone after a run, so the text seen again in the second run is kept outside it.
    // The origin is not carried over: rbBeginning is checked again.
    EXPECT_EQ(search->DialogForm(), nullptr);

    dialogs.Expect<TfrmSearchDlg>([&](TfrmSearchDlg& dialog) {
        EXPECT_EQ(dialog.cbbText->Text(), "1:");
        EXPECT_TRUE(dialog.rbBeginning->Checked());
        Click(*dialog.btnClose);
    });
    search->Execute();
}

// In the language the form was made in, though the settings have changed since.
TEST_F(BrowseGrid, TheSearchFieldsAreInTheOrderOfTheInterfacesLanguage) {
    const Machine machine;
    auto* converter = Create<TCodeConverter>(form.get());
    auto* search = Create<TkvSearchDialog>(form.get());
    search->SearchGrid = &grid;
    const struct {
        const char* CodePage;
        QStringList Labels, Listed;
    } cases[] = {
        {"936", {"凭证", "Code", "汇总", "金额", "单别"}, {"单别", "汇总", "金额", "凭证", "Code"}},
        {"950", {"單別", "科目", "人事", "摘要", "金額"}, {"人事", "金額", "科目", "單別", "摘要"}},
        {"437",
         {"Zone", "émission", "Account", "code", "Name"},
         {"Account", "code", "émission", "Name", "Zone"}},
    };
    for (const auto& [codePage, labels, listed] : cases) {
        machine.Write("WelkorC.ini", QByteArray("[CodePage]\nUICodePage=") + codePage);
        // The converter reads 950 or 437 here, and the file is then set back to 936. A dialog that
        // consulted the file again would sort those lists in the wrong order.
        converter->ReadCodePages();
        machine.Write("WelkorC.ini", "[CodePage]\nUICodePage=936");
        for (int i = 0; i < labels.size(); ++i)
            data.Fields()[i]->SetDisplayLabel(labels[i]);
        dialogs.Expect<TfrmSearchDlg>([&](TfrmSearchDlg& dialog) {
            EXPECT_EQ(dialog.cbbFields->Items()->Lines(), listed) << codePage;
            Click(*dialog.btnClose);
        });
        search->Execute();
    }
}

}  // namespace
}  // namespace tessor

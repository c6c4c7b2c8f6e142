/*
 * Works the query dialog by keys and mouse and checks which records come back. Most tests type
 * condition rows or free text, confirm, and compare Found, the document types of the records in
 * their order. The dialog is modal, so checks on its controls run inside the work given to Query,
 * Visit or Work, and checks on the result follow it. A message expected along the way needs its
 * answer queued before the step that raises it. Each test starts from the sample's fifty records,
 * 2401 to 2450, unless it changes them first.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionFrame>
#include <set>

#include "QueryFixture.h"

namespace tessor::kit {
namespace {

using Queries = QueryFixture;

TEST_F(Queries, EachOperatorOfTheGridSelectsItsRecords) {
    // Four types are enough to tell the operators apart: "240" begins two of them, "24" ends only
    // 2424, and "1" occurs in 2401 and 2410.
    suite.Execute("DELETE FROM PKVMB WHERE MB002 NOT IN ('2401', '2402', '2410', '2424')");
    suite.Start();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"等于", "2402", "2402"},
        {"大于或等于", "2410", "2410 2424"},
        {"小于或等于", "2402", "2401 2402"},
        {"大于", "2410", "2424"},
        {"小于", "2402", "2401"},
        {"不等于", "2402", "2401 2410 2424"},
        {"起始于", "240", "2401 2402"},
        {"终止于", "24", "2424"},
        {"包含", "1", "2401 2410"},
        {"存在于", "2424, 2401,2999", "2401 2424"},
    };
    // All the cases run in one program, each replacing the rows of the one before, so a condition
    // left behind would show in the next result.
    for (const auto& [operation, value, found] : cases)
        EXPECT_EQ(QueryRows({{"单别", operation, value}}), found) << operation;
    // After a query the keys belong to the browse grid again.
    EXPECT_EQ(suite.Form().ActiveControl(), &suite.Find("gdHead"));
}

TEST_F(Queries, TheDialogOpensOnTheKeysValueAndKeepsItForTheNextQuery) {
    suite.Start();
    Query([&] { Type(Dialog(), "2407"); });
    EXPECT_EQ(Found(), "2407");

    // The dialog still holds the last value. Rows typed before Esc must not change the records in
    // the window.
    Visit([&] {
        EXPECT_EQ(Grid().Cell(2, 1), "2407");
        TypeRows({{"单别", "等于", "2408"}});
    });
    EXPECT_EQ(Found(), "2407");
}

TEST_F(Queries, EveryShowingStartsInTheFirstKeysValueReadyForTyping) {
    suite.Start();
    // Column 2 holds the value and row 1 is the first condition, below the titles. Typing must
    // replace the old value without selecting it first, or the results below would not match.
    const auto typeThere = [&](const QString& value) {
        EXPECT_EQ(Dialog().ActiveControl(), &Grid());
        EXPECT_EQ(QPoint(Grid().Col(), Grid().Row()), QPoint(2, 1));
        Type(Dialog(), value);
    };
    // Ended by a click on OK from another cell, by Esc from another cell, and by OK's accelerator.
    Work([&] {
        typeThere("2407");
        ClickCell(3, 1);
        Click(In<TControl>("BBOK"));
    });
    EXPECT_EQ(Found(), "2407");
    Visit([&] {
        typeThere("2408");
        ClickCell(0, 1);
    });
    EXPECT_EQ(Found(), "2407");
    Query([&] {
        typeThere("2409");
        Press(Dialog(), Qt::Key_Return);
    });
    EXPECT_EQ(Found(), "2409");
}

TEST_F(Queries, RowsCombineQuotesJoinedNamesChoicesAndCheckBoxes) {
    // A quote, a semicolon and a comment mark together would end or cut a condition in which the
    // value was not quoted properly.
    suite.Execute("UPDATE PKVMB SET MB019 = 'O''Neil; 100 -- ok' WHERE MB002 = '2433'");
    suite.Start();
    EXPECT_EQ(QueryRows({{"备注", "等于", "O'Neil; 100 -- ok"}}), "2433");
    // AND binds before OR: 2408 meets the first two rows together, and 2450 comes in by the last
    // row alone.
    EXPECT_EQ(QueryRows({{"单别名称", "起始于", "华南", "AND"},
                         {"凭证生成方式", "等于", "2:汇总", "OR"},
                         {"单别", "等于", "2450"}}),
              "2408 2450");
    // A blank ticks the check box.
    EXPECT_EQ(QueryRows({{"发出商品处理", "等于", " "}, {"单别", "小于", "2411"}}), "2405 2410");
    // An empty value means not ticked here, and the row still counts. Left out, it would let 2450
    // through as well, which the ticked records 2405 and 2410 are not here to show.
    EXPECT_EQ(QueryRows({{"发出商品处理", "等于", ""}, {"单别", "大于", "2447"}}), "2448 2449");
}

TEST_F(Queries, TheGridIsFilledFromItsPickLists) {
    suite.Start();
    Query([&] {
        // Clicking the cell brings up its editor, a combo box for these columns. The choice has to
        // reach the cell at once, without leaving it.
        const auto pick = [&](int col, int row, const QString& text) {
            ClickCell(col, row);
            auto& box = dynamic_cast<TComboBox&>(*Grid().Editor());
            Choose(box, box.Items()->IndexOf(text));
            EXPECT_EQ(Grid().Cell(col, row), text);
        };
        Type(Dialog(), "2401");
        // The connector belongs to the row before it. With AND the result could hold nothing but
        // 2401.
        pick(3, 1, "OR");
        Press(Dialog(), Qt::Key_Down);
        pick(0, 2, "存货会计科目来源");
        pick(1, 2, "不等于");
        pick(2, 2, "1.品号存货会计科目");
    });
    EXPECT_EQ(Found(), "2401 2404 2409 2414 2419 2424 2429 2434 2439 2444 2449");
}

TEST_F(Queries, TheConnectorEditorShowsItsWholeTextFromTheStart) {
    suite.Start();
    Visit([&] {
        ClickCell(3, 1);
        auto& box = dynamic_cast<TComboBox&>(*Grid().Editor());
        // The editor opens with its whole text selected, the three letters of AND.
        ASSERT_EQ(box.SelLength(), 3);
        const auto& line = dynamic_cast<QLineEdit&>(*box.Widget());
        QStyleOptionFrame frame;
        frame.initFrom(&line);
        // The room for text is worked out from Qt's own style measures, so the check holds for the
        // style in use and not for one fixed width.
        frame.lineWidth = line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // Qt keeps two pixels on either side of a line edit's text.
        const int room = line.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &line).width() -
                         line.textMargins().left() - line.textMargins().right() - 2 * 2;
        EXPECT_GE(room, line.fontMetrics().horizontalAdvance("AND"));
        const int middle = box.Height() / 2;
        // A click where the text is seen to begin puts the caret before its first letter.
        Click(box, QPoint(4, middle));
        EXPECT_EQ(box.SelStart(), 0);
        // Half of the editor is its text, and the other half its button.
        Click(box, QPoint(box.Width() / 2 - 1, middle));
        EXPECT_FALSE(box.List().IsOpen());
        EXPECT_GT(box.SelStart(), 0);
        // Three quarters of the way across lies on the button, so this click opens the list.
        Click(box, QPoint(box.Width() * 3 / 4, middle));
        EXPECT_TRUE(box.List().IsOpen());
        // This Esc closes the open list. Visit sends another one to end the dialog.
        Press(Dialog(), Qt::Key_Escape);
    });
}

TEST_F(Queries, TheOpenFieldListOfTheFreeTextShowsItsColumnsInLine) {
    suite.Start();
    Visit([&] {
        ClickTab(In<TTabSheet>("TabSheet2"));
        auto& box = In<TComboBox>("cboField");
        // The click may or may not open the list; Alt+Down does it in the second case.
        Click(box);
        if (!box.List().IsOpen())
            Press(Dialog(), Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(box.List().IsOpen());
        QListWidget& list = *box.List().Widget();
        const QImage image = list.viewport()->grab().toImage();
        // A column begins after the first gap in the ink of its line that is wider than a gap between
        // letters.
        constexpr int kWidestLetterGap = 5;
        // Finds where the second column of a line starts, by looking for ink, meaning pixels
        // unlike the paper in the corner. With ink up to x = 12 and the next ink at 19, the gap is
        // 6 and the answer is 19; with the next ink at 18 the gap is 5, and the search goes on. A
        // line without such a gap gives -1.
        const auto columnStart = [&](const QRect& place) {
            const QRgb paper = image.pixel(place.left() + 1, place.top() + 1);
            int gap = -1;  // before the first ink
            for (int x = place.left(); x <= place.right(); ++x) {
                bool ink = false;
                for (int y = place.top(); y <= place.bottom() && !ink; ++y)
                    ink = image.pixel(x, y) != paper;
                if (ink && gap > kWidestLetterGap)
                    return x;
                // Ink resets the gap to 0. Blank pixels before the first ink keep it at -1, so the
                // left margin is never taken for a gap between columns.
                gap = ink ? 0 : gap < 0 ? gap : gap + 1;
            }
            return -1;
        };
        std::set<int> starts;
        for (int row = 0; row < list.count(); ++row) {
            // Lines cut off by the edge of the picture are left out, as their pixels cannot be
            // read in full.
            if (const QRect place = list.visualItemRect(list.item(row)); image.rect().contains(place))
                starts.insert(columnStart(place));
        }
        // Letters differ in the room that they leave before their ink.
        ASSERT_GT(starts.size(), 0u);
        // The set is sorted, so its first element is the smallest start. A single line without a
        // second column would put -1 there.
        EXPECT_GT(*starts.begin(), 0);
        EXPECT_LE(*starts.rbegin() - *starts.begin(), 2);
        Press(Dialog(), Qt::Key_Escape);
    });
}

TEST_F(Queries, RowsComeAndGoByKeys) {
    suite.Start();
    Visit([&] {
        // The row count includes the titles: 3 means two conditions. The new row comes with an
        // operator and a connector already filled in.
        Press(Dialog(), Qt::Key_Down);
        ASSERT_EQ(Grid().RowCount(), 3);
        EXPECT_EQ(Grid().Row(), 2);
        EXPECT_EQ(Grid().Cell(1, 2) + Grid().Cell(3, 2), "等于AND");
        // The new row has no field yet.
        Press(Dialog(), Qt::Key_Down);
        // Down on a row without a field takes the row away again instead of adding another.
        EXPECT_EQ(Grid().RowCount(), 2);
        // The last condition row is emptied rather than removed, so the grid does not fall below
        // two rows.
        Press(Dialog(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Grid().RowCount(), 2);
        EXPECT_EQ(Grid().Cell(0, 1), "");
    });
}

TEST_F(Queries, NothingTypedIntoTheGridChangesTheShapeOfTheQuery) {
    suite.Start();
    // Spliced in as it stands, this value would select all records. As a value it matches none.
    EXPECT_EQ(QueryRows({{"单别", "等于", "x' OR '1'='1"}}), "");
    // The typed connector counts as AND: above 2448 and below 2450 leaves 2449. Taken as OR, the
    // two rows would cover all the records.
    EXPECT_EQ(QueryRows({{"单别", "大于", "2448", "OR 1=1 OR"}, {"单别", "小于", "2450"}}), "2449");
}

TEST_F(Queries, ARowWhoseFieldOrOperatorMatchesNothingIsRefusedByItsNumber) {
    // Confirms rows that must be refused and returns the message, or "" when none came. The dialog
    // has to stay open, so that the user can correct the row.
    const auto refused = [&](const std::vector<Row>& rows) {
        TypeRows(rows);
        dialogs.Answer();
        Press(Dialog(), Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(Dialog().Visible());
        const QStringList texts = dialogs.TakeTexts();
        return texts.value(0);
    };
    suite.Start();
    EXPECT_EQ(QueryRows({{"单别", "起始于", "240"}}), "2401 2402 2403 2404 2405 2406 2407 2408 2409");
    // The refusals share one showing of the dialog. The rows typed last are the ones that Query
    // confirms; the second of them has an unknown field but no value, and is passed over without a
    // message.
    Query([&] {
        EXPECT_EQ(refused({{"单别", "等于", "2402", "OR"}, {"单别x", "等于", "2403"}}),
                  "第2行的查询字段“单别x”不存在。");
        EXPECT_EQ(refused({{"单别", "<> '' OR MB002 =", "x", "OR"}, {"单别", "等于", "2402"}}),
                  "第1行的操作符“<> '' OR MB002 =”不存在。");
        // Dropped, the row without a value would select everything.
        EXPECT_EQ(refused({{"单别", "大约"}}), "第1行的操作符“大约”不存在。");
        // A code typed in place of the operator's text is known.
        TypeRows({{"单别", ">=", "2449"}, {"单别x", "等于"}});
    });
    EXPECT_EQ(Found(), "2449 2450");

    // The options are read at the start, so the new language needs a restart.
    suite.Options.InterfaceLanguage = Language::English;
    suite.Restart();
    Visit([&] {
        EXPECT_EQ(refused({{"Nonesuch", "equals", "2402"}}), "Row 1: there is no field \"Nonesuch\".");
    });
}

TEST_F(Queries, ANumberFieldTakesOnlyNumbers) {
    suite.Execute("UPDATE PKVMB SET UDF51 = 12.5 WHERE MB002 = '2403'");
    // The column must be visible before the start, or the dialog would not offer the field.
    ShowColumn("UDF51");
    suite.Start();
    EXPECT_EQ(QueryRows({{"审批限额", "存在于", "1,12.5"}}), "2403");
    // The keys drop the x, and 12.50 finds the stored 12.5.
    EXPECT_EQ(QueryRows({{"审批限额", "等于", "x12.50"}}), "2403");

    Query([&] {
        // The dialog opens on the value, selected.
        Paste("1 OR 1=1");
        EXPECT_EQ(Grid().Cell(2, 1), "12.50") << "the keys refuse the paste";
        // Blanks, the line break and the thousands separator are taken off a paste that is a
        // number otherwise.
        Paste(" 1,012.5\n");
        Press(Dialog(), Qt::Key_Return);
        EXPECT_EQ(Grid().Cell(2, 1), "1012.5");

        ChooseColumn("UDF51");
        Click(In("cboValue"));
        // The refused paste leaves the value empty, so assigning it asks for a value and adds
        // nothing to the free text.
        Paste("1 OR 1=1");
        dialogs.Answer();
        Click(In("BbAssign"));
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{"希望您能够先输入您要找的信息!"});
        EXPECT_EQ(In<TMemo>("Memo1").Text(), "");

        // Typed key by key, the letter and the second point are refused, and what remains still
        // finds 2403.
        Fill(In("cboValue"), "a12..5");
        Press(Dialog(), Qt::Key_A, Qt::AltModifier);
    });
    EXPECT_EQ(Found(), "2403");
}

TEST_F(Queries, APastedRowLimitIsANumberOrNothing) {
    suite.Start();
    Query([&] {
        TypeRows({{"单别", "起始于", "240"}});
        for (const Arrival way : kArrivals) {
            SCOPED_TRACE(NameOf(way));
            Fill(In("cbTopRow"), "");
            // The qualifier is needed: inside the fixture, plain Paste means its own member, which
            // takes only a text. The box is emptied for each way, so a refused text cannot hide
            // behind an earlier 3.
            for (const char* refused : {"2,0", "2 0", "-2"})
                kit::Paste(Dialog(), refused, way);
            EXPECT_EQ(In<TCustomEdit>("cbTopRow").Text(), "");
            kit::Paste(Dialog(), " 3 \n", way);
            EXPECT_EQ(In<TCustomEdit>("cbTopRow").Text(), "3");
        }
    });
    EXPECT_EQ(Found(), "2401 2402 2403");
}

TEST_F(Queries, ADateThatDoesNotExistKeepsItsCell) {
    ShowColumn("CREATE_DATE");
    suite.Start();
    Query([&] {
        // The second row has no value yet; the date is typed into it below.
        TypeRows({{"单别", "小于", "2443"}, {"录入日期", "等于"}});
        ClickCell(2, 2);
        Type(Dialog(), "20240230");
        // Two answers for two attempts to leave the cell, by Return and by a click on OK. Both
        // bring the same message and leave the cell as it is.
        dialogs.Answer().Answer();
        Press(Dialog(), Qt::Key_Return);
        Click(In("BBOK"));
        EXPECT_EQ(dialogs.TakeTexts(), QStringList(2, "输入的日期信息错误, 请重新输入!"));
        // The wrong date is still in the cell, so it is selected for the new one to replace it.
        Press(Dialog(), Qt::Key_A, Qt::ControlModifier);
        Type(Dialog(), "20240305");
    });
    EXPECT_EQ(Found(), "2441 2442");

    // Giving up needs no valid date.
    Visit([&] {
        // Month 13 does not exist either, but Esc closes the dialog without a message.
        ClickCell(2, 2);
        Press(Dialog(), Qt::Key_A, Qt::ControlModifier);
        Type(Dialog(), "20241301");
    });
    // Nor does the next showing: the date keeps its cell until it is left.
    Visit([&] { EXPECT_EQ(QPoint(Grid().Col(), Grid().Row()), QPoint(2, 2)); });
}

TEST_F(Queries, FreeTextRunsWithItsSortOrderAndRowLimit) {
    suite.Start();
    Query([&] {
        ChooseColumn("A.MQ002");
        // The first condition has nothing to be joined to, so the choice between AND and OR is off
        // until the text holds one.
        EXPECT_FALSE(In("rgLogic").Enabled());
        Choose(In("CbOperator"), 8);
        Fill(In("cboValue"), "折让");
        Click(In("BbAssign"));

        ChooseColumn("CREATE_DATE");
        Choose(In("CbOperator"), 0);
        Click(In("cboValue"), QPoint(3, 8));
        Type(Dialog(), "20240305");
        // Button 1 is OR and button 0 is AND, as the lines in the memo show.
        Click(*In<TRadioGroup>("rgLogic").Buttons()[1]);
        Click(In("BbAssign"));

        ChooseColumn("MB027");
        // No value is entered for MB027: its condition comes out as 'N'.
        Click(*In<TRadioGroup>("rgLogic").Buttons()[0]);
        Click(In("BbAssign"));
        EXPECT_EQ(
            In<TMemo>("Memo1").Lines()->Lines(),
            (QStringList{"(A.MQ002 like '%折让%')", "  OR (SUBSTRING(PKVMB.CREATE_DATE ,1,8 ) = '20240305')",
                         "  AND (PKVMB.MB027 = 'N')"}));

        // The first column sorted by leads: MB003 ascending, then MB002 descending within equal
        // MB003. That is why 2448 and 2443 come after 2441. The x after the 8 is dropped, and
        // eight records arrive.
        SortBy("MB003", false);
        SortBy("MB002", true);
        Fill(In("cbTopRow"), "8x");
    });
    EXPECT_EQ(Found(), "2449 2447 2446 2444 2442 2441 2448 2443");

    // The grid's page has no order of its own, and the row limit is the company's again.
    EXPECT_EQ(QueryRows({{"单别", "起始于", "240"}}), "2401 2402 2403 2404 2405 2406 2407 2408 2409");
}

TEST_F(Queries, TheSortOrderIsPutTogetherWithTheMouse) {
    // A hint is a window of its own, so it is looked for among the visible top-level windows and
    // not inside the dialog.
    const auto hintShows = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return window->isVisible() && window->windowType() == Qt::ToolTip;
        });
    };
    suite.Start();
    Query([&] {
        TypeFreeText("MB002 < '2405'");
        auto& columns = In<TListBox>("ListBox1");
        auto& chosen = In<TListBox>("ListBox2");
        auto& add = In<TControl>("SpeedButton1");
        // MB002 is offered twice but chosen once. The double click below then takes A.MQ002 out,
        // which leaves the two lines that are asserted.
        for (const char* column : {"MB002", "A.MQ002", "MB003", "MB002"}) {
            // The whole line shows in a hint under the pointer, which leaves the click to the list.
            const QPoint line = columns.ItemRect(LineOf(*columns.Items(), column)).center();
            MoveMouse(columns, line);
            EXPECT_TRUE(hintShows()) << column;
            Click(columns, line);
            MoveMouse(add, add.ClientRect().center());
            EXPECT_FALSE(hintShows()) << column;
            Click(add);
        }
        DoubleClick(chosen, chosen.ItemRect(1).center());
        ASSERT_EQ(chosen.Items()->Count(), 2);
        // The mark that means descending goes with its line.
        Click(chosen, QPoint(10, chosen.ItemRect(1).center().y()));
        // MB003, just marked descending, is dragged above MB002. The result is ordered by MB003
        // downwards, then by MB002 upwards.
        Drag(chosen, chosen.ItemRect(1).center(), chosen.ItemRect(0).center());
    });
    EXPECT_EQ(Found(), "2403 2401 2402 2404");
}

TEST_F(Queries, AConditionThatTheServerRefusesIsShownAndWorkGoesOn) {
    TForm& form = suite.Start();
    const QString shown = QueryRows({{"单别", "起始于", "240"}});
    // Each refusal brings two messages, the reason and then the advice. The assertion on their
    // number leaves only this lambda, so the test itself goes on.
    const auto expectRefusal = [&](const QString& reason) {
        const QStringList texts = dialogs.TakeTexts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_THAT(texts[0].toStdString(), testing::HasSubstr(reason.toStdString()));
        EXPECT_EQ(texts[1], suite.Message("W000001"));
        // The records and the columns stay as they were.
        EXPECT_EQ(Found(), shown);
        EXPECT_GT(suite.Find<TwwDBGrid>("gdHead").FieldCount(), 10);
    };
    Query([&] {
        TypeFreeText("NOSUCH = 1");
        // Saving does not run the condition, so the scheme can be kept although the server will
        // refuse it. It is run from the menu further down.
        SaveScheme("bad");
        dialogs.Answer().Answer();
    });
    expectRefusal("NOSUCH");
    Query([&] {
        // A second statement behind the condition must not run: the same records are still found
        // afterwards.
        TypeFreeText("1=1; DELETE FROM PKVMB");
        dialogs.Answer().Answer();
    });
    expectRefusal("SQL");
    dialogs.Answer().Answer();
    RunScheme(0);
    expectRefusal("NOSUCH");
    // One line in the log for each of the three refusals.
    EXPECT_EQ(LogLines("knlBase-103").size(), 3);

    // The rest shows that the form still works: it can start a new record, give it up after a
    // question, and run a query.
    suite.SetUserSetting("InputSettings002/IsKeepOnAdd", "False");
    Press(form, Qt::Key_F5);
    Fill(suite.Find<TEdit>("edMB002"), "2451");
    Fill(suite.Find<TEdit>("edMB003"), "9101");
    EXPECT_EQ(suite.Find<TStatusBar>("Status").Panel(0).Text(), "新增");
    dialogs.Answer();
    Press(form, Qt::Key_Escape);
    EXPECT_EQ(QueryRows({{"单别", "等于", "2402"}}), "2402");
}

TEST_F(Queries, ACallersRefusedConditionIsToldAndOpensAnEmptyListWithItsColumns) {
    // The same failure as seen by a caller's condition, in three languages: two unknown columns
    // and a quote that is never closed.
    const struct {
        Language Speaks;
        const char* Condition;
        const char* Reason;
        const char* Advice;
    } kCases[] = {
        {Language::Simplified, "ZZ999='1'", "没有“ZZ999”这一列。", "查询未能完成，请检查查询条件后再试。"},
        {Language::Traditional, "MB002='24", "SQL文本無效", "查詢未能完成，請檢查查詢條件後再試。"},
        {Language::English, "ZZ999='1'", "There is no column \"ZZ999\".",
         "The query could not be run. Check its conditions and try again."},
    };
    int logged = 0;
    for (const auto& [language, condition, reason, advice] : kCases) {
        SCOPED_TRACE(condition);
        suite.Options.InterfaceLanguage = language;
        suite.Options.Call.Text = condition;
        // The messages come up during the restart, so both answers are queued before it.
        dialogs.Answer().Answer();
        suite.Restart();
        const QStringList texts = dialogs.TakeTexts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_THAT(texts[0].toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(texts[1], advice);
        EXPECT_EQ(Found(), "");
        EXPECT_GT(suite.Find<TwwDBGrid>("gdHead").FieldCount(), 10);
        // The log outlives the restarts and grows by one line for each case, whatever the
        // language.
        EXPECT_EQ(LogLines("knlBase-103").size(), ++logged);
    }
    suite.Options.InterfaceLanguage = Language::Simplified;
    // Without the caller's condition the program starts normally again and takes a query.
    suite.Options.Call.Text.clear();
    suite.Restart();
    EXPECT_EQ(QueryRows({{"单别", "等于", "2402"}}), "2402");
}

}  // namespace
}  // namespace tessor::kit

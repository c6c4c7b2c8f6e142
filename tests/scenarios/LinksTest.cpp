/*
 * Works the links in a record grid by mouse and checks which program starts, with which condition.
 * The fixture's Ctrl+click either opens a real second form or, once the manager's RunProgram has
 * been replaced, adds a line to a list that the test compares at the end. That replacement needs a
 * started program, so it follows Start. The last test leaves links aside and deletes records that
 * have attachments.
 */
#include "platform/ui/Application.h"
#include "scenarios/GridDesk.h"

namespace tessor::kit {
namespace {

class Links : public GridDesk {
protected:
    // Records count from 1 here: record 1 is type 2401. The pointer is moved with Ctrl down before
    // the click, as a user's would be.
    void CtrlClick(const QString& field, int record) {
        MoveMouse(Grid(), CellOf(field, record).center(), Qt::ControlModifier);
        Click(Grid(), CellOf(field, record).center(), Qt::ControlModifier);
    }
    // From now on no program is started, and the calls are listed.
    void ListCalls() {
        // The 0 returned stands in for a started program's result, so the grid carries on as
        // usual.
        suite.Shell().ManagerObject()->RunProgram = [this](const QString& program,
                                                           const suite::ProgramCall& call) {
            calls += program + ": " + call.Text;
            return 0;
        };
    }

    QStringList calls;
};

TEST_F(Links, CtrlClickOpensTheLinkedProgramOnTheMatchingRecords) {
    TForm& first = suite.Start();
    ShowGrid();
    EXPECT_EQ(Ink("MB003"), std::pair(clBlue, TFontStyles(fsUnderline)));
    MoveMouse(Grid(), CellOf("MB003", 3).center());
    EXPECT_EQ(Grid().Hint(), "按住CTRL并单击鼠标以跟踪链接");
    EXPECT_EQ(Grid().Cursor(), crDefault);
    MoveMouse(Grid(), CellOf("MB003", 2).center(), Qt::ControlModifier);
    EXPECT_EQ(Grid().Cursor(), crHandPoint);

    CtrlClick("MB003", 3);

    // The active form may be null while windows change, hence the first test. A timeout ends the
    // test here, before the form is dereferenced.
    ASSERT_TRUE(WaitUntil([&] { return Screen().ActiveForm() && Screen().ActiveForm() != &first; }));
    const TForm& linked = *Screen().ActiveForm();
    EXPECT_EQ(linked.Find<TCustomEdit>("edMB002")->Text(), "2403");
    EXPECT_EQ(linked.Find<TStatusBar>("Status")->Panel(3).Text(), "1/10");
    EXPECT_EQ(Counter(), "3/50");
}

// Six attempts, one call: the neighbouring columns, the emptied MB003 of record 2, a click without
// Ctrl and record 0 must all add nothing. The quote in O'Neil arrives doubled in the condition.
TEST_F(Links, OnlyAValueOfTheNamedColumnIsALinkAndOnlyWithCtrl) {
    suite.Execute(
        "UPDATE PKVMB SET MB003 = '' WHERE MB002 = '2402';"
        "INSERT INTO ADMMR (MR001, MR002, MR004, MR005, MR006, MR007, MR008) VALUES "
        "('PKVI17', '02', 'MB002C', 'MB002C', 'OTHER', 'NAME', 'NAME');"
        "UPDATE CMSMQ SET MQ002 = 'O''Neil' WHERE MQ001 = '2401'");
    suite.Start();
    ListCalls();
    ShowGrid();
    for (const QString neighbour : {"MB002", "MB003C"}) {
        EXPECT_FALSE(Ink(neighbour).second);
        CtrlClick(neighbour, 1);
        EXPECT_EQ(Grid().Hint(), "");
    }
    CtrlClick("MB003", 2);
    Click(Grid(), CellOf("MB003", 4).center());
    CtrlClick("MB002C", 1);
    CtrlClick("MB003", 0);

    EXPECT_EQ(calls, QStringList{"OTHER: NAME='O''Neil'"});
}

// LATER and SUMMARY both carry '2', with 3 and 2 as their last numbers, and the lower number wins.
// The single call holds 2403, so it came from record 3, and record 1 started nothing.
TEST_F(Links, ASelectorFieldChoosesAmongSeveralPrograms) {
    suite.Execute(
        "DELETE FROM ADMMR; INSERT INTO ADMMR VALUES "
        "('PKVI17', '01', 'MB048', 'MB002', 'MB003', 'NEVER', 'A', 'B', '', '', 1),"
        "('PKVI17', '01', '', 'MB002', 'MB003', 'LATER', 'A', 'B', '', '2', 3),"
        "('PKVI17', '01', '', 'MB002', 'MB003', 'SUMMARY', 'A', 'B', '', '2', 2)");
    suite.Start();
    ListCalls();
    ShowGrid();
    CtrlClick("MB002", 1);
    CtrlClick("MB003", 3);
    EXPECT_EQ(calls, QStringList{"SUMMARY: A='2403' and B='9102'"});
}

// The trigger makes the server refuse to delete 2402, so its attachment has to stay. The quote in
// 24'4 must survive the lookup of the attachment's key; it sorts before a digit, which puts that
// key first in the list.
TEST_F(Links, AttachmentsGoWithTheirRecordButOnlyWhenTheServerDeletesIt) {
    const auto attached = [&] { return suite.Query("SELECT DISTINCT KeyValues FROM \"ATTACH\" ORDER BY 1"); };
    suite.Execute(
        "CREATE TRIGGER keep BEFORE DELETE ON PKVMB WHEN old.MB002 = '2402' BEGIN SELECT raise(ABORT, "
        "'kept'); END;"
        "UPDATE PKVMB SET MB002 = '24''4' WHERE MB002 = '2404';"
        "UPDATE \"ATTACH\" SET KeyValues = '24||24''4||2' WHERE KeyValues = '24||2404||2'");
    suite.Start();
    dialogs.AcceptAll();

    GoTo("2402");
    Key(Qt::Key_F8);
    EXPECT_EQ(dialogs.TakeTexts().back(), suite.Message("E000007"));
    EXPECT_EQ(attached(), "24||24'4||2;24||2402||2");

    GoTo("24'4");
    Key(Qt::Key_F8);
    EXPECT_EQ(attached(), "24||2402||2");
}

}  // namespace
}  // namespace tessor::kit

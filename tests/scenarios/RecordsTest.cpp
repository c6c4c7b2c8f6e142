// Adding, changing and deleting settings, and what happens when something refuses.
#include <QDate>
#include <QDir>

#include "Desk.h"
#include "kit/Proxy.h"
#include "platform/data/Provider.h"

namespace tessor::kit {
namespace {

using Records = Desk;

// Follows one record, 2451, through its whole life: added after F5, changed after F7 and deleted
// with F8. The fifty stored settings make the counter read 51/51 while it exists and 50/50
// afterwards.
TEST_F(Records, AreAddedChangedAndDeletedFromTheKeyboard) {
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    suite.Start();
    Key(Qt::Key_F5);
    EXPECT_EQ(Mode(), "新增");
    EXPECT_EQ(Commands(), "OK");
    EXPECT_EQ(Focus(), "edMB002");
    Enter("2451");
    Enter("9101");
    EXPECT_EQ(Value("MB002C,MB003C"), "电商销退单|记账凭证");
    if constexpr (!kEarlierBuild) {
        EXPECT_EQ(Asks(Qt::Key_F12), Required("赠品会计科目"));
        ASSERT_EQ(Focus(), "edMB009");
        Type(suite.Form(), "6601");
        EXPECT_EQ(Asks(Qt::Key_F12), Required("备品会计科目"));
        ASSERT_EQ(Focus(), "edMB008");
        Type(suite.Form(), "6601");
    }
    EXPECT_EQ(suite.Setting("2451", "FLAG"), "");
    Key(Qt::Key_F12);
    EXPECT_EQ(
        suite.Setting("2451", "MB001,MB003,MB004,MB020,MB021,MB027,MB034,MB035,MB036,MB048,MB049,MB050"),
        "24|9101|1|2|Y|N|1|1|1|1|N|N");
    // The earlier build leaves these four columns blank, so three separators are all that comes
    // back.
    EXPECT_EQ(suite.Setting("2451", "MB037,MB009,MB038,MB008"), kEarlierBuild ? "|||" : "1|6601|1|6601");
    EXPECT_EQ(suite.Setting("2451", "COMPANY,CREATOR,USR_GROUP,CREATE_DATE,MODIFIER,MODI_DATE,FLAG"),
              "DEMO|ADMIN|MGR|" + today + "|||1");

    // The next record is waiting; it is untouched, so Esc drops it without a question.
    EXPECT_EQ(Mode(), "新增");
    EXPECT_EQ(Focus(), "edMB002");
    EXPECT_EQ(Text("edMB002"), "");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Mode(), "浏览");

    // The answer has to be in place before F6, because the dialog runs modally inside the key
    // press.
    dialogs.Run([](TForm& query) { query.SetModalResult(mrOk); });
    Key(Qt::Key_F6);
    EXPECT_EQ(Focus(), "gdHead");
    GoTo("2451");
    Key(Qt::Key_F7);
    EXPECT_EQ(Mode(), "更改");
    EXPECT_EQ(Focus(), "edMB003");
    EXPECT_FALSE(Enabled("edMB002"));
    Enter("9102");
    Key(Qt::Key_F12);
    EXPECT_EQ(Mode(), "浏览");
    EXPECT_EQ(suite.Setting("2451", "MB003,MODIFIER,MODI_DATE,FLAG"), "9102|ADMIN|" + today + "|2");

    EXPECT_EQ(Asks(Qt::Key_F8, mrCancel), suite.Message("C000001"));
    EXPECT_EQ(Counter(), "51/51");
    Asks(Qt::Key_F8);
    EXPECT_EQ(suite.Setting("2451", "FLAG"), "");
    EXPECT_EQ(Counter(), "50/50");
    EXPECT_EQ(Text("edMB002"), "2450");
}

TEST_F(Records, EnterAloneWalksThroughThePagesAndSaves) {
    // Without this, a save would go straight on to another new record, as in the test above, and
    // the loop would not see browse mode.
    suite.SetUserSetting("InputSettings002/IsKeepOnAdd", "False");
    suite.Start();
    const QHash<QString, QString> answers{
        {"edMB002", "2901"}, {"edMB003", "9102"}, {"edMB009", "6601"}, {"edMB008", "6602"}};
    Key(Qt::Key_F5);
    QStringList visited;
    // Notes where the focus is, types the answer for that field, if there is one, and goes on with
    // Enter. The cap of 30 stops the loop should the mode never change back.
    while (Mode() != "浏览" && visited.size() < 30) {
        visited += Focus();
        Type(suite.Form(), answers.value(Focus()));
        Key(Qt::Key_Return);
    }
    visited.removeAt(2);  // a button of the radio group
    EXPECT_EQ(visited.join(' '),
              QString("edMB002 edMB003 chkMB021 chkMB027 edMB018 edMB022 edMB019 cboMB034A ") +
                  (kEarlierBuild ? "" : "cboMB037 edMB009 cboMB038 edMB008 ") + "cboMB035");
    EXPECT_EQ(suite.Setting("2901", "MB003,FLAG"), "9102|1");
    EXPECT_EQ(Counter(), "1/1");
}

TEST_F(Records, UnknownAndDuplicateCodesAreRefusedAndKeepTheFocus) {
    suite.Start();
    Key(Qt::Key_F5);
    EXPECT_EQ(Asks(Qt::Key_F12), Required("单别"));
    Choose(Reach("cboMB035"), 1);

    const struct {
        QString Edit;
        QString Typed;
        QString Message;
    } cases[] = {
        {"edMB002", "9999", suite.Message("E100007", "单别")},
        {"edMB002", "2301", suite.Message("E100007", "单别")},  // of another nature
        {"edMB002", "2401", suite.Message("E000002", "单别")},
        {"edMB003", "2451", suite.Message("E100007", "凭证单别")},
        {"edMB012", "7777", suite.Message("E100009")},
        {"edMB012", "1411", suite.Message("E100009")},  // cannot be booked to
        {"edMB012", "' OR 1=1 --", suite.Message("E100009")},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.Typed.toStdString());
        Fill(Reach(refused.Edit), refused.Typed);
        for (const int key : {Qt::Key_Return, Qt::Key_F12}) {
            EXPECT_EQ(Asks(key), refused.Message);
            EXPECT_EQ(Focus(), refused.Edit);
        }
        // For edMB002 this reads MB002 and MB002C: the refused code and the name that goes with it
        // both stay blank.
        EXPECT_EQ(Value(refused.Edit.mid(2) + ',' + refused.Edit.mid(2) + 'C'), "|");
        // A refused text would hold the focus here and keep the next case from its own field.
        Fill(Reach(refused.Edit), "");
    }
    EXPECT_EQ(suite.Query("SELECT count(*) FROM PKVMB"), "50");
}

TEST_F(Records, EscapeAsksBeforeItDropsChangesAndThenCloses) {
    suite.Start();
    Key(Qt::Key_F7);
    Fill(Reach("edMB019"), "draft");
    EXPECT_EQ(Asks(Qt::Key_Escape, mrCancel), suite.Message("C000002"));
    EXPECT_EQ(Text("edMB019"), "draft");
    Asks(Qt::Key_Escape);
    EXPECT_EQ(Mode(), "浏览");
    EXPECT_EQ(Text("edMB019"), "");
    // No modifier and the flag as before: the dropped change has not been counted.
    EXPECT_EQ(Value("MODIFIER,FLAG"), "|1");

    Key(Qt::Key_F5);
    Type(suite.Form(), "99");  // would be refused, which must not keep the user from cancelling
    EXPECT_EQ(Asks(Qt::Key_Escape), suite.Message("C000004"));
    EXPECT_EQ(Commands(), "Add Query");
    Key(Qt::Key_Escape);
    EXPECT_TRUE(suite.IsClosed());
}

TEST_F(Records, ClosingAsksWhetherToSave) {
    // Queues the answer first, as the question is shown while the window is closing, and returns
    // what was asked.
    const auto close = [this](TModalResult answer) {
        dialogs.Answer(answer);
        CloseWindow(suite.Form());
        return dialogs.TakeTexts().join('\n');
    };
    // mrNo comes first, while MB019 is still blank; mrYes leaves "kept" in it. Each round first
    // cancels, which keeps both the window and the draft, and then closes for good.
    for (const TModalResult answer : {mrNo, mrYes}) {
        suite.Start();
        Key(Qt::Key_F7);
        Fill(Reach("edMB019"), "kept");
        EXPECT_EQ(close(mrCancel), suite.Message("D000002"));
        EXPECT_EQ(Text("edMB019"), "kept");
        close(answer);
        EXPECT_TRUE(suite.IsClosed());
        EXPECT_EQ(suite.Setting("2401", "MB019"), answer == mrYes ? "kept" : "");
    }

    suite.Start();
    Key(Qt::Key_F5);
    Enter("2451");
    // Two boxes follow: mrYes agrees to save, and the mrOk passed to close answers the complaint
    // about the missing voucher type. A save that fails this way also stops the closing.
    dialogs.Answer(mrYes);
    EXPECT_EQ(close(mrOk), suite.Message("D000001") + '\n' + Required("凭证单别"));
    ASSERT_FALSE(suite.IsClosed());
    EXPECT_EQ(Focus(), "edMB003");
}

TEST_F(Records, ASaveThatTheServerRefusesKeepsEverythingAndCanBeCorrected) {
    suite.Start();
    BeginRecord("2451");
    Enter("edMB019", "typed");
    // Someone else stores the same key while the record is still being typed, so the insert
    // collides.
    suite.Execute("INSERT INTO PKVMB (MB001, MB002, MB020, MB019) VALUES ('24', '2451', '2', 'theirs')");
    dialogs.Answer();
    const QString messages = Asks(Qt::Key_F12);
    EXPECT_TRUE(messages.startsWith("这个单别的设置已经存在。"));
    EXPECT_TRUE(messages.endsWith(suite.Message("E000008")));
    EXPECT_EQ(QDir(suite.Path("Log")).entryList({"Alert_PKVI17_*"}).size(), 1);
    EXPECT_EQ(Commands(), "OK");
    EXPECT_EQ(Text("edMB019"), "typed");

    // Only the key is changed; the rest is still there and goes in under 2452, next to the other
    // user's row, whose flag stays 0.
    Enter("edMB002", "2452");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Query("SELECT MB002, MB019, FLAG FROM PKVMB WHERE MB002 > '2450' ORDER BY 1"),
              "2451|theirs|0;2452|typed|1");
}

TEST_F(Records, AChangeSurvivesAFailingServerAndCountsOnce) {
    suite.Shell();
    const ProxiedServer server;
    suite.Start();
    Key(Qt::Key_F7);
    Fill(Reach("edMB019"), "typed");
    server->Fail(provider::kApplyChanges, "The line is down");
    EXPECT_EQ(Asks(Qt::Key_F12), "The line is down");
    EXPECT_EQ(Commands(), "OK");
    EXPECT_EQ(Focus(), "edMB019");

    server->Restore(provider::kApplyChanges);
    Key(Qt::Key_F12);
    // The flag goes from 1 to 2 although the save was tried twice: the failed attempt leaves no
    // count behind.
    EXPECT_EQ(suite.Setting("2401", "MB019,FLAG"), "typed|2");
}

TEST_F(Records, ARefusedDeleteLeavesTheRecordAndNothingToSendLater) {
    suite.Shell();
    const ProxiedServer server;
    suite.Start();
    GoTo("2402");
    // Takes the number of boxes to expect and queues an answer for each. The last text must be the
    // refusal, and no change may remain pending.
    const auto expectRefusal = [this](int boxes) {
        for (; boxes > 0; --boxes)
            dialogs.Answer();
        Key(Qt::Key_F8);
        EXPECT_EQ(dialogs.TakeTexts().constLast(), suite.Message("E000007"));
        EXPECT_EQ(Text("edMB002"), "2402");
        EXPECT_EQ(Counter(), "2/50");
        EXPECT_EQ(Data().ChangeCount(), 0);
    };
    server->Fail(provider::kApplyChanges, "The line is down");
    expectRefusal(2);
    server->Restore(provider::kApplyChanges);
    // The stored flag now differs from the one that was loaded, so the delete no longer matches
    // its row.
    suite.Execute("UPDATE PKVMB SET FLAG = 5 WHERE MB002 = '2402'");
    expectRefusal(3);

    // Sets the flag back and saves a change to the next record. Had the delete stayed pending, it
    // would travel with that save and 2402 would be missing from the result.
    suite.Execute("UPDATE PKVMB SET FLAG = 1");
    Ctrl(Qt::Key_N);
    Key(Qt::Key_F7);
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Query("SELECT FLAG FROM PKVMB WHERE MB002 IN ('2402', '2403') ORDER BY MB002"), "1;2");
}

TEST_F(Records, CommandButtonsThatTheUserIsGivenLeaveARecordBeingEditedAlone) {
    constexpr const char* kButtons[] = {"btnAdd", "btnQuery", "btnDelete", "btnFirst", "btnNext", "btnLast"};
    suite.Execute(
        "UPDATE USERS SET EX_POWER = 'btnAdd=Y;btnQuery=Y;btnDelete=Y;btnFirst=Y;btnNext=Y;btnLast=Y'");
    suite.Start();
    GoTo("2402");
    for (const auto& [key, mode, question] :
         {std::tuple(Qt::Key_F7, "更改", "C000002"), {Qt::Key_F5, "新增", "C000004"}}) {
        Key(key);
        Fill(Reach("edMB019"), "draft");
        // Each click must be turned away with one message and leave the mode and the draft as they
        // were.
        for (const char* button : kButtons) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(Enabled(button));
            dialogs.Answer();
            Click(suite.Find<TControl>(button), QPoint(8, 8));
            EXPECT_EQ(dialogs.TakeTexts(), QStringList{"请先保存或取消正在更改或新增的资料。"});
            EXPECT_EQ(Mode(), mode);
            EXPECT_EQ(Text("edMB019"), "draft");
        }
        // Dropping the draft returns to browse mode, from which the next round can press its key.
        EXPECT_EQ(Asks(Qt::Key_Escape), suite.Message(question));
    }
    EXPECT_EQ(Mode(), "浏览");
    EXPECT_EQ(suite.Query("SELECT count(*) FROM PKVMB"), "50");
}

TEST_F(Records, AnAddThatCannotOpenTheDataStaysInBrowseMode) {
    suite.Shell();
    const ProxiedServer server;
    suite.Start();
    // The mode may change only once the data is open; otherwise the form would stand in add mode
    // with nothing to add to.
    server->Fail(provider::kOpen, "The line is down");
    EXPECT_EQ(Asks(Qt::Key_F5), "The line is down");
    EXPECT_EQ(Mode(), "浏览");
    EXPECT_EQ(Commands(), "Add Query");

    server->Restore(provider::kOpen);
    Key(Qt::Key_F5);
    EXPECT_EQ(Focus(), "edMB002");
}

TEST_F(Records, GivingUpARefusedChangeBringsTheStoredRecordBack) {
    suite.Start();
    Key(Qt::Key_F7);
    Enter("9102");
    // Changes the stored row under the open edit, so that the save is refused with two boxes; one
    // answer is queued here and the other goes with Asks.
    suite.Execute("UPDATE PKVMB SET FLAG = 7");
    dialogs.Answer();
    Asks(Qt::Key_F12);
    // After a failed save the change is dropped whatever the answer.
    Asks(Qt::Key_Escape, mrCancel);
    EXPECT_EQ(Mode(), "浏览");
    // The code and the name looked up for it return together.
    EXPECT_EQ(Value("MB003,MB003C"), "9101|记账凭证");
    EXPECT_EQ(Data().ChangeCount(), 0);
}

TEST_F(Records, TravelOverASocketToo) {
    // Comes before Start, so that the program finds the server when it connects.
    suite.StartServer();
    suite.Start();
    BeginRecord("2460");
    FocusOn("edMB019");
    Commit(suite.Form(), "出口退货");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2460", "MB019,FLAG"), "出口退货|1");
    EXPECT_TRUE(suite.Find<TStatusBar>("Status").Panel(4).Text().startsWith("127.0.0.2 - "));
}

}  // namespace
}  // namespace tessor::kit

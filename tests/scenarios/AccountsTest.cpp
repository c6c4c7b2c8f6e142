// The rules that tie the accounts to their sources, and the lookups of each kind of field.
#include "Desk.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Labels.h"
#include "platform/ui/TreeView.h"
#include "suite/components/PickList.h"

namespace tessor::kit {
namespace {

using AccountRules = Desk;

TEST_F(AccountRules, ASourceOpensItsAccountAndMakesItRequired) {
    suite.Start();
    const struct {
        QString Combo, Edit, Label, Columns;
    } accounts[] = {
        {"cboMB034A", "edMB006A", "销退会计科目", "MB034,MB006"},
        {"cboMB035", "edMB012", "存货会计科目", "MB035,MB012"},
        {"cboMB036", "edMB007", "成本会计科目", "MB036,MB007"},
    };
    GoTo("2405");  // goods shipped, so that the cost account shows
    for (const auto& account : accounts) {
        SCOPED_TRACE(account.Edit.toStdString());
        // The last five characters are the account column, and a C after it gives the column with
        // the account's name: "MB034,MB006" becomes "MB006C".
        const QString name = account.Columns.right(5) + 'C';
        // The first source closes the edit and is saved as 1 with an empty account; the second
        // opens it and is saved as 2. F12 ends the edit, so each half starts with F7.
        Key(Qt::Key_F7);
        Choose(Reach(account.Combo), 0);
        EXPECT_FALSE(Enabled(account.Edit));
        EXPECT_EQ(suite.Find<TControl>(account.Edit).Color(), clBtnFace);
        EXPECT_EQ(Value(name), "");
        Key(Qt::Key_F12);
        EXPECT_EQ(suite.Setting("2405", account.Columns), "1|");

        Key(Qt::Key_F7);
        Choose(Reach(account.Combo), 1);
        EXPECT_EQ(suite.Find<TControl>(account.Edit).Color(), RGB(255, 255, 185));
        Reach("edMB003");
        EXPECT_EQ(Asks(Qt::Key_F12), Required(account.Label));
        ASSERT_EQ(Focus(), account.Edit);
        Type(suite.Form(), "6402");
        Key(Qt::Key_F12);
        EXPECT_EQ(suite.Setting("2405", account.Columns), "2|6402");
        EXPECT_EQ(Value(name), "其他业务成本");
    }
}

TEST_F(AccountRules, ASourceIsChosenByKeysAndEnterLandsInItsAccount) {
    suite.Start();
    Key(Qt::Key_F7);
    Ctrl(Qt::Key_PageDown);
    ASSERT_EQ(Focus(), "cboMB034A");
    // The step down has to open the account at once, because Enter looks for the next control
    // right after it and a closed edMB006A could not take the focus.
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(Focus(), "edMB006A");
    Enter("6401");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB034,MB006"), "2|6401");
}

TEST_F(AccountRules, GoodsShippedNeedTheirOwnReturnAccount) {
    suite.Start();
    GoTo("2404");
    Key(Qt::Key_F7);
    EXPECT_FALSE(suite.Find<TControl>("gb02").Visible());
    Click(Reach("chkMB027"), QPoint(6, 10));
    if constexpr (!kEarlierBuild)
        Click(Reach("chkMB050"), QPoint(6, 10));
    EXPECT_EQ(Asks(Qt::Key_F12), Required("销退会计科目"));
    EXPECT_TRUE(suite.Find<TControl>("gb02").Showing());
    EXPECT_FALSE(Enabled("cboMB034B") || Enabled("edMB006B"));
    EXPECT_EQ(Value("MB034,MB006,MB006C"), "2||");
    ASSERT_EQ(Focus(), "edMB006A");
    Enter("1406");
    EXPECT_EQ(Text("edMB006B"), "1406");
    Enter("edMB012", "1403");
    // While chkMB027 is ticked, MB009 follows the inventory account, name included. Once the tick
    // is cleared, MB012 goes on to 1405 and MB009 keeps 1403.
    EXPECT_EQ(Value("MB009,MB009C"), "1403|原材料");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2404", "MB027,MB006,MB012,MB009,MB050"),
              QString("Y|1406|1403|1403|") + (kEarlierBuild ? "N" : "Y"));

    Key(Qt::Key_F7);
    Click(Reach("chkMB027"), QPoint(6, 10));
    if constexpr (!kEarlierBuild) {
        // Clearing chkMB027 also takes back the tick in chkMB050, which is saved as N below
        // although it was Y before.
        EXPECT_FALSE(Enabled("chkMB049") || Enabled("chkMB050"));
    }
    Enter("edMB012", "1405");
    Key(Qt::Key_F12);
    EXPECT_FALSE(suite.Find<TControl>("gb02").Visible());
    EXPECT_EQ(suite.Setting("2404", "MB027,MB006,MB012,MB009,MB050"), "N|1406|1405|1403|N");
}

TEST_F(AccountRules, TheRequiredAccountsFollowTheRecord) {
    suite.Execute(
        "UPDATE PKVMB SET MB012 = '' WHERE MB002 = '2404';"
        "UPDATE PKVMB SET MB037 = '', MB009 = '', MB038 = '', MB008 = '' WHERE MB002 = '2402'");
    suite.Start();
    Key(Qt::Key_F7);
    Choose(Reach("cboMB035"), 1);
    // Cancelling must bring the edit back to the stored source. Otherwise it would stay open and
    // required by the choice just dropped, and the save of 2401 below would be refused.
    Asks(Qt::Key_Escape);
    EXPECT_FALSE(Enabled("edMB012"));
    for (const char* type : {"2401", "2402"}) {
        GoTo(type);
        Key(Qt::Key_F7);
        Key(Qt::Key_F12);
        // FLAG goes up with each save: 1 for a new record, as for 2451 below, and 2 after its
        // first change.
        EXPECT_EQ(suite.Setting(type, "FLAG"), "2");
    }

    GoTo("2404");
    Key(Qt::Key_F7);
    EXPECT_EQ(Asks(Qt::Key_F12), Required("存货会计科目"));
    Asks(Qt::Key_Escape);
    // Starts right after the refusal on 2404, so a requirement left over from that record would
    // stop this save.
    BeginRecord("2451");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2451", "FLAG"), "1");
}

TEST_F(AccountRules, AListClosedWithoutAChoiceChangesNothing) {
    // The first two entries store 1 and 2, so 9 matches neither; a list that wrote its entry back
    // on closing would replace it.
    suite.Execute("UPDATE PKVMB SET MB034 = '9', MB035 = '9', MB036 = '9' WHERE MB002 = '2405'");
    suite.Start();
    GoTo("2405");  // goods shipped, so that the cost account shows
    const QString kept = Value("MB034,MB006,MB035,MB012,MB036,MB007");
    Key(Qt::Key_F7);
    for (const char* combo : {"cboMB034A", "cboMB035", "cboMB036"}) {
        SCOPED_TRACE(combo);
        Click(Reach(combo));
        // With the list shut, Escape would reach the form and start cancelling the whole edit
        // instead.
        ASSERT_TRUE(suite.Find<TwwDBComboBox>(combo).List().IsOpen());
        Key(Qt::Key_Escape);
        EXPECT_EQ(Value("MB034,MB006,MB035,MB012,MB036,MB007"), kept);
    }
}

TEST_F(AccountRules, WhatTheFormSettingsRequireIsRequiredOnlyWhileItsEditIsOpen) {
    suite.Execute("UPDATE PKVMB SET MB035 = '', MB012 = '' WHERE MB002 = '2403'");
    suite.Execute(R"(UPDATE FORMSETTINGS SET DOCUMENT = '<MT_User><Components>
        <Component ID="edMB012"><Required>-1</Required></Component></Components></MT_User>')");
    suite.Start();
    // The first record takes the item's own inventory account.
    Key(Qt::Key_F7);
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "FLAG"), "2");

    Key(Qt::Key_F7);
    Choose(Reach("cboMB035"), 1);
    EXPECT_EQ(Asks(Qt::Key_F12), Required("存货会计科目"));
    // The refused save leaves the record in edit, so the source can be changed at once. Back at
    // the first source the requirement lapses, and FLAG goes from 2 to 3: the refusal was not
    // counted.
    Choose(Reach("cboMB035"), 0);
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "FLAG"), "3");

    // A source that names neither choice leaves the edit open.
    GoTo("2403");
    Key(Qt::Key_F7);
    EXPECT_EQ(Asks(Qt::Key_F12), Required("存货会计科目"));
}

// Work must come before the key or click that opens the dialog, and its keys must end with one
// that closes it; an Enter that picks nothing leaves the dialog open.
class FieldLookups : public Desk {
protected:
    // The next dialog gets the text, and then the keys.
    void Work(const QString& text, std::vector<int> keys) {
        // Both parameters are captured by copy: the handler runs only when a dialog opens, after
        // Work has returned.
        dialogs.Run([text, keys](TForm& dialog) {
            Type(dialog, text);
            for (const int key : keys)
                Press(dialog, key);
        });
    }
};

TEST_F(FieldLookups, DocumentTypesComeFromTheShellsWindow) {
    suite.Start();
    Key(Qt::Key_F2);  // nothing to look up while browsing
    Key(Qt::Key_F5);
    Work("no such type", {Qt::Key_Return, Qt::Key_Escape});
    Key(Qt::Key_F2);
    EXPECT_EQ(Text("edMB002"), "");

    Work("", {Qt::Key_Return});
    EXPECT_EQ(Asks(Qt::Key_F2), suite.Message("E000002", "单别"));
    EXPECT_EQ(Value("MB002"), "");

    Work("245", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    Key(Qt::Key_F2);
    EXPECT_EQ(Value("MB002,MB002C"), "2452|电商换货单");
    EXPECT_EQ(Focus(), "edMB002");

    // The button beside an edit does the same as F2 in it.
    dialogs.Expect<suite::TPickList>([](suite::TPickList& list) {
        EXPECT_EQ(list.lstRows->Items()->Count(), 2);
        Press(list, Qt::Key_PageDown);
        Click(*list.btnOK);
    });
    // The button is a component of the edit and is found through it. Clicking it must move the
    // focus from edMB002 into this edit.
    auto& edit = suite.Find<TWinControl>("edMB003");
    Click(*edit.ComponentsOf<TSpeedButton>().at(0));
    EXPECT_EQ(Focus(), "edMB003");
    EXPECT_EQ(suite.Find<TControl>("txtMB003C").Caption(), "转账凭证");
}

// A Traditional interface shows it converted, and a second conversion would change it.
TEST_F(FieldLookups, AChosenPhraseIsStoredAsTheCompanyHoldsIt) {
    suite.Execute("UPDATE PHRASES SET PHRASE = '著名品牌的退货' WHERE CODE = '01'");
    suite.Options.InterfaceLanguage = Language::Traditional;
    suite.Start();
    Key(Qt::Key_F7);
    FocusOn("edMB019");
    Work("", {Qt::Key_Return});
    Key(Qt::Key_F2);
    // Column and edit differ in one character, 货 against 貨: only the display is converted, and the
    // stored phrase equals the one in PHRASES.
    EXPECT_EQ(Value("MB019"), "著名品牌的退货");
    EXPECT_EQ(Text("edMB019"), "著名品牌的退貨");
}

TEST_F(FieldLookups, AccountsComeFromTheTree) {
    suite.Start();
    GoTo("2404");
    Key(Qt::Key_F7);
    FocusOn("edMB012");
    Work("", {Qt::Key_Down, Qt::Key_Escape});
    Key(Qt::Key_F2);
    EXPECT_EQ(Value("MB012"), "1405");

    // The second step down reaches a heading, which Enter does not take.
    Work("", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return});
    // The first Enter leaves the tree open on the heading, so the remaining Down and Enter work in
    // the same dialog and take the account below it.
    Key(Qt::Key_F2);
    EXPECT_EQ(Text("edMB012"), "141101");
    EXPECT_EQ(Text("edMB012C"), "包装物");

    // What is typed and not yet accepted gives way to the choice, also of the tree's button.
    Fill(Reach("edMB006A"), "99");
    Work("", {Qt::Key_End, Qt::Key_Return});
    Click(*suite.Find("edMB006A").Find<TControl>("F2Button"));
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2404", "MB012,MB006"), "141101|6602");
}

TEST_F(FieldLookups, ATypedBeginningOfAnAccountIsResolvedWhenTheCompanyWantsIt) {
    suite.Execute("UPDATE SYSPARAMS SET VALUE = '2' WHERE NAME = 'SYS056'");
    suite.Start();
    GoTo("2404");
    Key(Qt::Key_F7);
    // No dialog is prepared for 11, which has to become 1122 by itself. For 66 a choice is
    // expected, so Work comes first, and one step down takes 6602.
    Enter("edMB006A", "11");
    EXPECT_EQ(Text("edMB006A"), "1122");
    Work("", {Qt::Key_Down, Qt::Key_Return});
    Enter("edMB006A", "66");
    EXPECT_EQ(Value("MB006,MB006C"), "6602|管理费用");
}

TEST_F(FieldLookups, SummarySourcesAreTypedOrPickedOnceEach) {
    suite.Start();
    Key(Qt::Key_F7);
    // Letters, spaces, digits that are no source and repeats are refused one by one: of "1a8035 3"
    // the 1, 3 and 5 remain, and the last 3 is a repeat.
    Fill(Reach("edMB018"), "1a8035 3");
    EXPECT_EQ(Text("edMB018"), "135");
    const struct {
        std::vector<int> Keys;
        const char* Text;
    } picks[] = {
        {{Qt::Key_Down, Qt::Key_Return}, "1352"},
        {{Qt::Key_Right, Qt::Key_Return}, "1352"},  // is there already
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}, "1352"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, "13524"},
    };
    for (const auto& pick : picks) {
        Work("", pick.Keys);
        Key(Qt::Key_F2);
        EXPECT_EQ(Text("edMB018"), pick.Text);
    }

    // Six sources fill the edit. 723456 is full, so the picked 1 finds no room; the earlier build
    // refuses the 7, keeps 23456 and adds the 1 as the sixth.
    Fill(Reach("edMB022"), "723456");
    dialogs.Run([](TForm& picker) {
        EXPECT_EQ(picker.Find<TStringGrid>("StringGrid1")->RowCount(), kEarlierBuild ? 6 : 7);
        Press(picker, Qt::Key_Return);
    });
    Key(Qt::Key_F2);
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB018,MB022"), kEarlierBuild ? "13524|234561" : "13524|723456");
}

TEST_F(FieldLookups, PastedCodesSummarySourcesAndRemarksKeepTheRulesOfTypedOnes) {
    suite.Start();
    Key(Qt::Key_F5);
    for (const Arrival way : kArrivals) {
        SCOPED_TRACE(NameOf(way));
        Fill(Reach("edMB002"), "");
        Paste(suite.Form(), " 2451\r\n", way);
        EXPECT_EQ(Text("edMB002"), "2451");
        Fill(Reach("edMB002"), "");
        for (const char* edit : {"edMB018", "edMB022"}) {
            Fill(Reach(edit), "2");
            // Unlike typed digits, a paste with a wrong character is refused as a whole: 8a8 has
            // foreign ones, 1111 repeats, 13 4 has a space inside, and 1345678 contains an 8. Only
            // outer blanks are cut.
            for (const char* refused : {"8a8", "1111", "13 4", "1345678"}) {
                Paste(suite.Form(), refused, way);
                EXPECT_EQ(Text(edit), "2") << refused;
            }
            // The earlier build has no seventh source: its filter refuses the 7 that the room leaves out.
            Paste(suite.Form(), "134567", way);
            // One source is there already, so five of the six pasted ones fit: 2 and then 13456.
            EXPECT_EQ(Text(edit), kEarlierBuild ? "2" : "213456");
            Fill(Reach(edit), "2");
            Paste(suite.Form(), " 135\n", way);
            EXPECT_EQ(Text(edit), "2135");
        }
        // 255 bytes: the last character, of two bytes, does not enter by half.
        Fill(Reach("edMB019"), "x");
        Paste(suite.Form(), QString(300, u'备'), way);
        EXPECT_EQ(Text("edMB019"), "x" + QString(127, u'备'));
    }
}

TEST_F(FieldLookups, APhraseReplacesTheRemarkAndOtherControlsHaveNoLookup) {
    suite.Start();
    Key(Qt::Key_F7);
    Fill(Reach("edMB019"), "typed");
    Work("", {Qt::Key_Escape});
    Key(Qt::Key_F2);
    EXPECT_EQ(Text("edMB019"), "typed");
    Work("04", {Qt::Key_Return});
    Key(Qt::Key_F2);
    // No dialog is prepared, so a lookup opened here would go unanswered; the check box must also
    // keep its N.
    for (const char* control : {"chkMB021", "edMB012C"}) {
        FocusOn(control);
        Key(Qt::Key_F2);
    }
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB019,MB021"), "已经财务经理核准|N");
}

TEST_F(FieldLookups, HelpIsAboutTheFocusedField) {
    suite.Start();
    QStringList texts;
    const auto help = [&] {
        dialogs.Run([&](TForm& window) {
            texts += window.Find<TMemo>("mmoHelp")->Text();
            Press(window, Qt::Key_Return);
        });
        Key(Qt::Key_F1);
    };
    help();
    Key(Qt::Key_F7);
    help();
    // Browsing gives the general help; in edit the text about the field comes first and the same
    // general help follows it.
    EXPECT_TRUE(texts[0].contains("F5"));
    EXPECT_TRUE(texts[1].endsWith(texts[0]) && texts[1].startsWith("凭证单别")) << texts[1].toStdString();
}

}  // namespace
}  // namespace tessor::kit

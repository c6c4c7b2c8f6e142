/*
 * Checks how colour rules stored in the database reach the window: as the colours of controls and
 * grid rows, as the grid's hint, and as filters. The fixture switches colours on before any window
 * exists. Tests then change the rules in the table and start or restart the window, so that it
 * reads them, and look at the remark edit, the grid and the record counter. A filter comes from
 * the button's menu, which picks one rule, or from its dialog, which combines several. A handler
 * or answer for a dialog has to be queued before the click that opens it. The later tests cover
 * rules that cannot be used and the ways to switch colours off.
 */
#include <QMenu>

#include "kit/Proxy.h"
#include "platform/data/Provider.h"
#include "platform/ui/Buttons.h"
#include "scenarios/GridDesk.h"

namespace tessor::kit {
namespace {

// In the sample, 2403, 2408, ... are summarised and 2405, 2410, ... are goods shipped.
class Colors : public GridDesk {
protected:
    static constexpr TColor kShipped = RGB(252, 228, 214);
    // Red is the lowest byte of such a colour, so this one is the number 128, which the sample
    // rule holds as colorx.
    static constexpr TColor kShippedInk = RGB(128, 0, 0);
    static constexpr TColor kSummarised = RGB(221, 235, 247);

    Colors() { suite.SetUserSetting("InputSettings003/IsColorManage", "True"); }

    // The texts go into quoted SQL literals, so a quote in a rule is written twice: ''Y'' finds
    // 'Y'. A text that does not occur changes nothing and reports nothing. Swapping the arguments
    // undoes a change.
    void ChangeRules(const QString& from, const QString& to) {
        suite.Execute(QString("UPDATE ADMNH SET NH003 = replace(NH003, '%1', '%2')").arg(from, to));
    }
    TWinControl& Remark() const { return suite.Find<TWinControl>("edMB019"); }
    TToolButton& FilterButton() const { return suite.Find<TToolButton>("ColorFilterButton"); }
    // Counts from 0: in the sample 0 is the rule for shipped goods and 1 the one for summarised
    // records. The arrow must be clicked first, to open the menu.
    void FilterByMenu(int condition) {
        ClickArrow(FilterButton());
        ClickMenu(*suite.Find<TPopupMenu>("pmColorCondition").Items()->Item(condition));
    }
    // A click flips a box from the state the dialog opens with, so the result depends on the
    // filter already in force.
    void FilterByDialog(const QStringList& boxesToClick, const QString& button = "BBOK") {
        dialogs.Run([=](TForm& dialog) {
            for (const QString& box : boxesToClick)
                Click(*dialog.Find<TControl>(box));
            Screenshot(dialog, "colour-filter");
            Click(*dialog.Find<TControl>(button));
        });
        // This point lies on the button's face, away from the arrow, and so opens the dialog and
        // not the menu.
        Click(FilterButton(), QPoint(8, 8));
    }
};

TEST_F(Colors, RowsAndControlsFollowTheRecord) {
    suite.Start();
    // Read before moving to a record with a rule, to serve as the uncoloured state in the
    // comparisons below.
    const TColor plain = Remark().Color();
    GoTo("2405");
    EXPECT_EQ(Remark().Color(), kShipped);
    EXPECT_EQ(Remark().Font()->Color(), kShippedInk);
    EXPECT_EQ(Ink("MB002"), std::pair(kShippedInk, TFontStyles(fsBold)));

    // Colours give way while a record is edited and return once the edit has been abandoned.
    Key(Qt::Key_F7);
    EXPECT_EQ(Remark().Color(), plain);
    Asks(Qt::Key_Escape);
    EXPECT_EQ(Remark().Color(), kShipped);

    GoTo("2406");
    EXPECT_EQ(Remark().Color(), plain);
    EXPECT_FALSE(Remark().Font()->Style());
    ShowGrid();
    // Rows count from 1, so row 3 is 2403 and row 5 is 2405. Rows 2 and 4 match no rule and must
    // look alike.
    EXPECT_EQ(Background(3), kSummarised);
    EXPECT_EQ(Background(5), kShipped);
    EXPECT_EQ(Background(4), Background(2));

    // Beyond the first packet.
    GoTo("2450");
    EXPECT_EQ(Remark().Color(), kShipped);
    EXPECT_EQ(Background(48), kSummarised);
}

TEST_F(Colors, ASavedRecordTakesTheColoursOfItsNewValues) {
    suite.Start();
    Key(Qt::Key_F7);
    // Makes the current record match the rule for summarised records, so its colour can only come
    // from the values just saved.
    Data().FieldByName("MB048")->SetAsString("2");
    Key(Qt::Key_F12);
    EXPECT_EQ(Remark().Color(), kSummarised);

    // The records of a filter lie far apart in the whole table, whose styles are read after a save.
    FilterByMenu(0);
    Key(Qt::Key_F7);
    Enter("edMB019", "changed");
    Key(Qt::Key_F12);
    ShowGrid();
    // The filter leaves 2405, 2410 and so on up to 2450, ten records. Row 10 is thus the fiftieth
    // of the whole table, and styles matched by row number would miss it.
    EXPECT_EQ(Background(10), kShipped);
}

TEST_F(Colors, TheGridsHintIsTheMessageOfTheCurrentRecord) {
    suite.Start();
    ShowGrid();
    // The record without a rule comes last, to show that the hint of the one before is cleared.
    for (const auto& [record, hint] : {std::pair(5, "发出商品处理"), {3, "汇总生成凭证"}, {2, ""}}) {
        Click(Grid(), CellOf("MB002", record).center());
        // Moves to another column of the same row, since the hint belongs to the record and not to
        // the cell clicked.
        MoveMouse(Grid(), CellOf("MB002C", record).center());
        EXPECT_EQ(Grid().Hint(), hint);
    }
}

TEST_F(Colors, TheConditionMenuReadsInTheInterfacesScript) {
    // What each item shows: a rule stored in Traditional characters reads so in a Simplified interface.
    const auto conditionItems = [&](Language language) {
        suite.Options.InterfaceLanguage = language;
        suite.Restart();
        ClickArrow(FilterButton());
        TPopupMenu& menu = suite.Find<TPopupMenu>("pmColorCondition");
        std::vector<QImage> items;
        for (int index = 0; index < menu.Items()->Count(); ++index) {
            // Takes a picture of each item, because the text as drawn is what counts and not the
            // text as stored.
            const QRect place = menu.Widget()->actionGeometry(menu.Items()->Item(index)->Action());
            items.push_back(menu.Widget()->grab(place).toImage());
        }
        // The menu has to be gone before the next round restarts the window.
        menu.Widget()->close();
        Settle();
        return items;
    };
    const std::vector<QImage> traditional = conditionItems(Language::Traditional);
    ChangeRules("发出商品处理", "發出商品處理");
    ChangeRules("汇总生成凭证", "彙總生成憑證");
    // The first round draws Simplified rules in a Traditional interface, the second Traditional
    // rules in a Simplified one. The pictures agree only if the first converts its text and the
    // second leaves it alone.
    EXPECT_EQ(conditionItems(Language::Simplified), traditional);
}

TEST_F(Colors, FiltersNarrowTheCallersConditionAndNeverEachOther) {
    // Leaves ten records, 2401 to 2410: two shipped, two summarised.
    suite.Options.Call.Text = "MB002 <= '2410'";
    suite.Start();

    FilterByMenu(0);
    EXPECT_EQ(Page() + Value("MB002") + ' ' + Counter(), "tbsBrowse2405 1/2");
    // No record here matches both rules, so a filter laid over the first one would find nothing.
    // Finding 2403 shows that it has replaced it.
    FilterByMenu(1);
    EXPECT_EQ(Value("MB002") + ' ' + Counter(), "2403 1/2");
    // The dialog starts with what the menu chose.
    FilterByDialog({"chkColor0"});
    EXPECT_EQ(Counter(), "1/4");
    EXPECT_EQ(Background(2), kShipped);
    FilterByDialog({"chkColor0", "chkColor1"}, "BBCancel");
    EXPECT_EQ(Counter(), "1/4");
    // Both boxes are ticked by now, so these clicks clear them. Without a condition the caller's
    // ten records return.
    FilterByDialog({"chkColor0", "chkColor1"});
    EXPECT_EQ(Counter(), "1/10");
}

TEST_F(Colors, TheFilterDialogIsAsWideAsEveryFormOfTheModuleStartsAndHoldsItsButtons) {
    suite.Start();
    dialogs.Run([&](TForm& dialog) {
        // The forms of the module keep the width that every form starts with.
        const Scoped<TForm> plain(&suite.Form());
        EXPECT_EQ(dialog.Width(), plain->Width());
        auto& cancel = *dialog.Find<TControl>("BBCancel");
        // Compares in screen coordinates, as the button may sit in a panel with an origin of its
        // own.
        EXPECT_LE(cancel.ClientToScreen(QPoint(cancel.Width(), 0)).x(),
                  dialog.ClientToScreen(QPoint(dialog.ClientWidth(), 0)).x());
        Click(cancel);
    });
    Click(FilterButton(), QPoint(8, 8));
}

TEST_F(Colors, AFilterThatTheUserIsGivenLeavesARecordBeingEditedAlone) {
    // Gives the user the right to query, so that the refusal below comes from the open edit and
    // not from a missing right.
    suite.Execute("UPDATE USERS SET EX_POWER = 'btnQuery=Y'");
    suite.Start();
    Key(Qt::Key_F7);
    Fill(Reach("edMB019"), "draft");
    dialogs.Answer();
    FilterByMenu(0);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"请先保存或取消正在更改或新增的资料。"});
    EXPECT_EQ(Mode(), "更改");
    EXPECT_EQ(Text("edMB019"), "draft");
}

TEST_F(Colors, AFilterMayNameOtherTablesAndFollowAQueryForAll) {
    ChangeRules("PKVMB.MB027=''Y''", "MB002 IN (SELECT MQ001 FROM $$CMSMQ WHERE MQ002 LIKE ''华东%'')");
    // "All" is not an SQL condition, so the filter cannot simply be joined to it with AND.
    suite.Options.Call.Text = "All";
    suite.Start();
    FilterByMenu(0);
    EXPECT_EQ(Counter(), "1/5");
}

TEST_F(Colors, ARefusedFilterIsReportedAndTheEarlierRecordsComeBack) {
    // The result is not needed: the call is there to have the shell before the proxy is made.
    suite.Shell();
    const ProxiedServer server;
    suite.Options.Call.Text = "MB002 <= '2410'";
    suite.Start();
    // Replaced only after the start, so the first reading succeeds. Requests for other providers
    // are passed on to the real server.
    server->Replace(provider::kDataRequest, [&](std::span<Variant> args) {
        if (args[0].ToText() != "pvdMain")
            return server->Real.ToObject()->Invoke(provider::kDataRequest, args);
        // Restored before the throw, so just one request fails and the one that brings the ten
        // records back gets through.
        server->Restore(provider::kDataRequest);
        throw Exception("The line is down");
    });
    dialogs.Answer();
    FilterByMenu(0);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"颜色筛选出错！！"});
    EXPECT_EQ(Counter(), "1/10");
}

TEST_F(Colors, ARuleThatCannotBeUsedIsNamedOnceAndTheOthersStillColour) {
    using testing::HasSubstr;
    // One the database refuses, and one without its font colour; each is the rule for shipped goods.
    for (const auto& [from, to, reason] :
         {std::tuple("PKVMB.MB027=''Y''", "PKVMB.MB027=''Y'' AND", "PKVMB.MB027='Y' AND"),
          {" colorx=\"128\"", " ink=\"128\"", "colorx"}}) {
        SCOPED_TRACE(reason);
        // The first change leaves an AND with nothing behind it, the second renames the attribute
        // that is then missing. The third text of each case is what the message must quote.
        ChangeRules(from, to);
        dialogs.Answer();
        suite.Restart();
        const QStringList told = dialogs.TakeTexts();
        // Stops the test here on a mismatch, since the next line reads the first element.
        ASSERT_EQ(told.size(), 1);
        EXPECT_THAT(told[0].toStdString(), AllOf(HasSubstr("发出商品处理"), HasSubstr(reason)));

        GoTo("2403");
        EXPECT_EQ(Remark().Color(), kSummarised);
        ShowGrid();
        EXPECT_EQ(Background(3), kSummarised);
        EXPECT_NE(Background(5), kShipped);
        EXPECT_EQ(suite.Find<TPopupMenu>("pmColorCondition").Items()->Count(), 1);
        // A query reads the colours again, and tells nothing more.
        dialogs.Run([](TForm& query) { query.SetModalResult(mrOk); });
        Key(Qt::Key_F6);
        EXPECT_EQ(Background(3), kSummarised);
        // Puts the rule back, so the next case starts from the sample with just one fault.
        ChangeRules(to, from);
    }
}

// The records are read with the names of their codes, which a rule may name too.
TEST_F(Colors, ARuleOnTheNameOfACodeIsKept) {
    ChangeRules("PKVMB.MB027=''Y''", "PKVMB.MB027=''Y'' AND A.MQ002 IS NOT NULL");
    suite.Start();
    EXPECT_THAT(dialogs.TakeTexts(), testing::IsEmpty());
    GoTo("2405");
    EXPECT_EQ(Remark().Color(), kShipped);
    EXPECT_EQ(suite.Find<TPopupMenu>("pmColorCondition").Items()->Count(), 2);
}

TEST_F(Colors, AKeyWithAQuoteFindsItsStyle) {
    // The new key sorts before all the others, so the record is the first one and no search is
    // needed to reach it.
    suite.Execute("UPDATE PKVMB SET MB002 = '1''A' WHERE MB002 = '2405'");
    suite.Options.Call.Text = "1=1";
    suite.Start();
    EXPECT_EQ(Value("MB002"), "1'A");
    EXPECT_EQ(Remark().Color(), kShipped);
}

TEST_F(Colors, SwitchingThemOffInTheOptionsTakesEffectAtOnceAndIsKept) {
    suite.Start();
    const TColor plain = Remark().Color();
    GoTo("2405");
    dialogs.Run([](TForm& options) {
        Click(*options.Find<TControl>("chkColorManage"), QPoint(6, 10));
        Click(*options.Find<TControl>("btnOK"));
    });
    ClickMenu(suite.Find<TMenuItem>("miOptions"));
    // The window is still on 2405, so the plain colour comes from the switch and not from a change
    // of record.
    EXPECT_EQ(Remark().Color(), plain);
    EXPECT_FALSE(FilterButton().Visible());

    // The fixture switches colours on only once, in its constructor. A restart does not repeat
    // that, so what is read here is what the dialog has stored.
    suite.Restart();
    ShowGrid();
    EXPECT_NE(Background(5), kShipped);
    EXPECT_FALSE(FilterButton().Visible());
}

TEST_F(Colors, TheFilterDialogsHiddenSwitchEndsThemForAllPrograms) {
    suite.Start();
    // Sets a filter first, to see that the switch lifts it too: the counter has to return to all
    // 50 records.
    FilterByMenu(0);
    dialogs.Run([](TForm& dialog) {
        // The switch sits in a hidden panel, which must be shown before a click can reach it.
        dialog.Find<TControl>("pnlHead")->Show();
        Click(*dialog.Find<TControl>("chkColorManage"), QPoint(6, 10));
        Click(*dialog.Find<TControl>("BBOK"));
    });
    Click(FilterButton(), QPoint(8, 8));

    EXPECT_EQ(Counter(), "1/50");
    EXPECT_NE(Background(5), kShipped);
    suite.Restart();
    EXPECT_FALSE(FilterButton().Visible());
}

TEST_F(Colors, WithoutRulesForTheGridThereIsNoFilter) {
    // Each text is pasted in as an SQL expression, so the second brings its own quotes. The first
    // turns off the rules of the grid, the second leaves a document that cannot be parsed.
    for (const QString rules :
         {"replace(NH003, '\"gdHead\" enable=\"Y\"', '\"gdHead\" enable=\"N\"')", "'<not xml'"}) {
        suite.Execute("UPDATE ADMNH SET NH003 = " + rules);
        suite.Restart();
        EXPECT_FALSE(FilterButton().Visible());
    }
}

}  // namespace
}  // namespace tessor::kit

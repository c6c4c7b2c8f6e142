/*
 * Checks the named queries that a user keeps in the table DOCUS, from saving them in the query
 * dialog to running them from the menu of the query button. Tests either save through the dialog
 * or write rows with Store, which happens before the program is started, and then compare the
 * codes that RunScheme finds. A stored text belongs to page 0, rows of a grid, or page 1, a free
 * condition with its sorting. Answers to message boxes are queued before the step that raises
 * them, and TakeTexts returns what was shown, in order.
 */
#include "QueryFixture.h"
#include "query/DocuConditionCF.h"

namespace tessor::kit {
namespace {

class Schemes : public QueryFixture {
protected:
    void Store(const QString& name, int page, const QString& text, const QString& user = "ADMIN") {
        // Quotes are doubled in the text alone, so name and user must not contain any. The
        // arguments are filled in together, so a percent sign and digit inside the text would not
        // be taken for a place to fill.
        suite.Execute(QString("INSERT INTO DOCUS VALUES ('%1', '%2', 'PKVI17', '%3', '20240305', %4)")
                          .arg(name, user, QString(text).replace('\'', "''"), QString::number(page)));
    }
    QString StoredNames() const { return suite.Query("SELECT NCONDITION FROM DOCUS ORDER BY 1"); }
    // Needs a selected scheme. F2 opens the caption for editing, and Ctrl+A makes the typing
    // replace the old name instead of adding to it.
    void Rename(const QString& name) {
        Press(Dialog(), Qt::Key_F2);
        Press(Dialog(), Qt::Key_A, Qt::ControlModifier);
        Type(Dialog(), name);
        Press(Dialog(), Qt::Key_Return);
    }
    TToolButtonStyle QueryButtonStyle() const { return suite.Find<TToolButton>("btnQuery").Style(); }
};

TEST_F(Schemes, OneOfEachPageRunsFromTheMenuAfterARestart) {
    Store("not mine", 1, "0\a1=1\003\0030\003", "CLERK");
    suite.Start();
    EXPECT_EQ(QueryButtonStyle(), tbsButton);
    Visit([&] {
        TypeRows({{"凭证生成方式", "等于", "2:汇总"}, {"单别", "小于", "2410"}});
        SaveScheme("A&B 汇总");
        TypeFreeText("MB027 = 'Y'");
        SortBy("MB002", true);
        Fill(In("cbTopRow"), "3");
        SaveScheme("O'Neil");
    });
    EXPECT_EQ(QueryButtonStyle(), tbsDropDown);
    // Ordered by page, so the grid scheme comes first. Each of its rows is the label, operator,
    // value, connector and column, parted by line breaks and ended by \b. In the free scheme, the
    // 3 before \a is the row limit that was filled in.
    EXPECT_EQ(suite.Query("SELECT ActivePage, VCONDITION FROM DOCUS WHERE CREATOR = 'ADMIN' ORDER BY 1"),
              "0|500\a凭证生成方式\r\n等于\r\n2:汇总\r\nAND\r\nMB048\b单别\r\n小于\r\n2410\r\nAND\r\nMB002\b;"
              "1|3\aMB027 = 'Y'\003单别            \tMB002\b1\t\0030\003");

    suite.Restart();
    EXPECT_EQ(SchemeMenu(), (QStringList{"A&&B 汇总", "O'Neil"}));
    EXPECT_EQ(RunScheme(1), "2450 2445 2440");
    EXPECT_EQ(RunScheme(0), "2403 2408");
}

TEST_F(Schemes, AreSavedOpenedAndDeletedByKeysAlone) {
    suite.Start();
    const auto toList = [&] {
        Press(Dialog(), Qt::Key_Tab, Qt::ControlModifier);
        for (int step = 0; step < 20 && !In("lstCondition").Focused(); ++step)
            Press(Dialog(), Qt::Key_Tab);
        Press(Dialog(), Qt::Key_Home);
    };
    Visit([&] {
        Type(Dialog(), "2407");
        dialogs.Run([&](TForm& question) {
            Type(question, "one");
            Press(question, Qt::Key_Return);
            Press(question, Qt::Key_Return);
        });
        Press(Dialog(), Qt::Key_N, Qt::AltModifier);
    });
    suite.Restart();
    Query([&] {
        toList();
        Press(Dialog(), Qt::Key_Return);
        dialogs.Answer(mrYes);
        Press(Dialog(), Qt::Key_D, Qt::AltModifier);
    });
    // Opening has copied the scheme into the dialog, so the query still runs after its row in
    // DOCUS is deleted.
    EXPECT_EQ(Found(), "2407");
    EXPECT_EQ(StoredNames(), "");
}

TEST_F(Schemes, ANameInUseIsReplacedOnlyOnRequest) {
    Store("mine", 1, "0\aMB002 = '2401'\003\0030\003");
    suite.Start();
    Visit([&] {
        TypeRows({{"单别", "等于", "2402"}});
        dialogs.Run([&](TForm& question) {
            // One answer for the complaint about the blank name, and mrCancel for the question
            // whether to replace. Neither closes the naming dialog, which takes a second name and
            // then Esc.
            dialogs.Answer().Answer(mrCancel);
            NameScheme(question, " ");
            NameScheme(question, "mine");
            EXPECT_TRUE(question.Find<TWinControl>("edConName")->Focused());
            Press(question, Qt::Key_Escape);
        });
        Click(In<TControl>("btnInsert"));
        EXPECT_EQ(dialogs.TakeTexts(),
                  (QStringList{"方案名不可空白!", "此方案名已存在！是否将原来的方案替换为此方案?"}));
        // Still the stored free condition; the new query would have put page 0 here.
        EXPECT_EQ(suite.Query("SELECT ActivePage FROM DOCUS"), "1");

        dialogs.Run([&](TForm& question) { NameScheme(question, "mine"); }).Answer(mrOk);
        Click(In<TControl>("btnInsert"));
    });
    EXPECT_EQ(SchemeMenu(), QStringList{"mine"});
    EXPECT_EQ(RunScheme(0), "2402");
}

TEST_F(Schemes, APastedNameStaysOnOneLine) {
    suite.Start();
    Visit([&] {
        TypeRows({{"单别", "等于", "2402"}});
        dialogs.Run([&](TForm& question) {
            Fill(*question.Find<TWinControl>("edConName"), "");
            // The tab and the line break inside each become one space, and the break at the end
            // vanishes.
            kit::Paste(question, "月末\t退货\r\n方案\r\n", Arrival::MenuPaste);
            Press(question, Qt::Key_Return);
            Press(question, Qt::Key_Return);
        });
        Click(In<TControl>("btnInsert"));
    });
    EXPECT_EQ(SchemeMenu(), QStringList{"月末 退货 方案"});
}

TEST_F(Schemes, AreRenamedAndDeleted) {
    Store("a", 1, "0\aMB002 = '2401'\003\0030\003");
    Store("b", 1, "0\aMB002 = '2402'\003\0030\003");
    suite.Start();
    const QString longest(20, u'长');
    Visit([&] {
        SelectScheme(0);
        for (const QString& name : {QString(" "), longest + 'x', QString("b")}) {
            dialogs.Answer();
            Rename(name);
        }
        EXPECT_EQ(dialogs.TakeTexts(),
                  (QStringList{"方案名不可空白!", "方案名长度不可大于20!", "此方案名称已经存在！"}));
        Rename(longest);
    });
    EXPECT_EQ(StoredNames(), "b;" + longest);
    // The menu keeps the renamed scheme in its old place, first, while the dialog opened next
    // lists b first, as its questions show.
    EXPECT_EQ(SchemeMenu(), (QStringList{longest, "b"}));
    EXPECT_EQ(RunScheme(0), "2401");
    EXPECT_EQ(RunScheme(1), "2402");

    Visit([&] {
        // After mrNo the scheme b is still first, so it is asked about twice; only then comes the
        // long name.
        for (const TModalResult answer : {mrNo, mrYes, mrYes}) {
            Click(In("lstCondition"), QPoint(4, In("lstCondition").Height() - 8));
            SelectScheme(0);
            dialogs.Answer(answer);
            Click(In<TControl>("btnDelete"));
        }
    });
    EXPECT_EQ(dialogs.TakeTexts(), (QStringList{"确实要删除此方案吗？b", "确实要删除此方案吗？b",
                                                "确实要删除此方案吗？" + longest}));
    EXPECT_EQ(StoredNames(), "");
    EXPECT_EQ(QueryButtonStyle(), tbsButton);
}

TEST_F(Schemes, WhatTheServerRefusesIsReportedAndChangesNothing) {
    Store("a", 1, "0\aMB002 = '2401'\003\0030\003");
    // Makes the database abort each kind of change while reading still works.
    for (const QString change : {"INSERT", "UPDATE", "DELETE"})
        suite.Execute("CREATE TRIGGER NO" + change + " BEFORE " + change +
                      " ON DOCUS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    suite.Start();
    Visit([&] {
        dialogs.AcceptAll();
        SaveScheme("b");
        SelectScheme(0);
        Rename("c");
        Click(In<TControl>("btnDelete"));
        EXPECT_EQ(In<TListView>("lstCondition").Items()->GetItem(0).Caption(), "a");
    });
    EXPECT_EQ(dialogs.TakeTexts(), (QStringList{"方案保存失败!", "更改方案名失败!", "refused",
                                                "确实要删除此方案吗？a", "refused"}));
    EXPECT_EQ(SchemeMenu(), QStringList{"a"});
    EXPECT_EQ(RunScheme(0), "2401");
}

TEST_F(Schemes, NothingStoredInAGridSchemeChangesTheShapeOfTheQuery) {
    suite.Execute("UPDATE PKVMB SET UDF51 = 7 WHERE MB002 IN ('2403', '2404')");
    ShowColumn("UDF51");
    // The first value is no list of numbers and selects nothing, though as bare SQL it would let
    // every row through. The second row finds 2403 and 2404, whose UDF51 is 7, and the third takes
    // 2403 away.
    Store("a", 0,
          "500\a审批限额\r\n存在于\r\n1) OR (1=1\r\nOR\b"
          "审批限额\r\n存在于\r\n7, 8\r\n\b单别\r\n不等于\r\n2403\r\n\b");
    suite.Start();
    EXPECT_EQ(RunScheme(0), "2404");
}

TEST_F(Schemes, OneThatNamesAnUnknownFieldOrOperatorIsRefusedRatherThanSelectingEverything) {
    Store("a", 1, "0\aMB002 = '2401'\003\0030\003");
    Store("b", 0, "500\aDoc. Type\r\nEqual\r\n2402\r\nAND\b");
    Store("c", 0, "500\a单别\r\n<> '' OR MB002 =\r\nx\r\nOR\b单别\r\n等于\r\n2402\r\nAND\b");
    suite.Start();
    // Makes 2401 the result on screen. The next two schemes are refused, and seeing 2401 again
    // shows that neither ran with its bad row left out: b would then find everything, and c 2402.
    RunScheme(0);
    dialogs.Answer().Answer();
    EXPECT_EQ(RunScheme(1), "2401");
    EXPECT_EQ(RunScheme(2), "2401");
    EXPECT_EQ(dialogs.TakeTexts(), (QStringList{"方案载入失败!\n第1行的查询字段“Doc. Type”不存在。",
                                                "方案载入失败!\n第1行的操作符“<> '' OR MB002 =”不存在。"}));
}

TEST_F(Schemes, ARowThatNamesAFieldWhichThisBuildDoesNotOfferIsRefusedAndTold) {
    // The second field labelled so is hidden in the earlier build; the others are offered by no build, or
    // under another label.
    Store("a", 0, "500\a科目名称\r\n等于\r\n销售费用\r\nAND\r\nMB009C\b");
    Store("b", 0, "500\a单别\r\n等于\r\n2440\r\nAND\r\nMB999\b");
    Store("c", 0, "500\a单别名称\r\n等于\r\n华南折让单\r\nAND\r\nMB019\b");
    // Gives the records after 2405 another account, so the first scheme finds exactly 2401 to
    // 2405.
    suite.Execute("UPDATE PKVMB SET MB009 = '6401' WHERE MB002 > '2405'");
    suite.Start();
    const QString all = Found();
    for (int refused = kEarlierBuild ? 3 : 2; refused > 0; --refused)
        dialogs.Answer();
    const QString found = RunScheme(0);
    EXPECT_EQ(found, kEarlierBuild ? all : "2401 2402 2403 2404 2405");
    EXPECT_EQ(RunScheme(1), found);
    EXPECT_EQ(RunScheme(2), found);
    QStringList refusals{"方案载入失败!\n第1行的查询字段“单别”（MB999）不存在。",
                         "方案载入失败!\n第1行的查询字段“单别名称”（MB019）不存在。"};
    if (kEarlierBuild)
        refusals.prepend("方案载入失败!\n第1行的查询字段“科目名称”（MB009C）不存在。");
    EXPECT_EQ(dialogs.TakeTexts(), refusals);

    suite.Options.InterfaceLanguage = Language::English;
    // The labels now fit the English interface, so the refusal can only come from the column
    // MB999.
    suite.Execute("UPDATE DOCUS SET VCONDITION = REPLACE(VCONDITION, '单别', 'Doc. Type')");
    suite.Restart();
    dialogs.Answer();
    RunScheme(1);
    EXPECT_EQ(
        dialogs.TakeTexts(),
        QStringList{"The scheme could not be opened.\nRow 1: there is no field \"Doc. Type\" (MB999)."});
}

TEST_F(Schemes, OfTwoFieldsWithOneLabelARowQueriesAndStoresThePickedOne) {
    // Four lines stand for the first field of the label.
    Store("a", 0, "500\a单别名称\r\n等于\r\n华南折让单\r\nAND\b");
    Store("b", 0, "500\a单别名称\r\n等于\r\n华南折让单\r\nAND\r\nMB002C\b");
    suite.Start();
    const QString picked = "2403 2408 2413 2418 2423 2428 2433 2438 2443 2448";
    Query([&] {
        const QStringList fields = Grid().ColStyle(0).PickList;
        const int voucherTypeName = fields.indexOf("单别名称\tMB003C");
        // MB003C has to be the later of the two; otherwise taking the first match for the label
        // would pass unnoticed.
        ASSERT_GT(voucherTypeName, fields.indexOf("单别名称\tMB002C"));
        ClickCell(0, 1);
        Choose(dynamic_cast<TComboBox&>(*Grid().Editor()), voucherTypeName);
        ClickCell(2, 1);
        Type(Dialog(), "转账凭证");
        // Passing through the field's cell keeps the choice.
        ClickCell(0, 1);
        ClickCell(2, 1);
        SaveScheme("c");
    });
    EXPECT_EQ(Found(), picked);
    EXPECT_EQ(suite.Query("SELECT VCONDITION FROM DOCUS WHERE NCONDITION = 'c'"),
              "500\a单别名称\r\n等于\r\n转账凭证\r\nAND\r\nMB003C\b");
    // Scheme a has no column line and gives the same as b, which names MB002C: the label alone
    // means its first field.
    EXPECT_EQ(RunScheme(0), "2408");
    EXPECT_EQ(RunScheme(1), "2408");
    EXPECT_EQ(RunScheme(2), picked);

    suite.Restart();
    Query([&] {
        SelectScheme(2);
        Click(In<TControl>("btnOpen"));
        EXPECT_EQ(Grid().CellCode(0, 1), "MB003C");
    });
    EXPECT_EQ(Found(), picked);
}

TEST_F(Schemes, ANameCountsACharacterOutsideTheBasicPlaneOnce) {
    Store("a", 1, "0\aMB002 = '2401'\003\0030\003");
    suite.Start();
    // Each of these characters takes two UTF-16 units, so the name has twice as many units as
    // characters. That is also why chopped(2) below removes one whole character.
    const QString longest = QString("𠮷").repeated(kLongestSchemeName);
    const auto rename = [&](const QString& name) {
        Press(Dialog(), Qt::Key_F2);
        Press(Dialog(), Qt::Key_A, Qt::ControlModifier);
        kit::Paste(Dialog(), name);
        Press(Dialog(), Qt::Key_Return);
    };
    Visit([&] {
        TypeRows({{"单别", "等于", "2402"}});
        dialogs.Run([&](TForm& question) {
            Fill(*question.Find<TWinControl>("edConName"), "");
            kit::Paste(question, longest + "𠮷");
            EXPECT_EQ(question.Find<TCustomEdit>("edConName")->Text(), longest) << "as much as fits";
            Fill(*question.Find<TWinControl>("edConName"), "");
            kit::Paste(question, longest, Arrival::InputMethod);
            EXPECT_EQ(question.Find<TCustomEdit>("edConName")->Text(), longest);
            Press(question, Qt::Key_Return);
            Press(question, Qt::Key_Return);
        });
        Click(In<TControl>("btnInsert"));
        SelectScheme(0);
        dialogs.Answer();
        // Pasting into the naming box cuts the name to fit, while renaming in the list takes it
        // all and refuses.
        rename(longest + "𠮷");
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{"方案名长度不可大于20!"});
        rename(longest.chopped(2) + 'a');
    });
    EXPECT_EQ(StoredNames(), longest.chopped(2) + "a;" + longest);
}

TEST_F(Schemes, TheDialogFirstOpensOnTheGridWhicheverPageASchemeRanOn) {
    Store("a", 1, "0\aMB002 = '2401'\003\0030\003");
    suite.Start();
    const auto page = [&] { return In<TPageControl>("ExtPageControl1").ActivePageIndex(); };
    EXPECT_EQ(RunScheme(0), "2401");
    // The first visit starts on the grid although a page 1 scheme has run; at the second visit,
    // the page of the scheme is shown.
    Visit([&] { EXPECT_EQ(page(), 0); });
    EXPECT_EQ(RunScheme(0), "2401");
    Visit([&] { EXPECT_EQ(page(), 1); });
}

TEST_F(Schemes, TheViewButtonStepsThroughTheStylesByItsOwnCount) {
    suite.Start();
    Visit([&] {
        auto& list = In<TListView>("lstCondition");
        auto& button = In<TToolButton>("ToolButton1");
        auto& styles = *In<TPopupMenu>("mnList").Items();
        ClickArrow(button);
        ClickMenu(*styles.Item(vsReport));
        EXPECT_EQ(list.ViewStyle(), vsReport);
        // Picking vsReport from the menu does not move the button's count, which still stands at
        // the icons; so the first click gives vsSmallIcon, not the style after vsReport. The
        // styles also serve as indexes into the menu.
        for (const TViewStyle style : {vsSmallIcon, vsList, vsReport, vsIcon, vsSmallIcon}) {
            Click(button);
            EXPECT_EQ(list.ViewStyle(), style);
            EXPECT_TRUE(styles.Item(style)->Checked());
        }
    });
}

TEST_F(Schemes, AMenuItemFindsItsSchemeInEveryPairOfCodePages) {
    // Converting either name there and back gives another.
    Store("后面與後面", 1, "0\aMB002 = '2401'\003\0030\003");
    Store("發髮发", 1, "1\aMB002 > '2401'\003\0030\003");
    // Twelve combinations. The settings are written before Restart, so each is tried with a newly
    // started program.
    for (const char* system : {"936", "950"}) {
        for (const char* interface : {"936", "950", "437"}) {
            for (const char* database : {"936", "950"}) {
                SCOPED_TRACE(testing::Message() << system << ' ' << interface << ' ' << database);
                suite.Configure("registry.ini", "System", "CodePage", system);
                suite.Configure("WelkorC.ini", "CodePage", "UICodePage", interface);
                suite.Configure("WelkorC.ini", "CodePage", "DBCodePage", database);
                suite.Restart();
                EXPECT_EQ(RunScheme(0), "2401");
                // The 1 before \a limits the result to one row, the first after 2401.
                EXPECT_EQ(RunScheme(1), "2402");
            }
        }
    }
}

}  // namespace
}  // namespace tessor::kit

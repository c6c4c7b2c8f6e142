// The user's options, and the computer's default voucher formats.
#include <QDir>

#include "QueryFixture.h"
#include "platform/system/IniFile.h"
#include "platform/ui/Labels.h"

namespace tessor::kit {
namespace {

// Changes options through the real dialog and then watches how adding and editing behave, since an
// option may be stored without working, or work without being stored.
class UserOptions : public QueryFixture {
protected:
    // The work is handed to the dialog script before the menu is clicked, because the click opens
    // the dialog and the script runs the work inside it. The button pressed last decides between
    // storing and dropping the changes.
    void Change(const std::function<void(TForm&)>& work, const char* button = "btnOK") {
        dialogs.Run([&](TForm& options) {
            work(options);
            Click(*options.Find<TControl>(button));
        });
        ClickMenu(suite.Find<TMenuItem>("miOptions"));
    }
    static void Toggle(TForm& options, const char* box) {
        Click(*options.Find<TControl>(box), QPoint(6, 10));
    }
    // One "section|scope" for each stored row, joined by semicolons, and "" when nothing is
    // stored. The scope is cut to six characters: "******" or the program's name.
    QString Stored() const {
        return suite.Query("SELECT SECTION, substr(SCOPE, 1, 6) FROM USERDEFINE ORDER BY 1");
    }

    // Adds a record and returns the mode after saving: "新增" when the program goes straight on to
    // the next new record, "浏览" when it returns to browsing. A document type can be added only
    // once per test, as its key would otherwise repeat.
    QString ModeAfterAdding(const QString& documentType) {
        Press(suite.Form(), Qt::Key_F5);
        Fill(suite.Find<TEdit>("edMB002"), documentType);
        Fill(suite.Find<TEdit>("edMB003"), "9101");
        if constexpr (!kEarlierBuild) {
            ClickTab(suite.Find<TTabSheet>("TabSheet1"));
            Fill(suite.Find<TEdit>("edMB009"), "6601");
            Fill(suite.Find<TEdit>("edMB008"), "6601");
        }
        Press(suite.Form(), Qt::Key_F12);
        return suite.Find<TStatusBar>("Status").Panel(0).Text();
    }
    // Reads the page while the edit is open, then saves. "tbsHead1" means that the edit jumped to
    // the first page, "TabSheet1" that it stayed where it was.
    QString PageOfAnEditFromTheSecond() {
        ClickTab(suite.Find<TTabSheet>("TabSheet1"));
        Press(suite.Form(), Qt::Key_F7);
        const QString page = suite.Find<TPageControl>("pgHead").ActivePage()->Name();
        Press(suite.Form(), Qt::Key_F12);
        return page;
    }
};

// Neither OK without a change nor Cancel after one may leave a row. The page is checked before the
// adding, because with the default options ModeAfterAdding leaves the form adding.
TEST_F(UserOptions, OnlyConfirmedChangesAreStored) {
    suite.Start();
    Change([](TForm&) {});
    Change([](TForm& options) { Toggle(options, "chkKeepOnAdd"); }, "btnCancel");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(PageOfAnEditFromTheSecond(), "tbsHead1");
    EXPECT_EQ(ModeAfterAdding("2451"), "新增");
}

TEST_F(UserOptions, InputOptionsTakeEffectAtOnceAndAfterARestart) {
    suite.Start();
    // The two accelerators switch both input options off, so both results differ from those of the
    // test above.
    Change([](TForm& options) {
        Press(options, Qt::Key_N, Qt::AltModifier);
        Press(options, Qt::Key_F, Qt::AltModifier);
    });
    EXPECT_EQ(Stored(), "InputSettings001|******;InputSettings002|******");
    // The first round runs right after the change, the second after a restart. Each adds a type of
    // its own, 2451 and then 2452.
    for (const char* documentType : {"2451", "2452"}) {
        EXPECT_EQ(ModeAfterAdding(documentType), "浏览");
        EXPECT_EQ(PageOfAnEditFromTheSecond(), "TabSheet1");
        suite.Restart();
    }
    Change([](TForm& options) {
        EXPECT_FALSE(ValueOf(*options.Find<TControl>("chkKeepOnAdd"), "Checked").ToBool());
    });
}

TEST_F(UserOptions, NumberFormatsShowInTheExamplesAndAreKept) {
    suite.Start();
    const auto example = [](TForm& options, const char* label) {
        return options.Find<TLabel>(label)->Caption();
    };
    Change([&](TForm& options) {
        ClickTab(*options.Find<TTabSheet>("tsDisplay"));
        // Two switches, two effects: dropping the thousands separators gives 9999999.900, and
        // dropping the closing zeros then gives 9999999.9.
        EXPECT_EQ(example(options, "lblNumberExample"), "9,999,999.900");
        Toggle(options, "chkNumberThousand");
        Press(options, Qt::Key_Z, Qt::AltModifier);
        EXPECT_EQ(example(options, "lblNumberExample"), "9999999.9");

        Press(options, Qt::Key_C, Qt::AltModifier);
        Press(options, Qt::Key_Down);
        EXPECT_EQ(example(options, "lblMoneyExample"), "9,999,999.90");
        Toggle(options, "chkMoneyAutoZero");
        EXPECT_EQ(example(options, "lblMoneyExample"), "9,999,999.9");
    });
    EXPECT_EQ(Stored(), "NumberFieldsSetting|******");
    // The keys pressed in the dialog, Down among them, must not have moved the form behind it to
    // another record.
    EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2401");

    suite.Restart();
    Change([&](TForm& options) {
        EXPECT_EQ(example(options, "lblNumberExample"), "9999999.9");
        EXPECT_EQ(example(options, "lblMoneyExample"), "9,999,999.9");
    });
}

// Switching the colours on waits for a restart, switching them off does not. Both options are
// stored for this program alone, where the input options above have "******" as their scope.
TEST_F(UserOptions, ColoursComeWithTheNextStartAndGoAtOnce) {
    if constexpr (kEarlierBuild)
        return;
    const auto filterShows = [&] { return suite.Find<TControl>("ColorFilterButton").Visible(); };
    suite.Start();
    Change([](TForm& options) {
        Toggle(options, "chkColorManage");
        Toggle(options, "chkFastInput");
    });
    EXPECT_EQ(Stored(), "InputSettings003|PKVI17;InputSettings004|PKVI17");
    EXPECT_FALSE(filterShows());
    suite.Restart();
    EXPECT_TRUE(filterShows());
    Change([](TForm& options) { Toggle(options, "chkColorManage"); });
    EXPECT_FALSE(filterShows());
}

// Two options are changed, yet the user is told only once. The answer is queued inside the work
// because the message comes up while Change clicks OK. The option still holds for the running
// program, which returns to browsing after the add.
TEST_F(UserOptions, AFailedWriteIsReportedOnce) {
    suite.Execute(
        "CREATE TRIGGER REFUSE BEFORE INSERT ON USERDEFINE BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    suite.Start();
    Change([&](TForm& options) {
        Toggle(options, "chkKeepOnAdd");
        Toggle(options, "chkFocusPageOne");
        dialogs.Answer();
    });
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"disk full"});
    EXPECT_EQ(ModeAfterAdding("2451"), "浏览");
}

class VoucherFormats : public QueryFixture {
protected:
    // As the data menu shows them, the checked one behind a star.
    QStringList Listed() {
        // The menu is opened as a user would and closed again before its items are read, so the
        // captions and checks are those of this showing.
        ClickMenu(suite.Find<TMenuItem>("MenuItem1"));
        QApplication::activePopupWidget()->close();
        QStringList captions;
        for (const TMenuItem* item : Menu().Items())
            captions += (item->Checked() ? "*" : "") + item->Caption();
        return captions;
    }
    TMenuItem& Menu() const { return suite.Find<TMenuItem>("miVoucherFormats"); }
    QStringList Defaults() const {
        // Opens the file anew on each call, so the test sees what was written to disk and not what
        // the program remembers.
        return TIniFile(suite.Path("UserDef.ini")).ReadSectionValues("VoucherFormatDef");
    }
};

TEST_F(VoucherFormats, ADefaultIsSetKeptAndCleared) {
    suite.Start();
    EXPECT_EQ(Listed(), (QStringList{"标准格式", "简要格式"}));
    // The answers are used in order: the first question is cancelled and leaves no default, the
    // second is confirmed.
    dialogs.Answer(mrCancel).Answer(mrOk);
    ClickMenu(*Menu().Item(0));
    EXPECT_EQ(Defaults(), QStringList());
    ClickMenu(*Menu().Item(1));
    EXPECT_EQ(Defaults(), QStringList{"PKVR17_24=简要格式"});

    suite.Restart();
    EXPECT_EQ(Listed(), (QStringList{"标准格式", "*简要格式"}));
    // Choosing the format that is already checked asks whether to cancel the default. The print
    // button's menu must do this as the data menu does.
    dialogs.Answer(mrOk);
    ClickArrow(suite.Find<TToolButton>("btnPrint"));
    ClickMenu(*suite.Find<TMenuItem>("miVoucherFormatsPrint").Item(1));
    EXPECT_EQ(Defaults(), QStringList());
    EXPECT_EQ(Listed(), (QStringList{"标准格式", "简要格式"}));
    EXPECT_EQ(dialogs.TakeTexts(),
              (QStringList{"将格式[标准格式]设为本机默认格式?", "将格式[简要格式]设为本机默认格式?",
                           "是否要取消本机默认格式?"}));
}

TEST_F(VoucherFormats, AFailedWriteIsReportedAndChecksNothing) {
    // A folder that bears the file's name makes the write fail.
    QDir(suite.Path()).mkdir("UserDef.ini");
    suite.Start();
    Listed();
    // One answer is for the question and one for the failure message, which is therefore the
    // second text.
    dialogs.Answer().Answer();
    ClickMenu(*Menu().Item(0));
    EXPECT_EQ(dialogs.TakeTexts().value(1), "更新失败!");
    EXPECT_FALSE(Menu().Item(0)->Checked());
}

TEST_F(VoucherFormats, ThePrintKeyIsOnlyEverAValue) {
    // The stored key is x' OR '%'='. Pasted between quotes with a % behind it, it would read 'x'
    // OR '%'='%', which is true for each format. Used as a value it matches none, and the list
    // holds one disabled entry.
    suite.Execute("UPDATE ADMMB SET MB003 = 'x'' OR ''%''=''' WHERE MB001 = 'PKVI17'");
    suite.Start();
    EXPECT_EQ(Listed(), QStringList{"<无格式>"});
    EXPECT_FALSE(Menu().Item(0)->Enabled());
}

}  // namespace
}  // namespace tessor::kit

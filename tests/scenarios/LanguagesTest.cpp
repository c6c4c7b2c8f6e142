/*
 * Looks for text left in the wrong script, then checks that data entered in one language means the
 * same in another. Tour opens the windows and message boxes, Collect gathers their texts through
 * the published properties, and Having keeps those with a foreign character. The later tests work
 * through the interface and compare with the stored values or with the records a query finds,
 * since the table holds codes and Simplified text whatever the interface shows.
 */
#include <QMetaProperty>

#include "QueryFixture.h"
#include "platform/system/CodePage.h"
#include "platform/ui/Labels.h"

namespace tessor::kit {
namespace {

using tessor::suite::Language;

class Languages : public QueryFixture {
protected:
    TForm& Start(Language language) {
        suite.Options.InterfaceLanguage = language;
        return suite.Restart();
    }

    // Every published text of the object and of what it owns, each behind the name of its place.
    static void Collect(QObject& object, const QString& path, QStringList& texts) {
        for (int index = 0; index < object.metaObject()->propertyCount(); ++index) {
            const QString name = object.metaObject()->property(index).name();
            const auto property = Property::Find(&object, name);
            // Text and Value are passed over because they carry contents rather than labels. The
            // text of a message box matters all the same, so Tour adds it separately.
            if (property && property->Kind() == TTypeKind::String && name != "Text" && name != "Value")
                texts += path + '.' + name + '=' + property->Value().ToText();
            else if (const auto* lines = property ? dynamic_cast<TStrings*>(property->Object()) : nullptr)
                texts += path + '.' + name + '=' + lines->Lines().join('|');
        }
        if (const auto* status = qobject_cast<TStatusBar*>(&object)) {
            for (const auto& panel : *const_cast<TStatusBar*>(status)->Panels())
                texts += path + '=' + panel->Text();
        } else if (auto* list = qobject_cast<TListView*>(&object)) {
            for (const auto& column : *list->Columns())
                texts += path + '=' + column->Caption();
        } else if (const auto* grid = qobject_cast<TStringGrid*>(&object)) {
            // One index runs through the cells row by row: with 3 columns, cell 7 is column 1 of
            // row 2. A grid without columns gives a product of 0, so the division is never
            // reached.
            for (int cell = 0; cell < grid->ColCount() * grid->RowCount(); ++cell)
                texts += path + '=' + grid->Cell(cell % grid->ColCount(), cell / grid->ColCount());
        }
        // This is asked apart from the chain above, so that a grid which has already matched there
        // still gives its pick lists.
        if (const auto* grid = qobject_cast<TStringAlignGrid*>(&object)) {
            for (int col = 0; col < grid->ColCount(); ++col)
                texts += path + '=' + grid->ColStyle(col).PickList.join('|');
        }
        // A form that the object owns counts when it is shown.
        if (const auto* owner = qobject_cast<TComponent*>(&object)) {
            for (TComponent* owned : owner->Components()) {
                if (!qobject_cast<TForm*>(owned))
                    Collect(*owned, path + '.' + owned->Name(), texts);
            }
        }
    }

    // Opens every window and a message of each kind, and answers their texts.
    QStringList Tour(Language language) {
        suite.SetUserSetting("InputSettings003/IsColorManage", "True");
        TForm& form = Start(language);
        QStringList texts;
        const auto look = [&](TForm& window) {
            Collect(window, ClassName(window), texts);
            if (const auto* box = qobject_cast<TMessageForm*>(&window))
                texts += box->Text();
        };
        const auto lookAndLeave = [&](TForm& window) {
            look(window);
            Press(window, Qt::Key_Escape);
        };
        // The handler must be in place before the command runs, since the window opens inside the
        // command, and the Escape in lookAndLeave is what lets the command return.
        const auto open = [&](const std::function<void()>& command) {
            dialogs.Run(lookAndLeave);
            command();
        };

        Visit([&] {
            look(Dialog());
            open([&] { Click(In<TControl>("btnInsert")); });
            ClickTab(In<TTabSheet>("TabSheet2"));
            open([&] { Click(In("BbAssign")); });
        });
        open([&] { ClickMenu(suite.Find<TMenuItem>("miOptions")); });
        open([&] { Press(form, Qt::Key_F8); });
        open([&] { Press(form, Qt::Key_F2, Qt::ControlModifier); });
        // The search window stays open while its own messages come up, so its handler registers
        // one for each of them: first Return with nothing typed, then Return with a text to look
        // for.
        dialogs.Run([&](TForm& search) {
            open([&] { Press(search, Qt::Key_Return); });
            Type(search, "nowhere");
            open([&] { Press(search, Qt::Key_Return); });
            lookAndLeave(search);
        });
        Press(form, Qt::Key_F, Qt::ControlModifier);
        if constexpr (!kEarlierBuild)
            open([&] { Click(suite.Find<TControl>("ColorFilterButton"), QPoint(8, 8)); });

        ClickMenu(suite.Find<TMenuItem>("MenuItem1"));
        // An open popup takes the keyboard, so the menu has to go before F7 can reach the form.
        QApplication::activePopupWidget()->close();
        Press(form, Qt::Key_F7);
        for (const char* edit : {"edMB003", "edMB018", "edMB019"}) {
            Click(suite.Find<TEdit>(edit), QPoint(4, 4));
            open([&] { Press(form, Qt::Key_F2); });
        }
        look(form);
        return texts;
    }

    // The whole text is returned with its path, so a failure names the place to look at. The test
    // is a plain function pointer, so a lambda passed here cannot capture. It sees UTF-16 units,
    // and a character beyond the basic plane arrives as two surrogates.
    static QStringList Having(const QStringList& texts, bool (*isForeign)(QChar)) {
        QStringList found;
        for (const QString& text : texts) {
            if (std::ranges::any_of(text, isForeign))
                found += text;
        }
        return found;
    }
};

TEST_F(Languages, EnglishLeavesNoChineseText) {
    // What is the company's own, in English for once.
    suite.Execute(
        "UPDATE SYSPARAMS SET VALUE = 'Demo' WHERE NAME = 'QZR002'; DELETE FROM WARRANT; DELETE FROM ADMMD "
        "WHERE MD003 = 'UDF01';"
        "UPDATE CMSMQ SET MQ002 = 'Type'; UPDATE PHRASES SET PHRASE = 'Phrase';"
        "UPDATE ADMNH SET NH003 = replace(replace(NH003, '发出商品处理', 'Shipped'), '汇总生成凭证', "
        "'Summed')");
    const QStringList texts = Tour(Language::English);
    // The bound lies below the CJK ideographs, full-width punctuation and the surrogates, so these
    // count as foreign. Curly quotes and accented letters lie under it and pass.
    EXPECT_EQ(Having(texts, [](QChar character) { return character.unicode() >= 0x2E80; }), QStringList());
}

TEST_F(Languages, TraditionalLeavesNoSimplifiedText) {
    const QStringList texts = Tour(Language::Traditional);
    // A character counts as Simplified when BIG5 cannot encode it. Characters that both scripts
    // share pass, so a word made up of those alone is not noticed.
    EXPECT_EQ(Having(texts, [](QChar character) { return !CanEncode(QString(character), kCodePageBIG5); }),
              QStringList());
    // Going back to Simplified must bring back the original wording, not a text still converted
    // from the tour before.
    EXPECT_TRUE(Start(Language::Simplified).Caption().startsWith("分录性质设置"));
}

TEST_F(Languages, EnglishChoicesStandForTheSameCodes) {
    TForm& form = Start(Language::English);
    EXPECT_EQ(
        QueryRows({{"Vouchers", "equals", "2: Summarised"}, {"Document Type", "is one of", "2402,2403"}}),
        "2403");

    // The query left 2403 as its one record, so that is the one edited here.
    Press(form, Qt::Key_F7);
    Fill(suite.Find<TEdit>("edMB018"), "");
    dialogs.Run([](TForm& list) {
        EXPECT_EQ(list.Find<TStringGrid>("StringGrid1")->RowCount(), kEarlierBuild ? 6 : 7);
        Press(list, Qt::Key_Down);
        Press(list, Qt::Key_Return);
    });
    Press(form, Qt::Key_F2);
    ClickTab(suite.Find<TTabSheet>("TabSheet1"));
    Choose(suite.Find<TWinControl>("cboMB035"), 1);
    Fill(suite.Find<TEdit>("edMB012"), "1405");
    Press(form, Qt::Key_F12);
    // The second entry of each list is chosen, at index 1 of the combo box and by one Down in the
    // pick list, and both store the code 2 and not the English words. MB048 is not touched by the
    // test; the program sets it.
    EXPECT_EQ(suite.Setting("2403", "MB018,MB035,MB012,MB048"), "2|2|1405|2");
}

TEST_F(Languages, ATraditionalRemarkReadsTheSameAfterSaving) {
    // The remark mixes Traditional characters with Korean, an accented letter and a character that
    // takes two UTF-16 units. The last three have no Simplified form and must pass through both
    // conversions unchanged.
    const QString remark = "客戶退貨，質量問題 한𠮷é";
    TForm& form = Start(Language::Traditional);
    Press(form, Qt::Key_F7);
    Click(suite.Find<TEdit>("edMB019"), QPoint(4, 4));
    Commit(form, remark);
    Press(form, Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB019"), "客户退货，质量问题 한𠮷é");

    suite.Restart();
    EXPECT_EQ(suite.Find<TEdit>("edMB019").Text(), remark);
    // The condition is typed in Traditional but has to match the Simplified text in the table, so
    // it is converted as well.
    EXPECT_EQ(QueryRows({{"備註", "包含", "質量問題 한"}}), "2401");
}

TEST_F(Languages, SchemesSavedInTraditionalChineseRunInBothScripts) {
    Start(Language::Traditional);
    Query([&] {
        // The first scheme is built from condition rows; the second from free text, a descending
        // sort and a limit of 2, which is why it finds 2449 before 2444. Both hold Traditional
        // words that must match Simplified data.
        TypeRows({{"單別名稱", "起始於", "華東"}, {"憑證生成方式", "不等於", "1:逐張"}});
        SaveScheme("華東匯總");
        TypeFreeText("MB019 like '質量%'");
        SortBy("MB002", true);
        Fill(In("cbTopRow"), "2");
        SaveScheme("質量");
    });
    EXPECT_EQ(Found(), "2449 2444");

    for (const Language language : {Language::Traditional, Language::Simplified}) {
        Start(language);
        // Schemes count from 0 in the order they were saved, so index 1 is the free-text one. Its
        // name is shown in the script of the interface, while the records found stay the same.
        EXPECT_EQ(SchemeMenu().value(1), language == Language::Traditional ? "質量" : "质量");
        EXPECT_EQ(RunScheme(1), "2449 2444");
        EXPECT_EQ(RunScheme(0), "2403");
    }
}

}  // namespace
}  // namespace tessor::kit

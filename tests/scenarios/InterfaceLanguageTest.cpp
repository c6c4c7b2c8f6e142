// What a user reads comes in the interface's language alone: Qt's menus, a failed start, and the texts of the
// platform, the server and the module.
#include <QApplication>
#include <QMenu>
#include <sstream>

#include "platform/system/Files.h"
#include "platform/ui/ListView.h"
#include "scenarios/Desk.h"
#include "suite/components/PickList.h"
#include "suite/server/Client.h"

namespace tessor::kit {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The text as that language has it.
QString In(Language language, const char* simplified, const char* traditional, const char* english) {
    return language == Language::Simplified    ? simplified
           : language == Language::Traditional ? traditional
                                               : english;
}

constexpr Language kLanguages[] = {Language::Simplified, Language::Traditional, Language::English};

// The language is read at the start, so Start sets the option first and then restarts the window.
// Tests that need other options, such as Call or User, set them before calling it.
class InterfaceLanguage : public Desk {
protected:
    TForm& Start(Language language) {
        suite.Options.InterfaceLanguage = language;
        return suite.Restart();
    }
};

TEST_F(InterfaceLanguage, AnEditsMenuIsQtsOwnInTheLanguage) {
    const std::pair<Language, QStringList> kMenus[] = {
        {Language::Simplified, {"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}},
        {Language::Traditional,
         {"復原(&U)", "重做(&R)", "剪下(&T)", "複製(&C)", "貼上(&P)", "刪除", "全部選擇"}},
        {Language::English, {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
    };
    for (const auto& [language, menu] : kMenus) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        Start(language);
        Key(Qt::Key_F7);
        // F7 has begun an edit by now, so the menu belongs to a field that is being edited.
        Click(Reach("edMB019"), QPoint(4, 4), Qt::NoModifier, Qt::RightButton);
        auto* const shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The cast gives null when no popup is open or when it is not a menu, and the loop below
        // would then dereference it.
        ASSERT_TRUE(shown);
        QStringList items;
        for (const QAction* action : shown->actions()) {
            // Qt puts the shortcut behind a tab in an action's text, so a text such as &Undo, tab,
            // Ctrl+Z is cut to &Undo. The mnemonic stays and is compared too.
            if (!action->isSeparator())
                items << action->text().section('\t', 0, 0);
        }
        // The menu is closed before the comparison, so that it is not still open when the next
        // language starts. The texts have been copied by then.
        shown->close();
        Settle();
        EXPECT_EQ(items, menu);
    }
}

// Counts the times that Qt's texts change their language while it lives.
class LanguageChanges : public QObject {
public:
    // Qt sends LanguageChange to the application object when a translator is installed or removed,
    // so the filter sits there. QObject's destructor takes it off again, which ends the count with
    // the scope.
    LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    int Count() const { return count_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object sees the events of other objects too. Without the
        // test on watched, the LanguageChange events that widgets receive would be counted as
        // well.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count_;
        // The event has to go on to its receiver, because the filter only counts.
        return false;
    }

    int count_ = 0;
};

TEST_F(InterfaceLanguage, QtsTextsAreLoadedOnceForALanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        Start(language);
        const LanguageChanges changes;
        // The first start has loaded the language's texts. The second names no language, and the
        // count of 0 shows that Qt's texts are left as they are.
        suite.Options.InterfaceLanguage.reset();
        suite.Restart();
        EXPECT_EQ(changes.Count(), 0);
    }
    // The loop ended in English, so going to Simplified must change the texts. This also proves
    // that the counter works; without it, the zeros above could come from a filter that sees
    // nothing.
    const LanguageChanges changes;
    Start(Language::Simplified);
    EXPECT_GT(changes.Count(), 0) << "from English";
}

TEST_F(InterfaceLanguage, AnUnreachableServerEndsTheStartInABoxAndAStatus) {
    // The server is started only to learn a port. Once it is killed nothing listens there, so the
    // connection is refused at once and the wording of the reason is known.
    const QString server = QString("127.0.0.2:%1").arg(suite.StartServer());
    suite.KillServer();
    dialogs.AcceptAll();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        // RunShell gets a copy, so the home and the language set here do not reach the options
        // that the suite keeps.
        suite::ShellOptions options = suite.Options;
        options.Home = suite.Path();
        options.InterfaceLanguage = language;
        std::ostringstream written;
        std::streambuf* const standardError = std::cerr.rdbuf(written.rdbuf());
        const int status = suite::RunShell(options, true);
        // The stream gets its own buffer back before anything is checked. If it kept the other
        // one, std::cerr would write to a destroyed buffer after this round, since written lives
        // only inside the loop body.
        std::cerr.rdbuf(standardError);

        EXPECT_EQ(status, 1);
        // The box is read with front below, so any other number of boxes must end the test here.
        ASSERT_EQ(dialogs.Boxes().size(), 1u);
        const DialogScript::Box box = dialogs.Boxes().front();
        EXPECT_EQ(box.Type, mtError);
        EXPECT_EQ(box.Caption, In(language, "Tessor工作中心", "Tessor工作中心", "Tessor Work Center"));
        EXPECT_EQ(box.Text,
                  In(language, "无法连接%1的应用服务器：连接被拒绝。", "無法連接%1的應用服務器：連線被拒。",
                     "The application server at %1 cannot be reached: Connection refused.")
                      .arg(server));
        EXPECT_EQ(QString::fromStdString(written.str()), "tessor-shell: " + box.Text + '\n');
        // Taking the texts also clears the record of boxes; otherwise the next language would find
        // two where one is expected.
        dialogs.TakeTexts();
    }
}

TEST_F(InterfaceLanguage, ADamagedFormSettingIsReportedInTheLanguage) {
    // The word left is no integer, so the setting cannot be applied. The row stays damaged
    // throughout the loop, and each start must report it exactly once. The names edMB019 and Left
    // are identifiers and read the same in the three languages.
    suite.Execute(R"(UPDATE FORMSETTINGS SET DOCUMENT = '<MT_User><Components>
        <Component ID="edMB019"><Left>left</Left></Component></Components></MT_User>')");
    dialogs.AcceptAll();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        Start(language);
        const QStringList texts = dialogs.TakeTexts();
        EXPECT_THAT(texts,
                    ElementsAre(In(language, "edMB019的表单设置Left无法使用：“left”不是有效的整数",
                                   "edMB019的表單設置Left無法使用：“left”不是有效的整數",
                                   "The form setting Left of edMB019 cannot be used: 'left' is not a valid "
                                   "integer value")));
    }
}

TEST_F(InterfaceLanguage, ADamagedColourRuleIsReportedInTheLanguage) {
    if constexpr (kEarlierBuild)
        GTEST_SKIP() << "The earlier build has no colour rules.";
    suite.SetUserSetting("InputSettings003/IsColorManage", "True");
    // Renaming the attribute leaves the rule well-formed XML whose condition has no colorx, which
    // is the reason the message must give.
    suite.Execute("UPDATE ADMNH SET NH003 = replace(NH003, ' colorx=\"128\"', ' ink=\"128\"')");
    dialogs.AcceptAll();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        Start(language);
        // The rule's name is data, not interface text. The English message therefore keeps it in
        // Chinese and changes only the colon, while the Traditional one shows it converted.
        const QString rule =
            In(language, "gdHead 发出商品处理 PKVMB.MB027='Y'：", "gdHead 發出商品處理 PKVMB.MB027='Y'：",
               "gdHead 发出商品处理 PKVMB.MB027='Y': ");
        // The one rule applies to the grid and to the edit, so it is listed twice in a single box,
        // with the same reason.
        const QString edit = QString(rule).replace("gdHead", "edMB019");
        const QString reason =
            In(language, "元素<condition>缺少属性“colorx”", "元素<condition>缺少屬性“colorx”",
               "The element <condition> lacks the attribute \"colorx\"");
        EXPECT_THAT(
            dialogs.TakeTexts(),
            ElementsAre(In(language, "以下颜色规则无法使用，已略去：", "以下顏色規則無法使用，已略去：",
                           "These colour rules cannot be used and are left out:") +
                        '\n' + rule + reason + '\n' + edit + reason));
    }
}

// Each start in the loop meets another fault, and the texts are taken once after the fifth. The
// expected list must therefore follow the order of the starts, and Call has to be set before the
// start that is to use it.
TEST_F(InterfaceLanguage, ADamagedImportIsReportedInTheLanguage) {
    dialogs.AcceptAll();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        suite.Options.Call = {13, R"(<dataimport headfields="MB002"><record><head/></record></dataimport>)"};
        Start(language);
        suite.Options.Call = {13, "<dataimport><record>"};
        Start(language);
        suite.Options.Call = {13, R"(<dataimport headfields="NOPE"><record><head><row/></head></record>
                                     </dataimport>)"};
        Start(language);
        // The remark again takes 256 bytes against a limit of 255. The figures are the same in the
        // three languages, so the size is measured on the stored form and not on the displayed
        // one.
        suite.Options.Call = {
            13, R"(<dataimport headfields="MB002|MB019"><record><head><row MB002="2451" MB019=")" +
                    QString(128, u'长') + R"("/></head></record></dataimport>)"};
        Start(language);
        // Call still holds the overlong remark, yet the answer is about the missing right, so the
        // right is checked before the record's contents. The user is put back afterwards, or the
        // next language would start as VIEWER.
        const QString user = std::exchange(suite.Options.User, "VIEWER");
        Start(language);
        suite.Options.User = user;
        const QStringList texts = dialogs.TakeTexts();
        EXPECT_THAT(
            texts,
            ElementsAre(In(language, "要导入的文件中，元素<record>没有head/row。",
                           "要導入的文件中，元素<record>沒有head/row。",
                           "The element <record> of the document to import has no head/row."),
                        In(language, "要导入的文件不是XML：第1行开始与结束标记不符，或缺少结束标记。",
                           "要導入的文件不是XML：第1行開始與結束標記不符，或缺少結束標記。",
                           "The document to import is not XML: On line 1, a start tag and its end tag "
                           "differ, or an end tag is missing."),
                        In(language, "本程序没有要导入的字段“NOPE”。", "本程序沒有要導入的字段“NOPE”。",
                           "This program has no field \"NOPE\" to import."),
                        In(language, "记录“2451”未导入：“备注”最多容纳255个字节，要导入的有256个。",
                           "記錄“2451”未導入：“備註”最多容納255個字節，要導入的有256個。",
                           "The record \"2451\" was not imported: \"Remark\" holds at most 255 bytes, "
                           "and the text to import has 256."),
                        In(language, "您没有新增记录的权限，无法导入。", "您沒有新增記錄的權限，無法導入。",
                           "You have no right to add records, so none were imported.")));
    }
    suite.Options.Call = {};
}

TEST_F(InterfaceLanguage, TheTitleTheLookupsAndTheirRefusalsNameWhatTheyAreFor) {
    const struct {
        Language Reader;
        QString Caption;
        QStringList Lookups;  // of the document type, the voucher type and the remark
        QString Refusal;      // of an unknown voucher type
    } kWords[] = {
        {Language::Simplified,
         "分录性质设置-销退成本[示范电器]",
         {"单别信息查询|编号|名称", "单别信息查询|编号|名称", "常用语查询|编号|常用语"},
         "[凭证单别]不存在，或其单据性质不适用。请重新输入或按F2查询。"},
        {Language::Traditional,
         "分錄性質設置-銷退成本[示範電器]",
         {"單別信息查詢|編號|名稱", "單別信息查詢|編號|名稱", "常用語查詢|編號|常用語"},
         "[憑證單別]不存在，或其單據性質不適用。請重新輸入或按F2查詢。"},
        {Language::English,
         "Journal Entry Settings - Sales Return Cost [示范电器]",
         {"Document Types|Code|Name", "Voucher Types|Code|Name", "Phrases|Code|Phrase"},
         "[Voucher Type] is unknown, or of another nature. Type another, or press F2 to look one up."},
    };
    for (const auto& words : kWords) {
        SCOPED_TRACE(LanguageTag(words.Reader).toStdString());
        EXPECT_EQ(Start(words.Reader).Caption(), words.Caption);
        Key(Qt::Key_F5);
        QStringList lookups;
        for (const QString edit : {"edMB002", "edMB003", "edMB019"}) {
            // The expectation is registered before F2 is pressed, because the list runs inside
            // that key press. The handler closes it with Escape, which lets the key press return
            // without choosing anything.
            dialogs.Expect<suite::TPickList>([&](suite::TPickList& list) {
                QStringList texts{list.Caption()};
                for (const auto& column : *list.lstRows->Columns())
                    texts += column->Caption();
                // Caption and column headings become one string, such as Phrases|Code|Phrase, so a
                // single comparison covers both.
                lookups += texts.join('|');
                Press(list, Qt::Key_Escape);
            });
            FocusOn(edit);
            Key(Qt::Key_F2);
        }
        EXPECT_EQ(lookups, words.Lookups);

        // The box opens while the value is being entered, so its answer has to be ready first.
        dialogs.Answer();
        Enter("edMB003", "2451");
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{words.Refusal});
    }
}

TEST_F(InterfaceLanguage, ADamagedLanguageTableIsReportedOnceAndMessagesComeUnconverted) {
    Start(Language::Traditional);
    suite.Stop();
    const QString table = suite.Path("Language");
    QByteArray entries = ReadFile(table);
    entries.insert(entries.indexOf('\n') + 1, "BIG5_bad=$ZZZZ\r\n");
    WriteFile(table, entries);

    Start(Language::Traditional);
    dialogs.AcceptAll();
    Key(Qt::Key_F5);
    Enter("9999");
    Enter("9998");
    // The warning is worded without the table, its button too; the messages after it are not converted.
    ASSERT_FALSE(dialogs.Boxes().empty());
    EXPECT_EQ(dialogs.Boxes().front().Buttons, QStringList{"確定"});
    // The field name is passed in Traditional, but the sentence around it stays as the server
    // stores it. Two wrong entries give this text twice, while the warning comes once.
    const QString unconverted = suite.Message("E100007", "單別");
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre("文件" + NativePath(table) +
                                                     "第2行的“BIG5_bad=$ZZZZ”不是有效的字符代碼，"
                                                     "以後的信息將不經簡繁轉換顯示。",
                                                 unconverted, unconverted));
}

// The window and another client of one server, each in its own language.
TEST_F(InterfaceLanguage, ARefusedSaveReachesEachClientInItsLanguageAlone) {
    const int port = suite.StartServer();
    const std::pair<Language, Language> kPairs[] = {
        {Language::Simplified, Language::English},
        {Language::Traditional, Language::Simplified},
        {Language::English, Language::Traditional},
    };
    dialogs.AcceptAll();
    for (const auto& [window, other] : kPairs) {
        SCOPED_TRACE(LanguageTag(window).toStdString());
        Start(window);
        // The optional lets the client outlive the block below. Its language is chosen by the
        // thread's language while it connects, and it keeps that language after the block has
        // ended, as the refusals at the end of the loop show.
        std::optional<Client> rival;
        {
            const ThreadLanguage speaks(other);
            rival.emplace(port);
        }
        // Both clients read the records before either one saves. That makes the window's copy out
        // of date once the other client has stored its remark.
        rival->Records->Open();

        Key(Qt::Key_F7);
        Fill(Reach("edMB019"), "mine");
        rival->Edit("2401", "theirs");
        // The other client must save first and succeed; the window's F12 is then the save that
        // conflicts.
        EXPECT_EQ(rival->Save(), "");
        Key(Qt::Key_F12);
        const QStringList texts = dialogs.TakeTexts();
        EXPECT_THAT(texts, testing::Contains(
                               In(window, "这笔记录已被其他用户更改，请重新查询后再试。",
                                  "這筆記錄已被其他用戶更改，請重新查詢後再試。",
                                  "Another user has changed this record. Query it again, then retry.")));

        // A setting for 2402 exists already, so this time the other client is refused, and it must
        // read the reason in its own language and not in the window's.
        rival->Add("2402");
        EXPECT_EQ(rival->Save(), In(other, "这个单别的设置已经存在。", "這個單別的設置已經存在。",
                                    "This document type has its setting already."));
    }
}

}  // namespace
}  // namespace tessor::kit

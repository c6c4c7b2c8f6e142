/*
 * Feeds import documents to the program and checks which records reach PKVMB and what the user is
 * told. Record and Document build the XML, Run hands it to a fresh launch in this process and
 * returns the message texts, and Imported reads the stored keys back. The first test goes through
 * the real shell executable and a file instead. A key above 2450 counts as imported, so Run clears
 * that range before it launches.
 */
#include <QProcess>

#include "platform/system/Files.h"
#include "scenarios/Desk.h"

namespace tessor::kit {
namespace {

class Import : public Desk {
protected:
    static constexpr int kImportMode = 13;

    static QString Record(const QString& documentType, const QString& voucherType = "9101",
                          const QString& body = {}) {
        // The three values go into one arg call, which replaces the markers in a single pass, so a
        // percent sign in a value is not taken for a marker. MB019 is escaped here and must come
        // back from the table as 甲 & 乙.
        return QString(R"(<record><head><row MB002="%1" MB003="%2" MB009="6601" MB008="6601" UDF51="12.5" )"
                       R"(MB019="甲 &amp; 乙" MB018="123456"/></head>%3</record>)")
            .arg(documentType, voucherType, body);
    }
    static QString Document(const QString& records) {
        return R"(<dataimport headfields="MB002|MB003|MB009|MB008|MB018|MB019|UDF51" bodyfields="A">)" +
               records + "</dataimport>";
    }
    // Answers the texts of the message boxes, each of which is a box of the window.
    QString Run(const QString& document) {
        suite.Stop();
        // Several tests call Run in a loop, and rows left by the previous round would show up in
        // Imported, which uses the same bound.
        suite.Execute("DELETE FROM PKVMB WHERE MB002 > '2450'");
        suite.Options.Call = {kImportMode, document};
        // The answers must be set before the launch, because the import and its boxes run inside
        // it.
        dialogs.AcceptAll();
        suite.Launch();
        for (const DialogScript::Box& box : dialogs.Boxes())
            EXPECT_EQ(box.Caption, "分录性质设置-销退成本[示范电器]") << box.Text.toStdString();
        return dialogs.TakeTexts().join('\n');
    }
    QString Imported() const {
        return suite.Query("SELECT MB002 FROM PKVMB WHERE MB002 > '2450' ORDER BY 1");
    }
};

TEST_F(Import, TheShellImportsAFileAndEnds) {
    const QString file = suite.Path("导入.xml");
    WriteFile(file, Document(Record("2451") + Record("2452", "9102") + Record("2901")).toUtf8());
    // The mode is kImportMode as text, and the @ before the path makes the parameter name a file
    // instead of holding the document itself.
    QStringList arguments{"--home", suite.Path(), "--mode", "13", "--param", '@' + file};
    if (kEarlierBuild)
        arguments += "--earlier";

    QProcess shell;
    shell.start(ProgramPath("tessor-shell"), arguments);
    // The exit code and the table mean something only once the process has ended, so a timeout
    // stops the test here.
    ASSERT_TRUE(shell.waitForFinished());

    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_EQ(Imported(), "2451;2452;2901");
    // MB021, CREATOR and FLAG are not in the document; the program fills them in.
    EXPECT_EQ(suite.Setting("2452", "MB003,MB018,MB019,UDF51,MB021,CREATOR,FLAG"),
              "9102|123456|甲 & 乙|12.5|Y|ADMIN|1");
}

TEST_F(Import, StopsAtARefusedRecordAndKeepsTheEarlierOnes) {
    // Each refused record stands between 2451 and 2453. Finding 2451 alone shows that the earlier
    // record stays and that the import does not go on to the later one. An empty MB003 and a
    // missing one are different cases with different messages. The long remark has 128 characters
    // of two bytes each, 256 in all, one more than fits.
    const std::pair<QString, QString> cases[] = {
        {Record("9999"), suite.Message("E100007", "单别")},
        {Record("2401"), suite.Message("E000002", "单别")},
        {Record("2452", ""), Required("凭证单别")},
        {Record("2452").remove(R"(MB003="9101")"), "元素<row>缺少属性“MB003”。"},
        {"<record/>", "要导入的文件中，元素<record>没有head/row。"},
        {Record("2452", "9101", R"(<body><row A="1"/></body>)"), "本程序没有可导入的明细记录。"},
        // A text is stored whole or not at all.
        {Record("2452").replace("甲 &amp; 乙", QString(128, u'长')),
         "记录“2452”未导入：“备注”最多容纳255个字节，要导入的有256个。"},
        {Record("2452").replace("甲 &amp; 乙", "nul&#0;char"),
         "记录“2452”未导入：“备注”的值含有不能保存的空字符。"},
    };
    for (const auto& [refused, message] : cases) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_EQ(Run(Document(Record("2451") + refused + Record("2453"))), message);
        EXPECT_EQ(Imported(), "2451");
        EXPECT_FALSE(suite.IsClosed());
        // Nothing of the refused record is left for a save.
        EXPECT_EQ(Mode(), "浏览");
        Key(Qt::Key_F12);
        EXPECT_EQ(Imported(), "2451");
    }
}

TEST_F(Import, AFieldThatTheTableLacksIsNamed) {
    // The unknown name is in the field list, not in a record, so the import is refused as a whole
    // and even the valid 2451 is not stored.
    const QString document =
        Document(Record("2451")).replace(R"(headfields="MB002|MB003)", R"(headfields="MB002|NOPE|MB003)");
    EXPECT_EQ(Run(document), "本程序没有要导入的字段“NOPE”。");
    EXPECT_EQ(Mode(), "浏览");
    Key(Qt::Key_F12);
    EXPECT_EQ(Imported(), "");
}

TEST_F(Import, TextsOfATraditionalInterfaceAreStoredInSimplified) {
    suite.Options.InterfaceLanguage = Language::Traditional;
    EXPECT_EQ(Run(Document(Record("2451").replace("甲 &amp; 乙", "單據備註"))), "");
    EXPECT_EQ(suite.Setting("2451", "MB019"), "单据备注");
}

// Unlike a record that the program itself refuses, one refused by the server does not stop the
// import: 2453 is stored after 2452 fails, and the window closes at the end. The trigger's text,
// no, ends each line of the message.
TEST_F(Import, ARecordThatTheServerRefusesIsToldByItsKeyAndLeftOut) {
    suite.Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON PKVMB WHEN new.MB002 IN ('2452', '2454') "
        "BEGIN SELECT raise(ABORT, 'no'); END");
    EXPECT_EQ(Run(Document(Record("2451") + Record("2452") + Record("2453") + Record("2454"))),
              "记录“2452”未导入：无法写入数据库：no。\n记录“2454”未导入：无法写入数据库：no。");
    EXPECT_EQ(Imported(), "2451;2453");
    EXPECT_TRUE(suite.IsClosed());
}

TEST_F(Import, WithoutADocumentTheWindowOpensAsUsual) {
    const std::pair<QString, std::string> cases[] = {
        {"", "^$"},
        {"MB002,MB003\n2451,9101", "^要导入的文件不是XML：第2行没有根元素。$"},
        {Document(Record("2451")).chopped(4),
         "^要导入的文件不是XML：第1行开始与结束标记不符，或缺少结束标记。$"},
        {"<other/>", "^要导入的文件没有<dataimport>元素。$"},
    };
    // Cutting four characters leaves the closing tag unfinished. An empty document is no import at
    // all, so its pattern demands that no box appeared.
    for (const auto& [document, message] : cases) {
        EXPECT_THAT(Run(document).toStdString(), testing::ContainsRegex(message));
        EXPECT_EQ(Imported(), "");
        EXPECT_EQ(Mode() + Counter(), "浏览1/50");
    }
}

TEST_F(Import, NeedsTheRightToAddAndSaysSo) {
    suite.Options.User = "VIEWER";
    EXPECT_EQ(Run(Document(Record("2451"))), "您没有新增记录的权限，无法导入。");
    EXPECT_EQ(Imported(), "");
    EXPECT_FALSE(suite.IsClosed());
}

}  // namespace
}  // namespace tessor::kit

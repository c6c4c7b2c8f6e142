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
        return QString(R"(<record><head><row MB002="%1" MB003="%2" MB009="6601" MB008="6601" UDF51="12.5" )"
                       R"(MB019="甲 &amp; 乙" MB018="1234561"/></head>%3</record>)")
            .arg(documentType, voucherType, body);
    }
    static QString Document(const QString& records) {
        return R"(<dataimport headfields="MB002|MB003|MB009|MB008|MB018|MB019|UDF51" bodyfields="A">)" +
               records + "</dataimport>";
    }
    // Answers the texts of the message boxes.
    QString Run(const QString& document) {
        suite.Stop();
        suite.Execute("DELETE FROM PKVMB WHERE MB002 > '2450'");
        suite.Options.Call = {kImportMode, document};
        dialogs.AcceptAll();
        suite.Launch();
        return dialogs.TakeTexts().join('\n');
    }
    QString Imported() const {
        return suite.Query("SELECT MB002 FROM PKVMB WHERE MB002 > '2450' ORDER BY 1");
    }
};

TEST_F(Import, TheShellImportsAFileAndEnds) {
    const QString file = suite.Path("导入.xml");
    WriteFile(file, Document(Record("2451") + Record("2452", "9102") + Record("2901")).toUtf8());
    QStringList arguments{"--home", suite.Path(), "--mode", "13", "--param", '@' + file};
    if (kEarlierBuild)
        arguments += "--earlier";

    QProcess shell;
    shell.start(ProgramPath("tessor-shell"), arguments);
    ASSERT_TRUE(shell.waitForFinished());

    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_EQ(Imported(), "2451;2452;2901");
    EXPECT_EQ(suite.Setting("2452", "MB003,MB018,MB019,UDF51,MB021,CREATOR,FLAG"),
              "9102|123456|甲 & 乙|12.5|Y|ADMIN|1");
}

TEST_F(Import, StopsAtARefusedRecordAndKeepsTheEarlierOnes) {
    const std::pair<QString, QString> cases[] = {
        {Record("9999"), suite.Message("E100007")},
        {Record("2401"), suite.Message("E000002", "单别")},
        {Record("2452", ""), Required("凭证单别")},
        {Record("2452").remove(R"(MB003="9101")"), "The element <row> lacks the attribute \"MB003\""},
        {"<record/>", "The element <record> of the document to import has no head/row"},
        {Record("2452", "9101", R"(<body><row A="1"/></body>)"),
         "This program has no detail records to import"},
    };
    for (const auto& [refused, message] : cases) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_EQ(Run(Document(Record("2451") + refused + Record("2453"))), message);
        EXPECT_EQ(Imported(), "2451");
        EXPECT_FALSE(suite.IsClosed());
    }
}

TEST_F(Import, ARecordThatTheServerRefusesIsReportedAndLeftOut) {
    suite.Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON PKVMB WHEN new.MB002 = '2452' "
        "BEGIN SELECT raise(ABORT, 'no'); END");
    EXPECT_TRUE(
        Run(Document(Record("2451") + Record("2452") + Record("2453"))).endsWith(suite.Message("E000008")));
    EXPECT_EQ(Imported(), "2451;2453");
    EXPECT_TRUE(suite.IsClosed());
}

TEST_F(Import, WithoutADocumentTheWindowOpensAsUsual) {
    const std::pair<QString, std::string> cases[] = {
        {"", "^$"},
        {"MB002,MB003\n2451,9101", "^The document to import is not XML: ."},
        {Document(Record("2451")).chopped(4), "^The document to import is not XML: ."},
        {"<other/>", "has no <dataimport> element$"},
    };
    for (const auto& [document, message] : cases) {
        EXPECT_THAT(Run(document).toStdString(), testing::ContainsRegex(message));
        EXPECT_EQ(Imported(), "");
        EXPECT_EQ(Mode() + Counter(), "浏览1/50");
    }
}

TEST_F(Import, NeedsTheRightToAdd) {
    suite.Options.User = "VIEWER";
    Run(Document(Record("2451")));
    EXPECT_EQ(Imported(), "");
}

}  // namespace
}  // namespace tessor::kit

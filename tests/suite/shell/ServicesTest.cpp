// The members of the shell that need no window, with the texts that a program sends.
#include <gmock/gmock.h>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/core/Strings.h"
#include "platform/remote/Wire.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/Xml.h"

namespace tessor::kit {
namespace {

// Arrays as [a,b], to any depth.
QString Printed(const Variant& value) {
    // A value that is no array ends the recursion. An empty array prints as [], so it differs from
    // an empty value, which prints as nothing.
    if (!value.IsArray())
        return value.ToTextOrEmpty();
    QStringList items;
    for (const Variant& item : value.Items())
        items << Printed(item);
    return '[' + items.join(',') + ']';
}

// The suite is a base class, so a test can change Options between Stop and the next call, which
// then works under the new user or language.
class Services : public testing::Test, public Suite {
protected:
    // The result, or "false".
    QString Ask(const char* member, const char* table, const char* number, const QStringList& params) {
        // The member returns whether it found something and writes what it found through ByRef, so
        // result counts only when the returned value is true.
        Variant result;
        const Variant found =
            Manager()
                .Get("Com_Validator")
                .Call(member, table, number, "DEMO", VarArrayOfTexts(params), ByRef(result));
        return found.ToBool() ? Printed(result) : "false";
    }

    // One member serves every request, told apart by name, with the parameters packed into a
    // single array whose length depends on that name.
    Variant Run(const char* name, std::vector<Variant> params) {
        return Manager()
            .Get("Com_Counter")
            .Call("GETCOUNTER", name, VarArrayOf(std::move(params)), VarArrayOf({"DEMO", "DEMO"}));
    }

    void Transact(const QStringList& statements) { Run("TransactionSQL", {VarArrayOfTexts(statements), ""}); }
};

TEST_F(Services, ValidatorKnowsEveryCheck) {
    Execute("INSERT INTO DOCUS VALUES ('发出', 'ADMIN', 'PKVI17', '', '20240101', 0)");
    // Several rows come in pairs that differ in one parameter, so that a check which ignored it
    // would fail: the same document is found for ADMIN and not for CLERK, and 2450 exists where
    // 2451 does not. The parameter with quotes has to be matched as plain text, and so finds
    // nothing.
    const struct {
        const char* Table;
        const char* Number;
        QStringList Params;
        const char* Result;
    } kChecks[] = {
        {"ADMMB",
         "06",
         {"PKVI17", "DEMO"},
         "[分录性质设置-销退成本,PKVR17,PKV,,,,,N,W,Journal Entry Settings - Sales Return Cost]"},
        {"DOCUS", "01", {"发出", "ADMIN", "PKVI17"}, "[发出]"},
        {"DOCUS", "01", {"发出", "CLERK", "PKVI17"}, "false"},
        {"F2LINK", "01", {"1", "CMSME", "01"}, "[CMSME,01]"},
        {"INVMB", "12", {"K-1700"}, "[DOC002,A]"},
        {"CMSMV", "07", {"QP-07"}, "[DOC001,A]"},
        {"CMSMQ", "22", {"2460", "24", "29", ""}, "[出口寄售退]"},
        {"CMSMQ", "22", {"2901", "24", "29", ""}, "[多角销退单]"},
        {"CMSMQ", "22", {"9101", "24", "29", ""}, "false"},
        {"CMSMQ", "22", {"' OR ''='", "24", "29", ""}, "false"},
        {"CMSMQ", "25", {"9101", "91", "1"}, "[记账凭证]"},
        {"CMSMQ", "25", {"2401", "91", "1"}, "false"},
        {"ACTMA", "06", {"6601"}, "[销售费用]"},
        {"ACTMA", "06", {"14"}, "false"},
        {"PKVMB", "02", {"24", "2450", "2"}, "[2450]"},
        {"PKVMB", "02", {"24", "2451", "2"}, "false"},
    };
    for (const auto& [table, number, params, result] : kChecks)
        EXPECT_EQ(Ask("CheckValue", table, number, params), result) << table << ' ' << number;

    EXPECT_TRUE(
        Ask("QueryData", "ADMMD", "03", {"PKVMB"}).startsWith("[[UDF01,核准文号,Approval No.],[UDF02,"));
    EXPECT_TRUE(Ask("QueryData", "NUMFD", "01", {"PKVMB"}).endsWith("[UDF62,16,6]]"));
    EXPECT_EQ(Ask("QueryData", "NUMFD", "01", {"OTHER"}), "false");
    // A check that does not exist is an error, not "false", which would look like a value that was
    // refused.
    EXPECT_THROW(Ask("CheckValue", "ACTMA", "99", {}), Exception);

    Stop();
    Options.InterfaceLanguage = suite::Language::Traditional;
    // The question is asked in Traditional characters and the row is stored in Simplified ones.
    // The match succeeds, and the answer comes back as stored.
    EXPECT_EQ(Ask("CheckValue", "DOCUS", "01", {"發出", "ADMIN", "PKVI17"}), "[发出]");
    EXPECT_TRUE(FileExists(Path("Language")));
}

TEST_F(Services, ValidatorCountsOnFromTheHighestNumber) {
    // The two column names are the nature and the number. The result is the highest number of that
    // nature with the given prefix, plus one.
    const auto next = [&](const char* table, const char* nature, const char* prefix) {
        Variant number;
        Manager()
            .Get("Com_Validator")
            .Call("QueryMaxSeq", table, "MB001,MB002", VarArrayOf({nature, ""}), prefix, "PKVI17", "DEMO",
                  ByRef(number));
        return number.ToText();
    };
    // The highest 24 number is 2450, so 2451 follows. Nature 29 has none that starts with 2, so
    // counting begins at 001 after the prefix, and a prefix of a whole date is treated alike.
    EXPECT_EQ(next("PKVMB", "24", "2"), "2451");
    EXPECT_EQ(next("PKVMB", "29", "2"), "2001");
    EXPECT_EQ(next("PKVMB", "24", "20240301"), "20240301001");
    // The table name becomes part of the statement, so anything but a single name has to be
    // refused.
    EXPECT_THROW(next("PKVMB, USERS", "24", ""), Exception);
}

TEST_F(Services, CounterRunsTheProgramsQueries) {
    // Columns picks what is returned, and in which order, from what the statement selects: the
    // first query selects four columns and gives back two. A query without rows gives an empty
    // value, not an empty array.
    const struct {
        const char* Sql;
        const char* Columns;
        const char* Rows;
    } kQueries[] = {
        {"SELECT MB002,MB011,MB012,MB013 FROM ADMMB WHERE MB001='PKVI17'", "MB002,MB012",
         "[[分录性质设置-销退成本,]]"},
        {"SELECT top 1 MF001,MF003,MF004,MF005,MF006 FROM $$CMSMF CMSMF WHERE MF001='CNY'", "MF001,MF004",
         "[[CNY,2]]"},
        {" SELECT DISTINCT KeyValues FROM ATTACH WHERE Parent = 'PKVI17' AND CompanyID = 'DEMO'", "KeyValues",
         "[[24||2402||2],[24||2404||2]]"},
        {"SELECT * FROM ADMMR AS ADMMR  WHERE MR001='PKVI17' and (MR004='MB003' or MR005='MB003')  order by "
         "MR011",
         "MR002,MR003,MR004,MR005,MR006,MR007,MR008,MR009,MR010,MR011",
         "[[01,,MB003,MB003,PKVI17,MB003,MB003,,,0]]"},
        {" SELECT TL006,TL013,TL012 FROM $$ADMTK ADMTK  LEFT JOIN $$ADMTL ADMTL ON TK001 = TL001 AND TL010 = "
         "'Y'  WHERE "
         " TL012 <> ''  AND TK003 = 'Y' AND TL005 = 'Z01' AND TL003 = 'PKVI17' ORDER BY TL011 ",
         "TL006,TL012", "[[UDF03,PKVMB.UDF02C]]"},
        {"select NT001,NT002 from WARRANT where UPPER(NT001) like '%PKVR17%' order by NT002", "NT002",
         "[[标准格式],[简要格式]]"},
        {" SELECT top  1  MC006,MC009 \r FROM  $$EFSMC \r WHERE MC001='PKVI17' AND (MC002='2404' OR "
         "MC002='****') \r"
         " ORDER  BY  MC002 DESC  ",
         "MC006,MC009", "[[Y,QA]]"},
        {" SELECT   MQ003 FROM  DEMO..ADMMQ  ADMMQ  WHERE MQ001='NONE'", "MQ003", ""},
    };
    for (const auto& [sql, columns, rows] : kQueries)
        EXPECT_EQ(Printed(Run("SimpleSQL", {sql, columns})), rows) << sql;
    // Asking for a column that the statement does not select is an error, not a blank.
    EXPECT_THROW(Run("SimpleSql", {"SELECT MB001 FROM ADMMB", "MB099"}), EDatabaseError);

    // The query text is itself data, stored in ADMTL, and is run with the value D02 filled in. A
    // value containing a quote stays a value and matches no row.
    const QString expression = Query("SELECT TL013 FROM ADMTL");
    EXPECT_EQ(Printed(Run("QueryUDFData", {expression, "", "DEMO", "N", VarArrayOf({"D02"})})), "[[销售部]]");
    EXPECT_TRUE(Run("QueryUDFData", {expression, "", "DEMO", "N", VarArrayOf({"' OR 1 --"})}).IsEmpty());

    const Variant parameters = Manager().Get("Com_Counter").Call("GetSysInfo", "DEMO");
    // The first index picks the field and the second the entry, so both reads concern the same
    // parameter.
    EXPECT_EQ(Printed(VarArrayOf({parameters.At(0, 2), parameters.At(1, 2)})), "[SYS002,/]");
    EXPECT_TRUE(Manager().Get("Com_Counter").Call("GetSysInfo", "OTHER").IsEmpty());
}

TEST_F(Services, CounterChangesNothingButAttachments) {
    const QString removal = "DELETE FROM ATTACH WHERE KeyValues = '24||2404||2'";
    for (const QString& sql : {QString("DELETE FROM PKVMB"), QString("DROP TABLE ADMMB"), QString("COMMIT"),
                               QString("PRAGMA journal_mode = OFF"), "ATTACH '" + Path("made") + "' AS other",
                               "VACUUM INTO '" + Path("made") + "'"}) {
        EXPECT_THROW(Run("SimpleSql", {sql, "X"}), Exception) << qPrintable(sql);
        // The permitted removal comes first, so it may already have run when the second statement
        // is refused. The count of 3 attachments below shows that it was undone with the rest.
        EXPECT_THROW(Transact({removal, sql}), Exception) << qPrintable(sql);
    }
    // With RETURNING a deletion yields rows as a query does, so having a result is not enough to
    // pass as one.
    EXPECT_THROW(Run("SimpleSql", {removal + " RETURNING Parent", "Parent"}), Exception);
    // ATTACH and VACUUM INTO would each create this file, even though no table changed.
    EXPECT_FALSE(FileExists(Path("made")));
    EXPECT_EQ(Query("SELECT (SELECT count(*) FROM PKVMB), count(*) FROM ATTACH"), "50|3");

    Transact({removal});
    EXPECT_EQ(Query("SELECT KeyValues FROM ATTACH"), "24||2402||2");
    // The right to change attachments depends on the user too, and VIEWER lacks it for a statement
    // of the permitted kind.
    Stop();
    Options.User = "VIEWER";
    EXPECT_THROW(Transact({"DELETE FROM ATTACH"}), Exception);
}

TEST_F(Services, UserSettingsFallBackToThoseForAllPrograms) {
    // The settings of a section arrive as XML text. A name that is not there reads as an empty
    // text, which the last check relies on.
    const auto read = [&](const char* program, const char* section, const char* name) {
        const QString xml = Run("GetUserDefine", {"DEMO", Options.User, program, section}).ToText();
        return XmlDocument::FromText(xml).Root().Child(name).Text();
    };
    const auto write = [&](const QString& scope, const char* path, const char* value) {
        Run("SetUserDefine", {"DEMO", Options.User, scope, path, value});
    };
    // Twenty asterisks in place of a program's name stand for all programs.
    const QString all(20, '*');
    // The angle brackets have to survive being stored in XML and read back as plain text.
    write(all, "Input/Colour", "<all>");
    write("PKVI17", "Input/Colour", "own");
    // With the path "." the value is XML, merged into what is there: Input/Colour, written before,
    // is still found afterwards.
    write(all, ".", "<Numbers Enabled=\"True\">  <Zero>False</Zero></Numbers>");
    EXPECT_EQ(read("PKVI17", "Input", "Colour"), "own");
    EXPECT_EQ(read("PKVI18", "Input", "Colour"), "<all>");
    EXPECT_EQ(read("PKVI17", "Numbers", "Zero"), "False");
    // A later value for all programs also replaces the one that PKVI17 had set for itself, so the
    // fallback is not simply a matter of the narrower scope winning.
    write(all, "Input/Colour", "newer");
    EXPECT_EQ(read("PKVI17", "Input", "Colour"), "newer");
    // Neither broken XML nor a path that cannot name an element may be stored, since the settings
    // could not be parsed again.
    EXPECT_THROW(write(all, ".", "<open"), Exception);
    EXPECT_THROW(write(all, "Input/<", ""), Exception);

    Stop();
    Options.User = "CLERK";
    EXPECT_EQ(read("PKVI17", "Input", "Colour"), "");
}

TEST_F(Services, MessagesFollowTheLanguageWithTheSamePlaceholders) {
    const TIniFile table(Path("Messages.ini"));
    // The keys are taken from the Chinese section itself, so a message added there without an
    // English text makes the loop below fail.
    const QStringList chinese = table.ReadSectionValues("CHS");
    EXPECT_EQ(Message("E000003", "单别"), "[单别]不可空白，请输入。");
    EXPECT_EQ(Message("E999999"), "E999999");
    EXPECT_FALSE(FileExists(Path("Language")));

    Stop();
    Options.InterfaceLanguage = suite::Language::English;
    for (const QString& line : chinese) {
        // Passing "%s" as the argument puts the placeholder back where it was, so it can still be
        // counted. A missing message would come back as its own code, which the next check
        // excludes.
        const QString english = Message(NamePart(line), "%s");
        EXPECT_NE(english, NamePart(line));
        EXPECT_EQ(english.count("%s"), line.count("%s")) << qPrintable(line);
    }
    Stop();
    // With no language given, the one chosen last still holds, so the text is English and not the
    // Chinese of a first start.
    Options.InterfaceLanguage.reset();
    EXPECT_EQ(Message("C000001"), "Delete this record?");
}

TEST_F(Services, DocumentStoreHandsOutACopy) {
    Shell();
    const auto checkOut = [](const char* document, Variant& result) {
        return CreateAutomationObject("OrvnC.OrvnClass1")
            .Call("CheckOut", VarArrayOf({"ADMIN", "R", document, "A", ""}), ByRef(result));
    };
    Variant result;
    // The second round checks out a document whose copy may already be there, and that must not
    // make it fail.
    for (int time = 0; time < 2; ++time) {
        ASSERT_EQ(checkOut("DOC001", result), Variant(0));
        EXPECT_NE(result[0].ToText(), Path("Documents/returns-policy.txt"));
        EXPECT_EQ(ReadFile(result[0].ToText()), ReadFile(Path("Documents/returns-policy.txt")));
    }
    // The stored name now leads out of the documents folder to a file of the installation. The
    // answer is the same -1 as for an unknown document.
    Execute("UPDATE DOCUMENTS SET FileName = '../registry.ini'");
    EXPECT_EQ(checkOut("DOC001", result), Variant(-1));
    EXPECT_EQ(checkOut("DOC999", result), Variant(-1));
}

TEST_F(Services, OutliveTheirServer) {
    StartServer();
    EXPECT_EQ(Ask("CheckValue", "ACTMA", "06", {"1405"}), "[库存商品]");

    KillServer();
    DialogScript dialogs;
    // The failing call shows its message before it throws, so the answer has to be prepared first.
    dialogs.Answer();
    EXPECT_THROW(Ask("CheckValue", "ACTMA", "06", {"1405"}), ESocketError);
    EXPECT_TRUE(dialogs.TakeTexts().join("").contains("应用服务器"));
    // Messages do not depend on the server and can still be read while it is gone.
    EXPECT_EQ(Message("C000001"), "确定要删除这笔记录吗？");

    // There is no Stop in between, so the same shell has to find the new server by itself.
    StartServer();
    EXPECT_EQ(Ask("CheckValue", "ACTMA", "06", {"1405"}), "[库存商品]");
}

}  // namespace
}  // namespace tessor::kit

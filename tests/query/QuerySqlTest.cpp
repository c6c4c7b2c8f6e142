/*
 * Compares the SQL text made from a user's query with the exact text expected, blanks included, so
 * no database is needed. Grid rows go through a syntax that maps labels and operators to
 * expressions. Free conditions and sort lists go through a QueryTable, which turns the name of a
 * column into its expression. Input that cannot be used yields an empty text, or an empty optional
 * where a column is asked for.
 */
#include "query/QuerySql.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"

namespace tessor {
namespace {

// Gives the fields, the operators as caption and code, the date style and the date separator.
// "Text" and "text" differ only in case: a row labelled " TEXT " gets T.F1, the earlier one. The
// blanks around B.MA003 are deliberate input too; the one in front is dropped from the result and
// the one behind is kept.
GridSyntax SampleSyntax(TDateStyle style = kYearMonthDay) {
    return {
        {
            {"Text", "T.F1"},
            {"Number", "T.F2", ftFloat},
            {"Kind", "T.F3", ftString, DateKind::None, {}, {"One\t1", "Two\t2"}},
            {"Day", "T.F4", ftString, DateKind::Date},
            {"Month", "T.F5", ftString, DateKind::YearMonth},
            {"Joined", " B.MA003 "},
            {"text", "T.F6"},
        },
        {"等于\t=", "大于或等于\t>=", "不等于\t<>", "起始于\tLLIKE", "终止于\tRLIKE", "包含\tILIKE",
         "存在于\tIN"},
        style,
        "/",
    };
}

// A plain aggregate, so a case can be written as the braces of a row followed by its SQL.
struct RowCase {
    GridRow Row;
    const char* Sql;
};

void ExpectRows(std::initializer_list<RowCase> cases) {
    // The row's cells are joined as the failure message, since many cases share this one check.
    for (const auto& [row, sql] : cases)
        EXPECT_EQ(RowToSQL(row, SampleSyntax()), sql) << (row.Label + row.Operator + row.Value).toStdString();
}

// The operator may be given by caption or by code, in any case and with blanks around it. Text is
// quoted and its quotes doubled, and numbers stay bare: 05 becomes 5 and 1.50 becomes 1.5, while a
// list keeps 2.50 as typed.
TEST(GridSql, WritesARowByItsOperatorAndFieldType) {
    // The like operators differ in where the percent sign goes: LLIKE gives 'x%', RLIKE '%x' and
    // ILIKE '%x%'. A field with choices stores the code, so "Two" becomes '2'; in a list, "two" in
    // small letters matches no choice and is kept as text.
    ExpectRows({
        {{"Text", "等于", "A01", "AND"}, "T.F1 = 'A01' AND"},
        {{" TEXT ", " <> ", " a ", " or "}, "T.F1 <> ' a ' OR"},
        {{"Text", "起始于", "O'K", "AND"}, "T.F1 like 'O''K%' AND"},
        {{"Text", "终止于", "x", "AND"}, "T.F1 like '%x' AND"},
        {{"Text", "ilike", "x", "AND"}, "T.F1 like '%x%' AND"},
        {{"Text", "存在于", " a, b ,c ", "AND"}, "T.F1 IN ('a','b','c') AND"},
        {{"Text", "in", "a,,b", "AND"}, "T.F1 in ('a','','b') AND"},
        {{"Number", "大于或等于", "05", "OR"}, "T.F2 >= 5 OR"},
        {{"Number", "等于", "1.50", "AND"}, "T.F2 = 1.5 AND"},
        {{"Number", "起始于", "012", "AND"}, "T.F2 like '12%' AND"},
        {{"Number", "包含", "abc", "AND"}, "T.F2 like '%%' AND"},
        {{"Number", "存在于", " 1, 2.50 ", "AND"}, "T.F2 IN (1,2.50) AND"},
        {{"Kind", "等于", "Two", "AND"}, "T.F3 = '2' AND"},
        {{"Kind", "存在于", "One, two", "AND"}, "T.F3 IN ('1','two') AND"},
        {{"Day", "等于", "2024/3/5", "AND"}, "T.F4 = '20240305' AND"},
        {{"Month", "等于", "2024/03", "AND"}, "T.F5 = '202403' AND"},
        {{"Joined", "等于", "x", "AND"}, "B.MA003  = 'x' AND"},
    });
}

// A row without a known label, an operator or a fitting value vanishes together with its
// connector. A number needs digits, and a full date needs its day: 2024/3 is not enough.
TEST(GridSql, AnIncompleteRowGivesNoCondition) {
    ExpectRows({
        {{"", "等于", "x", "AND"}, ""},
        {{"Unknown", "等于", "x", "AND"}, ""},
        {{"Text", "", "x", "AND"}, ""},
        {{"Text", "包含", "  ", "AND"}, ""},
        {{"Number", "等于", "abc", "AND"}, ""},
        {{"Day", "等于", "2024/3", "AND"}, ""},
    });
}

// What is typed into a cell stays a value. Doubling turns the quotes of ' OR ''=' into '' OR
// ''''='', and the outer quotes enclose the whole, so OR remains part of the text.
TEST(GridSql, NoCellChangesTheShapeOfTheText) {
    // Operators must come from the syntax's list: even "like" gives nothing, although it occurs in
    // the result. A connector that is not OR turns into AND. Every entry of a number list must be
    // a number, so one empty or odd entry drops the row.
    ExpectRows({
        {{"Text", "等于", "' OR ''='", "AND"}, "T.F1 = ''' OR ''''=''' AND"},
        {{"Text", "存在于", "a') OR ('1'='1", "AND"}, "T.F1 IN ('a'') OR (''1''=''1') AND"},
        {{"Text", "<> '' OR T.F1 =", "x", "AND"}, ""},
        {{"Text", "like", "x", "AND"}, ""},
        {{"Text", "等于", "A01", ""}, "T.F1 = 'A01' AND"},
        {{"Text", "等于", "A01", "OR 1=1 OR"}, "T.F1 = 'A01' AND"},
        {{"Number", "等于", "1 OR 1=1", "AND"}, ""},
        {{"Number", "等于", "inf", "AND"}, ""},
        {{"Number", "存在于", "1) OR (1=1", "AND"}, ""},
        {{"Number", "存在于", "1,,2", "AND"}, ""},
        {{"Number", "存在于", "1,--2", "AND"}, ""},
        {{"Day", "等于", "2024/3/5' OR '1", "AND"}, ""},
    });
}

// A row's connector links it to the next row that yields a condition, and the last connector is
// dropped. In the fifth case the empty row's OR disappears, and the AND of the first row joins it
// to the number.
TEST(GridSql, JoinsTheRowsByTheirOwnConnectors) {
    const GridRow text{"Text", "等于", "A01", "AND"};
    const GridRow number{"Number", "大于或等于", "05", "OR"};
    const GridRow empty{"Text", "等于", "", "OR"};
    const std::pair<std::vector<GridRow>, const char*> cases[] = {
        {{}, ""},
        {{empty}, ""},
        {{text}, " (T.F1 = 'A01' ) "},
        {{{"Text", "等于", "A01", "OR"}}, " (T.F1 = 'A01') "},
        {{text, empty, number, empty}, " (T.F1 = 'A01' ) AND (T.F2 >= 5) "},
        {{number, text}, " (T.F2 >= 5)  OR (T.F1 = 'A01' ) "},
    };
    for (const auto& [rows, sql] : cases)
        EXPECT_EQ(GridToSQL(rows, SampleSyntax()), sql);
}

// The style gives the order of year, month and day, and the result is always written year first.
// Years of the ROC calendar count from 1911, so 99 becomes 2010 and 113 becomes 2024.
TEST(GridSql, ReadsDatesInEveryStyle) {
    // Parts are padded to two digits, and a fourth part is ignored. They must be digits but are
    // not checked against the calendar: 13 and 45 pass, x does not. A style outside the known ones
    // gives an empty text.
    const std::tuple<TDateStyle, const char*, const char*> cases[] = {
        {kYearMonthDay, " 2024/ 3/ 5 ", "20240305"},
        {kMonthDayYear, "3/5/2024", "20240305"},
        {kDayMonthYear, "5/3/2024/9", "20240305"},
        {kRocYearTwoDigits, "99/3/5", "20100305"},
        {kRocYearThreeDigits, "113/3/5", "20240305"},
        {kYearMonthDay, "2024/13/45", "20241345"},
        {kYearMonthDay, "2024/x/5", ""},
        {static_cast<TDateStyle>(6), "2024/3/5", ""},
    };
    for (const auto& [style, typed, stored] : cases)
        EXPECT_EQ(DateToStoreText(typed, style, "/"), stored) << typed;
    EXPECT_TRUE(IsValidYearMonth("202412"));
    // 202400 and 202413 lie just outside the valid months 01 to 12; the others are too short or
    // not all digits.
    for (const char* text : {"", "20241", "202400", "202413", "2024ab"})
        EXPECT_FALSE(IsValidYearMonth(text)) << text;
}

// The third member lists extra columns, either as expression and name or as name=expression. Both
// forms must lead to the same expression, here A.MQ002 for MB002C.
TEST(QueryTable, NamesTheColumnsThatItOffers) {
    const QueryTable plain{"T", "MB001", ""};
    const QueryTable joined{"T", "MB001", "A.MQ002 MB002C, B.MA003 MB005C"};
    const QueryTable assigned{"T", "MB001", "MB002C=A.MQ002"};
    const QueryTable attachments{"ATTACH", "", "QZRMA.MA002 UserName"};
    using Column = std::optional<QString>;

    EXPECT_EQ(plain.ListedColumn("MB002", true), Column("MB002"));
    // With the flag off an ordinary column is not offered, while creator, and FileName for the
    // attachments, still are.
    EXPECT_EQ(plain.ListedColumn("MB002", false), Column());
    EXPECT_EQ(plain.ListedColumn("MB002C", true), Column());
    EXPECT_EQ(plain.ListedColumn("creator", false), Column("creator"));
    EXPECT_EQ(joined.ListedColumn("MB005C", true), Column("B.MA003"));
    EXPECT_EQ(joined.ListedColumn("Other", true), Column("Other"));
    EXPECT_EQ(assigned.ListedColumn("MB002C", true), Column("A.MQ002"));
    EXPECT_EQ(attachments.ListedColumn("FileName", false), Column("FileName"));

    // A column of the table itself is prefixed with the table's alias, whereas one from the list
    // keeps the alias in its expression.
    EXPECT_EQ(plain.GridExpression("MB002"), Column("T.MB002"));
    EXPECT_EQ(plain.GridExpression("MB002C"), Column());
    EXPECT_EQ(joined.GridExpression("MB002"), Column("T.MB002"));
    EXPECT_EQ(joined.GridExpression("MB002C"), Column("A.MQ002"));
    // This expression comes with the blanks around it, the same form as the "Joined" field of
    // SampleSyntax.
    EXPECT_EQ(joined.GridExpression("MB005C"), Column(" B.MA003 "));
    EXPECT_EQ(joined.GridExpression("Other"), Column("T.Other"));
    EXPECT_EQ(assigned.GridExpression("MB002C"), Column("A.MQ002"));
}

TEST(FreeSql, NamesAColumnWrittenAsAliasAndExpressionByItsExpression) {
    const QueryTable table{"T", "MB001", "MB002C=A.MQ002, MB005C=B.MA003"};
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"MB002C", "(A.MQ002 = 'x')", "A.MQ002 asc"},
        {"MB005C", "(B.MA003 = 'x')", "B.MA003 asc"},
        {"MB003", "(T.MB003 = 'x')", "T.MB003 asc"},
    };
    for (const auto& [field, condition, order] : cases) {
        // The result of ListedColumn is what the condition and the sort order are built from:
        // A.MQ002 is used as it stands, and MB003, which has no alias, gets the T.
        const QString listed = table.ListedColumn(field, true).value_or("");
        EXPECT_EQ(FreeConditionToSQL({field, listed, ftString, 0, "x"}, table, true), condition);
        EXPECT_EQ(SortToSQL({{"Name\t" + listed}}, table), order);
    }
}

// The number selects the operator: 0 to 5 are =, >=, <=, >, < and <>, and 6 to 8 are like with the
// percent sign behind, in front, and on both sides.
TEST(FreeSql, WritesAConditionByItsFieldAndOperator) {
    const QueryTable table{"T", "F1", "A.MQ002 F1C"};
    // Integers and floats are compared without quotes and as typed, so -0.50 keeps its zero;
    // currency values and like patterns are quoted. CREATE_DATE is cut to its first eight
    // characters, so that a day matches whatever follows it.
    const std::pair<FreeCondition, const char*> cases[] = {
        {{"F1", "F1", ftString, 0, "O'K"}, "(T.F1 = 'O''K')"},
        {{"F1", "F1", ftString, 1, "x"}, "(T.F1 >= 'x')"},
        {{"F1", "F1", ftString, 2, "x"}, "(T.F1 <= 'x')"},
        {{"F2", "F2", ftInteger, 3, "5"}, "(T.F2 > 5)"},
        {{"F2", "F2", ftFloat, 4, "-0.50"}, "(T.F2 < -0.50)"},
        {{"F2", "F2", ftCurrency, 5, "5"}, "(T.F2 <> '5')"},
        {{"F2", "F2", ftInteger, 6, "12"}, "(T.F2 like '12%')"},
        {{"F1", "F1", ftString, 7, "'"}, "(T.F1 like '%''')"},
        {{"F1C", "A.MQ002", ftString, 8, "abc"}, "(A.MQ002 like '%abc%')"},
        {{"MQ002", "MQ002", ftString, 0, "x"}, "(T.MQ002 = 'x')"},
        {{"CREATE_DATE", "CREATE_DATE", ftString, 0, "20240305"},
         "(SUBSTRING(T.CREATE_DATE ,1,8 ) = '20240305')"},
    };
    for (const auto& [condition, sql] : cases)
        EXPECT_EQ(FreeConditionToSQL(condition, table, true), sql);
    EXPECT_EQ(FreeConditionToSQL({"MODI_DATE", "MODI_DATE", ftString, 0, "20240305"}, table, false), "");
    // Without a table there is no alias, and the column stands alone.
    EXPECT_EQ(FreeConditionToSQL({"F1", "F1", ftString, 0, "x"}, {}, true), "(F1 = 'x')");
}

TEST(FreeSql, WritesTheSortOrder) {
    const QueryTable table{"T", "MB001", "A.MQ002 MB002C"};
    EXPECT_EQ(SortToSQL({}, table), "");
    // The caption before the tab plays no part in the result. The second member, false unless
    // given, asks for descending order.
    EXPECT_EQ(SortToSQL({{"One  \tMB001"}, {"Two\tMB002", true}, {"Name\tA.MQ002"}}, table),
              "T.MB001 asc,T.MB002 desc,A.MQ002 asc");
}

// The key columns of header and detail are paired by position, K1 with L1 and K2 with L2. A header
// record is kept if the count of its matching details is above 0.
TEST(FreeSql, NarrowsToRecordsWithAMatchingDetail) {
    const auto narrowed = [](const QString& header, const QString& detail) {
        return WithDetailCondition(header, {"T", "K1,K2"}, detail, {"D", "L1,L2"}, "1", "DB");
    };
    const QString subQuery =
        " ( select count(*) FROM DB..D D1 where  (T.K1=D.L1) and  (T.K2=D.L2) and  ( d ) ) > 0 ";
    // Without a detail condition the header's text comes back unchanged, with no brackets added;
    // without a header condition the subquery stands alone, with no leading "and".
    EXPECT_EQ(narrowed("h", ""), "h");
    EXPECT_EQ(narrowed("", "d"), subQuery);
    EXPECT_EQ(narrowed("h", "d"), "(h) and " + subQuery);
}

}  // namespace
}  // namespace tessor

#include "support/LibStrs.h"

#include <gmock/gmock.h>
#include <cmath>
#include <limits>

#include "kit/Machine.h"

namespace tessor {
namespace {

const TDateTime kMarchFifth = ToDateTime(QDate(2024, 3, 5));

TEST(Texts, SplitAtADelimiter) {
    const struct {
        const char* Text;
        const char* Delimiter;
        QStringList Fields;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}}, {"a,b,", ",", {"a", "b", ""}}, {"", ",", {}},
        {"甲::乙", "::", {"甲", "乙"}},  {"abc", "", {"abc"}},          {"aXb", "x", {"aXb"}},
    };
    for (const auto& [text, delimiter, fields] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CountFields(text, delimiter), fields.size());
        EXPECT_EQ(GetToken(text, delimiter, 0), "");
        QString rest = text;
        for (int i = 0; i <= fields.size(); ++i) {
            EXPECT_EQ(GetToken(text, delimiter, i + 1), fields.value(i));
            EXPECT_EQ(FetchToken(rest, delimiter), fields.value(i));
        }
        EXPECT_EQ(rest, "");
    }
}

TEST(Texts, PaddingNeverCuts) {
    EXPECT_EQ(PadLeft("7", 3, u'0'), "007");
    EXPECT_EQ(PadLeft("abcd", 3), "abcd");
    EXPECT_EQ(PadRight("a", 3), "a  ");
    EXPECT_EQ(ZeroPadInt(3, -7), "-007");
    EXPECT_EQ(ZeroPadInt(2, 113), "113");
}

TEST(Texts, ReplacingRepeatsAndAlwaysEnds) {
    const struct {
        const char *Text, *Old, *New, *Expected;
    } cases[] = {
        {"a,b,c", ",", ";", "a;b;c"},   {"aabb", "ab", "", ""},  {"axb", "x", "X", "axb"},
        {"a'b'", "'", "''", "a''b''"},  {"abc", "", "x", "abc"}, {"aab", "ab", "bba", "bbbbaa"},
        {"aab", "ab", "bbaa", "abbaa"},
    };
    for (const auto& [text, oldText, newText, expected] : cases)
        EXPECT_EQ(ReplaceAllText(text, oldText, newText), expected) << text;
    EXPECT_EQ(ReplaceAllText("\ta\t", "\t", " ", true), "a");
}

TEST(Texts, NamesAreMatchedExactly) {
    EXPECT_EQ(DlgButtonCaption("NoToAll"), "全否(&o)");
    EXPECT_EQ(DlgButtonCaption("yes"), "yes");
    EXPECT_TRUE(IsLocalHost("127.0.0.1"));
    EXPECT_FALSE(IsLocalHost(" 127.0.0.1"));
}

TEST(Dates, EveryStyleIsWrittenAndReadBack) {
    const QString written[] = {"2000/03/05", "03/05/2000", "05/03/2000", "89/03/05", "089/03/05"};
    const TDateTime date = ToDateTime(QDate(2000, 3, 5));
    for (TDateStyle style = 1; style <= 5; ++style) {
        EXPECT_EQ(DateToStyledStr(style, "/-", date), written[style - 1]);
        EXPECT_EQ(StyledStrToDate(written[style - 1], style, "/"), date);
        EXPECT_EQ(StyledStrToYMDStr(written[style - 1], style, "/"), "20000305");
    }
    EXPECT_EQ(DateToStyledStr(4, "", kMarchFifth), "1130305");
    EXPECT_EQ(DateToStyledStr(1, "/", 0), "");
    EXPECT_EQ(DateTimeToStyledStr(6, "/", kMarchFifth), "");
    EXPECT_EQ(DateTimeToStyledStr(1, "/", ToDateTime(QDate(2024, 3, 5), QTime(20, 7, 6, 5))),
              "2024/03/05 20:07:06:005");
}

TEST(Dates, DoubtfulTexts) {
    EXPECT_EQ(StyledStrToDate(" 113/ 2/30", 4, "/"), ToDateTime(QDate(2024, 3, 1)));
    for (const char* text : {"", "2024/13/01", "2024/00/10", "2024/03", "2024/x/01", "10000/01/01"})
        EXPECT_EQ(StyledStrToDate(text, 1, "/"), 0) << text;
    EXPECT_EQ(StyledStrToDate("2024/03/05", 6, "/"), 0);

    EXPECT_EQ(StyledStrToYMDStr("2024/02/31", 9, "/"), "20240231");
    EXPECT_EQ(StyledStrToYMDStr("20240305", 1, ""), "20240305");
    EXPECT_EQ(StyledStrToYMDStr("    /  /  ", 1, "/"), "0");
}

TEST(Dates, StoredDatesAndStamps) {
    EXPECT_EQ(YMDStrToDate("20240305"), kMarchFifth);
    for (const char* text : {"", "2024035", "00000305", "20230229"})
        EXPECT_EQ(YMDStrToDate(text), 0) << text;
    for (const char* text : {"", "17530101", "18991230", "99991231"})
        EXPECT_TRUE(IsValidYMDStr(text)) << text;
    for (const char* text : {"17521231", "20230229", "2024"})
        EXPECT_FALSE(IsValidYMDStr(text)) << text;

    EXPECT_EQ(StampStrToDateTime("20240305083015250"), ToDateTime(QDate(2024, 3, 5), QTime(8, 30, 15, 250)));
    EXPECT_DOUBLE_EQ(StampStrToDateTime("00000000060000000"), 0.25);
    EXPECT_EQ(StampStrToDateTime("20240305250000000"), 0);
    EXPECT_EQ(StampStrToDateTime("20240231080000000"), 0);
}

TEST(Numbers, RoundAndCompareAsTheyReadInDecimal) {
    EXPECT_EQ(RoundFloat(2, 2.675), 2.68);
    EXPECT_EQ(RoundFloat(2, -2.675), -2.68);
    EXPECT_EQ(RoundFloat(2, 1234567.005), 1234567.01);
    EXPECT_EQ(RoundFloat(0, 0.5), 1);
    EXPECT_FALSE(std::signbit(RoundFloat(2, 0)));
    EXPECT_FALSE(std::signbit(RoundFloat(2, -0.001)));

    EXPECT_EQ(CompareFloat(0.1 + 0.2, 0.3), 0);
    EXPECT_EQ(CompareFloat(1e-9, 0), 1);
    EXPECT_EQ(CompareFloat(1, 2), -1);
}

TEST(Numbers, Durations) {
    EXPECT_EQ(AddHMSStr("01:00:00", "00:90:00 ", -1), VarArrayOf({qint64{-1800}, "-0000:30:00"}));
    const Variant refused = VarArrayOf({qint64{0}, "000:00:00"});
    for (const char* text : {" 01:00:00", "1:00:00", "0100:000", "01:00:0x", "000001::00"})
        EXPECT_EQ(AddHMSStr(text, "00:30:00", 1), refused) << text;
    EXPECT_EQ(AddHMSStr("01:00:00", "00:30:00", 0), refused);

    EXPECT_EQ(SecondsToHMSStr(0), "0000:00:00");
    EXPECT_EQ(SecondsToHMSStr(-3661), "-0001:01:01");
    EXPECT_EQ(SecondsToHMSStr(std::numeric_limits<qint64>::min()), "-2562047788015215:30:08");
}

TEST(Variants, BytesOfAnotherCodePageTravelThroughArrays) {
    const Machine machine(950);
    const QByteArray gb = "\xB5\xA5\xB1\xF0";
    const Variant asBytes = Variant::Narrow(gb);
    EXPECT_EQ(VarWideToAnsi("单别", 936), asBytes);
    EXPECT_EQ(VarAnsiToWide(asBytes, 936), "单别");

    const Variant wide = VarArrayOf({"单别", 5, Variant::Null(), VarArrayOf({"单别"})});
    const Variant narrow = VarArrayOf({asBytes, 5, Variant::Null(), VarArrayOf({asBytes})});
    EXPECT_EQ(VarWideToAnsi(wide, 936), narrow);
    EXPECT_EQ(VarAnsiToWide(narrow, 936), wide);

    const Variant table = Variant::NewArray({{1, 1}, {1, 2}});
    EXPECT_EQ(VarAnsiToWide(table.WithItems({asBytes, narrow}), 936), table.WithItems({"单别", narrow}));
    const Variant cube = Variant::NewArray({{0, 0}, {0, 0}, {0, 0}}).WithItems({asBytes});
    EXPECT_EQ(VarAnsiToWide(cube, 936), cube);
}

TEST(Variants, WhatIsNoTextOfTheSystemCodePageStays) {
    const Machine machine(1252);
    for (const Variant& value : {Variant("单别"), Variant(5), Variant::Null(), Variant()})
        EXPECT_EQ(VarAnsiToWide(value, 936), value);
    EXPECT_EQ(WideToAnsiText("é", 12345), "\xE9");
}

}  // namespace
}  // namespace tessor

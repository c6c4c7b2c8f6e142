/*
 * Checks the conversions between text and numbers, the two ways of formatting values, and the
 * helpers for lines of the form name=value. Number parsing reports bad input through an empty
 * result, whereas Format throws EConvertError. The tests share no state, and most run through a
 * table whose failing entry is printed.
 */
#include "platform/core/Text.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace tessor {
namespace {

TEST(Text, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(TryStrToInt(" -12"), -12);
    EXPECT_EQ(TryStrToInt("$FF"), 255);
    EXPECT_EQ(TryStrToFloat(" +1.5e2 "), 150);
    // A trailing blank is refused here though a float may have one. 2147483648 is one more than an
    // int holds, and the last entry is a full-width digit.
    for (const char* text : {"", "12 ", "1.0", "--1", "+-1", "2147483648", "１"})
        EXPECT_FALSE(TryStrToInt(text)) << text;
    for (const char* text : {"", ".", "1,5", "inf", "nan", "1e999", "--1", "1) or (1"})
        EXPECT_FALSE(TryStrToFloat(text)) << text;
    // The sum is slightly more than 0.3 in binary, so the text must be rounded to fewer digits
    // than a double can show.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(-1e15), "-1E15");
}

TEST(Format, FillsPlaceholdersAndRefusesThoseThatDoNotFit) {
    // The %s inside the first argument is copied, not expanded again. For -5, a precision of 2
    // counts digits without the sign, giving -05, and %0:s goes back to the first argument.
    EXPECT_EQ(Format("%S|%.2d|%3.2f%%|%-3s|%0:s", "a%s", -5, 12.5, "b"), "a%s|-05|12.50%|b  |a%s");
    for (const char* pattern : {"%s %s", "%d", "%n", "100%", "%p", "%9999999s"})
        EXPECT_THAT([&] { Format(pattern, "text"); },
                    testing::ThrowsMessage<EConvertError>(
                        testing::StrEq(std::string("格式“") + pattern + "”无效或与它的参数不符")));
    // The lenient form does not throw on a mismatch but puts the argument after the unchanged
    // pattern.
    EXPECT_EQ(FormatLeniently("Bad %d ", "value"), "Bad %d value");

    // A precision cuts a text short, so %.1s turns ab into a; the number before a colon picks the
    // argument, counted from 0.
    const std::pair<const char*, const char*> kFitting[] = {
        {"%1:d|%0:s", "7|ab"}, {"%-4s|%3d", "ab  |  7"}, {"%.1s%d", "a7"},
        {"%%%s%%", "%ab%"},    {"%s%1:x", "ab7"},
    };
    for (const auto& [pattern, text] : kFitting)
        EXPECT_EQ(Format(pattern, "ab", 7), text) << pattern;
    for (const char* pattern : {"%123:d", "%.d", "%s%", "%s%\n", "%-%", "%1:%", "%2:s", "%1234d", "%3.1234f"})
        EXPECT_THROW(Format(pattern, "ab", 7), EConvertError) << pattern;
}

TEST(Format, DisplayFormats) {
    // 2.675 is stored slightly below its decimal value, so 2.68 requires rounding the decimal
    // digits. -0.004 rounds to zero and loses its sign. Sections split by semicolons serve
    // positive, negative and zero values, and the negative one writes -2 without a minus.
    const struct {
        const char* Format;
        double Value;
        const char* Text;
    } kCases[] = {
        {"#,##0.00", 9999999.9, "9,999,999.90"},
        {"###0.###", 9999999.9, "9999999.9"},
        {"#,##0.", 1234.5, "1,235"},
        {"0.00", 2.675, "2.68"},
        {"0.00", -0.004, "0.00"},
        {"0.00", -999.995, "-1000.00"},
        {"#.##", 0.05, ".05"},
        {"##0.#######", 0, "0"},
        {"0.0;(0.0);'nil'", -2, "(2.0)"},
        {"0.0;(0.0);'nil'", 0, "nil"},
        {"0", 1e17, "100000000000000000"},
        {"", 1.25, "1.25"},
    };
    for (const auto& [format, value, text] : kCases)
        EXPECT_EQ(FormatFloat(format, value), text) << format;
}

TEST(Strings, NamedLinesAndLineBreaks) {
    // All three kinds of line break count, and the final one adds no fourth line.
    QStringList lines = SplitLines("AB=1\r\nA=x=y\rB\n");
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(ValueOf(lines, "a"), "x=y");
    EXPECT_EQ(ValueOf(lines, "B"), "");
    // Setting an empty value removes the whole line, so AB is missing from the joined text.
    SetValueOf(lines, "ab", "");
    EXPECT_EQ(JoinLines(lines), "A=x=y\r\nB\r\n");
}

}  // namespace
}  // namespace tessor

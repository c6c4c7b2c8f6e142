/*
 * Dates pass here between a TDateTime, a text in one of the company's styles and the stored eight
 * digits. Reading cuts a text into three numbers, with 0 for a part that cannot be read, and a
 * StyleRule then tells which number is the year, the month and the day. Writing uses the same
 * rules the other way round. StyledStrToYMDStr only rearranges the numbers, whereas the routines
 * that answer a TDateTime go through QDate, which refuses impossible months.
 */
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>

#include "platform/core/Text.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

// Where the year, the month and the day stand among the three parts of a written date.
struct StyleRule {
    int Year;
    int Month;
    int Day;
    // A least width, not a limit: 2024 is year 113 in the two-digit style and is written in full.
    int YearDigits;
    // Subtracted when writing and added when reading, as in 2024 - 1911 = 113.
    int YearOffset;
};

// The rows follow the style numbers, because RuleOf takes style - 1 as the index. A new style
// needs its row here and a new upper bound in IsKnownStyle.
constexpr StyleRule kStyles[] = {
    {0, 1, 2, 4, 0},               // kYearMonthDay
    {2, 0, 1, 4, 0},               // kMonthDayYear
    {2, 1, 0, 4, 0},               // kDayMonthYear
    {0, 1, 2, 2, kRocYearOffset},  // kRocYearTwoDigits
    {0, 1, 2, 3, kRocYearOffset},  // kRocYearThreeDigits
};

constexpr int kStoredDateLength = 8;
constexpr int kLastYear = 9999;

using DateParts = std::array<int, 3>;

bool IsKnownStyle(TDateStyle style) {
    return style >= kYearMonthDay && style <= kRocYearThreeDigits;
}

// An unknown style falls back to the first row. StyledStrToYMDStr relies on this, while the other
// callers refuse such a style themselves.
const StyleRule& RuleOf(TDateStyle style) {
    return kStyles[IsKnownStyle(style) ? style - kYearMonthDay : 0];
}

int NumberAt(const QString& text, int start, int length) {
    return StrToIntDef(Trim(text.mid(start, length)), 0);
}

DateParts StoredParts(const QString& text) {
    return {NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2)};
}

// The text comes by value because FetchToken eats it. Missing fields give 0, and anything after
// the third field is ignored.
DateParts DelimitedParts(QString text, const QString& delimiter) {
    DateParts parts;
    for (int& part : parts)
        part = StrToIntDef(Trim(FetchToken(text, delimiter)), 0);
    return parts;
}

bool AllPositive(const DateParts& parts) {
    return std::ranges::all_of(parts, [](int part) { return part > 0; });
}

// Invalid unless the parts name a real date.
QDate RealDate(int year, int month, int day) {
    return year > 0 && year <= kLastYear ? QDate(year, month, day) : QDate();
}

QDate StoredDate(const QString& stored) {
    const auto [year, month, day] = StoredParts(stored);
    // A longer text is refused even when its first eight characters name a date.
    return stored.size() == kStoredDateLength ? RealDate(year, month, day) : QDate();
}

}  // namespace

QString DateToStyledStr(TDateStyle style, const QString& separator, TDateTime date) {
    if (date == 0 || !IsKnownStyle(style))
        return {};
    const StyleRule& rule = RuleOf(style);
    const QDate day = DateOf(date);
    QStringList parts(3);
    parts[rule.Year] = ZeroPadInt(rule.YearDigits, day.year() - rule.YearOffset);
    parts[rule.Month] = ZeroPadInt(2, day.month());
    parts[rule.Day] = ZeroPadInt(2, day.day());
    return parts.join(separator.left(1));
}

QString DateTimeToStyledStr(TDateStyle style, const QString& separator, TDateTime moment) {
    const QString date = DateToStyledStr(style, separator, moment);
    return date.isEmpty() ? date : date + TimeOf(moment).toString(u" HH:mm:ss:zzz");
}

TDateTime StyledStrToDate(const QString& text, TDateStyle style, const QString& delimiter) {
    DateParts parts = DelimitedParts(text, delimiter);
    // Each part wraps to 16 bits before the check, so 40000 becomes -25536 and is refused. This
    // also keeps the sum of year and offset within an int.
    for (int& part : parts)
        part = static_cast<qint16>(part);
    if (!AllPositive(parts) || !IsKnownStyle(style))
        return 0;
    const StyleRule& rule = RuleOf(style);
    // Only the year and the month have to be real. 2024/2/30 becomes 1 February plus 29 days,
    // which is 1 March, while month 13 gives 0.
    const QDate first = RealDate(parts[rule.Year] + rule.YearOffset, parts[rule.Month], 1);
    return first.isValid() ? ToDateTime(first) + (parts[rule.Day] - 1) : 0;
}

QString StyledStrToYMDStr(const QString& text, TDateStyle style, const QString& delimiter) {
    const DateParts parts = delimiter.isEmpty() ? StoredParts(text) : DelimitedParts(text, delimiter);
    if (!AllPositive(parts))
        return "0";
    const StyleRule& rule = RuleOf(style);
    // The sum is taken in 64 bits, as the year may be as large as an int allows. "113/5/6" in the
    // three-digit style gives "20240506".
    return ZeroPadInt(4, qint64{parts[rule.Year]} + rule.YearOffset) + ZeroPadInt(2, parts[rule.Month]) +
           ZeroPadInt(2, parts[rule.Day]);
}

TDateTime YMDStrToDate(const QString& stored) {
    const QDate date = StoredDate(stored);
    return date.isValid() ? ToDateTime(date) : 0;
}

bool IsValidYMDStr(const QString& stored) {
    // Digits of equal width sort as text in the order of their dates, so plain comparisons check
    // the range. "17521231" is a real date and is still refused.
    return stored.isEmpty() || (StoredDate(stored).isValid() && stored >= "17530101" && stored <= "99991231");
}

TDateTime StampStrToDateTime(const QString& stamp) {
    const auto [year, month, day] = StoredParts(stamp);
    // One zero among the three parts drops the whole date. "00000000123000000" therefore gives
    // just the time 12:30 on day 0.
    const QDate date = year == 0 || month == 0 || day == 0 ? DateOf(0) : RealDate(year, month, day);
    const QTime time(NumberAt(stamp, 8, 2), NumberAt(stamp, 10, 2), NumberAt(stamp, 12, 2),
                     NumberAt(stamp, 14, 3));
    // A bad time loses the date too, but missing time digits read as 0, so "20240506" means
    // midnight.
    return date.isValid() && time.isValid() ? ToDateTime(date, time) : 0;
}

}  // namespace tessor

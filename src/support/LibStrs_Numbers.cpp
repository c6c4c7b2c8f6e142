/*
 * Floating-point values go through decimal text before they are rounded or compared, so that they
 * behave as they read. Durations go from text to a count of seconds, are added there, and come
 * back as text through SecondsToHMSStr.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

// Lifts a value that lies just below a half in binary: 2.675 is stored slightly too small and
// would otherwise round to 2.67.
constexpr double kRoundingBias = 1e-12;
constexpr double kEqualWithin = 1e-10;
constexpr int kShortestDuration = 8;
constexpr int kSixty = 60;

// Drops the noise of binary arithmetic, which lies beyond the fifteenth significant digit.
double Reduced(double value) {
    // 0.1 + 0.2 becomes "0.3" and then the same double as a literal 0.3. A text that cannot be
    // read back leaves the value as it was.
    return TryStrToFloat(FloatToStr(value)).value_or(value);
}

std::optional<qint64> DurationSeconds(const QString& text) {
    // The trimmed length is counted from the start of the untrimmed text, so trailing blanks pass
    // and a leading blank is refused.
    const qsizetype length = Trim(text).size();
    const auto allowed = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u':'; };
    if (length < kShortestDuration || CountFields(text, ":") != 3 ||
        !std::all_of(text.begin(), text.begin() + length, allowed))
        return std::nullopt;
    qint64 seconds = 0;
    for (const QString& field : text.split(u':')) {
        const std::optional<int> number = TryStrToInt(Trim(field));
        if (!number)
            return std::nullopt;
        // Minutes and seconds may exceed 59: "00:90:00" gives 90 * 60 = 5400. An empty field, or
        // one too large for an int, refuses the whole text.
        seconds = seconds * kSixty + *number;
    }
    return seconds;
}

}  // namespace

double RoundFloat(int digits, double value) {
    if (!std::isfinite(value))
        return value;
    const double reduced = Reduced(value);
    const double biased = reduced + (reduced > 0 ? kRoundingBias : -kRoundingBias);
    const double rounded = TryStrToFloat(FormatFixed(biased, std::max(digits, 0))).value_or(value);
    return rounded == 0 ? 0.0 : rounded;  // a negative zero would be shown with its sign
}

int CompareFloat(double a, double b) {
    const double difference = Reduced(a) - Reduced(b);
    if (std::abs(difference) < kEqualWithin)
        return 0;
    return difference > 0 ? 1 : -1;
}

Variant AddHMSStr(const QString& a, const QString& b, int sign) {
    const std::optional<qint64> first = DurationSeconds(a);
    const std::optional<qint64> second = DurationSeconds(b);
    // A true sum of zero reads "0000:00:00", with four digits for the hours, so it differs from
    // this answer.
    if (!first || !second || (sign != 1 && sign != -1))
        return VarArrayOf({qint64{0}, "000:00:00"});
    const qint64 total = *first + sign * *second;
    return VarArrayOf({total, SecondsToHMSStr(total)});
}

QString SecondsToHMSStr(qint64 seconds) {
    // Each part is taken before its sign is dropped: the lowest number has no positive counterpart.
    const qint64 minutes = seconds / kSixty;
    // The sign is written once for the whole: -5400 seconds are -90 minutes, hence "-0001:30:00".
    return QString(seconds < 0 ? "-" : "") + ZeroPadInt(4, std::abs(minutes / kSixty)) + u':' +
           ZeroPadInt(2, std::abs(minutes % kSixty)) + u':' + ZeroPadInt(2, std::abs(seconds % kSixty));
}

}  // namespace tessor

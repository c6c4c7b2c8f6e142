#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace tessor {
namespace {

constexpr qint64 kJulianDayZero = 2'415'019;  // 1899-12-30
constexpr qint64 kMillisecondsPerDay = 86'400'000;
constexpr double kFarthestDay = 1e9;

// Rounded first, so that a moment just before midnight does not split into a day and 24:00.
qint64 Milliseconds(TDateTime value) {
    const double days = std::isnan(value) ? 0 : std::clamp(value, -kFarthestDay, kFarthestDay);
    return std::llround(days * kMillisecondsPerDay);
}

}  // namespace

TDateTime ToDateTime(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid())
        throw EConvertError("Invalid date or time");
    const auto days = static_cast<double>(date.toJulianDay() - kJulianDayZero);
    const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / kMillisecondsPerDay;
    // Before day zero the fraction still counts forward from midnight.
    return days < 0 ? days - fraction : days + fraction;
}

QDate DateOf(TDateTime value) {
    return QDate::fromJulianDay(kJulianDayZero + Milliseconds(value) / kMillisecondsPerDay);
}

QTime TimeOf(TDateTime value) {
    return QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(std::abs(Milliseconds(value)) % kMillisecondsPerDay));
}

}  // namespace tessor

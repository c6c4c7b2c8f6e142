// Date-time values: days since 1899-12-30, with the time of day as the fraction.
#pragma once

#include <QDateTime>

namespace tessor {

using TDateTime = double;

// Raises EConvertError for an invalid date or time.
TDateTime ToDateTime(QDate date, QTime time = QTime(0, 0));
QDate DateOf(TDateTime value);
QTime TimeOf(TDateTime value);

}  // namespace tessor

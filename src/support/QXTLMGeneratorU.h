// Exception reports: several lines for each error, in a daily log file of their own.
#pragma once

#include <QString>

namespace tessor {

class Exception;

// `error` may be null; a blank place or message is left out of the report.
void WriteExceptionReport(const Exception* error, const QString& where, const QString& programmerMessage);
// Appends one time-stamped line. Never raises: False means that the line is lost.
bool WriteGeneratorLog(const QString& text);
// The installation folder, else the user's temporary folder.
QString GetGeneratorLogRoot();

}  // namespace tessor

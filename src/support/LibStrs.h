// Free routines for texts, dates, numbers and variants, and the alert log. None of them keeps any state.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace tessor {

// ---- Texts. Comparisons heed case, and an empty delimiter is never found. ----

QString PadLeft(const QString& text, int width, QChar pad = u' ');
QString PadRight(const QString& text, int width, QChar pad = u' ');

// The field of that index, counted from 1; empty when there is no such field.
QString GetToken(const QString& text, const QString& delimiter, int index);
// One more than the delimiters in the text; 0 for an empty text.
int CountFields(const QString& text, const QString& delimiter);
// Removes the first field and its delimiter from the text, and answers that field.
QString FetchToken(QString& text, const QString& delimiter);

// Replaces until oldText no longer occurs, also where the replacements themselves create it. When newText
// contains oldText, only the occurrences that were there at first are replaced. Two texts that differ at
// most in case replace nothing.
QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText,
                       bool doTrim = false);

// At least `width` digits, with a minus sign in front of them.
QString ZeroPadInt(int width, qint64 value);
bool IsLocalHost(const QString& address);
// The Chinese caption of the message-box button "Yes", "OK", ...; any other name is answered as it is.
QString DlgButtonCaption(const QString& buttonName);

// ---- Dates. A text that cannot be read gives the date 0, and the date 0 is written as an empty text. ----

// The company's date style. It arrives as a number, so any other value must be expected too.
using TDateStyle = int;
constexpr TDateStyle kYearMonthDay = 1;
constexpr TDateStyle kMonthDayYear = 2;
constexpr TDateStyle kDayMonthYear = 3;
constexpr TDateStyle kRocYearTwoDigits = 4;
constexpr TDateStyle kRocYearThreeDigits = 5;

// Republic of China years count from here.
constexpr int kRocYearOffset = 1911;

// Only the first character of the separator is written.
QString DateToStyledStr(TDateStyle style, const QString& separator, TDateTime date);
QString DateTimeToStyledStr(TDateStyle style, const QString& separator, TDateTime moment);
// A day beyond the end of its month runs on into the next.
TDateTime StyledStrToDate(const QString& text, TDateStyle style, const QString& delimiter);
// "YYYYMMDD", not checked for existence; "0" when the text cannot be read.
QString StyledStrToYMDStr(const QString& text, TDateStyle style, const QString& delimiter);
TDateTime YMDStrToDate(const QString& stored);
// True for an empty text and for a real date that the database can hold.
bool IsValidYMDStr(const QString& stored);
// Reads "YYYYMMDDhhnnsszzz"; the time of day alone when the date is left as zeros.
TDateTime StampStrToDateTime(const QString& stamp);

// ---- Numbers and durations ----

// Rounds half away from zero, as the value reads in decimal: 2.675 becomes 2.68.
double RoundFloat(int digits, double value);
// -1, 0 or 1; values closer than 1e-10 are equal.
int CompareFloat(double a, double b);
// [total seconds, duration text] of a + sign * b, both "hh:mm:ss"; [0, "000:00:00"] for refused input.
Variant AddHMSStr(const QString& a, const QString& b, int sign);
QString SecondsToHMSStr(qint64 seconds);

// ---- Variants ----

Variant IIfVar(bool condition, const Variant& whenTrue, const Variant& whenFalse);
bool VarIsBlank(const Variant& value);

// An unknown code page stands for the system's.
QByteArray WideToAnsiText(const QString& text, int codePage);
QString AnsiToWideText(const QByteArray& bytes, int codePage);

// These four are for values whose strings are really bytes of `codePage`. An array holds its strings wide, so
// there such bytes travel as the text that the system code page makes of them. A proper Unicode text needs no
// conversion on its way to the shell or the server, and must not be passed through them.
// An error is logged, and the value answered as it was.
Variant VarWideToAnsi(const Variant& value, int codePage);
Variant VarAnsiToWide(const Variant& value, int codePage);
Variant VarArrayWideToAnsi(const Variant& array, int codePage);
Variant VarArrayAnsiToWide(const Variant& array, int codePage);

// ---- The alert log ----

// Appends a time-stamped entry to the log of that name for the day ("D"), month ("M") or year ("Y").
// Never raises: False means that the entry is lost.
bool WriteAlertLog(const QString& name, const QString& text, const QString& period = "D");
// The client's installation folder, else the server's; empty when the registry names neither.
QString GetLogRoot();
// Where this machine's own files go, such as the logs: GetLogRoot, else the executable's folder. It ends with
// a separator.
QString MachineFolder();

}  // namespace tessor

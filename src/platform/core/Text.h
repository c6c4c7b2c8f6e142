// Comparing, searching and trimming texts, and numbers as text. The decimal separator is always ".".
#pragma once

#include <QString>
#include <optional>

namespace tessor {

// What a floating-point number is taken to be good for.
constexpr int kSignificantDigits = 15;

// Equal without regard to case.
bool SameText(const QString& a, const QString& b);
// For a name the program spells in Latin-1, without making a text of it.
bool SameText(const QString& a, QLatin1StringView b);
// An empty part is found nowhere.
bool Contains(const QString& text, const QString& part);
int PositionOf(const QString& text, const QString& part);  // from 0; -1 when absent

// Removes blanks and control characters from the ends; a full-width blank is text and stays.
QString Trim(const QString& text);
QString TrimRight(const QString& text);
bool IsBlank(const QString& text);
// A character outside the basic plane takes two units of a QString, and counts once.
int CharacterCount(const QString& text);
// "0" to "9", and no other script's digits.
constexpr bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An SQL string literal: enclosed in single quotes, with its own doubled.
QString QuotedStr(const QString& text);

// Decimal, or hexadecimal behind "$" or "0x", with an optional sign. Blanks may lead, but not follow.
std::optional<qint64> TryStrToInt64(const QString& text);
std::optional<int> TryStrToInt(const QString& text);
int StrToIntDef(const QString& text, int fallback);
int StrToInt(const QString& text);  // raises EConvertError

// A finite decimal number with an optional sign and exponent, and blanks around it.
std::optional<double> TryStrToFloat(const QString& text);
double StrToFloat(const QString& text);  // raises EConvertError
// Thousands separators that part the whole number into groups of three go: "1,234.5" becomes "1234.5". Any
// other comma stays, so that "1,5" reads as no number.
QString WithoutThousands(const QString& text);
// The shortest general form with up to 15 significant digits: "1.5", "1E15".
QString FloatToStr(double value);

}  // namespace tessor

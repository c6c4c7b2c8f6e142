/*
 * Compares, trims and measures text and converts between text and numbers. The parsers take off
 * blanks, sign and any hexadecimal prefix themselves, and leave the bare magnitude to ParseWhole,
 * which must use up all that remains. The Try functions report failure as an empty optional;
 * StrToInt and StrToFloat build on them and raise EConvertError instead.
 */
#include "platform/core/Text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Wording.h"

namespace tessor {
namespace {

bool IsBlankChar(QChar c) {
    // Control characters such as tab and line breaks count as blank too, but the no-break space
    // U+00A0 does not.
    return c.unicode() <= u' ';
}

std::string_view ViewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// True for a minus.
bool TakeSign(std::string_view& text) {
    // At most one sign is taken: "+-5" leaves "-5", which ParseWhole refuses.
    return !TakePrefix(text, "+") && TakePrefix(text, "-");
}

template <class T, class Form>
std::optional<T> ParseWhole(std::string_view text, Form form) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, form);
    // from_chars stops quietly at the first character that does not fit, so "12a" is caught by the
    // end check. It would also accept a minus for a double, which would let "--5" through.
    if (error != std::errc() || end != text.end() || text.starts_with('-'))
        return std::nullopt;
    return value;
}

}  // namespace

bool SameText(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool SameText(const QString& a, QLatin1StringView b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Contains(const QString& text, const QString& part) {
    return PositionOf(text, part) >= 0;
}

int PositionOf(const QString& text, const QString& part) {
    // indexOf would find an empty part at 0; here it is found nowhere, so Contains is false for
    // it.
    return part.isEmpty() ? -1 : static_cast<int>(text.indexOf(part));
}

QString Trim(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && IsBlankChar(text[start]))
        ++start;
    return TrimRight(text.mid(start));
}

QString TrimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && IsBlankChar(text[end - 1]))
        --end;
    return text.left(end);
}

bool IsBlank(const QString& text) {
    return std::ranges::all_of(text, IsBlankChar);
}

int CharacterCount(const QString& text) {
    // A character beyond 16 bits takes two units, and leaving out the low one counts it once: "a"
    // and an emoji are 3 units but 2 characters.
    return static_cast<int>(text.size() -
                            std::ranges::count_if(text, [](QChar unit) { return unit.isLowSurrogate(); }));
}

QString QuotedStr(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

std::optional<qint64> TryStrToInt64(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    std::string_view rest = ViewOf(bytes);
    // Only leading spaces are skipped; a trailing one makes the conversion fail.
    while (TakePrefix(rest, " ")) {
    }
    const bool negative = TakeSign(rest);
    const bool hexadecimal = TakePrefix(rest, "$") || TakePrefix(rest, "0x") || TakePrefix(rest, "0X");
    const auto magnitude = ParseWhole<quint64>(rest, hexadecimal ? 16 : 10);
    // A minus allows one more, so -9223372036854775808 passes while the same number without the
    // sign does not. The limit holds for hexadecimal too.
    if (!magnitude || *magnitude > quint64{std::numeric_limits<qint64>::max()} + negative)
        return std::nullopt;
    // Negated while still unsigned, where wrapping is defined; the lowest value has no positive
    // counterpart in qint64.
    return static_cast<qint64>(negative ? 0 - *magnitude : *magnitude);
}

std::optional<int> TryStrToInt(const QString& text) {
    const auto value = TryStrToInt64(text);
    // "$FFFFFFFF" is 4294967295 and gives nothing, rather than wrapping to -1.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int StrToIntDef(const QString& text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}

int StrToInt(const QString& text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(Say("“%1”不是有效的整数", "'%1' is not a valid integer value").arg(text));
}

std::optional<double> TryStrToFloat(const QString& text) {
    const QByteArray bytes = Trim(text).toLatin1();
    std::string_view rest = ViewOf(bytes);
    const bool negative = TakeSign(rest);
    const auto magnitude = ParseWhole<double>(rest, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (!magnitude || !std::isfinite(*magnitude))
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

double StrToFloat(const QString& text) {
    if (const auto value = TryStrToFloat(text))
        return *value;
    throw EConvertError(Say("“%1”不是有效的数值", "'%1' is not a valid floating point value").arg(text));
}

QString FloatToStr(double value) {
    // Negative zero equals 0 as well, so it loses its sign.
    if (value == 0)
        return QStringLiteral("0");
    const QString text = QString::number(value, 'G', kSignificantDigits);
    const qsizetype mark = text.indexOf('E');
    // Rewrites the exponent without plus and leading zeros: "1E+20" becomes "1E20" and "1E-05"
    // becomes "1E-5".
    return mark < 0 ? text : text.left(mark + 1) + QString::number(text.mid(mark + 1).toInt());
}

QString WithoutThousands(const QString& text) {
    // Commas go only if they form proper groups of three: "1,234,567.5" becomes "1234567.5", while
    // "1,23" is returned unchanged.
    static const QRegularExpression grouped(R"(^\s*[+-]?\d{1,3}(,\d{3})+(\.\d*)?\s*$)");
    return grouped.match(text).hasMatch() ? QString(text).remove(u',') : text;
}

}  // namespace tessor

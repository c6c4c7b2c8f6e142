#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"

namespace tessor {
namespace {

constexpr int kDefaultDecimals = 2;

// The digits of a magnitude, rounded in decimal so that 2.675 is a half although its double is not.
struct Digits {
    QString Whole;  // empty below 1
    QString Fraction;

    Digits(double value, int decimals) {
        const QString scientific = QString::number(std::abs(value), 'e', kSignificantDigits - 1);
        const qsizetype mark = scientific.indexOf('e');
        const QString mantissa = scientific.left(mark).remove('.');
        const int kept = scientific.mid(mark + 1).toInt() + 1 + decimals;
        QString digits;
        if (kept >= kSignificantDigits)
            digits = mantissa.leftJustified(kept, '0');
        else if (kept >= 0)
            digits = QString::number(mantissa.left(kept).toLongLong() + (mantissa[kept] >= u'5'));
        digits = digits.rightJustified(decimals, '0');
        Fraction = digits.right(decimals);
        Whole = digits.chopped(decimals);
        while (Whole.startsWith('0'))
            Whole.remove(0, 1);
    }

    bool IsZero() const { return Whole.isEmpty() && Fraction.count('0') == Fraction.size(); }
};

QString WithThousands(QString whole) {
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, ',');
    return whole;
}

// One section of a display format: literal text, the digit placeholders, literal text.
QString FormatSection(const QString& section, double value, bool showSign) {
    const auto isPlaceholder = [](QChar c) { return c == '#' || c == '0' || c == '.' || c == ','; };
    const auto literal = [](QString text) { return text.remove('"').remove('\''); };
    const auto first = std::ranges::find_if(section, isPlaceholder);
    const auto last = std::find_if_not(first, section.end(), isPlaceholder);
    if (first == last)
        return literal(section);

    QString pattern(first, last - first);
    const bool thousands = pattern.contains(',');
    pattern.remove(',');
    const QString wholePattern = pattern.section('.', 0, 0);
    const QString fractionPattern = pattern.section('.', 1).remove('.');
    const qsizetype leastWhole =
        wholePattern.contains('0') ? wholePattern.size() - wholePattern.indexOf('0') : 0;
    const qsizetype leastFraction = fractionPattern.lastIndexOf('0') + 1;

    Digits digits(value, static_cast<int>(fractionPattern.size()));
    while (digits.Fraction.size() > leastFraction && digits.Fraction.endsWith('0'))
        digits.Fraction.chop(1);
    const QString whole = digits.Whole.rightJustified(leastWhole, '0');
    return (showSign && value < 0 && !digits.IsZero() ? "-" : "") +
           literal(section.left(first - section.begin())) + (thousands ? WithThousands(whole) : whole) +
           (digits.Fraction.isEmpty() ? "" : ".") + digits.Fraction +
           literal(section.mid(last - section.begin()));
}

QString FormatInteger(qint64 value, int base, int leastDigits) {
    const QString digits = QString::number(value, base).remove('-').toUpper();
    return (value < 0 ? "-" : "") + digits.rightJustified(leastDigits, '0');
}

std::optional<QString> FormatArgument(QChar type, std::optional<int> precision, const Variant& argument) {
    const bool integer = argument.Type() == Variant::Kind::Integer || argument.Type() == Variant::Kind::Int64;
    const bool number = integer || argument.Type() == Variant::Kind::Float;
    if (type == 's' && !argument.IsArray() && !argument.IsObject())
        return argument.ToTextOrEmpty().left(precision.value_or(-1));
    if ((type == 'd' || type == 'x') && integer)
        return FormatInteger(argument.ToInt64(), type == 'd' ? 10 : 16, precision.value_or(0));
    if ((type == 'f' || type == 'n') && number) {
        const QString decimals(precision.value_or(kDefaultDecimals), '0');
        return FormatFloat((type == 'n' ? "#,##0." : "0.") + decimals, argument.ToFloat());
    }
    return std::nullopt;
}

// A placeholder: %[index:][-][width][.precision]type, each part but the % optional, the numbers of one or
// two, three and three digits at most. Without a type, as at the end of the text or of a line, it fits
// nothing.
struct Placeholder {
    std::optional<int> Index;
    bool LeftAligned = false;
    int Width = 0;
    std::optional<int> Precision;
    QChar Type;  // null without one
    qsizetype End;

    Placeholder(const QString& pattern, qsizetype percent) : End(percent + 1) {
        const auto digits = [&](qsizetype from, int most) {
            qsizetype to = from;
            while (to < pattern.size() && to - from < most && IsAsciiDigit(pattern[to]))
                ++to;
            return to - from;
        };
        const auto number = [&](qsizetype from, qsizetype count) {
            return QStringView(pattern).mid(from, count).toInt();
        };
        if (const qsizetype count = digits(End, kIndexDigits);
            count > 0 && End + count < pattern.size() && pattern[End + count] == ':') {
            Index = number(End, count);
            End += count + 1;
        }
        if (End < pattern.size() && pattern[End] == '-') {
            LeftAligned = true;
            ++End;
        }
        const qsizetype width = digits(End, kSizeDigits);
        Width = number(End, width);
        End += width;
        if (End + 1 < pattern.size() && pattern[End] == '.') {
            if (const qsizetype count = digits(End + 1, kSizeDigits); count > 0) {
                Precision = number(End + 1, count);
                End += 1 + count;
            }
        }
        if (End < pattern.size() && pattern[End] != '\n')
            Type = pattern[End++];
    }

    static constexpr int kIndexDigits = 2;
    static constexpr int kSizeDigits = 3;

    static bool IsAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }
};

}  // namespace

QString FormatList(const QString& pattern, std::span<const Variant> args) {
    QString result;
    qsizetype copied = 0;
    std::size_t next = 0;
    for (qsizetype start = pattern.indexOf('%'); start >= 0; start = pattern.indexOf('%', copied)) {
        result += QStringView(pattern).mid(copied, start - copied);
        const Placeholder placeholder(pattern, start);
        copied = placeholder.End;
        if (placeholder.Type == '%' && placeholder.End == start + 2) {
            result += '%';
            continue;
        }
        next = placeholder.Index.value_or(next);
        std::optional<QString> text;
        if (next < args.size() && !placeholder.Type.isNull())
            text = FormatArgument(placeholder.Type.toLower(), placeholder.Precision, args[next++]);
        if (!text)
            throw EConvertError(
                Say("格式“%1”无效或与它的参数不符", "Format '%1' is invalid or does not fit its arguments")
                    .arg(pattern));
        result += placeholder.LeftAligned ? text->leftJustified(placeholder.Width)
                                          : text->rightJustified(placeholder.Width);
    }
    return result + pattern.mid(copied);
}

QString FormatLeniently(const QString& pattern, std::span<const Variant> args) {
    try {
        return FormatList(pattern, args);
    } catch (const EConvertError&) {
        QStringList parts{TrimRight(pattern)};
        for (const Variant& argument : args)
            parts += argument.ToTextOrEmpty();
        return parts.join(' ');
    }
}

QString FormatLeniently(const QString& pattern, const Variant& argument) {
    return FormatLeniently(pattern, std::span(&argument, 1));
}

QString FormatFloat(const QString& format, double value) {
    const QStringList sections = format.split(';');
    if (const QString own = sections.value(value < 0 ? 1 : 2);
        value <= 0 && std::isfinite(value) && !own.isEmpty())
        return FormatSection(own, value, false);
    if (sections[0].isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    return FormatSection(sections[0], value, true);
}

QString FormatFixed(double value, int decimals) {
    return FormatFloat("0." + QString(std::max(decimals, 0), '0'), value);
}

}  // namespace tessor

/*
 * These text routines work on plain strings and share two helpers. GetToken and CountFields split
 * through Fields, so they agree on what a field is, while FetchToken walks a text by eating it
 * from the front. ReplaceAllText settles the trivial cases and leaves the rest to
 * ReplaceRepeatedly, which guards against replacements that never end.
 */
#include "support/LibStrs.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace tessor {
namespace {

// Some pairs, such as "ab" and "bbaa", create their own occurrences for ever. A text that has grown this many
// times beyond what one pass could make of it is taken for such a case.
constexpr qsizetype kRunawayGrowth = 16;

// After each replacement the search steps back just far enough to see an occurrence that the
// change has created. Removing "ab" from "aabb" hits at 1, leaves "ab", searches again from 0 and
// ends with an empty text.
QString ReplaceRepeatedly(const QString& text, const QString& oldText, const QString& newText) {
    // For 3 characters and a newText of 4 the limit is 3 * 4 * 16 = 192. An empty newText counts
    // as 1, since a limit of 0 would take a plain removal for a runaway.
    const qsizetype longest = text.size() * std::max<qsizetype>(newText.size(), 1) * kRunawayGrowth;
    bool endless = newText.contains(oldText);
    QString result = text;
    for (qsizetype at = result.indexOf(oldText); at >= 0 && !endless;) {
        result.replace(at, oldText.size(), newText);
        endless = result.size() > longest;
        // An occurrence that starts any earlier would have been found already.
        at = result.indexOf(oldText, std::max<qsizetype>(at - oldText.size() + 1, 0));
    }
    // An endless case drops the partial result and makes a single pass over the original text,
    // which does not look into what it has just inserted.
    return endless ? QString(text).replace(oldText, newText) : result;
}

QStringList Fields(const QString& text, const QString& delimiter) {
    // Splitting an empty text would give one empty field, and CountFields has to answer 0.
    if (text.isEmpty())
        return {};
    // Qt splits between all characters when the separator is empty, so the text is kept whole as
    // one field.
    return delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
}

}  // namespace

QString PadLeft(const QString& text, int width, QChar pad) {
    return text.rightJustified(width, pad);
}

QString PadRight(const QString& text, int width, QChar pad) {
    return text.leftJustified(width, pad);
}

QString GetToken(const QString& text, const QString& delimiter, int index) {
    // The index is widened before the subtraction, so the lowest int cannot overflow. An index
    // outside the list, such as 0, gives an empty text.
    return Fields(text, delimiter).value(qsizetype{index} - 1);
}

int CountFields(const QString& text, const QString& delimiter) {
    return static_cast<int>(Fields(text, delimiter).size());
}

QString FetchToken(QString& text, const QString& delimiter) {
    const int at = PositionOf(text, delimiter);
    // The last field has no delimiter behind it and empties the text. "a" and "a;" both leave an
    // empty text, so the caller cannot tell them apart afterwards.
    if (at < 0)
        return std::exchange(text, {});
    const QString token = text.left(at);
    text.remove(0, at + delimiter.size());
    return token;
}

QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText, bool doTrim) {
    // An empty oldText would be found at every position, so it must not reach the replacing loop.
    const bool replaces = !oldText.isEmpty() && !SameText(oldText, newText);
    const QString result = replaces ? ReplaceRepeatedly(text, oldText, newText) : text;
    return doTrim ? Trim(result) : result;
}

QString ZeroPadInt(int width, qint64 value) {
    // The sign is cut from the digits instead of negating the value, because the lowest qint64 has
    // no positive counterpart. Width 4 and -7 give "-0007".
    const QString digits = PadLeft(QString::number(value).remove(u'-'), width, u'0');
    return value < 0 ? u'-' + digits : digits;
}

bool IsLocalHost(const QString& address) {
    return address == "127.0.0.1";
}

QString DlgButtonCaption(const QString& buttonName) {
    constexpr std::pair<const char*, const char*> kCaptions[] = {
        {"Yes", "是(&Y)"},       {"No", "否(&N)"},         {"OK", "确定"},         {"Cancel", "取消"},
        {"Abort", "中断(&A)"},   {"Retry", "重试(&R)"},    {"Ignore", "忽略(&I)"}, {"All", "全部(&A)"},
        {"NoToAll", "全否(&o)"}, {"YesToAll", "全是(&A)"}, {"Help", "帮助(&H)"},
    };
    for (const auto& [name, caption] : kCaptions) {
        if (buttonName == name)
            return caption;
    }
    return buttonName;
}

}  // namespace tessor

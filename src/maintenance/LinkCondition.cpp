/*
 * Builds the SQL condition by which a link finds its target rows. Whether the two sources are one
 * field, and the two targets one column, decides between a single comparison, a comparison with
 * two joined columns, a comparison with two joined values, and two comparisons tied by "and".
 * Blank source values give an empty condition.
 */
#include "maintenance/LinkCondition.h"

#include "platform/core/Text.h"
#include "platform/system/CodePage.h"

namespace tessor {
namespace {

constexpr int kJoinedKeyBytes = 15;

QString Comparison(const QString& leftSide, const QString& value) {
    return leftSide + '=' + QuotedStr(value);
}

// One value that stands for two target columns.
QString SplitCondition(const LinkDefinition& link, const QString& value, TSqlDialect dialect) {
    const QString join = dialect == kRowLimitDialect ? "+" : "||";
    // Without a separator the value cannot be split, so the joined columns are compared with at
    // most its first 15 bytes.
    if (link.Separator.isEmpty())
        return Comparison(link.Target1 + join + link.Target2, CutToBytes(value, kJoinedKeyBytes));

    const QString first = GetToken(value, link.Separator, 1);
    const QString second = GetToken(value, link.Separator, 2);
    if (IsBlank(first) && IsBlank(second))
        return {};
    // In the row-limit dialect each column is cut to the length of its piece. With separator "-",
    // the value AB-1 gives SUBSTRING(T1,1,2)+'-'+SUBSTRING(T2,1,1)='AB-1'.
    const auto head = [&](const QString& column, const QString& piece) {
        return dialect == kRowLimitDialect
                   ? "SUBSTRING(" + column + ",1," + QString::number(ByteLength(piece)) + ')'
                   : column;
    };
    return Comparison(
        head(link.Target1, first) + join + QuotedStr(link.Separator) + join + head(link.Target2, second),
        first + link.Separator + second);
}

}  // namespace

QString LinkCondition(const LinkDefinition& link, const QString& value1, const QString& value2,
                      TSqlDialect dialect) {
    const bool oneTarget = link.Target1 == link.Target2;
    if (IsBlank(value1) && IsBlank(value2))
        return {};
    if (link.Source1 == link.Source2)
        return oneTarget ? Comparison(link.Target1, value1) : SplitCondition(link, value1, dialect);
    if (oneTarget)
        return Comparison(link.Target1, value1 + link.Separator + value2);
    return Comparison(link.Target1, value1) + " and " + Comparison(link.Target2, value2);
}

}  // namespace tessor

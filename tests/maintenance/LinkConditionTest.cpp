/*
 * Checks the SQL condition built from two source values, two targets and a separator, for both
 * ways of joining texts.
 */
#include "maintenance/LinkCondition.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"

namespace tessor {
namespace {

// Quotes are doubled, and nothing but blanks or a bare separator gives no condition. Lengths count
// a Chinese character as two: 销退 takes SUBSTRING up to 4. Joined values are cut to 15, so eight
// such characters become seven, since half of one cannot be kept.
TEST(LinkCondition, FollowsFromTheSourcesTheTargetsAndTheDialect) {
    constexpr TSqlDialect kOtherDialect = 1;
    const LinkDefinition oneToOne{"S", "S", "T", "T"};
    const LinkDefinition twoToTwo{"S", "R", "T", "U"};
    const LinkDefinition twoToOne{"S", "R", "T", "T", "-"};
    const LinkDefinition split{"S", "S", "T", "U", "-"};
    const LinkDefinition joined{"S", "S", "T", "U"};
    const struct {
        const LinkDefinition& Link;
        QString Value1;
        QString Value2;
        QString Condition;
        TSqlDialect Dialect = kRowLimitDialect;
    } cases[] = {
        {oneToOne, "O'Neil", "O'Neil", "T='O''Neil'"},
        {oneToOne, " ", " ", ""},
        {twoToTwo, "a", "", "T='a' and U=''"},
        {twoToTwo, "", " ", ""},
        {twoToOne, "a", "b'", "T='a-b'''"},
        {split, "销退-001-x", "销退-001-x", "SUBSTRING(T,1,4)+'-'+SUBSTRING(U,1,3)='销退-001'"},
        {split, "a-b", "a-b", "T||'-'||U='a-b'", kOtherDialect},
        {split, "-", "-", ""},
        {joined, "1234567890123456", "1234567890123456", "T+U='123456789012345'"},
        {joined, "一二三四五六七八", "一二三四五六七八", "T||U='一二三四五六七'", kOtherDialect},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LinkCondition(each.Link, each.Value1, each.Value2, each.Dialect), each.Condition);
}

}  // namespace
}  // namespace tessor

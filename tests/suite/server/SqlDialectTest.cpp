/*
 * Compares whole statements before and after TranslateSql, with whitespace evened out, and expects
 * EDatabaseError for text with an open quote, comment or bracket, or with a semicolon outside
 * literals.
 */
#include "suite/server/SqlDialect.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"
#include "platform/core/Errors.h"

namespace tessor::suite {
namespace {

// Columns that start with MB count as text here, which decides what + means: T.MB001+MB002 becomes
// T.MB001||MB002, while FLAG+UDF51 keeps its sign.
QString Translated(const QString& sql) {
    return TranslateSql(sql, "DEMO", [](const QString& column) { return column.startsWith("MB"); })
        .simplified();
}

TEST(SqlDialect, RewritesOnlyOutsideLiterals) {
    const std::pair<const char*, const char*> kCases[] = {
        {" SELECT top  1  MQ003 \r FROM  $$ADMMQ  \r ORDER  BY  MQ002 DESC  ",
         "SELECT MQ003 FROM ADMMQ ORDER BY MQ002 DESC LIMIT 1"},
        {"a IN (select distinct TOP 2 b from demo..T T) and top = 1",
         "a IN (select distinct b from T T LIMIT 2) and top = 1"},
        {"MB019 = 'it''s $$T; DEMO..T top 1 a+b -- (' -- )", "MB019 = 'it''s $$T; DEMO..T top 1 a+b -- ('"},
        {"T.MB001+MB002 = substring(x,1,2)+'-'+y", "T.MB001||MB002 = substring(x,1,2)||'-'||y"},
        {"FLAG+UDF51 > (1+2)+abs(x)+MB001+1.5e+3", "FLAG+UDF51 > (1+2)+abs(x)+MB001+1.5e+3"},
        {"1 -/* ' */- [a(] -DEMO..-1", "1 - - [a(] - -1"},
    };
    for (const auto& [sql, expected] : kCases)
        EXPECT_EQ(Translated(sql), expected);
}

TEST(SqlDialect, RefusesTextThatReachesBeyondItself) {
    for (const char* sql : {"1;", "1) or (1", "(1", "'open", "\"open", "1 /* open", "$a(') or ')"})
        EXPECT_THROW(Translated(sql), EDatabaseError) << sql;
}

}  // namespace
}  // namespace tessor::suite

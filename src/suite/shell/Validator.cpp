/*
 * Answers a program's checks through three published methods. CheckValue and QueryData both go
 * through Matches, which picks a fixed query from kChecks and runs it on the workplace; they
 * differ in how much of the answer they hand out. QueryMaxSeq builds its own query from the names
 * it is given and counts on from the highest number stored.
 */
#include "suite/shell/Validator.h"

#include <QRegularExpression>

#include "platform/core/Text.h"
#include "platform/remote/Wire.h"
#include "platform/ui/Application.h"

namespace tessor::suite {

namespace {

struct Check {
    const char* Table;
    const char* Number;
    const char* Sql;
};

// Table and number together form the key, as CMSMQ has both 22 and 25. The caller's values fill
// the question marks in order, and the order of the columns is part of the answer: the four blank
// ones of ADMMB put MB005 at index 7.
constexpr Check kChecks[] = {
    {"ADMMB", "06",
     "SELECT MB002, MB003, MB004, '', '', '', '', MB005, MB006, MB011 FROM ADMMB WHERE MB001 = ?"},
    {"ADMMD", "03", "SELECT MD003, MD004, MD005 FROM ADMMD WHERE MD001 = ? ORDER BY MD003"},
    {"DOCUS", "01", "SELECT NCONDITION FROM DOCUS WHERE NCONDITION = ? AND CREATOR = ? AND PROGRAMME = ?"},
    {"F2LINK", "01",
     "SELECT TABLE_CODE, WINDOW_NO FROM F2LINK WHERE KIND = ? AND FILE_ID = ? AND FILE_NO = ?"},
    {"NUMFD", "01",
     "SELECT COLUMN_NAME, DIGITS, DECIMALS FROM NUMFD WHERE TABLE_NAME = ? ORDER BY COLUMN_NAME"},
    {"INVMB", "12", "SELECT MB029, MB030 FROM INVMB WHERE MB001 = ?"},
    {"CMSMV", "07", "SELECT MV003, MV004 FROM CMSMV WHERE MV001 = ?"},
    {"CMSMQ", "22", "SELECT MQ002 FROM CMSMQ WHERE MQ001 = ? AND MQ003 IN (?, ?, ?)"},
    {"CMSMQ", "25", "SELECT MQ002 FROM CMSMQ WHERE MQ001 = ? AND MQ003 = ? AND MQ004 = ?"},
    {"ACTMA", "06", "SELECT MA003 FROM ACTMA WHERE MA001 = ? AND MA008 = 'Y'"},
    {"PKVMB", "02", "SELECT MB002 FROM PKVMB WHERE MB001 = ? AND MB002 = ? AND MB020 = ?"},
};

// A least width and no limit: 7 becomes 007, while 1000 keeps its four digits.
constexpr int kCounterDigits = 3;

// Names cannot be bound as values and go into the query's text, so just letters, digits and
// underscores pass, after trimming. An empty name raises too.
QString PlainName(const QString& name) {
    if (!QRegularExpression(R"(\A\w+\z)").match(Trim(name)).hasMatch())
        throw Exception(QString("\"%1\" is not the name of a table or column.").arg(name));
    return Trim(name);
}

}  // namespace

Validator::Validator(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("CheckValue", &Validator::CheckValue);
    Publish("QueryData", &Validator::QueryData);
    Publish("QueryMaxSeq", &Validator::QueryMaxSeq);
    PublishProperty("ProductID", productId_);
    PublishProperty("BaseLimited", baseLimited_);
}

// The table is compared without regard to case, the number exactly: "6" does not find "06".
std::vector<Variant> Validator::Matches(const QString& table, const QString& number, const Variant& params) {
    const auto* check = std::ranges::find_if(
        kChecks, [&](const Check& c) { return SameText(table, c.Table) && number == c.Number; });
    if (check == std::end(kChecks))
        throw Exception(QString("The validator has no check %1 of %2.").arg(number, table));

    std::vector<Variant> values(params.Items().begin(), params.Items().end());
    // A scheme's name arrives as the user typed it.
    if (SameText(table, "DOCUS"))
        values.at(0) = workplace_->Stored(values.at(0).ToText());
    try {
        return workplace_->Select(check->Sql, std::move(values)).Rows;
    } catch (const ESocketError& error) {
        // A program takes any failure for "not found", so the true reason has to come from here.
        Application().HandleException(error);
        throw;
    }
}

bool Validator::CheckValue(const QString& table, const QString& number, const QString&, const Variant& params,
                           Variant& result) {
    const std::vector<Variant> rows = Matches(table, number, params);
    result = rows.empty() ? Variant() : rows.front();
    return !rows.empty();
}

bool Validator::QueryData(const QString& table, const QString& number, const QString&, const Variant& params,
                          Variant& result) {
    // Even a single match comes back as an array of rows, so its first column is result[0][0],
    // where CheckValue gives result[0].
    const std::vector<Variant> rows = Matches(table, number, params);
    result = rows.empty() ? Variant() : VarArrayOf(rows);
    return !rows.empty();
}

// The last of keyFields holds the number, and values pairs with the fields before it by index.
// With prefix "2405" and "2405007" as the highest number, the query gives 7 and the answer is
// "2405008". Where no row matches, max gives null, which counts as 0, and the answer is "2405001".
bool Validator::QueryMaxSeq(const QString& table, const QString& keyFields, const Variant& values,
                            const QString& prefix, const QString&, const QString&, Variant& nextNumber) {
    QStringList keys = keyFields.split(',');
    const QString numbered = PlainName(keys.takeLast());
    QString sql = QString(
                      "SELECT max(CAST(substr(%1, length(?1) + 1) AS INTEGER)) FROM %2 "
                      "WHERE substr(%1, 1, length(?1)) = ?1")
                      .arg(numbered, PlainName(table));
    // The prefix has to stay first, because ?1 names it; the plain marks added below take the
    // values after it.
    std::vector<Variant> params = {prefix};
    for (int i = 0; i < keys.size(); ++i) {
        sql += " AND " + PlainName(keys[i]) + " = ?";
        params.push_back(values[i]);
    }
    const qint64 highest = workplace_->Select(sql, params).Rows.at(0)[0].ToTextOrEmpty().toLongLong();
    nextNumber = prefix + QString::number(highest + 1).rightJustified(kCounterDigits, '0');
    return true;
}

}  // namespace tessor::suite

// The single-table form: settings of document types and the values of links, for the programs that need them.
#include "maintenance/SingleCF.h"

#include "platform/core/Scope.h"
#include "platform/core/Text.h"

namespace tessor {
namespace {

// A company keeps these settings in one of two tables, as SYS174 says.
struct SettingsTable {
    // Code and DocType are the columns searched by; First and Second are the ones whose values are
    // returned.
    const char* Code;
    const char* DocType;
    const char* First;
    const char* Second;
    // LookupDocTypeSetting selects through this text, LookupDocTypeSettingPair through PairFrom.
    const char* From;
    const char* PairFrom;
};

constexpr SettingsTable kStandardTable{
    "MQ001", "MQ002", "MQ003", "MQ004", " FROM $$ADMMQ AS ADMMQ   ", " FROM  $$ADMMQ  "};
constexpr SettingsTable kWorkflowTable{
    "MC001", "MC002", "MC006", "MC009", " FROM $$EFSMC AS EFSMC    ", " FROM  $$EFSMC "};

const SettingsTable& TableOf(const TBrokers& brokers) {
    // Any value but "Y", an empty one included, means the standard table.
    return brokers.GetSysParam("SYS174") == "Y" ? kWorkflowTable : kStandardTable;
}

// The row "****" stands for every document type.
QString WhereClause(const SettingsTable& table, const QString& code, const QString& docType) {
    // With the standard table, code X and type 2101 this gives MQ001='X' AND (MQ002='2101' OR
    // MQ002='****').
    return QString(" WHERE %1=%2 AND (%3=%4 OR %3='****') ")
        .arg(table.Code, QuotedStr(code), table.DocType, QuotedStr(docType));
}

Variant NotSetUp() {
    return VarArrayOf({"N", ""});
}

}  // namespace

Variant TfrmSingle::LookupDocTypeSetting(const QString& code, const QString& docType) const {
    const SettingsTable& table = TableOf(*Brokers);
    const QString select =
        QString(" SELECT %1,%2,%3 \r%4\r").arg(table.Code, table.DocType, table.First, table.From);
    const std::vector<Variant> rows =
        Brokers->SimpleSql(select + WhereClause(table, code, docType), table.First);
    // A found setting comes back as "0" and its value, so callers tell it from NotSetUp by the
    // first element.
    return rows.empty() ? NotSetUp() : VarArrayOf({"0", rows[0][0]});
}

Variant TfrmSingle::LookupDocTypeSettingPair(const QString& code, const QString& docType) const {
    const SettingsTable& table = TableOf(*Brokers);
    const QString columns = QString("%1,%2").arg(table.First, table.Second);
    // The asterisk sorts below digits and letters, so the descending order puts a row for 2101
    // before "****" and top 1 takes the specific one.
    const QString sql = " SELECT top  1  " + columns + " \r" + table.PairFrom + '\r' +
                        WhereClause(table, code, docType) + "\r ORDER  BY  " + table.DocType + " DESC  ";
    std::vector<Variant> rows;
    if (Brokers->GetSysParam("SYS060") == "Y")
        Attempt([&] { rows = Brokers->SimpleSql(sql, columns); });
    // A found row is returned as it is, First and then Second, without the "0" that
    // LookupDocTypeSetting puts in front.
    return rows.empty() ? NotSetUp() : rows[0];
}

// Each link adds "name,type,value;" to the list: MR004 of MB002 with the text 2451 gives
// "MB002,C,2451;", and a value that is not text gets N. Without links the list is empty.
QString TfrmSingle::BuildLinkValueList(const QString& program, const QString& table,
                                       const QString& otherTable, const QString& linkKey,
                                       const QString& where) const {
    const QString linksSql =
        "  SELECT  MR005,MR004,MR007 \r  FROM $$ADMMR \r  WHERE  MR001=" + QuotedStr(program) +
        " AND MR002=" + QuotedStr(linkKey);
    QString list;
    for (const Variant& link : Brokers->SimpleSql(linksSql, "MR005,MR004,MR007")) {
        // Any MR005 other than the given table selects the other table.
        const QString& from = link[0].ToTextOrEmpty() == table ? table : otherTable;
        const QString column = link[2].ToTextOrEmpty();
        // The table name doubles as the alias, so the caller's condition can qualify columns with
        // it.
        const QString sql =
            QString(" SELECT   %1 FROM  %2..%3  %3  WHERE %4").arg(column, Brokers->Database, from, where);
        // Only the first row counts; a link whose query finds none is left out of the list.
        if (const std::vector<Variant> rows = Brokers->SimpleSql(sql, column); !rows.empty())
            list += link[1].ToTextOrEmpty() + (rows[0][0].IsText() ? ",C," : ",N,") +
                    rows[0][0].ToTextOrEmpty() + ';';
    }
    return list;
}

}  // namespace tessor

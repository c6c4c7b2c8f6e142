// The table PKVMB: the SQL that reads it, and the rules by which a change log is stored in it.
#pragma once

#include <QString>
#include <vector>

#include "platform/data/Provider.h"
#include "suite/server/Session.h"

namespace tessor::suite::settings_table {

inline constexpr char kName[] = "PKVMB";
inline constexpr char kKey[] = "MB001,MB002,MB020";

// The clauses are in SQLite's dialect; each may be empty, and the row limit 0.
struct Query {
    QString Where;
    QString OrderBy;
    int RowLimit = 0;
};

// Every column and the joined names, without further clauses.
QString SelectList();

// The two results have the same rows in the same order.
QString RecordsSql(const Query& query);
// The key, and the style text of each component that the program's colour rules manage.
QString ColoursSql(Session& session, const QString& program, const Query& query);
QString CountSql(const Query& query);

// Stores all changes, or none and answers why.
std::vector<RowError> Apply(Session& session, const std::vector<RowChange>& changes);

}  // namespace tessor::suite::settings_table

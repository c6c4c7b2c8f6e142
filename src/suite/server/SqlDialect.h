// SQL dialect 0, the one that clients write, turned into SQLite's.
#pragma once

#include <QString>
#include <functional>

namespace tessor::suite {

// Drops "$$" and "<database>.." before table names, makes a LIMIT of "top n" and "||" of a "+" between texts,
// and leaves literals as they are. The text may be a statement or one of its clauses, but cannot reach beyond
// itself: a ";", unpaired parentheses and an open literal or comment raise EDatabaseError.
QString TranslateSql(const QString& sql, const QString& database,
                     const std::function<bool(const QString& column)>& isTextColumn);

}  // namespace tessor::suite

/*
 * Publishes two entry points to automation callers: one returns the company's system parameters,
 * the other picks a server function by name. RunFunction unpacks its array of parameters by
 * position and either runs a query on the workplace or hands the call to the server. Both work
 * through the shared workplace, so they need no state of their own.
 */
#include "suite/shell/Counter.h"

#include "platform/core/Text.h"

namespace tessor::suite {

namespace {

// A query without rows answers an empty Variant, not an array of length zero.
Variant RowsOrEmpty(ResultTable table) {
    return table.Rows.empty() ? Variant() : VarArrayOf(std::move(table.Rows));
}

}  // namespace

Counter::Counter(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("GetSysInfo", &Counter::GetSysInfo);
    Publish("GETCOUNTER", &Counter::RunFunction);
}

Variant Counter::GetSysInfo(const QString& company) {
    if (company != workplace_->Company())
        return {};
    const std::vector<Variant> rows =
        workplace_->Select("SELECT NAME, VALUE FROM SYSPARAMS ORDER BY NAME").Rows;
    // Bounds are inclusive: three parameters give 0 to 1 by 0 to 2.
    Variant parameters = Variant::NewArray({{0, 1}, {0, static_cast<int>(rows.size()) - 1}});
    for (int i = 0; i < std::ssize(rows); ++i) {
        parameters.Put(0, i, rows[i][0]);
        parameters.Put(1, i, rows[i][1]);
    }
    return parameters;
}

Variant Counter::RunFunction(const QString& name, const Variant& params, const Variant&) {
    if (SameText(name, "SimpleSql"))  // [SQL, result columns, ...]
        return RowsOrEmpty(workplace_->Select(params[0].ToText()).Project(params[1].ToText().split(',')));
    if (SameText(name, "QueryUDFData"))  // [SQL, "", database, "N", a value for each ?]
        return RowsOrEmpty(
            workplace_->Select(params[0].ToText(), {params[4].Items().begin(), params[4].Items().end()}));
    if (SameText(name, "TransactionSQL"))  // [statements, ""]
        return workplace_->CallServer("Transact", {params[0]});
    if (SameText(name, "GetUserDefine"))  // [company, user, scope, section]
        return workplace_->CallServer("GetUserDefine", {params[2], params[3]});
    // Elements 0 and 1, the company and user, are passed over; the workplace's own apply.
    if (SameText(name, "SetUserDefine"))  // [company, user, scope, path, value]
        return workplace_->CallServer("SetUserDefine", {params[2], params[3], params[4]});
    throw EAutomationError(QString("The shell has no server function \"%1\".").arg(name));
}

}  // namespace tessor::suite

// The application server of the program: one object for each connection.
#pragma once

#include <QString>
#include <functional>
#include <map>

#include "platform/core/Automation.h"
#include "suite/server/Cursor.h"
#include "suite/server/Session.h"
#include "suite/server/SettingsTable.h"

namespace tessor::suite {

// The methods are private because clients reach them by their published names. The members below
// hold state between calls and belong to one login: Connect resets the conditions, cursors, limit
// and scheme owner.
class ProgramServer : public SessionServer {
public:
    ProgramServer(const QString& home, std::shared_ptr<SpareConnections> spares);

private:
    enum class Provider { Records, Colours, Schemes };

    // The client's own text, translated to SQLite's dialect when a query is built from it.
    struct Condition {
        QString Where;
        QString OrderBy;
    };

    static Provider ProviderNamed(const QString& name);

    // [program, user, company, database, ...]
    int Connect(const Variant& params);
    QString SvrData() const;
    Variant Whatis(const QString& name) const;
    QString GetFormat(const QString& company, const QString& program);

    // Providers
    void DataRequest(const QString& provider, const Variant& request);
    // Runs the provider's query anew and answers its first packet.
    Variant OpenProvider(const QString& name, int packetSize);
    Variant ApplyChanges(const QString& provider, const Variant& changes);
    int GetRecCount();
    Cursor& CursorOf(Provider provider);
    settings_table::Query QueryOf(Provider provider);

    // Saved query schemes. Each change answers an error's text, or an empty one.
    void LoadTable(const Variant& userAndProgram);
    QString InsertConTable(const Variant& scheme);
    QString DeleteConTable(const Variant& key);
    QString ChangeConName(const Variant& oldKey, const Variant& newKey);
    QString ChangeOwnSchemes(const Variant& user, const std::function<void()>& change);

    QString program_;
    // Zero or less means no limit.
    int rowLimit_ = 0;
    std::map<Provider, Condition> conditions_;
    std::map<Provider, Cursor> cursors_;
    // What the records were last opened with; GetRecCount counts by it.
    settings_table::Query lastQuery_;
    // User and program, in the order that the schemes query binds them; empty when LoadTable
    // refused.
    Values schemeOwner_;
};

}  // namespace tessor::suite

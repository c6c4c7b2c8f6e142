// What the shell and its components need of a company's database, so that they see the same rows as the
// program does, wherever the server runs.
#pragma once

#include <QString>

#include "platform/core/Automation.h"
#include "suite/server/Session.h"

namespace tessor::suite {

class CompanyServer : public SessionServer {
public:
    CompanyServer(const QString& home, std::shared_ptr<SpareConnections> spares);

private:
    // One read-only statement in dialect 0. Answers [column names, rows].
    Variant Select(const QString& sql, const Variant& params);
    // All statements or none. They may change attachment rows, and nothing else.
    void Transact(const Variant& statements);

    // The section's XML element: the program's own, else the one for all programs, else an empty text.
    QString GetUserDefine(const QString& scope, const QString& section);
    // The path is "Section/Name" for one value, or "." for a whole section given as XML.
    void SetUserDefine(const QString& scope, const QString& path, const QString& value);
    QString SectionWithValue(const QString& scope, const QString& path, const QString& value);
};

}  // namespace tessor::suite

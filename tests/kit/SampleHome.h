// A temporary installation of the sample company, with direct access to its database and a real
// tessor-server on demand.
#pragma once

#include <sys/resource.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "kit/Printers.h"

namespace tessor {

class SampleHome {
public:
    static constexpr char kServerAddress[] = "127.0.0.2";

    SampleHome();
    ~SampleHome();

    QString Path(const QString& name = {}) const;
    QString DatabasePath() const;
    // Changes a key of one of the installation's INI files.
    void Configure(const QString& file, const QString& section, const QString& key,
                   const QString& value) const;

    // Statements in SQLite's dialect, past every server.
    void Execute(const QString& script) const;
    // A text for each row, its values joined by "|".
    QStringList Rows(const QString& sql) const;
    // The rows joined by ";": for a single row or value, just that.
    QString Query(const QString& sql) const { return Rows(sql).join(';'); }
    // Columns of one document type's setting; empty when it has none. Setting("2401", "MB003,FLAG") is
    // "9101|1".
    QString Setting(const QString& documentType, const QString& columns) const;
    // Adds copies of the setting 2401 that sort behind the sample's, under the types A000, A001, ...
    void AddSettings(int count) const;

    // The limits of open descriptors that a server starts with.
    struct DescriptorLimits {
        rlim_t Soft;
        rlim_t Hard;
    };

    // Starts the server on a free port, or again on the one it had, and names it in the client settings. By
    // default the server has the test's own limits.
    int StartServer(std::optional<DescriptorLimits> descriptors = std::nullopt);
    void KillServer();
    qint64 ServerProcessId() const { return server_.processId(); }

private:
    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};

// The path of a program of this build.
QString ProgramPath(const QString& name);

}  // namespace tessor

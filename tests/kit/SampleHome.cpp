/*
 * Builds a sample installation in a temporary folder and runs a server process on it. Queries and
 * scripts open the database file directly, so they need no running server. Starting the server
 * reads its port from its first output line and writes it to the client settings, so a test that
 * wants another port there has to configure it afterwards.
 */
#include "kit/SampleHome.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <csignal>

#include "platform/core/Text.h"
#include "platform/system/IniFile.h"
#include "suite/server/Database.h"
#include "suite/server/Installation.h"

namespace tessor {

SampleHome::SampleHome() {
    suite::EnsureInstallation(Path());
}

SampleHome::~SampleHome() {
    // Before the members go, so that the process has ended when the folder is removed.
    KillServer();
}

QString SampleHome::Path(const QString& name) const {
    return name.isEmpty() ? folder_.path() : folder_.filePath(name);
}

QString SampleHome::DatabasePath() const {
    return suite::DatabasePath(Path(), suite::kSampleCompany);
}

void SampleHome::Configure(const QString& file, const QString& section, const QString& key,
                           const QString& value) const {
    TIniFile settings(Path(file));
    settings.WriteString(section, key, value);
    settings.Save();
}

void SampleHome::Execute(const QString& script) const {
    suite::Database(DatabasePath()).RunScript(script.toUtf8());
}

QStringList SampleHome::Rows(const QString& sql) const {
    suite::Database database(DatabasePath());
    QStringList rows;
    for (const suite::Values& row : database.Select(sql)) {
        QStringList texts;
        for (const Variant& value : row)
            texts << value.ToTextOrEmpty();
        rows << texts.join('|');
    }
    return rows;
}

QString SampleHome::Setting(const QString& documentType, const QString& columns) const {
    return Query("SELECT " + columns + " FROM PKVMB WHERE MB002 = " + QuotedStr(documentType));
}

void SampleHome::AddSettings(int count) const {
    // Serves as both the target and the source list, which keeps the two in the same order.
    const QString copied =
        "COMPANY, CREATOR, USR_GROUP, CREATE_DATE, FLAG, MB001, MB003, MB004, MB008, MB009, MB018, "
        "MB020, MB021, MB022, MB027, MB034, MB035, MB036, MB037, MB038, MB048";
    // The LIMIT ends the recursion, so n runs from 0 to count - 1. A negative count would mean no
    // limit to SQLite. The type is a letter and three hex digits: 0 gives A000, 4095 gives AFFF
    // and 4096 gives B000.
    Execute("WITH RECURSIVE numbers(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers LIMIT " +
            QString::number(count) + ") INSERT INTO PKVMB (MB002, " + copied +
            ") SELECT char(65 + n / 4096) || printf('%03X', n % 4096), " + copied +
            " FROM numbers, PKVMB WHERE MB002 = '2401'");
}

int SampleHome::StartServer(std::optional<DescriptorLimits> descriptors) {
    // Runs in the child between fork and exec. It is set at each start, so limits from an earlier
    // start do not carry over.
    server_.setChildProcessModifier([descriptors] {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (descriptors) {
            const rlimit limits{descriptors->Soft, descriptors->Hard};
            setrlimit(RLIMIT_NOFILE, &limits);
        }
    });
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(ProgramPath("tessor-server"), {"--home", Path(), "--port", QString::number(port_)});
    // Output may arrive in pieces, so this waits for a whole line. The wait fails when the server
    // exits or stays silent too long.
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead())
            throw Exception("tessor-server did not start");
    }
    // The number after the last colon: a line ending in ":40123" gives 40123.
    port_ = QString(server_.readLine()).section(':', -1).toInt();
    Configure("WelkorC.ini", "Server Information", "ComputerName", kServerAddress);
    Configure("WelkorC.ini", "Server Information", "ServerPort", QString::number(port_));
    return port_;
}

void SampleHome::KillServer() {
    server_.kill();
    // Waits until the process is gone, since the next start asks for the same port.
    server_.waitForFinished();
}

QString ProgramPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

}  // namespace tessor

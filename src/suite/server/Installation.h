// The installation folder: the registry, the client settings and the company databases.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessor::suite {

// The sample company, and the name of its database.
inline constexpr char kSampleCompany[] = "DEMO";
// The suite's key in the registry.
inline constexpr char kRegistryKey[] = "Software\\QZR\\Welkor";

// Under the user's data folder.
QString DefaultHome();

// Makes the installation from the sample unless the folder holds one. No file is ever overwritten or left
// half written, and a run that was interrupted is completed by the next. An installation that was copied or
// moved into the folder is made to work in it. Raises when it cannot.
void EnsureInstallation(const QString& home);

QString RegistryPath(const QString& home);
QString ClientSettingsPath(const QString& home);
QString DatabasePath(const QString& home, const QString& database);

// The script that makes a company's tables, without any rows.
QByteArray CompanyTablesScript();

}  // namespace tessor::suite

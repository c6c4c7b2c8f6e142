// The table file "Language" of an installation, by which program modules convert their messages.
#pragma once

#include <QString>

namespace tessor::suite {

// Generates the file in that folder, unless it is there already. Raises EInOutError.
void EnsureLanguageTable(const QString& clientFolder);

}  // namespace tessor::suite

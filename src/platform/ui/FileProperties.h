// The properties sheet of a file.
#pragma once

#include <QString>

namespace tessor {

// Shows the file's place, size and date, and the versions that a library carries.
void ShowFileProperties(const QString& path);

}  // namespace tessor

// What the alert log and the exception reports share: their folder, and the way a line gets there.
#pragma once

#include <QString>

namespace tessor {

// Appends "[stamp] text" to a file in the folder Log under `root`, which is made when missing. False when the
// line is lost.
bool AppendLogLine(const QString& root, const QString& fileName, const QString& stamp, const QString& text);

}  // namespace tessor

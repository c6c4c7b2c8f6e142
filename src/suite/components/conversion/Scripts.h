// Simplified and Traditional Chinese wording, on OpenCC. Its dictionaries are loaded on first use.
#pragma once

#include <QByteArray>

namespace tessor::suite {

// Bytes of code page 936 to bytes of code page 950, and back. A character whose counterpart the target code
// page lacks keeps its form; when the target lacks that too, it becomes "?".
QByteArray SimplifiedToTraditional(const QByteArray& gb);
QByteArray TraditionalToSimplified(const QByteArray& big5);

}  // namespace tessor::suite

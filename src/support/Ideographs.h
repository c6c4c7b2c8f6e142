// Applies a conversion between two code pages, which works on bytes, to Unicode text without loss.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tessor {

using ByteConversion = std::function<QByteArray(const QByteArray&)>;

// Simplified and Traditional Chinese differ only in their ideographs, so only those are converted, a run at a
// time. One that the source code page lacks, or that has no counterpart in the target, stays as it is.
QString ConvertIdeographs(const QString& text, int fromCodePage, int toCodePage,
                          const ByteConversion& convert);

}  // namespace tessor

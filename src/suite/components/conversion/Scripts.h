// Simplified and Traditional Chinese wording, by the conversion library that programs load too. It is loaded,
// with its dictionaries, at the first conversion.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessor::suite {

// Bytes of code page 936 to bytes of code page 950, and back. A character whose counterpart the target code
// page lacks keeps its form; when the target lacks that too, it becomes "?".
QByteArray SimplifiedToTraditional(const QByteArray& gb);
QByteArray TraditionalToSimplified(const QByteArray& big5);

// The same on Unicode text. A text that cannot make the whole way stays as it is, so nothing turns into "?".
QString ToTraditional(const QString& simplified);
QString ToSimplified(const QString& traditional);

}  // namespace tessor::suite

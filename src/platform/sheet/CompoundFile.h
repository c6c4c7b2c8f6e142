// The container of .xls files: a small file system of 512-byte sectors.
#pragma once

#include <QFileDevice>
#include <QString>
#include <functional>

namespace tessor {

// A compound file that holds one stream of the given size, which `writeStream` writes to the file in the
// middle. Failures raise EInOutError.
void WriteCompoundFile(QFileDevice& file, const QString& streamName, qint64 streamSize,
                       const std::function<void()>& writeStream);

}  // namespace tessor

// The container of .xls files: a small file system of 512-byte sectors.
#pragma once

#include <QByteArray>
#include <QString>

namespace tessor {

// A compound file that holds one stream.
QByteArray CompoundFile(const QString& streamName, QByteArray stream);

}  // namespace tessor

// Read access to the machine's registry (see Host.h for where it lives).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tessor {

// The values of one key, as they were when it was opened.
class RegistryKey {
public:
    // Nothing when the key does not exist, or the registry cannot be read.
    static std::optional<RegistryKey> Open(const QString& key);

    // Empty for a missing value.
    QString ReadString(const QString& name) const;

private:
    explicit RegistryKey(QStringList values) : values_(std::move(values)) {}

    QStringList values_;
};

}  // namespace tessor

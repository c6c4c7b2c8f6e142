/*
 * Opens a key by copying the lines of one section of the registry's INI file, and answers from
 * that copy, so later changes to the file do not show.
 */
#include "platform/system/Registry.h"

#include "platform/core/Strings.h"
#include "platform/system/Host.h"
#include "platform/system/IniFile.h"

namespace tessor {

std::optional<RegistryKey> RegistryKey::Open(const QString& key) {
    const TIniFile registry(RegistryFile());
    if (!registry.SectionExists(key))
        return std::nullopt;
    return RegistryKey(registry.ReadSectionValues(key));
}

QString RegistryKey::ReadString(const QString& name) const {
    return ValueOf(values_, name);
}

}  // namespace tessor

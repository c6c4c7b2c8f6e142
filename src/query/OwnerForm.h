// What the dialogs need of the maintenance form that owns them, beyond its being a program form.
#pragma once

#include <QString>

#include "query/UserSettings.h"

namespace tessor {

class TWinControl;

class ISettingsSource {
public:
    // The fallback stands for a setting that is missing or cannot be read.
    virtual bool ReadUserSettingFlag(const QString& section, const QString& name, bool fallback) const = 0;
    bool Read(const UserFlag& flag) const {
        return ReadUserSettingFlag(flag.Section, flag.Name, flag.Default);
    }
    // Negative when the company has no local currency.
    virtual int LocalMoneyDecimals() = 0;

protected:
    ~ISettingsSource() = default;
};

class IQueryOwner {
public:
    // The form's own menu of the saved schemes.
    virtual void LoadSavedConditions() = 0;
    virtual void RenameSavedCondition(const QString& storedName, const QString& newStoredName) = 0;
    // Its combo boxes give the choices for a field's value.
    virtual const TWinControl& BrowseGrid() const = 0;

protected:
    ~IQueryOwner() = default;
};

}  // namespace tessor

// The personal settings that the shell keeps for each user.
#pragma once

#include <QString>
#include <optional>

#include "support/Build.h"

namespace tessor {

class TBrokers;

// A setting that reads "True" or "False".
struct UserFlag {
    const char* Section;
    const char* Name;
    bool Default;
    bool ForAllPrograms;

    QString Path() const { return QString("%1/%2").arg(Section, Name); }
};

constexpr UserFlag kFocusPageOneSetting{"InputSettings001", "IsFocusPageOne", true, true};
constexpr UserFlag kKeepOnAddSetting{"InputSettings002", "IsKeepOnAdd", true, true};
#if !PKVI17_EARLIER
constexpr UserFlag kColorManageSetting{"InputSettings003", "IsColorManage", false, false};
constexpr UserFlag kFastInputSetting{"InputSettings004", "FastInputEnabled", true, false};
#endif

QString BoolText(bool value);

struct NumberStyle {
    // The display format for that many decimals: "#,##0.00" with both switches on.
    QString Template(int decimals) const;
    bool operator==(const NumberStyle&) const = default;

    bool AutoZero = true;
    bool Thousands = true;
};

struct NumberFieldsSetting {
    // Nothing when the user has none, or it cannot be read.
    static std::optional<NumberFieldsSetting> Read(const TBrokers& brokers);
    QString Xml() const;
    bool operator==(const NumberFieldsSetting&) const = default;

    NumberStyle Quantity;
    NumberStyle Money;
};

}  // namespace tessor

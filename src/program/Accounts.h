// The five accounts of a setting. Each has a source field that says whether the setting itself names the
// account; only then is the account's edit open, and the account required.
#pragma once

#include <QString>

#include "platform/ui/Graphics.h"

namespace tessor {

constexpr TColor kOpenAccountColor = RGB(255, 255, 185);

constexpr QLatin1StringView kFirstSource("1");
constexpr QLatin1StringView kSecondSource("2");

struct AccountRule {
    const char* Source;
    QLatin1StringView OpensOn;
    const char* Account;
    const char* Edit;
};

constexpr AccountRule kReturnAccount{"MB034", kSecondSource, "MB006", "edMB006A"};
constexpr AccountRule kGiftAccount{"MB037", kFirstSource, "MB009", "edMB009"};
constexpr AccountRule kSparePartAccount{"MB038", kFirstSource, "MB008", "edMB008"};
constexpr AccountRule kInventoryAccount{"MB035", kSecondSource, "MB012", "edMB012"};
constexpr AccountRule kCostAccount{"MB036", kSecondSource, "MB007", "edMB007"};

// In tab order, which is the order in which missing ones are asked for.
constexpr AccountRule kAccounts[] = {kReturnAccount, kGiftAccount, kSparePartAccount, kInventoryAccount,
                                     kCostAccount};

}  // namespace tessor

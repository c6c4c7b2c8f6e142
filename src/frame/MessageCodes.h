// The messages of the shell's table that the module shows, by what they say.
#pragma once

namespace tessor {

// The kind letter chooses the icon and the buttons.
struct MessageCode {
    const char* Kind;
    const char* Code;
};

namespace msg {

// With the field's label as their argument.
constexpr MessageCode kValueNotFound{"E", "000001"};
constexpr MessageCode kValueExists{"E", "000002"};
constexpr MessageCode kFieldRequired{"E", "000003"};
constexpr MessageCode kAcceptUnknownValue{"W", "000004"};
constexpr MessageCode kAcceptExistingValue{"W", "000005"};

// With a text of the caller's.
constexpr MessageCode kError{"E", "000032"};
constexpr MessageCode kQuestion{"W", "100079"};

constexpr MessageCode kNoRights{"E", "000004"};
constexpr MessageCode kDeleteFailed{"E", "000007"};
constexpr MessageCode kSaveFailed{"E", "000008"};
constexpr MessageCode kNumberingFailed{"E", "000033"};
constexpr MessageCode kStartParamsMissing{"E", "000038"};
constexpr MessageCode kQueryFailed{"W", "000001"};

constexpr MessageCode kInvalidDate{"E", "000005"};
constexpr MessageCode kInvalidMonth{"E", "100002"};
constexpr MessageCode kInvalidTime{"E", "100187"};
constexpr MessageCode kInvalidYear{"E", "200820"};
constexpr MessageCode kUnknownDocType{"E", "100007"};
constexpr MessageCode kUnknownAccount{"E", "100009"};
constexpr MessageCode kAboveLimit{"E", "100280"};  // label, limit
constexpr MessageCode kBelowLimit{"E", "100288"};  // label, limit
constexpr MessageCode kAllDetailsRestricted{"E", "200570"};
constexpr MessageCode kDetailsRestricted{"E", "200571"};  // their keys

constexpr MessageCode kConfirmDelete{"C", "000001"};
constexpr MessageCode kConfirmCancelEdit{"C", "000002"};
constexpr MessageCode kConfirmCancelAdd{"C", "000004"};
constexpr MessageCode kSaveAddBeforeClose{"D", "000001"};
constexpr MessageCode kSaveEditBeforeClose{"D", "000002"};

}  // namespace msg
}  // namespace tessor

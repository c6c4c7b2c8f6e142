// The messages by which a control asks its form for a lookup. LParam is the control.
#pragma once

#include "platform/ui/Controls.h"

namespace tessor {

// The form answers each as it answers that function key in the control.
constexpr int kF2LookupMessage = WM_USER + 10;
constexpr int kF3LookupMessage = WM_USER + 11;
constexpr int kF4LookupMessage = WM_USER + 12;
constexpr int kF11LookupMessage = WM_USER + 13;

// Focuses the control and has the form run its F2 lookup there. Returns when that is over; false when the
// control did not get the focus, and no lookup was made.
bool RequestLookup(TWinControl& control, TComponent* form);

}  // namespace tessor

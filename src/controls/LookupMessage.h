// The messages by which a control asks its form for a lookup. LParam is the control.
#pragma once

#include "platform/ui/Controls.h"

namespace tessor {

// The form answers each as it answers that function key in the control.
constexpr int kF2LookupMessage = WM_USER + 10;
constexpr int kF3LookupMessage = WM_USER + 11;
constexpr int kF4LookupMessage = WM_USER + 12;
constexpr int kF11LookupMessage = WM_USER + 13;

// The function key that a message stands for; 0 for any other message.
constexpr int LookupKeyOf(int message) {
    constexpr int kKeys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F11};
    return message >= kF2LookupMessage && message <= kF11LookupMessage ? kKeys[message - kF2LookupMessage]
                                                                       : 0;
}

// Focuses the control and has the form run its F2 lookup there. Returns when that is over; false when the
// control did not get the focus, and no lookup was made.
bool RequestLookup(TWinControl& control, TComponent* form);

}  // namespace tessor

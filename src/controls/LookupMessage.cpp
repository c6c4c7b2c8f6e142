/*
 * Sends a form the F2 message once the control holds the focus, which is tested again after
 * SetFocus.
 */
#include "controls/LookupMessage.h"

namespace tessor {

bool RequestLookup(TWinControl& control, TComponent* form) {
    if (!control.CanFocus())
        return false;
    control.SetFocus();
    if (!control.Focused())
        return false;
    if (auto* window = dynamic_cast<TControl*>(form))
        window->Perform(kF2LookupMessage, 0, &control);
    return true;
}

}  // namespace tessor

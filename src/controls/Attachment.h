// The rule that a control has at most one lookup button and one label attached to it.
#pragma once

#include "platform/ui/Dialogs.h"

namespace tessor {

// Looks through the components that the writer's parent owns. When another one is attached to the control
// already, the refusal is shown; when the writer itself is, there is just nothing to do.
template <class Attached, class Getter>
bool MayAttach(const Attached& writer, const TWinControl* control, Getter attachedTo,
               const QString& refusal) {
    if (!control || !writer.Parent())
        return true;
    for (const Attached* other : writer.Parent()->template ComponentsOf<Attached>()) {
        if ((other->*attachedTo)() != control)
            continue;
        if (other != &writer)
            MessageDlg(refusal, mtError, {mbOK});
        return false;
    }
    return true;
}

}  // namespace tessor

#include "controls/KvRadioGroup.h"

#include "platform/ui/Application.h"

namespace tessor {

void TKvGroupButton::Press() {
    if (pressing_)
        return;
    // A handler may change the group's items, and so free this button.
    const QPointer<TKvGroupButton> self = this;
    pressing_ = true;
    Guard([this] { TKvRadioButton::Press(); });
    if (self)
        pressing_ = false;
}

}  // namespace tessor

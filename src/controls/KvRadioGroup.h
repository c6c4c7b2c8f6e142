// The radio group made of the module's own radio buttons.
#pragma once

#include "controls/KvRadioButton.h"

namespace tessor {

class TKvGroupButton : public TKvRadioButton {
    Q_OBJECT

public:
    using TKvRadioButton::TKvRadioButton;

protected:
    // An error of the group's handlers is shown and goes no further.
    void Press() override;

private:
    bool pressing_ = false;
};

class TKvRadioGroup : public TRadioGroup {
    Q_OBJECT

public:
    using TRadioGroup::TRadioGroup;

protected:
    TRadioButton* CreateButton() override { return Create<TKvGroupButton>(this); }
};

}  // namespace tessor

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

// Its buttons leave room for a line of its font above them, whether or not it has a caption.
class TKvRadioGroup : public TRadioGroup {
    Q_OBJECT

public:
    using TRadioGroup::TRadioGroup;

protected:
    TRadioButton* CreateButton() override { return Create<TKvGroupButton>(this); }
    ButtonMargins Margins() const override { return {Font()->TextHeight() + 1, 4}; }
};

}  // namespace tessor

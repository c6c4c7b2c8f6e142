// A radio button whose caption keeps its colour when it is disabled.
#pragma once

#include "platform/ui/Buttons.h"

namespace tessor {

// Checking one unchecks its parent's other buttons of this class, and no other radio buttons.
class TKvRadioButton : public TRadioButton {
    Q_OBJECT

public:
    explicit TKvRadioButton(TComponent* owner = nullptr);

protected:
    bool IsPeer(const TRadioButton& other) const override;
    void PaintCaption(TCanvas& canvas) override;
};

}  // namespace tessor

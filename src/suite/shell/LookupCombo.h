// The control of the lookup-combo package. It asks its form which lookup the F2 key would open in it, offers
// those rows itself, and hands the chosen one back to the form.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/LookupCombo.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

class TLookupCombo : public TKvBtnDBCombo {
public:
    // The owner is the program form.
    TLookupCombo(TComponent* owner, WorkplacePtr workplace);

    TSpeedButton* Button() const override { return button_; }
    // Does nothing when the form has no lookup for the control, or knows no such exchange.
    void DropDown();

protected:
    void ParentChanged() override;
    void BoundsChanged() override;

private:
    WorkplacePtr workplace_;
    QPointer<TSpeedButton> button_;
};

}  // namespace tessor::suite

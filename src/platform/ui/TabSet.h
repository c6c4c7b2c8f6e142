// A row of tabs without pages.
#pragma once

#include "platform/core/Strings.h"
#include "platform/ui/Controls.h"

namespace tessor {

// Choosing a tab with the mouse fires OnClick.
class TTabSet : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Tabs READ Tabs)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex)

public:
    explicit TTabSet(TComponent* owner = nullptr);

    TStrings* Tabs() { return &tabs_; }
    // Held between -1 and the last tab.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    QRect TabRect(int index) const;

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TStrings tabs_;
    int tabIndex_ = -1;
};

}  // namespace tessor

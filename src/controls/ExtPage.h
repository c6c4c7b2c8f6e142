// A page control whose tabs take the colours of window captions: the active one stands out, in bold.
#pragma once

#include "platform/ui/Pages.h"

namespace tessor {

class TExtPageControl : public TPageControl {
    Q_OBJECT

public:
    explicit TExtPageControl(TComponent* owner = nullptr);

    // When assigned, it draws the tabs instead. The index counts only the pages whose tab is visible.
    Event<void(TExtPageControl* control, TCanvas& canvas, int tabIndex, const QRect& rect, bool active)>
        OnDrawTab;

protected:
    void DrawTab(TCanvas& canvas, int tabIndex, const QRect& rect, bool active) override;
};

}  // namespace tessor

// A check box whose caption keeps its colour when it is disabled.
#pragma once

#include "platform/ui/Buttons.h"

namespace tessor {

class TKVCheckBox : public TCheckBox {
    Q_OBJECT

public:
    using TCheckBox::TCheckBox;

protected:
    void PaintCaption(TCanvas& canvas) override;

private:
    QRect LeftCaptionRect() const;
};

}  // namespace tessor

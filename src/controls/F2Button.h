// A button at the right of an edit that opens the edit's lookup, as F2 does.
#pragma once

#include <QPointer>

#include "controls/GSpdBtn.h"

namespace tessor {

// Its place is set when its form has been built and when a property is written; it does not follow the
// control.
class TF2Button : public TGSpeedButton {
    Q_OBJECT
    Q_PROPERTY(bool AutoAlign READ AutoAlign WRITE SetAutoAlign)
    Q_PROPERTY(TWinControl* F2Control READ F2Control WRITE SetF2Control)
    Q_PROPERTY(int Gap READ Gap WRITE SetGap)

public:
    explicit TF2Button(TComponent* owner = nullptr);

    TWinControl* F2Control() const { return control_; }
    void SetF2Control(TWinControl* control);
    bool AutoAlign() const { return autoAlign_; }
    void SetAutoAlign(bool autoAlign);
    int Gap() const { return gap_; }
    void SetGap(int gap);

    void Click() override;

protected:
    void Loaded() override;

private:
    void AlignToControl();

    QPointer<TWinControl> control_;
    bool autoAlign_ = true;
    int gap_ = 2;
};

// The square of a control's height that lies `gap` pixels to its right.
QRect SquareBeside(const TControl& control, int gap);

}  // namespace tessor

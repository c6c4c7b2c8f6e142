// The progress window.
#pragma once

#include "frame/KVForm.h"
#include "platform/ui/Labels.h"

namespace tessor {

class TfrmShowStatus : public TKVForm {
    Q_OBJECT

public:
    explicit TfrmShowStatus(TComponent* owner);

    // With both limits 0 there is no gauge.
    void ShowProgress(const QString& caption, int min, int max);
    void StepProgress();
    void CloseProgress() { Close(); }

    TGauge* StatusBar;
    TLabel* Label1;
};

}  // namespace tessor

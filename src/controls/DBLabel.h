// A label that places itself beside a control, and takes its caption from that control's field.
#pragma once

#include "platform/ui/Labels.h"

namespace tessor {

inline namespace db_label {
Q_NAMESPACE
enum TPos { psTop, psLeft, psRight, psBottom };
Q_ENUM_NS(TPos)
}  // namespace db_label

// Caption and place are set when its form has been built and when one of these properties is written.
class TDBLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoAlign READ AutoAlign WRITE SetAutoAlign)
    Q_PROPERTY(bool AutoCaption READ AutoCaption WRITE SetAutoCaption)
    Q_PROPERTY(int Gap READ Gap WRITE SetGap)
    Q_PROPERTY(TPos Pos READ Pos WRITE SetPos)

public:
    explicit TDBLabel(TComponent* owner = nullptr);

    void SetFocusControl(TWinControl* control) override;
    bool AutoAlign() const { return autoAlign_; }
    void SetAutoAlign(bool autoAlign);
    bool AutoCaption() const { return autoCaption_; }
    void SetAutoCaption(bool autoCaption);
    int Gap() const { return gap_; }
    void SetGap(int gap);
    TPos Pos() const { return pos_; }
    void SetPos(TPos pos);

protected:
    void Loaded() override;

private:
    void FollowControl();
    void TakeFieldCaption(TWinControl& control);
    QPoint PlaceBeside(const TWinControl& control) const;

    bool autoAlign_ = true;
    bool autoCaption_ = true;
    int gap_ = 4;
    TPos pos_ = psLeft;
};

}  // namespace tessor

/*
 * Ties a label to its focus control by taking that control's field caption and placing itself at
 * one side of it. The property setters and Loaded all lead to FollowControl, which reads the
 * caption through the control's own data properties and then works out the place from the label's
 * size.
 */
#include "controls/DBLabel.h"

#include <algorithm>
#include <utility>

#include "controls/Attachment.h"
#include "platform/data/DataSource.h"
#include "support/LibRTTI.h"

namespace tessor {

TDBLabel::TDBLabel(TComponent* owner) : TLabel(owner) {
    SetCaption("挂靠标签");
}

void TDBLabel::SetFocusControl(TWinControl* control) {
    // A refused control leaves the earlier link, caption and place as they were.
    if (!MayAttach(*this, control, &TDBLabel::FocusControl, "不能同时有两个 DBLabel 指到同一个 Control."))
        return;
    TLabel::SetFocusControl(control);
    FollowControl();
}

void TDBLabel::SetAutoAlign(bool autoAlign) {
    autoAlign_ = autoAlign;
    FollowControl();
}

void TDBLabel::SetAutoCaption(bool autoCaption) {
    autoCaption_ = autoCaption;
    FollowControl();
}

void TDBLabel::SetGap(int gap) {
    if (std::exchange(gap_, gap) != gap)
        FollowControl();
}

void TDBLabel::SetPos(TPos pos) {
    if (std::exchange(pos_, pos) != pos)
        FollowControl();
}

void TDBLabel::Loaded() {
    TLabel::Loaded();
    FollowControl();
}

void TDBLabel::FollowControl() {
    TWinControl* control = FocusControl();
    if (!control)
        return;
    // The caption comes first, because it decides the label's width.
    if (autoCaption_)
        TakeFieldCaption(*control);
    if (autoAlign_) {
        const QPoint place = PlaceBeside(*control);
        // Clamped at 0, so a label wider than the room at the left of its control starts at the
        // parent's edge and may overlap the control.
        SetBounds({std::max(place.x(), 0), std::max(place.y(), 0), Width(), Height()});
    }
}

void TDBLabel::TakeFieldCaption(TWinControl& control) {
    const auto* source = GetObjectPropByName<TDataSource>(&control, "DataSource");
    if (!source || !source->DataSet())
        return;
    if (const TField* field = source->DataSet()->FindField(GetStrPropByName(&control, "DataField")))
        SetCaption(field->DisplayLabel());
}

// For psLeft, a control at (100, 50) of height 21 and a label of 40 by 13 with gap 4 give x = 100
// - 40 - 4 = 56 and y = 50 + 10 - 6 = 54.
QPoint TDBLabel::PlaceBeside(const TWinControl& control) const {
    const int middle = control.Top() + control.Height() / 2 - Height() / 2;
    switch (pos_) {
        case psTop: return {control.Left(), control.Top() - Height() - gap_};
        case psLeft: return {control.Left() - Width() - gap_, middle};
        case psRight: return {control.Left() + control.Width() + gap_, middle};
        default: return {control.Left(), control.Top() + control.Height() + gap_};
    }
}

}  // namespace tessor

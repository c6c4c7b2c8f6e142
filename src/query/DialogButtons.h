// The pair of buttons with which the dialogs end.
#pragma once

#include "platform/ui/Buttons.h"

namespace tessor {

constexpr QSize kDialogButtonSize(84, 27);
constexpr int kDialogButtonGap = 12;
constexpr int kDialogButtonsWidth = 2 * kDialogButtonSize.width() + kDialogButtonGap;

struct DialogButton {
    const char* Name;
    const char* Caption;
};

struct DialogButtons {
    // Side by side from that corner: the default button with mrOk, and the cancel button with mrCancel.
    static DialogButtons Add(TWinControl& parent, QPoint corner, DialogButton ok, DialogButton cancel) {
        const DialogButtons buttons{
            parent.Add<TBitBtn>(ok.Name, {corner, kDialogButtonSize}),
            parent.Add<TBitBtn>(
                cancel.Name,
                {corner + QPoint(kDialogButtonSize.width() + kDialogButtonGap, 0), kDialogButtonSize}),
        };
        buttons.Ok->SetCaption(ok.Caption);
        buttons.Ok->SetDefault(true);
        buttons.Ok->ModalResult = mrOk;
        buttons.Cancel->SetCaption(cancel.Caption);
        buttons.Cancel->Cancel = true;
        buttons.Cancel->ModalResult = mrCancel;
        return buttons;
    }

    TBitBtn* Ok = nullptr;
    TBitBtn* Cancel = nullptr;
};

}  // namespace tessor

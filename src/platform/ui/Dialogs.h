// Message boxes.
#pragma once

#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"

namespace tessor {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
};
// Shown in the order of the enumeration: {mbYes, mbNo}.
using TMsgDlgButtons = std::vector<TMsgDlgBtn>;

// "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help".
QString DialogButtonName(TMsgDlgBtn button);

// It owns a TButton for each button, named by DialogButtonName, and lays itself out when it is shown: its
// caption, its font and the buttons' captions may be changed before that.
//     const Scoped<TMessageForm> box(nullptr, text, mtError, TMsgDlgButtons{mbOK});
class TMessageForm : public TForm {
    Q_OBJECT

public:
    TMessageForm(TComponent* owner, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

    QString Text() const { return text_; }
    TMsgDlgType DialogType() const { return type_; }
    std::vector<TButton*> Buttons() const { return ComponentsOf<TButton>(); }

protected:
    void DoShow() override;
    void Paint(TCanvas& canvas) override;
    void KeyDown(int& key, TShiftState shift) override;

private:
    TMsgDlgType type_;
    QString text_;
    QRect textRect_;
};

// An empty caption stands for the type's own, in the interface language: "Warning", "Error", "Information",
// "Confirm".
TModalResult MessageDlg(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                        const QString& caption = {});
// A plain box with an OK button.
void ShowMessage(const QString& text);

}  // namespace tessor

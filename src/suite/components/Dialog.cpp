/*
 * Lays out a fixed-size dialog from the size of its body, with the body panel on top and the two
 * buttons at the lower right.
 */
#include "suite/components/Dialog.h"

namespace tessor::suite {

namespace {

constexpr QSize kButton{80, 26};
constexpr int kButtonGap = 8;

}  // namespace

// Keeps only a reference to the workplace, which must therefore outlive the window.
TSuiteDialog::TSuiteDialog(TComponent* owner, const Workplace& workplace, const QString& title, QSize body)
    : TForm(owner), workplace_(workplace) {
    SetCaption(title);
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    // Three margins in height: above the body, below it, and under the buttons. A body of 360 by
    // 400 gives 384 by 462, with Cancel at 292, 424 and OK 88 further left.
    SetClientSize(body.width() + 2 * kMargin, body.height() + kButton.height() + 3 * kMargin);

    pnlBody = Add<TPanel>("pnlBody", {QPoint(kMargin, kMargin), body});
    pnlBody->SetBevelOuter(bvNone);

    const QRect last(QPoint(kMargin + body.width() - kButton.width(), body.height() + 2 * kMargin), kButton);
    btnOK = Add<TButton>("btnOK", last.translated(-kButton.width() - kButtonGap, 0));
    btnOK->SetCaption(workplace.Say("确定", "OK"));
    btnOK->SetDefault(true);
    btnOK->ModalResult = mrOk;

    btnCancel = Add<TButton>("btnCancel", last);
    btnCancel->SetCaption(workplace.Say("取消", "Cancel"));
    btnCancel->Cancel = true;
    btnCancel->ModalResult = mrCancel;
}

void TSuiteDialog::KeepOnlyCloseButton() {
    // The default role passes to btnCancel, so the window still has one, and closing it yields
    // mrCancel.
    btnOK->SetDefault(false);
    btnOK->Hide();
    btnCancel->SetCaption(workplace_.Say("关闭", "Close"));
    btnCancel->SetDefault(true);
}

}  // namespace tessor::suite

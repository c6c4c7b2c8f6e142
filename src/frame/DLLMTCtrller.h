// The controller of one program form: it creates the form, and reports the form's life to the shell.
#pragma once

#include <QPointer>

#include "frame/DLLBaseCtrller.h"
#include "frame/RadicalCF.h"

namespace tessor {

class TDLLMTCtrller : public TDLLBaseController {
public:
    ~TDLLMTCtrller() override;

    QString GetVersion() override;
    WordBool GetVisible() override;
    void SetVisible(WordBool value) override;
    TWindowHandle GetHandle() override;
    qint32 Open(const Variant& params) override;
    qint32 SetParam(const Variant& params) override;
    qint32 SetRunMode(qint32 mode, qint32 rights, const Variant& param) override;
    Variant ShowModal() override;
    void CloseForm(bool silent) override;
    qint32 GetProgramInfo(Variant& info) override;
    bool IsClosed() override { return !form_; }

    void FormShow(QObject* sender) override;
    void FormHide(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void FormClose(QObject* sender, TCloseAction& action) override;

private:
    void CreateForm();
    void CheckShellVersion() const;
    void HookForm();
    void AbandonForm();

    // The form's own handlers, which the hooks run first.
    struct Handlers {
        TNotifyEvent Show;
        TNotifyEvent Hide;
        TNotifyEvent Destroy;
        TCloseEvent Close;
    };

    QPointer<TfrmRadical> form_;
    Handlers saved_;
    bool shellAccepted_ = false;
};

}  // namespace tessor

// The base of the dialogs that a program form opens: the form's broker, the lookup keys, and Enter to move
// on.
#pragma once

#include "frame/RadicalCF.h"

namespace tessor {

class TfrmKVDialog : public TKVForm {
    Q_OBJECT

public:
    // The owner is a program form.
    explicit TfrmKVDialog(TComponent* owner);

    // At this level they only focus the control.
    virtual void DoF2Key(int& key, TWinControl* control);
    virtual void DoF3Key(int& key, TWinControl* control);
    virtual void DoF4Key(int& key, TWinControl* control);

    TBrokers* Brokers = nullptr;
    TDateStyle DateStyle = kYearMonthDay;
    QString DateSeparator;

protected:
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    virtual void FormKeyDown(QObject* sender, int& key, TShiftState shift);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    void WndProc(TMessage& message) override;

private:
    void RunLookupKey(int& key, TWinControl* control);
};

}  // namespace tessor

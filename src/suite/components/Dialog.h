// The frame of the suite's small windows: a title, a body, and a row of buttons below it.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panels.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

class TSuiteDialog : public TForm {
    Q_OBJECT

public:
    static constexpr int kMargin = 12;

    // `body` is the size of the area inside the margins.
    TSuiteDialog(TComponent* owner, const Workplace& workplace, const QString& title, QSize body);

    // For a window that only shows something.
    void KeepOnlyCloseButton();

    TPanel* pnlBody;
    TButton* btnOK;
    TButton* btnCancel;

protected:
    const Workplace& Place() const { return workplace_; }

private:
    const Workplace& workplace_;
};

}  // namespace tessor::suite

// The colour-filter dialog: a check box for each colour condition of the browse grid, in its own colours.
#pragma once

#include <vector>

#include "controls/BtChkBox.h"
#include "frame/RadicalCF.h"
#include "maintenance/libColormanage.h"
#include "platform/ui/Panels.h"

namespace tessor {

class TColorQBEForm : public TKVForm {
    Q_OBJECT

public:
    // The owner is a maintenance form.
    TColorQBEForm(TComponent* owner, const TColorConditions& conditions);

    // The conditions are those that the dialog was made for. With OK they take the user's selection.
    bool Execute(bool enabled, TColorConditions& conditions);
    bool GetColorManage() const { return chkColorManage->Checked(); }

protected:
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;

private:
    void AddConditionBox(const TColorCondition& condition);
    void chkColorManageClick(QObject*);

    TBitCheckBox* chkColorManage;
    TScrollBox* boxMain;
    std::vector<TBitCheckBox*> boxes_;
};

TColorQBEForm* CreateColorQBEForm(TfrmRadical& owner, const TColorConditions& conditions);

}  // namespace tessor

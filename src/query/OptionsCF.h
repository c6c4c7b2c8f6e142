// The options dialog: the user's settings for input, and for the display of numbers.
#pragma once

#include <vector>

#include "controls/BtChkBox.h"
#include "controls/ExtPage.h"
#include "platform/ui/Labels.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panels.h"
#include "query/KVDialogCF.h"
#include "query/UserSettings.h"

namespace tessor {

// It reads the settings when it is shown, and with OK stores those that the user changed.
class TfrmOptions : public TfrmKVDialog {
    Q_OBJECT

public:
    explicit TfrmOptions(TComponent* owner);

    bool GetKeepOnAdd() const { return chkKeepOnAdd->Checked(); }
    bool GetFocusPageOne() const { return chkFocusPageOne->Checked(); }
#if !PKVI17_EARLIER
    bool GetColorManage() const {
        return chkColorManage->Checked();
    }
#endif
    NumberFieldsSetting GetNumberFields() const {
        return {number_.Style(), money_.Style()};
    }

protected:
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    virtual void RefreshDisplay();
    virtual void AfterCreate() {}

private:
    struct FlagBox {
        TBitCheckBox* Box;
        UserFlag Setting;
        bool Shown = false;  // its state when the dialog was shown
    };

    struct NumberPanel {
        NumberStyle Style() const { return {AutoZero->Checked(), Thousands->Checked()}; }
        void SetStyle(NumberStyle style) const;

        TPanel* Panel;
        TLabel* Example;
        TBitCheckBox* Thousands;
        TBitCheckBox* AutoZero;
    };

    TBitCheckBox* AddFlag(TWinControl& page, const QString& name, const QString& caption, UserFlag setting,
                          const char* nextStartLabel = nullptr);
    void BuildDisplayPage(TWinControl& page);
    NumberPanel AddNumberPanel(TWinControl& page, const QString& kind, const QString& thousandsCaption);
    void LoadSettings();
    // The error's text when the write failed.
    QString SaveUserDefine(const QString& path, const QString& value, const QString& scope) const;

    void lstTypeClick(QObject*);
    void RefreshExamples(QObject*);
    void btnOKClick(QObject*);

    TBitCheckBox *chkKeepOnAdd, *chkFocusPageOne;
#if !PKVI17_EARLIER
    TBitCheckBox* chkColorManage;
#endif
    TListBox* lstType;
    NumberPanel number_;
    NumberPanel money_;
    std::vector<FlagBox> flags_;  // in the order in which they are stored
    NumberFieldsSetting shownNumbers_;
};

}  // namespace tessor

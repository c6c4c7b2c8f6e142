// The program's window: the journal-entry settings for sales-return cost.
#pragma once

#include <QString>

#include "controls/FDbChkBox.h"
#include "controls/QzrEdit.h"
#include "maintenance/SingleCF.h"
#include "program/Pkvi17CD.h"

namespace tessor {

constexpr char kProgramVersion[] = "881108-0.00.01";

// The constructor builds the controls, but the data module comes later, in FormCreate. Handlers
// that use Data() therefore depend on FormCreate having run.
class TfrmPkvi17 : public TfrmSingle {
    Q_OBJECT

public:
    explicit TfrmPkvi17(TComponent* owner = nullptr);

    void DoF2Key(int& key, TWinControl* control) override;
    bool QueryRecords() override;
    bool CancelRecord(bool confirm) override;
#if !PKVI17_EARLIER
    void UpdateControlStates() override;
#endif

protected:
    TDataModuleClass DataModuleClass() const override;
    void FormCreate(QObject* sender) override;
    void InitDefaults() override;

private:
    // One line of an account group: the source's combo box, and below it the account's code and name.
    struct AccountControls {
        // AddAccount hands back the two controls that its callers still work on, to attach a
        // handler and to dim them. The edit with the account's name is finished inside AddAccount.
        TKvDBComboBox* Source;
        TKvBtnDBEdit* Account;
    };

    // The downcast holds because DataModuleClass creates a TdmPkvi17. DataModule must be set by
    // then, as it is dereferenced without a test.
    TdmPkvi17& Data() const {
        return static_cast<TdmPkvi17&>(*DataModule);
    }

    void BuildBasicPage();
    void BuildAccountPage();
    void BuildGridEditors();
    void AddDocType(const QString& field, const QString& caption, int top);
    TFDbCheckBox* AddFlag(const QString& field, const QString& caption, QPoint place);
    TKvBtnDBEdit* AddSummarySource(TWinControl& page, const QString& field, const QString& caption, int top);
    // The suffix keeps control names apart when a rule is shown twice, as the return account is
    // with A and B. An empty suffix will do for an account that appears once.
    AccountControls AddAccount(TGroupBox& group, const AccountRule& rule, const QString& suffix,
                               const QString& caption, const QStringList& sources);
    void AddGridEditor(const QString& field, const QStringList& items);

    void PickAccount(TField& field, const QString& currentText);
    // Offers the first sourceCount lines of memolng.
    void PickSummarySource(TCustomDBEdit& edit, int sourceCount);
    void SummarySourceKeyPress(QObject* sender, QChar& key);
    void cboMB034ACloseUp(QObject* sender, bool select);
    void cboMB035CloseUp(QObject* sender, bool select);
    void cboMB036CloseUp(QObject* sender, bool select);
    bool IsChoice(bool select) const;
    void ChooseSource(const AccountRule& rule, const QObject* combo, bool select);

    // Gifts and spare parts; the earlier build has none of these.
    void AddGiftFlags(QPoint place, int rowStep);
    void AddGiftAccounts(TGroupBox& group);
    void AddGiftGridEditors();
    void FollowGiftSource(const AccountRule& rule, const QObject* combo);
    void cboMB037Change(QObject* sender) {
        FollowGiftSource(kGiftAccount, sender);
    }
    void cboMB038Change(QObject* sender) {
        FollowGiftSource(kSparePartAccount, sender);
    }
    void chkMB027Click(QObject*);
    void FlagClick(QObject* sender);
    void EnableGiftFlags();

    // AddGiftFlags uses both boxes, so BuildBasicPage has to create them before it calls that
    // method.
    TFDbCheckBox *chkMB021, *chkMB027;
#if !PKVI17_EARLIER
    // Created in AddGiftFlags. EnableGiftFlags uses them unchecked, so it must not run earlier.
    TFDbCheckBox *chkMB049, *chkMB050;
#endif
    TMemo* memolng;
};

}  // namespace tessor

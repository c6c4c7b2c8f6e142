// The program's window: the settings for gifts and spare parts.
#include "program/Pkvi17CF.h"

namespace tessor {
namespace {

// The text before the tab is shown, and the 1 after it is the value that goes with it.
constexpr char kOnlySource[] = "1.分录设置\t1";

}  // namespace

void TfrmPkvi17::AddGiftFlags(QPoint place, int rowStep) {
    chkMB049 = AddFlag("MB049", "销退单赠品计入发出商品", place);
    chkMB050 = AddFlag("MB050", "销退单备品计入发出商品", place + QPoint(0, rowStep));
    // MB027 has a handler of its own because it governs the other two flags. The three boxes below
    // share one.
    chkMB027->OnClick = {this, &TfrmPkvi17::chkMB027Click};
    for (TFDbCheckBox* box : {chkMB021, chkMB049, chkMB050})
        box->OnClick = {this, &TfrmPkvi17::FlagClick};
    // Gives the two boxes their first state, so it has to come after both have been created.
    EnableGiftFlags();
}

void TfrmPkvi17::AddGiftAccounts(TGroupBox& group) {
    AddAccount(group, kGiftAccount, {}, "赠品会计科目", {kOnlySource}).Source->OnChange = {
        this, &TfrmPkvi17::cboMB037Change};
    AddAccount(group, kSparePartAccount, {}, "备品会计科目", {kOnlySource}).Source->OnChange = {
        this, &TfrmPkvi17::cboMB038Change};
}

void TfrmPkvi17::AddGiftGridEditors() {
    AddGridEditor(kGiftAccount.Source, {kOnlySource});
    AddGridEditor(kSparePartAccount.Source, {kOnlySource});
}

// The inherited refresh runs first, so that the state of the gift flags set here is the one that
// stands.
void TfrmPkvi17::UpdateControlStates() {
    TfrmSingle::UpdateControlStates();
    EnableGiftFlags();
}

void TfrmPkvi17::EnableGiftFlags() {
    chkMB049->SetEnabled(chkMB027->Checked());
    chkMB050->SetEnabled(chkMB027->Checked());
}

void TfrmPkvi17::chkMB027Click(QObject*) {
    // Without MB027 the two gift flags are locked, so a Y left in them could no longer be unticked
    // by hand. They are set to N, but not in a record that is merely being looked at.
    if (!chkMB027->Checked() && Data().cdsMain->IsEditing()) {
        Data().Write("MB049", "N");
        Data().Write("MB050", "N");
    }
    EnableGiftFlags();
}

// The box's own data field tells which flag to write, so one handler can serve MB021, MB049 and
// MB050.
void TfrmPkvi17::FlagClick(QObject* sender) {
    const auto& box = *static_cast<TFDbCheckBox*>(sender);
    if (Data().cdsMain->IsEditing())
        Data().Write(box.DataField(), box.Checked() ? "Y" : "N");
}

void TfrmPkvi17::FollowGiftSource(const AccountRule& rule, const QObject* combo) {
    // A value other than the one that opens the account is ignored.
    if (static_cast<const TwwDBComboBox*>(combo)->Value() != rule.OpensOn)
        return;
    Data().OpenAccount(rule, true);
    // The edit is found by name and used unchecked, so the rule's Edit must be the name of a
    // control that AddAccount has made.
    TWinControl& edit = *Find<TWinControl>(rule.Edit);
    edit.SetColor(kRequiredFieldColor);
    edit.SetTabStop(true);
}

}  // namespace tessor

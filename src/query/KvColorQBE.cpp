/*
 * Shows a check box for each colour condition and, after OK, copies the ticks back into the
 * caller's list. Boxes and conditions are matched by position alone, so Execute needs the list in
 * the order in which the constructor saw it. The switch for colour management enables the boxes or
 * clears them, and a changed switch is stored as a setting of the user.
 */
#include "query/KvColorQBE.h"

#include "platform/core/Scope.h"
#include "query/DialogButtons.h"
#include "query/OwnerForm.h"

namespace tessor {
namespace {

constexpr int kDialogHeight = 415;
constexpr int kBoxStep = 20;

}  // namespace

TColorQBEForm::TColorQBEForm(TComponent* owner, const TColorConditions& conditions) : TKVForm(owner) {
    SetCaption("颜色筛选");
    // As wide as every form of the module starts.
    SetHeight(kDialogHeight);

    auto* pnlHead = Add<TPanel>("pnlHead", {0, 0, ClientWidth(), 33}, alTop);
    // The switch lives in a hidden panel but is still needed: Execute and GetColorManage keep
    // their state in it.
    pnlHead->Hide();
    chkColorManage = pnlHead->Add<TBitCheckBox>("chkColorManage", {20, 6, 240, 21});
    chkColorManage->SetCaption("启用颜色管理");
    chkColorManage->OnClick = {this, &TColorQBEForm::chkColorManageClick};

    boxMain = Add<TPanel>("pnlMain", {}, alClient)->Add<TScrollBox>("boxMain", {}, alClient);
    for (const TColorCondition& condition : conditions)
        AddConditionBox(condition);

    auto* pnlFoot = Add<TPanel>("pnlFoot", {0, 0, ClientWidth(), 41}, alBottom);
    pnlFoot->SetBevelOuter(bvNone);
    const auto buttons =
        DialogButtons::Add(*pnlFoot, {pnlFoot->ClientWidth() - kDialogButtonsWidth - kDialogButtonGap, 7},
                           {"BBOK", "确定(&O)"}, {"BBCancel", "取消(&C)"});
    // The buttons were placed from the right edge, and these anchors keep that distance when the
    // width changes.
    buttons.Ok->SetAnchors(akTop | akRight);
    buttons.Cancel->SetAnchors(akTop | akRight);
}

void TColorQBEForm::AddConditionBox(const TColorCondition& condition) {
    // Taken before the box is added, so it is the box's own position: the third box has index 2
    // and its top at 20 * 2 + 5 = 45, is 19 high, and ends just before the next one at 65.
    const int index = static_cast<int>(boxes_.size());
    const int width = Font()->TextWidth(condition.Message) + 3 * Font()->TextWidth("0") + 4;
    auto* box = boxMain->Add<TBitCheckBox>("chkColor" + QString::number(index),
                                           {20, kBoxStep * index + 5, width, kBoxStep - 1});
    box->SetCaption(condition.Message);
    boxes_.push_back(box);

    const auto background = ColorOfText(condition.BackColor);
    if (background)
        box->SetColor(*background);
    // The font colour is used only with its own background or where none was asked for. If the
    // background's text gives no colour, the font keeps its own too, as it might be unreadable on
    // the default background.
    if (const auto color = ColorOfText(condition.FontColor);
        color && (background || condition.BackColor.isEmpty()))
        box->Font()->SetColor(*color);
}

void TColorQBEForm::FormCreate(QObject* sender) {
    TKVForm::FormCreate(sender);
    // The owner must also implement ISettingsSource, or the cast throws std::bad_cast. Execute
    // replaces this value with the one it is given.
    chkColorManage->SetChecked(dynamic_cast<ISettingsSource&>(*Owner()).Read(kColorManageSetting));
}

void TColorQBEForm::FormShow(QObject* sender) {
    TKVForm::FormShow(sender);
    ConvertForm();
}

bool TColorQBEForm::Execute(bool enabled, TColorConditions& conditions) {
    chkColorManage->SetChecked(enabled);
    boxMain->SetEnabled(enabled);
    // The ticks are set after the switch, so they hold even if setting it ran chkColorManageClick,
    // which clears them when the switch is off.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->SetChecked(conditions.at(i).Selected);
    // Cancel leaves the caller's conditions untouched; the ticks left in the boxes are overwritten
    // by the next Execute.
    if (ShowModal() != mrOk)
        return false;

    for (std::size_t i = 0; i < boxes_.size(); ++i)
        conditions[i].Selected = boxes_[i]->Checked();
    // Written only if the switch now differs from the value passed in.
    if (GetColorManage() != enabled) {
        const TBrokers& brokers = *static_cast<TfrmRadical*>(Owner())->Brokers;
        Attempt([&] {
            brokers.SetUserDefine(kAllPrograms, kColorManageSetting.Path(), BoolText(GetColorManage()));
        });
    }
    return true;
}

void TColorQBEForm::chkColorManageClick(QObject*) {
    boxMain->SetEnabled(GetColorManage());
    // Switching off clears each tick, and switching on again does not bring it back, since the box
    // itself held the only record of it.
    for (TBitCheckBox* box : boxes_)
        box->SetChecked(box->Checked() && GetColorManage());
}

TColorQBEForm* CreateColorQBEForm(TfrmRadical& owner, const TColorConditions& conditions) {
    return Create<TColorQBEForm>(&owner, conditions);
}

}  // namespace tessor

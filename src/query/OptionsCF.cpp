/*
 * Builds a settings dialog in code, fills it from the stored settings and, on OK, writes back
 * those whose state differs from what was shown. The constructor creates the controls with their
 * defaults, and flags_, number_ and money_ tie them to their settings. FormShow loads the stored
 * values and then takes a snapshot in the Shown members and shownNumbers_, against which
 * btnOKClick compares. Clicks in between change the controls and the example texts but store
 * nothing.
 */
#include "query/OptionsCF.h"

#include "controls/DBLabel.h"
#include "platform/core/Format.h"
#include "platform/ui/Edits.h"
#include "query/DialogButtons.h"
#include "query/OwnerForm.h"

namespace tessor {
namespace {

// Seven integer digits and a single decimal, one or two short of the usual places, so that both
// the grouping and the padding with zeros can show in the example.
constexpr double kExample = 9999999.9;
constexpr int kQuantityDecimals = 3;
constexpr int kUsualMoneyDecimals = 2;
constexpr int kFlagStep = 32;

}  // namespace

TfrmOptions::TfrmOptions(TComponent* owner) : TfrmKVDialog(owner) {
    SetClientSize(474, 272);
    BorderIcons = biSystemMenu;
    Position = poDesktopCenter;

    auto* pgMain = Add<TExtPageControl>("pgMain", {8, 8, 458, 218});
    auto* general = pgMain->Add<TTabSheet>("tsGeneral");
    general->SetCaption("常规");
    chkKeepOnAdd = AddFlag(*general, "chkKeepOnAdd", "保存后继续录入下一笔(&N)", kKeepOnAddSetting);
    chkFocusPageOne = AddFlag(*general, "chkFocusPageOne", "修改时转至第一页(&F)", kFocusPageOneSetting);
#if !PKVI17_EARLIER
    chkColorManage = AddFlag(*general, "chkColorManage", "启用颜色管理", kColorManageSetting, "lblStart");
    AddFlag(*general, "chkFastInput", "启用模糊输入", kFastInputSetting, "lbl02");
#endif

    auto* display = pgMain->Add<TTabSheet>("tsDisplay");
    display->SetCaption("显示");
    BuildDisplayPage(*display);
    pgMain->SetActivePage(general);

    DialogButtons::Add(*this, {466 - kDialogButtonsWidth, 236}, {"btnOK", "确定"}, {"btnCancel", "取消"})
        .Ok->OnClick = {this, &TfrmOptions::btnOKClick};
    // The hidden memo holds the dialog's title as its first line, which FormCreate looks up by the
    // name mmoMsg.
    auto* mmoMsg = Add<TMemo>("mmoMsg");
    mmoMsg->Hide();
    mmoMsg->Lines()->Add("选项");
}

TBitCheckBox* TfrmOptions::AddFlag(TWinControl& page, const QString& name, const QString& caption,
                                   UserFlag setting, const char* nextStartLabel) {
    // The position follows from the flags added so far: the first box stands at 20, the second at
    // 52, the third at 84. The push_back below is what moves the next box down.
    const int top = 20 + kFlagStep * static_cast<int>(flags_.size());
    auto* box = page.Add<TBitCheckBox>(name, {24, top, nextStartLabel ? 200 : 400, 21});
    box->SetCaption(caption);
    box->SetChecked(setting.Default);
    flags_.push_back({box, setting});
    if (nextStartLabel) {
        auto* label = page.Add<TLabel>(nextStartLabel, {QPoint(228, top + 2), QSize()});
        label->SetCaption("(下次开启生效)");
        label->Font()->SetColor(clRed);
    }
    return box;
}

void TfrmOptions::BuildDisplayPage(TWinControl& page) {
    auto* lblType = page.Add<TLabel>("lblType", {QPoint(12, 10), QSize()});
    lblType->SetCaption("分类(&C)");
    lstType = page.Add<TListBox>("lstType", {12, 30, 120, 106});
    lstType->Items()->SetLines({"数值", "金额"});
    lstType->OnClick = {this, &TfrmOptions::lstTypeClick};
    lblType->SetFocusControl(lstType);

    number_ = AddNumberPanel(page, "Number", "使用(,)千位分隔符(&U)");
    money_ = AddNumberPanel(page, "Money", "使用千位分隔符(,)(&U)");

    auto* hint = page.Add<TDBLabel>("lblNumberHint");
    hint->SetAutoSize(false);
    hint->SetWordWrap(true);
    hint->SetBounds({12, 144, 428, 40});
    hint->SetCaption("数值格式用于一般数字的表示。\r\n金额格式则提供了单价、金额的专用格式");
}

// Both kinds get the same bounds, so the panels lie on top of each other. They start hidden, and
// lstTypeClick shows the one chosen in the list.
TfrmOptions::NumberPanel TfrmOptions::AddNumberPanel(TWinControl& page, const QString& kind,
                                                     const QString& thousandsCaption) {
    auto* panel = page.Add<TPanel>("pnl" + kind, {146, 8, 296, 130});
    panel->SetBevelOuter(bvNone);
    panel->Hide();
    auto* group = panel->Add<TGroupBox>("gb" + kind + "Example", {0, 0, 296, 56});
    group->SetCaption("示例");

    const auto addBox = [&](const QString& name, const QString& caption, int top) {
        auto* box = panel->Add<TBitCheckBox>("chk" + kind + name, {4, top, 288, 21});
        box->SetCaption(caption);
        // Checked before the handler is attached, so that this call cannot reach RefreshExamples
        // while number_ and money_ are still incomplete.
        box->SetChecked(true);
        box->OnClick = {this, &TfrmOptions::RefreshExamples};
        // An accelerator toggles the box without a click.
        box->OnKeyUp = [this](QObject* sender, int&, TShiftState) { RefreshExamples(sender); };
        return box;
    };
    // NumberPanel is filled by position, thousands before zeros; NumberStyle takes the same two
    // flags the other way round.
    return {panel, group->Add<TLabel>("lbl" + kind + "Example", {QPoint(14, 26), QSize()}),
            addBox("Thousand", thousandsCaption, 68), addBox("AutoZero", "小数位自动补零(&Z)", 98)};
}

void TfrmOptions::NumberPanel::SetStyle(NumberStyle style) const {
    Thousands->SetChecked(style.Thousands);
    AutoZero->SetChecked(style.AutoZero);
}

void TfrmOptions::FormCreate(QObject* sender) {
    TfrmKVDialog::FormCreate(sender);
    SetCaption(ToTitle(Find<TMemo>("mmoMsg")->Lines()->At(0)));
    lstType->SetItemIndex(0);
    AfterCreate();
}

void TfrmOptions::FormShow(QObject* sender) {
    TfrmKVDialog::FormShow(sender);
    // Loading must come before RefreshDisplay, which takes the snapshot: in the other order, a
    // stored value that differs from the default would count as a change by the user.
    LoadSettings();
    RefreshDisplay();
}

void TfrmOptions::LoadSettings() {
    // Without a stored number format the boxes keep their state, which is checked after
    // construction. Likewise the flags keep their defaults when the owner is no ISettingsSource.
    if (const auto numbers = NumberFieldsSetting::Read(*Brokers)) {
        number_.SetStyle(numbers->Quantity);
        money_.SetStyle(numbers->Money);
    }
    if (const auto* source = dynamic_cast<ISettingsSource*>(Owner())) {
        for (const FlagBox& flag : flags_)
            flag.Box->SetChecked(source->Read(flag.Setting));
    }
}

void TfrmOptions::RefreshDisplay() {
    lstTypeClick(lstType);
    RefreshExamples(this);
    for (FlagBox& flag : flags_)
        flag.Shown = flag.Box->Checked();
    shownNumbers_ = GetNumberFields();
}

void TfrmOptions::lstTypeClick(QObject*) {
    number_.Panel->SetVisible(lstType->ItemIndex() == 0);
    money_.Panel->SetVisible(lstType->ItemIndex() == 1);
}

void TfrmOptions::RefreshExamples(QObject*) {
    auto* source = dynamic_cast<ISettingsSource*>(Owner());
    const int moneyDecimals = source ? source->LocalMoneyDecimals() : kUsualMoneyDecimals;
    money_.Example->SetCaption(FormatFloat(money_.Style().Template(moneyDecimals), kExample));
    number_.Example->SetCaption(FormatFloat(number_.Style().Template(kQuantityDecimals), kExample));
}

QString TfrmOptions::SaveUserDefine(const QString& path, const QString& value, const QString& scope) const {
    // The failure becomes a text instead of leaving the function, so that btnOKClick can go on
    // with the remaining settings.
    try {
        Brokers->SetUserDefine(scope, path, value);
        return {};
    } catch (const Exception& error) {
        return error.Message();
    }
}

void TfrmOptions::btnOKClick(QObject*) {
    QStringList errors;
    for (const auto& [box, setting, shown] : flags_) {
        if (box->Checked() != shown)
            errors += SaveUserDefine(setting.Path(), BoolText(box->Checked()),
                                     setting.ForAllPrograms ? kAllPrograms : Brokers->ProgramID);
    }
    // Both formats are stored as one XML text, so changing a single box writes the number and the
    // money style together.
    if (GetNumberFields() != shownNumbers_)
        errors += SaveUserDefine(".", GetNumberFields().Xml(), kAllPrograms);

    // Successful writes have left empty texts in the list. Duplicates go too, so that one cause
    // that fails several settings is shown once.
    errors.removeAll(QString());
    errors.removeDuplicates();
    for (const QString& error : errors)
        Brokers->ShowMsg(msg::kError, {error});
}

}  // namespace tessor

// The program's window: its two record pages, and the grid's combo boxes.
#include "program/Pkvi17CF.h"

#include "controls/DBLabel.h"
#include "controls/KvDBRadioGroup.h"

namespace tessor {
namespace {

constexpr int kLeft = 140;  // where the edits start; their captions stand before them
constexpr int kEditHeight = 23;
constexpr int kRowStep = 34;
constexpr int kTopMargin = 20;
// The radio group's buttons sit below a line of its font, which it keeps free although it has no caption.
constexpr int kChoiceHeight = 40;
// The free space between the radio group and the first flag below it.
constexpr int kChoiceGap = 12;

constexpr int kGroupMargin = 10;
constexpr int kGroupWidth = 560;
// The height of a group that has no lines yet. AddAccount puts the first line right at this edge.
constexpr int kGroupHead = 24;
// One account takes two rows: the source at 0 and the account 27 lower. With an edit height of 23
// they end at 50, which leaves 12 before the next account.
constexpr int kAccountStep = 62;
constexpr int kAccountRowStep = 27;

// The part before the tab is shown in the list, and the part after it, here 2, is the value kept
// in the field. The order of the items matters too, because ChooseSource goes by the item's index.
constexpr char kOwnSetting[] = "2.分录设置\t2";
constexpr char kItemReturnAccount[] = "1.品号销退成本科目\t1";
constexpr char kItemInventoryAccount[] = "1.品号存货会计科目\t1";

void Dim(TControl& control) {
    control.SetEnabled(false);
    control.SetColor(clBtnFace);
}

}  // namespace

TfrmPkvi17::TfrmPkvi17(TComponent* owner) : TfrmSingle(owner) {
    SetName("frmPkvi17");
    SetCaption("分录性质设置-销退成本");
    // The heights differ by 124, which is the room for the two accounts of 62 that AddGiftAccounts
    // puts on the second page.
    SetSize(588, kEarlierBuild ? 460 : 584);
    pnlHead->SetHeight(0);
    BuildBasicPage();
    BuildAccountPage();
    BuildGridEditors();
    // The second page was added meanwhile, so the first is brought to the front explicitly.
    pgHead->SetActivePage(tbsHead1);

    // The names of the summary sources, where a language file can reach them.
    memolng = Add<TMemo>("memolng");
    memolng->Hide();
    // A name's place is the digit stored for it: 单别单号 is 1, 客户简称 is 6 and 项目名称 is 7. The earlier
    // build has an empty seventh line, which its limit of six sources keeps out of the list.
    memolng->Lines()->SetLines({"单别单号", "异动日期", "工厂名称", "备    注", "部门名称", "客户简称",
                                kEarlierBuild ? "" : "项目名称"});
}

void TfrmPkvi17::BuildBasicPage() {
    tbsHead1->SetCaption("基本信息");
    // Starts one step above the margin, since nextRow adds the step before it returns: the first
    // row lands at 20 and the second at 54.
    int top = kTopMargin - kRowStep;
    const auto nextRow = [&top] { return top += kRowStep; };

    AddDocType("MB002", "单别", nextRow());
    AddDocType("MB003", "凭证单别", nextRow());

    auto* rgMB004 = tbsHead1->Add<TKvDBRadioGroup>("rgMB004", {kLeft, nextRow(), 240, kChoiceHeight});
    // In spite of its name the group is bound to MB048. It stores 1 for 逐张 and 2 for 汇总.
    rgMB004->Bind(dsMain, "MB048").Columns(2).Items({"逐张", "汇总"}).Values({"1", "2"});
    auto* label = tbsHead1->Add<TDBLabel>("DBLabel3");
    label->SetAutoCaption(false);
    label->SetCaption("凭证生成方式");
    label->SetFocusControl(rgMB004);
    // The group is taller than a row. It starts at 88 and ends at 128; this moves top to 106, so
    // that nextRow gives 140, which is 12 below the group.
    top += kChoiceHeight + kChoiceGap - kRowStep;

    chkMB021 = AddFlag("MB021", "同单号科目汇总", {kLeft, nextRow()});
    // The flags stand closer together than the other rows, 27 instead of 34. The assignment inside
    // the argument also moves top on for what follows.
    chkMB027 = AddFlag("MB027", "发出商品处理", {kLeft, top += kAccountRowStep});
    // Outside a template the branch is compiled even when it is discarded, so AddGiftFlags has to
    // be declared in both builds. The earlier one needs no definition of it.
    if constexpr (!kEarlierBuild) {
        AddGiftFlags({kLeft, top + kAccountRowStep}, kAccountRowStep);
        // AddGiftFlags gets its place by value and does not move top. Counting its two rows here
        // brings top from 167 to 221, and the summary sources go on at 255. In the earlier build
        // they go on at 201.
        top += 2 * kAccountRowStep;
    }

    AddSummarySource(*tbsHead1, "MB018", "借方摘要来源", nextRow());
    AddSummarySource(*tbsHead1, "MB022", "贷方摘要来源", nextRow());

    auto* edMB019 = tbsHead1->Add<TKvBtnDBEdit>("edMB019", {kLeft, nextRow(), 390, kEditHeight});
    edMB019->Bind(dsMain, "MB019")
        .Caption("备注")
        .Hint("[F2] 常用语查询")
        .LookupHint("常用语查询")
        .Glyph(kPhrasesGlyph);
}

void TfrmPkvi17::AddDocType(const QString& field, const QString& caption, int top) {
    auto* edit = tbsHead1->Add<TKvBtnDBEdit>("ed" + field, {kLeft, top, 64, kEditHeight});
    edit->Bind(dsMain, field).Caption(caption).Hint("[F2]单别信息查询").LookupHint("单别信息查询");
    // The name comes from the field with C at its end, as MB002C for MB002. It has the edit's top
    // and height, so centring the text lines it up with the code.
    auto* name = tbsHead1->Add<TDBText>("txt" + field + 'C', {kLeft + 98, top, 240, kEditHeight});
    name->Bind(dsMain, field + 'C');
    name->SetLayout(tlCenter);
}

TFDbCheckBox* TfrmPkvi17::AddFlag(const QString& field, const QString& caption, QPoint place) {
    auto* box = tbsHead1->Add<TFDbCheckBox>("chk" + field, {place, QSize(360, 21)});
    box->Bind(dsMain, field).Caption(caption);
    // The caller gets the box back to keep it for the click handlers; boxes are not wired here.
    return box;
}

TKvBtnDBEdit* TfrmPkvi17::AddSummarySource(TWinControl& page, const QString& field, const QString& caption,
                                           int top) {
    auto* edit = page.Add<TKvBtnDBEdit>("ed" + field, {kLeft, top, 90, kEditHeight});
    edit->Bind(dsMain, field).Caption(caption).Hint("[F2] 摘要来源查询").LookupHint("摘要来源查询");
    // Filters what is typed by hand. Digits chosen with F2 go through PickSummarySource, which
    // makes its own test for duplicates.
    edit->OnKeyPress = {this, &TfrmPkvi17::SummarySourceKeyPress};
    return edit;
}

// The two groups are filled from top to bottom, as a line's position depends on those added before
// it. Changing the order of the AddAccount calls changes the page.
void TfrmPkvi17::BuildAccountPage() {
    auto* page = pgHead->Add<TTabSheet>("TabSheet1");
    page->SetPageIndex(1);
    page->SetCaption("科目信息");
    // These two edits exist but are not shown, and they share their place with the first group.
    AddSummarySource(*page, "MB025", "借方摘要来源", kTopMargin)->Hide();
    AddSummarySource(*page, "MB026", "贷方摘要来源", kTopMargin + kRowStep)->Hide();

    auto* gb01 = page->Add<TGroupBox>("gb01", {kGroupMargin, kGroupMargin, kGroupWidth, kGroupHead});
    gb01->SetCaption("销退成本（销退单）");
    AccountControls row =
        AddAccount(*gb01, kReturnAccount, "A", "销退会计科目", {kItemReturnAccount, kOwnSetting});
    row.Source->OnCloseUp = {this, &TfrmPkvi17::cboMB034ACloseUp};
    // Account edits start out dimmed. A choice of source decides later whether the account is
    // opened.
    Dim(*row.Account);
    if constexpr (!kEarlierBuild)
        AddGiftAccounts(*gb01);
    row = AddAccount(*gb01, kInventoryAccount, {}, "存货会计科目", {kItemInventoryAccount, kOwnSetting});
    row.Source->OnCloseUp = {this, &TfrmPkvi17::cboMB035CloseUp};
    Dim(*row.Account);

    // Reads the final height of gb01, so its lines must be complete by now. In the current build
    // four accounts make it 24 + 4 * 62 = 272 high, and gb02 starts at 292, a margin of 10 below
    // it.
    auto* gb02 = page->Add<TGroupBox>(
        "gb02", {kGroupMargin, gb01->Height() + 2 * kGroupMargin, kGroupWidth, kGroupHead});
    gb02->SetCaption("销退成本(销售发票)");
    row = AddAccount(*gb02, kCostAccount, {}, "成本会计科目", {kItemReturnAccount, kOwnSetting});
    row.Source->OnCloseUp = {this, &TfrmPkvi17::cboMB036CloseUp};
    Dim(*row.Account);
    // Shows the same two fields as the first group's return account, under names ending in B. Its
    // source is dimmed as well, so the choice is made in the first group.
    row = AddAccount(*gb02, kReturnAccount, "B", "销退会计科目", {kItemReturnAccount, kOwnSetting});
    row.Source->OnCloseUp = {this, &TfrmPkvi17::cboMB034ACloseUp};
    Dim(*row.Source);
    Dim(*row.Account);
}

// The group grows by the lines that it takes.
TfrmPkvi17::AccountControls TfrmPkvi17::AddAccount(TGroupBox& group, const AccountRule& rule,
                                                   const QString& suffix, const QString& caption,
                                                   const QStringList& sources) {
    // The former lower edge becomes the top of the new line: 24 for the first account, 86 for the
    // second.
    const int top = group.Height();
    // Coordinates inside a group start at its own edge. Taking the margin off puts these edits
    // under those of the first page, at 140.
    const int left = kLeft - kGroupMargin;
    group.SetHeight(top + kAccountStep);

    auto* source = group.Add<TKvDBComboBox>("cbo" + (rule.Source + suffix), {left, top, 190, kEditHeight});
    source->Bind(dsMain, rule.Source).Caption(caption + "来源").MappedItems(sources);
    // With this style the user picks from the list and cannot type other text into the box.
    source->SetStyle(csDropDownList);
    source->ShowMatchText = true;

    const QString field = rule.Account;
    auto* account =
        group.Add<TKvBtnDBEdit>("ed" + field + suffix, {left, top + kAccountRowStep, 165, kEditHeight});
    account->Bind(dsMain, field)
        .Caption(caption)
        .Hint("[F2] 会计科目信息查询")
        .LookupHint("会计科目信息查询")
        .Glyph(kAccountTreeGlyph);

    auto* name = group.Add<TKvDBEdit>("ed" + field + 'C' + suffix,
                                      {left + 196, top + kAccountRowStep, 222, kEditHeight});
    name->Bind(dsMain, field + 'C');
    // The name follows from the account code, so the tab key passes it by and it has the colour of
    // the background.
    name->SetTabStop(false);
    name->SetColor(clBtnFace);
    return {source, account};
}

void TfrmPkvi17::BuildGridEditors() {
    // The first text differs from kItemReturnAccount by a blank before the tab; the value after
    // the tab is 1 in both.
    const QStringList returnSources{"1.品号销退成本科目 \t1", kOwnSetting};
    AddGridEditor("MB048", {"1:逐张\t1", "2:汇总\t2"});
    AddGridEditor("MB034", returnSources);
    AddGridEditor("MB035", {kItemInventoryAccount, kOwnSetting});
    AddGridEditor("MB036", returnSources);
    if constexpr (!kEarlierBuild)
        AddGiftGridEditors();
}

// The grid shows the box in its cells, and the query dialog offers its items.
void TfrmPkvi17::AddGridEditor(const QString& field, const QStringList& items) {
    // The G sets the box apart from the one on the record page, such as cboMB035. DeclareFields
    // names the grid's editors by the same pattern.
    auto* combo = gdHead->Add<TwwDBComboBox>("cbo" + field + 'G');
    combo->Bind(dsMain, field);
    // Makes the box split an item at the tab into the text shown and the value stored. It is set
    // before the items are loaded.
    combo->SetMapList(true);
    combo->Items()->SetLines(items);
    combo->Hide();
}

}  // namespace tessor

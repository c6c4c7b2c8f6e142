// The query dialog: its panels and pages.
#include "query/KvQBE.h"

#include "query/DialogButtons.h"

namespace tessor {
namespace {

// Builds the dialog's controls in code and ties their events to the form's methods. The
// constructor puts the scheme panel on the left, the buttons at the bottom and the pages in the
// space that remains. The pages must be added in their present order, because a scheme is saved
// with the index of its page and loaded by it. The two free condition pages come from one routine,
// which fills header_ or detail_ with the controls it makes. The key filter page comes last, as it
// borrows the data source of the header's page.
constexpr QSize kDialogSize(618, 443);
constexpr int kKeyFilterRows = 8;
constexpr int kValueSize = 255;

// A scheme, then the tool buttons: save, open, delete, view style.
constexpr const char* kPictures[] = {
    R"(<path d="M3.5 1.5h11v15h-11z" fill="#fff"/><path d="M5.5 5.5h7l-2.7 3.5v4l-1.6-1v-3z" fill="#3d9be9" stroke="#1f6fc0"/>)",
    R"(<path d="M2.5 2.5h11l2 2v11h-13z" fill="#3d9be9"/><path d="M5.5 2.5h6v4h-6zM5.5 10.5h7v5h-7z" fill="#fff"/>)",
    R"(<path d="M1.5 14.5v-11h5l1.5 2h6.5v2" fill="#e0a92e"/><path d="M1.5 14.5l2.5-7h12.5l-2.5 7z" fill="#f6d373"/>)",
    R"(<path d="M4 4l10 10M14 4l-10 10" stroke="#c0392b" stroke-width="2.4"/>)",
    R"(<path d="M2.5 2.5h5v5h-5zM10.5 2.5h5v5h-5zM2.5 10.5h5v5h-5zM10.5 10.5h5v5h-5z" fill="#dcecfb"/>)",
};

// Enter opens the selected scheme, as a double click does.
class TSchemeList : public TListView {
public:
    using TListView::TListView;

protected:
    bool WantsKey(int key, TShiftState shift) const override {
        // Claims Enter under the same test that KeyDown uses, so the two agree on when the key
        // belongs to the list.
        return Opens(key) || TListView::WantsKey(key, shift);
    }
    void KeyDown(int& key, TShiftState shift) override {
        if (!Opens(key))
            return TListView::KeyDown(key, shift);
        // Clearing the key first keeps Enter from being handled again after the scheme has been
        // opened.
        key = 0;
        OnDblClick(this);
    }

private:
    // While a caption is being edited, Enter belongs to the editor and ends the renaming.
    bool Opens(int key) const { return key == Qt::Key_Return && Selected() && !Editor(); }
};

// The index of an image is its place in kPictures: 0 for a scheme, 1 to 4 for the tool buttons.
// Both sizes come from the same drawings.
TImageList* AddPictures(TComponent& form, const QString& name, int size) {
    auto* images = form.AddComponent<TImageList>(name);
    images->Width = images->Height = size;
    for (const char* shapes : kPictures)
        images->AddSvg(IconSvg(shapes));
    return images;
}

}  // namespace

TQBEForm::TQBEForm(TComponent* owner) : TKVForm(owner) {
    SetCaption("设置查询条件");
    BorderStyle = bsDialog;
    SetClientSize(kDialogSize.width(), kDialogSize.height());
    OnActivate = {this, &TQBEForm::FormActivate};
    OnKeyDown = {this, &TQBEForm::FormKeyDown};
    OnClose = [this](QObject*, TCloseAction&) { HideListHint(); };

    Panel2 = Add<TPanel>("Panel2", {0, 0, kDialogSize.width(), 33}, alTop);
    Panel2->SetBevelOuter(bvNone);
    cbTopRow = Panel2->Add<TKvComboBox>("cbTopRow", {kDialogSize.width() - 102, 5, 90, 23});
    cbTopRow->SetCaption("总信息笔数限制");
    // The first entry is the default, so the limit starts at 500 although the numbers are not in
    // order.
    cbTopRow->Items()->SetLines({"500", "0", "100", "200", "1000", "1500"});
    cbTopRow->SetItemIndex(0);
    cbTopRow->OnKeyPress = {this, &TQBEForm::cbTopRowKeyPress};
    cbTopRow->Holds = TEdit::Content::Number;

    auto* Panel1 = Add<TPanel>("Panel1", {0, 0, kDialogSize.width(), 41}, alBottom);
    Panel1->SetBevelOuter(bvNone);
    BBOK = DialogButtons::Add(*Panel1, {kDialogSize.width() - kDialogButtonsWidth - kDialogButtonGap, 7},
                              {"BBOK", "确定(&O)"}, {"BBCancel", "取消(&C)"})
               .Ok;
    // OK must not close the dialog by itself; BBOKClick runs first and decides.
    BBOK->ModalResult = mrNone;
    BBOK->OnClick = {this, &TQBEForm::BBOKClick};

    // Controls docked to the same side line up in the order they are added, so the panel precedes
    // its splitter. The page control takes the rest and follows both.
    BuildSchemePanel();
    Add<TSplitter>("Splitter1", {0, 0, 3, 0}, alLeft);

    ExtPageControl1 = Add<TExtPageControl>("ExtPageControl1", {}, alClient);
    ExtPageControl1->SetTabHeight(24);
    ExtPageControl1->SetTabStop(false);
    ExtPageControl1->OnChange = {this, &TQBEForm::ExtPageControl1Change};
    // The bottom panel was created first, so the tab order is set by hand to reach the pages
    // before the buttons.
    ExtPageControl1->SetTabOrder(0);
    Panel1->SetTabOrder(1);
    BuildGridPage();

    auto* TabSheet2 = ExtPageControl1->Add<TTabSheet>("TabSheet2");
    TabSheet2->SetCaption("高级设置");
    // Moving the mouse off a list box onto the sheet around it takes the list's hint away.
    TabSheet2->OnMouseMove = [this](QObject*, TShiftState, int, int) { HideListHint(); };
    BuildFreePage(header_, *TabSheet2, {});
    chkBody = TabSheet2->Add<TBitCheckBox>("chkBody", {240, 176, 200, 19});
    chkBody->SetCaption("含单身筛选条件");
    chkBody->OnClick = {this, &TQBEForm::chkBodyClick};
    chkBody->Hide();
    sortLists_.Build(*TabSheet2, {6, 178, 436, 152});
    sortLists_.ListBox1->OnMouseMove =
        sortLists_.ListBox2->OnMouseMove = {this, &TQBEForm::ListBox1MouseMove};

    TabSheet3 = ExtPageControl1->Add<TTabSheet>("TabSheet3");
    TabSheet3->SetCaption("单身设置");
    // The tab stays hidden until a condition on the detail is wanted; LoadFreeScheme shows it for
    // a scheme that has one.
    TabSheet3->SetTabVisible(false);
    BuildFreePage(detail_, *TabSheet3, "2");
    // Needs header_.cboValue, so it cannot run before the header's free page has been built.
    BuildKeyFilterPage();
}

void TQBEForm::BuildSchemePanel() {
    auto* panel = Add<TPanel>("pnlCondition", {0, 0, 160, 0}, alLeft);
    auto* label = panel->Add<TLabel>("lblCondition", {}, alTop);
    label->SetAutoSize(false);
    label->SetHeight(20);
    label->SetLayout(tlCenter);
    label->SetCaption(" 查询方案");

    auto* bar = panel->Add<TToolBar>("ToolBar1", {}, alTop);
    bar->SetButtonSize(25, 24);
    // The 18 pixel images serve both the tool bar and the list's small icons.
    bar->Images = AddPictures(*this, "ImageList1", 18);
    const auto addButton = [bar](const QString& name, const QString& hint, const QString& caption,
                                 TNotifyEvent onClick) {
        auto* button = bar->Add<TToolButton>(name);
        button->SetHint(hint);
        button->SetCaption(caption);
        // Skips picture 0, which is the scheme's: the first button has index 0 and shows picture
        // 1, the save icon.
        button->SetImageIndex(button->Index() + 1);
        button->OnClick = std::move(onClick);
        return button;
    };
    addButton("btnInsert", "保存", "保存(&N)", {this, &TQBEForm::btnInsertClick});
    addButton("btnOpen", "开启", "开启(&O)", {this, &TQBEForm::btnOpenClick});
    addButton("btnDelete", "删除", "删除(&D)", {this, &TQBEForm::btnDeleteClick});
    TToolButton* view = addButton("ToolButton1", {}, "ViewIcon", {this, &TQBEForm::ToolButton1Click});

    mnList = AddComponent<TPopupMenu>("mnList");
    const auto addStyle = [this](const QString& name, const QString& caption, TViewStyle style) {
        // Each entry carries its style in the lambda. RadioItem makes the entries exclude one
        // another, so SetViewStyle checks the new one without clearing the old.
        mnList->Items()->Add(name, caption, [this, style](QObject*) { SetViewStyle(style); })->RadioItem =
            true;
    };
    // SetViewStyle finds an entry by using the style as its position, so the entries have to
    // follow the order of the TViewStyle values.
    addStyle("N7", "大型图标(&G)", vsIcon);
    addStyle("N8", "小型图标(&M)", vsSmallIcon);
    addStyle("N9", "清单(&L)", vsList);
    addStyle("N10", "详细信息(&D)", vsReport);
    view->SetStyle(tbsDropDown);
    view->SetDropdownMenu(mnList);

    lstCondition = panel->Add<TSchemeList>("lstCondition", {}, alClient);
    // Sorting means that an item's position tells nothing about its place in storedSchemeNames_;
    // the caption is used to find the stored name.
    lstCondition->SetSorted(true);
    lstCondition->ColumnClick = false;
    lstCondition->SmallImages = bar->Images;
    lstCondition->LargeImages = AddPictures(*this, "ImageList2", 24);
    lstCondition->OnDblClick = {this, &TQBEForm::btnOpenClick};
    lstCondition->OnEdited = {this, &TQBEForm::lstConditionEdited};
    // Comes last because it touches both the list and the menu.
    SetViewStyle(vsIcon);
}

void TQBEForm::BuildGridPage() {
    auto* page = ExtPageControl1->Add<TTabSheet>("TabSheet1");
    page->SetCaption("一般选项");

    sg1 = page->Add<TStringAlignGrid>("sg1", {}, alClient);
    sg1->SetColor(RGB(251, 255, 236));
    sg1->SetFixedCols(0);
    sg1->SetColCount(kConnectorColumn + 1);
    // One heading row and one blank row to start with.
    sg1->SetRowCount(2);
    sg1->SetDefaultRowHeight(20);
    // The widths go to the columns from left to right and add up to 438 pixels.
    for (int col = 0; const int width : {131, 88, 187, 32})
        sg1->SetColWidth(col++, width);
    // The connector has a value before the row is ever entered; the operator gets its default in
    // sg1SelectCell.
    sg1->SetCell(kConnectorColumn, 1, "AND");
    sg1->SetOptions(goVertLine | goHorzLine | goRangeSelect | goRowSizing | goColSizing | goTabs | goEditing |
                    goAlwaysShowEditor);
    sg1->NextCellEdit = true;
    sg1->OnCalcCellColors = {this, &TQBEForm::sg1CalcCellColors};
    sg1->OnKeyDown = {this, &TQBEForm::sg1KeyDown};
    sg1->OnKeyPress = {this, &TQBEForm::sg1KeyPress};
    sg1->OnMouseDown = {this, &TQBEForm::sg1MouseDown};
    sg1->OnMouseWheelDown = sg1->OnMouseWheelUp = {this, &TQBEForm::sg1MouseWheel};
    sg1->OnSelectCell = {this, &TQBEForm::sg1SelectCell};
    sg1->OnValidateEdit = {this, &TQBEForm::sg1ValidateEdit};
    sg1->OnPickListClick = {this, &TQBEForm::sg1PickListClick};

    moMsgLNG = page->Add<TMemo>("moMsgLNG");
    moMsgLNG->Hide();
    // One text to a line, so inserting a line in the middle moves those below it to other
    // positions. New texts belong at the end.
    moMsgLNG->Lines()->SetLines({
        "希望您能够先输入您要找的信息!",
        "方案保存失败!",
        "方案名称",
        "创建时间",
        "方案载入失败!",
        "确实要删除此方案吗？",
        "输入的日期信息错误, 请重新输入!",
        "输入的年月信息错误, 请重新输入!",
        "方案名不可空白!",
        "方案名长度不可大于20!",
        "此方案名称已经存在！",
        "更改方案名失败!",
    });
}

// Called once for header_ and once for detail_. The suffix keeps component names apart, as in
// cboField and cboField2, and an empty suffix marks the header's page, which has some extras. The
// lambdas hold a reference to page, so page must live as long as the form does.
void TQBEForm::BuildFreePage(FreePage& page, TTabSheet& sheet, const QString& suffix) {
    const QString number = suffix.isEmpty() ? "1" : suffix;
    auto* values = AddComponent<TClientDataSet>("cdsTemp" + suffix);
    page.QBE = values->AddField<TStringField>("QBE", kValueSize);
    // Only the header's data set gets the fields K1 to K8, to which BuildKeyFilterPage binds its
    // edits.
    for (int row = 1; suffix.isEmpty() && row <= kKeyFilterRows; ++row)
        values->AddField<TStringField>('K' + QString::number(row))->SetFieldKind(fkInternalCalc);
    values->Open();
    // The data set serves as a scratch record: the appended row gives the bound controls something
    // to edit, and it holds the value of one condition at a time.
    values->Append();
    auto* source = AddComponent<TDataSource>("wwDataSource" + number);
    source->SetDataSet(values);

    page.cboField = sheet.Add<TComboBox>("cboField" + suffix, {6, 8, 168, 23});
    page.cboField->SetStyle(csOwnerDrawFixed);
    page.cboField->DropDownCount = 16;
    page.cboField->OnDrawItem = {this, &TQBEForm::cboFieldDrawItem};
    page.cboField->OnChange = [this, &page](QObject*) { ChooseField(page); };

    page.CbOperator = sheet.Add<TComboBox>("CbOperator" + suffix, {180, 8, 104, 23});
    page.CbOperator->SetStyle(csDropDownList);
    // The same wording as in the grid's list, but without 存在于, so a list of values can be chosen
    // in the grid alone.
    page.CbOperator->Items()->SetLines(
        {"等于", "大于或等于", "小于或等于", "大于", "小于", "不等于", "起始于", "终止于", "包含"});
    // The drop-down is as tall as the list, so the operators show without scrolling.
    page.CbOperator->DropDownCount = page.CbOperator->Items()->Count();
    page.CbOperator->SetItemIndex(0);

    page.cboValue = sheet.Add<TwwDBComboBox>("cboValue" + suffix, {290, 8, 152, 23});
    page.cboValue->SetStyle(csOwnerDrawFixed);
    page.cboValue->Bind(source, "QBE");
    // Shares the QBE field with the combo box and sits in the same place. Whichever of the two is
    // visible, the value is found in page.QBE.
    page.ckbValue = sheet.Add<TFDbCheckBox>("ckbValue" + suffix, {294, 9, 40, 21});
    page.ckbValue->Bind(source, "QBE");
    page.ckbValue->Hide();

    page.rgLogic = sheet.Add<TRadioGroup>("rgLogic" + suffix, {6, 35, 168, 46});
    page.rgLogic->SetCaption("条件关系");
    page.rgLogic->SetColumns(2);
    page.rgLogic->Items()->SetLines({"AND", "OR"});
    page.rgLogic->SetItemIndex(0);
    // The first condition has nothing to be joined to. The memo's OnChange enables the choice once
    // there is text and disables it again when the memo is emptied.
    page.rgLogic->SetEnabled(false);

    const auto addButton = [&](const QString& name, const QString& caption, int left, TNotifyEvent onClick) {
        auto* button = sheet.Add<TBitBtn>(name + suffix, {QPoint(left, 48), kDialogButtonSize});
        button->SetCaption(caption);
        button->OnClick = std::move(onClick);
    };
    addButton("BbAssign", "添加(&A)", 268, [this, &page](QObject*) { AddCondition(page); });
    addButton("BBClear", "清除(&L)", 358, [&page](QObject*) { page.Memo->Clear(); });

    // On the header's page the memo ends at 86 + 76 = 162, above the check box at 176 and the sort
    // lists at 178. The detail page has neither, so its memo runs down to 330, level with the
    // bottom of those lists.
    page.Memo = sheet.Add<TMemo>("Memo" + number, {6, 86, 436, suffix.isEmpty() ? 76 : 244});
    page.Memo->SetScrollBars(ssVertical);
    page.Memo->OnChange = [&page](QObject*) { page.rgLogic->SetEnabled(!page.Memo->Lines()->IsEmpty()); };
}

// No form of this module shows this page.
void TQBEForm::BuildKeyFilterPage() {
    auto* page = ExtPageControl1->Add<TTabSheet>("TabSheet30");
    page->SetCaption("一般选项");
    page->SetTabVisible(false);
    for (int row = 1; row <= kKeyFilterRows; ++row) {
        const QString number = QString::number(row);
        // Rows are 32 pixels apart: row 1 starts at 12 and row 8 at 236.
        const int top = 32 * row - 20;
        page->Add<TLabel>("lblKeyField" + number, {QPoint(12, top + 3), QSize()});
        page->Add<TComboBox>("cboKeyFilter" + number, {140, top, 80, 23})
            ->Items()
            ->SetLines({"<", "<=", "=", ">=", ">", "like"});
        page->Add<TDBEdit>("edKeyValue" + number, {228, top, 200, 23})
            ->Bind(header_.cboValue->DataSource(), 'K' + number);
    }
}

// Rows count from 1 to kKeyFilterRows. The controls are looked up by name and used without a test,
// so a row outside that range must not be passed.
void TQBEForm::HideKeyFilter(int row) {
    for (const QString name : {"lblKeyField", "cboKeyFilter", "edKeyValue"})
        Find<TControl>(name + QString::number(row))->Hide();
}

}  // namespace tessor

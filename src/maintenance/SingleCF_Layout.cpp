// The single-table form: its pages, grid, and additions to the tool bar and the menu.
#include "maintenance/SingleCF.h"

#include "controls/QzrEdit.h"
#include "maintenance/CommandImages.h"

namespace tessor {
namespace {

// Tell the frame's own components from those that a program adds.
constexpr int kFrameTag = 4000;
constexpr int kRecordPageTag = 3000;

// Top edges of the twelve rows in pixels. The steps are not all 24 (119 and 263 fall one short),
// so they are listed rather than computed.
constexpr int kUdfRowTops[] = {0, 24, 48, 72, 96, 119, 144, 168, 192, 216, 240, 263};
// Rows 0 to 5 form the upper half of the page, rows 6 to 11 the lower.
constexpr int kUdfRowsPerHalf = 6;
// Text fields count from 1 and number fields from 51, so row 0 holds UDF01 and UDF51.
constexpr int kFirstNumberUdf = 51;
constexpr int kSortImageSize = 10;

QString UdfName(const char* prefix, int number) {
    // Padded to two digits: "ed" and 1 give edUDF01, "cbo" and 12 give cboUDF12.
    return prefix + QString("UDF") + ZeroPadInt(2, number);
}

QString UdfCaption(int number) {
    return "自定义项" + QString::number(number);
}

}  // namespace

// The order of the steps matters. ExtendMenu copies click handlers from buttons that ExtendToolBar
// sets up, the pages need pgHead, and BuildGrid attaches the grid to dsMain.
TfrmSingle::TfrmSingle(TComponent* owner) : TfrmBase(owner) {
    dsMain = AddComponent<TDataSource>("dsMain");
    // Sets the widths of five neighbouring status panels, starting at kModePanel.
    for (int panel = kModePanel; const int width : {45, 280, 65, 50, 50})
        Status->Panel(panel++).SetWidth(width);
    ExtendToolBar();
    ExtendMenu();

    pnlHead = Add<TPanel>("pnlHead", {0, 0, 0, 16}, alTop);
    pnlHead->Tag = kFrameTag;
    pnlHead->Hide();

    pgHead = Add<TExtPageControl>("pgHead", {}, alClient);
    pgHead->Tag = kFrameTag;
    pgHead->SetTabHeight(20);
    pgHead->SetTabWidth(80);
    pgHead->SetTabStop(false);
    pgHead->OnChange = {this, &TfrmSingle::pgHeadChange};
    pgHead->OnChanging = {this, &TfrmSingle::pgHeadChanging};

    // Added first, so this is page 0, the one that AddRecord, EditRecord and a double click in the
    // grid switch to. The UDF page becomes 1 and the browse page 2.
    tbsHead1 = pgHead->Add<TTabSheet>("tbsHead1");
    tbsHead1->SetCaption("详细字段");
    tbsHead1->Tag = kRecordPageTag;
    BuildUdfPage();
    BuildGrid();
}

void TfrmSingle::ExtendToolBar() {
    if constexpr (!kEarlierBuild)
        ToolBar1->SetButtonWidth(32);

    // The menu starts empty. LoadSavedConditions fills it and makes btnQuery a plain button when
    // there are no conditions.
    mnCondition = AddComponent<TPopupMenu>("mnCondition");
    mnCondition->Tag = kFrameTag;
    btnQuery->SetStyle(tbsDropDown);
    btnQuery->SetDropdownMenu(mnCondition);

    popPrint = AddComponent<TPopupMenu>("popPrint");
    popPrint->OnPopup = {this, &TfrmSingle::popPrintPopup};
    miDirectPrint = popPrint->Items()->Add("miDirectPrint", "直接打印", {this, &TfrmSingle::miPrintClick});
    popPrint->Items()->Add("miPriewPrint", "打印预览", {this, &TfrmSingle::miPreviewClick});
    popPrint->Items()->Add("miBreak", "-");
    miVoucherFormatsPrint = popPrint->Items()->Add("miVoucherFormatsPrint", "凭证格式");
    btnPrint->SetStyle(tbsDropDown);
    btnPrint->SetDropdownMenu(popPrint);
    // Clicking the button itself prints directly, as the first menu item does. ExtendMenu later
    // takes the same handler for miPrint.
    btnPrint->OnClick = miDirectPrint->OnClick;

    btnReFresh->SetEnabled(false);
    btnOK = AddToolButton("btnOK", "保存", kSaveImage, {this, &TfrmSingle::miOKClick});
    btnCancel = AddToolButton("btnCancel", "取消", kCancelImage, {this, &TfrmSingle::miCancelClick});
    btnOK->Tag = btnCancel->Tag = kFrameTag;
    AddToolSeparator("ToolButton6");
}

void TfrmSingle::ExtendMenu() {
    MenuItem1->OnClick = {this, &TfrmSingle::MenuItem1Click};
    miPreview = AddCommand(*MenuItem1, "miPreview", "预览(&B)", {this, &TfrmSingle::miPreviewClick});
    miPrint = AddCommand(*MenuItem1, "miPrint", "打印(&T)", btnPrint->OnClick, {}, kPrintImage);
    miVoucherFormats = MenuItem1->Add("miVoucherFormats", "凭证格式");
    for (TMenuItem* item : {miPreview, miPrint, miVoucherFormats}) {
        // The index of miViewItem is read anew each time, as every insertion moves it down. If it
        // stood at 2, the three items land at 2, 3 and 4 in the order listed, and it ends at 5.
        MenuItem1->Insert(miViewItem->MenuIndex(), item);
        item->SetEnabled(false);
    }
    // Ctrl+P goes to the prior record here, so miPrint is given no shortcut.
    miPrior->ShortCut = Qt::CTRL | Qt::Key_P;
    miNext->ShortCut = Qt::CTRL | Qt::Key_N;

    MenuItem11->Add("N1", "-");
    // Takes its handler from the tool button, so button and menu item do the same; miCancel below
    // does likewise.
    miOK = AddCommand(*MenuItem11, "miOK", "确定", btnOK->OnClick, Qt::Key_F12, kSaveImage);
    miCancel = AddCommand(*MenuItem11, "miCancel", "取消", btnCancel->OnClick, {}, kCancelImage);

    // Puts a new top-level menu just before the one that holds miExit. The position is looked up
    // on each call, so the menus appear in the order they are added: export, batch, tools.
    const auto addMenu = [this](const QString& name, const QString& caption) {
        TMenuItem* exit = miExit->Parent();
        TMenuItem* menu = MainMenu->Items()->Add(name, caption);
        // Takes the group of the exit menu, so both belong together when menus are merged.
        menu->GroupIndex = exit->GroupIndex;
        MainMenu->Items()->Insert(exit->MenuIndex(), menu);
        return menu;
    };

    TMenuItem& exports = *addMenu("miExport", "汇出(&E)");
    miTable2Excel = AddCommand(exports, "miTable2Excel", "资料转Excel(含格式)",
                               {this, &TfrmSingle::miTable2ExcelClick}, Qt::CTRL | Qt::Key_F1);
    miTable2Excel2 = AddCommand(exports, "miTable2Excel2", "资料转Excel(不含格式)",
                                {this, &TfrmSingle::miTable2Excel2Click}, Qt::CTRL | Qt::Key_F2);

    TMenuItem& batch = *addMenu("P1", "整批处理(&P)");
    batch.OnClick = {this, &TfrmSingle::P1Click};
    miBBPrint = batch.Add("miBBPrint", "整批打印", {this, &TfrmSingle::miBBPrintClick});
    batch.Add("mmm", "-");
    miBBSelectAll = batch.Add("miBBSelectAll", "全选", {this, &TfrmSingle::miBBSelectAllClick});
    miBBUnSelectAll = batch.Add("miBBUnSelectAll", "全不选", {this, &TfrmSingle::miBBUnSelectAllClick});

    miTools = addMenu("miTools", "工具(&T)");
    if constexpr (!kEarlierBuild)
        AddCalculatorCommand();
    miTools->Add("miOptions", "选项(&O)", {this, &TfrmSingle::miOptionsClick})->Bitmap =
        TBitmap::FromSvg(CommandImageSvg(kOptionsImage), {kCommandImageSize, kCommandImageSize});
}

// Everything here is hidden until the company's form settings show it.
void TfrmSingle::BuildUdfPage() {
    tbsUDF = pgHead->Add<TTabSheet>("tbsUDF");
    tbsUDF->SetCaption("自定义信息");

    // Numbers in captions differ from those in names. Row 0 gives caption 1 for edUDF01 and
    // 0+1+(0+1)*6 = 7 for edUDF51; row 6 gives 7+6 = 13 for edUDF07 and 7+12 = 19 for edUDF57.
    const auto addEdit = [this](bool isNumber, int row) {
        const int number = (isNumber ? kFirstNumberUdf : 1) + row;
        auto* edit = tbsUDF->Add<TKvBtnDBEdit>(UdfName("ed", number),
                                               {isNumber ? 304 : 72, kUdfRowTops[row], 100, 21});
        // The captions count down the text column and then the number column, in each half of the page.
        edit->SetCaption(UdfCaption(row + 1 + (row / kUdfRowsPerHalf + isNumber) * kUdfRowsPerHalf));
        edit->Hide();
    };
    // The upper half is created row by row, text beside number; the lower half below is created
    // column by column.
    for (int row = 0; row < kUdfRowsPerHalf; ++row) {
        addEdit(false, row);
        addEdit(true, row);
    }
    // The earlier build ends here with twelve edits, six of each kind, and has no combo boxes.
    if constexpr (kEarlierBuild)
        return;
    for (const bool isNumber : {false, true}) {
        for (int row = kUdfRowsPerHalf; row < 2 * kUdfRowsPerHalf; ++row)
            addEdit(isNumber, row);
    }
    // Only the order of creation runs backwards from 12 to 7. The top comes from the number, so
    // cboUDF07 stands at 144 and cboUDF12 at 264, in numeric order on the page.
    for (const int number : {1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7}) {
        auto* combo = tbsUDF->Add<TKvDBComboBox>(UdfName("cbo", number), {515, (number - 1) * 24, 113, 21});
        combo->SetCaption(UdfCaption(number));
        combo->SetStyle(csDropDownList);
        combo->ShowMatchText = true;
        combo->Hide();
    }
}

void TfrmSingle::BuildGrid() {
    tbsBrowse = pgHead->Add<TTabSheet>("tbsBrowse");
    tbsBrowse->SetCaption("信息浏览");

    auto* arrows = AddComponent<TImageList>("SortMapList");
    arrows->Width = arrows->Height = kSortImageSize;
    // Ascending must be added first: gdHeadCalcTitleImage returns 0 for it and 1 for descending.
    arrows->AddSvg(CommandImageSvg(kAscendingImage));
    arrows->AddSvg(CommandImageSvg(kDescendingImage));

    gdHead = tbsBrowse->Add<TFDBGrid>("gdHead", {}, alClient);
    gdHead->SetColor(RGB(251, 255, 236));
    gdHead->SetDataSource(dsMain);
    // The starting state; gdHeadColEnter lifts it while a multi-select column is current.
    gdHead->SetReadOnly(true);
    gdHead->SetOptions(dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines |
                       dgTabs | dgAlwaysShowSelection | dgConfirmDelete | dgCancelOnExit | dgWordWrap |
                       dgMultiSelect);
    gdHead->KeyOptions = {};
    // Makes the titles clickable, which sorting through gdHeadTitleButtonClick depends on.
    gdHead->TitleButtons = true;
    gdHead->TitleAlignment = taCenter;
    // Copies the form's font as it is now, so a later change of that font does not reach the
    // titles by itself.
    gdHead->TitleFont()->Assign(*Font());
    gdHead->TitleImageList = arrows;
    gdHead->OnCalcCellColors = {this, &TfrmSingle::gdHeadCalcCellColors};
    gdHead->OnCalcTitleAttributes = {this, &TfrmSingle::gdHeadCalcTitleAttributes};
    gdHead->OnCalcTitleImage = {this, &TfrmSingle::gdHeadCalcTitleImage};
    gdHead->OnTitleButtonClick = {this, &TfrmSingle::gdHeadTitleButtonClick};
    gdHead->OnColEnter = {this, &TfrmSingle::gdHeadColEnter};
    gdHead->OnDblClick = {this, &TfrmSingle::gdHeadDblClick};
    gdHead->OnKeyDown = {this, &TfrmSingle::gdHeadKeyDown};
    gdHead->OnKeyUp = {this, &TfrmSingle::gdHeadKeyUp};
    gdHead->OnMouseDown = {this, &TfrmSingle::gdHeadMouseDown};
    gdHead->OnMouseMove = {this, &TfrmSingle::gdHeadMouseMove};
}

}  // namespace tessor

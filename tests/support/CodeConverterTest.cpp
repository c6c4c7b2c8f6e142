/*
 * Checks how values and whole forms move between simplified and traditional Chinese when the
 * system, interface and database use different code pages. Install sets the three pages, after
 * which the tests convert values, walk a form or show a message, and compare texts, selections,
 * styles and fonts. System 936 with interface 950 turns control texts traditional, 950 with 936
 * changes fonts and styles but leaves those texts alone, and 936 with 936 converts nothing. The
 * form exists before the converter does, so tests add their own controls first and convert last.
 */
#include "support/CodeConverter.h"

#include <gmock/gmock.h>

#include "controls/KvDBRadioGroup.h"
#include "controls/QzrEdit.h"
#include "controls/SelectPnl.h"
#include "kit/Machine.h"
#include "kit/RecordForm.h"
#include "kit/Ui.h"
#include "platform/ui/AlignGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bars.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TabSet.h"
#include "platform/ui/TreeView.h"

namespace tessor {
namespace {

using namespace kit;

// Members are built in the order they are declared. The label and the box are made from the form,
// so the form must stand before them, and the constructor body can then use both. The machine
// stands first so that it outlives the form when a test ends.
class Converter : public testing::Test {
protected:
    Converter() {
        form->SetCaption("单别");
        label->SetCaption("单别");
        label->SetHint("查询");
        box->Items()->SetLines({"汇总", "逐张"});
    }

    // Writes the settings before adding the component, because the tests go on to convert without
    // calling ReadCodePages themselves. The database page is 936 unless a third argument says
    // otherwise.
    TCodeConverter* Install(int system, const QByteArray& ui, const QByteArray& database = "936") {
        machine.emplace(system);
        machine->Write("WelkorC.ini", "[CodePage]\nUICodePage=" + ui + "\nDBCodePage=" + database);
        return form->AddComponent<TCodeConverter>("KvConverter");
    }

    // Empty until Install runs, because the system code page differs from test to test.
    std::optional<Machine> machine;
    const Scoped<RecordForm> form;
    TLabel* const label = form->Add<TLabel>("Label1", {10, 10, 0, 0});
    TComboBox* const box = form->Add<TComboBox>("box", {10, 40, 100, 21});
};

TEST_F(Converter, ValuesGoToTheInterfaceAndBack) {
    const TCodeConverter* converter = Install(936, "950");
    // One row of two cells, with bounds 0..0 and 1..2. The second cell will hold another array, so
    // text has to be reached through two levels of nesting.
    const Variant table = Variant::NewArray({{0, 0}, {1, 2}});
    const auto sample = [&](const char* text, const Variant& number) {
        return VarArrayOf({text, number, Variant::Null(), {}, table.WithItems({text, VarArrayOf({text})})});
    };
    // Numbers come out as text, 5 becoming "5" in both directions. Null, the empty value and the
    // Hangul character, which has no other Chinese form, come through as they were.
    EXPECT_EQ(converter->ToUI(sample("单别한", 5)), sample("單別한", "5"));
    EXPECT_EQ(converter->UIToDB(sample("單別한", 5)), sample("单别한", "5"));
    // Text that is already simplified stays as it is beside text that needs converting.
    EXPECT_EQ(converter->FromUI(QString("單別 单")), "单别 单");
    // Narrow text stays narrow and only its bytes change: 单 is B5A5 in code page 936, and 單 is
    // B3E6 in 950.
    EXPECT_EQ(converter->DBToUI(Variant::Narrow("\xB5\xA5")), Variant::Narrow("\xB3\xE6"));

    // Arrays of one and two dimensions are converted, but this one has three and comes back with
    // its 单 untouched.
    const Variant cube = Variant::NewArray({{0, 0}, {0, 0}, {0, 0}}).WithItems({"单"});
    EXPECT_EQ(converter->ToUI(cube), cube);
}

// The database page gives a mode of its own, yet DBToUI goes by the interface page. With system
// and interface both 936, the traditional character stays, and the form keeps its inherited font
// and its plain combo box style.
TEST_F(Converter, WithoutAnInterfaceModeNothingIsConverted) {
    TCodeConverter* converter = Install(936, "936", "950");
    EXPECT_EQ(converter->DBConvertMode(), cvBIG5ToGB);
    EXPECT_EQ(converter->DBToUI(QString("單")), "單");
    converter->ConvertForm(form.get(), false, true);
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(box->Style(), csDropDown);
}

TEST_F(Converter, TheServerDesignReadsTheServerSettings) {
    TCodeConverter* converter = Install(936, "936");
    // The registry path, the server file and the design type must all be in place before
    // ReadCodePages. The client file still says 936, so 950 can come only from the server file.
    machine->SetRegistry("ServerPath=" + machine->Path());
    machine->Write("WelkorS.ini", "[CodePage]\nUICodePage=950");
    converter->DesignType = dtServer;
    converter->ReadCodePages();
    EXPECT_EQ(converter->UICodePage(), "950");
}

TEST_F(Converter, AFormTurnsTraditionalAndKeepsItsSelections) {
    auto* edit = form->Add<TKvBtnDBEdit>("edit", {200, 10, 60, 21});
    edit->Bind(form->Source, "CODE").Caption("会计科目").LookupHint("查询");
    auto* mapped = form->Add<TKvDBComboBox>("mapped", {200, 40, 100, 21});
    // Each item is a shown text and a stored value with a tab between them. Only the shown half
    // may be converted, or the value "2" would no longer find its item.
    mapped->Bind(form->Source, "CODE").MappedItems({"品号\t1", "客户\t2"});
    auto* group = form->Add<TKvDBRadioGroup>("group", {10, 70, 200, 50});
    group->Bind(form->Source, "CODE").Items({"汇总", "逐张"}).Values({"1", "2"});
    // Nothing is selected here, yet after its list is converted the box shows the first item, 無.
    auto* unselected = form->Add<TComboBox>("unselected", {310, 40, 100, 21});
    unselected->Items()->SetLines({"无"});
    auto* memo = form->Add<TMemo>("memo", {220, 70, 100, 50});
    memo->Lines()->SetLines({"条件", "", "删除"});
    auto* status = form->Add<TStatusBar>("status");
    status->AddPanel("浏览", 80);
    form->Other->SetText("单别");
    form->Store(form->Code, "2");
    box->SetItemIndex(1);

    // Replacing the lines of a list can lose its selection, so the selections are made beforehand
    // and checked afterwards: item 1 of the box, and the stored "2" behind the mapped box and the
    // radio group.
    Install(936, "950")->ConvertForm(form.get(), false, true);
    EXPECT_EQ(
        (QStringList{label->Caption(), label->Hint(), edit->Caption(), edit->ButtonHint(), box->Text(),
                     mapped->Text(), unselected->Text(), status->Panel(0).Text(), memo->Lines()->Text()}),
        (QStringList{"單別", "查詢", "會計科目", "查詢", "逐張", "客戶", "無", "瀏覽",
                     "條件\r\n\r\n刪除\r\n"}));
    EXPECT_EQ(group->Buttons()[1]->Caption(), "逐張");
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(box->Style(), csOwnerDrawFixed);
    EXPECT_EQ(label->Font()->Charset(), 136);
    // The title stays simplified on a 936 system although the interface is traditional, and so
    // does text typed into an edit, which is data and not a label.
    EXPECT_EQ(form->Caption() + form->Other->Text(), "单别单别");
    // Restoring the selection of bound controls must not put the dataset into edit state.
    EXPECT_EQ(form->DataSet->State(), dsBrowse);
}

TEST_F(Converter, ListsAlwaysTurnTraditionalAndTreesAndGridsOnlyInDepth) {
    auto* view = form->Add<TListView>("view");
    view->Columns()->Add("名称");
    // The item's caption and its first sub-item fill the two columns. The second sub-item has no
    // column and is expected to stay simplified.
    view->Columns()->Add();
    TListItem& item = view->Items()->Add("单别");
    item.SubItems()->SetLines({"条件", "隐藏"});
    auto* tabs = form->Add<TTabSet>("tabs");
    tabs->Tabs()->SetLines({"一", "浏览"});
    tabs->SetTabIndex(1);
    auto* navigator = form->Add<TDBNavigator>("navigator");
    navigator->Hints()->SetLines({"首笔"});
    auto* panel = form->Add<TSelectPanel>("panel");
    auto* tree = form->Add<TTreeView>("tree");
    const TTreeNode& node = tree->Add(&tree->Add(nullptr, "根"), "资产");
    auto* grid = form->Add<TStringAlignGrid>("grid");
    grid->SetCell(1, 2, "等于");
    grid->SetCellStyle(1, 2, {.Hint = "关系"});
    grid->SetRowStyle(3, {.PickList = {"并且"}, .Font = std::make_shared<TFont>()});

    TCodeConverter* converter = Install(936, "950");
    // The last argument decides the depth. With false, the node and the grid cell keep their
    // simplified text while lists, tabs and hints change; the second call, with true, reaches them
    // as well.
    converter->ConvertForm(form.get(), false, false);
    EXPECT_EQ((QStringList{view->Columns()->GetItem(0).Caption(), item.Caption(),
                           item.SubItems()->Lines().join(u' '), tabs->Tabs()->At(tabs->TabIndex()),
                           navigator->Hints()->At(0), panel->HintWord(), panel->ClearButton()->Hint(),
                           node.Text(), grid->Cell(1, 2)}),
              (QStringList{"名稱", "單別", "條件 隐藏", "瀏覽", "首筆", "區間選擇", "多選-刪除己選信息",
                           "资产", "等于"}));

    converter->ConvertForm(form.get(), false, true);
    EXPECT_EQ((QStringList{node.Text(), grid->Cell(1, 2), grid->CellStyle(1, 2).Hint,
                           grid->RowStyle(3).PickList[0]}),
              (QStringList{"資產", "等於", "關係", "並且"}));
    // A row style with a font of its own is reached too, since it would not follow a change to the
    // grid's font.
    EXPECT_EQ(grid->RowStyle(3).Font->Charset(), 136);
}

TEST_F(Converter, ASimplifiedInterfaceOnATraditionalSystemChangesOnlyFontsStylesAndTheTitle) {
    auto* list = form->Add<TListBox>("list");
    auto* menu = form->AddComponent<TPopupMenu>("menu");
    TCodeConverter* converter = Install(950, "936");
    converter->ConvertForm(form.get(), false, true);
    // The title follows the system page, so here it turns traditional, while the label keeps its
    // simplified text.
    EXPECT_EQ(form->Caption() + label->Caption(), "單別单别");
    for (const TFont* font : {label->Font(), &Screen().HintFont})
        EXPECT_EQ(font->Name() + QString::number(font->Charset()), "SimSun134");
    EXPECT_EQ(box->Style(), csOwnerDrawVariable);
    // No list is rewritten in this mode, so a box without a selection stays without one.
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
    EXPECT_TRUE(menu->OwnerDraw);
    EXPECT_EQ(converter->FromUI(Variant(5)), 5);
}

// An entry is either a control name or an array of a name and the one property to leave alone.
// Names are matched without regard to case, as BOX for box shows, and the empty name does not
// exempt the unnamed label.
TEST_F(Converter, TheSpecNamesWhatStaysUnconverted) {
    auto* named = form->Add<TListBox>("lstItems");
    named->Items()->Add("单别");
    named->SetHint("查询");
    auto* unnamed = form->Add<TLabel>("");
    unnamed->SetCaption("单别");
    const Variant spec =
        VarArrayOf({"", "BOX", VarArrayOf({"Label1", "hint"}), VarArrayOf({"lstItems", "Font"})});

    Install(936, "950")->ConvertFormBySpec(form.get(), spec, true);
    EXPECT_EQ(box->Items()->At(0), "汇总");
    // Naming a control spares its texts only; its font is still changed.
    EXPECT_FALSE(box->ParentFont());
    EXPECT_EQ(label->Caption() + label->Hint(), "單別查询");
    // The entry for Font keeps the items of this list simplified, while its hint is still
    // converted.
    EXPECT_EQ(named->Items()->At(0) + named->Hint(), "单别查詢");
    EXPECT_EQ(unnamed->Caption(), "單別");
}

TEST_F(Converter, AMessageBoxBearsTheCaptionOfItsRestoredForm) {
    const TCodeConverter* converter = Install(936, "936");
    DialogScript dialogs;
    // An empty message returns 0 without opening a box. No answer has been scripted yet, and the
    // count of one box further down confirms it.
    EXPECT_EQ(converter->MessageDlg("", mtError, {mbOK}), 0);

    form->SetWindowState(wsMinimized);
    dialogs.Answer(mrNo);
    EXPECT_EQ(converter->MessageDlg("删除?", mtConfirmation, {mbYes, mbNo}), mrNo);
    ASSERT_EQ(dialogs.Boxes().size(), 1);
    EXPECT_EQ(dialogs.Boxes()[0].Caption, "单别");
    EXPECT_EQ(form->WindowState(), wsNormal);
}

}  // namespace
}  // namespace tessor

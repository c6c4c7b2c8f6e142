/*
 * Works a list view, a tree view and a tab set with mouse and keys, and checks selection, order
 * and events. The list's fixture adds five items out of order to a sorted list, so tests address
 * them by their sorted place: A, B, c, d, e. Events are collected in the fixture's log, where
 * entries are joined by spaces, and an unexpected or missing one shows up when the log is taken.
 */
#include "FormFixture.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabSet.h"
#include "platform/ui/TreeView.h"

namespace tessor {
namespace {

using namespace kit;

class ListView : public FormFixture {
protected:
    ListView() {
        auto* images = Create<TImageList>(form.get());
        images->AddSvg(R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="3" fill="teal"/></svg>)");
        // The two sizes share one list of images, so pictures are equally large in all the styles.
        list->LargeImages = list->SmallImages = images;
        list->Columns()->Add("方案名称").AutoSize = true;
        list->Columns()->Add("创建时间").AutoSize = true;
        // Sorting is on before the items are added and ignores case, as the expected "ABcde"
        // shows.
        list->SetSorted(true);
        for (const char* caption : {"c", "A", "e", "B", "d"})
            list->Items()->Add(caption).SubItems()->Add("2024/03/05");
        ShowForm(*form);
    }

    // The selected ones are starred.
    QString Captions() const {
        // Builds one string in the list's order: "ABcd*e" means that d is selected.
        QString captions;
        for (const auto& item : *list->Items())
            captions += item->Caption() + (item->Selected() ? "*" : "");
        return captions;
    }

    TListView* list = form->Add<TListView>("list", {8, 8, 160, 200});
};

TEST_F(ListView, EveryStyleIsWorkedByMouseAndKeys) {
    list->OnDblClick = Logs("open");
    for (const TViewStyle style : {vsIcon, vsSmallIcon, vsList, vsReport}) {
        list->SetViewStyle(style);
        DoubleClick(*list, list->ItemRect(1).center());
        EXPECT_EQ(TakeLog(), "open");
        Press(*form, Qt::Key_Down);
        // Down starts from B. As icons the items stand two to a row, A B, c d, e, so d lies below
        // B; in the other styles c comes next.
        EXPECT_EQ(Captions(), style == vsIcon ? "ABcd*e" : "ABc*de");
        Screenshot(*list, QString("list-view-%1").arg(style));
        // A click on the empty space near the bottom clears the selection, so the next style
        // starts without one.
        Click(*list, QPoint(80, 190));
        EXPECT_EQ(list->Selected(), nullptr);
    }
}

TEST_F(ListView, AnIconsCaptionBreaksBetweenWords) {
    list->Items()->Clear();
    for (const char* caption : {"A", "Transfer", "Transfer Transfer"})
        list->Items()->Add(caption);
    list->SetViewStyle(vsIcon);
    // The first line of the caption of two words is the caption of the first. The list's frame is left out.
    constexpr int kFrame = 3;
    const QImage shown = Grab(*list);
    const auto firstLine = [&](int index) {
        QRect place = list->ItemRect(index).adjusted(kFrame, kFrame, -kFrame, 0);
        // The height takes in the picture and one line of text, which leaves out the second line
        // of the longer caption. Both sizes use the same images, so the small height also fits the
        // icon style.
        place.setHeight(list->SmallImages->Height + list->Font()->TextHeight());
        return shown.copy(place);
    };
    EXPECT_EQ(firstLine(1), firstLine(2));
}

// Selects B, extends to e with Shift, and takes c out again with Ctrl. The handler refuses d, so
// it neither joins the selection nor appears in the log.
TEST_F(ListView, SeveralItemsStaySelectedThroughASortByColumn) {
    list->SetViewStyle(vsReport);
    list->MultiSelect = true;
    list->OnChanging = [](QObject*, TListItem* item, bool& allow) { allow = item->Caption() != "d"; };
    list->OnSelectItem = [&](QObject*, TListItem* item, bool selected) {
        log += (selected ? "+" : "-") + item->Caption();
    };
    Click(*list, list->ItemRect(1).center());
    Click(*list, list->ItemRect(4).center(), Qt::ShiftModifier);
    Click(*list, list->ItemRect(2).center(), Qt::ControlModifier);
    EXPECT_EQ(TakeLog(), "+B +c +e -c");

    list->OnCompare = [](QObject*, TListItem* a, TListItem* b, int& order) {
        // Compares b with a, which turns the order round.
        order = b->Caption().compare(a->Caption(), Qt::CaseInsensitive);
    };
    list->OnColumnClick = [&](QObject*, int) { list->AlphaSort(); };
    // Row 0 is the row of headings here. The click sorts through OnCompare, and the stars must
    // move with their items.
    Click(*list, list->CellRect(1, 0).center());
    EXPECT_EQ(Captions(), "e*dcB*A");
}

TEST_F(ListView, ACaptionIsRenamedUnlessTheUserOrTheHandlerObjects) {
    auto* cancel = form->Add<TButton>("cancel", {200, 8, 75, 25});
    // Escape and Enter meant for the caption's editor must not reach this button; the empty log
    // below proves it.
    cancel->Cancel = true;
    cancel->OnClick = Logs("closed");
    list->OnEdited = [](QObject*, TListItem*, QString& caption) {
        if (caption == "bad")
            throw Exception("Refused");
    };
    const auto rename = [&](const QString& text, int key) {
        Press(*form, Qt::Key_F2);
        Type(*form, text);
        Press(*form, key);
        return Captions();
    };
    Press(*form, Qt::Key_Down);
    EXPECT_EQ(rename("x", Qt::Key_Escape), "A*Bcde");
    // The answer has to be ready beforehand, because the refusal is reported while the key press
    // is still being handled.
    dialogs.Answer();
    EXPECT_EQ(rename("bad", Qt::Key_Return), "A*Bcde");
    // The accepted caption moves the item from the first to the last place, still selected.
    EXPECT_EQ(rename("z", Qt::Key_Return), "Bcdez*");
    EXPECT_EQ(TakeLog(), "");

    // A click on the item that is already selected opens the editor after a delay, hence the wait.
    Click(*list, list->ItemRect(4).center() + QPoint(0, 8));
    ASSERT_TRUE(WaitUntil([&] { return list->Editor(); }));
    Type(*form, "a");
    // Going to another control accepts the text, as Enter does, and "a" sorts to the front.
    Click(*cancel);
    EXPECT_EQ(Captions(), "a*Bcde");
}

using Views = FormFixture;

TEST_F(Views, ATreeIsWorkedByKeysAlone) {
    auto* tree = form->Add<TTreeView>("tree", {8, 8, 220, 160});
    TTreeNode& assets = tree->Add(nullptr, "1 资产");
    TTreeNode& costs = tree->Add(nullptr, "6 损益");
    tree->Add(&assets, "1405 库存商品");
    tree->Add(&costs, "6401 主营业务成本");
    tree->Add(&costs, "6601 销售费用");
    tree->OnChange = [&](QObject*) { log += tree->Selected()->Text().section(' ', 0, 0); };
    // Nodes are listed as they stand in the tree, not as they were added: the child added third
    // comes second.
    EXPECT_EQ(tree->Nodes()[1]->Text(), "1405 库存商品");
    ShowForm(*form);

    for (const int key :
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left})
        Press(*form, key);
    // Seven keys make five changes: the first Right only opens node 1 and the last Left only
    // closes it. The steps between go to the child, down to 6, back up, and to the parent.
    EXPECT_EQ(TakeLog(), "1 1405 6 1405 1");
    EXPECT_EQ(tree->RowCount(), 2);
    Type(*form, "66");
    // The first 6 finds the node "6"; the second extends the search to "66" and finds 6601 inside
    // that node, although it was closed.
    EXPECT_EQ(TakeLog(), "6 6601");
    Screenshot(*tree, "tree-view");
    // Row 1 is the node "6", as node 1 is closed. The click lands at its left end, where it is
    // closed.
    Click(*tree, QPoint(8, tree->CellRect(0, 1).center().y()));
    EXPECT_EQ(tree->Selected(), &costs) << "closing a node takes the selection out of it";
}

TEST_F(Views, ATabSetKeepsItsIndexWithinItsTabs) {
    auto* tabs = form->Add<TTabSet>("tabs", {8, 8, 220, 22});
    tabs->Tabs()->SetLines({"基本信息", "科目信息"});
    tabs->OnClick = Logs("click");
    ShowForm(*form);
    Click(*tabs, tabs->TabRect(1).center());
    Screenshot(*tabs, "tab-set");
    EXPECT_EQ(TakeLog(), "click");
    EXPECT_EQ(tabs->TabIndex(), 1);
    // Deletes the chosen tab; the index must fall back to the one that is left.
    tabs->Tabs()->Delete(1);
    EXPECT_EQ(tabs->TabIndex(), 0);
}

}  // namespace
}  // namespace tessor

/*
 * Drives controls on a shown form with simulated keys, mouse and clipboard, and checks text,
 * selection, focus and events. Most tests build the controls first, connect handlers that write to
 * a shared log, call ShowForm and then act as the user would. TakeLog gives the events in order,
 * which shows where changes made by code are reported and where they are not. Keys go to the form
 * and reach the focused control, so the steps within a test depend on each other.
 */
#include <QApplication>
#include <QClipboard>
#include <QToolTip>

#include "FormFixture.h"
#include "platform/core/Scope.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Pages.h"

namespace tessor {
namespace {

using namespace kit;
using Controls = FormFixture;

TEST_F(Controls, AMaskedEditKeepsItsShapeAndRefusesAHalfFilledText) {
    auto* date = form->Add<TMaskEdit>("date", {10, 10, 100, 21});
    form->Add<TEdit>("other", {10, 40, 100, 21});
    date->SetEditMask("0000/00/00;0;_");
    ShowForm(*form);
    // The x fits no position and is skipped, and the slashes are passed over, so seven digits fill
    // all but the last place.
    Type(*form, "20x24035");
    EXPECT_EQ(date->ShownText(), "2024/03/5_");

    // The answer is prepared first because the message appears while the Tab key is still being
    // handled.
    dialogs.Answer();
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(Focus(), "date");
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"输入的值无效"});
    // Three presses take away only the 5 and the 3, since the caret also has to get past the slash
    // between them.
    for (int i = 0; i < 3; ++i)
        Press(*form, Qt::Key_Backspace);
    EXPECT_EQ(date->ShownText(), "2024/0_/__");

    QApplication::clipboard()->setText("2025/12/31");
    Press(*form, Qt::Key_A, Qt::ControlModifier);
    Press(*form, Qt::Key_V, Qt::ControlModifier);
    // Typing from the start replaces the digits that are there instead of pushing them on. The
    // text then leaves without slashes because the mask's second part is 0.
    Press(*form, Qt::Key_Home);
    Type(*form, "2026");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(date->Text(), "20261231");
    EXPECT_EQ(Focus(), "other");
}

TEST_F(Controls, AMemosLinesAndTextAgree) {
    auto* memo = form->Add<TMemo>("memo", {10, 10, 200, 100});
    memo->OnChange = Logs("change");
    memo->Lines()->Add("第一行");
    ShowForm(*form);
    memo->Lines()->Add("second");
    // The caret stands behind the added line, so the mark lands at the end of "second".
    Type(*form, "!");
    EXPECT_EQ(memo->Lines()->Lines(), (QStringList{"第一行", "second!"}));
    memo->Clear();
    EXPECT_EQ(memo->Lines()->Count(), 0);
    // Four changes: two lines added by code, one key and the clearing. Unlike the combo box, a
    // memo also reports what code does.
    EXPECT_EQ(TakeLog(), "change change change change");
}

// An input method that spells a word in letters first commits the word over its letters.
TEST_F(Controls, AnInputMethodsCommitReplacesTheTextItNames) {
    auto* edit = form->Add<TEdit>("edit", {10, 10, 100, 21});
    auto* memo = form->Add<TMemo>("memo", {10, 40, 200, 100});
    ShowForm(*form);
    for (TCustomEdit* control : std::initializer_list<TCustomEdit*>{edit, memo}) {
        control->SetFocus();
        Type(*form, "退huo单");
        Press(*form, Qt::Key_Left);
        // The start is counted from the caret, which Left has put before 单: three back and three
        // long covers "huo". The mark typed next shows that the caret ends up behind the committed
        // word.
        Commit(*form, "货", -3, 3);
        Type(*form, "!");
        EXPECT_EQ(control->Text(), "退货!单") << control->Name().toStdString();
    }
}

TEST_F(Controls, AComboBoxReportsOnlyTheUsersChangesAndKeepsItsItem) {
    auto* combo = form->Add<TComboBox>("combo", {10, 10, 100, 21});
    combo->OnChange = Logs("change");
    // The text is set before there are items. It is found at index 1 once the list is filled, and
    // the insertion in front moves it to 2.
    combo->SetText("500");
    combo->Items()->SetLines({"0", "500", "1000"});
    combo->Items()->Insert(0, "300");
    EXPECT_EQ(combo->ItemIndex(), 2);
    ShowForm(*form);
    EXPECT_EQ(TakeLog(), "");

    // Item 3 is "1000", Up goes back to "500", and a typed 7 makes a text that matches no item:
    // three changes, all by the user.
    Choose(*combo, 3);
    Press(*form, Qt::Key_Up);
    EXPECT_EQ(combo->Text(), "500");
    Type(*form, "7");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(TakeLog(), "change change change");

    combo->SetStyle(csDropDownList);
    // Without free text, a key looks for an item that begins with it. The 1 finds "1000", and the
    // z, which finds nothing, leaves the choice alone.
    Type(*form, "1z");
    EXPECT_EQ(combo->Text(), "1000");
    Click(*combo);
    ASSERT_TRUE(combo->List().IsOpen());
    Click(*form, QPoint(300, 300));
    EXPECT_FALSE(combo->List().IsOpen());
    // Deletes the chosen item, so no text may be left behind.
    combo->Items()->Delete(3);
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(Controls, AListBoxSelectsAndDragsItems) {
    auto* list = form->Add<TListBox>("list", {10, 10, 120, 150});
    list->Items()->SetLines({"a", "b", "c", "d"});
    list->SetMultiSelect(true);
    list->OnClick = [&](QObject*) { log += list->Items()->At(list->ItemIndex()); };
    list->OnDblClick = Logs("twice");
    ShowForm(*form);
    const auto at = [&](int index) { return list->ItemRect(index).center(); };

    Click(*list, at(1));
    Click(*list, at(3), Qt::ControlModifier);
    // The selection belongs to the items, not to their positions: b and d move from 1 and 3 to 0
    // and 2.
    list->Items()->Delete(0);
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_TRUE(list->Selected(0) && list->Selected(2));
    list->SetMultiSelect(false);
    // The current item is still d, now at index 2, so Up reaches c. The double click then reports
    // a click on b before its own event.
    Press(*form, Qt::Key_Up);
    DoubleClick(*list, at(0));
    EXPECT_EQ(TakeLog(), "b d c b twice");

    list->DragMode = dmAutomatic;
    list->OnDragOver = [&](QObject*, QObject* source, int, int, bool& accept) { accept = source == list; };
    list->OnDragDrop = [&](QObject*, QObject*, int x, int y) {
        // Pressing the mouse has already made the dragged item current, so ItemIndex tells where
        // it comes from. Moving b from 0 to 2 turns "bcd" into "cdb".
        list->Items()->Move(list->ItemIndex(), list->ItemAtPos({x, y}, true));
    };
    Drag(*list, at(0), at(2));
    // Released outside the list, the drag must change nothing and must give back the normal
    // cursor.
    Drag(*list, at(0), {300, 20});
    EXPECT_EQ(list->Items()->Lines().join(""), "cdb");
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(Controls, CheckBoxesAndRadioGroupsFollowTheMouseAndTheKeys) {
    auto* check = form->Add<TCheckBox>("check", {10, 10, 100, 17});
    auto* group = form->Add<TRadioGroup>("group", {10, 40, 180, 80});
    group->Items()->SetLines({"甲", "乙", "丙"});
    group->OnClick = [&](QObject*) { log += QString::number(group->ItemIndex()); };
    check->AllowGrayed = true;
    ShowForm(*form);

    // With the third state allowed, a box goes from unchecked to grayed and then to checked.
    Click(*check);
    EXPECT_EQ(check->State(), cbGrayed);
    Press(*form, Qt::Key_Space);
    Drag(*check, {5, 5}, {300, 5});
    EXPECT_EQ(check->State(), cbChecked) << "a press that is released elsewhere is no click";

    Press(*form, Qt::Key_Tab);
    Press(*form, Qt::Key_Space);
    // Up from the first button goes round to the last, hence 0 and then 2 in the log.
    Press(*form, Qt::Key_Up);
    Click(*group->Buttons()[1]);
    EXPECT_EQ(TakeLog(), "0 2 1");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(Focus(), "check") << "the group is one stop";
    // Item 1 was chosen and is now gone, so the choice falls back to the one that is left.
    group->Items()->SetLines({"甲"});
    EXPECT_TRUE(group->Buttons()[0]->Checked());
}

TEST_F(Controls, PagesSkipHiddenTabsAndTakeTheFocusAlong) {
    auto* pages = form->Add<TPageControl>("pages", {}, alClient);
    for (const QString name : {"a", "b", "c"})
        pages->Add<TTabSheet>("page" + name)->Add<TEdit>(name, {10, 10, 100, 21});
    // Logs the old index before the change, while OnChange logs the new one after it.
    pages->OnChanging = [&](QObject*, bool&) { log += "from" + QString::number(pages->ActivePageIndex()); };
    pages->OnChange = [&](QObject*) { log += "to" + QString::number(pages->ActivePageIndex()); };
    pages->Page(1)->SetTabVisible(false);
    ShowForm(*form);

    Press(*form, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Focus(), "c");
    // Hiding the active page moves on to one that still has a tab, and the focus goes with it,
    // without any event.
    pages->Page(2)->SetTabVisible(false);
    EXPECT_EQ(Focus(), "a");
    EXPECT_EQ(TakeLog(), "from0 to2") << "only the user's changes are reported";
    pages->Page(0)->SetTabVisible(false);
    EXPECT_EQ(pages->ActivePageIndex(), 0) << "with no tabs left, the page stays";
    // Page c moves to the front, so the active page a gets index 1 but remains active.
    pages->Page(2)->SetPageIndex(0);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
}

TEST_F(Controls, AScrollBoxShowsTheControlThatGetsTheFocus) {
    auto* box = form->Add<TScrollBox>("box", {10, 10, 200, 80});
    box->Add<TCheckBox>("near", {10, 5, 100, 17});
    // At 300 it lies far below the visible 80 pixels. The click can hit it only if the Tab before
    // has scrolled the box.
    auto* far = box->Add<TCheckBox>("far", {10, 300, 100, 17});
    ShowForm(*form);
    Press(*form, Qt::Key_Tab);
    Click(*far);
    EXPECT_TRUE(far->Checked());
}

TEST_F(Controls, ToolButtonsCloseRanksAndShowTheirHintsAlsoWhenDisabled) {
    auto* bar = form->Add<TToolBar>("bar");
    auto* hidden = bar->Add<TToolButton>("hidden");
    auto* tool = bar->Add<TToolButton>("tool");
    hidden->Hide();
    tool->SetHint("新增|新增一笔资料");
    tool->SetEnabled(false);
    tool->OnClick = Logs("click");
    form->SetShowHint(true);
    ShowForm(*form);
    // The hidden button takes up no room, so the next one begins at the left edge.
    EXPECT_EQ(tool->Left(), 0);

    Click(*tool);
    EXPECT_EQ(TakeLog(), "");
    // The short pause brings the hint up almost at once; the former value returns when the test
    // ends.
    const ScopedValue pause(Application().HintPause, 1);
    MoveMouse(*tool, {5, 5});
    // Only the part before the bar is shown next to the mouse.
    EXPECT_TRUE(WaitUntil([] { return QToolTip::text() == "新增"; }));
    tool->SetHint("更改");
    Application().ActivateHint(tool->ClientToScreen({5, 5}));
    EXPECT_EQ(QToolTip::text(), "更改");
}

}  // namespace
}  // namespace tessor

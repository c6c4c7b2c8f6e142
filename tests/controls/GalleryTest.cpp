/*
 * Lays out edits, choice controls, lists and panels side by side on one form bound to one record,
 * and takes a screenshot of them enabled and then disabled. Three helpers fill fixed regions of
 * the form, so moving one control means checking its neighbours. The only comparison is between
 * the two grabs of the whole form.
 */
#include <gmock/gmock.h>

#include "controls/ChkList.h"
#include "controls/DBLabel.h"
#include "controls/ExtPage.h"
#include "controls/FDbChkBox.h"
#include "controls/KVCheckBox.h"
#include "controls/KvDBRadioGroup.h"
#include "controls/QzrEdit.h"
#include "controls/SelectPnl.h"
#include "kit/RecordForm.h"
#include "kit/Ui.h"

namespace tessor {
namespace {

using namespace kit;

void AddEdits(RecordForm& form) {
    int top = 8;
    // Rows are 26 pixels apart from 8, so the loop fills 8, 34 and 60 and the next edit, with its
    // fixed top, follows at 86.
    for (const int glyph : {kLookupGlyph, kPhrasesGlyph, kAccountTreeGlyph}) {
        form.Add<TKvBtnDBEdit>("", {70, top, 80, 21})
            ->Bind(form.Source, "CODE")
            .Caption("会计科目")
            .Glyph(glyph);
        top += 26;
    }
    form.Add<TKvDBEdit>("", {70, 86, 80, 21})->Bind(form.Source, "CODE").Caption("备注(&R)");
    form.Add<TKvDBComboBox>("", {70, 112, 104, 21})
        ->Bind(form.Source, "CODE")
        .Caption("来源")
        .MappedItems({"1.品号\t1"});
    form.Add<TKvComboBox>("", {70, 138, 104, 21})->SetCaption("条件关系");
    auto* edit = form.Add<TEdit>("", {70, 164, 80, 21});
    // The label and the button get no bounds of their own: attaching them to the edit places them
    // beside it.
    form.Add<TDBLabel>("")->SetFocusControl(edit);
    form.Add<TF2Button>("")->SetF2Control(edit);
}

void AddChoices(RecordForm& form) {
    int top = 8;
    for (const TAlignment side : {taRightJustify, taLeftJustify}) {
        // The three box classes are handled by one generic lambda. It returns the old top and
        // moves on by 21, so six boxes fill 8 to 113 before the fixed rows at 136 and 157.
        const auto add = [&]<class Box>(Box* box, const char* caption) {
            box->SetBounds({190, std::exchange(top, top + 21), 110, 17});
            box->SetCaption(caption);
            box->SetAlignment(side);
            box->SetChecked(true);
        };
        add(form.Add<TBitCheckBox>(""), "保存(&S)");
        add(form.Add<TKVCheckBox>(""), "区分大小写");
        add(form.Add<TKvRadioButton>(""), "完全相符");
    }
    form.Add<TFDbCheckBox>("", {190, 136, 110, 17})->Bind(form.Source, "CODE").Caption("赠品");
    form.Add<TFDbCheckBox>("", {190, 157, 110, 17})->Bind(form.Source, "FLAG").Caption("备品");
    form.Add<TKvDBRadioGroup>("", {310, 4, 180, 44})
        ->Bind(form.Source, "CODE")
        .Caption("底稿开立方式")
        .Columns(2)
        .Items({"逐张", "汇总"})
        .Values({"1", "2"});
}

void AddLists(RecordForm& form) {
    auto* pages = form.Add<TExtPageControl>("", {310, 54, 300, 130});
    for (const char* caption : {"详细字段", "自定义字段", "信息浏览"})
        pages->Add<TTabSheet>("")->SetCaption(caption);
    for (const int style : {0, 1, 3}) {
        // Integer division turns the styles 0, 1 and 3 into columns 0, 1 and 2, which puts the
        // lists at 4, 100 and 196. They go on the first page.
        auto* list = pages->Page(0)->Add<TFCheckListBox>("", {4 + (style + 1) / 2 * 96, 4, 90, 90});
        list->SetCheckStyle(style);
        list->Items()->SetLines({"单别", "名称", "科目"});
        list->SetChecked(0, true);
        // One item is checked and another selected, so mark and bar are both visible without
        // covering each other.
        list->SetItemIndex(1);
    }

    form.Add<TSelectPanel>("", {8, 192, 353, 45})->SetCaption("选择单别");
    int left = 8;
    for (const bool range : {true, false}) {
        auto* panel = form.Add<TSelectPanel>("");
        panel->SetStyle(sp_UserChoice);
        panel->SetUserChoice(range);
        // exchange yields 8 for the first panel and 216 for the second, leaving 8 pixels between
        // them.
        panel->SetBounds({std::exchange(left, left + 208), 242, 200, 110});
        panel->SetCaption("选择客户");
        panel->Items()->Add("华东");
    }
}

// Its pictures are for looking at: see Screenshot.
TEST(Gallery, EveryControlPaintsEnabledAndDisabled) {
    const Scoped<RecordForm> form;
    form->SetSize(620, 360);
    form->Other->Hide();
    // Stored before the controls are bound; "1" is the value of the first item of the data radio
    // group.
    form->Store(form->Code, "1");
    AddEdits(*form);
    AddChoices(*form);
    AddLists(*form);

    // No answer is queued, as no message is expected while the controls are shown and painted.
    const DialogScript noErrors;
    ShowForm(*form);
    Screenshot(*form, "controls-enabled");
    // Kept before the loop disables the controls, as it is the picture to compare with.
    const QImage enabled = Grab(*form);
    for (TControl* control : form->ComponentsOf<TControl>())
        control->SetEnabled(false);
    // Lets pending repaints finish, so that the grab shows the disabled state.
    Settle();
    Screenshot(*form, "controls-disabled");
    // Tells that the form as a whole looks different, not which control changed.
    EXPECT_TRUE(Grab(*form) != enabled);
}

}  // namespace
}  // namespace tessor

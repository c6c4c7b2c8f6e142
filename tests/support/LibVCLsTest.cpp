#include "support/LibVCLs.h"

#include <gmock/gmock.h>

#include "controls/FDbChkBox.h"
#include "controls/KvDBRadioGroup.h"
#include "controls/QzrEdit.h"
#include "kit/Printers.h"
#include "kit/RecordForm.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Pages.h"

namespace tessor {
namespace {

class FormRoutines : public testing::Test {
protected:
    template <class Control>
    Control* AddBound(const QString& field) {
        auto* control = form->Add<Control>("");
        control->Bind(form->Source, field);
        return control;
    }

    const Scoped<kit::RecordForm> form;
    TDataSet* const dataSet = form->DataSet;
};

TEST_F(FormRoutines, MutedEventsComeBack) {
    QString heard;
    dataSet->BeforeEdit = [&](TDataSet*) { heard += "edit "; };
    dataSet->AfterPost = [&](TDataSet*) { heard += "post "; };
    form->Source->OnStateChange = [&](QObject*) { heard += "state "; };
    const auto change = [&] {
        form->Store(form->Code, "1");
        return std::exchange(heard, {});
    };

    {
        const MutedEvents muted(dataSet);
        EXPECT_EQ(change(), "state state ");
    }
    const TSourceEvents all = SaveAndClearSourceEvents(form->Source);
    EXPECT_EQ(change(), "");
    RestoreSourceEvents(form->Source, all);

    const auto named = SaveAndClearEvents(dataSet, {"", "beforeedit", "Nothing", "BeforeEdit"});
    EXPECT_EQ(named.at(2).Name, "");
    EXPECT_EQ(change(), "state state post ");
    RestoreEvents(dataSet, named);
    EXPECT_EQ(change(), "edit state state post ");
}

TEST_F(FormRoutines, SetFieldValueWritesAReadOnlyFieldAndLeavesItSo) {
    EXPECT_FALSE(SetFieldValue(nullptr, "x"));
    dataSet->Edit();
    form->Code->SetReadOnly(true);
    EXPECT_TRUE(SetFieldValue(form->Code, "a单别名称"));
    EXPECT_EQ(form->Code->AsString(), "a单别");

    // A user's text passes the text handler, and a stored value does not.
    form->Code->OnSetText = [](TField* field, const QString& text) { field->SetAsString(text.toUpper()); };
    SetFieldValue(form->Code, "ab");
    EXPECT_EQ(form->Code->AsString(), "AB");
    EXPECT_TRUE(StoreFieldValue(form->Code, "ab"));
    EXPECT_EQ(form->Code->AsString(), "ab");
    EXPECT_TRUE(form->Code->ReadOnly());
    EXPECT_FALSE(StoreFieldValue(nullptr, "x"));

    form->Code->OnValidate = [](TField*) { Abort(); };
    EXPECT_THROW(SetFieldValue(form->Code, "x"), EAbort);
    EXPECT_TRUE(form->Code->ReadOnly());

    form->Amount->OnSetText = [](TField* field, const QString&) { field->SetAsFloat(-1); };
    SetFieldValue(form->Amount, "2.5");
    EXPECT_EQ(form->Amount->AsFloat(), 2.5);
    SetFieldValue(form->Amount, "2.5", true);
    EXPECT_EQ(form->Amount->AsFloat(), -1);
}

TEST_F(FormRoutines, OnlyABrowsedRecordCountsAsARow) {
    EXPECT_TRUE(DataSetHasRows(dataSet));
    dataSet->Edit();
    EXPECT_FALSE(DataSetHasRows(dataSet));
    dataSet->Cancel();
    dataSet->Delete();
    EXPECT_FALSE(DataSetHasRows(dataSet));
    dataSet->Close();
    EXPECT_FALSE(DataSetHasRows(dataSet) || DataSetHasRows(nullptr));
}

TEST_F(FormRoutines, ControlsAreColouredAndEnabledByTheirField) {
    auto* edit = AddBound<TKvDBEdit>("CODE");
    auto* amount = AddBound<TKvDBEdit>("AMOUNT");
    TControl* const choices[] = {AddBound<TFDbCheckBox>("CODE"), AddBound<TKvDBRadioGroup>("CODE"),
                                 AddBound<TKvDBComboBox>("CODE")};
    ColorControlsByField(form.get(), " code ,,AMOUNT", ",", clYellow);
    EXPECT_EQ(edit->Color(), clYellow);
    EXPECT_NE(amount->Color(), clYellow);
    for (const TControl* choice : choices)
        EXPECT_NE(choice->Color(), clYellow);
    ColorControlsByField(form.get(), "CODE", ",", RGB(0, 200, 200));
    for (const TControl* choice : choices)
        EXPECT_EQ(choice->Color(), kKeyFieldColor);

    EnableControlsByField(form.get(), "; amount total;", ";", false);
    EXPECT_FALSE(amount->Enabled());
    EXPECT_TRUE(edit->Enabled() && form->Other->Enabled());
}

TEST_F(FormRoutines, ColumnsShareSpareWidthOrWidenTheParent) {
    auto* panel = form->Add<TPanel>("panel", {0, 0, 60, 100});
    auto* grid = panel->Add<TwwDBGrid>("grid", {}, alClient);
    FitGridColumns(grid);
    EXPECT_EQ(panel->Width(), 60);

    grid->SetDataSource(form->Source);
    const auto widths = [&] { return std::array{grid->ColWidth(1), grid->ColWidth(2), grid->ColWidth(3)}; };
    const auto before = widths();
    FitGridColumns(grid);
    EXPECT_EQ(widths(), before);
    EXPECT_GT(panel->Width(), before[0] + before[1] + before[2]);

    panel->SetWidth(panel->Width() + 150);
    FitGridColumns(grid);
    const int share = widths()[0] - before[0];
    EXPECT_NEAR(share, 45, 5);
    EXPECT_EQ(widths()[2], before[2] + share);
    EXPECT_TRUE(grid->Enabled());
}

TEST_F(FormRoutines, SelectedItemsAreCopiedOnce) {
    auto* source = form->Add<TListBox>("source");
    auto* target = form->Add<TListBox>("target");
    source->SetMultiSelect(true);
    source->Items()->SetLines({"a", "b", "c", "d"});
    target->Items()->Add("c");
    for (const int index : {3, 2, 0})
        source->SetSelected(index, true);
    CopySelectedCheckItems(source, target);
    EXPECT_EQ(target->Items()->Lines(), (QStringList{"c", "a", "d"}));
}

TEST_F(FormRoutines, TheLastControlOfEveryRecordPageIsFound) {
    auto* pages = form->Add<TPageControl>("pages");
    for (const QString name : {"One", "Two", "UDF", "Browse"}) {
        auto* page = pages->Add<TTabSheet>("tbs" + name);
        page->Add<TEdit>("last" + name);
        page->Add<TEdit>("first" + name)->SetTabOrder(0);
        page->Add<TEdit>("disabled" + name)->SetEnabled(false);
        page->Add<TEdit>("hidden" + name)->Hide();
    }
    const TLastTabControls found = GetLastTabControls(pages);
    EXPECT_EQ(found.Names, (QStringList{"lastOne", "lastTwo"}));
    EXPECT_EQ(found.Last, form->Find<TEdit>("lastTwo"));

    EXPECT_EQ(GetLastTabControls(form->Add<TPageControl>("empty")).Last, nullptr);
}

}  // namespace
}  // namespace tessor

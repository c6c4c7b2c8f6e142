/*
 * Exercises check boxes, radio buttons, check lists and tabs through simulated mouse and keyboard
 * input, on a form with one data set. Data-bound controls are followed both ways: a stored field
 * value sets the control, and input reaches the field when the control loses the focus or the
 * record is posted. Painting is checked by the extent of one colour or by single pixels. Tests
 * with a refused value queue the answer to the message first, then check that focus and field stay
 * as they were until Esc.
 */
#include <gmock/gmock.h>
#include <QPainter>

#include "controls/ChkList.h"
#include "controls/ExtPage.h"
#include "controls/FDbChkBox.h"
#include "controls/KVCheckBox.h"
#include "controls/KvDBRadioGroup.h"
#include "controls/Pixels.h"
#include "kit/Printers.h"
#include "kit/RecordForm.h"
#include "kit/Ui.h"

namespace tessor {
namespace {

using namespace kit;
using testing::ElementsAre;

class Choices : public testing::Test {
protected:
    Choices() { ShowForm(*form); }

    TFDbCheckBox* AddFlag(const QString& field = "CODE") {
        auto* box = form->Add<TFDbCheckBox>("chk" + field, {10, 10, 120, 17});
        box->Bind(form->Source, field).Caption("赠品(&G)");
        return box;
    }

    TKvDBRadioGroup* AddGroup() {
        auto* group = form->Add<TKvDBRadioGroup>("rg", {10, 60, 240, 50});
        // The text "B" is not among the values, yet a field holding it selects the second item, so
        // an item can also be matched by its caption.
        group->Bind(form->Source, "CODE").Columns(3).Items({"A", "B", "C"}).Values({"1", "", "3"});
        return group;
    }

    // From this call on, storing to the field fails, so a test has to store its starting value
    // before.
    void RefuseCodes() {
        form->Code->OnValidate = [](TField*) { throw Exception("refused"); };
    }

    const Scoped<RecordForm> form;
    DialogScript dialogs;
};

TEST_F(Choices, GlyphCheckBoxCyclesByMouseSpaceAndAccelerator) {
    auto* box = form->Add<TBitCheckBox>("chk", {10, 10, 120, 17});
    box->SetCaption("保存(&S)");
    box->AllowGrayed = true;
    std::vector<TCheckBoxState> clicks;
    box->OnClick = [&](QObject*) { clicks.push_back(box->State()); };
    Click(*box);
    Press(*form, Qt::Key_Space);
    Click(*box);
    // With AllowGrayed an unchecked box turns grayed first, then checked, then unchecked. Space
    // reaches the box because the click before has focused it.
    EXPECT_THAT(clicks, ElementsAre(cbGrayed, cbChecked, cbUnchecked));

    box->AllowGrayed = false;
    form->Other->SetFocus();
    Press(*form, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(box->Checked() && box->Focused());
    // The accelerator focuses and checks the box without calling OnClick, so the count stays at 3.
    EXPECT_EQ(clicks.size(), 3);

    // Two clicks in quick succession are two clicks.
    DoubleClick(*box);
    EXPECT_EQ(clicks.size(), 5);
}

TEST_F(Choices, GlyphCheckBoxPaintsTheImageOfItsState) {
    auto* box = form->Add<TBitCheckBox>("chk", {10, 10, 120, 17});
    EXPECT_TRUE(ExtentOf(*box, clBlue).isEmpty());
    box->SetChecked(true);
    box->SetAlignment(taLeftJustify);
    // Left-justified text moves the box to the right end, so the mark lies within the last 19 of
    // the 120 pixels.
    EXPECT_GE(ExtentOf(*box, clBlue).left(), 120 - 19);

    // The glyph holds two pictures of 14 by 14 side by side, the left for an enabled and the right
    // for a disabled box. The green square has the place of the red one shifted by 14, so one
    // pixel tells which half is painted.
    QImage pair(28, 14, QImage::Format_RGB32);
    pair.fill(Qt::white);
    QPainter(&pair).fillRect(4, 4, 6, 6, Qt::red);
    QPainter(&pair).fillRect(18, 4, 6, 6, Qt::green);
    box->SetCheckedGlyph(TBitmap(pair));
    EXPECT_EQ(PixelAt(*box, {113, 8}), QColor(Qt::red));
    box->SetEnabled(false);
    EXPECT_EQ(PixelAt(*box, {113, 8}), QColor(Qt::green));
    // An empty bitmap brings the built-in blue mark back, here on a disabled box.
    box->SetCheckedGlyph({});
    EXPECT_FALSE(ExtentOf(*box, clBlue).isEmpty());
}

TEST_F(Choices, DataCheckBoxReadsItsValueLists) {
    TFDbCheckBox* box = AddFlag();
    // Entries are compared without outer blanks and without regard to case, so " y " matches. T is
    // in both lists, and the checked list wins.
    box->SetValueChecked("1; Y ;T");
    box->SetValueUnchecked("0;N;T");
    const std::pair<Variant, TCheckBoxState> cases[] = {{" y ", cbChecked},
                                                        {"n", cbUnchecked},
                                                        {"T", cbChecked},
                                                        {Variant::Null(), cbUnchecked},
                                                        {"X", cbGrayed}};
    for (const auto& [value, state] : cases) {
        form->Store(form->Code, value);
        EXPECT_EQ(box->State(), state) << value.ToTextOrEmpty().toStdString();
    }

    Click(*box);
    // The click alone changes the control, not the field. Leaving the box writes "1", the first
    // entry of the checked list.
    EXPECT_EQ(form->Code->AsString(), "X");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(form->Code->AsString(), "1");
    Click(*box);
    // Post collects the pending state without a change of focus, and writes the first unchecked
    // entry.
    form->DataSet->Post();
    EXPECT_EQ(form->Code->AsString(), "0");

    box->AllowGrayed = true;
    Click(*box);
    form->DataSet->Post();
    // Grayed has no entry to write, so it is stored as null.
    EXPECT_TRUE(form->Code->IsNull());
}

TEST_F(Choices, DataCheckBoxEditsABooleanFieldDirectly) {
    TFDbCheckBox* box = AddFlag("FLAG");
    form->Store(form->Flag, true);
    EXPECT_TRUE(box->Checked());
    box->SetFocus();
    Press(*form, Qt::Key_Space);
    // No value lists are set: a boolean field takes the state itself.
    form->DataSet->Post();
    EXPECT_EQ(form->Flag->Value(), false);
}

TEST_F(Choices, ARefusedCheckKeepsTheFocusUntilEsc) {
    TFDbCheckBox* box = AddFlag();
    form->Store(form->Code, "N");
    // This comes after the store, which would otherwise be refused as well.
    RefuseCodes();
    Click(*box);
    dialogs.Answer();
    Click(*form->Other);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"refused"});
    // The refused value holds the focus on the box, and the field keeps its old content.
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(form->Code->AsString(), "N");

    // Esc drops the pending check, so there is nothing left to validate and Tab can leave.
    Press(*form, Qt::Key_Escape);
    EXPECT_FALSE(box->Checked());
    Press(*form, Qt::Key_Tab);
    EXPECT_TRUE(form->Other->Focused());
}

TEST_F(Choices, AReadOnlyLinkIgnoresInput) {
    TFDbCheckBox* box = AddFlag();
    TKvDBRadioGroup* group = AddGroup();
    box->SetReadOnly(true);
    group->SetReadOnly(true);
    // The middle button is used so that Down has another button to go to.
    for (TControl* control : std::initializer_list<TControl*>{box, group->Buttons()[1]}) {
        Click(*control);
        Press(*form, Qt::Key_Space);
        Press(*form, Qt::Key_Down);
    }
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(group->ItemIndex(), -1);
    // Ignored input must not even put the data set into edit state.
    EXPECT_EQ(form->DataSet->State(), dsBrowse);
}

TEST_F(Choices, DataRadioGroupSelectsByExactValue) {
    TKvDBRadioGroup* group = AddGroup();
    int changes = 0;
    group->OnChange = [&](QObject*) { ++changes; };
    // Storing values moves the selection from the data side, which is reported by OnChange and not
    // by OnClick.
    group->OnClick = [](QObject*) { ADD_FAILURE() << "following the record is no click"; };
    const std::pair<const char*, int> cases[] = {{"B", 1}, {"2", -1}, {"3", 2}, {"3", 2}, {"b", -1}};
    for (const auto& [value, index] : cases) {
        form->Store(form->Code, value);
        EXPECT_EQ(group->ItemIndex(), index) << value;
    }
    // The index runs -1, 1, -1, 2, 2, -1. The second "3" changes nothing, which makes four changes
    // in five steps. The lower-case "b" does not match the caption "B".
    EXPECT_EQ(changes, 4);

    // The field still holds "b", so the changed value list must select the item at once, without a
    // move to another record.
    group->Values()->Put(0, "b");
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(Choices, DataRadioGroupWritesOnLeavingAndKeepsTheFocusWhenRefused) {
    TKvDBRadioGroup* group = AddGroup();
    Click(*group->Buttons()[2]);
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(form->Code->AsString(), "3");

    RefuseCodes();
    Click(*group->Buttons()[0]);
    dialogs.Answer();
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"refused"});
    EXPECT_TRUE(group->Buttons()[0]->Focused());
    // Esc returns to the item of the stored "3", not to an empty selection.
    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(form->Code->AsString(), "3");
}

TEST_F(Choices, RadioGroupArrangesItsButtonsAndSurvivesItsHandler) {
    auto* group = form->Add<TKvRadioGroup>("rg", {10, 10, 182, 90});
    group->Font()->SetSize(8);
    // The rectangles below are worked out from a text height of 13, so another font would make
    // them meaningless.
    ASSERT_EQ(group->Font()->TextHeight(), 13);
    group->SetColumns(2);
    group->Items()->SetLines({"一", "二", "三", "四", "五"});
    // Three rows of 24 in the 72 pixels below a line of the font, without a caption as with one.
    for (const QString caption : {"", "方式"}) {
        group->SetCaption(caption);
        std::vector<QRect> places;
        for (const TRadioButton* button : group->Buttons())
            places.push_back(button->Bounds());
        // Five items in two columns need three rows, filled downwards: the fourth button starts
        // the second column at 8 + 86 = 94, and rows follow at 14, 38 and 62.
        EXPECT_THAT(places, ElementsAre(QRect(8, 14, 86, 24), QRect(8, 38, 86, 24), QRect(8, 62, 86, 24),
                                        QRect(94, 14, 86, 24), QRect(94, 38, 86, 24)))
            << caption.toStdString();
    }

    group->OnClick = [](QObject*) { throw Exception("failed"); };
    dialogs.Answer();
    Click(*group->Buttons()[4]);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"failed"});
    // Deleting the selected last item selects the one before it, which also shows that the group
    // still works after its handler threw.
    group->Items()->Delete(4);
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_TRUE(group->Buttons()[3]->Checked());
}

TEST_F(Choices, OwnRadioButtonsUncheckOnlyTheirOwnKind) {
    auto* plain = form->Add<TRadioButton>("plain", {10, 10, 90, 17});
    auto* first = form->Add<TKvRadioButton>("first", {10, 30, 90, 17});
    auto* second = form->Add<TKvRadioButton>("second", {10, 50, 90, 17});
    plain->SetChecked(true);
    Click(*first);
    Click(*second);
    // The group check works by class: the second own button unchecks the first, while the plain
    // button on the same parent stays checked.
    EXPECT_THAT((std::array{plain->Checked(), first->Checked(), second->Checked()}),
                ElementsAre(true, false, true));
}

TEST_F(Choices, OwnCaptionsKeepTheirColourWhenDisabledAndStartByFontSize) {
    TMarkButton* const buttons[] = {form->Add<TKvRadioButton>("radio", {10, 10, 200, 50}),
                                    form->Add<TKVCheckBox>("check", {10, 70, 200, 50})};
    for (TMarkButton* button : buttons) {
        // Solid blocks fill their character cells, so the red extent shows where the caption
        // starts.
        button->SetCaption("██");
        button->Font()->SetColor(clRed);
        button->SetEnabled(false);
        for (const auto& [size, offset] : {std::pair(9, 19), {24, 23}}) {
            button->Font()->SetSize(size);
            EXPECT_NEAR(ExtentOf(*button, clRed).left(), offset, 1) << size;
        }
        button->Font()->SetSize(9);
        button->SetAlignment(taLeftJustify);
        EXPECT_LT(ExtentOf(*button, clRed).right(), 30);
    }
}

TEST_F(Choices, CheckListTogglesByItsMarkAndBySpace) {
    auto* list = form->Add<TFCheckListBox>("list", {10, 10, 160, 120});
    list->Items()->SetLines({"单别", "名称", "科目"});
    std::vector<int> checks;
    list->OnCheck = [&](QObject*, int index) { checks.push_back(index); };

    // Rows are 24 pixels high. x = 22 is just right of the mark, so this click selects row 1
    // without checking it; the later click at 21 still hits the mark.
    Click(*list, QPoint(22, 24 + 12));
    EXPECT_EQ(list->ItemIndex(), 1);
    // Three rows end at 72, so this click meets no item.
    Click(*list, QPoint(10, 100));
    Click(*list, QPoint(21, 48 + 12));
    Press(*form, Qt::Key_Up);
    Press(*form, Qt::Key_Space);
    // Item 0 is unchecked already, yet OnCheck is called for it.
    list->SetChecked(0, false);
    EXPECT_THAT(checks, ElementsAre(2, 1, 0));

    // Checks travel with their items: unchecked, checked, checked becomes checked, checked,
    // unchecked.
    list->Items()->Move(0, 2);
    EXPECT_THAT((std::array{list->Checked(0), list->Checked(1), list->Checked(2)}),
                ElementsAre(true, true, false));
    // The box is held to 24, the height of a row.
    list->SetBoxSize(30);
    EXPECT_EQ(list->BoxSize(), 24);
}

TEST_F(Choices, CheckListPaintsTheRedMarkThatItsStyleCallsFor) {
    auto* list = form->Add<TFCheckListBox>("list", {10, 10, 160, 120});
    list->Items()->SetLines({"checked", "unchecked"});
    list->SetChecked(0, true);
    const QRect boxes[] = {{4, 3, 18, 18}, {4, 27, 18, 18}};
    for (int style = 0; style <= 5; ++style) {
        list->SetCheckStyle(style);
        const QRect red = ExtentOf(*list, clRed);
        // Styles 0 and 5 paint no red. For odd styles the index 1 - style % 2 is 0, the checked
        // item; for even ones it is 1, the unchecked item.
        EXPECT_TRUE(style == 0 || style == 5 ? red.isEmpty() : boxes[1 - style % 2].contains(red)) << style;
    }
    list->SetBarColor(clLime);
    list->SetItemIndex(1);
    // The bar starts at the top of the selected second row.
    EXPECT_EQ(ExtentOf(*list, clLime).top(), 24);
}

TEST_F(Choices, TabsTakeTheCaptionColoursAndSkipHiddenPages) {
    auto* pages = form->Add<TExtPageControl>("pages", {10, 10, 300, 120});
    for (const char* name : {"A", "B", "C"})
        pages->Add<TTabSheet>(name)->SetCaption(name[0] == 'C' ? "██" : "");
    // Tab numbers count visible pages only, so from here on tab 0 belongs to page 1 and tab 1 to
    // page 2.
    pages->Page(0)->SetTabVisible(false);
    const auto colorOf = [&](int tab) {
        // Six pixels from the left edge the tab's background shows, clear of the centred caption
        // blocks.
        return PixelAt(*pages, {pages->TabRect(tab).left() + 6, pages->TabRect(tab).center().y()});
    };
    EXPECT_EQ(colorOf(0), ToQColor(clActiveCaption));
    EXPECT_EQ(colorOf(1), ToQColor(clInactiveCaption));
    ClickTab(*pages->Page(2));
    EXPECT_EQ(colorOf(1), ToQColor(clActiveCaption));
    EXPECT_EQ(PixelAt(*pages, pages->TabRect(1).center() + QPoint(3, 0)), ToQColor(clCaptionText));

    pages->OnDrawTab = [](TExtPageControl*, TCanvas& canvas, int, const QRect& rect, bool active) {
        canvas.Brush.Color = active ? clRed : clLime;
        canvas.FillRect(rect);
    };
    // The handler takes over the painting; tab 0 is inactive since the click on page 2, hence
    // lime.
    EXPECT_EQ(colorOf(0), ToQColor(clLime));
}

}  // namespace
}  // namespace tessor

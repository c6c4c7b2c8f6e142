/*
 * Checks controls that accompany an edit: its caption label, its lookup button, and the label and
 * button that can be attached to it from outside. Changes to the edit's place, parent, state or
 * lifetime must reach its companions, and a click on the button must come back to the edit, either
 * through its OnDialog handler or as a message to the form. The fixture gives one bound edit at
 * fixed bounds, from which the expected coordinates are worked out.
 */
#include <gmock/gmock.h>

#include "controls/DBLabel.h"
#include "controls/F2Button.h"
#include "controls/LookupMessage.h"
#include "controls/QzrEdit.h"
#include "kit/Printers.h"
#include "kit/RecordForm.h"
#include "kit/Ui.h"

namespace tessor {
namespace {

using namespace kit;

class Companions : public testing::Test {
protected:
    Companions() {
        edit->Bind(form->Source, "CODE").Caption("代号(&K)").LookupHint("单别信息查询");
        ShowForm(*form);
    }

    template <class Label>
    static Label* Fixed(Label* label) {
        // A fixed size of 24 by 13 makes the expected places independent of the font.
        label->SetAutoSize(false);
        label->SetSize(24, 13);
        return label;
    }

    const Scoped<RecordForm> form;
    // Built from form, so it must stay declared after it.
    TKvBtnDBEdit* const edit = form->Add<TKvBtnDBEdit>("edCode", {172, 3, 60, 21});
    DialogScript dialogs;
};

TEST_F(Companions, GlyphButtonShowsItsNumberWithoutAPicture) {
    auto* button = form->Add<TGSpeedButton>("button");
    const struct {
        int Index;
        const char* Caption;
        int Width;
    } cases[] = {{8, "", 16},  {11, "", 16}, {47, "", 16}, {84, "", 16}, {4, "", 32},
                 {9, "9", 32}, {0, "0", 0},  {8, "", 16},  {85, "85", 0}};
    // One button runs through the cases in order, so each also starts from what the case before
    // left: 8 after 0 has to remove the number again.
    for (const auto& [index, caption, width] : cases) {
        button->SetGlyphIndex(index);
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->Glyph().Width(), width) << index;
        // A picture 32 wide holds two glyphs of 16. Without a picture 0 / 16 would give 0, but the
        // count stays at least 1.
        EXPECT_EQ(button->NumGlyphs(), std::max(width / 16, 1)) << index;
    }
}

TEST_F(Companions, CaptionLabelTakesItsSide) {
    const TLabel* label = Fixed(edit->EditLabel());
    edit->SetLabelSpacing(-1);
    // The gap comes out as 4 pixels. Left: 172 - 24 - 4 = 144, centred at 3 + (21 - 13) / 2 = 7.
    // Above: 3 - 13 - 4 = -14. Below: 3 + 21 + 4 = 28. Right: 172 + 60 + 4 = 236.
    const std::pair<TLabelPosition, QPoint> cases[] = {
        {lpLeft, {144, 7}}, {lpAbove, {172, -14}}, {lpBelow, {172, 28}}, {lpRight, {236, 7}}};
    for (const auto& [position, place] : cases) {
        edit->SetLabelPosition(position);
        EXPECT_EQ(label->Bounds().topLeft(), place) << position;
    }
}

TEST_F(Companions, LabelAndButtonFollowTheirEdit) {
    auto* panel = form->Add<TPanel>("panel", {0, 100, 400, 100});
    TLabel* label = edit->EditLabel();
    edit->SetParent(panel);
    edit->SetBounds({200, 10, 80, 25});
    panel->Font()->SetSize(14);
    edit->SetButtonSpacing(-1);
    // The larger font of the new parent widens the label, so its right end is checked: it stays 4
    // pixels before the edit at 200.
    EXPECT_EQ(label->Left() + label->Width(), 196);
    // 200 + 80 - 1 = 279: a spacing of -1 overlaps the edit by one pixel. The button is a square
    // as high as the edit.
    EXPECT_EQ(edit->F2Button()->Bounds(), QRect(279, 10, 25, 25));

    Press(*form, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());

    edit->SetEnabled(false);
    edit->Hide();
    for (const TControl* companion : std::initializer_list<TControl*>{label, edit->F2Button()}) {
        EXPECT_EQ(companion->Parent(), panel);
        EXPECT_FALSE(companion->Enabled() || companion->Visible());
    }

    edit->Free();
    // Freeing the edit takes its label and button off the panel too.
    EXPECT_TRUE(panel->Controls().empty());
}

TEST_F(Companions, AnEditOutlivesItsLabelAndButton) {
    // With both companions freed first, the setters below have nothing to pass their values to and
    // must do so without touching the freed objects.
    edit->EditLabel()->Free();
    edit->F2Button()->Free();
    edit->SetCaption("gone");
    edit->SetButtonHint("gone");
    edit->SetGlyphIndex(kPhrasesGlyph);
    edit->SetLeft(10);
    edit->Hide();
    EXPECT_EQ(edit->Caption() + edit->ButtonHint(), "");
    // The index set above is not kept, because there is no button to hold it.
    EXPECT_EQ(edit->GlyphIndex(), kLookupGlyph);
}

TEST_F(Companions, TheButtonFocusesItsEditAndAsksTheFormForTheLookup) {
    QObject* dialogFor = nullptr;
    edit->OnDialog = [&](QObject* sender) { dialogFor = sender; };
    Click(*edit->F2Button());
    EXPECT_EQ(dialogFor, edit);
    // With a handler set, the click is finished by calling it; the focus does not move and the
    // form gets no message.
    EXPECT_TRUE(form->Other->Focused());

    // The control that has the focus refuses to give it up.
    edit->OnDialog = {};
    form->Other->OnExit = [](QObject*) { Abort(); };
    Click(*edit->F2Button());
    // The edit could not take the focus, so the lookup is not asked for.
    EXPECT_TRUE(form->Messages.empty());

    form->Other->OnExit = {};
    Click(*edit->F2Button());
    EXPECT_TRUE(edit->Focused());
    ASSERT_EQ(form->Messages.size(), 1);
    EXPECT_EQ(form->Messages[0].Msg, 1034);
    // The form learns from the message which edit the lookup is for.
    EXPECT_EQ(form->Messages[0].LParam, edit);
}

TEST_F(Companions, AnAttachedButtonServesOneControlThatCanTakeTheFocus) {
    auto* plain = form->Add<TEdit>("plain", {100, 50, 80, 23});
    auto* button = form->Add<TF2Button>("first");
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    // Nothing is attached yet: OnClick runs, but no message is sent.
    button->Click();
    button->SetF2Control(plain);
    // Two pixels right of the edit, 100 + 80 + 2, and square with its height of 23.
    EXPECT_EQ(button->Bounds(), QRect(182, 50, 23, 23));
    Click(*button);
    plain->SetEnabled(false);
    Click(*button);
    EXPECT_EQ(clicks, 3);
    // OnClick ran three times, but only the click with an attached, enabled edit sent a message.
    ASSERT_EQ(form->Messages.size(), 1);
    EXPECT_EQ(form->Messages[0].LParam, plain);

    auto* second = form->Add<TF2Button>("second");
    // Attaching the same button again is no conflict, so the answer is queued only after it.
    button->SetF2Control(plain);
    dialogs.Answer();
    second->SetF2Control(plain);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"不能同时有两个 F2Button 指到同一个 Edit."});
    // The refused button stays unattached.
    EXPECT_EQ(second->F2Control(), nullptr);
}

TEST_F(Companions, AnAttachedLabelTakesItsSideAndTheFieldsLabel) {
    auto* label = Fixed(form->Add<TDBLabel>("label"));
    label->SetFocusControl(form->Other);
    EXPECT_EQ(label->Caption(), "挂靠标签");
    label->SetFocusControl(edit);
    // The text is the label of the bound field, not the caption 代号 that the edit was given.
    EXPECT_EQ(label->Caption(), "单别");

    edit->SetDataField("");
    // As for the edit's own label, except at the top: 3 - 13 - 4 would be -14, and this label
    // stops at 0.
    const std::pair<TPos, QPoint> cases[] = {
        {psTop, {172, 0}}, {psLeft, {144, 7}}, {psRight, {236, 7}}, {psBottom, {172, 28}}};
    for (const auto& [pos, place] : cases) {
        label->SetPos(pos);
        EXPECT_EQ(label->Bounds().topLeft(), place) << pos;
    }
    // Unbinding the edit leaves the caption taken before.
    EXPECT_EQ(label->Caption(), "单别");

    dialogs.Answer();
    form->Add<TDBLabel>("second")->SetFocusControl(edit);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"不能同时有两个 DBLabel 指到同一个 Control."});
}

TEST_F(Companions, ALabelledComboBoxStoresTheCodeOfItsChoice) {
    auto* box = form->Add<TKvDBComboBox>("cbo", {100, 50, 120, 21});
    // The tab parts the text shown from the code stored, so choosing the second entry writes "2"
    // to the field.
    box->Bind(form->Source, "CODE").Caption("来源").MappedItems({"1.品号\t1", "2.固定\t2"});
    Choose(*box, 1);
    form->DataSet->Post();
    EXPECT_EQ(form->Code->AsString(), "2");
    EXPECT_EQ(box->EditLabel()->Caption(), "来源");
}

}  // namespace
}  // namespace tessor

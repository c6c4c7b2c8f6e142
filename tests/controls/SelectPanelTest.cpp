/*
 * Drives a selection panel on a shown form the way a user does, with focus, clicks and typed keys,
 * and checks the texts, sizes, visible parts and events that result. Each test gets a fresh form
 * and panel, and whatever it sets on the panel stays in force until the same test changes it. Many
 * checks therefore depend on the calls before them, above all where a handler is installed or
 * taken away. Fixture helpers reduce an exchange of texts to a yes or no, and the list to one
 * string.
 */
#include <gmock/gmock.h>

#include "controls/SelectPnl.h"
#include "kit/Printers.h"
#include "kit/RecordForm.h"
#include "kit/Ui.h"

namespace tessor {
namespace {

using namespace kit;

class SelectPanel : public testing::Test {
protected:
    SelectPanel() { ShowForm(*form); }

    // Whether leaving the panel exchanges the two texts.
    bool Swaps(const QString& first, const QString& last) {
        // Focus must be inside the panel first, or the click on the other control would not count
        // as leaving it.
        panel->SetFocus();
        panel->BeginEdit()->SetText(first);
        panel->FinalEdit()->SetText(last);
        // Read back from the edit rather than taken from the argument, because an edit mask may
        // change what was set.
        const QString before = panel->BeginEdit()->Text();
        Click(*form->Other);
        // Equal texts would also give true, so the two arguments have to differ.
        return panel->FinalEdit()->Text() == before;
    }

    void FillList(const QStringList& captions) {
        for (const QString& caption : captions)
            panel->Items()->Add(caption);
    }

    QString Captions() const {
        QStringList captions;
        for (const auto& item : *panel->Items())
            captions << item->Caption();
        return captions.join(u' ');
    }

    // Declared before the panel, which is created on it. The constructor body runs after both, so
    // the form is shown with the panel already in place.
    const Scoped<RecordForm> form;
    TSelectPanel* const panel = form->Add<TSelectPanel>("panel");
};

TEST_F(SelectPanel, LeavingPutsAReversedRangeInOrder) {
    // The pairs are chosen so that plain text order would often give the other answer. As numbers
    // 20 is above 5, while as strings the leading blank of " 5" does not count and "20" stays
    // first. In the year-first style 99/12/31 precedes 113/01/02, but with dt_NoneCare the
    // character 9 comes after 1 and the two are exchanged. An empty last text is never exchanged
    // here.
    const struct {
        TValueType Type;
        TDateType Date;
        const char *Mask, *First, *Last;
        bool Reversed;
    } cases[] = {
        {vt_Number, dt_NoneCare, "", "20", " 5", true},
        {vt_String, dt_NoneCare, "", "20", " 5", false},
        {vt_String, dt_NoneCare, "", "b", "B", true},
        {vt_String, dt_NoneCare, "", "b", "", false},
        {vt_OtherMask, dt_NoneCare, "", "b", "a", false},
        {vt_Float, dt_NoneCare, "", "10 .5", " 9.75", true},
        {vt_Time, dt_NoneCare, "99:99", "10:30", "09:45", true},
        {vt_Time, dt_NoneCare, "99:99", "10:30", "", false},
        {vt_Date, dt_YYYYMMDD, "", "2024/05", "2024/04/15", true},
        {vt_Date, dt_YYYYMMDD, "", "2024/01/01", "2024/02/30", true},
        {vt_Date, dt_YYYYMMDD, "9999/99/99", "2024/01/01", "", false},
        {vt_Date, dt_MMDDYYYY, "", "01/2025", "12/31/2024", true},
        {vt_Date, dt_DDMMYYYY, "", "31/01/2024", "02/2024", false},
        {vt_Date, dt_YYYMMDD, "", "99/12/31", "113/01/02", false},
        {vt_Date, dt_NoneCare, "", "99/12/31", "113/01/02", true},
    };
    for (const auto& [type, date, mask, first, last, reversed] : cases) {
        // Type, date style and mask are set before the texts, since they decide how the edits take
        // and compare them.
        panel->ValueType = type;
        panel->DateType = date;
        panel->SetEditMask(mask);
        EXPECT_EQ(Swaps(first, last), reversed) << first << " - " << last;
    }

    // With this switch off, "2" and "1" stay as typed although they are reversed.
    panel->AutoChangeDateSite = false;
    EXPECT_FALSE(Swaps("2", "1"));
    panel->ValueType = vt_String;
    panel->UseDiscard = true;
    panel->Discard = "*";
    EXPECT_FALSE(Swaps("b", " *"));
}

TEST_F(SelectPanel, AStyleExchangesTheSizeAndShowsItsParts) {
    // The three flags stand for the choice box, the first edit and the list, in this order.
    const auto shown = [&] {
        return std::array{panel->ChoiceBox()->Showing(), panel->BeginEdit()->Showing(),
                          panel->List()->Showing()};
    };
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    EXPECT_EQ(panel->BeginEdit()->Top(), panel->FinalEdit()->Top());

    panel->SetStyle(sp_Discrete);
    EXPECT_EQ(panel->Bounds().size(), QSize(200, 105));
    EXPECT_EQ(shown(), (std::array{false, false, true}));

    // The answer is worked out from the requested style before that style is overwritten, so the
    // order of the two statements matters. A request for sp_Range is accepted but becomes
    // sp_UserChoice, and one for sp_Discrete is refused.
    panel->OnStyleChanging = [](QObject*, TSelectStyle, TSelectStyle& style, bool& accept) {
        accept = style != sp_Discrete;
        style = sp_UserChoice;
    };
    panel->SetStyle(sp_Range);
    panel->SetStyle(sp_Discrete);
    EXPECT_EQ(panel->Style(), sp_UserChoice);
    EXPECT_EQ(panel->Bounds().size(), QSize(200, 105));
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    // Equal left edges mean that the edits are now stacked, where equal tops earlier meant side by
    // side.
    EXPECT_EQ(panel->BeginEdit()->Left(), panel->FinalEdit()->Left());

    int choices = 0;
    panel->OnTypeClick = [&](QObject*) { ++choices; };
    Click(*panel->ChoiceBox());
    EXPECT_EQ(shown(), (std::array{true, false, true}));
    EXPECT_EQ(choices, 1);
    // Focus given to the panel is passed on to the part that is showing, which is the list after
    // the click.
    panel->SetFocus();
    EXPECT_TRUE(panel->List()->Focused());

    // Without this the handler would go on turning sp_Range into sp_UserChoice.
    panel->OnStyleChanging = {};
    panel->SetStyle(sp_Range);
    EXPECT_EQ(panel->Bounds().size(), QSize(353, 45));
}

TEST_F(SelectPanel, EachLookupButtonAsksTheFormForItsControl) {
    std::vector<QObject*> opened;
    panel->OnOpenWinClick = [&](QObject*, TWinControl* control) {
        EXPECT_TRUE(control->Focused());
        // The number of controls seen so far serves as the index of the message, so one message
        // per click must have reached the form before this event. If it had not, at() would throw.
        EXPECT_EQ(form->Messages.at(opened.size()).LParam, control);
        opened.push_back(control);
    };
    Click(*panel->LookupButtons()[0]);
    Click(*panel->LookupButtons()[1]);
    panel->SetStyle(sp_Discrete);
    Click(*panel->LookupButtons()[2]);
    // This click must add nothing: the list of opened controls ends at three entries after four
    // clicks.
    panel->SetEnabled(false);
    Click(*panel->LookupButtons()[2]);
    EXPECT_THAT(opened, testing::ElementsAre(panel->BeginEdit(), panel->FinalEdit(), panel->List()));
    EXPECT_FALSE(panel->List()->Enabled());
}

TEST_F(SelectPanel, EntriesAreDeletedAndCleared) {
    panel->SetStyle(sp_Discrete);
    FillList({"a", "b", "c"});
    int lastSelected = -1;
    panel->OnItemSelect = [&](QObject*, TListItem*, int index, bool) { lastSelected = index; };
    Click(*panel->List(), panel->List()->ItemRect(0).center());
    // The control key adds row 2 to the selection and keeps row 0, so the later deletion removes a
    // and c and leaves b.
    Click(*panel->List(), panel->List()->ItemRect(2).center(), Qt::ControlModifier);
    EXPECT_EQ(lastSelected, 2);

    panel->OnDeleteClick = [](QObject*, bool& accept) { accept = false; };
    Click(*panel->DeleteButton());
    EXPECT_EQ(Captions(), "a b c");
    panel->OnDeleteClick = {};
    Click(*panel->DeleteButton());
    EXPECT_EQ(Captions(), "b");
    Click(*panel->ClearButton());
    EXPECT_EQ(Captions(), "");
}

TEST_F(SelectPanel, TheListSortsAndDropsDuplicates) {
    panel->SetStyle(sp_Discrete);
    FillList({"b", "a", "A", "a", "c"});
    panel->SetCheckDuplicate(cd_CheckCase);
    // Only the exact repeat of "a" is dropped. Lower case is compared because the order of "a" and
    // "A" is not fixed here.
    EXPECT_EQ(Captions().toLower(), "a a b c");
    panel->SetCheckDuplicate(cd_CaseInsensitive);
    EXPECT_EQ(Captions().toLower(), "a b c");

    panel->ColumnCaptions()->SetLines({"代号", "名称"});
    // Only b gets a text in the second column, so sorting by that column puts it last, after the
    // two empty cells.
    panel->Items()->GetItem(1).SubItems()->Add("x");
    panel->SetShowColumnHeader(true);
    const QPoint secondHeader(panel->List()->ColWidth(0) + 20, 8);
    // The list is already ascending, so the first click on this header turns the order round.
    Click(*panel->List(), QPoint(20, 8));
    EXPECT_EQ(Captions().toLower(), "c b a");
    Click(*panel->List(), secondHeader);
    EXPECT_EQ(Captions().toLower(), "a c b");
}

TEST_F(SelectPanel, InnerEventsReachThePanel) {
    std::vector<std::pair<QObject*, QPoint>> presses;
    panel->OnMouseDown = [&](QObject* sender, TMouseButton, TShiftState, int x, int y) {
        presses.push_back({sender, {x, y}});
    };
    panel->OnKeyPress = [](QObject*, QChar& key) { key = key.toUpper(); };
    TWinControl* range = panel->BeginEdit()->Parent();
    Click(*range, QPoint(0, 0));
    Click(*panel->FinalEdit(), QPoint(5, 6));
    Type(*form, "ab");
    // A press on the inner container is reported as the panel's own, with the point moved into
    // panel coordinates. A press on an edit keeps the edit as sender and its own coordinates.
    EXPECT_EQ(presses, (decltype(presses){{panel, range->Bounds().topLeft()}, {panel->FinalEdit(), {5, 6}}}));
    EXPECT_EQ(panel->FinalEdit()->Text(), "AB");
}

}  // namespace
}  // namespace tessor

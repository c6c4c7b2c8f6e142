/*
 * Drives bound and plain edits and a combo box with simulated keys, clicks, pastes and drops, then
 * checks the shown text, the field values and the dataset's state. The fixture forms one chain: a
 * client dataset holds two records, a data source hands the current one to the controls, and typed
 * text returns to the field when the focus leaves or the record is posted. Handlers write to the
 * log inherited from FormFixture; TakeLog empties it, so an expectation covers just the steps
 * since the last call. Dialogs are answered in advance, as they open inside the step that provokes
 * them.
 */
#include <QApplication>
#include <QClipboard>

#include "FormFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Fields.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Pages.h"

namespace tessor {
namespace {

using namespace kit;

class DBControls : public FormFixture {
protected:
    // The members below are built before this body runs, so the dataset has its fields when it
    // opens. Both records share the code old and differ in their kind, 1 and 2.
    DBControls() {
        data->Open();
        for (const char* kindCode : {"1", "2"}) {
            data->Append();
            code->SetAsString("old");
            kind->SetAsString(kindCode);
            data->Post();
        }
        data->First();
        source->SetDataSet(data);
        // Abort ends the assignment with a silent exception, so a refusal shows the one text and
        // no second box for the error.
        code->OnValidate = [](TField* field) {
            if (field->AsString() == "bad") {
                ShowMessage("refused");
                Abort();
            }
        };

        edit->Bind(source, "CODE");
        // A tab separates the shown text from the stored code. The last entry shows an X but
        // stores 9, so a mix-up of the two would be noticed.
        combo->Items()->SetLines({"1.品号科目\t1", "2.分录设置\t2", "X.其他\t9"});
        combo->SetMapList(true);
        combo->SetStyle(csDropDownList);
        combo->Bind(source, "KIND");
        combo->OnChange = [this](QObject*) { log += "change" + combo->Value(); };
        combo->OnCloseUp = [this](QObject*, bool select) { log += select ? "chosen" : "closed"; };
        button->OnClick = Logs("click");
        form->KeyPreview = true;
        form->OnKeyPress = [this](QObject*, QChar& key) {
            if (key == kEnterChar) {
                key = QChar();
                form->Perform(WM_NEXTDLGCTL);
            }
        };
        ShowForm(*form);
    }

    // Members are initialised in the order they stand, and these build on one another: fields need
    // data, sheets need pages, controls need their sheet.
    TClientDataSet* data = form->AddComponent<TClientDataSet>("data");
    TStringField* code = data->AddField<TStringField>("CODE", 6);
    TStringField* kind = data->AddField<TStringField>("KIND", 1);
    TFloatField* amount = data->AddField<TFloatField>("AMOUNT");
    TDataSource* source = form->AddComponent<TDataSource>("source");

    TPageControl* pages = form->Add<TPageControl>("pages", {0, 0, 400, 200});
    TTabSheet* front = pages->Add<TTabSheet>("front");
    TTabSheet* back = pages->Add<TTabSheet>("back");
    TDBEdit* edit = front->Add<TDBEdit>("edit", {10, 10, 100, 21});
    TwwDBComboBox* combo = front->Add<TwwDBComboBox>("combo", {10, 40, 140, 21});
    TButton* button = form->Add<TButton>("button", {10, 220, 75, 25});
};

TEST_F(DBControls, ARefusedValueKeepsTheFocusAndTheOldValueHoweverTheUserLeaves) {
    pages->OnChange = Logs("page");
    const std::pair<const char*, std::function<void()>> kWays[] = {
        {"Tab", [&] { Press(*form, Qt::Key_Tab); }},
        {"Shift+Tab", [&] { Press(*form, Qt::Key_Tab, Qt::ShiftModifier); }},
        {"Enter", [&] { Press(*form, Qt::Key_Return); }},
        {"a click on a combo box", [&] { Click(*combo); }},
        {"a click on a button", [&] { Click(*button); }},
        {"a click on a tab", [&] { ClickTab(*back); }},
        {"Ctrl+Tab", [&] { Press(*form, Qt::Key_Tab, Qt::ControlModifier); }},
    };
    for (const auto& [way, leave] : kWays) {
        SCOPED_TRACE(way);
        Fill(*edit, "bad");
        // Queued before the step, since the box opens while leave is still running.
        dialogs.Answer();
        leave();
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{"refused"});
        EXPECT_EQ(Focus(), "edit");
        EXPECT_EQ(code->AsString(), "old");
        EXPECT_EQ(pages->ActivePage(), front);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(TakeLog(), "");
    }
    Type(*form, "good");
    ClickTab(*back);
    EXPECT_EQ(code->AsString(), "good") << "the refused text was selected, ready to be typed over";
    EXPECT_EQ(TakeLog(), "page");
}

TEST_F(DBControls, EscBringsTheFieldsTextBackAndAPostTakesWhatIsTyped) {
    // The validator would refuse this text, yet no answer is queued: Esc has to drop it without
    // checking it.
    Fill(*edit, "bad");
    EXPECT_EQ(data->State(), dsEdit);
    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(edit->Text(), "old");
    Type(*form, "new");
    // The edit still has the focus, so the post itself must fetch the typed text.
    data->Post();
    EXPECT_EQ(code->AsString(), "new");
}

TEST_F(DBControls, AReadOnlyLinkIgnoresEveryKindOfInput) {
    // A change can be forbidden by the control, by the field or by the source, whose AutoEdit
    // works the other way round, hence the negation. Each lock is lifted before the next, so that
    // it has to hold alone.
    const std::function<void(bool)> kLocks[] = {
        [&](bool on) {
            edit->SetReadOnly(on);
            combo->SetReadOnly(on);
        },
        [&](bool on) {
            code->SetReadOnly(on);
            kind->SetReadOnly(on);
        },
        [&](bool on) { source->AutoEdit = !on; },
    };
    QApplication::clipboard()->setText("paste");
    for (const auto& lock : kLocks) {
        lock(true);
        Fill(*edit, "x");
        Commit(*form, "字");
        Press(*form, Qt::Key_V, Qt::ControlModifier);
        Press(*form, Qt::Key_Backspace);
        // Up to here the input went to the edit. Tab moves on to the combo box, where Down would
        // otherwise pick code 2.
        Press(*form, Qt::Key_Tab);
        Press(*form, Qt::Key_Down);
        EXPECT_EQ(edit->Widget()->property("text"), "old");
        EXPECT_EQ(combo->Value(), "1");
        EXPECT_EQ(data->State(), dsBrowse);
        EXPECT_EQ(TakeLog(), "");
        lock(false);
    }
}

// CODE holds 6 bytes, and these Chinese characters count two each. The a and 单别 take 1 + 2 + 2 =
// 5, 名 would make 7 and stays out, b fills the sixth byte, and neither c nor the later a finds
// room.
TEST_F(DBControls, AnEditTakesAsManyBytesAsItsFieldHolds) {
    Fill(*edit, "a");
    Commit(*form, "单别名");
    EXPECT_EQ(edit->Text(), "a单别") << "what fits enters, and no character is cut in two";
    Type(*form, "bc");
    Press(*form, Qt::Key_Home);
    Type(*form, "a");
    EXPECT_EQ(edit->Text(), "a单别b");
}

TEST_F(DBControls, TextThatArrivesWholeIsTypedThroughTheFiltersAndKeepsWhatFits) {
    code->Code = true;
    auto* number = front->Add<TDBEdit>("number", {200, 10, 100, 21});
    number->Bind(source, "AMOUNT");
    // Each of the digits 1 to 7 at most once, and four of them at most.
    auto* digits = front->Add<TEdit>("digits", {200, 40, 100, 21});
    digits->MaxLength = 4;
    digits->OnKeyPress = [digits](QObject*, QChar& key) {
        // The selection is about to be replaced, so its digits don't count as used.
        const QString kept = digits->Text().remove(digits->SelStart(), digits->SelLength());
        if (key != kBackspaceChar && (key < u'1' || key > u'7' || kept.contains(key)))
            key = {};
    };
    auto* line = front->Add<TEdit>("line", {200, 70, 150, 21});
    auto* memo = front->Add<TMemo>("memo", {200, 100, 150, 60});

    // A character that the filter refuses takes the whole text with it, while text that is merely
    // too long is cut. After 2, pasting 13567 gives 2135, because 6 and 7 pass the filter and are
    // then cut off. Pasting 13568 leaves 2, because the 8 is refused although it lies beyond the
    // limit of four.
    const struct {
        TCustomEdit* Edit;
        const char* Before;
        const char* Pasted;
        const char* After;
    } kCases[] = {
        {digits, "2", "135", "2135"},
        {digits, "2", "8a8", "2"},
        {digits, "2", "1111", "2"},
        {digits, "2", "13\r\n", "213"},
        {digits, "2", "13567", "2135"},
        {digits, "2", "13568", "2"},
        {edit, "a", " 2451 ", "a2451"},
        {edit, "a", "245123", "a24512"},
        {edit, "a", "单别名", "a单别"},
        {number, "", "1,5", ""},
        {number, "", " 1,234.5\n", "1234.5"},
        {line, "", " a\tb\r\nc\n", " a b c"},
        {memo, "", "one\r\ntwo\n", "one\r\ntwo"},
    };
    for (const Arrival way : kArrivals) {
        for (const auto& [target, before, pasted, after] : kCases) {
            SCOPED_TRACE(NameOf(way) + " of \"" + pasted + "\" into " + target->Name().toStdString());
            Fill(*target, before);
            Paste(*form, pasted, way);
            EXPECT_EQ(target->Text(), after);
        }
    }
    Fill(*number, "");
    Paste(*form, "2,000");
    data->Post();
    EXPECT_EQ(amount->AsFloat(), 2000);
    EXPECT_EQ(code->AsString(), "a单别");
}

// A drop on an edit that has not the focus would pass the key filters of the one that has it.
TEST_F(DBControls, TextDroppedAwayFromTheFocusEntersNowhere) {
    auto* digits = front->Add<TEdit>("digits", {200, 40, 100, 21});
    digits->OnKeyPress = [](QObject*, QChar& key) {
        if (key < u'1' || key > u'7')
            key = {};
    };
    auto* memo = front->Add<TMemo>("memo", {200, 100, 150, 60});
    Fill(*digits, "2");
    Fill(*memo, "m");
    Fill(*edit, "a");
    // The filter of the digits edit would refuse this text anyway. The memo has no filter, so
    // there it is the drop itself that must be refused.
    for (TCustomEdit* target : {static_cast<TCustomEdit*>(digits), static_cast<TCustomEdit*>(memo)}) {
        SCOPED_TRACE(target->Name().toStdString());
        Drop(*target, "8a8");
        EXPECT_EQ(form->ActiveControl(), edit);
    }
    EXPECT_EQ(digits->Text(), "2");
    EXPECT_EQ(memo->Text(), "m");
    EXPECT_EQ(edit->Text(), "a");
}

TEST_F(DBControls, ANumberIsFormattedUntilItIsEnteredAndTakesOnlyItsOwnCharacters) {
    amount->SetDisplayFormat("#,##0.00");
    amount->SetEditFormat("0.##");
    auto* text = front->Add<TDBText>("text", {200, 10, 100, 17});
    text->Bind(source, "AMOUNT");
    edit->SetDataField("AMOUNT");
    // The x is refused and 1234.5 remains. Without the focus the display format makes it 1,234.50;
    // with the focus the edit format gives 1234.5.
    Type(*form, "12x34.5");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(edit->Text(), "1,234.50");
    EXPECT_EQ(text->Caption(), "1,234.50");
    Click(*edit);
    EXPECT_EQ(edit->Text(), "1234.5");
}

TEST_F(DBControls, ANumberTooWideForItsEditShowsThatItIsCutUntilTheEditHasTheFocus) {
    edit->SetDataField("AMOUNT");
    edit->SetWidth(edit->Font()->TextWidth("12345.89") + 12);
    const auto shown = [&](double value) {
        data->Edit();
        amount->SetAsFloat(value);
        data->Post();
        return Grab(*edit);
    };
    Press(*form, Qt::Key_Tab);
    ASSERT_EQ(Focus(), "combo");
    const QImage cut = shown(1234567.891);
    // Two different numbers must paint the same picture, so whatever stands for a cut number gives
    // none of its digits away. The pair 12345.89 and 12345.88 then shows that a fitting number is
    // painted to its last digit.
    EXPECT_EQ(shown(9876543.21), cut);
    const QImage fitting = shown(12345.89);
    EXPECT_NE(shown(12345.88), fitting);

    Click(*edit);
    const QImage whole = shown(1234567.891);
    EXPECT_EQ(edit->Text(), "1234567.891");
    EXPECT_NE(shown(9876543.21), whole) << "the edit with the focus shows the whole text";
}

TEST_F(DBControls, AMappedComboBoxShowsDisplayTextsStoresCodesAndReportsEveryChange) {
    EXPECT_EQ(combo->Text(), "1.品号科目");
    data->Next();
    EXPECT_EQ(TakeLog(), "change2") << "also when it follows the record";
    EXPECT_EQ(data->State(), dsBrowse);

    Choose(*combo, 0);
    EXPECT_EQ(TakeLog(), "change1 chosen");
    // Opens the list, moves the mark and gives up. The move is no choice yet, so the list closes
    // without a change.
    Press(*form, Qt::Key_Down, Qt::AltModifier);
    Press(*form, Qt::Key_Down);
    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(TakeLog(), "closed");
    Press(*form, Qt::Key_Delete);
    // The x finds its entry by the shown text, whatever the case, and the value becomes that
    // entry's code, 9.
    Type(*form, "x");
    EXPECT_EQ(TakeLog(), "change9 chosen");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(kind->AsString(), "9");

    combo->Items()->SetLines({"1.品號科目\t1", "2.分錄設置\t2", "X.其它\t9"});
    EXPECT_EQ(combo->Text(), "X.其它") << "a translation keeps the choice";
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(DBControls, AnUnboundComboBoxCompletesWhatIsTyped) {
    combo->Bind(nullptr, {});
    combo->SetStyle(csDropDown);
    combo->ShowMatchText = true;
    Fill(*combo, "2");
    EXPECT_EQ(combo->Text(), "2.分录设置");
    EXPECT_EQ(combo->ItemIndex(), 1);
    // The 7 replaces the part that was completed, which gives 27. No entry matches that, so the
    // value is the text as typed.
    Type(*form, "7");
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(combo->Value(), "27");
}

}  // namespace
}  // namespace tessor

/*
 * Tests forms and their plain controls from the outside: keys, clicks and window closing go in,
 * and the log, the focus, the scripted dialogs or the geometry show what came of them. The fixture
 * adds an edit, a panel with two more edits and a button to the form of FormFixture, and most
 * tests set their handlers before ShowForm, so that the first focus change is seen as well.
 * Several tests free, close or reopen a form while one of its handlers is still running, which is
 * where the order of steps matters most.
 */
#include <QWindow>

#include "FormFixture.h"
#include "platform/core/Properties.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"

namespace tessor {
namespace {

using namespace kit;

class Forms : public FormFixture {
protected:
    TEdit* first = form->Add<TEdit>("first", {10, 10, 100, 21});
    TPanel* panel = form->Add<TPanel>("panel", {10, 40, 300, 100});
    TEdit* second = panel->Add<TEdit>("second", {10, 10, 100, 21});
    TEdit* third = panel->Add<TEdit>("third", {10, 40, 100, 21});
    TButton* button = form->Add<TButton>("button", {10, 150, 75, 25});

    // Returns the top item, to which the tests add their own entries.
    TMenuItem* AddMenu() {
        form->SetMenu(form->AddComponent<TMainMenu>("menu"));
        return form->Menu()->Items()->Add("top", "资料(&D)");
    }
};

TEST_F(Forms, TabWalksTheStopsAndEntersAndLeavesEveryLevel) {
    // The panel is logged along with its children: it is entered before the first of them and left
    // after the last, and a move from second to third doesn't touch it.
    for (TWinControl* control : std::initializer_list<TWinControl*>{first, panel, second, third, button}) {
        control->OnEnter = Logs("+" + control->Name());
        control->OnExit = Logs("-" + control->Name());
    }
    ShowForm(*form);
    for (int i = 0; i < 4; ++i)
        Press(*form, Qt::Key_Tab);
    EXPECT_EQ(TakeLog(), "+first -first +panel +second -second +third -third -panel +button -button +first");

    // The order is now first, third, second, button. Going back from first wraps to the end, skips
    // the disabled button and so lands on second.
    third->SetTabOrder(0);
    button->SetEnabled(false);
    Press(*form, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), "second");
    Type(*form, "a");
    EXPECT_EQ(second->Text(), "a");

    log.clear();
    // The focus is inside the panel, so disabling it must take the focus away and raise the exits
    // from the inside out.
    panel->SetEnabled(false);
    EXPECT_EQ(TakeLog(), "-second -panel");
    Type(*form, "b");
    Click(*third);
    EXPECT_EQ(Focus(), "(none)");
    EXPECT_EQ(second->Text(), "a");
    EXPECT_TRUE(second->Enabled()) << "the flag is the control's own";
}

TEST_F(Forms, TabLandsOnAControlThatLeavingHasJustOpened) {
    second->SetEnabled(false);
    // The next stop must be chosen after this handler has run. Chosen before, it would be third,
    // as second is still disabled then.
    first->OnExit = [this](QObject*) { second->SetEnabled(true); };
    ShowForm(*form);
    Press(*form, Qt::Key_Tab);
    EXPECT_EQ(Focus(), "second");
}

TEST_F(Forms, TheFormSeesKeysFirstAndFiltersAlsoApplyToAnInputMethod) {
    form->KeyPreview = true;
    form->OnKeyDown = [this](QObject*, int& key, TShiftState) {
        if (key == Qt::Key_Backspace)
            key = 0;
    };
    form->OnKeyPress = [](QObject*, QChar& key) { key = key.toUpper(); };
    // Looks for a capital X although a small one is typed, so it works only if the form's handler
    // has changed the key first. From axb this leaves AB. The first commit is dropped whole
    // because of 坏, the second adds 好C, and the Backspace is swallowed by the form.
    first->OnKeyPress = [](QObject*, QChar& key) {
        if (key == u'X' || key == u'坏')
            key = QChar();
    };
    ShowForm(*form);
    Type(*form, "axb");
    Commit(*form, "好坏cx");  // whole, or not at all
    Commit(*form, "好c");
    Press(*form, Qt::Key_Backspace);
    EXPECT_EQ(first->Text(), "AB好C");
}

TEST_F(Forms, DefaultCancelAndAcceleratorKeys) {
    auto* cancel = form->Add<TButton>("cancel", {100, 150, 75, 25});
    auto* memo = form->Add<TMemo>("memo", {10, 200, 100, 60});
    auto* label = form->Add<TLabel>("label", {200, 10, 0, 0});
    label->SetCaption("备注(&M)");
    label->SetFocusControl(memo);
    button->SetDefault(true);
    button->OnClick = Logs("ok");
    cancel->SetCaption("取消(&C)");
    cancel->Cancel = true;
    cancel->OnClick = Logs("cancel");
    ShowForm(*form);

    Press(*form, Qt::Key_Enter);
    Press(*form, Qt::Key_Escape);
    EXPECT_EQ(TakeLog(), "ok cancel");
    Press(*form, Qt::Key_M, Qt::AltModifier);
    Type(*form, "a");
    // The memo takes this Enter as a line break, so the default button is not pressed and logs
    // nothing.
    Press(*form, Qt::Key_Return);
    Type(*form, "c");
    EXPECT_EQ(memo->Text(), "a\r\nc");
    // The accelerator clicks the button and also gives it the focus. The next Enter therefore
    // presses it again, and not the default button.
    Press(*form, Qt::Key_C, Qt::AltModifier);
    Press(*form, Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "cancel cancel") << "Enter presses the focused button";
}

TEST_F(Forms, AShortcutSeesTheEnablingThatItsMenuComputes) {
    bool allowed = false;
    TMenuItem* top = AddMenu();
    TMenuItem* find = top->Add("find", "快速定位(&F)", Logs("find"));
    find->ShortCut = Qt::CTRL | Qt::Key_F;
    // The enabling is computed when the top item is clicked, so a shortcut has to run this handler
    // before it looks at the entry. Otherwise it would act on a state left from earlier.
    top->OnClick = [&](QObject*) { find->SetEnabled(allowed); };
    ShowForm(*form);

    Press(*form, Qt::Key_F, Qt::ControlModifier);
    ClickMenu(*find);
    EXPECT_EQ(TakeLog(), "");
    allowed = true;
    Press(*form, Qt::Key_F, Qt::ControlModifier);
    ClickMenu(*find);
    // Opens the menu by its letter and picks the entry by its own, the third way to reach it after
    // the shortcut and the mouse.
    Press(*form, Qt::Key_D, Qt::AltModifier);
    Press(*form, Qt::Key_F);
    EXPECT_EQ(TakeLog(), "find find find");
    Type(*form, "a");
    EXPECT_EQ(first->Text(), "a") << "the keys are back with the focused control";
}

TEST_F(Forms, ADropDownMenuIsBuiltWhenItOpensAndItsArrowIsNoClick) {
    auto* tool = form->Add<TToolBar>("bar")->Add<TToolButton>("tool");
    auto* menu = form->AddComponent<TPopupMenu>("popup");
    first->Hide();
    tool->SetStyle(tbsDropDown);
    tool->SetDropdownMenu(menu);
    tool->OnClick = Logs("tool");
    // Clears and refills the menu at each opening, so an item pointer from an earlier one must not
    // be kept. The loop below asks for the item after the arrow has been clicked.
    menu->OnPopup = [&](QObject*) {
        menu->Items()->Clear();
        for (const char* name : {"a", "b"})
            menu->Items()->Add(name, name, Logs(name))->RadioItem = true;
    };
    ShowForm(*form);
    for (int i = 0; i < 2; ++i) {
        ClickArrow(*tool);
        ClickMenu(*menu->Items()->Item(i));
    }
    Click(*tool, QPoint(5, 5));
    EXPECT_EQ(TakeLog(), "a b tool");

    menu->Items()->Item(0)->SetChecked(true);
    // Radio items exclude each other, so checking the second clears the first.
    menu->Items()->Item(1)->SetChecked(true);
    EXPECT_FALSE(menu->Items()->Item(0)->Checked());
}

TEST_F(Forms, AnErrorInAnyHandlerIsShownAndTheProgramLivesOn) {
    // The generic parameter list lets one helper serve events of any signature.
    const auto raise = [](const char* text) { return [text](auto&&...) { throw Exception(text); }; };
    TMenuItem* item = AddMenu()->Add("item", "项", raise("menu"));
    item->ShortCut = Qt::Key_F5;
    form->OnShow = raise("show");
    first->OnChange = raise("change");
    second->OnKeyDown = raise("key");
    third->OnEnter = raise("enter");
    button->OnClick = raise("click");
    // Abort is the exception that shows nothing, so this click is missing from the expected texts.
    panel->OnClick = [](QObject*) { Abort(); };
    form->OnCloseQuery = raise("close");
    dialogs.AcceptAll();

    ShowForm(*form);
    Type(*form, "a");
    Click(*second);
    Press(*form, Qt::Key_Home);
    Click(*third);
    Click(*button);
    Click(*panel);
    ClickMenu(*item);
    Press(*form, Qt::Key_F5);
    // The query fails before it can agree, so the form has to stay open.
    CloseWindow(*form);
    EXPECT_EQ(dialogs.TakeTexts().join(' '), "show change key enter click menu menu close");
    EXPECT_TRUE(form->Visible());
}

TEST_F(Forms, AnErrorWhilePaintingIsShownLaterAndOnce) {
    // Throws at every paint. A dialog can't open in the middle of painting, so the message has to
    // come later from the event loop, hence the wait. The second repaint fails in the same way and
    // must not bring a second box.
    struct Broken : TControl {
        using TControl::TControl;
        void Paint(TCanvas&) override { throw Exception("paint"); }
    };
    auto* broken = form->Add<Broken>("broken", {200, 10, 20, 20});
    dialogs.Answer();
    ShowForm(*form);
    broken->Repaint();
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.Boxes().empty(); }));
    broken->Repaint();
    Settle();
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"paint"});
}

TEST_F(Forms, AHandlerMayFreeItsForm) {
    // Builds a handler that frees the form, whatever the event passes. The code that raised the
    // event must then not touch the form or its controls again.
    const auto frees = [](TForm& victim) { return [&victim](auto&&...) { victim.Free(); }; };
    const std::function<void(TForm&, TEdit&)> kWays[] = {
        [&](TForm& victim, TEdit& edit) {
            edit.OnChange = frees(victim);
            Type(victim, "a");
        },
        [&](TForm& victim, TEdit& edit) {
            edit.OnKeyDown = frees(victim);
            Type(victim, "a");
        },
        [&](TForm& victim, TEdit& edit) {
            edit.OnExit = frees(victim);
            Press(victim, Qt::Key_Tab);
        },
        [&](TForm& victim, TEdit& edit) {
            // Here the click is on its way to a button that is destroyed before it arrives.
            edit.OnExit = frees(victim);
            Click(*victim.Find<TButton>("button"));
        },
        [&](TForm& victim, TEdit&) {
            victim.Find<TButton>("button")->OnClick = frees(victim);
            Click(*victim.Find<TButton>("button"));
        },
        [&](TForm& victim, TEdit&) {
            victim.SetMenu(victim.AddComponent<TMainMenu>("menu"));
            ClickMenu(*victim.Menu()->Items()->Add("top", "top")->Add("item", "item", frees(victim)));
        },
        [&](TForm& victim, TEdit&) {
            victim.OnClose = frees(victim);
            CloseWindow(victim);
        },
    };
    for (const auto& way : kWays) {
        const Scoped<TForm> victim;
        auto* edit = victim->Add<TEdit>("edit", {10, 10, 100, 21});
        victim->Add<TButton>("button", {10, 50, 75, 25});
        ShowForm(*victim);
        way(*victim, *edit);
        // Scoped has noticed that its form is gone, so it won't free it a second time.
        EXPECT_EQ(victim.get(), nullptr);
    }
}

TEST_F(Forms, ClosingAsksFirstAndAReleasedFormOutlivesTheHandlerThatClosedIt) {
    bool agree = false;
    const TWindowHandle handle = form->Handle();
    form->OnHide = Logs("hide");
    form->OnDestroy = Logs("destroy");
    form->OnCloseQuery = [&](QObject*, bool& canClose) { canClose = agree; };
    form->OnClose = [&](QObject*, TCloseAction& action) {
        log += "close";
        action = caFree;
    };
    // Closing with caFree must not destroy the form under its own handler. The second Close raises
    // no further OnClose, the form survives the message loop of the dialog, and the handle is
    // still found afterwards. Hiding and destroying follow once the handler has returned, as the
    // order in the log shows.
    button->OnClick = [&](QObject*) {
        form->Close();
        form->Close();
        ShowMessage("still here");
        log += TForm::FromHandle(handle) ? "alive" : "gone";
    };
    ShowForm(*form);
    CloseWindow(*form);
    EXPECT_EQ(TakeLog(), "");

    agree = true;
    dialogs.Answer();
    Click(*button);
    EXPECT_EQ(TakeLog(), "close alive hide destroy");
    EXPECT_EQ(TForm::FromHandle(handle), nullptr);
}

TEST_F(Forms, AModalFormEndsOnlyWithAResultThatItAccepts) {
    int clicks = 0;
    button->ModalResult = mrOk;
    button->OnClick = [&](QObject*) {
        // Takes back the result that the button has just set, so the button must set it before it
        // raises the event.
        if (++clicks == 1)
            form->SetModalResult(mrNone);
    };
    form->OnCloseQuery = [&](QObject*, bool& canClose) { canClose = clicks > 2; };
    // Queues three turns. In the first, click 1 is cancelled by the handler and click 2 is refused
    // by the query, as 2 > 2 is false. In the second turn click 3 is accepted, and ShowModal
    // returns. The third turn serves the second ShowModal, where click 4 passes at once.
    for (int i = 0; i < 3; ++i) {
        dialogs.Run([&](TForm&) {
            Click(*button);
            if (clicks == 1)
                Click(*button);
        });
    }
    // The hourglass set here must be in force again after the modal form has ended.
    const WaitCursor wait;
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Screen().Cursor(), crHourGlass);

    EXPECT_EQ(form->ShowModal(), mrOk) << "it can be shown again";
    // A modal form freed from inside its own loop has to end that loop, and it reports a cancel.
    dialogs.Run([](TForm& modal) { modal.Free(); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(Forms, AMessageBoxAnswersItsKeys) {
    const std::pair<int, TModalResult> kKeys[] = {
        {Qt::Key_Return, mrYes}, {Qt::Key_Escape, mrCancel}, {Qt::Key_N, mrNo}};
    // Enter gives Yes although Cancel comes first in the call, and the buttons appear in an order
    // of their own as well.
    for (const auto& [key, result] : kKeys) {
        dialogs.Run([key = key](TForm& box) { Press(box, key); });
        EXPECT_EQ(MessageDlg("保存吗?", mtConfirmation, {mbCancel, mbYes, mbNo}), result);
    }
    EXPECT_EQ(dialogs.Boxes().back().Buttons, (QStringList{"是(&Y)", "否(&N)", "取消"}));
    EXPECT_EQ(dialogs.Boxes().back().Caption, "确认");

    const ThreadLanguage english(Language::English);
    dialogs.Run([](TForm& box) { Press(box, Qt::Key_N); });
    EXPECT_EQ(MessageDlg("Save?", mtConfirmation, {mbCancel, mbYes, mbNo}), mrNo);
    EXPECT_EQ(dialogs.Boxes().back().Buttons, (QStringList{"&Yes", "&No", "Cancel"}));
    EXPECT_EQ(dialogs.Boxes().back().Caption, "Confirm");
}

TEST_F(Forms, EachButtonOfAMessageBoxAnswersALetterOfItsOwn) {
    const TMsgDlgButtons kLettered = {mbYes, mbNo, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll};
    // Stands in the same order as kLettered, since button and result are matched by index below.
    const TModalResult kResults[] = {mrYes, mrNo, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll};
    for (const Language language : {Language::Simplified, Language::English}) {
        const ThreadLanguage speaking(language);
        // This box is opened just to learn the captions, and its answer is ignored.
        dialogs.Run([](TForm& box) { CloseWindow(box); });
        MessageDlg("?", mtConfirmation, kLettered);
        const QStringList captions = dialogs.Boxes().back().Buttons;
        ASSERT_EQ(captions.size(), std::size(kResults));
        for (qsizetype i = 0; i < captions.size(); ++i) {
            // The letter follows the ampersand: in 是(&Y) that stands at index 2, so the letter is
            // at index 3, Y. Qt's key codes for capital letters equal their character codes. If
            // two buttons shared a letter, one of them would give the wrong result.
            const QChar letter = captions[i].at(captions[i].indexOf(u'&') + 1).toUpper();
            dialogs.Run([letter](TForm& box) { Press(box, letter.unicode()); });
            EXPECT_EQ(MessageDlg("?", mtConfirmation, kLettered), kResults[i]) << captions[i].toStdString();
        }
    }
}

// The window with the desktop's frame around it is centred, and stays on the screen with its title bar: a
// sizeable one shrinks to fit. The frame is known only once the desktop has framed a window.
TEST_F(Forms, AWindowIsCentredWithItsFrameAndKeptOnTheScreen) {
    const QRect screen = Screen().WorkArea();
    const auto framed = [](TForm& window) {
        // Until the frame exists both rectangles are equal, so a difference means that the window
        // has been framed.
        return WaitUntil([&] { return window.Widget()->frameGeometry() != window.Widget()->geometry(); },
                         2000);
    };
    const Scoped<TForm> tall(nullptr);
    tall->Position = poScreenCenter;
    // 200 pixels taller than the work area, so the form has to shrink.
    tall->SetSize(screen.width() / 2, screen.height() + 200);
    ShowForm(*tall);
    if (!framed(*tall))
        GTEST_SKIP() << "this desktop draws no frames";
    Settle();
    EXPECT_TRUE(screen.contains(tall->Widget()->frameGeometry())) << tall->Widget()->frameGeometry();

    const Scoped<TForm> dialog(nullptr);
    dialog->Position = poScreenCenter;
    dialog->BorderStyle = bsDialog;
    dialog->SetSize(300, 200);
    ShowForm(*dialog);
    ASSERT_TRUE(framed(*dialog));
    const QPoint offCentre = dialog->Widget()->frameGeometry().center() - screen.center();
    // Halving odd sizes may shift the centre by a pixel in each direction.
    EXPECT_LE(offCentre.manhattanLength(), 2) << dialog->Widget()->frameGeometry();
}

// Before the desktop has framed any window of the program, the first is placed once, with the frame that the
// desktop draws around it: it does not move when it is framed, and all of it is on the screen.
TEST_F(Forms, TheFirstWindowIsPlacedOnceWithinTheWorkArea) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "only a window manager announces its frames";
    const QRect screen = Screen().WorkArea();
    for (const TBorderStyle border : {bsSingle, bsSizeable}) {
        // Hides the fixture's edit of the same name inside this loop.
        const Scoped<TForm> first(nullptr);
        first->Position = poScreenCenter;
        first->BorderStyle = border;
        first->SetSize(screen.width() / 2,
                       border == bsSizeable ? screen.height() + 200 : screen.height() / 2);
        first->Show();
        // Taken right after Show, before the frame is there, to be compared with the position once
        // the frame is known.
        const QRect placed = first->Bounds();
        // The desktop tells of the frame before it draws it.
        QWindow* window = first->Widget()->windowHandle();
        if (!WaitUntil([&] { return window->isExposed() && window->frameMargins() != QMargins(); }, 2000))
            GTEST_SKIP() << "this desktop draws no frames";
        Settle();
        EXPECT_EQ(first->Bounds().topLeft(), placed.topLeft());
        EXPECT_TRUE(screen.contains(first->Widget()->frameGeometry())) << first->Widget()->frameGeometry();
        EXPECT_LE((first->Widget()->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    }
}

TEST_F(Forms, AlignedAndAnchoredControlsFollowTheWindow) {
    auto* top = form->Add<TPanel>("top", {0, 0, 0, 30}, alTop);
    auto* status = form->Add<TStatusBar>("status");
    auto* side = form->Add<TPanel>("side", {0, 0, 100, 0}, alLeft);
    auto* splitter = form->Add<TSplitter>("splitter");
    auto* rest = form->Add<TPanel>("rest", {}, alClient);
    button->SetAnchors(akRight | akBottom);
    first->SetAnchors(akLeft | akTop | akRight);
    ShowForm(*form);

    // The form grows from 560 x 400 by 40 and 50. The button, anchored right and bottom, moves
    // from 10, 150 to 50, 200, and first, held at both sides, widens from 100 to 140. The rest
    // begins at 104, after the side panel's 100 and the splitter's 4, and ends above the status
    // bar.
    form->SetSize(600, 450);
    Settle();
    EXPECT_EQ(rest->Bounds(), Rect(104, 30, 600, 450 - status->Height()));
    EXPECT_EQ(button->Bounds(), QRect(50, 200, 75, 25));
    EXPECT_EQ(first->Width(), 140);

    top->Hide();
    // Moves the splitter by 50, so side grows to 150 and rest starts at 154. Its top is 0 now, as
    // the hidden panel gives up its space.
    Drag(*splitter, {2, 300}, {52, 300});
    EXPECT_EQ(side->Width(), 150);
    EXPECT_EQ(rest->Widget()->geometry().topLeft(), QPoint(154, 0));
}

TEST_F(Forms, WidgetsAreMadeOnlyForWhatIsShown) {
    auto* pages = form->Add<TPageControl>("pages", {10, 200, 300, 150});
    pages->Add<TTabSheet>("front");
    auto* back = pages->Add<TTabSheet>("back");
    auto* hidden = back->Add<TEdit>("hidden", {10, 10, 100, 21});
    // Set while there is no widget yet. The control has to keep the text and hand it over when the
    // page is first shown.
    hidden->SetText("早已写好");
    EXPECT_FALSE(form->HasWidget());
    ShowForm(*form);
    EXPECT_FALSE(back->HasWidget());
    ClickTab(*back);
    EXPECT_EQ(hidden->Widget()->property("text"), "早已写好");
    EXPECT_TRUE(hidden->Widget()->isVisible());

    // Moves a control that already has a widget to another parent, where it must still take input.
    second->SetParent(back);
    second->SetTop(50);
    Fill(*second, "moved");
    EXPECT_EQ(second->Text(), "moved");
}

TEST_F(Forms, PublishedPropertiesAreReachedByNameAndChildrenFollowTheirParent) {
    const auto set = [](QObject* object, const char* name, const Variant& value) {
        Property::Find(object, name).value().SetValue(value);
    };
    // A font set on the control itself stops it from following the parent. Size 12 is in points,
    // and at 96 pixels per inch that is 12 * 96 / 72 = 16, negative by the convention for
    // character height.
    third->Font()->SetSize(12);
    set(Property::Find(form.get(), "font")->Object(), "Name", "SimSun");
    EXPECT_EQ(second->Font()->Name(), "SimSun");
    EXPECT_NE(third->Font()->Name(), "SimSun");
    EXPECT_EQ(third->Font()->Height(), -16);

    set(form.get(), "Color", RGB(0, 200, 200));
    set(panel, "Align", "alBottom");
    set(form->Font(), "Style", "[fsBold, fsItalic]");
    EXPECT_EQ(panel->Color(), RGB(0, 200, 200));
    // The form's new colour doesn't spread to the edit, while the font style set in the same way
    // does.
    EXPECT_EQ(second->Color(), clWindow);
    EXPECT_EQ(panel->Align(), alBottom);
    EXPECT_EQ(second->Font()->Style(), fsBold | fsItalic);
    EXPECT_EQ(Property::Find(panel, "Color")->Kind(), TTypeKind::Integer);
    EXPECT_EQ(Property::Find(panel, "Color")->IdentifierValue("clBtnFace"), clBtnFace);
    EXPECT_FALSE(Property::Find(first, "Caption")) << "translating captions must not touch an edit's text";
}

}  // namespace
}  // namespace tessor

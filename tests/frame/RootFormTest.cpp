#include "frame/DLLFunc.h"
#include "frame/DLLMTCtrller.h"
#include "kit/Program.h"
#include "platform/core/Scope.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "suite/components/PickList.h"
#include "suite/shell/LookupCombo.h"

namespace tessor::kit {
namespace {

// "0-14,37"
QString MembersOf(const TRightSet& rights) {
    QStringList runs;
    // The limit is needed because the loop below asks for member + 1, which is 64 when member is
    // 63.
    const auto has = [&](int member) { return member < 64 && rights.Has(Right{member}); };
    for (int member = 0; member < 64; ++member) {
        const int first = member;
        // Moves the outer counter to the end of the run. With 0 to 14 and 37 held, the first pass
        // ends at 14 and adds "0-14", and 37 later stands alone. A member that is not held leaves
        // the counter where it is and adds nothing.
        while (has(member) && has(member + 1))
            ++member;
        if (has(first))
            runs += first == member ? QString::number(first) : QString("%1-%2").arg(first).arg(member);
    }
    return runs.join(',');
}

TEST(Rights, AreBuiltFromTheServersPowerData) {
    EXPECT_EQ(MembersOf(TRightSet::AtCreation()), "0-14,22-59");
    // The first flag after U gives 30 for Y and 31 for N, the second gives 32-33 for n and 34-35
    // for y. Flags that are empty or absent give neither, and members 0-14 are there in each row.
    // Without the longer lists 37 is still granted.
    for (const auto& [power, members] :
         {std::pair{"U,Y,n,NYYYYYYYYYYY,YYYYYYY,YYYYYYY", "0-14,30,32-33,36-59"},
          {"U,N,y,NNNNNNRR", "0-14,31,34-35,37"},
          {"U,,,YYyNNYNNNNY,NYNNNNY,YNY", "0-14,37-38,42,44,47,52-53,55"},
          {"U,Y", "0-14,30,37"},
          {"Y", "0-14,37"}})
        EXPECT_EQ(MembersOf(TRightSet::Parse(power)), members) << power;

    TActionRights actions;
    actions.Restrict(0xff);
    // 511 is 255 plus 256: the highest bit lies outside the mask and survives it.
    EXPECT_EQ(actions.Word(), 511);
    actions.Restrict(0);
    // Restricting can only take away. The wide mask does not bring back what the mask of 0
    // removed, so just 256 is left.
    actions.Restrict(0xff);
    EXPECT_EQ(actions.Word(), 256);
}

TEST(Export, RaisesWithoutItsClasses) {
    // The message is compared in full, with its spelling and the carriage return, so rewording it
    // breaks this check.
    EXPECT_THAT([] { GetController(); },
                testing::ThrowsMessage<Exception>(
                    testing::StrEq("QZR DLL Internal Error :\rNot Assign \"DLLControllerClass\" varible")));
    EXPECT_THAT([] { TDLLMTCtrller().Open({}); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr("\"frmRadicalClass\"")));
}

TEST(DisabledGlyph, IsTheShapeOfDarkAndOutlinePixels) {
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // Draws a light grey block of three by three pixels from (1,1) to (3,3); i = 5, for example,
    // gives (3,2).
    for (int i = 0; i < 9; ++i)
        image.setPixel(1 + i % 3, 1 + i / 3, qRgb(200, 200, 200));
    const auto looks = [&] {
        // The result holds two pictures side by side, so x = 5 is the left edge of the second.
        // Point (6,1) there is the block's corner, (7,2) its centre, and (9,4) lies one step
        // outside its lower right corner.
        const QImage both = AddDisabledGlyph(TBitmap(image)).Image();
        EXPECT_EQ(both.size(), QSize(10, 5));
        return std::vector{both.pixelColor(5, 0), both.pixelColor(6, 1), both.pixelColor(7, 2),
                           both.pixelColor(9, 4)};
    };
    const QColor face = ToQColor(clBtnFace), shadow = ToQColor(clBtnShadow), light = ToQColor(clBtnHighlight);
    // The corner is dark as part of the outline, while the light centre is not part of the shape.
    // The highlight is the shape moved one pixel right and down, which is why (9,4) is light.
    EXPECT_EQ(looks(), (std::vector{face, shadow, light, light}));
    // A dark centre belongs to the shape itself, so only that one point changes from light to
    // shadow.
    image.setPixel(2, 2, qRgb(100, 100, 100));
    EXPECT_EQ(looks(), (std::vector{face, shadow, shadow, light}));
}

using RootForm = Program;

TEST_F(RootForm, KnowsItsProgramAndHostByTheModulePath) {
    // The dot in the folder a1.b must not be taken for the extension, and letter case does not
    // matter. Only the .EXE path means that the form is not hosted. The last two names give no
    // program id but still count as hosted.
    for (const auto& [path, id, hosted] : {std::tuple{"C:\\a1.b\\pkvi17c.dll", "PKVI17", true},
                                           {"/lib/PKVI17C.EXE", "PKVI17", false},
                                           {"TEST.2.so", "", true},
                                           {"PKVI17", "", true}}) {
        form->SetModulePath(path);
        EXPECT_EQ(form->GetProgramID(), id) << path;
        EXPECT_EQ(form->IsHosted(), hosted) << path;
    }
}

TEST_F(RootForm, TakesItsSettingsFromTheShellAndTheServer) {
    // Changed before Initialize, which reads it. The text is no number, and the date style comes
    // out as 1.
    suite.Execute("UPDATE SYSPARAMS SET VALUE = 'x' WHERE NAME = 'SYS001'");
    manager->Answer("ProductID", 5);
    AddServerData("max_record=25");
    Initialize();
    EXPECT_EQ(form->Caption(), "分录性质设置-销退成本-普及版[示范电器]");
    EXPECT_EQ(form->DateStyle, 1);
    EXPECT_EQ(MembersOf(form->RightSet), "0-14,30,32-33,36-59");
    EXPECT_EQ(data.cdsMain->RecordCount(), 25);
    EXPECT_TRUE(data.scLookUpData->Connected());

    // Initialises the same form again with other answers. The product id falls back to 3 and does
    // not keep the earlier 5, and the rights lose even members 0-14.
    manager->Fail("ProductID", "no");
    server->Answer("Connect", 2);
    Initialize();
    EXPECT_EQ(form->ProductID, 3);
    EXPECT_EQ(MembersOf(form->RightSet), "15-29");
}

TEST_F(RootForm, StartsByItselfOutsideTheShell) {
    // Runs on every way out of the test, so that a later one does not find this executable path.
    const ScopeExit restore([] { SetExecutablePath({}); });
    SetExecutablePath("/opt/PKVI17C.exe");
    // Registers the scripted manager under the class name that the form asks for when it starts
    // without a shell. It has to outlive the forms below.
    const AutomationClass standIn("TessorWorkCenter.Manager", [this] { return manager; });
    server->Replace("Connect", [this](std::span<Variant> args) {
        EXPECT_EQ(args[0], VarArrayOf({"PKVI17", "KV", "PRTest65", "PRTest65", "True", "False"}));
        // After its arguments are checked, the call is passed to the real server with a user that
        // exists there.
        return server->Real.Call("Connect", VarArrayOf({"PKVI17", "ADMIN", "DEMO", "DEMO"}));
    });
    const Scoped<TfrmPkvi17> alone(nullptr);
    ShowForm(*alone);
    EXPECT_TRUE(alone->miEdit->Enabled());

    manager->Fail("Connect", "No server");
    // The box appears while the form is being created, so its answer has to be queued first.
    dialogs.Answer();
    // The form is expected to delete itself some time after Show. The guarded pointer turns null
    // when that happens, and waiting lets pending events run.
    const QPointer failed = Create<TfrmPkvi17>(nullptr);
    EXPECT_EQ(dialogs.Boxes().at(0).Caption + dialogs.Boxes().at(0).Text, "Error!!No server");
    failed->Show();
    EXPECT_TRUE(WaitUntil([&] { return !failed; }));
}

TEST_F(RootForm, AsksForHelpOnTheFocusedField) {
    QStringList topics;
    manager->Replace("CallHelp", [&](std::span<Variant> args) {
        // Notes both parts of the topic as one word, so the order of requests can be compared as a
        // line of text.
        topics += args[0][0].ToText() + args[0][1].ToText();
        return Variant();
    });
    Show();
    Press(*form, Qt::Key_F1);
    Press(*form, Qt::Key_F7);
    Press(*form, Qt::Key_F1);
    Press(*form, Qt::Key_PageUp, Qt::ControlModifier);  // a user-defined field has no number
    Press(*form, Qt::Key_F1);
    for (const char* library : {"ABCQ03.so", "ABCM03.so", "ABCB03.so"}) {
        form->SetModulePath(library);
        form->ShowHelp();
    }
    // Six requests give five topics, as one of the three libraries asks for none.
    EXPECT_EQ(topics.join(' '), "PKV11170000 PKV11171003 PKV11170000 ABC14030000 ABC84030000");

    form->CancelRecord(false);
    Press(*form, Qt::Key_PageDown, Qt::ControlModifier);
    Press(*form, Qt::Key_Right);
    // The qualified name calls the base class version directly, even if the form's class overrides
    // it.
    EXPECT_EQ(form->TfrmRadical::GetHelpContext("1117"), "11172002");
}

TEST_F(RootForm, TheLookupComboLearnsTheLookupAndHandsBackItsChoice) {
    auto* combo = Create<suite::TLookupCombo>(form.get(), suite.Shell().Place());
    combo->SetParent(form->tbsHead1);
    combo->SetBounds({400, 20, 80, 23});
    combo->Bind(form->dsMain, "MB003");
    Show();
    // The choice is stored in the record, which has to be in edit state for that.
    form->EditRecord();

    TInteraParam param;
    form->GetBaseClassParam(form->Find<TControl>("edMB018"), &param);  // shows no pick list
    EXPECT_TRUE(param.F2OpenParam.IsEmpty());
    // Uses the structure that the call before left without a request, so the array compared next
    // comes from the combo alone.
    form->GetBaseClassParam(combo, &param);
    EXPECT_EQ(param.F2OpenParam, VarArrayOf({"CMSMQ", "23", VarArrayOf({"91", "1"}), 1, "9101", "DEMO", 3, "",
                                             "", "", "N", "", "", "9"}));
    EXPECT_TRUE(param.SeesFieldGroup1 && param.FastInput && param.UICodePage == "936");

    // Must be in place before the click, which opens the list. One step down selects the second
    // row, 9102.
    dialogs.Expect<suite::TPickList>([](suite::TPickList& list) {
        Press(list, Qt::Key_Down);
        Press(list, Qt::Key_Return);
    });
    Click(*combo->Button());
    // The code lands in the combo and the matching name in the field MB003C.
    EXPECT_EQ(combo->Text() + data.cdsMain->FieldByName("MB003C")->AsString(), "9102转账凭证");
    EXPECT_FALSE(form->IsExchanging());
}

TEST_F(RootForm, ThePickListFitsItsRowsAndAnswersTheChosenCell) {
    Show();
    dialogs.Run([](TForm& list) {
        Press(list, Qt::Key_Right);
        Press(list, Qt::Key_Return);
    });
    // The right arrow moved to the second column, so the answer is that cell, without the blanks
    // around it.
    EXPECT_EQ(form->ShowArrayDialog("code", " text "), "text");

    // Sixty wide rows would make the list taller than the screen, so its height is limited to 50
    // below it.
    const Variant many = VarArrayOfTexts(QStringList(60, QString(20, 'W')));
    dialogs.Run([](TForm& list) {
        EXPECT_EQ(list.Height(), Screen().Height() - 50);
        const auto &ok = *list.Find<TControl>("btnOK"), &cancel = *list.Find<TControl>("btnCancel");
        // The margin left of OK equals the margin right of Cancel, give or take two pixels, so the
        // buttons are centred.
        EXPECT_NEAR(ok.Left(), list.Width() - cancel.Left() - cancel.Width(), 2);
        Press(list, Qt::Key_Escape);
    });
    EXPECT_FALSE(form->ShowArrayDialog(many, many));

    const std::size_t owned = form->Components().size();
    // Sixty codes against one text cannot be paired. The failed call must not leave a half-built
    // dialog among the form's components.
    EXPECT_THROW(form->ShowArrayDialog(many, "too few"), Exception);
    EXPECT_EQ(form->Components().size(), owned);

    // Short rows under a long caption: the list takes its title from the form, and is as wide as a box that
    // has that title needs to be.
    form->SetCaption("Journal Entry Settings - Sales Return Cost [示范电器]");
    int boxWidth = 0;
    dialogs.Run([&](TForm& box) {
        boxWidth = box.Width();
        CloseWindow(box);
    });
    // The box with the same title is only opened for its width, which the queued code stores
    // before closing it.
    MessageDlg("x", mtCustom, {mbOK}, form->Caption());
    dialogs.Run([&](TForm& list) {
        EXPECT_EQ(list.Caption(), form->Caption());
        EXPECT_GE(list.Width(), boxWidth);
        Press(list, Qt::Key_Escape);
    });
    form->ShowArrayDialog("1", "a");
}

TEST_F(RootForm, ShowsItsLibrarysPropertiesForExactlyCtrlAltV) {
    Show();
    // The properties are read from a file, so the path must name a library that really exists.
    form->SetModulePath(suite::BuiltLibraryPath(false));
    // Shift is one key too many. No dialog is queued yet, as none may open here.
    Press(*form, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    dialogs.Run([](TForm& properties) { CloseWindow(properties); });
    Press(*form, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
}

using Broker = Program;

TEST_F(Broker, ShowsEachKindOfMessageWithItsButtons) {
    Initialize();
    manager->Replace("GetMessage", [](std::span<Variant> args) { return args[0].ToText() + ":%s"; });
    dialogs.AcceptAll();
    // Kind T takes the text of E and adds the question whether to go on. The unknown kind Z gets a
    // plain OK box.
    for (const auto& [kind, text, buttons] : {std::tuple{"E", "E:x", "确定"},
                                              {"T", "E:x \r\n是否继续?", "是(&Y) 否(&N) 取消 全是(&A)"},
                                              {"D", "D:x", "是(&Y) 否(&N) 取消"},
                                              {"Q", "Q:x", "确定 取消"},
                                              {"Z", "Z:x", "确定"}}) {
        brokers.ShowMsg({kind, "1"}, {"x"});
        EXPECT_EQ(dialogs.Boxes().back().Text, text);
        EXPECT_EQ(dialogs.Boxes().back().Buttons.join(' '), buttons);
        EXPECT_EQ(dialogs.Boxes().back().Caption, form->Caption());
    }
    // The same Cancel raises EAbort by default and is returned as a value when the last argument
    // is false.
    dialogs.Answer(mrCancel).Answer(mrCancel);
    EXPECT_THROW(brokers.ShowMsg({"W", "1"}, {"x"}), EAbort);
    EXPECT_EQ(brokers.ShowMsg({"W", "1"}, {"x"}, false), mrCancel);

    // Placeholders that do not fit their arguments lose neither the text nor the arguments.
    for (const QString text : {"%d apples", "%s and %s", "100%n"}) {
        manager->Answer("GetMessage", text);
        brokers.ShowMsg(msg::kError, {"pears"});
        // The text comes first, unchanged, and the argument that found no place follows at the
        // end.
        EXPECT_THAT(dialogs.Boxes().back().Text.toStdString(),
                    testing::AllOf(testing::StartsWith(text.toStdString()), testing::EndsWith("pears")));
    }
}

TEST_F(Broker, AnswersNothingWithoutItsComponents) {
    // Initialize has not been called in this test. Each call must then give an empty or negative
    // answer, except that a program id is handed back as its own name.
    EXPECT_FALSE(brokers.InitShellComponents());
    EXPECT_FALSE(brokers.LoadSysParams());
    EXPECT_FALSE(brokers.CheckValue({"ACTMA", "06"}, VarArrayOf({"6601"})));
    EXPECT_TRUE(brokers.F2GetData({}).IsEmpty() && brokers.ShowCharaters().IsEmpty());
    EXPECT_EQ(brokers.GetPhrase("x") + brokers.GetCalcValue("1") + brokers.GetUserDefine("x"), "");
    EXPECT_EQ(brokers.GetProgramNameByID("PKVI17"), "PKVI17");
    EXPECT_EQ(form->ExecWork("PKVI17", ""), -1);
}

TEST_F(Broker, BuildsTheRequestsThatTheShellExpects) {
    AddServerData("POWER_DATA=U,N,N,NNNNNNNR");
    Initialize();
    const auto echo = std::make_shared<Proxy>(Variant());
    // Returns the request itself, so the array that the broker builds can be compared directly.
    echo->Replace("F2GetData", [](std::span<Variant> args) { return args[0]; });
    brokers.Zavlo = echo;
    // Ten values go in and nineteen come out. The fourth and fifth change places, and session data
    // such as the window handle and the manager are added.
    EXPECT_EQ(brokers.F2GetData({"T", "01", 7, "now", true, false, 0, "a", "b", "c"}),
              VarArrayOf({"T", "01", 7, true, "now", "DEMO", "DEMO", form->Handle(), 1, false, 3, "a", "b",
                          "c", "N", true, false, brokers.Manager, "ADMIN"}));

    EXPECT_EQ(brokers.QueryMaxSeq(*data.cdsMain, "PKVMB", "MB001,MB020,MB002", "2"), "2451");
    // An unknown table gives this word instead of an exception.
    EXPECT_EQ(brokers.QueryMaxSeq(*data.cdsMain, "NO_TABLE", "MB002", ""), "unKnow");

    dialogs.AcceptAll();
    brokers.GetCalcValue("1");
    for (const int code : {0, -5, -9}) {
        manager->Answer("ExecWork", code);
        EXPECT_EQ(form->ExecWork("PKVI17", "1=1"), code);
    }
    // Four calls leave three texts: code 0 shows no box, and -9 shows an empty one.
    EXPECT_EQ(dialogs.TakeTexts(),
              (QStringList{"请更新ZavloC.dll", "[分录性质设置-销退成本]作业程序无运行作业权限!", ""}));
}

}  // namespace
}  // namespace tessor::kit

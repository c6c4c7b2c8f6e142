// Moving through the records, the grid and its views, rights, and the start actions.
#include <QDirIterator>
#include <QToolTip>

#include "Desk.h"
#include "kit/Proxy.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"

namespace tessor::kit {
namespace {

class Browsing : public Desk {
protected:
    // Searches from the right and stops at column 0 without comparing it, so 0 is also the answer
    // for a field that no column shows.
    int Column(const QString& field) const {
        int column = Grid().ColCount() - 1;
        while (column > 0 && Grid().FieldOfColumn(column)->FieldName() != field)
            --column;
        return column;
    }
    // Row 0 of the grid holds the titles; the cells of the first record are in row 1.
    QRect TitleRect(const QString& field) const { return Grid().CellRect(Column(field), 0); }
    QPoint Title(const QString& field) const { return TitleRect(field).center(); }
};

TEST_F(Browsing, PagesPastTheFirstPacket) {
    suite.AddSettings(80);
    suite.Start();
    // The 50 records of the test data and the 80 added make 130. The counter stops at 40, the end
    // of the first packet, and the next step has to fetch more to reach 41.
    Ctrl(Qt::Key_E);
    EXPECT_EQ(Counter(), "40/130");
    Ctrl(Qt::Key_N);
    EXPECT_EQ(Counter(), "41/130");
    EXPECT_EQ(Text("edMB002"), "2441");
    Ctrl(Qt::Key_P);
    EXPECT_EQ(Counter(), "40/130");

    Ctrl(Qt::Key_PageUp);
    ASSERT_EQ(Focus(), "gdHead");
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_PageDown);
    EXPECT_EQ(Counter(), "130/130");
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Page(), "tbsHead1");
    EXPECT_EQ(Text("edMB002"), "A04F");
}

TEST_F(Browsing, PagesTurnAroundTheGridWhileEditing) {
    suite.Start();
    const auto turn = [this](int times, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QStringList pages;
        for (; times > 0; --times) {
            Key(key, modifiers);
            pages += Page();
            // While browsing nothing need have the focus, but in an edit each turned page has to
            // give it to a control.
            EXPECT_TRUE(Mode() == "浏览" || !Focus().isEmpty());
        }
        return pages.join(' ');
    };
    EXPECT_EQ(turn(3, Qt::Key_Tab), "TabSheet1 tbsUDF tbsBrowse");
    // F7 leaves the grid for the first record page, and from then on the turns skip tbsBrowse:
    // forward, tbsUDF is followed by tbsHead1; backward, tbsHead1 is followed by tbsUDF.
    Key(Qt::Key_F7);
    EXPECT_EQ(turn(3, Qt::Key_PageDown), "TabSheet1 tbsUDF tbsHead1");
    EXPECT_EQ(turn(2, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier), "tbsUDF TabSheet1");
}

TEST_F(Browsing, TheShortcutOfACommandThatIsUnavailableDoesNothing) {
    QStringList topics;
    const auto start = [&](const QString& user) {
        suite.Stop();
        suite.Options.User = user;
        suite.Shell().ManagerObject()->Publish("CallHelp",
                                               [&](const Variant& help) { topics += help[1].ToText(); });
        suite.Start();
    };
    start("ADMIN");
    Key(Qt::Key_F7);
    ASSERT_EQ(Focus(), "edMB003");
    ASSERT_FALSE(suite.Find<TMenuItem>("miTable2Excel").Enabled());
    // Neither help nor the lookup of the field, which the keys without Ctrl would bring.
    Ctrl(Qt::Key_F1);
    Ctrl(Qt::Key_F2);
    EXPECT_EQ(topics, QStringList{});
    Key(Qt::Key_F1);
    EXPECT_EQ(topics, QStringList{"11171003"});

    start("VIEWER");
    ASSERT_FALSE(suite.Find<TMenuItem>("miTable2Excel").Enabled());
    Ctrl(Qt::Key_F1);
    // The list runs on over both starts: its one entry is still that of ADMIN.
    EXPECT_EQ(topics.size(), 1);
}

TEST_F(Browsing, LookupButtonsAnswerOnlyWhileEditing) {
    // The edits whose buttons are enabled, on every record page and in its group boxes.
    const auto lookups = [this] {
        QStringList edits;
        // A std::function, because the lambda calls itself for the controls inside a control. The
        // buttons are not windowed controls, so they fall through to the second branch, and their
        // owner is the edit whose name is collected.
        const std::function<void(const TWinControl&)> collect = [&](const TWinControl& parent) {
            for (TControl* control : parent.Controls()) {
                if (const auto* inner = qobject_cast<TWinControl*>(control))
                    collect(*inner);
                else if (qobject_cast<TSpeedButton*>(control) && control->Enabled())
                    edits += control->Owner()->Name();
            }
        };
        for (const TTabSheet* page : suite.Find<TPageControl>("pgHead").Pages()) {
            if (page->Name() != "tbsBrowse")
                collect(*page);
        }
        return edits;
    };
    // The hint of an account's button, if it shows one.
    const auto hint = [this] {
        auto& button = *suite.Find("edMB006A").Find<TControl>("F2Button");
        Reach("edMB006A");
        QToolTip::hideText();
        Application().ActivateHint(button.ClientToScreen(button.ClientRect().center()));
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    suite.Start();
    // Those of the quality and consignment returns open accounts of their own.
    for (const char* documentType : {"2402", "2403", "2404", "2405"}) {
        // Each round steps one record on, starting from 2401, so that 2405 is the record edited
        // below.
        Ctrl(Qt::Key_N);
        ASSERT_EQ(Text("edMB002"), documentType);
        EXPECT_EQ(lookups(), QStringList()) << documentType;
    }
    EXPECT_EQ(hint(), "");

    Key(Qt::Key_F7);
    EXPECT_EQ(hint(), "会计科目信息查询");
    QStringList open{"edMB003", "edMB019", "edMB006A", "edMB007"};
    if constexpr (!kEarlierBuild)
        open += {"edMB009", "edMB008"};
    EXPECT_THAT(lookups(), testing::IsSupersetOf(open));
    EXPECT_THAT(lookups(),
                testing::Not(testing::AnyOf(testing::Contains("edMB002"), testing::Contains("edMB012"))));
    Asks(Qt::Key_Escape);
    EXPECT_EQ(lookups(), QStringList());
}

TEST_F(Browsing, ATitleSortsUpThenDownThenUp) {
    suite.Start();
    Reach("gdHead");
    // Ctrl+H goes to the first record, so its MB003 tells the direction: 9101 when sorted up, 9102
    // when sorted down.
    for (const char* first : {"2401|9101", "9102", "9101"}) {
        Click(Grid(), Title("MB003"));
        Ctrl(Qt::Key_H);
        EXPECT_TRUE(Value("MB002,MB003").endsWith(first));
    }
    Click(Grid(), Title("MB002"));
    Click(Grid(), Title("MB002"));
    // Only the 40 fetched records, 2401 to 2440, take part in the sort. Downward the current 2401
    // is number 40, and 2440 comes first although 50 records exist.
    EXPECT_EQ(Counter(), "40/50");
    Ctrl(Qt::Key_H);
    EXPECT_EQ(Value("MB002"), "2440");

    BeginRecord("2451");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2451", "FLAG"), "1");
}

TEST_F(Browsing, ASavedViewIsThereAtTheUsersNextStart) {
    suite.Start();
    Reach("gdHead");
    Drag(Grid(), Title("MB003"), Title("MB002"));
    // Taken after the move, since the title is now elsewhere. Dragging its right edge by 70 pixels
    // widens the column.
    const QPoint edge(TitleRect("MB003").right(), Title("MB003").y());
    Drag(Grid(), edge, edge + QPoint(70, 0));
    const int width = Data().FieldByName("MB003")->DisplayWidth();
    EXPECT_GT(width, 12);
    ClickMenu(suite.Find<TMenuItem>("NG"));

    suite.Restart();
    EXPECT_EQ(Column("MB003") + 1, Column("MB002"));
    EXPECT_EQ(Data().FieldByName("MB003")->DisplayWidth(), width);
    // Another user still gets the usual order, so the saved view is tied to the user.
    suite.Options.User = "CLERK";
    suite.Restart();
    EXPECT_GT(Column("MB003"), Column("MB002"));
}

TEST_F(Browsing, TheWindowsSwitchesAndSize) {
    TForm& form = suite.Start();
    Reach("gdHead");
    const int columns = Grid().FieldCount();
    Ctrl(Qt::Key_M);
    EXPECT_EQ(Grid().FieldCount(), columns + 7);
    EXPECT_EQ(Data().FieldByName("CREATE_DATE")->DisplayLabel(), "录入日期");
    EXPECT_TRUE(Data().FieldByName("CREATE_DATE")->Text().startsWith("2024/01/08"));
    Key(Qt::Key_F7);
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MODIFIER,FLAG"), "ADMIN|2");

    Reach("gdHead");
    const QSize before(Grid().Width(), Grid().Height());
    const QSize growth(900 - form.Width(), 50);
    form.SetSize(900, form.Height() + 50);
    Ctrl(Qt::Key_S);
    // Ctrl+S gives the grid the height of ToolBar1 as well, which is taken off again here so that
    // only the growth of the form is compared.
    EXPECT_EQ(QSize(Grid().Width(), Grid().Height() - suite.Find<TControl>("ToolBar1").Height()),
              before + growth);
    EXPECT_EQ(suite.Find<TStatusBar>("Status").Panel(1).Width(), 610);
}

TEST_F(Browsing, QuickLocateWorksWheneverTheGridHasTheFocus) {
    suite.Start();
    // No dialog is prepared here, as the menu command must open nothing while a record page is
    // shown. Ctrl+F below opens the search once the grid has the focus.
    ClickMenu(suite.Find<TMenuItem>("mnSearch"));
    Ctrl(Qt::Key_PageUp);
    dialogs.Run([this](TForm& search) {
        // The message about 9999 comes up inside the search window, so its answer is queued from
        // within the handler, before the key that causes it.
        dialogs.Answer();
        Type(search, "9999");
        Press(search, Qt::Key_Return);
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{"\"9999\"没有找到"});
        Fill(*search.Find<TWinControl>("cbbText"), "2417");
        Press(search, Qt::Key_Return);
        CloseWindow(search);
    });
    Ctrl(Qt::Key_F);
    EXPECT_EQ(Counter(), "17/50");
}

TEST_F(Browsing, QuickLocateSearchesTheRecordsThatAreNotFetchedYet) {
    suite.AddSettings(80);
    const struct {
        const char* Text;
        bool Backward, FromBeginning;
        const char* Counter;  // after the search; "" when nothing is found
    } cases[] = {
        {"A04F", false, false, "130/130"},
        {"A0", true, true, "130/130"},
        {"AZZZ", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A fresh start for each case: only the first packet is fetched and the first record is
        // current, hence 1/130 where nothing is found.
        suite.Restart();
        Ctrl(Qt::Key_PageUp);
        QString counter;
        dialogs.Run([&](TForm& search) {
            if (!*c.Counter)
                dialogs.Answer();
            Click(*search.Find<TControl>(c.Backward ? "rbBackward" : "rbForward"));
            // For a backward search the beginning is the last record, so A0 is found at once in
            // A04F, number 130.
            Click(*search.Find<TControl>(c.FromBeginning ? "rbBeginning" : "rbCursor"));
            Fill(*search.Find<TWinControl>("cbbText"), c.Text);
            Press(search, Qt::Key_Return);
            counter = Counter();
            CloseWindow(search);
        });
        Ctrl(Qt::Key_F);
        const QStringList told = dialogs.TakeTexts();
        EXPECT_EQ(told, *c.Counter ? QStringList() : QStringList{QString("\"%1\"没有找到").arg(c.Text)});
        EXPECT_EQ(counter, *c.Counter ? c.Counter : "1/130");
    }
}

using UserRights = Desk;

TEST_F(UserRights, AViewerChangesNothing) {
    suite.Options.User = "VIEWER";
    suite.Start();
    EXPECT_EQ(Commands(), "Query");
    Reach("gdHead");
    // A cell of the first record is clicked first, so that Space, 1, F2 and Insert are tried in
    // the grid, where they could start an edit of that cell.
    Click(Grid(), Grid().CellRect(6, 1).center());
    for (const int key :
         {Qt::Key_F5, Qt::Key_F7, Qt::Key_F8, Qt::Key_Space, Qt::Key_1, Qt::Key_F2, Qt::Key_Insert})
        Key(key);
    Ctrl(Qt::Key_Delete);
    EXPECT_EQ(Mode(), "浏览");
    EXPECT_FALSE(Data().IsEditing());
    EXPECT_EQ(Data().ChangeCount(), 0);
}

TEST_F(UserRights, AClerkChangesOnlyOwnRecords) {
    // The clerk may change neither 2401 nor 2402, whose group is now ACC, but may change 2403,
    // which has no creator, and 2441.
    suite.Execute(
        "UPDATE PKVMB SET USR_GROUP = 'ACC' WHERE MB002 = '2402';"
        "UPDATE PKVMB SET CREATOR = '' WHERE MB002 = '2403'");
    suite.Options.User = "CLERK";
    suite.Start();
    for (const char* type : {"2401", "2402"}) {
        GoTo(type);
        EXPECT_EQ(Commands(), "Add Query Print");
        Key(Qt::Key_F7);
        Key(Qt::Key_F8);
        EXPECT_EQ(Mode(), "浏览");
    }
    for (const char* type : {"2403", "2441"}) {
        GoTo(type);
        Key(Qt::Key_F7);
        Key(Qt::Key_F12);
        EXPECT_EQ(suite.Setting(type, "MODIFIER"), "CLERK");
    }

    // After a delete the rights are those of the record that moves up.
    GoTo("2403");
    Asks(Qt::Key_F8);
    EXPECT_EQ(suite.Setting("2403", "FLAG"), "");
    EXPECT_EQ(Commands(), "Add Query Print");
}

TEST_F(UserRights, TheRecordsOwnerDecidesOnPrintingAloneNotOnExportsOrTheSelection) {
    suite.Execute(
        "UPDATE USERS SET GROUP_RIGHTS = 'YNNNNNN', OTHER_RIGHTS = 'YNNNNNN' WHERE USER_ID = 'CLERK'");
    suite.Options.User = "CLERK";
    suite.Start();
    // 2401 is another user's record and 2441 the clerk's own: Print comes and goes with the owner,
    // while the exports, the command to select all and the selection column stay for both.
    for (const auto& [type, commands] :
         {std::pair{"2401", "Add Query"}, {"2441", "Add Query Edit Delete Print"}}) {
        GoTo(type);
        EXPECT_EQ(Commands(), commands);
        for (const char* command : {"miTable2Excel", "miTable2Excel2", "miBBSelectAll"})
            EXPECT_TRUE(suite.Find<TMenuItem>(command).Enabled()) << type << ' ' << command;
        EXPECT_EQ(Grid().Field(0)->DisplayLabel(), "选定") << type;
    }
}

TEST_F(UserRights, TheShellAndNamedControlsWithholdCommands) {
    // Each right has its bit in the word: 1 adds, 2 deletes, 4 and 8 together give query and edit,
    // and 16 prints.
    for (const auto& [word, commands] :
         {std::pair{0b00001, "Add"}, {0b00010, "Delete"}, {0b01100, "Query Edit"}, {0b10000, "Print"}}) {
        suite.Options.Call.Rights = word;
        suite.Start();
        EXPECT_EQ(Commands(), commands);
    }
    // Only btnAdd=N counts. An entry with no value, no equals sign, no name or an unknown name is
    // passed over, so Edit stays.
    suite.Execute("UPDATE USERS SET EX_POWER = 'btnAdd=N;miAdd=;btnEdit;=N;nothing=N'");
    suite.Options.Call.Rights = 0xff;
    suite.Start();
    EXPECT_EQ(Commands(), "Query Edit Delete Print");
}

TEST_F(UserRights, AUserWhomTheServerRefusesHasNone) {
    suite.Shell();
    const ProxiedServer server;
    // The real connection is still made and only its result replaced by 1, which alone must take
    // away all commands.
    server->Replace("Connect", [&](std::span<Variant> args) {
        server->Real.Call("Connect", args[0]);
        return 1;
    });
    // Mode 1 would begin a new record if the user had the right to add one.
    suite.Options.Call.Mode = 1;
    suite.Start();
    EXPECT_EQ(Commands(), "");
    Ctrl(Qt::Key_Tab);
    EXPECT_EQ(Page(), "tbsHead1");

    server->Restore("Connect");
    server->Replace("SvrData", [&](std::span<Variant>) {
        // The second way to fail: the reply comes without the name POWER_DATA, so no rights are
        // found in it. That brings message E000004 and, again, no commands.
        return server->Real.Call("SvrData").ToText().replace("POWER_DATA", "UNKNOWN");
    });
    dialogs.Answer();
    suite.Start();
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{suite.Message("E000004")});
    EXPECT_EQ(Commands(), "");
}

TEST_F(UserRights, AUserIdNeverLeadsOutOfTheViewFolder) {
    suite.Execute("UPDATE USERS SET USER_ID = '..' WHERE USER_ID = 'ADMIN'");
    suite.Options.User = "..";
    dialogs.Answer().Answer();
    suite.Start();
    ClickMenu(suite.Find<TMenuItem>("NG"));
    // Given a string, filter() keeps the texts that contain it literally, so the dots are no
    // pattern. Two messages must name the user, over the start and the menu command.
    EXPECT_EQ(dialogs.TakeTexts().filter("\"..\"").size(), 2);
    // Looks through all subfolders too, so a view written beside its own folder would also be
    // found.
    EXPECT_FALSE(QDirIterator(suite.Path(), {"*.ugs"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

using OpenModes = Desk;

TEST_F(OpenModes, StartTheirActionOnlyWithItsRight) {
    constexpr char kImport[] =
        R"(<dataimport headfields="MB002"><r><head><row MB002="2451"/></head></r></dataimport>)";
    const struct {
        const char* User;
        int Mode;
        const char* Shown;
        const char* Focus;
        const char* Told = "";
    } starts[] = {
        {"ADMIN", 1, "新增", "edMB002"}, {"ADMIN", 3, "更改", "edMB003"},
        {"ADMIN", 2, "浏览", ""},        {"CLERK", 3, "浏览", ""},
        {"VIEWER", 1, "浏览", ""},       {"VIEWER", 7, "浏览", ""},
        {"VIEWER", 8, "浏览", ""},       {"VIEWER", 13, "浏览", "", "您没有新增记录的权限，无法导入。"},
    };
    dialogs.AcceptAll();
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.User) + ' ' + std::to_string(start.Mode));
        suite.Options.User = start.User;
        suite.Options.Call = {start.Mode, start.Mode == 13 ? kImport : ""};
        suite.Restart();
        EXPECT_EQ(Mode(), start.Shown);
        EXPECT_EQ(Focus(), start.Focus);
        // A missing right is passed over in silence, except for the import, which says why it did
        // nothing.
        EXPECT_EQ(dialogs.TakeTexts().join('\n'), start.Told);
    }
}

TEST_F(OpenModes, TheCallersValuesAndConditionMakeOneRecordsVisit) {
    const auto values = [](const char* remark) {
        // Row 0 holds field names and row 1 their values. NO_FIELD comes first and without a
        // value: an unknown field must not keep MB019 behind it from being filled.
        Variant table = Variant::NewArray({{0, 1}, {0, 1}});
        table.Put(0, 0, "NO_FIELD");
        table.Put(0, 1, "MB019");
        table.Put(1, 1, remark);
        return table;
    };
    // The same field is given in two ways. Values passed with the run mode win; with an empty
    // Variant there, those of SetParam are used.
    for (const bool withModeParam : {true, false}) {
        TDLLBaseController& program = suite.Shell().NewController();
        program.Open(suite.Shell().InitParams());
        program.SetRunMode(7, 0xff, withModeParam ? values("mode") : Variant());
        program.SetParam(VarArrayOf({"", VarArrayOf({"", values("caller")})}));
        program.SetVisible(kWordTrue);
        EXPECT_EQ(TForm::FromHandle(program.GetHandle())->Find<TCustomEdit>("edMB019")->Text(),
                  withModeParam ? "mode" : "caller");
        suite.Shell().Free(program);
    }

    // The condition leaves one record, which opens ready for editing, so 9102 can be typed without
    // F7.
    suite.Options.Call = {8, "PKVMB.MB002='2407'"};
    suite.Start();
    EXPECT_EQ(Counter(), "1/1");
    Enter("9102");
    suite.Notifications.clear();
    dialogs.Answer(mrYes);
    CloseWindow(suite.Form());
    EXPECT_EQ(std::ranges::count(suite.Notifications, ncFormClosed), 1);
    EXPECT_TRUE(suite.IsClosed());
    EXPECT_EQ(suite.Controller().ResultCode, 1);
    EXPECT_EQ(suite.Setting("2407", "MB003"), "9102");

    suite.Start();
    // Here the save itself closes the form, with no question asked and nothing typed.
    Key(Qt::Key_F12);
    EXPECT_TRUE(suite.IsClosed());
}

TEST_F(OpenModes, TheCallersTextsOfATraditionalInterfaceAreStoredInSimplified) {
    // The bounds include both ends: two rows and a single column, with the field name above its
    // value.
    Variant values = Variant::NewArray({{0, 1}, {0, 0}});
    values.Put(0, 0, "MB019");
    values.Put(1, 0, "單據備註");
    suite.Options.InterfaceLanguage = Language::Traditional;
    suite.Options.Call = {7, "", values};
    suite.Start();
    EXPECT_EQ(Value("MB019"), "单据备注");
    EXPECT_EQ(Text("edMB019"), "單據備註");
}

}  // namespace
}  // namespace tessor::kit

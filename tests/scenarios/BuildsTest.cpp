// What tells the two builds apart. Every case names both outcomes, and runs against both libraries.
#include <QProcess>

#include "platform/core/Scope.h"
#include "platform/system/Host.h"
#include "platform/system/Library.h"
#include "platform/ui/Grids.h"
#include "scenarios/Desk.h"

namespace tessor::kit {
namespace {

// Adds to Desk what a comparison of two builds needs. kEarlierBuild is fixed at compile time, so
// one test program sees one library, and the outcome named for the other build is not checked in
// that run.
class Builds : public Desk {
protected:
    // Observe is a function and not a value, because it may press keys or restart the window, and
    // that must not happen before its turn. Outcomes are compared as text, so numbers are
    // converted by the observer.
    struct Difference {
        const char* What;
        std::function<QString()> Observe;
        QString Current;
        QString Earlier;
    };

    // In their order, each starting where the one before has left the window.
    static void Check(const std::vector<Difference>& differences) {
        // EXPECT_EQ lets the loop go on after a mismatch. The later rows still run, but they start
        // from whatever window the failed one has left, so the first failure is the one to look
        // at.
        for (const Difference& difference : differences)
            EXPECT_EQ(difference.Observe(), kEarlierBuild ? difference.Earlier : difference.Current)
                << difference.What;
    }
    // Runs a program to its end and returns what it wrote to standard output. A failure is
    // recorded without stopping the test, so the caller may go on with an empty or partial text.
    static QString OutputOf(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // The exit code means something only once the process has finished, hence the order.
        // Without an argument waitForFinished gives up after 30 seconds, which counts as a failure
        // here.
        EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
            << process.readAllStandardError().data();
        return process.readAllStandardOutput();
    }
    static QString Library() { return suite::BuiltLibraryPath(kEarlierBuild); }

    // Replaces the document in every row of the table. The content is pasted into a quoted SQL
    // literal, so it must not hold a single quote. Callers restart the window afterwards to have
    // the new settings read.
    void SetFormSettings(const QString& content) {
        suite.Execute("UPDATE FORMSETTINGS SET DOCUMENT = '<MT_User>" + content + "</MT_User>'");
    }
    // Lists the names in the order of the fields, so a column that has moved shows up as well as
    // one that is missing or hidden.
    QString VisibleFields() const {
        QStringList names;
        for (const TField* field : Data().Fields()) {
            if (field->Visible())
                names += field->FieldName();
        }
        return names.join(' ');
    }
};

TEST_F(Builds, TheEarlierOneLacksTheLaterComponentsAndFields) {
    suite.Start();
    // Every name must be found in the current build and fail in the earlier one. The name is added
    // to the message because the loop would otherwise not tell which one failed.
    for (const char* name :
         {"scLookUpData",     "cdsMainColor", "dsMainColor", "pmColorCondition", "ColorFilterButton",
          "CalculatorButton", "miCacl",       "edUDF07",     "edUDF62",          "cboUDF01",
          "chkMB049",         "chkMB050",     "cboMB037",    "cboMB038",         "edMB009",
          "edMB009C",         "edMB008",      "edMB008C",    "cboMB037G",        "cboMB038G"})
        EXPECT_EQ(Attempt([&] { suite.Find(name); }), !kEarlierBuild) << name;
    for (const char* name :
         {"MB049", "MB050", "MB037", "MB038", "MB008C", "UDF07", "UDF12", "UDF57", "UDF62"})
        EXPECT_EQ(Data().FindField(name) != nullptr, !kEarlierBuild) << name;
    // The reverse of the list above: this field exists in the earlier build alone.
    EXPECT_EQ(Data().FindField("MB013C") != nullptr, kEarlierBuild);

    // The parts that both builds share. The current build puts MB049 and MB050 between head and
    // MB034, and MB037 to MB008C between MB006C and tail.
    const QString head = "MultiSelected MB002 MB002C MB003 MB003C MB048 MB021 MB027 ";
    const QString tail = "MB035 MB012 MB012C MB036 MB007 MB007C MB018 MB022 MB019";
    Check({{"the grid's columns", [&] { return VisibleFields(); },
            head + "MB049 MB050 MB034 MB006 MB006C MB037 MB009 MB009C MB038 MB008 MB008C " + tail,
            head + "MB034 MB006 MB006C " + tail}});
}

TEST_F(Builds, DifferWhileARecordIsEntered) {
    // Sets no focus of its own: F2 goes to the control that the row before has left, which is
    // edMB018. The handler is queued before the key, since the key opens the list and the handler
    // has to read and close it.
    const auto pickedSources = [&] {
        int sources = 0;
        dialogs.Run([&](TForm& list) {
            sources = list.Find<TStringGrid>("StringGrid1")->RowCount();
            Press(list, Qt::Key_Escape);
        });
        Key(Qt::Key_F2);
        return QString::number(sources);
    };
    // Accepts the list with Return and then measures how much of the edit is selected: the four
    // characters of the code in the current build, nothing in the earlier one.
    const auto selectionAfterLookup = [&] {
        dialogs.Run([](TForm& list) { Press(list, Qt::Key_Return); });
        FocusOn("edMB003");
        Key(Qt::Key_F2);
        return QString::number(suite.Find<TEdit>("edMB003").SelLength());
    };
    const auto typeInto = [&](const QString& edit, const QString& text) {
        Fill(Reach(edit), text);
        return Text(edit);
    };
    // Only the current build answers the plus sign with a calculator, so only there is a handler
    // queued to dismiss it. What is left in the edit is then "5", while the earlier build keeps
    // "+5".
    const auto plusInANumber = [&] {
        if (!kEarlierBuild)
            dialogs.Run([](TForm& calculator) { Press(calculator, Qt::Key_Escape); });
        return typeInto("edUDF51", "+5");
    };
    QString topic;
    // Stands in for the shell's help and keeps the topic it is asked for. It writes to topic by
    // reference, so topic is declared outside the observers that read it.
    suite.Shell().ManagerObject()->Publish("CallHelp",
                                           [&](const Variant& help) { topic = help[1].ToText(); });
    // A help call that never came would return the topic of the row before. The two help rows
    // expect different topics in either build, so that would be noticed in the second.
    const auto helpOn = [&](const QString& edit) {
        FocusOn(edit);
        Key(Qt::Key_F1);
        return topic;
    };
    suite.Start();
    Key(Qt::Key_F5);

    // Both builds give a new record the same values, so the differences below do not come from
    // different starting data.
    EXPECT_EQ(Value("MB001,MB004,MB020,MB021,MB027,MB034,MB035,MB036,MB048"), "24|1|2|Y|N|1|1|1|1");
    // The order matters, as the sources are offered for the edit just typed into. Of "6781" the
    // current build drops the 8 and the earlier one the 7 too, which agrees with one source fewer
    // in its list. Help on edMB019 is the same in both and shows that only user-defined fields
    // differ.
    Check({
        {"the selection after a lookup", selectionAfterLookup, "4", "0"},
        {"typed summary sources", [&] { return typeInto("edMB018", "6781"); }, "671", "61"},
        {"offered summary sources", pickedSources, "7", "6"},
        {"help on a field with a number", [&] { return helpOn("edMB019"); }, "11171019", "11171019"},
        {"help on a user-defined field", [&] { return helpOn("edUDF01"); }, "11170000", "11171F01"},
        {"a plus sign in a number", plusInANumber, "5", "+5"},
    });
}

TEST_F(Builds, DifferInHowTheySetTheWindowUp) {
    // Must run while no form settings have been written, so it comes first in the table below.
    const auto userPageWithoutSettings = [&] {
        suite.Options.Call.Mode = 12;
        suite.Restart();
        return suite.Find<TTabSheet>("tbsUDF").TabVisible() ? "shown" : "hidden";
    };
    // Sets a default for two components but reads only UDF01. The earlier build has no cboUDF01 to
    // take the text, and the value stays empty.
    const auto defaultText = [&] {
        SetFormSettings(R"(<Components><Component ID="cboMB035"><DefaultText>2</DefaultText></Component>)"
                        R"(<Component ID="cboUDF01"><DCVisible>Y</DCVisible><Left>100</Left>)"
                        R"(<DefaultText>preset</DefaultText></Component></Components>)");
        suite.Options.Call.Mode = 1;
        suite.Restart();
        return Value("UDF01");
    };
    // Goes to 2405, a record that a colour rule matches. Any font style at all counts as bold
    // here.
    const auto colouredRemark = [&] {
        suite.SetUserSetting("InputSettings003/IsColorManage", "True");
        suite.Options.Call.Mode = 0;
        suite.Restart();
        GoTo("2405");
        return suite.Find<TWinControl>("edMB019").Font()->Style() ? "bold" : "plain";
    };
    // MB003 comes right behind MB002C in the grid. The current build still renames it after MB002C
    // has moved away, while in the earlier one it keeps its old label.
    const auto labelBehindAMovedColumn = [&] {
        SetFormSettings(R"(<gdHead><Field ID="MB002C"><Index>5</Index></Field>)"
                        R"(<Field ID="MB003"><DisplayLabel>renamed</DisplayLabel></Field></gdHead>)");
        suite.Restart();
        return Data().FieldByName("MB003")->DisplayLabel();
    };
    // The button is looked up inside edMB019, since the name F2Button need not be unique in the
    // window. A missing property would read as 0 and fail in both builds.
    const auto glyphsOfALookupButton = [&] {
        return QString::number(
            suite.Find("edMB019").Find<TControl>("F2Button")->property("NumGlyphs").toInt());
    };
    // The rows run in this order and not in that of the lambdas. What they set stays set: the
    // label is read in mode 1, left by the default text, and the button in the window of the last
    // restart.
    Check({
        {"the mode without form settings", userPageWithoutSettings, "hidden", "shown"},
        {"a colour rule", colouredRemark, "bold", "plain"},
        {"a default text", defaultText, "preset", ""},
        {"the column behind one that is moved", labelBehindAMovedColumn, "renamed", "凭证单别"},
        {"the pictures of a button", glyphsOfALookupButton, "2", "1"},
    });
}

TEST_F(Builds, TheEarlierOptionsHaveTwoGeneralSettings) {
    suite.Start();
    dialogs.Run([](TForm& options) {
        // Clicks the boxes by the prefix of their names, so the same loop serves both builds,
        // however many boxes each has. The point lies near the left edge, where the box itself is.
        for (TControl* control : options.Find<TWinControl>("tsGeneral")->Controls()) {
            if (control->Name().startsWith("chk"))
                Click(*control, QPoint(6, 10));
        }
        Screenshot(options, "options");
        Click(*options.Find<TControl>("btnOK"));
    });
    ClickMenu(suite.Find<TMenuItem>("miOptions"));

    const QString common = "InputSettings001|*;InputSettings002|*";
    // Rows are joined by semicolons and columns by bars. Of the scope only the first character is
    // compared, "*" or "P", and the earlier build must store no more than the two common rows.
    Check({{"what is stored",
            [&] { return suite.Query("SELECT SECTION, substr(SCOPE, 1, 1) FROM USERDEFINE ORDER BY 1"); },
            common + ";InputSettings003|P;InputSettings004|P", common}});
}

TEST_F(Builds, EachRefusesTheOthersShell) {
    const QString shellTooOld = "TessorWorkCenter version too old,please update.";
    const QString failed = "TessorWorkCenter version too old,please update!";
    suite.Options.LibraryPath = Library();
    // Turns the shell to the other build while the library stays the one under test.
    suite.Options.Earlier = !kEarlierBuild;
    // Two answers for two messages: the reason comes first and the general failure second. In the
    // exception they are joined the other way round, and the texts differ only in their last
    // character.
    dialogs.Answer().Answer();

    EXPECT_EQ(ErrorOf([&] { suite.Launch(); }), failed + shellTooOld);
    EXPECT_EQ(dialogs.TakeTexts(), (QStringList{shellTooOld, failed}));
}

TEST_F(Builds, TheEarlierOneTakesAHundredShellVersions) {
    dialogs.AcceptAll();
    QStringList accepted;
    // Tries both ends of the range: 6999 and 7100 must fail where 7000 and 7099 pass. -7050 would
    // pass if its sign were lost.
    for (const int version : {-7050, 6999, 7000, 7099, 7100, 8000}) {
        int asked = 0;
        // Published anew in each round, since it holds a reference to that round's counter.
        suite.Shell().ManagerObject()->Publish("DependencyVersion", [&] { return ++asked, version; });
        if (Attempt([&] { suite.Launch(); }))
            accepted += QString::number(version);
        // The earlier build must ask for the version exactly once, even when it refuses. The
        // current build is not held to a number.
        EXPECT_TRUE(!kEarlierBuild || asked == 1);
        suite.Stop();
    }
    Check({{"accepted versions", [&] { return accepted.join(' '); }, "8000", "7000 7099"}});
}

TEST_F(Builds, EachLibraryCarriesItsVersionsOneExportAndItsOwnFeatures) {
    const FileVersion version = ReadFileVersion(Library()).value();
    Check({{"versions", [&] { return version.File + ' ' + version.Product; }, "9.0.0.0 9.0", "8.0.6.0 8.0"}});
    // The whole output is compared, so a second exported symbol fails as surely as a missing one.
    EXPECT_EQ(OutputOf("nm", {"--dynamic", "--defined-only", "--just-symbols", Library()}),
              "GetController\n");

    // Without --dynamic, nm reads the full symbol table, internal functions included. The current
    // library must therefore not be stripped, or none of the names below would be found.
    const QString symbols = OutputOf("nm", {"--demangle", Library()});
    for (const char* feature :
         {"TColorComponent", "TColorQBEForm", "ColorManage", "ApplyColorFilter", "RefreshRecordColor",
          "ReloadColorData", "TUDFField", "QueryUDFValue", "GetCalcValue", "RunCalculator",
          "GetBaseClassParam", "SetReturn", "LookupExchange", "ConnectLookup", "AddDisabledGlyph",
          "ApplyDefaultTexts", "LookupDocTypeSetting"})
        EXPECT_EQ(symbols.contains(feature), !kEarlierBuild) << feature;
}

#if PKVI17_EARLIER
TEST_F(Builds, AnEditKeepsTheColumnsThatOnlyTheCurrentBuildKnows) {
    // Writes straight to the table, since this build has no fields for these columns. The
    // remaining columns compared below keep their values from the sample.
    suite.Execute(
        "UPDATE PKVMB SET MB037 = '2', MB050 = 'Y', UDF07 = '七', UDF62 = 6.5 WHERE MB002 = '2405'");
    suite.Start();
    GoTo("2405");
    Key(Qt::Key_F7);
    Enter("edMB019", "earlier");
    Key(Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2405", "MB019,MB037,MB038,MB049,MB050,MB008,UDF07,UDF62"),
              "earlier|2|1|Y|Y|6601|七|6.5");
}
#else
TEST_F(Builds, ARecordAddedInTheEarlierBuildIsEditedAndSavedInTheCurrent) {
    // Lets a separate process add the record in the same home directory through an import.
    // OutputOf waits for it, so the record is there before the window starts reading.
    OutputOf(
        ProgramPath("tessor-shell"),
        {"--home", suite.Path(), "--earlier", "--mode", "13", "--param",
         R"(<dataimport headfields="MB002|MB003"><r><head><row MB002="2451" MB003="9101"/></head></r></dataimport>)"});
    suite.Start();
    GoTo("2451");
    Key(Qt::Key_F7);
    Enter("edMB019", "current");
    Key(Qt::Key_F12);
    // The mode is put in front without a separator: the window is back to browsing, then come the
    // number from the import, the new remark and the flag.
    EXPECT_EQ(Mode() + suite.Setting("2451", "MB003,MB019,FLAG"), "浏览9101|current|2");
}
#endif

}  // namespace
}  // namespace tessor::kit

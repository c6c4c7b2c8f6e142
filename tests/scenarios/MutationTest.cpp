// Texts and frames from outside, damaged at random.
#include <QDir>
#include <QRegularExpression>

#include "kit/Monkey.h"
#include "kit/Relay.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Files.h"
#include "scenarios/Faults.h"

namespace tessor::kit::faults {
namespace {

constexpr int kMutationRounds = 5;
constexpr int kMovesAfterTour = 25;

// Fails on a message that is blank, or that shows a C++ library name or a bounds error to the
// user.
void ExpectReadable(const QString& message) {
    static const QRegularExpression kInternal(R"(^\s*$|std::|out of bounds)");
    EXPECT_FALSE(message.contains(kInternal)) << message.toStdString();
}

// Starts the program and uses it. False when it did not start, and said why.
bool Tour(Suite& suite, Dice& dice) {
    {
        // The script lives only in this block, so it is gone before the monkey starts.
        DialogScript dialogs;
        dialogs.AcceptAll();
        // Declared after the script, the judge runs before the script is destroyed, and on each
        // way out of the block, a failed launch included.
        const ScopeExit judge([&] { std::ranges::for_each(dialogs.TakeTexts(), ExpectReadable); });
        try {
            suite.Launch();
        } catch (const Exception& error) {
            ExpectReadable(error.Message());
            return false;
        }
        // A program that closed itself while launching counts as started, but has no form left to
        // work.
        if (suite.IsClosed())
            return true;
        TForm& form = suite.Form();
        const auto command = [&](TMenuItem& item) {
            Guard([&] { item.Click(); });
            Grab(form);
        };
        for (const char* name : {"miLast", "miNext", "miEdit", "miOK", "miCancel"})
            command(suite.Find<TMenuItem>(name));
        const TMenuItem& schemes = *suite.Find<TPopupMenu>("mnCondition").Items();
        // Stops as soon as the form is editing. If the commands above left it that way, no scheme
        // runs.
        for (int scheme = 0; scheme < schemes.Count() && !IsEditing(suite); ++scheme)
            command(*schemes.Item(scheme));
    }
    Monkey(dice).Run(kMovesAfterTour);
    return true;
}

void MutateFile(const QString& path, Dice& dice) {
    WriteFile(path, MutateText(ReadFile(path), dice));
}

// Damages the column in each row of the table. The new bytes go into the statement as a hex
// literal, "AB" as x'4142', so quotes or zero bytes among them cannot break the SQL. The cast
// turns the blob back into text.
void MutateColumn(const Suite& suite, const QString& table, const QString& column, Dice& dice) {
    for (const QString& row : suite.Rows("SELECT rowid FROM " + table)) {
        const QString where = " WHERE rowid = " + row;
        const QByteArray text = suite.Query("SELECT " + column + " FROM " + table + where).toUtf8();
        suite.Execute(QString("UPDATE %1 SET %2 = CAST(x'%3' AS TEXT)")
                          .arg(table, column, MutateText(text, dice).toHex()) +
                      where);
    }
}

// Damages one of the three files. The address is written last, whichever file was picked, because
// a mutation after it could change it again.
void DamageSettings(Suite& suite, Dice& dice) {
    constexpr const char* kFiles[] = {"WelkorC.ini", "Messages.ini", "Help/PKV.ini"};
    MutateFile(suite.Path(dice.Pick(kFiles)), dice);
    // A damaged address could be another machine's.
    suite.Configure("WelkorC.ini", "Server Information", "ComputerName", dice.OneIn(10) ? "" : "127.0.0.1");
}

// Besides the stored documents, up to four parameters get a mutated "1". The same row may be drawn
// twice, and the later value then stays.
void DamageStoredSettings(Suite& suite, Dice& dice) {
    MutateColumn(suite, "USERDEFINE", "DOCUMENT", dice);
    for (int changes = 0; changes < 4; ++changes) {
        const QString row = QString::number(dice.Below(14));
        suite.Execute(QString("UPDATE SYSPARAMS SET VALUE = CAST(x'%1' AS TEXT) WHERE rowid = %2")
                          .arg(MutateText("1", dice).toHex(), row));
    }
}

// Writes a whole sample first, so the mutation has columns, formats and colours to hit whatever
// the folder held before.
void DamageGridView(Suite& suite, Dice& dice) {
    WriteFile(suite.Path("c_Data/PKVI17C.ugs"),
              MutateText("[cdsMain]\r\nMB003=0;8\r\nMB002=1;6\r\nMB019=2;40\r\nUDF51=3;12;#,##0.00\r\n"
                         "FLAG=4;5;000\r\nMB002C=5;10\r\n[cdsMainColor]\r\nMB002=0;4\r\n",
                         dice));
}

// Switches to English, whose folder is the one damaged. Half of the runs mutate a file that is
// already there; the others replace the form's file with a fuller sample, in which &#9; is a tab
// and &amp; an ampersand.
void DamageLanguage(Suite& suite, Dice& dice) {
    suite.Options.InterfaceLanguage = suite::Language::English;
    const QString folder = suite.Path("MultiLanguage/ENG/");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (dice.OneIn(2))
        return MutateFile(folder + dice.Pick(files), dice);
    // The sample's files hold little but texts.
    WriteFile(folder + "TfrmPkvi17.Lng", MutateText(R"(<TfrmPkvi17 Caption="Returns" ClientWidth="700">
        <edMB002 Caption="Type" Left="96" Width="60" Font.Size="9" Font.Color="clRed" MaxLength="4"/>
        <pgHead Height="300" TabOrder="1"/><gdHead Font.Height="-12" Hint="Records"/>
        <cboMB035 Items_0="Item&#9;1" Items_1="Own&#9;2" DropDownCount="8"/>
        <Status Panels.Items_0.Text="Browse" Panels.Items_2.Width="80"/>
        <memolng Lines_0="Number" Lines_6="Name"/><miAdd Caption="&amp;Add" ImageIndex="0"/>
        <btnAdd Hint="Add" ImageIndex="0" Width="25"/></TfrmPkvi17>)",
                                                    dice));
}

// The replacement ends with its own closing tag, so two components land inside the list and the
// grid's settings follow it. A document without that closing tag stays as it was. The mutation
// comes second and can therefore hit the added parts too.
void DamageFormSettings(Suite& suite, Dice& dice) {
    suite.Execute(R"(UPDATE FORMSETTINGS SET DOCUMENT = replace(DOCUMENT, '</Components>', '
        <Component ID="edMB019"><Parent>tbsUDF</Parent><Height>21</Height><TabOrder>3</TabOrder>
          <Required>-1</Required><DisplayLabel>Note</DisplayLabel><MaxLength>20</MaxLength></Component>
        <Component ID="cboUDF04"><DCVisible>Y</DCVisible><Items>one</Items></Component></Components>
        <gdHead><Field ID="MB003"><Index>0</Index><DisplayWidth>9</DisplayWidth></Field></gdHead>'))");
    MutateColumn(suite, "FORMSETTINGS", "DOCUMENT", dice);
}

void DamageColourRules(Suite& suite, Dice& dice) {
    MutateColumn(suite, "ADMNH", "NH003", dice);
}

// The conditions are damaged in each run, the stored page in about one run of three.
void DamageSchemes(Suite& suite, Dice& dice) {
    MutateColumn(suite, "DOCUS", "VCONDITION", dice);
    if (dice.OneIn(3))
        MutateColumn(suite, "DOCUS", "ActivePage", dice);
}

// Touches neither files nor tables: the damaged document is handed over as the text of the
// program's call. Before the damage it holds two complete records, 2451 and 2452.
void DamageImport(Suite& suite, Dice& dice) {
    suite.Options.Call.Mode = 13;
    const QString document = ImportHead("MB019|UDF51") +
                             ImportRecord("2451", R"(MB019="退货" UDF51="12.5")") +
                             ImportRecord("2452", R"(MB019="second" UDF51="0")") + "</dataimport>";
    suite.Options.Call.Text = MutateText(document.toUtf8(), dice);
}

// One kind of damage. The name also becomes the end of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct Damage {
    const char* Name;
    void (*Apply)(Suite&, Dice&);
    // The program falls back on its defaults, instead of refusing to start.
    bool AlwaysStarts;
};

// Only damaged settings and language files may keep the program from starting, and then it has to
// say why.
constexpr Damage kDamages[] = {
    {"Settings", DamageSettings, false},        {"StoredSettings", DamageStoredSettings, true},
    {"GridView", DamageGridView, true},         {"Language", DamageLanguage, false},
    {"FormSettings", DamageFormSettings, true}, {"ColourRules", DamageColourRules, true},
    {"Schemes", DamageSchemes, true},           {"Import", DamageImport, true},
};

class MutatedText : public testing::TestWithParam<Damage> {};

TEST_P(MutatedText, GivesAMessageOrAFallback) {
    ForEachSeed(kMutationRounds, [](Dice& dice) {
        Suite suite(kEarlierBuild);
        AddSchemes(suite);
        suite.SetUserSetting("InputSettings003/IsColorManage", "True");
        suite.SetUserSetting("InputSettings002/IsKeepOnAdd", "False");
        // The program is stopped before the damage, so that the next launch, inside Tour, is what
        // reads it.
        suite.Stop();
        GetParam().Apply(suite, dice);

        // Tour stands on the left so that it runs for each kind of damage. Its false is accepted
        // only where AlwaysStarts is false.
        EXPECT_TRUE(Tour(suite, dice) || !GetParam().AlwaysStarts);
        suite.Stop();
        // No form may outlive the program, whichever way the tour ended.
        EXPECT_THAT(Screen().Forms(), IsEmpty());
        ExpectWholeRecords(suite);
    });
}

INSTANTIATE_TEST_SUITE_P(, MutatedText, testing::ValuesIn(kDamages),
                         [](const auto& damage) { return damage.param.Name; });

// Here the stored data is sound and the traffic is damaged on its way through the relay.
// Afterwards the server must still answer and its database must be intact.
TEST(MutatedFrames, HarmNeitherTheProgramNorTheServer) {
    ForEachSeed(kMutationRounds, [](Dice& dice) {
        Suite suite(kEarlierBuild);
        AddSchemes(suite);
        Relay relay(suite);
        suite.SetUserSetting("InputSettings003/IsColorManage", "True");
        // The tap owns a second set of dice, seeded once from the test's. However many frames
        // pass, they take no draws from the dice that steer Tour, so its moves do not depend on
        // the traffic. A frame of 1001 bytes is hit one time in 2, one of 1000 bytes one time in
        // 60.
        relay.SetTap([line = Dice(dice.Below(1'000'000))](QByteArray& frame, bool) mutable {
            // Packets of records are the large frames, and have the most to go wrong.
            if (line.OneIn(frame.size() > 1000 ? 2 : 60))
                frame = MutateBytes(frame, line);
        });
        // The result is not checked: damaged frames may well prevent a start. Tour still judges
        // the messages.
        Tour(suite, dice);
        suite.Stop();
        EXPECT_THAT(Screen().Forms(), IsEmpty());

        // The tap goes first, so that the checks below travel over an undamaged line.
        relay.SetTap({});
        EXPECT_NO_THROW(suite.Shell());
        EXPECT_EQ(suite.Query("PRAGMA integrity_check"), "ok");
    });
}

}  // namespace
}  // namespace tessor::kit::faults

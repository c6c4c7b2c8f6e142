// Long runs of random keys and clicks.
#include <QRegularExpression>

#include "kit/Monkey.h"
#include "kit/Relay.h"
#include "platform/core/Scope.h"
#include "scenarios/Faults.h"

namespace tessor::kit::faults {
namespace {

// What a user does wrong is refused with a message of its own; any other error is the program's.
void FailUnlessUsersMistake(const std::exception& error) {
    // "“x”不是有效的整数", "“x”不是字段“y”的有效数值": a value that its field cannot take.
    if (!QString(error.what()).contains(QRegularExpression("不是.*有效")))
        ADD_FAILURE() << "An error reached the user: " << error.what();
}

// Called between moves. A pending change may exist only while the record is being edited; if one
// is still counted outside editing, a save or a cancel has left it behind.
void WatchRecords(TClientDataSet& records) {
    EXPECT_TRUE(records.IsEditing() || records.ChangeCount() == 0) << "A change is on screen, but not stored";
    if (records.State() == dsInsert)
        Attempt([&] { GiveAccounts(records); });
}

enum class Trouble { None, AbruptEnd, BreakingLines };

// Draws the user, settings, modes and moves from one dice, so a run can be repeated from its seed.
void UseAtRandom(Dice& dice, int moves, Trouble trouble) {
    // A repeated entry is drawn more often: ADMIN fills three of the four places.
    constexpr const char* kUsers[] = {"ADMIN", "ADMIN", "ADMIN", "CLERK"};
    constexpr int kModes[] = {0, 0, 0, 1, 3, 7, 8, 12};
    Suite suite(kEarlierBuild);
    std::optional<Relay> relay;
    if (trouble == Trouble::BreakingLines)
        relay.emplace(suite);
    suite.Options.User = dice.Pick(kUsers);
    suite.Options.InterfaceLanguage = static_cast<suite::Language>(dice.Below(3));
    suite.SetUserSetting("InputSettings003/IsColorManage", dice.OneIn(3) ? "False" : "True");
    AddSchemes(suite, suite.Options.User);
    const ScopedValue watched(Application().OnException, FailUnlessUsersMistake);
    if (relay) {
        // A cut line raises "cut", which the watcher would count as a failure because the text
        // does not match 不是…有效, so it is switched off here.
        Application().OnException = {};
        // The line gets dice of its own, seeded from the run's; however often the tap is called,
        // the monkey's sequence does not shift.
        relay->SetTap([line = Dice(dice.Below(1'000'000))](QByteArray&, bool) mutable {
            if (line.OneIn(120))
                throw Exception("cut");
        });
    }

    Monkey monkey(dice);
    monkey.OnIdle = [&] {
        for (const TForm* form : Screen().Forms()) {
            if (TClientDataSet* records = RecordsOf(*form))
                WatchRecords(*records);
        }
        // Drawn before the launch below, so that a program started here opens in the new mode.
        suite.Options.Call.Mode = dice.Pick(kModes);
        if (!suite.Shell().HasOpenProgram())
            Guard([&] { suite.Launch(); });
    };
    if (trouble == Trouble::AbruptEnd)
        monkey.OnLastMove = [&] { suite.Stop(); };
    monkey.Run(moves);
    suite.Stop();

    EXPECT_THAT(Screen().Forms(), IsEmpty());
    EXPECT_EQ(Screen().Cursor(), crDefault);
    ExpectWholeRecords(suite);
}

TEST(RandomUse, LeavesOnlyWholeRecords) {
    ForEachSeed(2, [](Dice& dice) { UseAtRandom(dice, 800, Trouble::None); });
}

TEST(RandomUse, OutlastsLinesThatBreak) {
    ForEachSeed(2, [](Dice& dice) { UseAtRandom(dice, 250, Trouble::BreakingLines); });
}

TEST(RandomUse, MayBeEndedByTheShellAtAnyMoment) {
    // From 1 to 60 moves, so there is a last one to end in.
    ForEachSeed(6, [](Dice& dice) { UseAtRandom(dice, 1 + dice.Below(60), Trouble::AbruptEnd); });
}

}  // namespace
}  // namespace tessor::kit::faults

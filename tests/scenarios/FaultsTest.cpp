// The server, the program, the database and the folder fail, and nothing is lost.
#include <sys/prctl.h>

#include <QDirIterator>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include "kit/FilePowers.h"
#include "kit/Monkey.h"
#include "kit/Relay.h"
#include "platform/core/Scope.h"
#include "platform/core/Waiting.h"
#include "platform/data/Provider.h"
#include "platform/remote/Wire.h"
#include "platform/system/Files.h"
#include "scenarios/Faults.h"
#include "suite/server/Database.h"

namespace tessor::kit::faults {
namespace {

// Fixture for the faults that strike a running window. Whatever a test breaks, the database it
// leaves behind must still pass the check for whole records.
class Faults : public testing::Test {
protected:
    // Runs before the members are destroyed, while the sample's database can still be read.
    void TearDown() override { ExpectWholeRecords(suite); }

    QString TypedVoucherType() const { return suite.Find<TEdit>("edMB003").Text(); }

    Suite suite{kEarlierBuild};
    DialogScript dialogs;
};

// The server ------------------------------------------------------------------------------------------------

class KilledServer : public Faults {
protected:
    // At the next call of that member: before the server hears of it, or when it has done the work.
    void KillAt(const QString& member, bool afterWork) {
        const auto server = static_cast<pid_t>(suite.ServerProcessId());
        // The tap remembers in due that the request was seen. With afterWork false the request
        // itself triggers the kill and never arrives; with true the request passes and the kill
        // waits for the reply, when the work is done but the window has not heard of it.
        relay.SetTap([=, due = false](QByteArray& frame, bool isReply) mutable {
            due = due || (!isReply && wire::DecodeRequest(frame).Member == member);
            if (due && isReply == afterWork) {
                // SIGKILL cannot be caught, so the server gets no chance to tidy up or to say
                // goodbye.
                kill(server, SIGKILL);
                // The exception keeps the frame from being passed on, so the window meets a broken
                // line instead of an answer.
                throw Exception("killed");
            }
        });
    }

    void Revive() {
        suite.Stop();
        // The old tap still has due set and would throw at a frame of the next round, so it has to
        // go before the server is started again.
        relay.SetTap({});
        suite.KillServer();
        // The settings are kept from before the new server starts and written back afterwards, so
        // that what the start changes in them does not last and the window goes on connecting as
        // before.
        const QByteArray settings = ReadFile(suite.Path("WelkorC.ini"));
        suite.StartServer();
        WriteFile(suite.Path("WelkorC.ini"), settings);
    }

    // Taking the texts also empties the list, so a later check sees just the boxes that came after
    // this one. Contains allows for further messages beside the one about the application server.
    void ExpectToldOfLoss() { EXPECT_THAT(dialogs.TakeTexts(), Contains(Says("应用服务器"))); }

    // Stands between the window and the server and hands the frames of both directions to the tap.
    Relay relay{suite};
};

TEST_F(KilledServer, DuringAQueryIsReported) {
    dialogs.AcceptAll();
    for (const char* member : {provider::kDataRequest, provider::kOpen, "GetRecCount"}) {
        SCOPED_TRACE(member);
        suite.Start();
        // Set after the start, or the calls that the start itself makes could set off the kill.
        KillAt(member, true);
        QueryAll(suite, dialogs);
        ExpectToldOfLoss();

        // This key brings no message although the server is gone, whereas F5, which begins a
        // record, tells of the loss again.
        Press(suite.Form(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_THAT(dialogs.TakeTexts(), IsEmpty());
        Press(suite.Form(), Qt::Key_F5);
        ExpectToldOfLoss();
        ExpectCleanClose(suite, dialogs);
        Revive();
    }
}

TEST_F(KilledServer, DuringAFetchKeepsTheFetchedRecords) {
    dialogs.AcceptAll();
    TForm& form = suite.Start();
    KillAt(provider::kNextPacket, true);
    // The first press loses the server in the middle of the fetch; the second finds the line
    // already dead and must not cost the fetched records either.
    for (int presses = 0; presses < 2; ++presses)
        Press(form, Qt::Key_E, Qt::ControlModifier);
    ExpectToldOfLoss();

    Press(form, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2401");
    ExpectCleanClose(suite, dialogs);
}

TEST_F(KilledServer, DuringASaveLeavesTheTypedValuesOnScreen) {
    dialogs.AcceptAll();
    // Stored is the voucher type and FLAG found in the database afterwards. FLAG goes up by one
    // with a save, so 9101|1 is the untouched record and 9102|2 one that was saved although the
    // window never got the answer.
    const struct {
        const char* Member;
        bool AfterWork;
        const char* Stored;
    } kMoments[] = {{"Select", false, "9101|1"},
                    {provider::kApplyChanges, false, "9101|1"},
                    {provider::kApplyChanges, true, "9102|2"}};
    for (const auto& [member, afterWork, stored] : kMoments) {
        SCOPED_TRACE(testing::Message() << member << ' ' << afterWork);
        TForm& form = suite.Start();
        TypeVoucherType(suite);
        KillAt(member, afterWork);
        for (int tries = 0; tries < 2; ++tries) {
            Press(form, Qt::Key_F12);
            // Only a save that went out may have been stored; the second never leaves.
            using Told = testing::Matcher<QString>;
            // For kApplyChanges this is true at the first try and false at the second. For Select
            // it is false at both, since the line broke before the save itself was sent.
            const bool mayBeStored = QString(member) == provider::kApplyChanges && tries == 0;
            const Told aboutTheSave =
                mayBeStored ? Told(Says("更改可能已经保存")) : Told(testing::Not(Says("可能已经保存")));
            EXPECT_THAT(dialogs.TakeTexts(), Contains(testing::AllOf(Says("应用服务器"), aboutTheSave)));
            EXPECT_TRUE(IsEditing(suite));
            EXPECT_EQ(TypedVoucherType(), "9102");
        }

        // Yes asks to save before closing. That save fails as well, so the window has to stay open
        // with the typed value in it.
        dialogs.Answer(mrYes);
        CloseWindow(form);
        ASSERT_FALSE(suite.IsClosed());
        EXPECT_EQ(TypedVoucherType(), "9102");
        ExpectCleanClose(suite, dialogs);
        // Asked of the database rather than of the window, which still showed the typed value
        // whether or not it was stored.
        EXPECT_EQ(suite.Setting("2401", "MB003,FLAG"), stored);
        Revive();
    }
}

TEST_F(KilledServer, AfterASaveWentOutSaysInTheLanguageThatItMayBeStored) {
    const std::pair<Language, const char*> kTexts[] = {
        {Language::Simplified, "更改可能已经保存，重新打开窗口即可看到。"},
        {Language::Traditional, "更改可能已經保存，重新打開窗口即可看到。"},
        {Language::English, "The changes may have been stored; opening the window again shows them."},
    };
    dialogs.AcceptAll();
    for (const auto& [language, text] : kTexts) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        // Set before the start, so that the window opens in this language.
        suite.Options.InterfaceLanguage = language;
        TForm& form = suite.Start();
        TypeVoucherType(suite);
        // The server is killed after it has applied the change, the case in which the window
        // cannot know the outcome.
        KillAt(provider::kApplyChanges, true);
        Press(form, Qt::Key_F12);
        EXPECT_THAT(dialogs.TakeTexts(), Contains(Says(text)));
        ExpectCleanClose(suite, dialogs);
        Revive();
    }
}

TEST_F(KilledServer, DuringAnAddOrADeleteChangesNothing) {
    dialogs.AcceptAll();
    TypeNewRecord(suite.Start());
    // Set once the record is typed, so that the kill strikes at the save. The server never hears
    // of the new record.
    KillAt(provider::kApplyChanges, false);
    Press(suite.Form(), Qt::Key_F12);
    ExpectToldOfLoss();
    EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2451");
    EXPECT_EQ(TypedVoucherType(), "9102");
    ExpectCleanClose(suite, dialogs);
    Revive();

    // A delete that went out may have been done, whether or not it was: it is not said to have failed.
    for (const auto& [afterWork, count] : {std::pair{false, "50"}, {true, "49"}}) {
        SCOPED_TRACE(afterWork);
        suite.Start();
        KillAt(provider::kApplyChanges, afterWork);
        Press(suite.Form(), Qt::Key_F8);
        const QStringList told = dialogs.TakeTexts();
        EXPECT_THAT(told, Contains(testing::AllOf(Says("应用服务器"), Says("更改可能已经保存"))));
        EXPECT_THAT(told, testing::Not(Contains(Says("删除失败"))));
        // The window cannot tell whether the delete was done, so it goes on showing the record.
        EXPECT_EQ(suite.Find<TEdit>("edMB002").Text(), "2401");
        ExpectCleanClose(suite, dialogs);
        // The first round leaves all 50 records in place, so the second starts from the full
        // sample and ends at 49.
        EXPECT_EQ(suite.Query("SELECT count(*) FROM PKVMB"), count);
        Revive();
    }
}

// Nothing typed after it could be stored.
TEST_F(KilledServer, WhenAChangeBeginsIsToldAndTheChangeDoesNotBegin) {
    dialogs.AcceptAll();
    TForm& form = suite.Start();
    TypeVoucherType(suite);
    Press(form, Qt::Key_F12);
    // The line breaks at the reply to this call, which F7 makes before editing begins. F5 then
    // meets a line that is already broken, and both must bring exactly one message.
    KillAt("Whatis", true);
    for (const int key : {Qt::Key_F7, Qt::Key_F5}) {
        Press(form, key);
        EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says("应用服务器"))) << key;
        EXPECT_FALSE(IsEditing(suite)) << key;
    }
    ExpectCleanClose(suite, dialogs);
}

TEST_F(Faults, ServerThatEndedWhileTheWindowWaitedIsNotSaidToHaveStoredTheNextSave) {
    suite.StartServer();
    TForm& form = suite.Start();
    TypeVoucherType(suite);
    // Leaving the edit has the voucher type checked while the server still answers, so that the
    // save is what meets the closed line.
    Press(form, Qt::Key_Tab);
    // The line is closed before the save would go out.
    suite.KillServer();
    dialogs.AcceptAll();
    Press(form, Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(),
                ElementsAre(testing::AllOf(Says("应用服务器"), testing::Not(Says("可能已经保存")))));
    ExpectCleanClose(suite, dialogs);
}

// The cursor that the window shows while the relay holds back the answer to a member.
class SlowServer : public Faults {
protected:
    // Both lists hold the cursor as it was when a reply passed through the relay.
    struct Seen {
        std::vector<TCursor> Quick;  // at the other answers
        std::vector<TCursor> Late;   // after the member's answer has been held back a while
    };

    // With `thenCut`, the line fails instead of giving the answer.
    void HoldBack(const QString& slowMember, bool thenCut = false) {
        // The member is kept from the request for the reply that follows, since the name is
        // decoded from requests alone. This relies on calls going one at a time.
        relay.SetTap([=, this, member = QString()](QByteArray& frame, bool isReply) mutable {
            if (!isReply) {
                member = wire::DecodeRequest(frame).Member;
                return;
            }
            // Three times the moment after which the wait cursor is due, so that it has ample time
            // to appear.
            if (member == slowMember)
                QThread::msleep(3 * Waiting::kMomentMs);
            // Locked after the sleep, so that Take is not held up by it.
            const std::scoped_lock lock(mutex_);
            (member == slowMember ? seen_.Late : seen_.Quick).push_back(Screen().Cursor());
            // The cursor has been noted by now, so a call that is cut off leaves its entry in Late
            // too.
            if (member == slowMember && thenCut)
                throw Exception("cut");
        });
    }

    // Empties the lists as it reads them, so that the next call reports only what came since.
    Seen Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(seen_, {});
    }

    Relay relay{suite};

private:
    // Guards seen_, which the relay's tap fills and the test reads.
    std::mutex mutex_;
    Seen seen_;
};

TEST_F(SlowServer, ShowsTheWaitCursorOnlyAfterAMomentOfWaiting) {
    TForm& form = suite.Start();
    HoldBack(provider::kApplyChanges);
    TypeVoucherType(suite);
    Press(form, Qt::Key_F12);
    const Seen seen = Take();
    // A busy machine may keep one of them past the moment.
    EXPECT_THAT(seen.Quick, Contains(crDefault));
    // Exactly one entry: the save sent a single request of this kind.
    EXPECT_THAT(seen.Late, ElementsAre(crHourGlass));
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_EQ(suite.Setting("2401", "MB003"), "9102");

    // The save above stored 9102, so another type is needed for there to be a change to save.
    TypeVoucherType(suite, "9101");
    HoldBack(provider::kApplyChanges, true);
    dialogs.AcceptAll();
    Press(form, Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(), Contains(Says("更改可能已经保存")));
    EXPECT_THAT(Take().Late, ElementsAre(crHourGlass));
    // The cursor must also come back when the wait ends in an error.
    EXPECT_EQ(Screen().Cursor(), crDefault);
    ExpectCleanClose(suite, dialogs);
}

// The program -----------------------------------------------------------------------------------------------

TEST(KilledProgram, HasStoredEachRecordWholeOrNotAtAll) {
    // Enough records that the import is still running when the program is killed.
    constexpr int kRecords = 60;
    ForEachSeed(3, [](Dice& dice) {
        const SampleHome home;
        QString document = ImportHead("MB019|UDF01");
        // The bare K gives the list a first entry, so that the others can all be added with a
        // leading comma. It is not greater than 'K' and so stays out of the queries below.
        QString types = "INSERT INTO CMSMQ VALUES ('K', '', '24', '')";
        QStringList whole;
        for (int record = 0; record < kRecords; ++record) {
            // K100 to K159 have the same length, so sorting them as text gives the order of the
            // import.
            const QString type = QString("K%1").arg(100 + record);
            // The type repeated to 240 characters goes into two fields, so a record stored in part
            // would differ from the expected row.
            const QString remark = type.repeated(60);
            types += ", ('" + type + "', '', '24', '')";
            document += ImportRecord(type, QString(R"(MB019="%1" UDF01="%1")").arg(remark));
            whole << QString("%1|9102|%2|%2").arg(type, remark);
        }
        home.Execute(types);
        const auto stored = [&] {
            return home.Rows("SELECT MB002, MB003, MB019, UDF01 FROM PKVMB WHERE MB002 > 'K' ORDER BY MB002");
        };

        // A connection of its own watches the table while the program writes. The count takes off
        // the 50 records of the sample.
        suite::Database watcher(home.DatabasePath());
        const auto count = [&] { return watcher.SelectValue("SELECT count(*) - 50 FROM PKVMB").ToInt(); };
        QProcess shell;
        // Linux then kills the program if the test that started it dies first, so none is left
        // running. The setting is made in the child and survives the exec.
        shell.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        shell.setProcessChannelMode(QProcess::ForwardedChannels);
        shell.start(
            ProgramPath("tessor-shell"),
            QStringList{"--home", home.Path(), "--mode", "13", "--param", document + "</dataimport>"} +
                (kEarlierBuild ? QStringList{"--earlier"} : QStringList()));
        // At least one save and at most about half of the 60, so that the kill comes in the middle
        // of the import.
        const int saves = 1 + dice.Below(kRecords / 2);
        ASSERT_TRUE(WaitUntil([&] { return count() >= saves; }, 90'000));
        // A random pause of up to 20 ms moves the kill to different points within a save.
        QThread::usleep(dice.Below(20'000));
        shell.kill();
        // The process must be gone before the database is read, or it could still be writing.
        shell.waitForFinished();

        // More may be stored than was counted, since saving went on until the kill.
        EXPECT_GE(stored().size(), saves);
        // What is stored must be an unbroken beginning of the import. With 17 records, for
        // example, these are K100 to K116, all complete.
        EXPECT_EQ(stored(), whole.mid(0, stored().size()));
        ExpectWholeRecords(home);
        // No lock is left behind.
        home.Execute("DELETE FROM PKVMB WHERE MB002 > 'K'");
    });
}

TEST_F(Faults, ShellMayEndTheProgramUnderItsDialogs) {
    const auto press = [&](int key) { Press(suite.Form(), key); };
    const auto inQuery = [](TForm& query) { Click(*query.Find<TControl>("btnInsert")); };
    // These functions open a dialog and return only when it has ended, so the program is closed
    // while their calls are still in progress.
    const std::pair<const char*, std::function<void()>> kDialogs[] = {
        {"delete", [&] { press(Qt::Key_F8); }},
        {"query", [&] { press(Qt::Key_F6); }},
        {"scheme name", [&] { press(Qt::Key_F6); }},
        {"lookup", [&] { TypeVoucherType(suite), press(Qt::Key_F2); }},
        {"refusal", [&] { TypeVoucherType(suite, "9999"), press(Qt::Key_Tab); }},
        {"close query", [&] { TypeVoucherType(suite), CloseWindow(suite.Form()); }},
    };
    // Toggled before use, so the first, third and fifth dialogs have the whole suite stopped
    // underneath them, and the others just the form closed.
    for (bool frees = false; const auto& [name, open] : kDialogs) {
        SCOPED_TRACE(name);
        suite.Start();
        suite.Notifications.clear();
        frees = !frees;
        // The scheme name is asked for from within the query dialog, so this click is queued ahead
        // of the step that closes the program.
        if (QString(name) == "scheme name")
            dialogs.Run(inQuery);
        dialogs.Run([&](TForm&) {
            suite.Controller().CloseForm(false);
            EXPECT_TRUE(suite.IsClosed());
            // The shell must hear of the closing in this order, while the dialog is still on the
            // stack.
            EXPECT_THAT(suite.Notifications, ElementsAre(ncFormClosed, ncFormHidden, ncFormDestroyed));
            if (frees)
                suite.Stop();
        });
        open();
        EXPECT_THAT(Screen().Forms(), IsEmpty());
        // Still three once the dialog has returned: unwinding must not send a notification twice.
        EXPECT_EQ(suite.Notifications.size(), 3u);
        // The typed voucher type is dropped without being stored.
        EXPECT_EQ(suite.Setting("2401", "MB003,FLAG"), "9101|1");
    }
}

// Other users -----------------------------------------------------------------------------------------------

class TwoUsers : public Faults {
protected:
    TwoUsers() {
        // Set before the start, so that this window opens on the same record as the clerk's.
        suite.Options.Call.Text = "PKVMB.MB002='2441'";
        suite.Start();
        // The clerk's own record, in a window of the clerk's.
        clerk = &suite.Shell().NewController();
        // The clerk's window starts from the shell's own parameters with just the user replaced,
        // so its saves carry CLERK as the modifier.
        Variant params = suite.Shell().InitParams();
        params.Put(0, "CLERK");
        clerk->Open(params);
        clerk->SetParam(VarArrayOf({Variant(), suite.Options.Call.Text}));
        ShowForm(ClerkForm());
    }

    TForm& ClerkForm() const { return *TForm::FromHandle(clerk->GetHandle()); }

    void ClerkSaves() {
        Press(ClerkForm(), Qt::Key_F7);
        Fill(*ClerkForm().Find<TEdit>("edMB003"), "9102");
        Press(ClerkForm(), Qt::Key_F12);
    }

    // The answer is for the question whether to delete. Its text is taken here so that it does not
    // turn up in a later check.
    void ClerkDeletes() {
        dialogs.Answer();
        Press(ClerkForm(), Qt::Key_F8);
        dialogs.TakeTexts();
    }

    // The caller must have typed 9102 already. Two boxes come, the reason and the failure, and the
    // record must stay in editing with the value kept.
    void ExpectSaveRefused(const QString& reason) {
        dialogs.Answer().Answer();
        Press(suite.Form(), Qt::Key_F12);
        EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says(reason), Says("保存失败")));
        EXPECT_TRUE(IsEditing(suite));
        EXPECT_EQ(TypedVoucherType(), "9102");
    }

    // Three boxes: the question, whose text does not matter here, then the reason and the failure.
    void ExpectDeleteRefused(const QString& reason) {
        dialogs.Answer().Answer().Answer();
        Press(suite.Form(), Qt::Key_F8);
        EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(testing::_, Says(reason), Says("删除失败")));
    }

    // Set from a reference that the shell returned; the fixture does not delete it.
    TDLLBaseController* clerk;
};

TEST_F(TwoUsers, LaterSaveAndDeleteDoNotOverwriteASave) {
    // The editing has to begin before the clerk saves, so that this window holds the record as it
    // was with FLAG 1.
    TypeVoucherType(suite);
    ClerkSaves();
    // Tried twice, since a first refusal must not make the second attempt overwrite the clerk's
    // values.
    for (int tries = 0; tries < 2; ++tries)
        ExpectSaveRefused("其他用户更改");
    dialogs.Answer();
    Press(suite.Form(), Qt::Key_Escape);
    dialogs.TakeTexts();
    // Giving up the change does not refresh the record, so the delete is still based on the old
    // FLAG and is refused too.
    ExpectDeleteRefused("其他用户更改");
    EXPECT_EQ(suite.Setting("2441", "MB003,MODIFIER,FLAG"), "9102|CLERK|2");

    QueryAll(suite, dialogs);
    // Record 2441 lies far down the 50, so a further packet is fetched before it is looked for.
    suite.Find<TClientDataSet>("cdsMain").GetNextPacket();
    ASSERT_TRUE(suite.Find<TDataSet>("cdsMain").Locate("MB002", "2441"));
    TypeVoucherType(suite, "9101");
    Press(suite.Form(), Qt::Key_F12);
    // FLAG went from 1 to 2 with the clerk's save and to 3 with this one, which is accepted
    // because the window has read the record anew.
    EXPECT_EQ(suite.Setting("2441", "MB003,MODIFIER,FLAG"), "9101|ADMIN|3");
}

TEST_F(TwoUsers, LaterSaveDoesNotBringADeletedRecordBack) {
    ClerkDeletes();
    ExpectDeleteRefused("其他用户删除");
    TypeVoucherType(suite);
    ExpectSaveRefused("其他用户删除");
    ExpectCleanClose(suite, dialogs);
    // An empty answer means that no such record exists: the refused save did not insert it again.
    EXPECT_EQ(suite.Setting("2441", "FLAG"), "");
}

TEST_F(TwoUsers, LaterAddOfTheSameTypeIsCorrectedAndSaved) {
    TypeNewRecord(suite.Form());
    TypeNewRecord(ClerkForm());
    // Both windows hold a new 2451, and the clerk's is stored first, so the other one meets an
    // existing key.
    Press(ClerkForm(), Qt::Key_F12);
    ExpectSaveRefused("已经存在");
    // Changing the type alone is enough; the rest of the refused record is still there to be
    // saved.
    Fill(suite.Find<TEdit>("edMB002"), "2452");
    Press(suite.Form(), Qt::Key_F12);
    EXPECT_EQ(suite.Query("SELECT MB002, CREATOR FROM PKVMB WHERE MB002 > '2450'"), "2451|CLERK;2452|ADMIN");
}

TEST_F(Faults, LockedDatabaseIsReadAndTakesTheSaveLater) {
    suite::Database other(suite.DatabasePath());
    // Other connections cannot write until the rollback, yet the window must still start and read,
    // which SQLite allows in its write-ahead log mode.
    other.RunScript("BEGIN EXCLUSIVE");
    TForm& form = suite.Start();
    TypeVoucherType(suite);
    dialogs.Answer().Answer();
    Press(form, Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says("锁定"), Says("保存失败")));
    EXPECT_EQ(TypedVoucherType(), "9102");

    other.RunScript("ROLLBACK");
    // The typed value is still there, so pressing the key again saves it without typing anything
    // anew.
    Press(form, Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB003"), "9102");
}

// With the server inside the shell, the window waits for a lock that another connection holds, and shows it.
TEST_F(Faults, AWaitForTheDatabasesLockShowsTheWaitCursor) {
    suite::Database other(suite.DatabasePath());
    TForm& form = suite.Start();
    // Typed before the lock is taken, so that the save is what has to wait.
    TypeVoucherType(suite);
    other.RunScript("BEGIN EXCLUSIVE");
    std::atomic<TCursor> seen = crDefault;
    // The key press below blocks this thread until the lock is gone, so another thread has to let
    // go of it. It looks 100 times at most, 20 ms apart, and after about two seconds gives up and
    // unlocks, so the test cannot hang.
    std::thread holder([&] {
        for (int tries = 0; tries < 100 && Screen().Cursor() != crHourGlass; ++tries)
            QThread::msleep(20);
        // Read before the rollback, because the cursor changes back once the save can go on.
        seen = Screen().Cursor();
        other.RunScript("ROLLBACK");
    });
    Press(form, Qt::Key_F12);
    // The thread uses local variables of the test and writes seen, so it must end before either is
    // relied on.
    holder.join();
    EXPECT_EQ(seen, crHourGlass);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_EQ(suite.Setting("2401", "MB003"), "9102");
}

// The folder ------------------------------------------------------------------------------------------------

// Until the scope ends nothing in the folder can be written, by root either, but the files that match.
class ReadOnlyFolder {
public:
    // The folder itself is in the list too, as its own permission decides whether files can be
    // created in it.
    explicit ReadOnlyFolder(const QString& folder, const QString& spared = "none") : paths_{folder} {
        for (QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext();) {
            if (!entries.next().contains(spared))
                paths_ << entries.filePath();
        }
        // The permissions change first and the powers go second, since root could otherwise write
        // in spite of the permissions. The destructor undoes the two in the opposite order.
        SetWritable(false);
        powerless_.emplace();
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)
    ~ReadOnlyFolder() {
        powerless_.reset();
        SetWritable(true);
    }

private:
    // Reading and entering folders stay allowed. When not writable, ReadOwner is merely given
    // twice and adds nothing.
    void SetWritable(bool writable) const {
        for (const QString& path : paths_)
            QFile::setPermissions(
                path, QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::ReadOwner));
    }

    QStringList paths_;
    // Optional, so that it can begin after the permissions are taken away and end before they are
    // given back.
    std::optional<WithoutFilePowers> powerless_;
};

TEST_F(Faults, DatabaseThatWasReadOnlyTakesTheSaveOnceItIsWritable) {
    // The path is that of a file, which has no entries to walk through, so just the database file
    // becomes read-only. The optional lets it end in the middle of the test.
    std::optional<ReadOnlyFolder> readOnly(std::in_place, suite.DatabasePath());
    TForm& form = suite.Start();
    TypeVoucherType(suite);
    dialogs.Answer().Answer();
    Press(form, Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says("只读"), Says("保存失败")));

    readOnly.reset();
    Press(form, Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(), IsEmpty());
    EXPECT_EQ(suite.Setting("2401", "MB003,FLAG"), "9102|2");
    ExpectCleanClose(suite, dialogs);
}

TEST_F(Faults, ReadOnlyInstallationSaysWhyItCannotStart) {
    const ReadOnlyFolder readOnly(suite.Path());
    // The start fails with an exception whose text names the folder and says that it is read-only.
    EXPECT_THAT(ErrorOf([&] { suite.Start(); }), testing::AllOf(Says(suite.Path()), Says("只读")));
}

TEST_F(Faults, ReadOnlyFolderWithAWritableDatabaseRefusesOnlyFiles) {
    const NoDesktop noDesktop;
    // As a server would, it keeps the database's log files in being.
    suite::Database server(suite.DatabasePath());
    // The first read makes SQLite create the log files, which must happen while the folder still
    // accepts new ones.
    server.SelectValue("SELECT count(*) FROM PKVMB");
    // The database and its log files have .sqlite in their names and stay writable, while nothing
    // new can be created beside them.
    const ReadOnlyFolder readOnly(suite.Path(), ".sqlite");

    suite.Start();
    dialogs.AcceptAll();
    // All three commands write a file in the installation, so they must be refused with a message
    // that names the folder.
    for (const char* command : {"NG", "miTable2Excel", "miTable2Excel2"}) {
        ClickMenu(suite.Find<TMenuItem>(command));
        EXPECT_THAT(dialogs.TakeTexts(), Contains(Says(suite.Path()))) << command;
    }

    // A refusal is logged, or would be.
    TypeVoucherType(suite);
    // A FLAG raised from outside looks like another user's save, which brings on the refusal.
    // Setting it back to 1 below lets the same typed change through.
    suite.Execute("UPDATE PKVMB SET FLAG = 2 WHERE MB002 = '2401'");
    Press(suite.Form(), Qt::Key_F12);
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says("其他用户更改"), Says("保存失败")));
    suite.Execute("UPDATE PKVMB SET FLAG = 1 WHERE MB002 = '2401'");
    Press(suite.Form(), Qt::Key_F12);
    EXPECT_EQ(suite.Setting("2401", "MB003"), "9102");
    ExpectCleanClose(suite, dialogs);
}

TEST_F(Faults, CopiedInstallationWorksInTheFolderOfTheCopy) {
    const QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath("copy");
    for (QDirIterator entries(suite.Path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        // The part of the path after the installation's folder is put behind the copy's:
        // <home>/a/b becomes <copy>/a/b.
        const QString target = copy + entries.next().mid(suite.Path().size());
        // The parent folder is made first for files too, so the copying does not depend on the
        // order in which the entries come.
        ASSERT_TRUE(entries.fileInfo().isDir()
                        ? QDir().mkpath(target)
                        : QDir().mkpath(ExtractFilePath(target)) && QFile::copy(entries.filePath(), target));
    }
    suite.Options.Home = copy;

    suite.Start();
    dialogs.Answer(mrNo);
    ClickMenu(suite.Find<TMenuItem>("miTable2Excel2"));
    EXPECT_THAT(dialogs.TakeTexts(), ElementsAre(Says(copy + "/c_Data/ADMIN/PKVI17_")));
    ClickMenu(suite.Find<TMenuItem>("NG"));
    EXPECT_TRUE(QFileInfo::exists(copy + "/c_Data/ADMIN/PKVI17C.ugs"));
    // Had a path of the first installation been used anywhere, the export or the other command
    // would have made this folder there.
    EXPECT_FALSE(QFileInfo::exists(suite.Path("c_Data/ADMIN")));
    ExpectCleanClose(suite, dialogs);
}

}  // namespace
}  // namespace tessor::kit::faults

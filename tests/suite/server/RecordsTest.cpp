// The client data set and the application server together, in one process and over a socket.
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <random>

#include "platform/data/Provider.h"
#include "suite/server/Client.h"
#include "suite/server/Database.h"

namespace tessor {
namespace {

using testing::ElementsAre;

enum class Line { InProcess, Socket };

// Every test runs once for each Line. Members are built in the order written: the language is set
// before a server is started, and home exists before the classes and the port that are made from
// it. A server process is started for Socket only.
class Records : public testing::TestWithParam<Line> {
protected:
    // The clients' language, which they tell a server in another process, and which one in this process
    // hears.
    const ThreadLanguage english{Language::English};
    SampleHome home;
    const suite::ServerClasses classes{home.Path()};
    const int port = GetParam() == Line::Socket ? home.StartServer() : Client::kInProcess;
};

INSTANTIATE_TEST_SUITE_P(Over, Records, testing::Values(Line::InProcess, Line::Socket), [](const auto& test) {
    return test.param == Line::Socket ? "Socket" : "InProcess";
});

TEST_P(Records, ComeInPacketsWithTheirNames) {
    Client client(port);
    ASSERT_EQ(client.Login, 0);
    // The two calls spell the method name differently, and both must be understood.
    EXPECT_EQ(client.Server.Call("WhatIs", "SQLTYPE"), Variant(0));
    EXPECT_EQ(client.Server.Call("Whatis", "TODAY").ToText().size(), 8);

    client.Records->Open();
    EXPECT_EQ(client.Records->RecordCount(), 40);
    // The server counts the whole result of 50 although only 40 records have been fetched. The
    // remaining 10 come in the second packet, and a third is empty.
    EXPECT_EQ(client.Server.Call("GetRecCount"), Variant(50));
    EXPECT_EQ(client.Records->GetNextPacket(), 10);
    EXPECT_EQ(client.Records->GetNextPacket(), 0);
    const QStringList rows = client.Rows({"MB002", "MB002C", "MB003C", "MB009C", "MB006C", "MB013C"});
    EXPECT_EQ(rows.first(), "2401|华东销退单|记账凭证|销售费用||");
    EXPECT_EQ(rows.last(), "2450|深圳寄售退|记账凭证|销售费用|发出商品|");
}

TEST_P(Records, AreQueriedInDialectZero) {
    // The conditions use SQL Server's dialect, which SQLite does not share: SUBSTRING, TOP,
    // DEMO..CMSMQ, and "+" for joining texts. In one case "+" must do both: MB002+MB003 joins to
    // '24019101', while FLAG+FLAG adds up to 2. A RowLimit of 0 sets no limit.
    const struct {
        const char* Where;
        const char* OrderBy;
        int RowLimit;
        const char* Types;
    } kCases[] = {
        {"1=2", "MB001,MB002,MB020", 0, ""},
        {"all", "PKVMB.MB002 desc", 2, "2450 2449"},
        {" (PKVMB.MB002 <= '2402' ) OR ( A.MQ002  = '深圳折让单') ", "", 0, "2401 2402 2448"},
        {"(A.MQ002 like '华东%')\r\n  AND (PKVMB.MB003 = '9102') -- why not", "", 0, "2403"},
        {"(SUBSTRING(PKVMB.CREATE_DATE ,1,8 ) = '20240305')", "PKVMB.MB003 desc", 3, "2443 2448 2441"},
        {"SUBSTRING(MB002,1,4)+'-'+SUBSTRING(MB003,1,4)='2403-9102'", "", 0, "2403"},
        {"MB002+MB003='24019101' and FLAG+FLAG=2", "", 0, "2401"},
        {"MB002=(select top 1 MQ001 from DEMO..CMSMQ where MQ003='24' order by MQ001)", "", 0, "2401"},
    };
    Client client(port);
    for (const auto& [where, orderBy, rowLimit, types] : kCases) {
        // Set for every case, 0 included, because the limit lasts in the session and would cut the
        // next case short.
        client.Server.Call("SetTopRow", rowLimit);
        client.Query(where, orderBy);
        EXPECT_EQ(client.Rows({"MB002"}).join(' '), types) << where;
    }

    // A limit of 45 lies above the packet size of 40, so the count is that of the limited result
    // and not of the records fetched.
    client.Server.Call("SetTopRow", 45);
    client.Query("A.MQ002 <> ''");
    EXPECT_EQ(client.Server.Call("GetRecCount"), Variant(45));
    client.Server.Call("SetTopRow", 0);
    // 2404 to 2450 are 47 records, all counted now that the limit is lifted.
    client.Query("MB002 > '2403'");
    EXPECT_EQ(client.Server.Call("GetRecCount"), Variant(47));
}

TEST_P(Records, CannotBeChangedByACondition) {
    Client client(port);
    // "1=1) OR (1=1" balances only inside another pair of brackets; it must be refused because it
    // would close the pair around the condition. The checks ask only that there is an error,
    // whatever its wording.
    for (const char* where : {"1=1; DELETE FROM PKVMB", "1=1) ; DELETE FROM PKVMB WHERE (1=1", "1=1) OR (1=1",
                              "MB002 IN (DELETE FROM PKVMB RETURNING MB002)", "1=1 /*", "NOSUCH = 1"})
        EXPECT_NE(ErrorOf([&] { client.Query(where); }), "(nothing)") << where;
    EXPECT_NE(ErrorOf([&] { client.Query("", "MB002; DROP TABLE PKVMB"); }), "(nothing)");

    // Here the semicolon and the dashes are inside a quoted text and mean nothing special. Finding
    // all 50 records also shows that none of the conditions above deleted any.
    client.Query("MB019 <> '; DELETE FROM PKVMB --'");
    EXPECT_EQ(client.Rows({"MB002"}).size(), 50);
}

TEST_P(Records, AConditionTheDatabaseRefusesIsWordedForTheClient) {
    // Each AND nests the expression one level deeper, so 1200 of them pass the limit of 1000.
    const QString deep = "1=1" + QString(" AND 1=1").repeated(1200);
    const struct {
        Language Speaks;
        const char* TooDeep;
        const char* NoColumn;
    } kRefusals[] = {
        {Language::Simplified, "条件太复杂：嵌套不能超过1000层。", "没有“NOSUCH”这一列。"},
        {Language::Traditional, "條件太複雜：嵌套不能超過1000層。", "沒有“NOSUCH”這一列。"},
        {Language::English, "The condition is too complex: it may nest no deeper than 1000 levels.",
         "There is no column \"NOSUCH\"."},
    };
    for (const auto& [language, tooDeep, noColumn] : kRefusals) {
        // Set before the Client is made, because the language is told to the server when
        // connecting.
        const ThreadLanguage speaks(language);
        Client client(port);
        EXPECT_EQ(ErrorOf([&] { client.Query(deep); }), tooDeep);
        EXPECT_EQ(ErrorOf([&] { client.Query("NOSUCH = 1"); }), noColumn);
    }
}

TEST_P(Records, AreAddedEditedAndDeleted) {
    Client client(port);
    client.Records->Open();
    // The remark has an apostrophe and a character that takes two UTF-16 units; both must come
    // back unchanged.
    client.Add("2451", "O'K 𠀀");
    client.Edit("2401", "一");
    client.Delete("2402");
    EXPECT_EQ(client.Save(), "");
    // Add sets neither MB049 nor UDF51, so their N and 0 were filled in on the way to the
    // database.
    EXPECT_EQ(home.Setting("2451", "MB019,FLAG,MB037,MB049,UDF51"), "O'K 𠀀|1||N|0");
    EXPECT_EQ(home.Setting("2402", "MB002"), "");

    // A column that this client left alone keeps what was put there behind its back.
    home.Execute("UPDATE PKVMB SET MB050 = 'Y' WHERE MB002 = '2401'");
    // Edits again without a new query. FLAG has gone from 1 to 2 to 3, which works only if the
    // first save also renewed what the client takes for the stored record.
    client.Edit("2401", "二");
    client.Edit("2451", "三");
    EXPECT_EQ(client.Save(), "");
    EXPECT_EQ(home.Setting("2401", "MB019,FLAG,MB050"), "二|3|Y");

    // The saves have made the open result neither skip nor repeat a row.
    QStringList types = client.Rows({"MB002"});
    // Sorted because the added record does not stand in the order of its type within the data set.
    types.sort();
    EXPECT_EQ(types, home.Rows("SELECT MB002 FROM PKVMB ORDER BY 1"));
}

TEST_P(Records, ChangedByAnotherUserAreRefused) {
    Client first(port);
    Client second(port);
    first.Records->Open();
    second.Records->Open();
    // Raises FLAG of 2401 from 1 to 2 in the database, while the second client still holds the
    // record with 1.
    first.Edit("2401", "first");
    first.Delete("2402");
    ASSERT_EQ(first.Save(), "");

    second.Edit("2401", "second");
    second.Edit("2402", "second");
    second.Edit("2403", "second");
    // The joined text is not needed here; the refusals are compared one at a time below.
    second.Save();
    EXPECT_THAT(second.Refusals,
                ElementsAre("Another user has changed this record. Query it again, then retry.",
                            "Another user has deleted this record."));
    // The edit of 2403 conflicts with nothing, yet it is not stored either: one refusal undoes the
    // whole save.
    EXPECT_EQ(home.Query("SELECT count(*) FROM PKVMB WHERE MB019 = 'second'"), "0");

    // Drops the three pending edits, so that the next save sends the deletion alone. It is refused
    // too, as this copy of 2401 is still the old one.
    second.Records->CancelUpdates();
    second.Delete("2401");
    EXPECT_NE(second.Save(), "");
    // Fetches 2401 anew with FLAG 2, which the edit below raises to 3.
    second.Query("");
    second.Edit("2401", "second");
    EXPECT_EQ(second.Save(), "");
    EXPECT_EQ(home.Setting("2401", "MB019,FLAG"), "second|3");
}

TEST_P(Records, RefusedAreCorrectedAndSentAgain) {
    Client client(port);
    // Matches nothing, but opens the data set with its fields, which is all that adding needs.
    client.Query("1=2");
    client.Add("2451");
    client.Add("2401", "typed");
    EXPECT_EQ(client.Save(), "This document type has its setting already.");
    // 2451 was acceptable but went in the same save as the duplicate 2401, so it was not stored.
    EXPECT_EQ(home.Setting("2451", "MB002"), "");

    // A refused record stays in the data set with its changes, ready to be corrected.
    ASSERT_TRUE(client.Records->Locate("MB002", "2401"));
    client.Records->Edit();
    client.Set("MB002", "2452");
    {
        suite::Database other(home.DatabasePath());
        // Holds the database's write lock on another connection until the block ends. The refusal
        // must leave the pending changes as they are, because the same ones are stored by the save
        // that follows.
        const suite::Transaction lock(other);
        EXPECT_EQ(client.Save(), "The database is locked. Try again in a moment.");
    }
    EXPECT_EQ(client.Save(), "");
    EXPECT_EQ(home.Query("SELECT MB002, MB019 FROM PKVMB WHERE MB002 > '2450'"), "2451|;2452|typed");
}

TEST_P(Records, AreChangedOnlyWithTheRight) {
    // The right to change depends on the record as well as on the user: CLERK may change 2441 but
    // not 2401.
    const struct {
        const char* User;
        const char* Type;
        bool MayAdd;
        bool MayChange;
    } kCases[] = {{"VIEWER", "2401", false, false},
                  {"CLERK", "2401", true, false},
                  {"CLERK", "2441", true, true},
                  {"ADMIN", "2442", true, true}};
    int added = 2451;
    for (const auto& [user, type, mayAdd, mayChange] : kCases) {
        SCOPED_TRACE(testing::Message() << user << ' ' << type);
        Client client(port, user);
        client.Query(QString("MB002 = '%1'").arg(type));
        // Every round takes a new number, so a record stored in an earlier round cannot cause a
        // duplicate.
        client.Add(QString::number(added++));
        EXPECT_EQ(client.Save(), mayAdd ? "" : "You have no right to add records.");
        // Discards a refused change; otherwise the next Save would send it again and answer with
        // two messages.
        client.Records->CancelUpdates();
        client.Edit(type, "mine");
        EXPECT_EQ(client.Save(), mayChange ? "" : "You have no right to change this record.");
        client.Records->CancelUpdates();
        client.Delete(type);
        EXPECT_EQ(client.Save(), mayChange ? "" : "You have no right to delete this record.");
        // Where changing is allowed the record has been deleted by now, so nothing is found.
        // Elsewhere FLAG is still 1, which shows that the refused edit left no trace.
        EXPECT_EQ(home.Setting(type, "FLAG"), mayChange ? "" : "1");
    }
}

TEST_P(Records, AreWithheldFromStrangers) {
    // Used as part of a path, "./DEMO" would lead to the same file as "DEMO"; it must still be
    // refused as a company.
    for (const auto& [user, company] :
         {std::pair{"NOBODY", "DEMO"}, {"ADMIN", "OTHER"}, {"ADMIN", "./DEMO"}}) {
        Client client(port, user, company);
        EXPECT_NE(client.Login, 0);
        EXPECT_FALSE(client.Server.Call("SvrData").ToText().contains("POWER_DATA"));
        EXPECT_EQ(client.Server.Call("GetFormat", company, "PKVI17"), Variant(""));
        // Opening does not fail for a stranger: it gives no records, but it does give the fields,
        // so that a record can be added and its save refused.
        client.Records->Open();
        EXPECT_TRUE(client.Records->IsEmpty());
        client.Add("2451");
        EXPECT_EQ(client.Save(), "You are not logged in to the application server.");
    }
}

TEST_P(Records, HaveTheStyleOfTheirFirstColourRule) {
    // Makes 2405 fall under the 发出商品处理 rule. 2403 matches another rule, while 2404 and 2402 match
    // none and get an empty style.
    home.Execute("UPDATE PKVMB SET MB048 = '2' WHERE MB002 = '2405'");
    Client client(port);
    client.Records->ProviderName = "pvdColor";
    client.Query("A.MQ002 like '华东%' and MB002 <> '2401'", "PKVMB.MB002 desc");
    EXPECT_THAT(
        client.Rows({"MB001", "MB002", "MB020", "gdHead"}),
        ElementsAre("24|2405|2|bkcolor=14083324;colorx=128;bold=Y;italic=;msg=发出商品处理;", "24|2404|2|",
                    "24|2403|2|bkcolor=16247773;colorx=8388608;bold=;italic=;msg=汇总生成凭证;",
                    "24|2402|2|"));

    // With rules that cannot be parsed the query still works, but has 3 fields: the style column
    // gdHead is gone.
    home.Execute("UPDATE ADMNH SET NH003 = '<colormanager'");
    client.Query("");
    EXPECT_EQ(client.Records->FieldCount(), 3);
}

TEST_P(Records, OfSchemesBelongToTheirUser) {
    Client client(port);
    const auto key = [](const char* name, const char* user = "ADMIN") {
        return VarArrayOf({name, user, "PKVI17"});
    };
    const auto save = [&](const char* name, const char* text, bool replace, const char* user = "ADMIN") {
        return client.Server.Call("InsertConTable",
                                  VarArrayOf({name, user, "20240301", "PKVI17", text, 1, replace}));
    };
    const auto schemesOf = [&](const char* user) {
        client.Server.Call("LoadTable", VarArrayOf({user, "PKVI17"}));
        // The data set is closed before its provider changes. LoadTable has to come first, as it
        // tells the server whose schemes the provider will give.
        client.Records->Close();
        client.Records->ProviderName = "pvdConSave";
        client.Records->Open();
        return client.Rows({"NCONDITION", "VCONDITION", "ActivePage", "CREATE_DATE"}).join(';');
    };
    // An empty text means success; anything else is a reason for refusal.
    const Variant done("");
    // Written directly into the table, because ADMIN's session is not able to store a scheme for
    // CLERK, as the checks at the end show.
    home.Execute("INSERT INTO DOCUS VALUES ('hers', 'CLERK', 'PKVI17', '', '20240101', 0)");

    EXPECT_EQ(save("甲", "old", false), done);
    EXPECT_EQ(save("b", "", false), done);
    EXPECT_NE(save("甲", "lost", false), done);
    // The same name is accepted only with replace set. The text has control characters and a line
    // break, which must survive both directions.
    EXPECT_EQ(save("甲", "500\a条件\r\n\b", true), done);
    // Refused because "b" is taken; the next rename fails because there is no "gone" to start
    // from.
    EXPECT_NE(client.Server.Call("ChangeConName", key("甲"), key("b")), done);
    EXPECT_NE(client.Server.Call("ChangeConName", key("gone"), key("c")), done);
    EXPECT_EQ(client.Server.Call("ChangeConName", key("甲"), key("乙")), done);
    EXPECT_EQ(client.Server.Call("DeleteConTable", key("b")), done);
    EXPECT_EQ(schemesOf("ADMIN"), "乙|500\a条件\r\n\b|1|20240301");

    EXPECT_NE(save("hers", "", true, "CLERK"), done);
    EXPECT_NE(client.Server.Call("DeleteConTable", key("hers", "CLERK")), done);
    // The scheme "hers" does exist, but this session is logged in as ADMIN and gets nothing.
    EXPECT_EQ(schemesOf("CLERK"), "");
}

TEST_P(Records, FirstPacketCostsAFractionOfALargeTable) {
    constexpr int kAdded = 20000;
    home.AddSettings(kAdded);
    Client client(port);
    // Run once before the clock starts, so that the costs of a first query are not measured.
    client.Query("1=2");

    // Starts higher than any real measurement, so the first attempt replaces it. The best of five
    // is kept, which evens out disturbances.
    std::chrono::nanoseconds firstPacket = std::chrono::hours(1);
    QElapsedTimer timer;
    for (int attempt = 0; attempt < 5; ++attempt) {
        timer.start();
        client.Query("", "MB001,MB002,MB020");
        EXPECT_EQ(client.Server.Call("GetRecCount"), Variant(kAdded + 50));
        firstPacket = std::min(firstPacket, std::chrono::nanoseconds(timer.nsecsElapsed()));
    }
    timer.start();
    // Of 20050 records 40 are here already; the other 20010 take 501 more packets.
    while (client.Records->GetNextPacket() > 0) {
    }
    EXPECT_EQ(client.Records->RecordCount(), kAdded + 50);
    // The first packet, with the query and the count, must take less than a fortieth of the time
    // for all the others.
    EXPECT_LT(firstPacket.count() * 40, timer.nsecsElapsed());
}

// A window that holds a partly fetched result keeps the other users' saves from leaving the log.
TEST_P(Records, LeaveTheLogAtItsUsualSizeOnceTheResultThatHeldItBackIsClosed) {
    suite::Database writer(home.DatabasePath());
    // Spares the thousands of commits the wait for the disk; the size of the log does not depend
    // on it.
    writer.RunScript("PRAGMA synchronous = OFF");
    const auto save = [&] {
        for (int saves = 0; saves < 2000; ++saves)
            writer.Execute("UPDATE PKVMB SET MB019 = ? WHERE MB002 = '2401'", {QString::number(saves)});
    };
    const auto logSize = [&] { return QFileInfo(home.DatabasePath() + "-wal").size(); };
    save();
    // The log's size after 2000 saves with no reader in the way, used as the measure for the two
    // checks below.
    const qint64 usual = logSize();

    Client reader(port);
    // Fetches 40 of 50 records, so the result stays unfinished and goes on reading the database as
    // it was at this moment.
    reader.Records->Open();
    save();
    EXPECT_GT(logSize(), usual);
    reader.Records->Close();
    EXPECT_LE(logSize(), usual);
}

// While the rest of the records waits, the same user's session reads the other providers and saves a change,
// and another user changes the rest: it comes as it was when the result started.
TEST_P(Records, LeftWaitingComeAsTheyWereWhileTheirSessionGoesOn) {
    const QString rest = "SELECT MB002, MB019 FROM PKVMB WHERE MB002 > '2440' ORDER BY 1";
    // Taken before the change below. Its rows have the same form as those of client.Rows, so the
    // two lists can be compared directly.
    const QStringList before = home.Rows(rest);
    Client client(port);
    client.Records->Open();
    // The first packet is 2401 to 2440, which leaves exactly the ten records that the other user
    // is about to change.
    ASSERT_EQ(client.Records->RecordCount(), 40);
    home.Execute("UPDATE PKVMB SET MB019 = 'later' WHERE MB002 > '2440'");
    client.Server.Call(provider::kOpen, "pvdColor", 40);
    client.Server.Call(provider::kOpen, "pvdConSave", 0);
    client.Edit("2401", "mine");
    EXPECT_EQ(client.Save(), "");

    // Skips the 40 records of the first packet. The rest still has the old remarks, although the
    // database now says 'later' for all ten.
    EXPECT_EQ(client.Rows({"MB002", "MB019"}).mid(40), before);
    EXPECT_EQ(home.Setting("2401", "MB019"), "mine");
    EXPECT_EQ(home.Query("SELECT count(*) FROM PKVMB WHERE MB019 = 'later'"), "10");
}

TEST_P(Records, FollowAPlainModelThroughRandomWork) {
    using Model = QMap<QString, QString>;  // the remark of each document type
    // QMap goes through its keys in ascending order, which matches the sorted rows that the
    // results are compared with.
    const auto rowsOf = [](const Model& model) {
        QStringList rows;
        for (const auto& [type, remark] : model.asKeyValueRange())
            rows << type + '|' + remark;
        return rows;
    };
    home.Execute("DELETE FROM PKVMB");
    Client client(port);
    client.Records->Open();
    // saved mirrors the database and shown mirrors the data set with its pending changes. A save
    // copies shown to saved; cancelling or querying again copies saved to shown.
    Model saved;
    Model shown;
    // A fixed seed makes every run take the same steps, so a failing step number can be reached
    // again.
    std::mt19937 random(17);
    for (int step = 0; step < 600; ++step) {
        // Only twelve types, 2401 to 2412, so that additions, edits and deletions often meet the
        // same record.
        const QString type = QString::number(2401 + random() % 12);
        const QString remark = QString("备注'%1").arg(step);
        const unsigned choice = random() % 20;
        // A type that is not shown is added when the choice is below 14. One that is shown is
        // edited for 0 to 7 and deleted for 8 to 13. A choice of 14 cancels an edit, 15 cancels
        // all updates, 16 queries again, and 17 to 19 save.
        if (choice < 14 && !shown.contains(type)) {
            client.Add(type, shown[type] = remark);
        } else if (choice < 8) {
            client.Edit(type, shown[type] = remark);
        } else if (choice < 14) {
            client.Delete(type);
            shown.remove(type);
        } else if (choice < 15) {
            // Works on whichever record is current. The model stays unchanged, because Cancel has
            // to take the remark back.
            client.Records->Edit();
            client.Set("MB019", remark);
            client.Records->Cancel();
        } else if (choice < 16) {
            client.Records->CancelUpdates();
            shown = saved;
        } else if (choice < 17) {
            client.Query("");
            shown = saved;
        } else {
            ASSERT_EQ(client.Save(), "") << "step " << step;
            saved = shown;
            ASSERT_EQ(home.Rows("SELECT MB002, MB019 FROM PKVMB ORDER BY 1"), rowsOf(saved))
                << "step " << step;
        }
        QStringList rows = client.Rows({"MB002", "MB019"});
        rows.sort();
        // Checked after every step, so that a mistake shows at the step that made it and not at
        // the next save.
        ASSERT_EQ(rows, rowsOf(shown)) << "step " << step;
    }
}

// The connections of this process to the file, by the descriptors that they hold open on it.
int ConnectionsTo(const QString& path) {
    // The links in /proc/self/fd give resolved paths, so the path is resolved as well. Only exact
    // matches count, which leaves out the log files beside the database.
    const QString file = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (QDirIterator descriptors("/proc/self/fd", QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
         descriptors.hasNext();)
        count += descriptors.nextFileInfo().symLinkTarget() == file;
    return count;
}

// A window logs in to the company's server and to its program's, and opens its records and their colours,
// which stay open, and its schemes, which it reads whole, more than once. Once it has gone, nothing is open.
TEST(Connections, AreOneForEachResultLeftOpenAndOneForAllTheRest) {
    const SampleHome home;
    const suite::ServerClasses classes{home.Path()};
    {
        const Variant company = CreateAutomationObject(suite::kCompanyServerClass);
        ASSERT_EQ(company.Call("Connect", "ADMIN", "DEMO", "DEMO"), Variant(0));
        Client client(Client::kInProcess);
        // 50 records do not fit into one packet of 40, so this result keeps a connection of its
        // own, as do the colours opened next.
        client.Records->Open();
        client.Server.Call(provider::kOpen, "pvdColor", 40);
        for (int schemes = 0; schemes < 3; ++schemes)
            client.Server.Call(provider::kOpen, "pvdConSave", 0);
        company.Call("GetUserDefine", "PKVI17", "Options");
        // One for the records, one for the colours, and one shared by both logins, the three
        // readings of the schemes and the call for the options.
        EXPECT_EQ(ConnectionsTo(home.DatabasePath()), 3);

        // The next query, read whole, and its colours take the connections that their first results gave
        // back.
        client.Query("MB002 > '2440'");
        client.Server.Call(provider::kOpen, "pvdColor", 40);
        // The ten records from 2441 to 2450 fit into one packet, so no result is left waiting. The
        // connections stay open for later use, and the count neither rises nor falls.
        EXPECT_EQ(ConnectionsTo(home.DatabasePath()), 3);
    }
    // The client and the company object went with the block. The classes still exist here, so it
    // is the end of the objects that closes the connections.
    EXPECT_EQ(ConnectionsTo(home.DatabasePath()), 0);
}

}  // namespace
}  // namespace tessor

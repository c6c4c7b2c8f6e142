/*
 * Tests the client data set against a provider in memory: fetching in packets, logging changes,
 * and sending them with ApplyUpdates. Changes stay in the client's log until they are applied or
 * cancelled, so the tests compare what the data set shows with the rows in table. The last test
 * mixes these operations at random and checks them against a plain map.
 */
#include <random>

#include "DataFixture.h"

namespace tessor {
namespace {

using ClientDataSet = DataFixture;

TEST_F(ClientDataSet, PacketsComeWhenAskedForAndAnOpenKeepsTheRequest) {
    Open(25, 10);
    data->Last();
    EXPECT_EQ(data->GetNextPacket(), 10);
    EXPECT_EQ(data->RecNo(), 10);
    EXPECT_FALSE(data->Eof());

    // Fetches at the moment a move starts from the end. Last stops at record 20 and sets Eof, then
    // Next loads the remaining 5 before moving, and so reaches K00021.
    data->BeforeScroll = [&](TDataSet*) { data->Eof() ? data->GetNextPacket() : 0; };
    data->Last();
    data->Next();
    EXPECT_EQ(key->AsString(), "K00021");
    EXPECT_EQ(data->GetNextPacket(), 0);

    data->Close();
    EXPECT_EQ(table.Closes, 0) << "the result was read to its end";
    // The request is set once, yet both rounds start at K00010, so closing does not clear it. Each
    // close now leaves records unread and is counted by the provider.
    data->DataRequest("K0001");
    data->PacketRecords = 4;
    for (int round = 1; round <= 2; ++round) {
        data->Open();
        EXPECT_EQ(key->AsString(), "K00010");
        data->Close();
        EXPECT_EQ(table.Closes, round);
    }
}

TEST_F(ClientDataSet, PacketsMergeIntoTheActiveOrder) {
    data->SetIndexFieldNames("QTY");
    Open(12, 5);
    // Beyond the 5 records from Open this fetches 5 and 2, then gets 0 and stops.
    while (data->GetNextPacket() > 0) {
    }
    EXPECT_EQ(Column(qty), "0 1 1 2 2 3 3 4 4 5 5 6");
    // The cursor stays on its record although a record with quantity 0 has been sorted in ahead of
    // it.
    EXPECT_EQ(key->AsString(), "K00001");
}

TEST_F(ClientDataSet, FieldsComeFromThePacketOnlyWhenNoneIsDeclared) {
    const Scoped<TClientDataSet> plain;
    plain->RemoteServer = server;
    plain->ProviderName = "pvdTest";
    // An internally calculated field does not count as declared, so the packet still supplies the
    // others. Its values belong to the client and are not logged as changes.
    plain->AddField<TStringField>("Mark", 1)->SetFieldKind(fkInternalCalc);
    Open(1);
    plain->Open();
    EXPECT_EQ(plain->FieldByName("HIDDEN")->AsString(), "kept");
    EXPECT_EQ(data->FindField("HIDDEN"), nullptr);
    plain->Edit();
    plain->FieldByName("Mark")->SetAsString("Y");
    plain->Post();
    EXPECT_EQ(plain->FieldByName("Mark")->AsString(), "Y");
    EXPECT_EQ(plain->ChangeCount(), 0);
    plain->Close();
    // Closing drops the fields made from the packet and leaves Mark.
    EXPECT_EQ(plain->FieldCount(), 1);

    plain->AddField<TStringField>("MISSING");
    EXPECT_THROW(plain->Open(), EDatabaseError);
    EXPECT_FALSE(plain->Active());
}

TEST_F(ClientDataSet, TheLogHoldsOneMergedChangeForEachRecord) {
    Open(3);
    Change(name, "first");
    Change(name, "second");
    // This key is still in use by the third record; the client takes it, as duplicates are refused
    // by the provider.
    Add("K00003", "new");
    Change(qty, 4);
    Add("gone");
    // Deleting a record that was never sent cancels its insertion, so neither enters the log.
    data->Delete();
    data->Locate("KEY", "K00002");
    Change(qty, 6);
    // K00002 started with 2, so going to 6 and back leaves no change to send.
    Change(qty, 2);
    data->Next();
    data->Delete();
    ASSERT_EQ(data->ChangeCount(), 3);
    ASSERT_EQ(data->ApplyUpdates(), 0);

    const std::vector<RowChange>& log = table.LastLog;
    // The deletion goes first; otherwise the new K00003 would meet the old one on the server.
    EXPECT_EQ(log[0].Kind, ukDelete);
    EXPECT_EQ(log[1].Old["NAME"], Variant("名称1"));
    // An update carries the changed columns alone, which is why HIDDEN keeps its value on the
    // server.
    EXPECT_TRUE(log[1].New == (ColumnValues{{"NAME", "second"}}));
    EXPECT_TRUE(log[2].New == (ColumnValues{{"KEY", "K00003"}, {"NAME", "new"}, {"QTY", 4}}));
    EXPECT_EQ(table.Rows["K00001"]["HIDDEN"], Variant("kept"));
}

TEST_F(ClientDataSet, TheLogSurvivesARefusalAndALostServer) {
    Open(1);
    QStringList errors;
    data->OnReconcileError = [&](TDataSet*, const RowError& error, TUpdateKind kind) {
        errors += QString("%1 %2 %3 %4")
                      .arg(error.Message, error.Context)
                      .arg(error.PreviousError)
                      .arg(kind == ukInsert);
    };
    Change(name, "mine");
    Add("K00001");
    EXPECT_EQ(data->ApplyUpdates(), 1);
    EXPECT_EQ(errors, QStringList("duplicate key KEY 7 1"));
    data->Edit();
    // The edit is not posted here; ApplyUpdates has to do that itself for the new key to arrive.
    key->SetAsString("K2");
    server->Gone = true;
    // A lost server must leave the log as it was, so that the next call can send it again.
    EXPECT_THROW(data->ApplyUpdates(), Exception);
    server->Gone = false;
    EXPECT_EQ(data->ApplyUpdates(), 0);
    EXPECT_EQ(data->ChangeCount(), 0);
    EXPECT_EQ(table.Rows.size(), 2U);
    EXPECT_EQ(table.Rows["K00001"]["NAME"], Variant("mine"));
}

TEST_F(ClientDataSet, RandomWorkKeepsDataSetServerAndModelEqual) {
    using Model = std::map<QString, QString>;
    // Reads the key and name of the rows as the server holds them, without the client's pending
    // changes.
    const auto stored = [&] {
        Model rows;
        for (const auto& [rowKey, row] : table.Rows) {
            rows[rowKey] = row["NAME"].ToText();
        }
        return rows;
    };
    Open(20);
    Model model = stored();
    // The fixed seed repeats the same steps on each run, so a failing step number can be reached
    // again.
    std::mt19937 random(7);
    for (int step = 0; step < 1500; ++step) {
        // Keys run from K00000 to K00029 while the table starts with 20 records, so some lookups
        // miss.
        const QString someKey = QString("K%1").arg(random() % 30, 5, 10, QChar('0'));
        const QString text = QString::number(random() % 9);
        // Also makes the record current, which the edits and deletions below rely on.
        const bool found = data->Locate("KEY", someKey);
        ASSERT_EQ(found, model.contains(someKey));
        switch (random() % 12) {
            case 0:
                ASSERT_EQ(data->ApplyUpdates(), 0);
                ASSERT_EQ(stored(), model);
                break;
            case 1:
                data->CancelUpdates();
                // Cancelling goes back to the last applied state, which is exactly what the server
                // holds.
                model = stored();
                break;
            case 2: data->SetIndexFieldNames(random() % 2 ? "NAME" : ""); break;
            case 3:
                data->Edit();
                name->SetAsString("dropped");
                data->Cancel();
                break;
            case 4:
            case 5:
                if (model.erase(someKey) > 0) {
                    data->Delete();
                }
                break;
            // Six of the twelve values end here, so writes outnumber deletions and the table does
            // not run empty for long.
            default: found ? Change(name, text) : Add(someKey, text); model[someKey] = text;
        }
        Model shown;
        QStringList names;
        for (data->First(); !data->Eof(); data->Next()) {
            shown[key->AsString()] = names.emplace_back(name->AsString());
        }
        ASSERT_EQ(shown, model) << step;
        // Without an index the order is free; the names are single digits or the filled texts,
        // compared as strings.
        ASSERT_TRUE(data->IndexFieldNames().isEmpty() || std::ranges::is_sorted(names));
    }
}

}  // namespace
}  // namespace tessor

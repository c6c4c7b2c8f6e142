/*
 * Tests the data set's own behaviour: event order, cursor flags, indexes, searches, peeks at other
 * rows and nested detail records. Most tests open a few generated records, move or change them,
 * and compare a short text from Trace, Cursor or Column. Moving away from a changed record posts
 * it first, and much of the expected order follows from that.
 */
#include "DataFixture.h"
#include "platform/core/Properties.h"

namespace tessor {
namespace {

class DataSet : public DataFixture {
protected:
    void TraceEvents() {
        for (const char* event : {"BeforeOpen", "AfterOpen", "BeforeInsert", "AfterInsert", "OnNewRecord",
                                  "BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeDelete",
                                  "AfterDelete", "BeforeScroll", "AfterScroll"}) {
            // Handlers are attached by property name. They keep the event pointer, which is valid
            // later because it points to a string literal.
            Property::Find(data, event)->SetMethod(TDataSetNotifyEvent([this, event](TDataSet*) {
                trace += event;
            }));
        }
    }
    // Returns the events since the last call and empties the list, so each check sees its own
    // step.
    QString Trace() { return std::exchange(trace, {}).join(' '); }
    // Writes < before the number at the start and > after it at the end, as in 2> or <0>.
    QString Cursor() {
        return QString("%1%2%3").arg(data->Bof() ? "<" : "").arg(data->RecNo()).arg(data->Eof() ? ">" : "");
    }

    QStringList trace;
};

TEST_F(DataSet, RaisesItsEventsInOrder) {
    TraceEvents();
    Open(2);
    // BeforeScroll is missing because there was no record to leave.
    EXPECT_EQ(Trace(), "BeforeOpen AfterOpen AfterScroll");
    Change(qty, 5);
    EXPECT_EQ(Trace(), "BeforeEdit AfterEdit BeforePost AfterPost");
    data->Append();
    EXPECT_EQ(Trace(), "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll");
    // Without a value set here the new record would be dropped, not posted, when Prior moves away.
    key->SetAsString("N");
    data->Prior();
    EXPECT_EQ(Trace(), "BeforePost AfterPost BeforeScroll AfterScroll");
    data->Delete();
    EXPECT_EQ(Trace(), "BeforeDelete BeforeScroll AfterDelete AfterScroll");
    EXPECT_EQ(Column(key), "K00001 N");
    EXPECT_EQ(Trace(), "") << "reading other rows is silent";
}

TEST_F(DataSet, EndsAreFlaggedOnlyByRunningIntoThem) {
    Open(2);
    QStringList seen{Cursor()};
    // The second Next stays on 2 and sets Eof, giving 2>, while arriving on 2 the first time does
    // not. An appended record that is not yet posted has number -1, and an empty set raises both
    // flags, <0>.
    for (const auto move : {&TDataSet::Next, &TDataSet::Next, &TDataSet::Prior, &TDataSet::Prior,
                            &TDataSet::Last, &TDataSet::Append, &TDataSet::Cancel, &TDataSet::Delete,
                            &TDataSet::Last, &TDataSet::Delete, &TDataSet::Next}) {
        (data->*move)();
        seen += Cursor();
    }
    EXPECT_EQ(seen.join(' '), "<1 2 2> 1 <1 2> -1> 2 1 1> <0> <0>");
    EXPECT_THROW(data->Delete(), EDatabaseError);
    data->Close();
    EXPECT_THROW(data->Next(), EDatabaseError);
    EXPECT_TRUE(key->IsNull());
}

TEST_F(DataSet, DefaultsAloneDoNotMakeARecord) {
    Open(1);
    data->OnNewRecord = [&](TDataSet*) { qty->SetAsInteger(9); };
    data->Insert();
    EXPECT_EQ(Column(qty), "9 1");
    // Values set in OnNewRecord do not count as the user's changes, so moving away discards the
    // record.
    EXPECT_FALSE(data->Modified());
    data->Last();
    EXPECT_EQ(data->RecordCount(), 1);

    data->OnNewRecord = [](TDataSet*) { Abort(); };
    EXPECT_THROW(data->Append(), EAbort);
    EXPECT_EQ(data->State(), dsBrowse);
}

TEST_F(DataSet, IndexesOrderTheRecordsAndKeepTheCursorOnItsRecord) {
    Open(9);
    const TBookmark first = data->Bookmark();
    data->SetIndexFieldNames("QTY");
    EXPECT_EQ(Column(qty), "0 1 1 2 2 3 4 5 6");
    // K00001 has quantity 1 and sorts after the single 0, so it is now second.
    EXPECT_EQ(data->RecNo(), 2);
    Change(qty, 10);
    // Compared as text, 10 would come before 2 and the record would not be last.
    EXPECT_EQ(data->RecNo(), 9) << "numbers sort by value";

    // Sorts QTY downward and KEY upward, so of the two records with quantity 2, K00002 comes
    // before K00009.
    data->IndexDefs.push_back({"Down", "QTY;KEY", "QTY", true});
    data->SetIndexName("down");
    EXPECT_EQ(data->IndexFieldNames(), "");
    EXPECT_EQ(Column(qty), "10 6 5 4 3 2 2 1 0");
    // The text is converted to the field's type, so 02 finds 2; giving fewer values than the index
    // has fields is allowed.
    EXPECT_TRUE(data->FindKey({"02"}));
    EXPECT_EQ(key->AsString(), "K00002");
    EXPECT_TRUE(data->FindKey({2, "K00009"}));
    EXPECT_THROW(data->SetIndexFieldNames("NOPE"), EDatabaseError);
    // A refused index leaves the previous one in force.
    EXPECT_EQ(data->IndexName(), "down");

    data->GotoBookmark(first);
    EXPECT_EQ(key->AsString(), "K00001");
    data->Close();
    data->Open();
    // Reopening discards the unsent 10 but keeps the index, so 6 is on top; bookmarks from before
    // the close no longer apply.
    EXPECT_EQ(qty->AsInteger(), 6);
    EXPECT_THROW(data->GotoBookmark(first), EDatabaseError);
}

TEST_F(DataSet, LocateFollowsEveryChange) {
    Open(3);
    // Gives the record number found, or 0. A failed search leaves the cursor where it was.
    const auto find = [&](const Variant& keyValue, const Variant& nameValue) {
        return data->Locate("KEY;NAME", VarArrayOf({keyValue, nameValue})) ? data->RecNo() : 0;
    };
    EXPECT_EQ(find("K00002", "名称2"), 2);
    Change(name, Variant::Null());
    EXPECT_EQ(find("K00002", "名称2"), 0);
    EXPECT_EQ(data->RecNo(), 2);
    // A null name is found by an empty text.
    EXPECT_EQ(find("K00002", ""), 2);
    data->Delete();
    EXPECT_EQ(find("K00002", ""), 0);
    Add("ab", "c");
    // Both pairs join to abc, so the search must keep the fields apart.
    EXPECT_EQ(find("a", "bc"), 0);
    EXPECT_EQ(find("ab", "c"), 3);
    data->CancelUpdates();
    EXPECT_EQ(find("ab", "c"), 0);
    EXPECT_EQ(find("K00002", "名称2"), 2);
    // A text that is no number simply finds nothing, whereas a wrong count of values throws.
    EXPECT_FALSE(data->Locate("QTY", "many"));
    EXPECT_THROW(data->Locate("KEY;NAME", "K00001"), EDatabaseError);
}

TEST_F(DataSet, APeekReadsAnotherRowAndAllowsNoChange) {
    Open(3);
    data->Edit();
    name->SetAsString("typed");
    {
        // Rows are counted from 0 here, so row 2 is record 3. The edit under way must survive the
        // peek.
        const RowPeek peek(*data, 2);
        EXPECT_EQ(data->RecNo(), 3);
        EXPECT_EQ(name->AsString(), "名称3");
        EXPECT_THROW(name->SetAsString("x"), EDatabaseError);
        EXPECT_THROW(data->First(), EDatabaseError);
    }
    EXPECT_EQ(Column(name), "typed 名称2 名称3");
}

TEST_F(DataSet, DetailRecordsFollowTheirMasterAndAreSavedWithIt) {
    // The nested column has to exist before opening, because the provider describes it with the
    // data.
    table.Columns.push_back({"LINES", ftDataSet, 0, {{"ITEM", ftString, 8}}});
    auto* lines = data->AddField<TDataSetField>("LINES");
    Open(2);
    TDataSet* details = lines->NestedDataSet();
    TField* item = details->FieldByName("ITEM");
    for (const char* text : {"a", "b"}) {
        details->Append();
        item->SetAsString(text);
    }
    // Leaving the master also posts the detail still being inserted, and the details then show
    // K00002's empty list.
    data->Next();
    EXPECT_TRUE(details->IsEmpty());
    EXPECT_EQ(data->ApplyUpdates(), 0);
    // The details travel inside the master's LINES value as an encoded packet of their own.
    EXPECT_EQ(Packet::Decode(table.Rows["K00001"]["LINES"]).Rows.size(), 2U);

    data->First();
    data->Edit();
    // Made during the master's edit, this deletion belongs to it, so cancelling the master brings
    // a back.
    details->Delete();
    EXPECT_EQ(Column(item), "b");
    data->Cancel();
    EXPECT_EQ(Column(item), "a b");
    data->Close();
    EXPECT_FALSE(details->Active());
}

}  // namespace
}  // namespace tessor

/*
 * Covers the functions that the maintenance kernel offers around data sets: merging field lists,
 * finding blank required fields, fetching, saving, cascading deletes, grid views and conditional
 * opening. The Kernel tests run on a small data set of their own, whereas GridViews and Opening
 * start from the whole program. Grid views travel through text files, one section for each data
 * set and detail number, looked up first in the user's folder and then in the common one.
 */
#include "frame/KnlRadical.h"
#include "kit/Program.h"
#include "maintenance/KnlBase.h"
#include "platform/data/DataFixture.h"

namespace tessor::kit {
namespace {

// Names of data sets match without regard to case; the merged entry keeps the first position but
// takes the later spelling. MB003 appears once, and entries lacking a name, fields or the colon
// vanish.
TEST(FieldSpec, MergesEntriesAndFields) {
    EXPECT_EQ(MergeFieldSpec("cdsMain:MB002,MB003; CDSMAIN : MB003, MB004,;cdsBody1:TB001;cdsMain:;:X;Y"),
              "CDSMAIN:MB002,MB003,MB004;cdsBody1:TB001");
}

using Kernel = DataFixture;

// Fields of another data set and unknown names are skipped. Text of blanks counts as blank, and a
// read-only or hidden field is not asked for, so with both fields ruled out the answer is null.
TEST_F(Kernel, AsksOnlyForFieldsThatTheUserCanFill) {
    Open(0);
    data->Append();
    const QString spec = "other:QTY;CDSMAIN:NO_FIELD,KEY,NAME";
    EXPECT_EQ(FindFirstBlankRequiredField(data, spec), key);
    name->SetAsString("  ");
    key->SetReadOnly(true);
    EXPECT_EQ(FindFirstBlankRequiredField(data, spec), name);
    name->SetVisible(false);
    EXPECT_EQ(FindFirstBlankRequiredField(data, spec), nullptr);
}

// Ten records come in packets of three. A call from elsewhere only moves to the end of what is
// loaded; a call made at the end fetches one more packet. The calls therefore alternate: 3, 6, 6,
// 9.
TEST_F(Kernel, LastFetchesOnePacketEachTimeItStandsAtTheEnd) {
    Open(10, 3);
    std::vector<int> fetched;
    for (int i = 0; i < 4; ++i) {
        LastWithFetch(*data);
        fetched.push_back(data->RecordCount());
    }
    EXPECT_EQ(fetched, (std::vector{3, 6, 6, 9}));
}

TEST_F(Kernel, SavesAndDeletesReachIntoDetailRecords) {
    // The nested column has to be in the table before Open, and so does its field below.
    table.Columns.push_back({"LINES", ftDataSet, 0, {{"FLAG", ftInteger}}});
    auto* lines = data->AddField<TDataSetField>("LINES");
    Open(2);
    TDataSet* details = lines->NestedDataSet();
    for (const int flag : {-1, 4, -8}) {
        details->Append();
        details->FieldByName("FLAG")->SetAsInteger(flag);
        details->Post();
    }
    // Saving turns the negative flags of the details positive, so -1, 4, -8 become 1 4 8.
    EXPECT_TRUE(ApplyDataSetUpdates(*data));
    EXPECT_EQ(Column(details->FieldByName("FLAG")), "1 4 8");

    int heard = 0;
    // One counter serves both events. The deletes must not fire either, yet must put AfterScroll
    // back afterwards.
    data->AfterScroll = details->BeforeDelete = [&](TDataSet*) { ++heard; };
    CascadeDelete(data, true, true);
    CascadeDelete(data, true, true);  // it has no details
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(data->IsEmpty() && data->AfterScroll);
    // The handlers hold a reference to the local counter, so they must be gone before it is.
    data->AfterScroll = details->BeforeDelete = {};
}

class GridViews : public Program {
protected:
    // Gives the fields in their current order, each with its width, then the number format: "A5 B6
    // N10 " for example.
    QString View() const {
        QStringList fields;
        for (const TField* field : table.Fields())
            fields += field->FieldName() + QString::number(field->DisplayWidth());
        return fields.join(' ') + ' ' + amount->DisplayFormat();
    }

    // The fields below are made from this data set, so it must stay declared before them.
    TClientDataSet& table = AddDataSet("cdsBody1");
    TField* first = table.AddField<TStringField>("A", 5);
    TField* second = table.AddField<TStringField>("B", 6);
    TFloatField* amount = table.AddField<TFloatField>("N");
};

// An entry holds position, width and format, and the format may itself contain a semicolon.
// Unreadable or empty entries keep what the field had, and GONE is ignored: N moves to the front
// with width 12, while A stays at 5.
TEST_F(GridViews, ComeFromTheUsersFolderOrElseTheCommonOne) {
    suite.Configure("WelkorC.ini", "Client Components", "GridViewDataPath", suite.Path("views"));
    ForceDirectories(suite.Path("views"));
    WriteFile(suite.Path("views/P.ugs"),
              "[cdsBody1]\nN=0;12;0.0;(0.0)\nA=x;15\nB=\nGONE=0;1\n[cdsBody1_2]\nN=2;9; \n");
    LoadGridView("ANN", "P", table, kNoDetailNumber);
    EXPECT_EQ(View(), "N12 A5 B6 0.0;(0.0)");

    first->SetDisplayWidth(20);
    SaveGridView("ANN", "P", table, kNoDetailNumber);
    EXPECT_EQ(ReadFile(suite.Path("views/ANN/P.ugs")).simplified(),
              "[cdsBody1] N=0;12;0.0;(0.0) A=1;20 B=2;6");
    // BOB has no file of his own, so the common one is used, in the section for detail 2. Its
    // blank format leaves the current one in place.
    LoadGridView("BOB", "P", table, 2);
    EXPECT_EQ(View(), "A20 B6 N9 0.0;(0.0)");
    LoadGridView("ANN", "P", table, kNoDetailNumber);
    EXPECT_EQ(View(), "N12 A20 B6 0.0;(0.0)");

    // The user's name becomes part of a path, so a name that could lead out of the views folder is
    // refused before reading as well as before writing.
    for (const char* user : {"..", "../x", "a\\b", "/tmp", "C:x"}) {
        EXPECT_THROW(SaveGridView(user, "P", table, kNoDetailNumber), Exception) << user;
        EXPECT_THROW(LoadGridView(user, "P", table, kNoDetailNumber), Exception) << user;
    }
}

using Opening = Program;

TEST_F(Opening, ARefusedConditionIsLoggedAndLeavesTheDataClosed) {
    Initialize();
    EXPECT_TRUE(OpenDataSetWhere(*data.cdsMain, "NO_COLUMN=1", {}));
    EXPECT_FALSE(data.cdsMain->Active());
    EXPECT_TRUE(Log("knlBase-103").contains("NO_COLUMN"));
    // "ALL" is understood in any mixture of cases as no restriction. The descending order then
    // puts 2450 first, as the key text shows.
    EXPECT_FALSE(OpenDataSetWhere(*data.cdsMain, "aLL", "MB002 DESC"));
    EXPECT_EQ(form->GetKeyText("-"), "24-2450-2");
}

// The main table's own columns and the subselect are dropped, and the joined columns are put in
// capitals without "as". The join keeps its spelling and ends before Where. An empty statement
// clears what the one before it left.
TEST_F(Opening, TakesTheSelectListsApart) {
    data.ParseMasterSelect("select T.*, a.x as xc, b.y as yc from T left join a");
    EXPECT_EQ(data.JoinedColumns.simplified(), "A.X XC, B.Y YC");
    data.ParseDetailSelect(
        "Select (select 1 from z) as n,a.x AS xc From T Right Join a on k='v' Left Join b Where 1=1");
    EXPECT_EQ(data.DetailColumns, "A.X XC");
    EXPECT_EQ(data.DetailJoin.trimmed(), "Right Join a on k='v' Left Join b");
    data.ParseDetailSelect("");
    EXPECT_EQ(data.DetailColumns + data.DetailJoin, "");
}

}  // namespace
}  // namespace tessor::kit

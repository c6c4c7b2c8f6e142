/*
 * Exercises the data module's work on records: stamping a save counter, reading the server date,
 * checking codes, building key conditions and filling records from a lookup. A small table with
 * one text code, an integer, a name and a counter serves as the subject, and starts out in an
 * unsaved new record. Server and lookup answers are scripted before the call that uses them.
 * Message boxes are answered in advance as well, and their texts are compared afterwards.
 */
#include "frame/KnlRadical.h"
#include "kit/Program.h"

namespace tessor::kit {
namespace {

class RootData : public Program {
protected:
    // Member initialisers have already added the fields when this body runs, so the table has them
    // when it opens. Append leaves a record that tests can write to at once.
    RootData() {
        Initialize();
        code->SetDisplayLabel("Code");
        table.Open();
        table.Append();
    }

    TClientDataSet& table = AddDataSet("cdsTest");
    TField* code = table.AddField<TStringField>("A", 10);
    TField* count = table.AddField<TIntegerField>("B");
    TField* name = table.AddField<TStringField>("NAME", 20);
    TField* flag = table.AddField<TFloatField>("FLAG");
};

TEST_F(RootData, TheFlagCountsSavesAndWrapsAround) {
    table.Post();
    // A plain 7 is counted up to 8, while -8 only loses its sign and does not become 9. After 999
    // the counter starts again at 0, so it stays within three digits.
    for (const auto& [before, saved] : {std::pair{"7", "8"}, {"-8", "8"}, {"999", "0"}, {"0", "1"}}) {
        table.Edit();
        flag->SetAsString(before);
        data.StampAuditFields(table);
        NormaliseFlags(&table, true);
        EXPECT_EQ(flag->AsString(), saved);
    }
}

TEST_F(RootData, TheServersDateFallsBackToTheLocalOne) {
    server->Answer("Whatis", "20011231");
    data.ReadServerDate();
    EXPECT_EQ(data.ServerDate, "20011231");
    // The date read before must not survive a failed call; today's date takes its place.
    server->Fail("Whatis", "no");
    data.ReadServerDate();
    EXPECT_EQ(data.ServerDate, QDate::currentDate().toString("yyyyMMdd"));
}

TEST_F(RootData, ChecksRefuseWarnOrKeepQuiet) {
    constexpr ValidatorCheck kAccount{"ACTMA", "06"};
    code->SetAsString("6601");
    // The names in the list are the fields to fill, and one that the table lacks is passed over.
    EXPECT_TRUE(data.CheckValueAndFill(*code, kAccount, "NAME,NO_FIELD", " ", CheckKind::Error));
    EXPECT_EQ(name->AsString(), "销售费用");
    // One answer for each of the next two calls. After OK the warning just returns false, after
    // Cancel the same warning raises EAbort.
    dialogs.Answer(mrOk).Answer(mrCancel);
    EXPECT_FALSE(data.CheckDuplicateKey(*code, kAccount, {}, CheckKind::Warning));
    EXPECT_THROW(data.CheckDuplicateKey(*code, kAccount, {}, CheckKind::Warning), EAbort);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList(2, suite.Message("W000005", "Code")));

    code->SetAsString("0000");
    // This check shows no box. One would appear in the texts compared below, which hold just the
    // two from the calls after it.
    EXPECT_FALSE(data.CheckValueList(*code, kAccount, {}));
    dialogs.Answer().Answer();
    EXPECT_THROW(data.CheckFieldValue(*code, kAccount, {}, CheckKind::Error), EAbort);
    EXPECT_FALSE(data.CheckValueAndFill(*code, kAccount, "NAME", {}, CheckKind::Warning));
    EXPECT_EQ(dialogs.TakeTexts(),
              (QStringList{suite.Message("E000001", "Code"), suite.Message("W000004", "Code")}));

    code->SetAsString("");
    // An empty code passes even as an error check, and the name that belongs to a code is emptied
    // with it.
    EXPECT_TRUE(data.CheckValueAndFill(*code, kAccount, "NAME", {}, CheckKind::Error));
    EXPECT_EQ(name->AsString(), "");
}

TEST_F(RootData, AKeyBecomesACondition) {
    code->SetAsString("x'y");
    // Gives the untouched integer its 0, which the condition then shows as B=0.
    FillNullDefaults(table);
    EXPECT_FALSE(name->IsNull());
    EXPECT_EQ(TdmRadical::BuildKeyWhere(table, "A,B", {}, "T"), "T.A='x''y' and T.B=0");
    // The unknown field is skipped without using up a replacement name, so U.X goes to A and Y to
    // B. The prefix in S.A is not part of the field name.
    EXPECT_EQ(TdmRadical::BuildKeyWhere(table, "NO_FIELD,S.A,B", "U.X,Y", {}), "U.X='x''y' and Y=0");
}

TEST_F(RootData, AKeyQuotesAllButPlainNumbers) {
    TClientDataSet& keys = AddDataSet("cdsKeys");
    const std::pair<TField*, const char*> values[] = {
        {keys.AddField<TSmallintField>("SI"), "1"},
        {keys.AddField<TWordField>("W"), "2"},
        {keys.AddField<TFloatField>("F"), "1.5"},
        {keys.AddField<TBCDField>("BC"), "2.5"},
        {keys.AddField<TDateField>("D"), "2024-03-05"},
        {keys.AddField<TTimeField>("T"), "10:30:00"},
        {keys.AddField<TDateTimeField>("DT"), "2024-03-05 10:30:00"},
        {keys.AddField<TCurrencyField>("C"), "3"},
        {keys.AddField<TLargeintField>("L"), "12345678901"},
        {keys.AddField<TBytesField>("BY", 2), "ab"},
    };
    keys.Open();
    keys.Append();
    QStringList names;
    for (const auto& [field, text] : values) {
        field->SetAsString(text);
        names += field->FieldName();
    }
    // Currency and large integers are quoted although they are numbers; only the first four kinds
    // are written bare.
    EXPECT_EQ(TdmRadical::BuildKeyWhere(keys, names.join(','), {}, "K"),
              "K.SI=1 and K.W=2 and K.F=1.5 and K.BC=2.5 and K.D='2024-03-05' and K.T='10:30:00' and "
              "K.DT='2024-03-05 10:30:00' and K.C='3' and K.L='12345678901' and K.BY='ab'");
}

TEST_F(RootData, EachOfSeveralChosenRowsMakesARecord) {
    const auto lookups = std::make_shared<Proxy>(brokers.Zavlo);
    brokers.Zavlo = lookups;
    // Cells match the field list by position, so the 0 in the middle belongs to NO_FIELD and is
    // dropped.
    lookups->Answer("F2GetData", VarArrayOf({VarArrayOf({"a", 0, "one"}), VarArrayOf({"b", 0, "two"})}));
    form->OpenLookup(*code, "A,NO_FIELD,NAME", {});
    EXPECT_EQ(table.State(), dsInsert);
    // Both rows are stored by now and a further insert is open. Cancelling it leaves two records,
    // with the second, b and two, as the current one.
    table.Cancel();
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(code->AsString() + name->AsString(), "btwo");

    // Cancel has ended the insert, so the record must be opened for editing before the lookup
    // writes to it.
    table.Edit();
    lookups->Answer("F2GetData", VarArrayOf({VarArrayOf({"no number"})}));
    EXPECT_THROW(form->OpenLookup(*count, {}, {}), Exception);
    // The text that could not be converted must also reach the log.
    EXPECT_TRUE(Log("Class RadicalCF-461").contains("no number"));
}

}  // namespace
}  // namespace tessor::kit

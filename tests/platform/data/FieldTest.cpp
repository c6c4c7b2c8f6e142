/*
 * Checks how fields turn text into typed values and back, and which rules stand between a write
 * and the record. The first test builds a one-field dataset in memory for each type; the others
 * call the fixture's Open and then work on its dataset and fields. A write needs the edit state,
 * goes through masks, handlers and validation, and Post then checks for required values. The later
 * tests cover column order, lookup by name and aggregates over the loaded records.
 */
#include "DataFixture.h"

#include <gmock/gmock.h>

#include "platform/core/Properties.h"

namespace tessor {
namespace {

using Field = DataFixture;

TEST_F(Field, EachTypeReadsWhatItWasGivenOrRefusesIt) {
    const struct {
        TFieldType Type;
        const char *Given, *Plain, *Refused;
    } cases[] = {
        {ftString, "a二三四五六七八九十十一", "a二三四五六七八九十", nullptr},
        {ftMemo, " ", " ", nullptr},
        {ftSmallint, " -12 ", "-12", "40000"},
        {ftWord, "65535", "65535", "-1"},
        {ftInteger, "", "", "1.5"},
        {ftLargeint, "9007199254740993", "9007199254740993", "x"},
        {ftFloat, "1,234.50", "1234.5", "1.2.3"},
        {ftFloat, "-12,345,678.9", "-12345678.9", "1,5"},
        {ftBCD, "0.123456", "0.1235", "x"},
        {ftBoolean, "t", "True", "maybe"},
        {ftDate, "2024-3-5 10:00", "2024-03-05", "2023-02-29"},
        {ftTime, "09:05", "09:05:00", "25:00"},
        {ftDateTime, "2024-03-05 23:59:59", "2024-03-05 23:59:59", "soon"},
        {ftVarBytes, "0123456789abcdefgh", "0123456789abcdef", nullptr},
    };
    for (const auto& c : cases) {
        const Scoped<TClientDataSet> memory;
        TField* field = CreateField(memory.get(), c.Type);
        field->SetFieldName("F");
        // The field joins the dataset before Open, so the dataset opens with exactly this column.
        field->SetDataSet(memory.get());
        memory->Open();
        memory->Append();
        field->SetAsString(c.Given);
        if (c.Refused) {
            // The refused text comes after the accepted one, so the comparison after Post also
            // proves that a failed write leaves the earlier value in place.
            EXPECT_THROW(field->SetAsString(c.Refused), EDatabaseError) << c.Refused;
        }
        memory->Post();
        EXPECT_EQ(field->AsString(), c.Plain) << c.Given;
    }
}

TEST_F(Field, EditAndDisplayTextsPassFormatsAndHandlers) {
    Open(1);
    data->Edit();
    qty->SetAsInteger(1234);
    qty->SetDisplayFormat("#,##0.00");
    qty->SetEditFormat("0");
    EXPECT_EQ(qty->DisplayText() + "|" + qty->Text(), "1,234.00|1234");

    name->OnSetText = [](TField* field, const QString& text) { field->SetAsString(text.toUpper()); };
    name->OnGetText = [](TField* field, QString& text, bool display) {
        text = (display ? "D" : "E") + field->AsString();
    };
    name->SetText("ab");
    // The stored "AB" is followed by "EAB" for editing and "DAB" for display: the setter handler
    // changes what is stored, the getter only what is shown.
    EXPECT_EQ(name->AsString() + name->Text() + name->DisplayText(), "ABEABDAB");

    data->ValidateWithMask = true;
    name->SetEditMask("99:99;1; ");
    EXPECT_THROW(name->SetText("1x:00"), EDatabaseError);
    // A 9 in the mask is an optional digit, so the blanks pass where the letter x did not.
    name->SetText("9 :5 ");
}

TEST_F(Field, ValidationSeesTheNewValueAndARefusalRestoresTheOld) {
    Open(1);
    EXPECT_THROW(name->SetAsString("x"), EDatabaseError) << "not editing";
    QStringList seen;
    name->OnValidate = [&](TField* field) {
        seen += field->AsString();
        if (field->AsString() == "bad") {
            Abort();
        }
        // Writing from inside the handler must not call it again; otherwise "GOOD" would turn up
        // in the list of seen values too.
        field->SetAsString(field->AsString().toUpper());
    };
    data->Edit();
    EXPECT_THROW(name->SetAsString("bad"), EAbort);
    EXPECT_EQ(name->AsString(), "名称1");
    EXPECT_FALSE(data->Modified());
    name->SetAsString("good");
    EXPECT_EQ(name->AsString(), "GOOD");
    EXPECT_EQ(seen.join(' '), "bad good");

    using testing::StrEq;
    using testing::ThrowsMessage;
    name->SetReadOnly(true);
    EXPECT_THAT([&] { name->SetAsString("x"); }, ThrowsMessage<EDatabaseError>(StrEq("字段“NAME”不能修改")));
    qty->Required = true;
    qty->Clear();
    EXPECT_THAT([&] { data->Post(); }, ThrowsMessage<EDatabaseError>(StrEq("字段“QTY”必须有值")));
    // The refused Post leaves the record in edit, so the user can still fill in the value.
    EXPECT_EQ(data->State(), dsEdit);
    const auto named = StrEq((data->Name() + "：没有字段“NOPE”").toStdString());
    EXPECT_THAT([&] { data->FieldByName("NOPE"); }, ThrowsMessage<EDatabaseError>(named));
}

TEST_F(Field, OrderChangesByNameWithoutMixingUpValues) {
    Open(1);
    // An index below zero puts the column first. The record's values must stay with their fields,
    // which the reads of KEY and QTY below confirm.
    Property::Find(module->FindComponent(u"cdsMainQTY"), "index")->SetValue(-3);
    Property::Find(key, "Alignment")->SetValue("taCenter");
    EXPECT_EQ(data->Fields(), (std::vector<TField*>{qty, key, name}));
    EXPECT_EQ(key->Alignment(), taCenter);
    EXPECT_EQ(data->FieldByName("key")->AsString(), "K00001");
    name->Free();
    EXPECT_THROW(data->FieldByName("NAME"), EDatabaseError);
    EXPECT_EQ(qty->AsInteger(), 1);
}

TEST_F(Field, AggregatesCoverAllRecords) {
    auto* total = data->AddField<TAggregateField>("TOTAL");
    Open(4);
    // The four records hold the quantities 1 to 4, hence the sum 10 and the average 2.5. Function
    // and column names are accepted in either case.
    for (const auto& [expression, value] :
         {std::pair{"sum(qty)", 10.0}, {"AVG(QTY)", 2.5}, {"MAX(QTY)", 4.0}, {"COUNT(NAME)", 4.0}}) {
        total->Expression = expression;
        EXPECT_EQ(total->AsFloat(), value) << expression;
    }
}

}  // namespace
}  // namespace tessor

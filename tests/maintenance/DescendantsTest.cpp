// What the maintenance form and its data module offer to programs, beyond what this program uses.
#include "frame/KnlRadical.h"
#include "kit/Program.h"

namespace tessor::kit {
namespace {

// Works on the fixture's form and data module through short accessors. Both accessors dereference
// what they look up, so the names passed must exist. Write fills the fields that a new record
// needs before it can be saved or posted in the tests below.
class Descendants : public Program {
protected:
    TField& Field(const QString& name) const { return *data.cdsMain->FieldByName(name); }
    TCustomDBEdit& Edit(const QString& name) const { return *form->Find<TCustomDBEdit>(name); }
    void Write(const QString& documentType) {
        for (const auto& [name, text] : {std::pair<QString, QString>{"MB002", documentType},
                                         {"MB003", "9101"},
                                         {"MB009", "6601"},
                                         {"MB008", "6601"}})
            data.Write(name, text);
    }
};

// The R in the last part of the rights makes the first group read-only, and the N hides the
// second. SYS024 with the value 3 hides the fields of Sys024Fields3 but not those of
// Sys024Fields2. The entry for the data set "nothing" has no effect, so MB003 can still take the
// focus.
TEST_F(Descendants, FieldGroupsFollowTheUsersRightsAndTheCompany) {
    AddServerData("POWER_DATA=U,N,N,YYYYYYRNY");
    suite.Execute("INSERT INTO SYSPARAMS VALUES ('SYS024', '3')");
    form->FieldGroup1 = "cdsMain:MB018;nothing:MB003";
    form->FieldGroup2 = "cdsMain:MB022";
    form->Sys024Fields2 = "cdsMain:MB003";
    form->Sys024Fields3 = "cdsMain:MB019";
    Show();
    form->EditRecord();
    EXPECT_TRUE(Field("MB018").ReadOnly() && Edit("edMB018").ReadOnly() && !Edit("edMB018").TabStop());
    for (const QString name : {"MB022", "MB019"}) {
        // Neither may hold: the field must be invisible and its edit disabled. The empty text
        // shows that the value is not left readable in the edit.
        EXPECT_FALSE(Field(name).Visible() || Edit("ed" + name).Enabled());
        EXPECT_EQ(Edit("ed" + name).Text(), "");
    }
    EXPECT_TRUE(Edit("edMB003").Focused());
    Click(Edit("edMB018"));
    // The script has no step here, so a lookup form opened on the read-only field would fail the
    // test.
    Press(*form, Qt::Key_F2);  // opens nothing
}

// Every record gets the same creator, so the differences come from USR_GROUP alone. Group names
// are accepted in single or double quotes and compared whole: G24030 in the list does not cover
// G2403. Inside the groups a record may be edited but not deleted, outside them the reverse.
TEST_F(Descendants, RecordsOfTheUsersGroupsHaveRightsOfTheirOwn) {
    suite.Execute("UPDATE PKVMB SET CREATOR = 'OTHER', USR_GROUP = 'G' || MB002");
    AddServerData("POWER_DATA=U,N,Y,YYY,NY,NNY\r\nGROUP_LIST='G2401',\"G2402\",'G24030'");
    Initialize();
    for (const bool inGroup : {true, true, false}) {
        EXPECT_EQ(form->miEdit->Enabled(), inGroup);
        EXPECT_EQ(form->miDelete->Enabled(), !inGroup);
        data.cdsMain->Next();
    }
}

// Saving leaves the form on a further new record, which starts with the kept MB003 and MB019 but
// an empty MB002. MB003C shows the name that belongs to the kept MB003. The unknown NO_FIELD is
// passed over, and a fresh add after the cancel starts without the kept text.
TEST_F(Descendants, KeptValuesStartTheNextRecordUntilAFreshAdd) {
    data.KeptValues = {"NO_FIELD=", "MB003=", "MB019="};
    Show();
    form->AddRecord(true);
    Write("2451");
    data.Write("MB019", "kept");
    ASSERT_TRUE(form->SaveRecord());
    EXPECT_EQ(FieldTexts(*data.cdsMain, {"MB002", "MB003C", "MB019"}).join('|'), "|记账凭证|kept");
    form->CancelRecord(false);
    form->AddRecord(true);
    EXPECT_EQ(Field("MB019").AsString(), "");
}

// F11 opens the character form only from a field listed in DocumentFields. The first F11 comes
// before any step is scripted, so a form opened there would fail the test.
TEST_F(Descendants, DocumentFieldsTakeSpecialCharactersAndOpenTheirDocument) {
    form->DocumentFields = "cdsMain:MB019";
    Show();
    Press(*form, Qt::Key_F7);
    Press(*form, Qt::Key_F11);  // not a listed field
    Click(Edit("edMB019"));
    // The step has to be in place before the key press, because the press does not return until
    // the modal form is closed.
    dialogs.Run([](TForm& characters) { Press(characters, Qt::Key_Return); });
    Press(*form, Qt::Key_F11);
    EXPECT_EQ(Edit("edMB019").Text(), "℃");

    std::vector<Variant> requests;
    const auto store = std::make_shared<Proxy>(Variant());
    // The comma expression records the first argument and then answers -1 to the caller.
    store->Replace("CheckOut", [&](std::span<Variant> args) { return requests.push_back(args[0]), -1; });
    const AutomationClass standIn("OrvnC.OrvnClass1", [&] { return store; });
    // Four keys are tried but only two requests are expected, so the other two must end without a
    // check-out.
    for (const QString key : {"unknown", "F-4000", "K-1700", "QP-07"}) {
        form->ViewItemDocuments = key != "QP-07";
        data.Write("MB019", key);
        Press(*form, Qt::Key_F10);
    }
    EXPECT_EQ(requests, (std::vector{VarArrayOf({"ADMIN", "R", "DOC002", "A", ""}),
                                     VarArrayOf({"ADMIN", "R", "DOC001", "A", ""})}));
}

// The server answers with the number of records the user may see and a list of their keys. With
// six body records, a count of 6 allows everything and 0 withholds "ALL". With 1, 2, 4 and 6
// listed, the text names the withheld "3 ;5 ". Keys are padded to the field's width of 2, hence
// the blank before each semicolon.
TEST_F(Descendants, DetailRightsNameTheRecordsThatAreWithheld) {
    AddServerData("D11_KEY=B.NATURE,B.TYPE,B.CATEGORY\r\nD11_TABLE=B");
    Initialize();
    TClientDataSet& body = AddDataSet("cdsBody1");
    TField* type = body.AddField<TStringField>("TYPE", 2);
    body.Open();
    for (int line = 1; line <= 6; ++line) {
        body.Append();
        type->SetAsInteger(line);
        body.Post();
    }
    const auto check = [&](const Variant& answer) {
        server->Replace("GetBaseLimitedRecs", [=](std::span<Variant> args) {
            // The condition pairs the columns of D11_KEY with the key values of the current main
            // record, in the same order.
            EXPECT_EQ(args[1].ToText(), "B.NATURE='24' and B.TYPE='2401' and B.CATEGORY='2'");
            return answer;
        });
        QString keys;
        // Appending the keys to "allowed" also proves that they stay empty when nothing is
        // withheld.
        return data.CheckDetailRights(&body, "D11", keys) ? "allowed" + keys : keys;
    };
    EXPECT_EQ(check(VarArrayOf({6, Variant()})), "allowed");
    EXPECT_EQ(check(VarArrayOf({0, Variant()})), "ALL");
    EXPECT_EQ(check(VarArrayOf({4, VarArrayOf({"1 ", "2 ", "4 ", "6 "})})), "3 ;5 ");
    // The check leaves the body on the first withheld record, here the third, so that the user can
    // be shown it.
    EXPECT_EQ(body.RecNo(), 3);
    // Five records are withheld, but at most four are named before the dots.
    EXPECT_EQ(check(VarArrayOf({1, VarArrayOf({"1 "})})), "2 ;3 ;4 ;5 ;...");
    EXPECT_EQ(check("no array"), "allowed");
    EXPECT_TRUE(Log("PKVI17").contains("BaseCD-876(解读"));
}

TEST_F(Descendants, ARecordWithWithheldDetailsCannotBeChanged) {
    AddServerData("H11_KEY=ITEM");
    Initialize();
    // The sample's table has no details, so the records live in memory here.
    data.cdsMain->Close();
    // Without a server and provider the data set keeps its records to itself. This and the added
    // field need it closed first.
    data.cdsMain->RemoteServer = nullptr;
    data.cdsMain->ProviderName.clear();
    TClientDataSet& details = AddDataSet("cdsHead1");
    TField* item = details.AddField<TStringField>("ITEM", 1);
    // Ties the details to a field of the main record, so the records appended below belong to the
    // current one. The link must exist before the main data set opens.
    details.SetDataSetField(data.cdsMain->AddField<TDataSetField>("DETAILS"));
    data.cdsMain->Open();
    data.OpenNestedDataSets();
    data.cdsMain->Append();
    Write("2451");
    data.cdsMain->Post();
    for (const char* text : {"a", "b", "c"}) {
        details.Append();
        item->SetAsString(text);
        details.Post();
    }
    // One answer for each of the two refusals below. A count of 0 gives the message that names no
    // record; with only "b" allowed, the second message lists a and c.
    dialogs.Answer().Answer();
    server->Answer("GetBaseLimitedRecs", VarArrayOf({0, Variant()}));
    EXPECT_FALSE(form->EditRecord());
    server->Answer("GetBaseLimitedRecs", VarArrayOf({1, VarArrayOf({"b"})}));
    EXPECT_FALSE(data.CanModifyRecord());
    EXPECT_EQ(dialogs.TakeTexts(),
              (QStringList{suite.Message("E200570"), suite.Message("E200571", "\r\n\r\na\r\nc")}));
}

// A blank or a value that the combo box does not know comes back unchanged, as does a value of
// MB004.
TEST_F(Descendants, StoredTextsHaveTheDisplayTextOfTheirComboBox) {
    Initialize();
    for (const auto& [stored, shown] : {std::pair{"2", "2.分录设置"}, {"", ""}, {"9", "9"}})
        EXPECT_EQ(data.GetComboDisplayText(*data.cdsMain, stored, "MB034"), shown);
    EXPECT_EQ(data.GetComboDisplayText(*data.cdsMain, "1", "MB004"), "1");
}

// With three-digit ROC years the number reads 113, 0108, 001: the year 2024 less 1911, then month
// and day, then the running number.
TEST_F(Descendants, NumberTheirDocumentsByDate) {
    Initialize();
    data.SetAutoNumberMode(true);
    EXPECT_EQ(data.GetAutoNumberField(), "MB020");
    data.NumberingDateField = "CREATE_DATE";
    form->DateStyle = kRocYearThreeDigits;
    EXPECT_EQ(form->GetNextDocumentNo(), "1130108001");

    // With an unknown key field, numbering shows a message and answers "unknown" instead of
    // raising.
    data.SetKeyFields("NO_FIELD,MB002");
    dialogs.Answer();
    EXPECT_EQ(form->GetNextDocumentNo(), "unknown");
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{suite.Message("E000033")});
}

// The code page is configured before the second form is created, since the form takes its language
// settings while starting. Module path and manager are likewise set before Initialize, which
// relies on them.
TEST_F(Descendants, ComboBoxesAreRequiredWhereTextsAreConverted) {
    suite.Configure("WelkorC.ini", "CodePage", "UICodePage", "437");
    const Scoped<TfrmPkvi17> english(nullptr);
    english->SetModulePath("PKVI17C.so");
    english->Brokers->Manager = manager;
    english->Initialize(suite.Shell().InitParams());
    for (const char* source : {"MB034", "MB035", "MB036"})
        EXPECT_TRUE(english->RequiredFields().contains(source)) << source;
    EXPECT_EQ(english->Status->Panel(0).Text(), "Browse");
    EXPECT_EQ(english->gdHead->Font()->Name(), "Tahoma");
}

}  // namespace
}  // namespace tessor::kit

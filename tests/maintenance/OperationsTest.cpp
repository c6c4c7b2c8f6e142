// Operations that the single-table form offers to programs, and answers that no user sees.
#include <gmock/gmock.h>
#include <QDir>

#include "controls/QzrEdit.h"
#include "kit/OpenedFiles.h"
#include "kit/Program.h"
#include "kit/Workbook.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "suite/components/PickList.h"
#include "suite/components/spreadsheet/Spreadsheet.h"

namespace tessor::kit {
namespace {

// Runs operations on the data module and reads the resulting files back. SetSysParam initializes
// the program again, because a changed parameter in the table alone would not reach it. Exports
// land in a folder named after the user.
class Operations : public Program {
protected:
    TClientDataSet& Records() const { return *data.cdsMain; }
    void SetSysParam(const QString& name, const QString& value) {
        suite.Execute(QString("UPDATE SYSPARAMS SET VALUE = '%1' WHERE NAME = '%2'").arg(value, name));
        Initialize();
    }
    QString ExportFolder() const { return suite.Path("c_Data/ADMIN"); }
    // The first record of the one export, after the column in which records are selected.
    std::vector<Variant> TakeExportedRecord() const {
        // Without a file the path is empty, and opening the workbook raises.
        const QString file = QDir(ExportFolder()).entryInfoList({"*.xls"}).value(0).filePath();
        const Workbook book(file);
        // Removing the file leaves the next export as the only one, so the first match is the
        // right one.
        QFile::remove(file);
        // Row 0 holds the titles, so the first record is row 1.
        return {book.Cells.at(1).begin() + 1, book.Cells[1].end()};
    }
};

// The keys of the attachments are loaded once, then HasAttachment answers for the current record.
// The first record has none and 2404 has two.
TEST_F(Operations, TheAttachmentWindowListsAndOpensTheRecordsFiles) {
    Show();
    const OpenedFiles opened;
    form->LoadAttachmentKeys();
    EXPECT_FALSE(form->HasAttachment());
    Records().Locate("MB002", "2404");
    EXPECT_TRUE(form->HasAttachment());
    // No step is scripted yet, so a window opening here would fail the test.
    form->OpenAttachments();  // switched off

    form->AttachmentsEnabled = true;
    // Down moves from the first file to the second, which is why the last key ends in 2.
    dialogs.Expect<suite::TPickList>([](suite::TPickList& list) {
        EXPECT_EQ(list.lstRows->Items()->Count(), 2);
        Screenshot(list, "attachments");
        Press(list, Qt::Key_Down);
        Press(list, Qt::Key_Return);
    });
    form->OpenAttachments();
    EXPECT_EQ(form->LastAttachmentKey, "24||2404||2");
    EXPECT_EQ(ExtractFileName(opened.Paths().join(' ')), "kettle-inspection.txt");

    form->AddRecord(true);
    form->OpenAttachments();  // a new record has none
}

// The company is compared as plain text, quotes and all, and matches nothing, so even 2404 shows
// no attachment.
TEST_F(Operations, AQuoteInTheCompanyCannotWidenTheAttachments) {
    Show();
    Records().Locate("MB002", "2404");
    brokers.CompanyID = "x' OR ''='";
    form->LoadAttachmentKeys();
    EXPECT_FALSE(form->HasAttachment());
}

// With number 1234.5 and display text "1,234.50", the formatted export writes a number or plain
// text according to its flag, the text export writes what is displayed, and the XLS export writes
// the stored values. The percent mask makes the formatted exports use the displayed "25%" instead
// of 0.25.
TEST_F(Operations, EachExportWritesNumbersInItsOwnWay) {
    suite.Execute("UPDATE PKVMB SET UDF51 = 1234.5, UDF52 = 0.25");
    Show();
    // Hiding all other fields fixes the columns that the expectations count on.
    for (TField* field : Records().Fields())
        field->SetVisible(QStringList{"MB048", "UDF51", "UDF52"}.contains(field->FieldName()));
    TField& percent = *Records().FieldByName("UDF52");
    percent.SetEditMask(data.PercentFieldEditMask());
    percent.OnGetText = [](TField*, QString& text, bool) { text = "25%"; };
    Records().FieldByName("UDF51")->OnGetText = [](TField*, QString& text, bool) { text = "1,234.50"; };
    const auto exported = [&](const std::function<bool()>& run) {
        // A successful export ends with one question, answered No here.
        dialogs.Answer(mrNo);
        EXPECT_TRUE(run());
        return TakeExportedRecord();
    };
    using testing::ElementsAre;

    EXPECT_THAT(exported([&] { return data.ExportToExcelFormatted(Records(), true); }),
                ElementsAre("1:逐张", 1234.5, "25%"));
    EXPECT_EQ(data.OLEExcel1->GetNumberFormat(), "#,##0.00_ ");
    EXPECT_FALSE(data.OLEExcel1->Connected());
    EXPECT_THAT(exported([&] { return data.ExportToExcelFormatted(Records(), false); }),
                ElementsAre("1:逐张", "1234.5", "25%"));
    EXPECT_THAT(exported([&] { return data.ExportToExcelText(Records()); }),
                ElementsAre("1:逐张", "1,234.50", "25%"));
    EXPECT_THAT(exported([&] { return data.ExportToXls(Records()); }), ElementsAre("1:逐张", 1234.5, 0.25));

    // Controls are disabled while an export runs, so the handler fails only there and not when the
    // form paints. The cell gets "Error!" and the export still succeeds.
    percent.OnGetText = [&](TField*, QString&, bool) {
        if (Records().ControlsAreDisabled())
            throw Exception("unreadable");
    };
    EXPECT_EQ(exported([&] { return data.ExportToExcelText(Records()); }).at(2), "Error!");
}

TEST_F(Operations, AnExportThatWritesNoFileSaysWhyAndAnswersFalse) {
    Show();
    const auto failure = [&](const std::function<bool()>& run) {
        dialogs.Answer();
        EXPECT_FALSE(run());
        return dialogs.TakeTexts().join('\n');
    };
    const auto formatted = [&] { return data.ExportToExcelFormatted(Records(), true); };
    const auto plain = [&] { return data.ExportToXls(Records()); };
    {
        const AutomationClass missing(suite::kSpreadsheetClass, [] { return std::make_shared<Dispatch>(); });
        EXPECT_EQ(failure(formatted), "创建新的 EXCEL 文件");
    }

    // A file at the folder's path makes creating the folder fail, which both exports report in
    // their own words.
    WriteFile(ExportFolder(), "a file in the folder's place");
    EXPECT_EQ(failure(formatted), "创建目录" + ExportFolder() + "失败!");
    EXPECT_EQ(failure(plain), "创建目录：" + ExportFolder() + " 失败!");

    // Not even the superuser can make a file there.
    QFile::remove(ExportFolder());
    // The folder now exists as a link, so the failure moves on to creating the file.
    QFile::link("/proc", ExportFolder());
    EXPECT_TRUE(failure(formatted).startsWith("保存为----> " + ExportFolder()));
    EXPECT_TRUE(failure(plain).startsWith("create file: " + ExportFolder()));
    QFile::remove(ExportFolder());

    // The folder goes while the records are written.
    Records().FieldByName("MB019")->OnGetText = [&](TField*, QString&, bool) {
        // Runs while a record's text is fetched, after the folder was found in order, so the
        // failure comes only at saving.
        QDir(ExportFolder()).removeRecursively();
    };
    EXPECT_TRUE(failure(plain).startsWith("保存为---->  " + ExportFolder()));

    // The user's name is the folder's name. One with a backslash raises an exception rather than
    // showing a message and answering false.
    brokers.UserID = "..\\elsewhere";
    EXPECT_TRUE(ErrorOf(formatted).contains("cannot be the name of a folder"));
    EXPECT_TRUE(ErrorOf(plain).contains("cannot be the name of a folder"));
}

// With one decimal and no thousands sign, the types differ only in their negative part and
// padding.
TEST_F(Operations, NumberFormatsDifferInHowTheyShowANegativeNumber) {
    TOLEExcel& excel = *data.OLEExcel1;
    excel.ThousandSign.clear();
    excel.Decimals = 1;
    for (int type = TOLEExcel::tp_Number1;
         const char* format : {"0.0_);(0.0)", "0.0_);(0.0)", "0.0;0.0", "0.0_ ", "0.0_ ;-0.0 "}) {
        // Steps through the enumeration alongside the list, so the formats must stand in the order
        // of its values.
        excel.NumberType = static_cast<TOLEExcel::TNumberType>(type++);
        EXPECT_EQ(excel.GetNumberFormat(), format);
    }
}

// An empty data set counts as success: no question is asked, no message appears and no folder is
// made.
TEST_F(Operations, WithoutRecordsNothingIsExported) {
    suite.Execute("DELETE FROM PKVMB");
    Show();
    EXPECT_TRUE(data.ExportToExcelFormatted(Records(), true) && data.ExportToXls(Records()));
    EXPECT_FALSE(DirectoryExists(ExportFolder()));
}

// The lookup edit refuses F3 in both builds when read-only; the combo box refuses it only in the
// later one.
TEST_F(Operations, TheEarlierBuildRefusesLookupKeysOnlyInReadOnlyLookupEdits) {
    Show();
    form->EditRecord();
    const auto refuses = [&](auto* control) {
        control->SetReadOnly(true);
        int key = Qt::Key_F3;
        return !Attempt([&] { form->DoF3Key(key, control); });
    };
    EXPECT_TRUE(refuses(form->Find<TKvBtnDBEdit>("edMB019")));
    EXPECT_EQ(refuses(form->Find<TKvDBComboBox>("cboMB035")), !kEarlierBuild);
}

TEST_F(Operations, TheBuildsNumberTheHelpOfOtherKindsOfProgramDifferently) {
    Show();
    QStringList topics;
    // Collects the second element of what each help call publishes, which is the topic.
    suite.Shell().ManagerObject()->Publish("CallHelp",
                                           [&](const Variant& help) { topics += help[1].ToText(); });
    // Five programs ask for help, but only three or four topics arrive depending on the build; the
    // others publish none.
    for (const QString program : {"PKVI17", "PKVQ17", "PKVA17", "PKVM17", "PKVR17"}) {
        form->SetModulePath(program + "C.so");
        form->ShowHelp();
    }
    EXPECT_EQ(topics.join(' '),
              kEarlierBuild ? "11170000 61170000 81170000" : "11170000 14170000 64170000 84170000");
}

#if !PKVI17_EARLIER
// SYS060 switches the pair lookup on, and SYS174 makes EFSMC the source, so "QA" becomes "flow".
// The row with **** stands for every document type, which is how ONLY answers for 2401 and 2404.
// Before SYS174 is set, that row is not consulted.
TEST_F(Operations, DocumentTypeSettingsComeFromTheTableThatTheCompanyUses) {
    suite.Execute(
        "UPDATE EFSMC SET MC009 = 'flow' WHERE MC002 = '2404'; INSERT INTO EFSMC VALUES ('ONLY', '****', "
        "'E', '')");
    const auto pair = [&](const QString& code, const QString& type) {
        return form->LookupDocTypeSettingPair(code, type);
    };
    const Variant none = VarArrayOf({"N", ""});
    Show();
    EXPECT_EQ(form->LookupDocTypeSetting("PKVI17", "2401"), VarArrayOf({"0", "N"}));
    EXPECT_EQ(form->LookupDocTypeSetting("ONLY", "2401"), none);
    // Quotes and %1 must be taken literally, whether in the SQL text or as a placeholder.
    EXPECT_EQ(form->LookupDocTypeSetting("x' OR ''='", "%1"), none);
    EXPECT_EQ(pair("PKVI17", "2404"), none);

    SetSysParam("SYS060", "Y");
    EXPECT_EQ(pair("PKVI17", "2404"), VarArrayOf({"Y", "QA"}));

    SetSysParam("SYS174", "Y");
    EXPECT_EQ(form->LookupDocTypeSetting("ONLY", "2401"), VarArrayOf({"0", "E"}));
    EXPECT_EQ(pair("PKVI17", "2404"), VarArrayOf({"Y", "flow"}));
    EXPECT_EQ(pair("ONLY", "2404"), VarArrayOf({"E", ""}));
    // Even a missing table gives the same answer as no setting, without an exception.
    suite.Execute("DROP TABLE EFSMC");
    EXPECT_EQ(pair("PKVI17", "2404"), none);
}

// An item reads name, type, value and a semicolon, with C for text and N for a number. A condition
// that selects no record empties the whole list, including the value taken from the other table.
TEST_F(Operations, ALinksValuesAreListedWithTheirTypes) {
    suite.Execute(
        "INSERT INTO ADMMR (MR001, MR002, MR004, MR005, MR006, MR007, MR008) VALUES "
        "('P', 'K', 'voucher', 'PKVMB', '', 'MB003', ''), ('P', 'K', 'changes', 'ELSE', '', 'FLAG', '')");
    Show();
    EXPECT_EQ(form->BuildLinkValueList("P", "PKVMB", "PKVMB", "K", "MB002 = '2403'"),
              "voucher,C,9102;changes,N,1;");
    EXPECT_EQ(form->BuildLinkValueList("P", "PKVMB", "PKVMB", "K", "1=0"), "");
}
#endif

}  // namespace
}  // namespace tessor::kit

/*
 * Drives the two spreadsheet exports through their menu items, then reads the written workbook
 * back and compares it with the grid and its records. Run queues the answer, clicks and returns
 * the text of the box; File then finds the workbook in the user's folder. Two helpers look on
 * while an export runs: an event filter collects the painted states of the gauge, and a wrapper
 * around the spreadsheet objects notes number formats. The tests also cover sort order, a workbook
 * that nothing opens, the row limit and clashing file names.
 */
#include <QApplication>
#include <QDir>

#include "kit/OpenedFiles.h"
#include "kit/Workbook.h"
#include "platform/core/Automation.h"
#include "platform/core/Text.h"
#include "platform/sheet/Sheet.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "platform/ui/Labels.h"
#include "scenarios/Desk.h"
#include "suite/components/spreadsheet/Spreadsheet.h"

namespace tessor::kit {
namespace {

// Lists the states in which the progress window's gauge reaches the screen.
class GaugeWatcher : public QObject {
public:
    // A filter on the application sees events for all its widgets, so the watcher can be set up
    // before the progress window exists. Qt drops the filter when the watcher is destroyed.
    GaugeWatcher() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* widget, QEvent* event) override {
        // Counting paints rather than assignments leaves out a percentage that was set but never
        // drawn.
        if (event->type() == QEvent::Paint && widget->objectName() == "StatusBar") {
            // The gauge is looked up in the last form of the list, so the progress window has to
            // be that form while it paints.
            const TGauge& gauge = *Screen().Forms().back()->Find<TGauge>("StatusBar");
            Percents.insert(gauge.PercentDone());
        }
        // False lets the event go on to its widget; true would swallow the paint.
        return false;
    }

    // A set, so repainting the same percentage adds nothing: a gauge that shows 0 to 100 leaves
    // 101 entries.
    QSet<int> Percents;
};

// Passes every call on to the spreadsheet application, and keeps the number format that each cell is given,
// by row and column from 1.
class FormatRecorder : public AutomationObject {
public:
    using Formats = std::map<std::pair<int, int>, QString>;

    // The map is held by reference and shared by all the wrappers of one run, so it must outlive
    // them.
    FormatRecorder(std::shared_ptr<AutomationObject> inner, Formats& formats, std::pair<int, int> cell = {})
        : inner_(std::move(inner)), formats_(formats), cell_(cell) {}

    Variant Invoke(const QString& member, std::span<Variant> args) override {
        const Variant answer = inner_->Invoke(member, args);
        // Plain values go back as they are. Objects are wrapped again, or a format set on them
        // would go unnoticed.
        if (!answer.IsObject())
            return answer;
        // Cells(2, 3) yields a wrapper for the pair (2, 3), and objects reached from that wrapper
        // keep the pair, so a format set further down still counts for the cell.
        const bool isCell = SameText(member, "Cells") && args.size() == 2;
        return std::make_shared<FormatRecorder>(answer.ToObject(), formats_,
                                                isCell ? std::pair(args[0].ToInt(), args[1].ToInt()) : cell_);
    }

    void Put(const QString& property, std::span<Variant> args) override {
        if (SameText(property, "NumberFormatLocal"))
            formats_[cell_] = args[0].ToText();
        inner_->Put(property, args);
    }

private:
    std::shared_ptr<AutomationObject> inner_;
    Formats& formats_;
    std::pair<int, int> cell_;
};

// The parameter is the menu item of one of the two exports.
class Export : public Desk, public testing::WithParamInterface<const char*> {
protected:
    // Answers the text of the one message box.
    QString Run(TModalResult answer) {
        // Queued before the click, because the box opens and must be answered while the click is
        // still being handled.
        dialogs.Answer(answer);
        ClickMenu(suite.Find<TMenuItem>(GetParam()));
        return dialogs.TakeTexts().join('\n');
    }
    QString Folder() const { return suite.Path("c_Data/ADMIN"); }
    QStringList Files() const { return QDir(Folder()).entryList({"*.xls*"}, QDir::Files); }
    // With several workbooks this is the first by name; with none it is the folder's path and a
    // slash.
    QString File() const { return Folder() + '/' + Files().value(0); }

    OpenedFiles opened;
};

TEST_P(Export, WritesEveryRecordAsTheGridShowsIt) {
    // With the 50 records of the sample this makes 200, and the heading brings the sheet to 201
    // rows.
    suite.AddSettings(150);
    // The remark looks like a formula and must arrive as text, while FLAG must arrive as a number.
    suite.Execute("UPDATE PKVMB SET MB019 = '=1+1', FLAG = 7 WHERE MB002 = '2402'");
    suite.Start();
    ClickMenu(suite.Find<TMenuItem>("miManager"));
    GoTo("2403");
    // Read before the export, since the earlier build's gauge is measured by the records held at
    // that moment.
    const int fetched = Data().RecordCount();
    const GaugeWatcher gauge;

    const QString question = Run(mrYes);

    EXPECT_THAT(Files().join(' ').toStdString(), testing::MatchesRegex("PKVI17_20[0-9]{12}\\.xls"));
    EXPECT_TRUE(question.startsWith("转出文档:") && question.contains(File())) << question.toStdString();
    EXPECT_EQ(opened.Paths(), QStringList{File()});
    // The export walks through the records but must leave the user on the third one.
    EXPECT_EQ(Value("MB002") + ' ' + Counter(), "2403 3/200");
    // The earlier build's gauge is full once the records that it held at the start are written.
    EXPECT_EQ(gauge.Percents.size(), (kEarlierBuild ? fetched : 100) + 1);

    const Workbook book(File());
    ASSERT_EQ(book.Cells.size(), 201);
    ASSERT_EQ(book.Cells[0].size(), Grid().FieldCount());
    for (int column = 0; column < Grid().FieldCount(); ++column)
        EXPECT_EQ(book.Cells[0][column], Grid().Field(column)->DisplayLabel());
    // Row 0 is the heading, so row 1 is record 2401 and row 200 the last record.
    EXPECT_EQ(book.At(1, "单别名称"), "华东销退单");
    EXPECT_EQ(book.At(2, "备注"), "=1+1");
    EXPECT_EQ(book.At(2, Data().FieldByName("FLAG")->DisplayLabel()), Variant(7.0));
    EXPECT_EQ(book.At(3, "凭证生成方式"), "2:汇总");
    EXPECT_EQ(book.At(4, "销退会计科目来源"), "2.分录设置");
    EXPECT_EQ(book.At(5, "发出商品处理"), "Y");
    EXPECT_EQ(book.At(200, "单别"), "A095");
}

TEST_P(Export, ANumberHasAsManyDecimalsInTheSheetAsInTheGrid) {
    suite.Execute(
        "UPDATE PKVMB SET FLAG = 7, UDF51 = 1234.5, UDF52 = 0.25, UDF53 = 1.5 WHERE MB002 = '2401'");
    suite.Start();
    // Declared before the registered class, so that it outlives the recorders that write to it.
    FormatRecorder::Formats formats;
    const AutomationClass recorded(suite::kSpreadsheetClass, [&] {
        return std::make_shared<FormatRecorder>(suite::MakeSpreadsheetApplication(), formats);
    });
    ClickMenu(suite.Find<TMenuItem>("miManager"));
    // The check below skips hidden fields, so these must be visible to be compared.
    for (const QString name : {"UDF51", "UDF52", "UDF53"})
        Data().FieldByName(name)->SetVisible(true);
    // A display format of its own takes precedence over the digits of the value: 1.5 is shown as
    // 1.500 and needs three decimals in the sheet.
    qobject_cast<TFloatField*>(Data().FieldByName("UDF53"))->SetDisplayFormat("#,##0.000");
    // Of the record that the sheet's first row holds.
    const std::map<QString, std::pair<QString, QString>> kNumbers = {
        // field   shown     format
        {"FLAG", {"7", "#,##0_ "}},
        {"UDF51", {"1234.5", "#,##0.0_ "}},
        {"UDF52", {"0.25", "#,##0.00_ "}},
        {"UDF53", {"1.500", "#,##0.000_ "}},
    };

    Run(mrNo);

    const Workbook book(File());
    int checked = 0;
    for (int column = 0; TField * field : Data().Fields()) {
        if (!field->Visible())
            continue;
        // Counted before the type is looked at, because text columns take up a place in the sheet
        // too. The count starts at 1 as in Cells, hence the column - 1 for the workbook.
        ++column;
        if (field->DataType() != ftFloat)
            continue;
        SCOPED_TRACE(field->FieldName().toStdString());
        ASSERT_TRUE(kNumbers.contains(field->FieldName()));
        const auto& [shown, format] = kNumbers.at(field->FieldName());
        EXPECT_EQ(field->DisplayText(), shown);
        EXPECT_EQ(book.Cells.at(1).at(column - 1), Variant(field->AsFloat()));
        // Formats are compared for this export alone. Row 2 is the first record, below the
        // heading.
        if (GetParam() == QString("miTable2Excel")) {
            EXPECT_EQ(formats[std::pair(2, column)], format);
        }
        ++checked;
    }
    // Without this count, a number field that stayed hidden would be skipped and the test would
    // still pass.
    EXPECT_EQ(checked, std::ssize(kNumbers));
}

TEST_P(Export, FollowsTheSortOrderAndOpensNothingAfterNo) {
    suite.Start();
    // The second click on the same title reverses the order, which puts 2450 in the first row.
    for (int click = 0; click < 2; ++click)
        Grid().OnTitleButtonClick(&Grid(), "MB002");

    Run(mrNo);

    EXPECT_EQ(opened.Paths(), QStringList{});
    EXPECT_EQ(Workbook(File()).At(1, "单别"), "2450");
}

TEST_P(Export, SaysWhereTheFileIsWhenNothingOpensIt) {
    suite.Start();
    const OpenedFiles nothingOpens(OpenedFiles::kWithoutProgram);
    // Two boxes come here, the question and then the message, so Run with its single answer does
    // not fit.
    dialogs.Answer(mrYes).Answer();
    ClickMenu(suite.Find<TMenuItem>(GetParam()));

    EXPECT_EQ(nothingOpens.Paths(), QStringList{File()});
    const QStringList told = dialogs.TakeTexts();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1], "无法打开转出的文档。它保存在：\r" + File());
}

TEST_P(Export, MoreRecordsThanASheetHoldsAreRefusedBeforeTheyAreFetched) {
    // With the sample's 50 this makes exactly as many records as a sheet has rows, one too many
    // once the heading is added.
    suite.AddSettings(Sheet::kMostRows - 50);
    const std::pair<Language, QString> kRefusals[] = {
        {Language::Simplified, "工作表最多容纳65536行。"},
        {Language::Traditional, "工作表最多容納65536行。"},
        {Language::English, "A sheet holds no more than 65536 rows."},
    };
    for (const auto& [language, refusal] : kRefusals) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        suite.Options.InterfaceLanguage = language;
        suite.Restart();
        const int fetched = Data().RecordCount();
        EXPECT_EQ(Run(mrOk), refusal);
        // An unchanged count shows that the refusal came before the remaining records were
        // fetched.
        EXPECT_EQ(Data().RecordCount(), fetched);
        EXPECT_EQ(Files(), QStringList{});
    }

    // With the head, the last record takes the last row.
    suite.Execute("DELETE FROM PKVMB WHERE MB002 = '2401'");
    suite.Options.InterfaceLanguage.reset();
    suite.Restart();
    for (TField* field : Data().Fields())
        field->SetVisible(field->FieldName() == "MB002");
    Run(mrNo);
    // 65535 records and the heading fill the 65536 rows.
    EXPECT_EQ(Workbook(File()).Cells.size(), Sheet::kMostRows);
    EXPECT_EQ(Value("MB002"), "2402");
}

TEST_P(Export, ASecondExportInTheSameSecondTakesANumberedName) {
    // The clock stands still, so all three runs ask for the same name.
    SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(8, 0)); });
    suite.Start();
    for (int run = 0; run < 3; ++run)
        Run(mrNo);
    EXPECT_EQ(Files(), QStringList({"PKVI17_20240305080000.xls", "PKVI17_20240305080000_2.xls",
                                    "PKVI17_20240305080000_3.xls"}));
}

// The empty prefix leaves the test names without one; they end in /Formatted or /Plain.
INSTANTIATE_TEST_SUITE_P(, Export, testing::Values("miTable2Excel", "miTable2Excel2"),
                         [](const auto& each) { return each.index == 0 ? "Formatted" : "Plain"; });

}  // namespace
}  // namespace tessor::kit

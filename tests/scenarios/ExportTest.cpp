#include <QApplication>
#include <QDir>

#include "kit/OpenedFiles.h"
#include "kit/Workbook.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "platform/ui/Labels.h"
#include "scenarios/Desk.h"

namespace tessor::kit {
namespace {

// Lists the states in which the progress window's gauge reaches the screen.
class GaugeWatcher : public QObject {
public:
    GaugeWatcher() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* widget, QEvent* event) override {
        if (event->type() == QEvent::Paint && widget->objectName() == "StatusBar") {
            const TGauge& gauge = *Screen().Forms().back()->Find<TGauge>("StatusBar");
            Percents.insert(gauge.PercentDone());
        }
        return false;
    }

    QSet<int> Percents;
};

// The parameter is the menu item of one of the two exports.
class Export : public Desk, public testing::WithParamInterface<const char*> {
protected:
    // Answers the text of the one message box.
    QString Run(TModalResult answer) {
        dialogs.Answer(answer);
        ClickMenu(suite.Find<TMenuItem>(GetParam()));
        return dialogs.TakeTexts().join('\n');
    }
    QString Folder() const { return suite.Path("c_Data/ADMIN"); }
    QStringList Files() const { return QDir(Folder()).entryList({"*.xls*"}, QDir::Files); }
    QString File() const { return Folder() + '/' + Files().value(0); }

    OpenedFiles opened;
};

TEST_P(Export, WritesEveryRecordAsTheGridShowsIt) {
    suite.AddSettings(150);
    suite.Execute("UPDATE PKVMB SET MB019 = '=1+1', FLAG = 7 WHERE MB002 = '2402'");
    suite.Start();
    ClickMenu(suite.Find<TMenuItem>("miManager"));
    GoTo("2403");
    const int fetched = Data().RecordCount();
    const GaugeWatcher gauge;

    const QString question = Run(mrYes);

    EXPECT_THAT(Files().join(' ').toStdString(), testing::MatchesRegex("PKVI17_20[0-9]{12}\\.xls"));
    EXPECT_TRUE(question.startsWith("转出文档:") && question.contains(File())) << question.toStdString();
    EXPECT_EQ(opened.Paths(), QStringList{File()});
    EXPECT_EQ(Value("MB002") + ' ' + Counter(), "2403 3/200");
    // The earlier build's gauge is full once the records that it held at the start are written.
    EXPECT_EQ(gauge.Percents.size(), (kEarlierBuild ? fetched : 100) + 1);

    const Workbook book(File());
    ASSERT_EQ(book.Cells.size(), 201);
    ASSERT_EQ(book.Cells[0].size(), Grid().FieldCount());
    for (int column = 0; column < Grid().FieldCount(); ++column)
        EXPECT_EQ(book.Cells[0][column], Grid().Field(column)->DisplayLabel());
    EXPECT_EQ(book.At(1, "单别名称"), "华东销退单");
    EXPECT_EQ(book.At(2, "备注"), "=1+1");
    EXPECT_EQ(book.At(2, Data().FieldByName("FLAG")->DisplayLabel()), Variant(7.0));
    EXPECT_EQ(book.At(3, "凭证生成方式"), "2:汇总");
    EXPECT_EQ(book.At(4, "销退会计科目来源"), "2.分录设置");
    EXPECT_EQ(book.At(5, "发出商品处理"), "Y");
    EXPECT_EQ(book.At(200, "单别"), "A095");
}

TEST_P(Export, FollowsTheSortOrderAndOpensNothingAfterNo) {
    suite.Start();
    for (int click = 0; click < 2; ++click)
        Grid().OnTitleButtonClick(&Grid(), "MB002");

    Run(mrNo);

    EXPECT_EQ(opened.Paths(), QStringList{});
    EXPECT_EQ(Workbook(File()).At(1, "单别"), "2450");
}

TEST_P(Export, SaysWhereTheFileIsWhenNothingOpensIt) {
    suite.Start();
    const OpenedFiles nothingOpens(OpenedFiles::kWithoutProgram);
    dialogs.Answer(mrYes).Answer();
    ClickMenu(suite.Find<TMenuItem>(GetParam()));

    EXPECT_EQ(nothingOpens.Paths(), QStringList{File()});
    const QStringList told = dialogs.TakeTexts();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1], "无法打开转出的文档。它保存在：\r" + File());
}

TEST_P(Export, MoreRecordsThanASheetHoldsGiveAnErrorAndNoFile) {
    suite.AddSettings(65536 - 50);
    suite.Start();
    for (TField* field : Data().Fields())
        field->SetVisible(field->FieldName() == "MB002");

    EXPECT_TRUE(Run(mrOk).contains("65536"));
    EXPECT_EQ(Files(), QStringList{});
    EXPECT_EQ(Value("MB002"), "2401");
}

TEST_P(Export, ASecondExportInTheSameSecondTakesANumberedName) {
    SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(8, 0)); });
    suite.Start();
    for (int run = 0; run < 3; ++run)
        Run(mrNo);
    EXPECT_EQ(Files(), QStringList({"PKVI17_20240305080000.xls", "PKVI17_20240305080000_2.xls",
                                    "PKVI17_20240305080000_3.xls"}));
}

INSTANTIATE_TEST_SUITE_P(, Export, testing::Values("miTable2Excel", "miTable2Excel2"),
                         [](const auto& each) { return each.index == 0 ? "Formatted" : "Plain"; });

}  // namespace
}  // namespace tessor::kit

/*
 * Writes sheets to real .xls files and reads them back with an independent reader, comparing
 * cells, the sheet's name and the number of stored texts. The tests fill sheet_ row by row, and
 * ReadBack then writes it out, notes the file's size and returns the parsed workbook. The cases go
 * from single cells to sizes at which texts run over records, leave memory or need more allocation
 * sectors. The last one checks the limits that the sheet enforces while cells are set.
 */
#include "platform/sheet/Sheet.h"

#include <gmock/gmock.h>
#include <QCryptographicHash>
#include <QSet>
#include <QTemporaryDir>
#include <array>
#include <limits>

#include "kit/Printers.h"
#include "kit/Workbook.h"
#include "platform/core/Wording.h"
#include "platform/system/Files.h"

namespace tessor {
namespace {

using testing::ElementsAre;

class SheetFile : public testing::Test {
protected:
    // The file stays in the temporary folder until the fixture is destroyed, so a test can also
    // look at its bytes afterwards.
    kit::Workbook ReadBack() {
        const QString path = folder_.filePath("book.xls");
        WriteFile(path, [&](QFileDevice& file) { sheet_.WriteTo(file); });
        fileSize_ = QFileInfo(path).size();
        return kit::Workbook(path);
    }

    QTemporaryDir folder_;
    Sheet sheet_;
    qsizetype fileSize_ = 0;
};

TEST_F(SheetFile, KeepsTextsAsTextsAndNumbersAsNumbers) {
    sheet_.SetName("销退成本");
    for (int column = 0; const char* text : {"=1+1", "0012", "", "单别 𠀀 é", "=1+1"})
        sheet_.SetText(0, column++, text);
    sheet_.SetNumberFormat(0, 1, "@");
    sheet_.SetNumber(2, 0, -1234.5678);
    sheet_.SetNumberFormat(2, 0, "#,##0.00_ ");
    sheet_.SetNumber(2, 1, 1);
    // A second write to a cell of the current row replaces the first, number or not, so the 1 must
    // not be read back.
    sheet_.SetText(2, 1, "Error!");
    sheet_.SetFontColor(2, 1, 3);

    const kit::Workbook book = ReadBack();

    // An empty text, an untouched cell and a skipped row all read back as blank. Each row is
    // filled up to the width of the widest, here five columns.
    const Variant blank;
    EXPECT_EQ(book.SheetName, "销退成本");
    EXPECT_THAT(book.Cells,
                ElementsAre(ElementsAre("=1+1", "0012", blank, "单别 𠀀 é", "=1+1"), testing::Each(blank),
                            ElementsAre(-1234.5678, "Error!", blank, blank, blank)));
}

TEST_F(SheetFile, TextsRunOnThroughFurtherRecords) {
    // A record has room for 4,110 characters. The pair of the last text lies across that limit. FreeXL
    // cannot follow a text through more than two records.
    const QStringList texts{
        "首", QString(4110, u'满'),         QString(4111, u'超'), QString(6000, u'长') + "尾",
        "间", QString(4109, u'对') + "𠀀后"};
    for (int row = 0; const QString& text : texts)
        sheet_.SetText(row++, 0, text);

    const kit::Workbook book = ReadBack();

    for (int row = 0; row < texts.size(); ++row)
        EXPECT_TRUE(book.Cells.at(row)[0] == Variant(texts[row])) << row;
}

// A text that comes back after many others is found again, also once the texts have gone to a temporary file.
TEST_F(SheetFile, EachTextIsHeldOnce) {
    constexpr int kDistinct = 10'000;
    const auto text = [](int row) {
        // Row 10,000 has the same text as row 0, so each text returns only after 9,999 others.
        return "文本" + QString::number(row % kDistinct).rightJustified(20, u'0');
    };
    for (int row = 0; row < 3 * kDistinct; ++row)
        sheet_.SetText(row, 0, text(row));

    const kit::Workbook book = ReadBack();

    EXPECT_EQ(book.TextCount, kDistinct);
    // The size is asserted, not just expected, because the loop below indexes the rows.
    ASSERT_EQ(book.Cells.size(), 3 * kDistinct);
    for (int row = 0; row < 3 * kDistinct; ++row)
        ASSERT_EQ(book.Cells[row][0], Variant(text(row))) << row;
}

// Beyond 7 MB the file's header cannot name all sectors of the allocation table; beyond 15 MB, nor can one
// further sector.
TEST_F(SheetFile, AFullSheetOfManyMegabytesIsReadBack) {
    // Each text has 110 characters, two bytes each, and differs from all others. Over 65,536 rows
    // that makes about 14.4 million bytes, and the numbers take the file past the second limit.
    const auto text = [](int row) { return QString::number(row).rightJustified(110, u'行'); };
    for (int row = 0; row < Sheet::kMostRows; ++row) {
        sheet_.SetText(row, 0, text(row));
        sheet_.SetNumber(row, 1, row + 0.5);
    }

    const kit::Workbook book = ReadBack();

    // Guards the test itself: a smaller file would pass without reaching the sizes it is meant
    // for.
    EXPECT_GT(fileSize_, 16'000'000);
    ASSERT_EQ(book.Cells.size(), Sheet::kMostRows);
    for (int row = 0; row < Sheet::kMostRows; ++row)
        ASSERT_EQ(book.Cells[row], (std::vector<Variant>{text(row), row + 0.5}));
}

// Far more texts than are held in memory, new ones and returning ones, short and long, with numbers between
// them: the file is the one that the sheet has always written for them.
TEST_F(SheetFile, ManyDistinctTextsKeepTheirFile) {
    constexpr int kRows = 60'000;
    const auto blank = [](int row, int column) { return row % 100 == 0 && column == 2; };
    const auto texts = [](int row) {
        // 7919 shares no factor with 30,000, so the second column goes through all 30,000 numbers
        // before it repeats, and each occurs twice. The product stays below 476 million and so
        // fits an int.
        return std::array{"编号" + QString::number(row), "客户" + QString::number(row * 7919 % (kRows / 2)),
                          QString("YN")[row % 2] + QString(),
                          row % 500 == 0 ? QString(6000, u'长') + QString::number(row / 10'000)
                                         : "短" + QString::number(row % 1500)};
    };
    // Counts what the sheet should store: 60,000 numbers of the first column, 30,000 of the
    // second, Y and N, 6 long texts and 1,497 short ones make 91,505.
    QSet<QString> distinct;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; const QString& text : texts(row)) {
            if (!blank(row, column)) {
                sheet_.SetText(row, column, text);
                distinct.insert(text);
            }
            // The column advances for a blank as well, or the texts after it would move to the
            // left.
            ++column;
        }
        sheet_.SetNumber(row, 4, row / 8.0);
    }

    const kit::Workbook book = ReadBack();

    const QByteArray bytes = ReadFile(folder_.filePath("book.xls"));
    // The hash fixes every byte, so a change in the order or layout of records fails here even if
    // the cells still read back correctly.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
              "198de3e9666b249f24840afe28e8f7bbe7d1b438259f33029fa9d2e886f4e1d4");
    EXPECT_EQ(book.TextCount, static_cast<unsigned>(distinct.size()));
    ASSERT_EQ(book.Cells.size(), kRows);
    for (int row = 0; row < kRows; ++row) {
        const auto expected = texts(row);
        for (int column = 0; column < 4; ++column) {
            ASSERT_EQ(book.Cells[row][column], blank(row, column) ? Variant() : Variant(expected[column]))
                << row << ' ' << column;
        }
        ASSERT_EQ(book.Cells[row][4], Variant(row / 8.0)) << row;
    }
}

TEST_F(SheetFile, RefusesWhatTheFormatCannotHold) {
    // The expected messages are English, so the language is set for this thread while the test
    // runs.
    const ThreadLanguage english(Language::English);
    const auto refusal = [](const std::function<void()>& action) { return ErrorOf(action).toStdString(); };
    using testing::HasSubstr;
    // Rows and columns count from zero, so the limit itself is the first index that is refused.
    EXPECT_THAT(refusal([&] { sheet_.SetText(Sheet::kMostRows, 0, "x"); }), HasSubstr("65536 rows"));
    EXPECT_THAT(refusal([&] { sheet_.SetNumber(0, Sheet::kMostColumns, 1); }), HasSubstr("256 columns"));
    EXPECT_THAT(refusal([&] { sheet_.SetText(0, 0, QString(32768, 'x')); }), HasSubstr("32767 characters"));
    EXPECT_THAT(refusal([&] { sheet_.SetNumber(0, 0, std::numeric_limits<double>::infinity()); }),
                HasSubstr("finite"));
    EXPECT_THAT(refusal([&] { sheet_.SetName("a/b"); }), HasSubstr("name of a sheet"));
    // This also shows that the refusals above left no trace: had row 65,536 counted as written,
    // row 2 would now be refused.
    sheet_.SetText(2, 0, "x");
    // Rows must be written in ascending order. The message counts from one, so index 1 is called
    // row 2.
    EXPECT_THAT(refusal([&] { sheet_.SetNumber(1, 0, 1); }),
                HasSubstr("Row 2 of the sheet is already written"));
}

}  // namespace
}  // namespace tessor

// One worksheet of texts and numbers, and the .xls file (BIFF8) that holds it. It knows no formulas: a text
// is always a text. The rows come in order and are put away as they are finished, so that a sheet of any
// length takes little memory: about 30 bytes for each distinct text.
#pragma once

#include <QFileDevice>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "platform/sheet/Spool.h"

namespace tessor {

// Rows and columns count from 0. A place beyond the sheet, a row before the one being written, or a text
// too long for a cell raises Exception.
class Sheet {
public:
    static constexpr int kMostRows = 65536;
    static constexpr int kMostColumns = 256;

    Sheet();

    void SetName(const QString& name);
    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    // As spreadsheet programs write them: "#,##0.00_ ", or "@" for text.
    void SetNumberFormat(int row, int column, const QString& format);
    // From 1, in the standard palette: 3 is red.
    void SetFontColor(int row, int column, int colorIndex);

    // The whole file. The rows written so far are finished: a cell of them raises. Failures raise
    // EInOutError.
    void WriteTo(QFileDevice& file);

private:
    friend class BiffWriter;

    struct Cell {
        enum Content : quint8 { kBlank, kText, kNumber };

        double Number = 0;
        int Text = 0;
        quint16 Format = 0;  // 0, or the format's number plus one
        quint8 Color = 0;
        Content Holds = kBlank;
    };

    // The texts of the cells, each held once by its number, in a spool. Recent ones are also kept whole, so
    // that a text that returns is seldom read back.
    class CellTexts {
    public:
        CellTexts();
        int Intern(const QString& text);
        int Count() const { return static_cast<int>(ends_.size()); }
        // From the first text on, while no text is added.
        class Reader {
        public:
            explicit Reader(CellTexts& texts) : texts_(texts), bytes_(texts.spool_) {}
            QString Next();

        private:
            CellTexts& texts_;
            Spool::Reader bytes_;
            int number_ = 0;
        };

    private:
        QString Text(int number);
        qint64 Start(int number) const { return number == 0 ? 0 : ends_[number - 1]; }
        void Index(quint64 entry);

        Spool spool_;  // UTF-16
        std::vector<qint64> ends_;
        // Open addressing: the high half of the text's hash, then its number plus one; 0 is free.
        std::vector<quint64> slots_;
        struct Recent {
            QString Text;
            int Number = -1;
        };
        std::vector<Recent> recent_;
    };

    // Texts of the number formats; a sheet has few.
    struct FormatTable {
        int Intern(const QString& text);

        QStringList Texts;
        QHash<QString, int> Numbers;
    };

    using Style = std::pair<int, int>;  // format and colour, as a cell holds them

    Cell& At(int row, int column);
    // Puts the row away as cell records.
    void Finish();
    int StyleNumber(const Cell& cell);

    QString name_ = "Sheet1";
    int rowCount_ = 0;
    int row_ = 0;                    // the one being written
    std::vector<Cell> cells_;        // of that row
    std::vector<int> columnWidths_;  // in characters
    Spool records_;                  // of the cells of the finished rows
    qint64 textCells_ = 0;
    CellTexts texts_;
    FormatTable formats_;
    std::vector<Style> styles_;
    std::map<Style, int> styleNumbers_;
};

}  // namespace tessor

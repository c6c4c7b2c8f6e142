// One worksheet of texts and numbers, and the .xls file (BIFF8) that holds it. It knows no formulas: a text
// is always a text. The rows come in order and are put away as they are finished, so that a sheet of any
// length takes the same little memory.
#pragma once

#include <QFileDevice>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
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

    // The texts of the cells, each held once in the file, numbered in the order of their first use. The first
    // of them are also known in memory, so that a text that returns to them is numbered at once. Any other
    // text gets a provisional number, a new one at each use, and those are settled by sorting the texts when
    // the sheet is written.
    class CellTexts {
    public:
        int Intern(const QString& text);
        bool IsProvisional(int number) const { return number >= known_.size(); }
        // Before the texts are read or counted, while none is added.
        void Settle();
        int Count() const { return static_cast<int>(known_.size()) + settledCount_; }

        // The settled numbers of the provisional ones, in the order in which they were given.
        class Numbers {
        public:
            explicit Numbers(CellTexts& texts);
            int Next();

        private:
            std::optional<Spool::Reader> numbers_;
        };

        // The distinct texts, from the first on.
        class Reader {
        public:
            explicit Reader(CellTexts& texts)
                : known_(texts.known_.size()), next_(known_), texts_(texts.spool_), numbers_(texts) {}
            QString Next();

        private:
            qsizetype known_;
            int read_ = 0;
            int next_;  // the number of the next distinct text
            Spool::Reader texts_;
            Numbers numbers_;
        };

    private:
        static QString Take(Spool::Reader& texts);

        QHash<QString, int> known_;
        qsizetype knownCharacters_ = 0;
        bool full_ = false;
        int provisional_ = 0;           // numbers given
        int settled_ = 0;               // of those, settled
        int settledCount_ = 0;          // distinct texts among them
        Spool spool_;                   // each text in the order in which it was numbered, after its length
        std::optional<Spool> numbers_;  // settled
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

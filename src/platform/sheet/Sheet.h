// One worksheet of texts and numbers, and the .xls file (BIFF8) that holds it. It knows no formulas: a text
// is always a text.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tessor {

// Rows and columns count from 0. A place beyond the sheet, or a text too long for a cell, raises Exception.
class Sheet {
public:
    static constexpr int kMostRows = 65536;
    static constexpr int kMostColumns = 256;

    void SetName(const QString& name);
    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    // As spreadsheet programs write them: "#,##0.00_ ", or "@" for text.
    void SetNumberFormat(int row, int column, const QString& format);
    // From 1, in the standard palette: 3 is red.
    void SetFontColor(int row, int column, int colorIndex);

    QByteArray ToXls() const;

private:
    friend class BiffWriter;

    // Texts that are each held once, by their numbers.
    struct TextTable {
        int Intern(const QString& text);

        QStringList Texts;
        QHash<QString, int> Numbers;
    };

    struct Cell {
        enum Content : quint8 { kBlank, kText, kNumber };

        double Number = 0;
        int Text = 0;
        quint16 Format = 0;  // 0, or the format's number plus one
        quint8 Color = 0;
        Content Holds = kBlank;
    };

    Cell& At(int row, int column);

    QString name_ = "Sheet1";
    std::vector<std::vector<Cell>> rows_;
    std::vector<int> columnWidths_;  // in characters
    TextTable texts_;
    TextTable formats_;
};

}  // namespace tessor

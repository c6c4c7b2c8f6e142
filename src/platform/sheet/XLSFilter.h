// Writes cells into an .xls file without a spreadsheet application.
#pragma once

#include <QSaveFile>
#include <QString>

#include "platform/sheet/Sheet.h"

namespace tessor {

// The file appears, whole, when its stream is closed; without that there is none. Failures raise.
class TQRXLSFilter {
public:
    enum CellKind { ckText, ckNumber };

    explicit TQRXLSFilter(const QString& path);

    // Rows and columns count from 0. An empty text leaves the cell blank.
    void WriteCell(CellKind kind, int row, int column, const QString& text);
    void StorePage();

protected:
    void CreateStream();
    void CloseStream();

private:
    void Check(bool succeeded) const;

    QSaveFile file_;
    Sheet sheet_;
};

}  // namespace tessor

// The first sheet of an .xls file, as FreeXL reads it: a reader that shares nothing with our writer.
#pragma once

#include <freexl.h>
#include <QFile>
#include <QStringList>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Scope.h"
#include "platform/core/Variant.h"

namespace tessor::kit {

struct Workbook {
    // Raises when the file cannot be read.
    explicit Workbook(const QString& path) {
        const void* file = nullptr;
        const ScopeExit close([&] { freexl_close(file); });
        Check(freexl_open(QFile::encodeName(path).constData(), &file));
        const char* name = nullptr;
        Check(freexl_get_worksheet_name(file, 0, &name));
        SheetName = name;
        Check(freexl_get_info(file, FREEXL_BIFF_STRING_COUNT, &TextCount));

        unsigned rows = 0;
        unsigned short columns = 0;
        Check(freexl_select_active_worksheet(file, 0));
        Check(freexl_worksheet_dimensions(file, &rows, &columns));
        for (unsigned row = 0; row < rows; ++row) {
            Cells.emplace_back();
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue cell;
                Check(freexl_get_cell_value(file, row, column, &cell));
                Cells.back().push_back(ValueOf(cell));
            }
        }
    }

    // The cell of a row under that title of the first row.
    const Variant& At(int row, const QString& title) const {
        return Cells.at(row).at(std::ranges::find(Cells.at(0), Variant(title)) - Cells[0].begin());
    }

    QString SheetName;
    // Each distinct text is held once.
    unsigned TextCount = 0;
    // Texts and floating-point numbers; a blank cell is empty.
    std::vector<std::vector<Variant>> Cells;

private:
    static void Check(int answer) {
        if (answer != FREEXL_OK)
            throw Exception(QString("FreeXL answers %1").arg(answer));
    }

    static Variant ValueOf(const FreeXL_CellValue& cell) {
        switch (cell.type) {
            case FREEXL_CELL_NULL: return {};
            case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
            case FREEXL_CELL_DOUBLE: return cell.value.double_value;
            default: return QString(cell.value.text_value);
        }
    }
};

}  // namespace tessor::kit

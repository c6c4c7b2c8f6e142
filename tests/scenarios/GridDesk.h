// A user at the browse grid: where its cells are, and how they look.
#pragma once

#include "scenarios/Desk.h"

namespace tessor::kit {

class GridDesk : public Desk {
protected:
    void ShowGrid() { Reach("gdHead"); }
    // Records count from 1, as the grid's rows do.
    QRect CellOf(const QString& field, int record) const {
        for (int col = 0; col < Grid().ColCount(); ++col) {
            if (Grid().FieldOfColumn(col) == Data().FieldByName(field))
                return Grid().CellRect(col, record);
        }
        throw Exception("The grid has no column " + field);
    }
    TColor Background(int record) const {
        const QColor pixel = PixelAt(Grid(), CellOf("MB002C", record).topRight() + QPoint(-2, 3));
        return RGB(pixel.red(), pixel.green(), pixel.blue());
    }
    // The colour and the style of a cell's text in the current record.
    std::pair<TColor, TFontStyles> Ink(const QString& field) const {
        TFont font;
        TBrush brush;
        Grid().OnCalcCellColors(&Grid(), Data().FieldByName(field), {}, false, font, brush);
        return {font.Color(), font.Style()};
    }
};

}  // namespace tessor::kit

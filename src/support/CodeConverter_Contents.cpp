/*
 * Converts what a component holds inside, such as list items, tabs, tree nodes and grid cells,
 * once ConvertForm has dealt with its published properties. ConvertContents picks one way by the
 * component's type and gives each helper the same conversion, which follows the interface mode.
 * Trees and string grids are reached only in a deep run.
 */
#include <algorithm>
#include <vector>

#include "platform/ui/AlignGrid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TabSet.h"
#include "platform/ui/TreeView.h"
#include "support/CodeConverter.h"
#include "support/ControlTexts.h"

namespace tessor {
namespace {

// Converting replaces the whole list of tabs, so the index is read before and set again after, to
// keep the same tab in front.
void ConvertTabs(TTabSet& tabs, const TextConversion& convert) {
    const int index = tabs.TabIndex();
    ConvertStrings(*tabs.Tabs(), convert);
    tabs.SetTabIndex(index);
}

// The items themselves were converted by ConvertItems; this settles style and selection. A box
// with items but no selection gets its first item selected, and csSimple keeps its style.
void PrepareComboBox(TComboBox& box) {
    if (box.Style() != csSimple)
        box.SetStyle(csOwnerDrawFixed);
    if (box.ItemIndex() < 0 && !box.Items()->IsEmpty())
        box.SetItemIndex(0);
}

void ConvertCells(TStringGrid& grid, const TextConversion& convert) {
    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row)
            grid.SetCell(col, row, convert(grid.Cell(col, row)));
    }
}

// Cells, columns and rows each carry a style of their own, so all three levels are converted. Each
// style is changed as a copy and has to be set back to take effect.
void ConvertCellStyles(TStringAlignGrid& grid, TConversionMode mode, const TextConversion& convert) {
    const auto converted = [&](TCellStyle style) {
        style.Hint = convert(style.Hint);
        std::ranges::transform(style.PickList, style.PickList.begin(), convert);
        TCodeConverter::SetFontCharset(mode, style.Font.get());
        TCodeConverter::SetFontCharset(mode, style.FixedFont.get());
        return style;
    };
    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row)
            grid.SetCellStyle(col, row, converted(grid.CellStyle(col, row)));
        grid.SetColStyle(col, converted(grid.ColStyle(col)));
    }
    for (int row = 0; row < grid.RowCount(); ++row)
        grid.SetRowStyle(row, converted(grid.RowStyle(row)));
}

void ConvertDeeply(TComponent* component, TConversionMode mode, const TextConversion& convert) {
    if (const auto* tree = dynamic_cast<TTreeView*>(component)) {
        for (TTreeNode* node : std::vector(tree->Nodes()))
            node->SetText(convert(node->Text()));
    }
    // No else here: a grid that is of both types needs its styles and its cells converted.
    if (auto* grid = dynamic_cast<TStringAlignGrid*>(component))
        ConvertCellStyles(*grid, mode, convert);
    if (auto* grid = dynamic_cast<TStringGrid*>(component))
        ConvertCells(*grid, convert);
}

}  // namespace

// What a component holds beyond its published texts.
void TCodeConverter::ConvertContents(TComponent* component, bool deep) const {
    // Stands before the mode test, so that menus are drawn by their owner also in a mode that
    // converts no texts.
    if (auto* menu = dynamic_cast<TMenu*>(component))
        menu->OwnerDraw = true;
    if (!ConvertsTexts(uiConvertMode_))
        return;

    const TextConversion convert = [this](const QString& text) { return ToUI(text); };
    // The first match wins, so the order counts: a combo box that implements IConvertibleTexts
    // converts itself and skips PrepareComboBox, and such a grid is not converted deeply.
    if (auto* view = dynamic_cast<TListView*>(component))
        ConvertListView(*view, convert);
    else if (auto* tabs = dynamic_cast<TTabSet*>(component))
        ConvertTabs(*tabs, convert);
    else if (auto* composite = dynamic_cast<IConvertibleTexts*>(component))
        composite->ConvertTexts(convert);
    else if (auto* box = dynamic_cast<TComboBox*>(component))
        PrepareComboBox(*box);
    else if (auto* navigator = dynamic_cast<TDBNavigator*>(component))
        ConvertStrings(*navigator->Hints(), convert);
    else if (deep)
        ConvertDeeply(component, uiConvertMode_, convert);
}

}  // namespace tessor

// The two lists with which a dialog's user puts a sort order together: the columns to choose from, and the
// chosen ones, which are dragged into order and whose mark means descending.
#pragma once

#include <vector>

#include "controls/ChkList.h"
#include "query/QuerySql.h"

namespace tessor {

// Draws a label, a tab and a column where room is short: the column at the right edge, or not at all.
void DrawColumnLine(TCanvas& canvas, const QRect& rect, const QString& line);

class SortLists {
public:
    // Adds Label1, ListBox1, ListBox2, SpeedButton1 and SpeedButton2 to that part of the page.
    void Build(TWinControl& page, const QRect& area);

    std::vector<SortItem> Chosen() const;
    void SetChosen(const std::vector<SortItem>& items);

    TFCheckListBox* ListBox1 = nullptr;
    TFCheckListBox* ListBox2 = nullptr;

private:
    void ListBox1DblClick(QObject*);
    void ListBox2DblClick(QObject*);
    void ListBoxKeyDown(QObject* sender, int& key, TShiftState shift);
    void ListBox2DragOver(QObject*, QObject* source, int x, int y, bool& accept);
    void ListBox2DragDrop(QObject*, QObject* source, int x, int y);
};

}  // namespace tessor

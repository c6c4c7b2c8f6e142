// The texts in which query schemes are stored. Reading never fails: what a text lacks is empty.
#pragma once

#include <QString>
#include <vector>

#include "query/QuerySql.h"

namespace tessor {

// A scheme of the condition grid. Rows with neither a field nor a value are not stored. A row is stored as
// its label, operator, value and connector, and the name of its field, which may share its label with others;
// a reader of the first four lines takes the first field with the label.
struct GridScheme {
    static GridScheme FromText(QString text);
    QString Text() const;

    QString RowLimit;
    std::vector<GridRow> Rows;
};

// A scheme of the free text and the detail page.
struct FreeScheme {
    static FreeScheme FromText(QString text);
    QString Text() const;

    QString RowLimit;
    QString Condition;
    std::vector<SortItem> Sort;
    bool WithDetail = false;
    QString DetailCondition;
};

}  // namespace tessor

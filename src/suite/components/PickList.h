// The suite's lookup window: rows to choose from, under a box that filters them as the user types.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/ui/Edits.h"
#include "platform/ui/ListView.h"
#include "suite/components/Dialog.h"

namespace tessor::suite {

struct PickColumn {
    QString Caption;
    int Width;
};

using PickColumns = std::vector<PickColumn>;

// The arrow and page keys move in the list also while the focus is in the box.
class TPickList : public TSuiteDialog {
    Q_OBJECT

public:
    // Each row is an array with a stored text for every column.
    TPickList(TComponent* owner, const Workplace& workplace, const QString& title, const PickColumns& columns,
              const std::vector<Variant>& rows);

    // Starts on the row that holds the text, if one does. Nothing after Cancel.
    std::optional<int> Choose(const QString& current = {});

    TEdit* edFilter;
    TListView* lstRows;

private:
    void ApplyFilter();
    void Select(int index);
    void edFilterKeyDown(QObject*, int& key, TShiftState);

    std::vector<QStringList> rows_;  // as the user reads them
    std::vector<int> listed_;        // the row of each item
};

}  // namespace tessor::suite

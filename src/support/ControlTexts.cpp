/*
 * Applies a conversion given by the caller to string lists and list views, for the converter's
 * property and content steps.
 */
#include "support/ControlTexts.h"

#include <algorithm>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/ui/ListView.h"

namespace tessor {

void ConvertStrings(TStrings& strings, const TextConversion& convert) {
    QStringList lines = strings.Lines();
    std::ranges::transform(lines, lines.begin(), convert);
    // A list that the conversion leaves as it was is not set again, which spares its control a
    // needless change.
    if (lines != strings.Lines())
        strings.SetLines(std::move(lines));
}

void ConvertListView(TListView& view, const TextConversion& convert) {
    for (const auto& column : *view.Columns())
        column->SetCaption(convert(column->Caption()));

    // A sorted view moves an item whose caption changes.
    std::vector<TListItem*> items;
    for (const auto& item : *view.Items())
        items.push_back(item.get());
    for (TListItem* item : items) {
        item->SetCaption(convert(item->Caption()));
        TStrings& subItems = *item->SubItems();
        // The first column shows the caption, so with three columns at most two sub-items are
        // converted; those without a column stay as they are.
        for (int i = 0; i < std::min(subItems.Count(), view.Columns()->Count() - 1); ++i)
            subItems.Put(i, convert(subItems.At(i)));
    }
}

}  // namespace tessor

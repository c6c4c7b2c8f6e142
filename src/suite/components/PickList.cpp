/*
 * Shows rows in a list that narrows as the user types, and returns the index of the chosen row in
 * the caller's vector. The constructor converts all texts once into rows_; ApplyFilter then
 * rebuilds the list and listed_ together, so that an item's position leads back to its row. Choose
 * runs the window and makes that translation.
 */
#include "suite/components/PickList.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/ui/Labels.h"

namespace tessor::suite {
namespace {

constexpr QSize kPickBody{420, 340};
constexpr int kFilterLeft = 48;
constexpr int kListTop = 32;
constexpr int kPageStep = 12;

// The distance a key moves the selection; 0 leaves the key to the box.
int StepOf(int key) {
    switch (key) {
        case Qt::Key_Up: return -1;
        case Qt::Key_Down: return 1;
        case Qt::Key_PageUp: return -kPageStep;
        case Qt::Key_PageDown: return kPageStep;
        default: return 0;
    }
}

}  // namespace

TPickList::TPickList(TComponent* owner, const Workplace& workplace, const QString& title,
                     const PickColumns& columns, const std::vector<Variant>& rows)
    : TSuiteDialog(owner, workplace, title, kPickBody) {
    pnlBody->Add<TLabel>("lblFilter", {QPoint(0, 3), QSize()})->SetCaption(workplace.Say("筛选", "Filter"));
    edFilter = pnlBody->Add<TEdit>("edFilter", {kFilterLeft, 0, kPickBody.width() - kFilterLeft, 24});
    edFilter->OnChange = [this](QObject*) { ApplyFilter(); };
    edFilter->OnKeyDown = {this, &TPickList::edFilterKeyDown};

    lstRows =
        pnlBody->Add<TListView>("lstRows", {0, kListTop, kPickBody.width(), kPickBody.height() - kListTop});
    lstRows->SetViewStyle(vsReport);
    lstRows->ReadOnly = lstRows->RowSelect = true;
    lstRows->ColumnClick = false;
    lstRows->OnDblClick = [this](QObject*) { btnOK->Click(); };
    for (const PickColumn& column : columns)
        lstRows->Columns()->Add(column.Caption).SetWidth(column.Width);
    // OK is refused while nothing is selected, as when the filter matches no row. Choose relies on
    // this when it uses Selected() without a check.
    OnCloseQuery = [this](QObject*, bool& canClose) {
        canClose = ModalResult() != mrOk || lstRows->Selected();
    };

    for (const Variant& row : rows) {
        QStringList& texts = rows_.emplace_back();
        for (const Variant& value : row.Items())
            texts += workplace.Shown(value.ToTextOrEmpty());
    }
    ApplyFilter();
}

void TPickList::ApplyFilter() {
    lstRows->Items()->Clear();
    listed_.clear();
    for (int row = 0; row < std::ssize(rows_); ++row) {
        // A row stays when one of its columns contains the text, and a blank box matches every
        // text. If only rows 1 and 4 match, listed_ becomes {1, 4}, and item 1 means row 4.
        if (rows_[row].filter(Trim(edFilter->Text()), Qt::CaseInsensitive).isEmpty())
            continue;
        lstRows->Items()->Add(rows_[row].value(0)).SubItems()->SetLines(rows_[row].mid(1));
        listed_.push_back(row);
    }
    Select(0);
}

void TPickList::Select(int index) {
    // With 20 items, a page down from 15 asks for 27 and lands on 19. An empty list is left
    // without a selection.
    if (const int count = lstRows->Items()->Count(); count > 0)
        lstRows->SetSelected(&lstRows->Items()->GetItem(std::clamp(index, 0, count - 1)));
}

void TPickList::edFilterKeyDown(QObject*, int& key, TShiftState) {
    if (const int step = StepOf(key)) {
        // Keeps the box from acting on the key as well.
        key = 0;
        Select(lstRows->Selected() ? lstRows->Selected()->Index() + step : 0);
    }
}

std::optional<int> TPickList::Choose(const QString& current) {
    const auto holder = std::ranges::find_if(
        rows_, [&](const QStringList& row) { return row.contains(Place().Shown(current)); });
    // The row number can serve as the item index here, because the list still holds all rows in
    // order while the filter is empty.
    if (holder != rows_.end())
        Select(static_cast<int>(holder - rows_.begin()));
    return ShowModal() == mrOk ? std::optional(listed_[lstRows->Selected()->Index()]) : std::nullopt;
}

}  // namespace tessor::suite

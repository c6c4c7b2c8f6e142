/*
 * Shows two columns of values in a grid and returns the text that the user chose, or nothing if
 * the dialog was cancelled. ShowFArray runs the whole course: it creates the form, converts it,
 * gives it the owner's caption, fills it and shows it. Fill writes the cells and then fits
 * columns, window and buttons to their contents. It measures the caption as well, so the caption
 * has to be set first.
 */
#include "query/FArray.h"

#include <algorithm>

#include "controls/ExtPage.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

namespace tessor {
namespace {

constexpr QSize kDesignedSize(411, 275);
constexpr int kLeastDialogSize = 300;
constexpr int kLeastColumnWidth = 80;
constexpr int kScreenMargin = 50;

// A single value becomes an array of one, so Fill can count and index both columns in the same
// way.
Variant AsArray(const Variant& value) {
    return value.IsArray() ? value : VarArrayOf({value});
}

}  // namespace

TfrmFArray::TfrmFArray(TComponent* owner) : TKVForm(owner) {
    BorderStyle = bsDialog;
    SetClientSize(kDesignedSize.width(), kDesignedSize.height());

    auto* pg1 = Add<TExtPageControl>("pg1", {}, alClient);
    pg1->SetTabStop(false);
    auto* gridPage = pg1->Add<TTabSheet>("TabSheet1");
    auto* sortPage = pg1->Add<TTabSheet>("TabSheet2");
    // With both tabs hidden the user sees the grid alone and cannot switch to the page with the
    // sort lists.
    sortPage->SetTabVisible(false);
    gridPage->SetTabVisible(false);
    pg1->SetActivePage(gridPage);
    sortLists_.Build(*sortPage, {8, 8, 380, 190});

    StringGrid1 =
        gridPage->Add<TPanel>("Panel1", {}, alClient)->Add<TStringGrid>("StringGrid1", {}, alClient);
    StringGrid1->SetFixedRows(0);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetDefaultColWidth(70);
    StringGrid1->SetDefaultRowHeight(24);
    StringGrid1->SetOptions(goVertLine | goHorzLine | goDrawFocusSelected | goColSizing);
    // A double click takes the same way as the OK button and so ends with mrOk too.
    StringGrid1->OnDblClick = [this](QObject*) { buttons_.Ok->Click(); };

    Panel2 = Add<TPanel>("Panel2", {0, 0, kDesignedSize.width(), 53}, alBottom);
    Panel2->SetBevelOuter(bvNone);
    buttons_ = DialogButtons::Add(*Panel2, {(kDesignedSize.width() - kDialogButtonsWidth) / 2, 13},
                                  {"btnOK", "确定"}, {"btnCancel", "取消"});
}

void TfrmFArray::Fill(const Variant& column0, const Variant& column1) {
    const std::array columns{AsArray(column0), AsArray(column1)};
    const double characterWidth = StringGrid1->Font()->TextWidth("A") + 2.2;
    StringGrid1->SetColCount(2);
    StringGrid1->SetRowCount(columns[0].Count());
    StringGrid1->MoveTo(0, 0);
    for (int col = 0; const Variant& column : columns) {
        int longest = 0;
        for (int row = 0; row < columns[0].Count(); ++row) {
            // The first column sets the number of rows and the index for both, so the second must
            // have elements at the same positions.
            const QString text = Trim(column[columns[0].Low() + row].ToTextOrEmpty());
            StringGrid1->SetCell(col, row, text);
            // Counted in bytes, so a character that takes several of them is given more room than
            // a single letter.
            longest = std::max(longest, ByteLength(text));
        }
        // With a character width of 9.2, a longest text of 20 bytes gives 184 + 10 = 194. Short
        // columns are raised to 80.
        StringGrid1->SetColWidth(col++, std::max(kLeastColumnWidth, qRound(longest * characterWidth) + 10));
    }

    const auto fit = [](int wanted, int screen) {
        // The screen limit is applied last and wins over the least size. On a screen 1000 wide, a
        // wanted 200 becomes 300 and a wanted 1200 becomes 950.
        return std::min(std::max(kLeastDialogSize, wanted), screen - kScreenMargin);
    };
    // Has to be read before SetSize, because the buttons are moved by the difference.
    const int formerWidth = Width();
    // Wide enough, too, for the desktop to write the whole caption, the owner's, in the title bar.
    const int wanted =
        std::max(StringGrid1->ColWidth(0) + StringGrid1->ColWidth(1) + 45, TitleBarWidth(Caption()));
    SetSize(fit(wanted, Screen().Width()),
            fit(qRound((StringGrid1->RowHeight(0) + 4.4) * StringGrid1->RowCount()) + 25 + Panel2->Height(),
                Screen().Height()));
    // Moving both buttons by half the growth keeps the pair centred: a dialog that grows from 420
    // to 520 moves them 50 to the right.
    for (TBitBtn* button : {buttons_.Ok, buttons_.Cancel})
        button->SetLeft(button->Left() + qRound((Width() - formerWidth) / 2.0));
}

std::optional<QString> ShowFArray(TForm& owner, const Variant& column0, const Variant& column1) {
    // The dialog lives until the function returns, so the chosen text is taken from it while it
    // still exists.
    const Scoped<TfrmFArray> dialog(&owner);
    dialog->ConvertForm();
    dialog->SetCaption(owner.Caption());
    dialog->Fill(column0, column1);
    return dialog->ShowModal() == mrOk ? std::optional(dialog->ChosenText()) : std::nullopt;
}

}  // namespace tessor

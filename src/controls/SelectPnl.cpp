/*
 * Handles what changes the panel after it is built: its properties, the choice between range and
 * list, and the clicks on the list's buttons and headers. Changes that affect the layout end in
 * Arrange, which shows either the range or the list. Lookups go out through RequestLookup, and the
 * list is then rid of duplicates before the panel's own event fires.
 */
#include "controls/SelectPnl.h"

#include <QSet>
#include <utility>

#include "controls/LookupMessage.h"
#include "platform/core/Scope.h"
#include "support/ControlTexts.h"

namespace tessor {
namespace {

// One line serves both layouts.
QStringList TwoWords(const TStrings* words) {
    const QStringList lines = words ? words->Lines() : QStringList();
    // A single line serves twice: "From" gives "From", "From". Null gives two empty lines.
    return {lines.value(0), lines.value(1, lines.value(0))};
}

}  // namespace

void TSelectPanel::SetStyle(TSelectStyle style) {
    bool accept = true;
    OnStyleChanging(this, style_, style, accept);
    if (!accept)
        return;
    // The size is exchanged only between the single row and a higher layout. Going from
    // sp_Discrete to sp_UserChoice keeps it, and so does leaving a vertical range.
    if ((style == sp_Range) != (style_ == sp_Range) && !useVertical_)
        ExchangeSize();
    // Takes the new style as an argument because style_ still holds the old one here, until the
    // scope ends.
    Arrange(style);
    const ScopeExit store([&] { style_ = style; });
    OnStyleChange(this, style_, style);
}

void TSelectPanel::SetUserChoice(bool range) {
    if (style_ != sp_UserChoice)
        return;
    choiceBox_->SetChecked(range);
    ChoiceChanged();
}

void TSelectPanel::ChoiceChanged() {
    Arrange();
    OnTypeClick(this);
}

void TSelectPanel::SetUseVertical(bool vertical) {
    if (style_ != sp_Range || vertical == useVertical_)
        return;
    useVertical_ = vertical;
    ExchangeSize();
    Arrange();
}

void TSelectPanel::SetCanOpenWin(bool canOpen) {
    canOpenWin_ = canOpen;
    for (TF2Button* button : LookupButtons())
        button->SetVisible(canOpen);
    Arrange();
}

void TSelectPanel::SetGlyphIndex(int index) {
    for (TF2Button* button : LookupButtons())
        button->SetGlyphIndex(index);
}

void TSelectPanel::SetEditMask(const QString& mask) {
    const ScopedValue quiet(begin_.Edit->OnChange, {});
    begin_.Edit->SetEditMask(mask);
    final_.Edit->SetEditMask(mask);
}

void TSelectPanel::SetHintWord(const QString& word) {
    choiceBox_->SetCaption(word);
    Arrange();
}

void TSelectPanel::SetBeginWords(TStrings* words) {
    beginWords_.SetLines(TwoWords(words));
}

void TSelectPanel::SetFinalWords(TStrings* words) {
    finalWords_.SetLines(TwoWords(words));
}

void TSelectPanel::ConvertTexts(const TextConversion& convert) {
    for (TStrings* strings : {&childHints_, &beginWords_, &finalWords_})
        ConvertStrings(*strings, convert);
    // Goes through the setter so that the check box is widened or narrowed to the converted
    // caption.
    SetHintWord(convert(HintWord()));
    ConvertListView(*list_, convert);
}

void TSelectPanel::SetCheckDuplicate(TCheckDuplicate check) {
    checkDuplicate_ = check;
    if (check != cd_None)
        SetSortListBox(true);
    if (style_ != sp_Range)
        RemoveDuplicates();
}

void TSelectPanel::SetFocus() {
    if (rangePanel_->Visible())
        begin_.Edit->SetFocus();
    else
        list_->SetFocus();
}

void TSelectPanel::EnabledChanged() {
    TGroupBox::EnabledChanged();
    for (TControl* inner : ComponentsOf<TControl>())
        inner->SetEnabled(Enabled());
}

void TSelectPanel::Lookup(TWinControl* control) {
    if (!RequestLookup(*control, Owner()))
        return;
    // Done before the event, so that its handler sees the list without duplicates.
    if (control == list_)
        RemoveDuplicates();
    OnOpenWinClick(this, control);
}

void TSelectPanel::DeleteButtonClick(QObject* sender) {
    bool accept = true;
    OnDeleteClick(sender, accept);
    // Runs backwards because a deletion moves the later items down by one. When the handler clears
    // accept, nothing is deleted.
    for (int i = Items()->Count() - 1; accept && i >= 0; --i) {
        if (Items()->GetItem(i).Selected())
            Items()->Delete(i);
    }
}

void TSelectPanel::ClearButtonClick(QObject* sender) {
    Items()->Clear();
    list_->SetFocus();
    OnClearClick(sender);
}

void TSelectPanel::ListColumnClick(QObject*, int column) {
    // Worked out before sortColumn_ changes, as it compares with the column sorted last. Clicking
    // column 1 twice sorts ascending, then descending; moving to another column starts ascending
    // again.
    sortDescending_ = column == sortColumn_ && !sortDescending_;
    sortColumn_ = column;
    list_->AlphaSort();
}

void TSelectPanel::ListCompare(QObject*, TListItem* a, TListItem* b, int& order) {
    // Swapping the items reverses the tie-breaking columns as well. Ties in the sorted column are
    // settled by column 0, then column 1.
    if (sortDescending_)
        std::swap(a, b);
    for (const int column : {sortColumn_, 0, 1}) {
        order = a->ColumnText(column).compare(b->ColumnText(column), Qt::CaseInsensitive);
        if (order != 0)
            return;
    }
}

// Keeps the first of each caption. Equal ones need not be neighbours: the user may have sorted by another
// column.
void TSelectPanel::RemoveDuplicates() {
    if (checkDuplicate_ == cd_None)
        return;
    QSet<QString> seen;
    for (int i = 0; i < Items()->Count();) {
        const QString caption = Items()->GetItem(i).Caption();
        const QString key = checkDuplicate_ == cd_CheckCase ? caption : caption.toUpper();
        if (seen.contains(key)) {
            // The index stays put, since the next item has moved into this place. With
            // cd_CaseInsensitive, "A1", "B2", "a1" loses its third item; with cd_CheckCase all
            // three stay.
            Items()->Delete(i);
        } else {
            seen.insert(key);
            ++i;
        }
    }
}

}  // namespace tessor

// The single-table form: what each mode shows, and the keys that move between controls and pages.
#include "maintenance/SingleCF.h"

#include "controls/QzrEdit.h"
#include "platform/ui/Buttons.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

// Also those in the group boxes and panels of the page.
void EnableButtonsOn(const TWinControl& page, bool editing) {
    for (TControl* control : page.Controls()) {
        if (const auto* inner = qobject_cast<TWinControl*>(control))
            EnableButtonsOn(*inner, editing);
        if (!qobject_cast<TButton*>(control) && !qobject_cast<TSpeedButton*>(control))
            continue;
        // A lookup button never outshines its edit, which keeps it held while the record rules open and
        // close the edit.
        if (auto* edit = qobject_cast<TKvBtnDBEdit*>(control->Owner()))
            edit->HoldButton(!editing);
        else
            control->SetEnabled(editing);
    }
}

// The last control inside another that Tab would reach now.
TWinControl* LastTabStop(const TWinControl& within) {
    std::vector<TWinControl*> children;
    for (TControl* control : within.Controls()) {
        if (auto* child = qobject_cast<TWinControl*>(control); child && child->CanFocus())
            children.push_back(child);
    }
    std::ranges::sort(children, std::greater(), &TWinControl::TabOrder);
    for (TWinControl* child : children) {
        if (TWinControl* last = LastTabStop(*child); last || child->TabStop())
            return last ? last : child;
    }
    return nullptr;
}

}  // namespace

void TfrmSingle::ShowEditState(TDataSetState state) {
    const bool editing = state != dsBrowse;
    EnableControlsByField(this, Data().KeyFields, ",", state != dsEdit);
    EnableButtonsOn(*pnlHead, editing);
    for (const TTabSheet* page : pgHead->Pages()) {
        if (page != tbsBrowse)
            EnableButtonsOn(*page, editing);
    }
    EnablePages(editing);
    TfrmBase::ShowEditState(state);
}

void TfrmSingle::EnablePages(bool editing) {
    for (int i = 0; i < std::min(kPagesWithRights, pgHead->PageCount() - 1); ++i)
        pgHead->Page(i)->SetEnabled(editing && RightSet.Has(Right::EditFirstPage + i));
    tbsBrowse->SetEnabled(!editing);
    pnlHead->SetEnabled(editing && RightSet.Has(Right::EditFirstPage));
}

void TfrmSingle::UpdateControlStates() {
    TfrmBase::UpdateControlStates();
    if (!DataModule)
        return;
    const TDataSet& main = *Data().cdsMain;
    const bool browsing = EditMode() == emBrowse;

    btnPrint->SetEnabled(btnPrint->Enabled() && PrintsUnder(CanPrintRecord));
    for (TMenuItem* item : {miPrint, miPreview, miVoucherFormats})
        item->SetEnabled(btnPrint->Enabled());
    for (TToolButton* button : {btnOK, btnCancel})
        button->SetEnabled(!browsing);
    for (TMenuItem* item : {miOK, miCancel})
        item->SetEnabled(!browsing);
    for (TMenuItem* item : {miTable2Excel, miTable2Excel2})
        item->SetEnabled(!main.IsEmpty() && !main.IsEditing() && CanPrint);
    UpdateBatchMenu();
    tbsBrowse->SetTabVisible(browsing);
#if !PKVI17_EARLIER
    ColorFilterButton->SetEnabled(btnQuery->Enabled() && btnQuery->Visible());
#endif
}

void TfrmSingle::pgHeadChange(QObject*) {
    if (!DataModule || !pageLeft_)
        return;
    if (EditMode() != emBrowse && pgHead->ActivePage() == tbsBrowse && FocusPageOne)
        pgHead->SetActivePage(pageLeft_);
    const int page = pgHead->ActivePageIndex();
    if (page > 0 && page < kPagesWithRights && RightSet.Has(Right::HideFirstPage + page))
        pgHead->SetActivePage(pageLeft_);
}

void TfrmSingle::ShowBrowsePage() {
    pgHead->SetActivePage(tbsBrowse);
    FocusIfPossible(gdHead);
}

// The browse page has no tab while a record is edited, so the turn wraps around the record pages then.
void TfrmSingle::TurnPage(bool forward) {
    pgHead->SelectNextPage(forward);
    if (!ActiveControl())
        FocusIfPossible(FirstTabStop(*pgHead->ActivePage()));
}

void TfrmSingle::FormKeyDown(QObject* sender, int& key, TShiftState shift) {
    if (!DataModule)
        return;
    const bool control = shift.testFlag(Qt::ControlModifier);
    if (control && (key == Qt::Key_Tab || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        const bool back = key == Qt::Key_PageUp || (key == Qt::Key_Tab && shift.testFlag(Qt::ShiftModifier));
        key = 0;
        TurnPage(!back);
    } else if (key == Qt::Key_Return && GridOf(ActiveControl()) && pgHead->ActivePage() == tbsBrowse) {
        key = 0;
        pgHead->SetActivePageIndex(0);
        pgHeadChange(pgHead);
    }
    TfrmBase::FormKeyDown(sender, key, shift);
}

// A page may end in a group, whose controls come and go with the record; its last tab stop ends the page
// then.
bool TfrmSingle::EndsPage(TWinControl& control) const {
    const TTabSheet* page = pgHead->ActivePage();
    const bool counted = std::ranges::any_of(page->Controls(), [this](const TControl* child) {
        return lastPageControls_.contains(child->Name());
    });
    return lastPageControls_.contains(control.Name()) || (counted && LastTabStop(*page) == &control);
}

void TfrmSingle::FormKeyPress(QObject* sender, QChar& key) {
    TWinControl* control = ActiveControl();
    if (!control || !DataModule)
        return;
    if constexpr (!kEarlierBuild)
        HandleCalculatorKey(key);
    if (key != kEnterChar || qobject_cast<TMemo*>(control) || !Data().cdsMain->IsEditing())
        return;
    if (!EndsPage(*control)) {
        TfrmBase::FormKeyPress(sender, key);
        return;
    }
    key = {};
    if (pgHead->ActivePage()->ContainsControl(lastControl_))
        SaveRecord();
    else
        TurnPage(true);
}

}  // namespace tessor

// The single-table form: the events of the browse grid.
#include "maintenance/SingleCF.h"

#include "frame/KnlRadical.h"
#include "platform/ui/Application.h"
#include "support/LibVCLs.h"

namespace tessor {

// Colours the cells and titles of the browse grid and turns its mouse and key events into sorting,
// opening, marking and link following. A mouse move works out whether a link lies under the
// pointer and, with Ctrl held, arms it in linkArmed_; a left click on an armed link follows it.
// Columns for multiple selection are treated apart throughout: they toggle records instead of
// sorting or opening them.
void TfrmSingle::gdHeadCalcCellColors(QObject*, TField* field, TGridDrawState, bool, TFont& font,
                                      TBrush& brush) {
    if constexpr (!kEarlierBuild) {
        font.SetColor(clBlack);
        font.SetStyle({});
    }
    if (!field || EditMode() != emBrowse)
        return;
    if (IsLinkColumn(*field)) {
        font.SetColor(clBlue);
        font.SetStyle(fsUnderline);
    }
    if constexpr (!kEarlierBuild)
        ColorCell(*field, font, brush);
}

void TfrmSingle::gdHeadCalcTitleAttributes(QObject*, const QString& fieldName, TFont&, TBrush& brush,
                                           TAlignment&) {
    // Splitting makes whole names match, so a key MB0010 does not colour the title of MB001.
    if (SplitNames(Data().KeyFields).contains(fieldName))
        brush.Color = kKeyFieldColor;
}

void TfrmSingle::gdHeadCalcTitleImage(QObject*, TField* field, int& image) {
    // The numbers follow the order in which BuildGrid adds the arrows: 0 ascending, 1 descending.
    if (field == Data().SortField)
        image = TdmSingle::IsAscendingOrder(*Data().cdsMain) ? 0 : 1;
}

void TfrmSingle::gdHeadTitleButtonClick(QObject*, const QString& fieldName) {
    if (!IsMultiSelectColumn(Data().cdsMain->FindField(fieldName)))
        Data().SortByField(fieldName);
}

void TfrmSingle::gdHeadColEnter(QObject*) {
    // Only multi-select columns are open to input; the grid is left alone while the form is being
    // loaded or destroyed.
    if (!IsLoading() && !IsDestroying())
        gdHead->SetReadOnly(!IsMultiSelectColumn(gdHead->SelectedField()));
}

void TfrmSingle::gdHeadDblClick(QObject*) {
    const QPoint pointer = gdHead->ScreenToClient(Screen().MousePosition());
    if (!IsMultiSelectColumn(gdHead->SelectedField()))
        pgHead->SetActivePageIndex(0);
    else if (gdHead->MouseCoord(pointer.x(), pointer.y()).Y > 0)
        gdHead->ToggleRecord();
}

void TfrmSingle::gdHeadKeyDown(QObject*, int& key, TShiftState shift) {
    // A hint is set only over a link, so it tells here which cursor to show. This does not arm the
    // link; the mouse events do.
    if (EditMode() == emBrowse && (key == Qt::Key_Control || shift.testFlag(Qt::ControlModifier)))
        gdHead->SetCursor(gdHead->Hint().isEmpty() ? crDefault : crHandPoint);
    if (key != Qt::Key_Space)
        return;
    if (IsMultiSelectColumn(gdHead->SelectedField()))
        gdHead->ToggleRecord();
    UpdateControlStates();
}

void TfrmSingle::gdHeadKeyUp(QObject*, int&, TShiftState) {
    // Releasing any key disarms the link, not just Ctrl.
    ArmLink(false);
}

void TfrmSingle::gdHeadMouseMove(QObject*, TShiftState shift, int x, int y) {
    if (EditMode() != emBrowse)
        return;
    const TGridCoord cell = gdHead->MouseCoord(x, y);
    const TField* field = gdHead->FieldOfColumn(cell.X);
    const bool onValue = field && cell.Y > 0 && !field->AsString().isEmpty();
    SetLinkHint(onValue && IsLinkColumn(*field));
    // SetLinkHint has just set linkArmed_ to whether a link is under the pointer, so this leaves
    // it armed only if Ctrl is held too.
    ArmLink(linkArmed_ && shift.testFlag(Qt::ControlModifier));
    if constexpr (!kEarlierBuild) {
        if (onValue)
            ShowColorHint();
    }
}

void TfrmSingle::gdHeadMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    // Ctrl may have gone down, and the record changed, since the mouse last moved.
    gdHeadMouseMove(sender, shift, x, y);
    if (button == Qt::LeftButton && linkArmed_) {
        // Disarmed first, so the hand cursor and the armed state do not outlast the click.
        ArmLink(false);
        FollowLink(*gdHead, *Data().cdsMain);
    }
}

}  // namespace tessor

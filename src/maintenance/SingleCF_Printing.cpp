// The single-table form: the workstation's default voucher formats, and printing a batch of records.
#include "maintenance/SingleCF.h"

#include "frame/KnlRadical.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "support/UserDefINI.h"

namespace tessor {

QString TfrmSingle::GetVoucherKeyValue() const {
    const TField* field = Data().cdsMain->FindField(
        VoucherKeyField.isEmpty() ? SplitNames(Data().KeyFields).value(0) : VoucherKeyField);
    return field ? field->AsString() : QString();
}

QString TfrmSingle::ReadVoucherDefault(const QString& keyValue) const {
    return TUserDefIni().GetVoucherFormat(PrintKey, keyValue);
}

void TfrmSingle::FillVoucherFormatMenu(TMenuItem& menu, bool rebuild) {
    if (rebuild || menu.Count() == 0) {
        menu.Clear();
        const QString sql = "select NT001,NT002 from WARRANT where UPPER(NT001) like " +
                            QuotedStr('%' + PrintKey.toUpper() + '%') + " order by NT002";
        for (const Variant& row : RowsOf(Brokers->CallServer("SimpleSql", VarArrayOf({sql, "NT002"}))))
            menu.Add({}, ToUI(row[0].ToTextOrEmpty()), {this, &TfrmSingle::MenuItemVoucherFormatClick});
        if (menu.Count() == 0)
            menu.Add({}, GetLangText("TfrmSingle", "sNoFormat", "<无格式>"))->SetEnabled(false);
        for (TMenuItem* item : menu.Items())
            item->RadioItem = true;
    }
    CheckVoucherDefault(menu);
}

void TfrmSingle::CheckVoucherDefault(TMenuItem& menu) const {
    const TMenuItem* chosen = menu.FindCaption(ReadVoucherDefault(GetVoucherKeyValue()));
    for (TMenuItem* item : menu.Items())
        item->SetChecked(item == chosen);
}

void TfrmSingle::MenuItemVoucherFormatClick(QObject* sender) {
    TMenuItem& item = *static_cast<TMenuItem*>(sender);
    const QString question =
        item.Checked() ? GetLangText("TfrmSingle", "sCancelDefaultFormat", "是否要取消本机默认格式?")
                       : GetLangText("TfrmSingle", "sSetDefaultFormat", "将格式[%s]设为本机默认格式?");
    Brokers->ShowMsg(msg::kQuestion, {FormatLeniently(question, item.Caption())});

    const bool stored = Attempt([&] {
        if (item.Checked())
            TUserDefIni().DeleteVoucherFormat(PrintKey.toUpper(), GetVoucherKeyValue());
        else
            TUserDefIni().SetVoucherFormat(PrintKey.toUpper(), GetVoucherKeyValue(), item.Caption());
    });
    if (stored)
        item.SetChecked(!item.Checked());
    else
        Brokers->ShowMsg(msg::kError, {GetLangText("TfrmSingle", "sUpdError", "更新失败!")});
}

bool TfrmSingle::PrintsUnder(bool right) const {
    const TDataSet& main = *Data().cdsMain;
    return right && ActionRights.Has(ActionRight::Print) && !PrintKey.isEmpty() && EditMode() == emBrowse &&
           !main.IsEditing() && main.RecordCount() > 0;
}

// The batch works on the records that the user selects, and so it follows the form's right, not the current
// record's: neither it nor the selection column comes and goes as the user scrolls.
void TfrmSingle::UpdateBatchMenu() {
    miBBPrint->SetEnabled(miDirectPrint->Enabled() && PrintsUnder(CanPrint));
    const bool selectable = EditMode() == emBrowse && miBBPrint->Enabled();
    miBBSelectAll->SetEnabled(selectable);
    miBBUnSelectAll->SetEnabled(selectable);
    Data().SetMultiSelectVisible(selectable);
}

void TfrmSingle::miBBPrintClick(QObject*) {
    const ControlsDisabled quiet(Data().cdsMain);
    for (const TBookmark record : gdHead->SelectedList()) {
        if (Data().cdsMain->BookmarkValid(record)) {
            Data().cdsMain->GotoBookmark(record);
            PrintRecord();
        }
    }
    gdHead->UnselectAll();
}

void TfrmSingle::miBBSelectAllClick(QObject*) {
    pgHead->SetActivePage(tbsBrowse);
    pgHead->SetAlign(alClient);
    const ScopedValue fetchedOnly(Data().FetchOnScroll, false);
    gdHead->SelectAll();
}

}  // namespace tessor

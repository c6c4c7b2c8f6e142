// The maintenance form: quick locate in the focused grid.
#include "maintenance/BaseCF.h"

#include "controls/KvSearch.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/ui/DBGrid.h"
#include "support/LibRTTI.h"

namespace tessor {

// Creates the dialog together with its texts and handlers. It has to run before mnSearchClick,
// which uses kvSearchDialog1 unchecked.
void TfrmBase::BuildQuickLocate() {
    KvUserIntl1 = AddComponent<TKvUserIntl>("KvUserIntl1");
    KvUserIntl1->DialogFont()->SetName("宋体");
    // A negative height asks for the character height in pixels, without the leading.
    KvUserIntl1->DialogFont()->SetHeight(-13);
    KvUserIntl1->UserMessages()->SearchedTextBlank = "查找的值不可为空。";
    // The %s is replaced by the searched text in kvSearchDialog1AfterSearch, so a translation has
    // to keep it.
    KvUserIntl1->UserMessages()->SearchedTextNotFound = "\"%s\"没有找到";

    TKvUserDialogInfo& captions = *KvUserIntl1->UserDialogInfo();
    captions.BtnClose = "关闭(&O)";
    captions.BtnNext = "下一个(&N)";
    captions.ChkCaseSentitive = "区分大小写(&C)";
    captions.ChkWholeWords = "全字匹配(&W)";
    captions.GrpDirection = "方向";
    captions.GrpFields = "字段(&S)";
    captions.GrpOptions = "选项";
    captions.GrpOrigin = "区域";
    captions.LblSearchText = "查找的值(&T)";
    captions.RbBackward = "向上(&B)";
    captions.RbForward = "向下(&D)";
    captions.RbFromCursor = "从当前位置查找(&F)";
    captions.RbFromBeginning = "从头开始查找(&E)";

    kvSearchDialog1 = AddComponent<TkvSearchDialog>("kvSearchDialog1");
    kvSearchDialog1->Caption = "快速定位";
    // Turns off the dialog's own messages, since the BeforeSearch and AfterSearch handlers report
    // through Brokers; with both on, the user could be told twice.
    kvSearchDialog1->ShowMessages = false;
    kvSearchDialog1->UserIntl = KvUserIntl1;
    kvSearchDialog1->OnInitDialog = {this, &TfrmBase::kvSearchDialog1InitDialog};
    kvSearchDialog1->OnSelectField = {this, &TfrmBase::kvSearchDialog1SelectField};
    kvSearchDialog1->BeforeSearch = {this, &TfrmBase::kvSearchDialog1BeforeSearch};
    kvSearchDialog1->AfterSearch = {this, &TfrmBase::kvSearchDialog1AfterSearch};
}

TwwDBGrid* TfrmBase::FocusedGrid() const {
    return qobject_cast<TwwDBGrid*>(GridOf(ActiveControl()));
}

void TfrmBase::MenuItem11Click(QObject*) {
    mnSearch->SetEnabled(FocusedGrid());
}

void TfrmBase::mnSearchClick(QObject*) {
    // Checked again because the focus may have moved since MenuItem11Click set the menu item's
    // state.
    if (!FocusedGrid())
        return;
    // Has to be set before GetDataSet is asked, and the handlers for opening the dialog and
    // choosing a field work on this grid too.
    kvSearchDialog1->SearchGrid = FocusedGrid();
    // A query that failed has left no records to search.
    if (const TDataSet* dataSet = kvSearchDialog1->GetDataSet(); !dataSet || !dataSet->Active())
        return;
    // Holds FetchOnScroll off until Execute returns, so moving through the records during the
    // search doesn't set off fetching. The old value comes back when the method ends.
    const ScopedValue fetchedOnly(Data().FetchOnScroll, false);
    kvSearchDialog1->Execute();
}

void TfrmBase::kvSearchDialog1InitDialog(TfrmSearchDlg* dialog) {
    dialog->Font()->Assign(*ToolBar1->Font());
    dialog->SetCaption(ToTitle(kvSearchDialog1->Caption));
    for (TComponent* component : dialog->Components())
        SetStrPropByName(component, "Caption", ToUI(GetStrPropByName(component, "Caption")));
    // Starts with the grid's current column. If the dialog can't select that field, Attempt
    // absorbs the failure and the dialog still opens.
    if (const TField* field = kvSearchDialog1->SearchGrid->SelectedField())
        Attempt([&] { dialog->SelectField(field->FieldName()); });
}

void TfrmBase::kvSearchDialog1SelectField(TfrmSearchDlg*, const QString& fieldName, const QString&) {
    const TDataSet* dataSet = kvSearchDialog1->GetDataSet();
    if (TField* field = dataSet ? dataSet->FindField(fieldName) : nullptr)
        kvSearchDialog1->SearchGrid->SetSelectedField(field);
}

void TfrmBase::kvSearchDialog1BeforeSearch(TfrmSearchDlg* dialog) {
    // Only an entirely empty text is refused; one made of spaces is searched for.
    if (dialog->cbbText->Text().isEmpty())
        Brokers->Refuse(msg::kError, {ToUI(KvUserIntl1->UserMessages()->SearchedTextBlank)});
}

// Speaks up only on failure and leaves found as it came.
void TfrmBase::kvSearchDialog1AfterSearch(TfrmSearchDlg* dialog, bool& found) {
    const QString pattern = ToUI(KvUserIntl1->UserMessages()->SearchedTextNotFound);
    if (!found)
        Brokers->ShowMsg(msg::kError, {FormatLeniently(pattern, dialog->cbbText->Text())});
}

}  // namespace tessor

/*
 * Finds a text in one grid column and runs the modal dialog that asks for it. Execute checks the
 * data set, builds a TfrmSearchDlg from the component's settings and takes the typed text back
 * from it. The dialog refers to the component through search_, which must outlive it. A press of
 * btnNext passes BeforeSearch, the blank test and CheckDataSet before FindInGrid moves the data
 * set's cursor, and a later search from the cursor goes on from there.
 */
#include "controls/KvSearch.h"

#include <QMetaProperty>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/KVCheckBox.h"
#include "controls/KvRadioButton.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "support/CodeConverter.h"

namespace tessor {

QString TextBeforeChar(const QString& text, QChar character) {
    // Without the character, section would return the whole text, hence the test. "a=b=c" split at
    // "=" gives "a" here and "b=c" from TextAfterChar.
    return text.contains(character) ? text.section(character, 0, 0) : QString();
}

QString TextAfterChar(const QString& text, QChar character) {
    return text.section(character, 1);
}

bool FindInGrid(TwwDBGrid& grid, const QString& fieldName, const QString& text, bool fromBeginning,
                bool backward, bool wholeWords, bool caseSensitive) {
    TDataSet& dataSet = *grid.DataSet();
    dataSet.CheckBrowseMode();
    // The scan runs from the last column down and ends at -1 when no column shows the field.
    int column = grid.FieldCount() - 1;
    while (column >= 0 && !SameText(grid.Field(column)->FieldName(), fieldName))
        --column;
    if (column < 0)
        return false;

    // The wanted text and the cells must be folded alike, or a search that ignores case would
    // miss.
    const auto folded = [caseSensitive](const QString& value) {
        return caseSensitive ? value : value.toUpper();
    };
    const QString wanted = folded(text);
    if (wanted.isEmpty())
        return false;
    // The records that the server has not sent yet are searched as well, fetched a packet at a time as moving
    // onto them would fetch them. The last record is the last of the whole result.
    auto* const remote = qobject_cast<TClientDataSet*>(&dataSet);
    // False for a data set of another kind, and once a packet brings no more records. Each call
    // may fetch, so where it stands in a condition matters.
    const auto fetched = [&] { return remote && remote->GetNextPacket() > 0; };
    // Going backward from the end needs the true last row, so all packets must be in before
    // RecordCount is read for start. The condition does the work.
    if (fromBeginning && backward) {
        while (fetched()) {
        }
    }
    const int step = backward ? -1 : 1;
    // At row 4 the search starts at 5 going forward and at 3 going backward. With 10 records, a
    // backward search from the end starts at 9; with none it starts at -1 and the loop does not
    // run.
    const int start = !fromBeginning ? dataSet.CurrentRow() + step : backward ? dataSet.RecordCount() - 1 : 0;
    // The rows are only read: the cursor, with all that follows it, moves once, to the match.
    const auto cellText = [&](int row) {
        const RowPeek peek(dataSet, row);
        // Blanks at the end of a cell are cut, so a padded value can still equal the wanted text.
        return folded(TrimRight(grid.GetFieldText(column)));
    };
    // A packet is fetched only when the row runs past those loaded: with 50 rows, row 50 asks for
    // more. Testing row >= 0 first ends a backward search without a fetch.
    for (int row = start; row >= 0 && (row < dataSet.RecordCount() || fetched()); row += step) {
        // With wholeWords the entire cell must equal the text: "York" then does not find "New
        // York".
        if (wholeWords ? cellText(row) == wanted : Contains(cellText(row), wanted)) {
            // MoveBy takes a distance: from row 4 to a match in row 9 it is 5.
            dataSet.MoveBy(row - dataSet.CurrentRow());
            return true;
        }
    }
    return false;
}

// Copied member by member, so a new message must be added here as well.
void TKvUserMessages::Assign(const TKvUserMessages& other) {
    DataSetError = other.DataSetError;
    SearchedTextBlank = other.SearchedTextBlank;
    SearchedTextNotFound = other.SearchedTextNotFound;
}

void TKvUserDialogInfo::Assign(const TKvUserDialogInfo& other) {
    // Starting at propertyOffset leaves out what QObject declares, such as objectName. A new
    // caption is copied as soon as it is declared as a property.
    for (int index = staticMetaObject.propertyOffset(); index < staticMetaObject.propertyCount(); ++index) {
        const QMetaProperty caption = staticMetaObject.property(index);
        caption.write(this, caption.read(&other));
    }
}

TKvUserIntl::TKvUserIntl(TComponent* owner) : TComponent(owner) {
    font_.SetName("MS Sans Serif");
    font_.SetSize(9);
}

void TKvUserIntl::Assign(const TKvUserIntl& other) {
    font_.Assign(other.font_);
    messages_.Assign(other.messages_);
    captions_.Assign(other.captions_);
}

TDataSet* TkvSearchDialog::GetDataSet() const {
    return SearchGrid ? SearchGrid->DataSet() : nullptr;
}

void TkvSearchDialog::DoInitDialog() {
    OnInitDialog(form_);
}

// Execute calls this before the form is made, because ListFields uses the data set without a test.
// btnNextClick calls it again, as the data set may have been closed since.
void TkvSearchDialog::CheckDataSet() {
    if (!GetDataSet() || !GetDataSet()->Active())
        throw ESearchError(Messages()->DataSetError);
}

bool TkvSearchDialog::Execute() {
    CheckDataSet();
    const Scoped<TfrmSearchDlg> form(&Application(), this);
    // Declared after the form, so it is undone before the form goes, also when ShowModal throws.
    const ScopedValue forgetForm(form_, nullptr);
    const bool confirmed = form->ShowModal() == mrOk;
    // The form may have been freed while it was showing; the former text then stays.
    if (form.get())
        lastText_ = form->cbbText->Text();
    return confirmed;
}

TfrmSearchDlg::TfrmSearchDlg(TComponent* owner, TkvSearchDialog* search) : TForm(owner), search_(*search) {
    BuildLayout();
    // These are the default texts; FormShow replaces them when the component has a UserIntl.
    TakeCaptions(TKvUserDialogInfo());
    SetCaption(search->Caption);
    cbbText->SetText(search->lastText_);
    chkCase->SetChecked(search->CaseSensitive);
    chkWholeWords->SetChecked(search->WholeWordsOnly);
    (search->Direction == sdBackward ? rbBackward : rbForward)->SetChecked(true);
    (search->Origin == soFromBeginning ? rbBeginning : rbCursor)->SetChecked(true);
    ListFields();
}

// The control pointers have no value until this has run, so the constructor calls it before
// anything that touches a control.
void TfrmSearchDlg::BuildLayout() {
    BorderStyle = bsDialog;
    BorderIcons = biSystemMenu;
    FormStyle = fsStayOnTop;
    Position = poDesktopCenter;
    KeyPreview = true;
    // The right-hand controls end 8 pixels before this width: 93 + 238, 162 + 169 and 249 + 82 all
    // give 331.
    SetClientSize(339, 216);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-12);
    OnShow = {this, &TfrmSearchDlg::FormShow};
    OnActivate = {this, &TfrmSearchDlg::FormActivate};

    lblText = Add<TLabel>("lblText");
    lblText->SetAutoSize(false);
    lblText->SetBounds({4, 12, 84, 22});
    lblText->SetAlignment(taRightJustify);
    lblText->SetLayout(tlCenter);
    cbbText = Add<TComboBox>("cbbText", {93, 12, 238, 22});
    cbbText->SetStyle(csSimple);
    cbbText->OnKeyDown = {this, &TfrmSearchDlg::cbbTextKeyDown};
    lblText->SetFocusControl(cbbText);

    grpOptions = Add<TGroupBox>("grpOptions", {8, 42, 146, 66});
    chkCase = grpOptions->Add<TKVCheckBox>("chkCase", {8, 20, 134, 19});
    chkWholeWords = grpOptions->Add<TKVCheckBox>("chkWholeWords", {8, 41, 134, 19});
    grpFields = Add<TGroupBox>("grpFields", {162, 42, 169, 66});
    cbbFields = grpFields->Add<TComboBox>("cbbFields", {8, 28, 153, 22});
    cbbFields->SetStyle(csOwnerDrawFixed);
    cbbFields->OnChange = {this, &TfrmSearchDlg::cbbFieldsChange};
    grpDirection = Add<TGroupBox>("grpDirection", {8, 111, 146, 66});
    rbForward = grpDirection->Add<TKvRadioButton>("rbForward", {8, 20, 134, 19});
    rbBackward = grpDirection->Add<TKvRadioButton>("rbBackward", {8, 41, 134, 19});
    grpOrigin = Add<TGroupBox>("grpOrigin", {162, 111, 169, 66});
    rbCursor = grpOrigin->Add<TKvRadioButton>("rbCursor", {8, 20, 157, 19});
    rbBeginning = grpOrigin->Add<TKvRadioButton>("rbBeginning", {8, 41, 157, 19});
    rbBeginning->OnClick = {this, &TfrmSearchDlg::rbBeginningClick};

    btnNext = Add<TBitBtn>("btnNext", {162, 184, 82, 25});
    btnNext->SetDefault(true);
    btnNext->OnClick = {this, &TfrmSearchDlg::btnNextClick};
    btnClose = Add<TBitBtn>("btnClose", {249, 184, 82, 25});
    btnClose->Cancel = true;
    btnClose->OnClick = {this, &TfrmSearchDlg::btnCloseClick};
}

void TfrmSearchDlg::TakeCaptions(const TKvUserDialogInfo& captions) {
    // The pairs hold references to the captions, so the list must not outlive them. A caption
    // added to TKvUserDialogInfo needs a pair here to be shown.
    const std::pair<TControl*, const QString&> controls[] = {
        {btnClose, captions.BtnClose},         {btnNext, captions.BtnNext},
        {chkCase, captions.ChkCaseSentitive},  {chkWholeWords, captions.ChkWholeWords},
        {grpDirection, captions.GrpDirection}, {grpFields, captions.GrpFields},
        {grpOptions, captions.GrpOptions},     {grpOrigin, captions.GrpOrigin},
        {lblText, captions.LblSearchText},     {rbBackward, captions.RbBackward},
        {rbForward, captions.RbForward},       {rbBeginning, captions.RbFromBeginning},
        {rbCursor, captions.RbFromCursor},
    };
    for (const auto& [control, caption] : controls)
        control->SetCaption(caption);
}

void TfrmSearchDlg::ListFields() {
    struct Listed {
        QByteArray Key;
        const TField* Field;
    };
    const bool sorted = search_.SortFields == sfSortByFieldName;
    const int codePage = sorted ? InterfaceCodePage() : 0;
    std::vector<Listed> fields;
    for (const TField* field : search_.GetDataSet()->Fields()) {
        if (field->Visible())
            fields.push_back({sorted ? CollationKey(field->DisplayLabel(), codePage) : QByteArray(), field});
    }
    // The key comes from the display label, not the field name. Equal labels keep the order of the
    // data set, which is also the order when nothing is sorted.
    if (sorted)
        std::ranges::stable_sort(fields, {}, &Listed::Key);
    for (const auto& [key, field] : fields) {
        // The label and the name must be added together: FieldName and SelectField rely on a line
        // having the same index in both lists.
        cbbFields->Items()->Add(field->DisplayLabel());
        fieldNames_ += field->FieldName();
    }
    cbbFields->SetItemIndex(fields.empty() ? -1 : 0);
}

// Labels are sorted as the readers of the interface's language expect, a label in Chinese by pinyin or by
// strokes. The owner form's converter holds the interface's code page as the form was made in it; without one
// the labels sort as the system's.
int TfrmSearchDlg::InterfaceCodePage() const {
    const TComponent* owner = search_.Owner();
    const std::vector<TCodeConverter*> converters =
        owner ? owner->ComponentsOf<TCodeConverter>() : std::vector<TCodeConverter*>{};
    return converters.empty() ? SystemCodePage() : converters.front()->UICodePage().toInt();
}

void TfrmSearchDlg::SelectField(const QString& fieldName) {
    // This comparison heeds case; an unknown name leaves the choice as it was.
    if (const qsizetype index = fieldNames_.indexOf(fieldName); index >= 0)
        cbbFields->SetItemIndex(static_cast<int>(index));
}

void TfrmSearchDlg::FormShow(QObject*) {
    if (TKvUserIntl* intl = search_.UserIntl) {
        Font()->Assign(*intl->DialogFont());
        TakeCaptions(*intl->UserDialogInfo());
    }
    // Set before DoInitDialog, which passes form_ to the handler. The font comes earlier still,
    // because the item height is measured from it.
    search_.form_ = this;
    cbbFields->SetItemHeight(Font()->TextHeight() + 2);
    search_.DoInitDialog();
}

void TfrmSearchDlg::FormActivate(QObject*) {
    if (cbbText->CanFocus())
        cbbText->SetFocus();
}

void TfrmSearchDlg::cbbTextKeyDown(QObject*, int& key, TShiftState) {
    // The key is cleared before the click, so it counts as used up, while exchange still returns
    // the old value to choose the button.
    if (key == Qt::Key_Escape || key == Qt::Key_Return)
        (std::exchange(key, 0) == Qt::Key_Escape ? btnClose : btnNext)->Click();
}

void TfrmSearchDlg::btnCloseClick(QObject*) {
    Close();
}

void TfrmSearchDlg::rbBeginningClick(QObject*) {
    if (!rbBeginning->Checked())
        rbCursor->SetChecked(true);
}

void TfrmSearchDlg::cbbFieldsChange(QObject*) {
    search_.OnSelectField(this, FieldName(), cbbFields->Text());
}

bool TfrmSearchDlg::Find(bool fromBeginning) {
    // The direction is read from rbForward alone; the search goes backward whenever that is
    // unchecked.
    return FindInGrid(*search_.SearchGrid, FieldName(), cbbText->Text(), fromBeginning, !rbForward->Checked(),
                      chkWholeWords->Checked(), chkCase->Checked());
}

void TfrmSearchDlg::btnNextClick(QObject*) {
    // This comes first so that a handler can still change the text or the options, which are read
    // afterwards.
    search_.BeforeSearch(this);
    if (search_.ShowMessages && cbbText->Text().isEmpty()) {
        MessageDlg(search_.Messages()->SearchedTextBlank, mtError, {mbOK});
        return cbbText->SetFocus();
    }
    search_.CheckDataSet();
    if (rbBeginning->Checked()) {
        const bool found = Find(true);
        // The origin changes after one search, so the next press goes on behind the match instead
        // of finding it again.
        rbCursor->SetChecked(true);
        if (found)
            return;
    }
    bool found = Find(false);
    // The handler gets found by reference and can set it to true to suppress the message below.
    search_.AfterSearch(this, found);
    if (!found && search_.ShowMessages)
        MessageDlg(FormatLeniently(search_.Messages()->SearchedTextNotFound, cbbText->Text()), mtInformation,
                   {mbOK});
}

}  // namespace tessor

/*
 * Ties edits, a combo box and a label to one field through a TFieldDataLink. Inward, the link's
 * OnDataChange leads to LoadValue, which sets mask, alignment and text; outward, Change marks the
 * link as modified, and OnUpdateData later validates the text and passes it to StoreValue. The
 * flags loading_ and showing_ tell text set by the code from text typed by the user, while
 * entered_ helps to choose between display text and edit text. Handlers along the way may destroy
 * the control, so a QPointer is checked before members are touched again.
 */
#include "platform/ui/DBControls.h"

#include <QKeyEvent>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/data/Field.h"
#include "platform/data/Fields.h"
#include "platform/system/CodePage.h"
#include "platform/ui/Application.h"

namespace tessor {

TCustomDBEdit::TCustomDBEdit(TComponent* owner) : TMaskEdit(owner), link_(this) {
    link_.OnDataChange = [this](QObject*) { DataChange(); };
    link_.OnUpdateData = [this](QObject*) {
        ValidateEdit();
        if (TField* field = Field())
            StoreValue(*field);
    };
    link_.OnFocusRequest = [this](bool& focused) {
        const QPointer self(this);
        SetFocus();
        focused = self && Focused();
    };
}

QString TCustomDBEdit::DataField() const {
    return link_.FieldName();
}

void TCustomDBEdit::SetDataField(const QString& name) {
    link_.SetFieldName(name);
}

TDataSource* TCustomDBEdit::DataSource() const {
    return link_.DataSource();
}

void TCustomDBEdit::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
}

void TCustomDBEdit::Bind(TDataSource* source, const QString& fieldName) {
    SetDataField(fieldName);
    SetDataSource(source);
}

TField* TCustomDBEdit::Field() const {
    return link_.Field();
}

void TCustomDBEdit::SetReadOnly(bool readOnly) {
    link_.SetReadOnly(readOnly);
    TMaskEdit::SetReadOnly(readOnly);
}

void TCustomDBEdit::UpdateRecord() {
    link_.UpdateRecord();
}

void TCustomDBEdit::DataChange() {
    if (IsDestroying())
        return;
    const QPointer self(this);
    // The old flag is put back, not cleared, so that a nested call does not end the protection of
    // the outer one.
    const bool wasLoading = std::exchange(loading_, true);
    const ScopeExit loaded([&] {
        if (self)
            loading_ = wasLoading;
    });
    const QString before = ShownText();
    LoadValue(Field());
    if (self && entered_ && AutoSelect && ShownText() != before)
        SelectAll();
}

void TCustomDBEdit::LoadValue(TField* field) {
    const bool editable = entered_ && link_.CanModify();
    UseMask(editable ? field->EditMask() : QString());
    if (field)
        SetAlignment(field->Alignment());
    SetText(!field ? QString() : editable ? field->Text() : field->DisplayText());
}

void TCustomDBEdit::StoreValue(TField& field) {
    field.SetText(Text());
}

bool TCustomDBEdit::BeginEdit() {
    return TMaskEdit::BeginEdit() && (!IsBound() || link_.Edit());
}

bool TCustomDBEdit::Fits(const QString& text) const {
    const TField* field = Field();
    // The size limits bytes, not characters: with a size of 10, nine characters that take 11 bytes
    // are refused.
    if (field && HoldsFieldText() && field->DataType() == ftString && ByteLength(text) > field->Size())
        return false;
    return TMaskEdit::Fits(text);
}

TEdit::Content TCustomDBEdit::Holding() const {
    const TField* field = HoldsFieldText() ? Field() : nullptr;
    const auto* text = qobject_cast<const TStringField*>(field);
    return Holds != Content::Text                      ? Holds
           : qobject_cast<const TNumericField*>(field) ? Content::Number
           : text && text->Code                        ? Content::Code
                                                       : Content::Text;
}

// Text set while loading must not mark the link as modified, or showing a record would count as an
// edit of it.
void TCustomDBEdit::Change() {
    if (!loading_ && link_.Editing())
        link_.Modified();
    TMaskEdit::Change();
}

// Reset reloads the text in the form that entered_ now asks for. With a change pending it is
// skipped, since it would discard what the user typed.
void TCustomDBEdit::SetEntered(bool entered) {
    entered_ = entered;
    if (IsBound() && !link_.IsModified())
        link_.Reset();
}

void TCustomDBEdit::DoEnter() {
    SetEntered(true);
    TMaskEdit::DoEnter();
}

// The text is written while entered_ is still set, and display text returns only once that has
// succeeded. A failure may also come from the base call, after entered_ was cleared, so the
// general handler sets it again before selecting the text; an EDBEditError passes with the
// selection untouched.
void TCustomDBEdit::DoExit() {
    const QPointer self(this);
    try {
        UpdateRecord();
        if (self)
            SetEntered(false);
        if (self)
            TMaskEdit::DoExit();
    } catch (const EDBEditError&) {
        throw;  // the caret marks the place
    } catch (...) {
        if (self) {
            SetEntered(true);
            SelectAll();
        }
        throw;
    }
}

void TCustomDBEdit::KeyPress(QChar& key) {
    const QPointer self(this);
    TMaskEdit::KeyPress(key);
    if (!self || !Field())
        return;
    if (key == kEscapeChar) {
        key = QChar();
        link_.Reset();
        SelectAll();
    } else if (key >= u' ' && HoldsFieldText() && !IsMasked() && !Field()->IsValidChar(key)) {
        key = QChar();
        Beep();
    }
}

TwwDBComboBox::TwwDBComboBox(TComponent* owner) : TwwDBCustomEdit(owner), list_(*this, *this) {
    ClickOnRelease = false;
    UpdateButton();
    items_.OnChange = [this](QObject*) { ShowValue(); };
}

void TwwDBComboBox::SetMapList(bool mapList) {
    mapList_ = mapList;
    ShowValue();
}

void TwwDBComboBox::SetStyle(TComboBoxStyle style) {
    style_ = style;
    UpdateButton();
}

void TwwDBComboBox::SetShowButton(bool show) {
    showButton_ = show;
    UpdateButton();
}

void TwwDBComboBox::UpdateButton() {
    SetButton(showButton_ && style_ != csSimple ? Button::DropDown : Button::None, TakesTyping(style_));
}

// An index outside the list, such as -1 for no match, gives an empty text, because value() returns
// a default there.
QString TwwDBComboBox::DisplayOf(int index) const {
    return items_.Lines().value(index).section(u'\t', 0, 0);
}

QString TwwDBComboBox::CodeOf(int index) const {
    const QString line = items_.Lines().value(index);
    return mapList_ && line.contains(u'\t') ? line.section(u'\t', 1, 1) : DisplayOf(index);
}

QStringList TwwDBComboBox::ChoiceTexts() const {
    QStringList texts;
    for (int i = 0; i < items_.Count(); ++i)
        texts.append(DisplayOf(i));
    return texts;
}

// Stored values may be padded with blanks.
int TwwDBComboBox::IndexOfValue(const QString& value) const {
    for (int i = 0; i < items_.Count(); ++i) {
        if (TrimRight(CodeOf(i)) == TrimRight(value))
            return i;
    }
    return -1;
}

int TwwDBComboBox::ItemIndex() const {
    return IndexOfValue(value_);
}

void TwwDBComboBox::SetItemIndex(int index) {
    if (index != ItemIndex())
        SetValue(CodeOf(index));
}

QString TwwDBComboBox::GetComboDisplay(const QString& value) const {
    return DisplayOf(IndexOfValue(value));
}

// ShowValue blocks this class's Change, so the base's is called here to mark the link and report
// the change, after the text is already right.
void TwwDBComboBox::SetValue(const QString& value) {
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed)
        TwwDBCustomEdit::Change();
}

// While showing_ is set, Change does not derive the value from the text. Otherwise a stored "R "
// shown as "Red" would come back as "R" and count as a change.
void TwwDBComboBox::ShowValue() {
    const ScopedValue showing(showing_, true);
    const int index = ItemIndex();
    SetText(mapList_ && index >= 0 ? DisplayOf(index) : value_);
}

// The text has changed, and the value follows it.
void TwwDBComboBox::Change() {
    if (showing_)
        return;
    // Only a full match maps to a code: with the item Red and its code R, typing Re makes the
    // value Re, and adding the d makes it R.
    const int index = mapList_ ? static_cast<int>(ChoiceTexts().indexOf(Text())) : -1;
    const QString value = index >= 0 ? CodeOf(index) : Text();
    if (std::exchange(value_, value) != value)
        TwwDBCustomEdit::Change();
}

void TwwDBComboBox::LoadValue(TField* field) {
    if (!mapList_) {
        TwwDBCustomEdit::LoadValue(field);
        return;
    }
    // A mapped box shows item texts, which the field's mask is not meant for, and takes the
    // field's edit text as the code to look up. Without a map, the base sets the text and Change
    // copies it into value_.
    UseMask({});
    SetAlignment(taLeftJustify);
    SetValue(field ? field->Text() : QString());
}

void TwwDBComboBox::StoreValue(TField& field) {
    field.SetText(value_);
}

void TwwDBComboBox::DropDown() {
    const QPointer self(this);
    OnDropDown(this);
    if (self && !ReadOnly() && (!IsBound() || DataLink().CanModify()))
        list_.Open(DropDownCount, RowHeightFor(*Font(), 0), DropDownWidth);
}

void TwwDBComboBox::Chosen(int index) {
    const QPointer self(this);
    // Choosing the present item again skips BeginEdit, so the data set is not put into edit state
    // for nothing. A refused edit ends the method without OnCloseUp.
    if (index >= 0 && index != ItemIndex()) {
        if (!BeginEdit() || !self)
            return;
        SetItemIndex(index);
    }
    if (!self)
        return;
    SelectAll();
    OnCloseUp(this, index >= 0);
}

void TwwDBComboBox::DrawChoice(TCanvas& canvas, int index, const QRect& rect, bool) {
    canvas.DrawText(rect.adjusted(3, 0, 0, 0), DisplayOf(index), Qt::AlignVCenter | Qt::TextSingleLine);
}

void TwwDBComboBox::DefaultKey(QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    const bool erases = key == Qt::Key_Delete || key == Qt::Key_Backspace;
    if (style_ != csSimple && DropDownList::OpensList(event)) {
        DropDown();
    } else if (erases && !TakesTyping(style_)) {
        if (AllowClearKey && BeginEdit())
            SetValue({});
    } else if (!list_.ChooseByKey(event, TakesTyping(style_))) {
        const QPointer self(this);
        const QString before = ShownText();
        TwwDBCustomEdit::DefaultKey(event);
        // After Backspace or Delete, completion would put the erased characters straight back.
        if (self && ShowMatchText && !erases && ShownText() != before)
            CompleteText();
    }
}

// Completion needs the caret at the end of the text. Typing Gr with an item Green sets Green and
// selects from 2 for 3 characters, so the next key replaces the added part.
void TwwDBComboBox::CompleteText() {
    const int typed = static_cast<int>(ShownText().size());
    const int index = IsMasked() || SelStart() < typed ? -1 : list_.FindByStart(ShownText());
    if (index < 0)
        return;
    const QPointer self(this);
    SetText(DisplayOf(index));
    if (self)
        Select(typed, static_cast<int>(ShownText().size()) - typed);
}

TwwDBComboDlg::TwwDBComboDlg(TComponent* owner) : TwwDBCustomEdit(owner) {
    SetButton(Button::Ellipsis);
}

void TwwDBComboDlg::DefaultKey(QEvent* event) {
    if (DropDownList::OpensList(event))
        ButtonClick();
    else
        TwwDBCustomEdit::DefaultKey(event);
}

TDBText::TDBText(TComponent* owner) : TLabel(owner), link_(this) {
    SetAutoSize(false);
    // An ampersand in the data is shown as it is instead of underlining the next letter.
    SetShowAccelChar(false);
    link_.OnDataChange = [this](QObject*) { SetCaption(Field() ? Field()->DisplayText() : QString()); };
}

QString TDBText::DataField() const {
    return link_.FieldName();
}

void TDBText::SetDataField(const QString& name) {
    link_.SetFieldName(name);
}

TDataSource* TDBText::DataSource() const {
    return link_.DataSource();
}

void TDBText::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
}

void TDBText::Bind(TDataSource* source, const QString& fieldName) {
    SetDataField(fieldName);
    SetDataSource(source);
}

TField* TDBText::Field() const {
    return link_.Field();
}

}  // namespace tessor

/*
 * Gives one column of a data set typed reads, text forms and checked writes. A field holds no
 * value of its own: reads ask the data set for the column, and writes end in its WriteField, which
 * tests the state, validates and notifies. Text entered by a user starts at SetText, where the
 * mask may refuse it and OnSetText may take it over. Changes to the field's name, kind, size or
 * data set require that set to be closed.
 */
#include "platform/data/Field.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/data/DataSet.h"
#include "platform/data/EditMask.h"

namespace tessor {

namespace {

constexpr int kDefaultDisplayWidth = 10;

// For these types SetValue keeps blank text as a value; for others it becomes null.
bool HoldsText(TFieldType type) {
    return type == ftString || type == ftFixedChar || type == ftWideString || type == ftMemo ||
           type == ftVariant;
}

// Lets the number, boolean and date reads answer zero or false for null, empty and blank text
// without attempting a conversion.
bool IsNothing(const Variant& value) {
    return value.IsNull() || value.IsEmpty() ||
           (value.Type() == Variant::Kind::Wide && IsBlank(value.ToText()));
}

}  // namespace

TField::TField(TComponent* owner, TFieldType type, int size)
    : TComponent(owner), dataType_(type), size_(size) {}

TField::~TField() {
    if (dataSet_) {
        dataSet_->RemoveFromFields(this);
    }
}

void TField::CheckClosed() const {
    if (dataSet_ && dataSet_->Active()) {
        throw EDatabaseError("Cannot perform this operation on an open data set");
    }
}

void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) {
        return;
    }
    CheckClosed();
    if (dataSet) {
        // The new set takes the field before the former one lets go, so if this throws, the field
        // still belongs where it was.
        dataSet->AddToFields(this);
    }
    if (TDataSet* former = std::exchange(dataSet_, dataSet)) {
        former->RemoveFromFields(this);
    }
}

void TField::SetFieldName(const QString& name) {
    CheckClosed();
    fieldName_ = name;
    // The data set finds fields by name, so its index has to follow the rename.
    if (dataSet_) {
        dataSet_->IndexFields();
    }
}

void TField::SetFieldKind(TFieldKind kind) {
    CheckClosed();
    kind_ = kind;
}

void TField::SetSize(int size) {
    // Setting the size it already has is allowed even while the data set is open.
    if (size != size_) {
        CheckClosed();
        size_ = size;
    }
}

int TField::Index() const {
    if (!dataSet_) {
        return -1;
    }
    const std::vector<TField*>& fields = dataSet_->Fields();
    return static_cast<int>(std::ranges::find(fields, this) - fields.begin());
}

void TField::SetIndex(int index) {
    if (dataSet_) {
        dataSet_->MoveField(this, index);
    }
}

void TField::LayoutChanged() {
    if (dataSet_) {
        dataSet_->Notify(TDataSet::kLayout, this);
    }
}

int TField::DefaultWidth() const {
    return kDefaultDisplayWidth;
}

bool TField::CanModify() const {
    // Stricter than WriteField, which turns away only read-only and aggregate fields: code can
    // write to kinds that a linked control will not let the user edit.
    return !readOnly_ && (kind_ == fkData || kind_ == fkInternalCalc) && dataSet_ && dataSet_->CanModify();
}

bool TField::IsValidChar(QChar) const {
    return true;
}

void TField::FocusControl() {
    if (dataSet_) {
        dataSet_->FocusControl(*this);
    }
}

Variant TField::Value() const {
    // A negative column means the field is not bound to one, and it reads as null.
    return dataSet_ && column_ >= 0 ? dataSet_->ReadColumn(column_) : Variant::Null();
}

QString TField::AsString() const {
    const Variant value = Value();
    return value.IsNull() ? QString() : PlainText(value);
}

int TField::AsInteger() const {
    const Variant value = Value();
    return IsNothing(value) ? 0 : value.ToInt();
}

double TField::AsFloat() const {
    const Variant value = Value();
    return IsNothing(value) ? 0 : value.ToFloat();
}

bool TField::AsBoolean() const {
    const Variant value = Value();
    return !IsNothing(value) && value.ToBool();
}

TDateTime TField::AsDateTime() const {
    const Variant value = Value();
    return IsNothing(value) ? 0 : Coerce(value).ToDateTime();
}

QString TField::FormattedText(const Variant& value, bool) const {
    return PlainText(value);
}

QString TField::TextFor(bool displayText) {
    // The handler replaces the standard text altogether and is called for null values too,
    // starting from an empty text.
    if (OnGetText) {
        QString text;
        OnGetText(this, text, displayText);
        return text;
    }
    const Variant value = Value();
    return value.IsNull() ? QString() : FormattedText(value, displayText);
}

void TField::SetValue(const Variant& value) {
    if (!dataSet_) {
        throw EDatabaseError(QString("Field '%1' has no data set").arg(DisplayLabel()));
    }
    // Three spaces stay as they are in a string field but store null in an integer field.
    const bool null = HoldsText(dataType_) ? value.IsNull() || value.IsEmpty() : IsNothing(value);
    dataSet_->WriteField(*this, null ? Variant::Null() : Coerce(value));
}

void TField::SetText(const QString& text) {
    if (dataSet_ && dataSet_->ValidateWithMask) {
        const MaskPattern mask(mask_);
        // The text is laid out by the mask before it is judged. Under "00" the text "1" is refused
        // for its missing second digit, while a wholly blank text passes, as does any text when
        // there is no mask.
        if (mask.FirstInvalid(mask.Shown(text)) >= 0) {
            Refuse(text, "值", "value");
        }
    }
    // A handler takes over the write: if it sets nothing, the field keeps its value.
    if (OnSetText) {
        OnSetText(this, text);
    } else {
        SetAsString(text);
    }
}

void TField::Refuse(const Variant& value, const char* chinese, const char* english) const {
    // The two wordings place the label and the noun in different order, hence the numbered
    // markers. All three go in with one call to arg, so a "%2" inside the refused value is not
    // replaced in turn.
    throw EDatabaseError(Say("“%1”不是字段“%3”的有效%2", "'%1' is not a valid %2 for field '%3'")
                             .arg(value.IsArray() ? Say("（数组）", "(array)") : value.ToText(),
                                  Say(chinese, english), DisplayLabel()));
}

}  // namespace tessor

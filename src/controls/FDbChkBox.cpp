/*
 * Translates between a field's value and the three check states. LoadValue goes from field to box
 * and StoreValue from box to field, with text fields matched against the two value lists.
 */
#include "controls/FDbChkBox.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace tessor {
namespace {

bool IsListed(const QString& text, const QString& values) {
    return std::ranges::any_of(values.split(u';', Qt::SkipEmptyParts),
                               [&](const QString& value) { return SameText(Trim(value), Trim(text)); });
}

}  // namespace

// Reloads at once, because the new list may give the current field text another state.
void TFDbCheckBox::SetValueChecked(const QString& values) {
    valueChecked_ = values;
    LoadValue(Field());
}

void TFDbCheckBox::SetValueUnchecked(const QString& values) {
    valueUnchecked_ = values;
    LoadValue(Field());
}

void TFDbCheckBox::SetAutoCaption(bool autoCaption) {
    autoCaption_ = autoCaption;
    if (autoCaption && Field())
        SetCaption(Field()->DisplayLabel());
}

void TFDbCheckBox::Toggle() {
    // Editing must be granted before the state changes; Modified then marks the new state as
    // waiting to be written.
    if (!DataLink().Edit())
        return;
    FieldBound::Toggle();
    DataLink().Modified();
}

void TFDbCheckBox::LoadValue(TField* field) {
    if (!field || field->IsNull())
        SetChecked(false);
    else if (field->DataType() == ftBoolean)
        SetChecked(field->AsBoolean());
    else
        SetState(StateOf(field->Text()));
}

void TFDbCheckBox::StoreValue(TField& field) {
    if (State() == cbGrayed)
        field.Clear();
    else if (field.DataType() == ftBoolean)
        field.SetAsBoolean(Checked());
    else
        field.SetText(Trim((Checked() ? valueChecked_ : valueUnchecked_).section(u';', 0, 0)));
}

TCheckBoxState TFDbCheckBox::StateOf(const QString& text) const {
    // The checked list is asked first, so it wins for a value that stands in both.
    if (IsListed(text, valueChecked_))
        return cbChecked;
    return IsListed(text, valueUnchecked_) ? cbUnchecked : cbGrayed;
}

}  // namespace tessor

/*
 * Keeps the stored value, the checked item and the bound field in step. A click runs from the item
 * through SetValue to the data link; a field's text comes in through LoadValue and checks the
 * matching item.
 */
#include "controls/KvDBRadioGroup.h"

#include "platform/core/Scope.h"

namespace tessor {

TKvDBRadioGroup::TKvDBRadioGroup(TComponent* owner) : FieldBound(owner) {
    values_.OnChange = [this](QObject*) { ItemsChanged(); };
}

void TKvDBRadioGroup::SetValue(const QString& value) {
    if (value == value_)
        return;
    Select(value);
    value_ = value;
    OnChange(this);
}

void TKvDBRadioGroup::Click() {
    if (selecting_)
        return;
    FieldBound::Click();
    if (ItemIndex() >= 0)
        SetValue(ItemValue(ItemIndex()));
    if (DataLink().Editing())
        DataLink().Modified();
}

void TKvDBRadioGroup::LoadValue(TField* field) {
    SetValue(field ? field->Text() : QString());
}

void TKvDBRadioGroup::ItemsChanged() {
    // Another item may stand for the same value now.
    Select(value_);
    LoadValue(Field());
}

QString TKvDBRadioGroup::ItemValue(int index) {
    const QString value = values_.Lines().value(index);
    return value.isEmpty() ? Items()->Lines().value(index) : value;
}

void TKvDBRadioGroup::Select(const QString& value) {
    // While this is set Click returns at once, so a click raised by SetItemIndex neither changes
    // value_ nor marks the field as modified.
    const ScopedValue selecting(selecting_, true);
    int index = 0;
    while (index < Items()->Count() && ItemValue(index) != value)
        ++index;
    SetItemIndex(index < Items()->Count() ? index : -1);
}

}  // namespace tessor

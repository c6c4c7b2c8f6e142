// The data-aware radio group: it stores the value of the chosen item in a field.
#pragma once

#include "controls/Binding.h"
#include "controls/FieldBound.h"
#include "controls/KvRadioGroup.h"

namespace tessor {

class TKvDBRadioGroup : public FieldBound<TKvRadioGroup> {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TStrings* Values READ Values)

public:
    explicit TKvDBRadioGroup(TComponent* owner = nullptr);

    Binding<TKvDBRadioGroup> Bind(TDataSource* source, const QString& fieldName) {
        return {this, source, fieldName};
    }

    // What is stored for each item; for an empty or missing line, the item's caption.
    TStrings* Values() { return &values_; }
    // Writing selects the first item with exactly that value, or none.
    const QString& Value() const { return value_; }
    void SetValue(const QString& value);

    void Click() override;

    // Fired whenever the value changes, also when it follows the record.
    TNotifyEvent OnChange;

protected:
    void LoadValue(TField* field) override;
    void StoreValue(TField& field) override { field.SetText(value_); }
    bool AllowsChange() override { return DataLink().Edit(); }
    void ItemsChanged() override;

private:
    QString ItemValue(int index);
    void Select(const QString& value);

    TStrings values_;
    QString value_;
    bool selecting_ = false;
};

}  // namespace tessor

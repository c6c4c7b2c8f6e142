// The data-aware glyph check box.
#pragma once

#include "controls/Binding.h"
#include "controls/BtChkBox.h"
#include "controls/FieldBound.h"

namespace tessor {

// A null field shows as unchecked and a text that neither list has as grayed. A Boolean field ignores the
// lists.
class TFDbCheckBox : public FieldBound<TBitCheckBox> {
    Q_OBJECT
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString ValueChecked READ ValueChecked WRITE SetValueChecked)
    Q_PROPERTY(QString ValueUnchecked READ ValueUnchecked WRITE SetValueUnchecked)
    Q_PROPERTY(bool AutoCaption READ AutoCaption WRITE SetAutoCaption)

public:
    explicit TFDbCheckBox(TComponent* owner = nullptr) : FieldBound(owner) {}

    Binding<TFDbCheckBox> Bind(TDataSource* source, const QString& fieldName) {
        return {this, source, fieldName};
    }

    // Values separated by ";", compared without regard to case. The first of a list is the one written.
    const QString& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& values);
    const QString& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& values);
    // Switching it on takes the caption from the field that is bound at that moment.
    bool AutoCaption() const { return autoCaption_; }
    void SetAutoCaption(bool autoCaption);

    // Does nothing unless the record can be edited.
    void Toggle() override;

protected:
    void LoadValue(TField* field) override;
    void StoreValue(TField& field) override;

private:
    TCheckBoxState StateOf(const QString& text) const;

    QString valueChecked_ = "Y";
    QString valueUnchecked_ = "N";
    bool autoCaption_ = true;
};

}  // namespace tessor

// The tie to a field that the data-aware check box and radio group share.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/ui/Controls.h"
#include "support/ControlTraits.h"

namespace tessor {

// The field is written when the control is left and before the record is posted; a refusal keeps the focus.
// Backspace and Space start an edit, and Esc shows the field's value again.
template <class Base>
class FieldBound : public Base, public IKeyColorOnly {
public:
    explicit FieldBound(TComponent* owner) : Base(owner), link_(this) {
        link_.OnDataChange = [this](QObject*) { LoadValue(Field()); };
        link_.OnUpdateData = [this](QObject*) {
            if (Field())
                StoreValue(*Field());
        };
        link_.OnFocusRequest = [this](bool& focused) {
            focused = this->CanFocus();
            if (focused)
                this->SetFocus();
        };
    }

    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) { link_.SetReadOnly(readOnly); }
    // None while unbound or closed.
    TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

protected:
    // The field is none when there is none.
    virtual void LoadValue(TField* field) = 0;
    virtual void StoreValue(TField& field) = 0;

    void KeyPress(QChar& key) override {
        Base::KeyPress(key);
        if (key == kBackspaceChar || key == u' ')
            link_.Edit();
        else if (key == kEscapeChar)
            link_.Reset();
    }

    void DoExit() override {
        link_.UpdateRecord();
        Base::DoExit();
    }

private:
    TFieldDataLink link_;
};

}  // namespace tessor

// A field: one column of a data set, read and written in the current record.
#pragma once

#include <QString>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/data/Alignment.h"
#include "platform/data/FieldDef.h"

namespace tessor {

class TDataSet;
class TField;

// Only data fields are columns of the provider; the values of the others stay in the data set.
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

using TFieldNotifyEvent = Event<void(TField* sender)>;
using TFieldGetTextEvent = Event<void(TField* sender, QString& text, bool displayText)>;
using TFieldSetTextEvent = Event<void(TField* sender, const QString& text)>;

// A field has two texts. AsString is the stored value as it is. Text, the edit text, passes the get-text and
// set-text handlers and the formats.
//
// Writing needs the data set in edit or insert state and a field that is not read-only. Every write runs
// OnValidate, during which the field already reads as the new value; an exception there restores the old one.
// Then OnChange runs, and the data links hear of it.
class TField : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(QString DisplayLabel READ DisplayLabel WRITE SetDisplayLabel)
    Q_PROPERTY(int DisplayWidth READ DisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(int Index READ Index WRITE SetIndex)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Required MEMBER Required)
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)
    Q_PROPERTY(tessor::alignment::TAlignment Alignment READ Alignment WRITE SetAlignment)

public:
    ~TField() override;

    // Name, size, kind and data set can only change while the data set is closed.
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return kind_; }
    void SetFieldKind(TFieldKind kind);
    // Of a text field, in bytes of code page 936; 0 for types without a size.
    int Size() const { return size_; }
    void SetSize(int size);

    // The field name, unless a label is set.
    QString DisplayLabel() const { return label_.isEmpty() ? fieldName_ : label_; }
    void SetDisplayLabel(const QString& label) { ChangeLayout(label_, label); }
    // In characters; 0 stands for the type's own width.
    int DisplayWidth() const { return width_ > 0 ? width_ : DefaultWidth(); }
    void SetDisplayWidth(int width) { ChangeLayout(width_, width); }
    // The position among the data set's fields; a position out of range becomes the nearest one.
    int Index() const;
    void SetIndex(int index);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { ChangeLayout(visible_, visible); }
    const QString& EditMask() const { return mask_; }
    void SetEditMask(const QString& mask) { ChangeLayout(mask_, mask); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { ChangeLayout(alignment_, alignment); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool CanModify() const;

    // Null while the data set is closed or empty. Null reads as "", 0 and false.
    virtual Variant Value() const;
    bool IsNull() const { return Value().IsNull(); }
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;
    QString Text() { return TextFor(false); }
    QString DisplayText() { return TextFor(true); }

    // An empty text is null for every type but the texts. A value that the type cannot hold raises.
    void SetValue(const Variant& value);
    void SetAsString(const QString& text) { SetValue(text); }
    void SetAsInteger(int value) { SetValue(value); }
    void SetAsFloat(double value) { SetValue(value); }
    void SetAsBoolean(bool value) { SetValue(value); }
    void Clear() { SetValue(Variant::Null()); }
    void SetText(const QString& text);

    // Whether an edit should let the user type this character.
    virtual bool IsValidChar(QChar character) const;
    // Focuses the first control that shows this field and can take the focus.
    void FocusControl();

    // A null value keeps the record from being posted.
    bool Required = false;

    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;
    TFieldNotifyEvent OnValidate;
    TFieldNotifyEvent OnChange;

protected:
    TField(TComponent* owner, TFieldType type, int size = 0);

    // The stored form of a value that is not null.
    virtual Variant Coerce(const Variant& value) const { return value; }
    // The texts of a value that is not null.
    virtual QString PlainText(const Variant& value) const { return value.ToText(); }
    virtual QString FormattedText(const Variant& value, bool displayText) const;
    virtual int DefaultWidth() const;

    // What was expected is named in Chinese and in English.
    [[noreturn]] void Refuse(const Variant& value, const char* chinese, const char* english) const;

    template <class T>
    void ChangeLayout(T& member, const T& value) {
        if (member != value) {
            member = value;
            LayoutChanged();
        }
    }

private:
    friend class TDataSet;

    QString TextFor(bool displayText);
    void LayoutChanged();
    void CheckClosed() const;

    TDataSet* dataSet_ = nullptr;
    int column_ = -1;  // in the records, while the data set is open
    QString fieldName_;
    TFieldType dataType_;
    TFieldKind kind_ = fkData;
    int size_;
    QString label_;
    int width_ = 0;
    QString mask_;
    TAlignment alignment_ = taLeftJustify;
    bool visible_ = true;
    bool readOnly_ = false;
    bool validating_ = false;
};

}  // namespace tessor

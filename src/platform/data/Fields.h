// The standard field classes: what each type stores, and how it reads as text.
#pragma once

#include <QPointer>
#include <QString>
#include <limits>
#include <span>

#include "platform/data/Field.h"

namespace tessor {

// A text is cut to the field's size, never inside a character.
class TStringField : public TField {
    Q_OBJECT
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(bool Code MEMBER Code)

public:
    static constexpr int kDefaultSize = 20;

    explicit TStringField(TComponent* owner = nullptr, TFieldType type = ftString)
        : TField(owner, type, kDefaultSize) {}

    // It holds the code of a record, such as a document type or an account, whose blanks at either end mean
    // nothing.
    bool Code = false;

protected:
    Variant Coerce(const Variant& value) const override;
    QString FormattedText(const Variant& value, bool displayText) const override;
    int DefaultWidth() const override { return Size(); }
};

class TNumericField : public TField {
    Q_OBJECT
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)
    Q_PROPERTY(QString EditFormat READ EditFormat WRITE SetEditFormat)

public:
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format) { ChangeLayout(displayFormat_, format); }
    const QString& EditFormat() const { return editFormat_; }
    void SetEditFormat(const QString& format) { ChangeLayout(editFormat_, format); }

protected:
    TNumericField(TComponent* owner, TFieldType type);

    QString FormattedText(const Variant& value, bool displayText) const override;

private:
    QString displayFormat_;
    QString editFormat_;
};

class TIntegerField : public TNumericField {
    Q_OBJECT

public:
    explicit TIntegerField(TComponent* owner = nullptr) : TIntegerField(owner, ftInteger, qint32()) {}

    bool IsValidChar(QChar character) const override;

protected:
    template <class Range>
    TIntegerField(TComponent* owner, TFieldType type, Range)
        : TNumericField(owner, type),
          min_(std::numeric_limits<Range>::min()),
          max_(std::numeric_limits<Range>::max()) {}

    Variant Coerce(const Variant& value) const override;

private:
    qint64 min_;
    qint64 max_;
};

class TSmallintField : public TIntegerField {
    Q_OBJECT

public:
    explicit TSmallintField(TComponent* owner = nullptr) : TIntegerField(owner, ftSmallint, qint16()) {}
};

class TWordField : public TIntegerField {
    Q_OBJECT

public:
    explicit TWordField(TComponent* owner = nullptr) : TIntegerField(owner, ftWord, quint16()) {}
};

// Numbered by the server.
class TAutoIncField : public TIntegerField {
    Q_OBJECT

public:
    explicit TAutoIncField(TComponent* owner = nullptr);
};

class TLargeintField : public TIntegerField {
    Q_OBJECT

public:
    explicit TLargeintField(TComponent* owner = nullptr) : TIntegerField(owner, ftLargeint, qint64()) {}
};

class TFloatField : public TNumericField {
    Q_OBJECT

public:
    explicit TFloatField(TComponent* owner = nullptr, TFieldType type = ftFloat)
        : TNumericField(owner, type) {}

    bool IsValidChar(QChar character) const override;

protected:
    Variant Coerce(const Variant& value) const override;
};

// Shown with two decimals unless a display format is set.
class TCurrencyField : public TFloatField {
    Q_OBJECT

public:
    explicit TCurrencyField(TComponent* owner = nullptr) : TFloatField(owner, ftCurrency) {}

protected:
    QString FormattedText(const Variant& value, bool displayText) const override;
};

// Keeps four decimals.
class TBCDField : public TFloatField {
    Q_OBJECT

public:
    explicit TBCDField(TComponent* owner = nullptr) : TFloatField(owner, ftBCD) {}

protected:
    Variant Coerce(const Variant& value) const override;
};

class TBooleanField : public TField {
    Q_OBJECT

public:
    explicit TBooleanField(TComponent* owner = nullptr) : TField(owner, ftBoolean) {}

protected:
    Variant Coerce(const Variant& value) const override;
    QString PlainText(const Variant& value) const override;
};

// Reads as "yyyy-MM-dd hh:mm:ss", or the half of it that the type has.
class TDateTimeField : public TField {
    Q_OBJECT

public:
    explicit TDateTimeField(TComponent* owner = nullptr, TFieldType type = ftDateTime)
        : TField(owner, type) {}

protected:
    Variant Coerce(const Variant& value) const override;
    QString PlainText(const Variant& value) const override;
    int DefaultWidth() const override { return static_cast<int>(Pattern().size()); }

private:
    QString Pattern() const;
};

class TDateField : public TDateTimeField {
    Q_OBJECT

public:
    explicit TDateField(TComponent* owner = nullptr) : TDateTimeField(owner, ftDate) {}
};

class TTimeField : public TDateTimeField {
    Q_OBJECT

public:
    explicit TTimeField(TComponent* owner = nullptr) : TDateTimeField(owner, ftTime) {}
};

// At most Size raw bytes, held as narrow text; fixed-length bytes are padded with zeros.
class TBinaryField : public TField {
    Q_OBJECT

protected:
    static constexpr int kDefaultSize = 16;

    TBinaryField(TComponent* owner, TFieldType type) : TField(owner, type, kDefaultSize) {}

    Variant Coerce(const Variant& value) const override;
};

class TBytesField : public TBinaryField {
    Q_OBJECT

public:
    explicit TBytesField(TComponent* owner = nullptr, TFieldType type = ftBytes)
        : TBinaryField(owner, type) {}
};

class TVarBytesField : public TBytesField {
    Q_OBJECT

public:
    explicit TVarBytesField(TComponent* owner = nullptr) : TBytesField(owner, ftVarBytes) {}
};

// Raw bytes of any length, which are not shown as text.
class TBlobField : public TField {
    Q_OBJECT

public:
    explicit TBlobField(TComponent* owner = nullptr, TFieldType type = ftBlob) : TField(owner, type) {}

protected:
    Variant Coerce(const Variant& value) const override;
    QString FormattedText(const Variant& value, bool displayText) const override;
};

// A text of any length.
class TMemoField : public TBlobField {
    Q_OBJECT

public:
    explicit TMemoField(TComponent* owner = nullptr) : TBlobField(owner, ftMemo) {}

protected:
    Variant Coerce(const Variant& value) const override { return value.ToText(); }
    QString FormattedText(const Variant& value, bool) const override { return value.ToText(); }
};

class TGraphicField : public TBlobField {
    Q_OBJECT

public:
    explicit TGraphicField(TComponent* owner = nullptr) : TBlobField(owner, ftGraphic) {}
};

// Holds whatever it is given.
class TVariantField : public TField {
    Q_OBJECT

public:
    explicit TVariantField(TComponent* owner = nullptr) : TField(owner, ftVariant) {}
};

// A value made of parts, held as a variant array.
class TObjectField : public TField {
    Q_OBJECT

protected:
    TObjectField(TComponent* owner, TFieldType type) : TField(owner, type) {}

    Variant Coerce(const Variant& value) const override;
    QString PlainText(const Variant& value) const override;
};

class TADTField : public TObjectField {
    Q_OBJECT

public:
    explicit TADTField(TComponent* owner = nullptr) : TObjectField(owner, ftADT) {}
};

class TArrayField : public TObjectField {
    Q_OBJECT

public:
    explicit TArrayField(TComponent* owner = nullptr) : TObjectField(owner, ftArray) {}
};

// The detail records of each record, held as a packet and reached through a nested data set.
class TDataSetField : public TObjectField {
    Q_OBJECT

public:
    explicit TDataSetField(TComponent* owner = nullptr, TFieldType type = ftDataSet)
        : TObjectField(owner, type) {}

    // The data set that names this field as its DataSetField, or else one made for the purpose. It is open
    // while the field's own data set is.
    TDataSet* NestedDataSet();

protected:
    Variant Coerce(const Variant& value) const override;
    QString PlainText(const Variant&) const override { return "(DataSet)"; }

private:
    friend class TDataSet;

    QPointer<QObject> nested_;
};

class TReferenceField : public TDataSetField {
    Q_OBJECT

public:
    explicit TReferenceField(TComponent* owner = nullptr) : TDataSetField(owner, ftReference) {}
};

// A figure over all fetched records.
class TAggregateField : public TField {
    Q_OBJECT
    Q_PROPERTY(QString Expression MEMBER Expression)

public:
    explicit TAggregateField(TComponent* owner = nullptr);

    Variant Value() const override;

    // SUM, AVG, MIN, MAX or COUNT of one field, as in "SUM(AMOUNT)".
    QString Expression;
};

// The 26 classes that a module registers, in the order of their registration.
std::span<const QMetaObject* const> StandardFieldClasses();

// A new field of the class that suits the type.
TField* CreateField(TComponent* owner, TFieldType type);

}  // namespace tessor

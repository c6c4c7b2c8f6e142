/*
 * Converts values for each standard field type in two directions: into the form in which the field
 * stores them, and back into text. Coerce overrides handle the first, and either convert, shorten
 * or raise through Refuse; PlainText and FormattedText handle the second, the latter applying
 * masks and number formats. Null is dealt with before these methods are reached, so none of them
 * tests for it. Aggregate fields store nothing and work out their figure from the rows of the data
 * set at each read. CreateField picks the class for a column type.
 */
#include "platform/data/Fields.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/EditMask.h"
#include "platform/system/CodePage.h"

namespace tessor {

namespace {

constexpr int kBcdDecimals = 4;

// What a display format shows must be readable again, thousands separators included; but "1,5" is no 15.
std::optional<double> ReadNumber(const QString& text) {
    // "1,234.5" loses its separator and reads as 1234.5. A comma that is still there afterwards
    // did not separate thousands, so the text is no number.
    const QString plain = WithoutThousands(text);
    return plain.contains(u',') ? std::nullopt : TryStrToFloat(plain);
}

}  // namespace

Variant TStringField::Coerce(const Variant& value) const {
    // Size counts bytes, not characters: with a size of 5, three Chinese characters of two bytes
    // each are cut to two.
    return CutToBytes(value.ToText(), Size());
}

QString TStringField::FormattedText(const Variant& value, bool displayText) const {
    const QString text = value.ToText();
    // The mask applies to the display text alone. An empty text skips it, so that the mask's
    // literal characters do not appear in an empty field.
    return displayText && !EditMask().isEmpty() && !text.isEmpty() ? FormatMaskText(EditMask(), text) : text;
}

TNumericField::TNumericField(TComponent* owner, TFieldType type) : TField(owner, type) {
    SetAlignment(taRightJustify);
}

QString TNumericField::FormattedText(const Variant& value, bool displayText) const {
    // The edit text falls back on the display format when no edit format is set. It may then hold
    // thousands separators, which ReadNumber accepts for this reason.
    const QString& format = displayText || editFormat_.isEmpty() ? displayFormat_ : editFormat_;
    return format.isEmpty() || value.IsText() ? PlainText(value) : FormatFloat(format, value.ToFloat());
}

bool TIntegerField::IsValidChar(QChar character) const {
    // Characters are judged one at a time, so "1-2" can be typed; Coerce judges the whole text
    // when it is written.
    return QStringView(u"+-0123456789").contains(character);
}

Variant TIntegerField::Coerce(const Variant& value) const {
    const std::optional<qint64> number =
        value.IsText() ? TryStrToInt64(Trim(value.ToText())) : value.ToInt64();
    // The limits come from the type that the constructor was given. A word field takes 0 to 65535,
    // so 70000 and -1 are both refused, as is a text that is no whole number.
    if (!number || *number < min_ || *number > max_) {
        Refuse(value, "整数", "integer value");
    }
    // The cast to int loses nothing, because the range of every type but ftLargeint fits into 32
    // bits and was checked above.
    return DataType() == ftLargeint ? Variant(*number) : Variant(static_cast<int>(*number));
}

// The qint32() argument counts only for its type, from which the base constructor takes the
// limits.
TAutoIncField::TAutoIncField(TComponent* owner) : TIntegerField(owner, ftAutoInc, qint32()) {
    SetReadOnly(true);
}

bool TFloatField::IsValidChar(QChar character) const {
    return QStringView(u"+-0123456789.Ee").contains(character);
}

Variant TFloatField::Coerce(const Variant& value) const {
    const std::optional<double> number = value.IsText() ? ReadNumber(value.ToText()) : value.ToFloat();
    // Infinity and NaN are refused along with unreadable text, so a stored float can be formatted
    // and added up.
    if (!number || !std::isfinite(*number)) {
        Refuse(value, "数值", "floating-point value");
    }
    return *number;
}

QString TCurrencyField::FormattedText(const Variant& value, bool displayText) const {
    // 1234.5 is displayed as "1,234.50". The edit text takes the inherited path and stays plain
    // unless a format is set.
    return displayText && DisplayFormat().isEmpty() ? FormatFloat("#,##0.00", value.ToFloat())
                                                    : TFloatField::FormattedText(value, displayText);
}

Variant TBCDField::Coerce(const Variant& value) const {
    // The way through text leaves the double that is nearest to the four-decimal number. A
    // computed 0.30000000000000004 becomes "0.3000" and is stored as 0.3, equal to a typed 0.3.
    return StrToFloat(FormatFixed(TFloatField::Coerce(value).ToFloat(), kBcdDecimals));
}

Variant TBooleanField::Coerce(const Variant& value) const {
    if (!value.IsText()) {
        return value.ToBool();
    }
    const QString text = Trim(value.ToText());
    // Any beginning of either word will do, in any case: "t" and "TRUE" give true, "f" and "Fal"
    // give false, "yes" is refused.
    const bool isTrue = QString("True").startsWith(text, Qt::CaseInsensitive);
    if (!isTrue && !QString("False").startsWith(text, Qt::CaseInsensitive)) {
        Refuse(value, "逻辑值", "Boolean value");
    }
    return isTrue;
}

QString TBooleanField::PlainText(const Variant& value) const {
    return value.ToBool() ? "True" : "False";
}

// Its length is also the default display width: 10 for a date, 8 for a time and 19 for both.
QString TDateTimeField::Pattern() const {
    return DataType() == ftDate ? "yyyy-MM-dd" : DataType() == ftTime ? "hh:mm:ss" : "yyyy-MM-dd hh:mm:ss";
}

Variant TDateTimeField::Coerce(const Variant& value) const {
    TDateTime moment = 0;
    if (value.IsText()) {
        const QString text = Trim(value.ToText());
        const bool timeOnly = DataType() == ftTime;
        // A time is placed on day zero, so that only the fraction of a day remains. A date may
        // leave out leading zeros, as in "2024-3-5", and without a time after the blank it means
        // midnight.
        const QDate date = timeOnly ? DateOf(0) : QDate::fromString(text.section(u' ', 0, 0), "yyyy-M-d");
        const QString timeText = timeOnly ? text : text.section(u' ', 1);
        const QTime time = timeText.isEmpty() ? QTime(0, 0) : QTime::fromString(timeText, Qt::ISODate);
        if (!date.isValid() || !time.isValid()) {
            Refuse(value, "日期或时间", "date or time");
        }
        moment = ToDateTime(date, time);
    } else {
        moment = value.ToDateTime();
    }
    // The whole part of a moment is its day and the fraction its time. The fraction of a negative
    // moment is negative too, hence the absolute value: -1.25 has day -1 and time 0.25, which is
    // 06:00.
    const TDateTime day = std::trunc(moment);
    return Variant::FromDateTime(DataType() == ftDate   ? day
                                 : DataType() == ftTime ? std::abs(moment - day)
                                                        : moment);
}

QString TDateTimeField::PlainText(const Variant& value) const {
    // Coerce runs again here, so a value held as text or with a superfluous half is brought into
    // form before it is printed.
    const TDateTime moment = Coerce(value).ToDateTime();
    // UTC has no daylight saving, so no time of day falls into a gap and gets shifted.
    return QDateTime(DateOf(moment), TimeOf(moment), Qt::UTC).toString(Pattern());
}

Variant TBinaryField::Coerce(const Variant& value) const {
    // With a size of 4, two bytes are stored as four in an ftBytes field, the last two zero, and
    // as two in an ftVarBytes field. Longer input loses its tail in both.
    const QByteArray bytes = value.ToNarrow().left(Size());
    return Variant::Narrow(DataType() == ftBytes ? bytes.leftJustified(Size(), '\0') : bytes);
}

Variant TBlobField::Coerce(const Variant& value) const {
    return Variant::Narrow(value.ToNarrow());
}

QString TBlobField::FormattedText(const Variant&, bool) const {
    return DataType() == ftGraphic ? "(Graphic)" : "(Blob)";
}

Variant TObjectField::Coerce(const Variant& value) const {
    if (!value.IsArray()) {
        Refuse(value, "值列表", "list of values");
    }
    return value;
}

QString TObjectField::PlainText(const Variant& value) const {
    QStringList parts;
    for (const Variant& part : value.Items()) {
        // Arrays within arrays get their own brackets, as in "(1, (2, 3))".
        parts += part.IsArray() ? PlainText(part) : part.ToTextOrEmpty();
    }
    return "(" + parts.join(", ") + ")";
}

Variant TDataSetField::Coerce(const Variant& value) const {
    // Decoding serves only as a check: it raises on a malformed packet before that can be stored.
    // The value itself is kept encoded.
    Packet::Decode(value);
    return value;
}

TDataSet* TDataSetField::NestedDataSet() {
    if (!nested_) {
        // SetDataSetField has to enter the new data set in nested_, which is read right below. The
        // QPointer clears itself when the data set is destroyed, and the next call then makes
        // another.
        Create<TClientDataSet>(this)->SetDataSetField(this);
    }
    auto* nested = static_cast<TDataSet*>(nested_.data());
    if (DataSet() && DataSet()->Active()) {
        // This runs at every call while the outer data set is open, so Open must accept a data set
        // that is already open.
        nested->Open();
    }
    return nested;
}

TAggregateField::TAggregateField(TComponent* owner) : TField(owner, ftVariant) {
    SetFieldKind(fkAggregate);
    SetVisible(false);
}

Variant TAggregateField::Value() const {
    if (!DataSet() || !DataSet()->Active()) {
        return Variant::Null();
    }
    // Case and blanks do not matter: "sum( amount )" is matched as "SUM(AMOUNT)", and the field is
    // looked up in capitals.
    const QRegularExpressionMatch parts =
        QRegularExpression(R"(^(SUM|AVG|MIN|MAX|COUNT)\((\w+)\)$)").match(Expression.toUpper().remove(u' '));
    const TField* source = DataSet()->FindField(parts.captured(2));
    // An aggregate over an aggregate is refused, since one that named itself would recurse without
    // end.
    if (!source || source->FieldKind() == fkAggregate) {
        Refuse(Expression, "表达式", "expression");
    }
    const QString function = parts.captured(1);
    std::vector<double> numbers;
    for (int row = 0; row < DataSet()->RowCount(); ++row) {
        // IsNull and AsFloat read the current record, so the peek must be in place before them and
        // last until the row is done.
        const RowPeek peek(*DataSet(), row);
        if (!source->IsNull()) {
            // Nulls are left out of every function. COUNT adds a 1 for each value and never
            // converts it, so it also works on fields that hold no numbers.
            numbers.push_back(function == "COUNT" ? 1 : source->AsFloat());
        }
    }
    if (numbers.empty()) {
        return function == "COUNT" ? Variant(0) : Variant::Null();
    }
    if (function == "MIN" || function == "MAX") {
        return function == "MIN" ? std::ranges::min(numbers) : std::ranges::max(numbers);
    }
    // COUNT ends here as well, as a sum of ones. Over 10, null and 20, SUM gives 30, AVG 15 and
    // COUNT 2.
    const double sum = std::accumulate(numbers.begin(), numbers.end(), 0.0);
    return function == "AVG" ? sum / static_cast<double>(numbers.size()) : sum;
}

std::span<const QMetaObject* const> StandardFieldClasses() {
    // The array is static because the returned span only points to it.
    static const QMetaObject* const kClasses[] = {
        &TADTField::staticMetaObject,       &TAggregateField::staticMetaObject,
        &TArrayField::staticMetaObject,     &TAutoIncField::staticMetaObject,
        &TBCDField::staticMetaObject,       &TBinaryField::staticMetaObject,
        &TBlobField::staticMetaObject,      &TBooleanField::staticMetaObject,
        &TBytesField::staticMetaObject,     &TCurrencyField::staticMetaObject,
        &TDateField::staticMetaObject,      &TDataSetField::staticMetaObject,
        &TDateTimeField::staticMetaObject,  &TFloatField::staticMetaObject,
        &TGraphicField::staticMetaObject,   &TIntegerField::staticMetaObject,
        &TLargeintField::staticMetaObject,  &TMemoField::staticMetaObject,
        &TNumericField::staticMetaObject,   &TObjectField::staticMetaObject,
        &TReferenceField::staticMetaObject, &TSmallintField::staticMetaObject,
        &TStringField::staticMetaObject,    &TTimeField::staticMetaObject,
        &TVarBytesField::staticMetaObject,  &TWordField::staticMetaObject,
    };
    return kClasses;
}

// The result is never of type ftUnknown: that type, like ftVariant, gets a TVariantField, which
// takes any value. The three text types share a class and pass their type on, so that DataType
// still tells them apart.
TField* CreateField(TComponent* owner, TFieldType type) {
    switch (type) {
        case ftString:
        case ftFixedChar:
        case ftWideString: return Create<TStringField>(owner, type);
        case ftSmallint: return Create<TSmallintField>(owner);
        case ftInteger: return Create<TIntegerField>(owner);
        case ftWord: return Create<TWordField>(owner);
        case ftAutoInc: return Create<TAutoIncField>(owner);
        case ftLargeint: return Create<TLargeintField>(owner);
        case ftBoolean: return Create<TBooleanField>(owner);
        case ftFloat: return Create<TFloatField>(owner);
        case ftCurrency: return Create<TCurrencyField>(owner);
        case ftBCD: return Create<TBCDField>(owner);
        case ftDate: return Create<TDateField>(owner);
        case ftTime: return Create<TTimeField>(owner);
        case ftDateTime: return Create<TDateTimeField>(owner);
        case ftBytes: return Create<TBytesField>(owner);
        case ftVarBytes: return Create<TVarBytesField>(owner);
        case ftBlob: return Create<TBlobField>(owner);
        case ftMemo: return Create<TMemoField>(owner);
        case ftGraphic: return Create<TGraphicField>(owner);
        case ftADT: return Create<TADTField>(owner);
        case ftArray: return Create<TArrayField>(owner);
        case ftReference: return Create<TReferenceField>(owner);
        case ftDataSet: return Create<TDataSetField>(owner);
        case ftUnknown:
        case ftVariant: break;
    }
    return Create<TVariantField>(owner);
}

}  // namespace tessor

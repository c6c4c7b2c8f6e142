/*
 * Holds one value in a std::variant and converts it on demand to text, numbers, dates or bytes.
 * The index of the held alternative is the kind, so the alternatives, Kind and kKindNames must
 * keep the same order. Numeric readings funnel through ToFloat and textual ones through ToText,
 * and both end in CannotConvertTo when the kind has no such reading. Copies of an array variant
 * share one ArrayValue until PutItem writes, and the accessors check kind and index before they
 * touch an element.
 */
#include "platform/core/Variant.h"

#include <cmath>
#include <limits>

#include "platform/core/Automation.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"

namespace tessor {
namespace {

// Indexed by value_.index(). Both integer kinds and both text kinds share a word, but each still
// needs its own entry.
constexpr const char* kKindNames[] = {"empty",     "null", "Boolean", "integer", "integer", "float",
                                      "date-time", "text", "text",    "array",   "object"};
constexpr auto kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

Variant AsElement(Variant value) {
    if (value.Type() == Variant::Kind::Narrow)
        return value.ToText();
    return value;
}

// Turns an index into its distance from the low bound: with bounds 1 to 3, index 3 gives 2, while
// 0 and 4 raise. An empty range such as 0 to -1 admits no index.
std::size_t OffsetIn(Variant::Bounds bounds, int index) {
    if (index < bounds.Low || index > bounds.High)
        throw EVariantError(QString("Variant array index out of bounds (%1)").arg(index));
    return static_cast<std::size_t>(index - bounds.Low);
}

}  // namespace

// The elements lie in one flat vector whose size must be the product of the dimensions' counts.
// Offset relies on this, and MakeArray does not check it, so its callers have to.
struct Variant::ArrayValue {
    std::vector<Bounds> Dimensions;
    std::vector<Variant> Items;

    std::size_t Offset(int index) const {
        RequireDimensions(1);
        return OffsetIn(Dimensions[0], index);
    }

    // With bounds 0 to 2 and 1 to 4, the element (2, 3) lies at 2 * 4 + 2 = 10.
    std::size_t Offset(int first, int second) const {
        RequireDimensions(2);
        return OffsetIn(Dimensions[0], first) * Dimensions[1].Count() + OffsetIn(Dimensions[1], second);
    }

    void RequireDimensions(std::size_t count) const {
        if (Dimensions.size() != count)
            throw EVariantError("Variant array has another number of dimensions");
    }
};

Variant Variant::Null() {
    Variant result;
    result.value_ = NullValue();
    return result;
}

Variant Variant::FromDateTime(TDateTime value) {
    Variant result;
    result.value_ = DateTimeValue{value};
    return result;
}

Variant Variant::Narrow(QByteArray bytes) {
    Variant result;
    result.value_ = std::move(bytes);
    return result;
}

Variant Variant::NewArray(std::vector<Bounds> dimensions) {
    constexpr qint64 kMostItems = std::numeric_limits<int>::max();
    qint64 count = 1;
    for (const Bounds& bounds : dimensions) {
        const qint64 length = qint64{bounds.High} - bounds.Low + 1;
        // Both factors are at most 2^31 - 1 when they are multiplied, so the product cannot
        // overflow 64 bits before it is checked. A length of 0, as from 0 to -1, is allowed and
        // gives an array without elements.
        if (length < 0 || length > kMostItems || (count *= length) > kMostItems)
            throw EVariantError("Invalid bounds of a variant array");
    }
    if (dimensions.empty())
        throw EVariantError("A variant array needs a dimension");
    return MakeArray(std::move(dimensions), std::vector<Variant>(count));
}

Variant Variant::MakeArray(std::vector<Bounds> dimensions, std::vector<Variant> items) {
    for (Variant& item : items) {
        if (item.Type() == Kind::Narrow)
            item = item.ToText();
    }
    Variant result;
    result.value_ = std::make_shared<ArrayValue>(ArrayValue{std::move(dimensions), std::move(items)});
    return result;
}

Variant VarArrayOf(std::vector<Variant> items) {
    const Variant::Bounds bounds{0, static_cast<int>(items.size()) - 1};
    return Variant::MakeArray({bounds}, std::move(items));
}

Variant VarArrayOfTexts(const QStringList& texts) {
    return VarArrayOf({texts.begin(), texts.end()});
}

void Variant::CannotConvertTo(const char* target) const {
    const QString source = IsText() ? QString("the text \"%1\"").arg(ToText())
                                    : QString("a variant of type %1").arg(kKindNames[value_.index()]);
    // Both places are filled in one pass, so a "%2" inside the quoted text stays as it is.
    throw EVariantError(QString("Cannot convert %1 to %2").arg(source, target));
}

QString Variant::ToText() const {
    switch (Type()) {
        case Kind::Empty: return {};
        case Kind::Boolean: return ToBool() ? "True" : "False";
        case Kind::Integer:
        case Kind::Int64: return QString::number(ToInt64());
        case Kind::Float: return FloatToStr(ToFloat());
        case Kind::DateTime:
            // UTC has no daylight-saving gaps, so a time of day is not shifted on its way into the
            // text.
            return QDateTime(DateOf(ToFloat()), TimeOf(ToFloat()), Qt::UTC).toString(kDateTimeFormat);
        case Kind::Narrow: return DecodeText(std::get<QByteArray>(value_), SystemCodePage());
        case Kind::Wide: return std::get<QString>(value_);
        default: CannotConvertTo("text");
    }
}

QString Variant::ToTextOrEmpty() const {
    return IsNull() ? QString() : ToText();
}

QByteArray Variant::ToNarrow() const {
    return Type() == Kind::Narrow ? std::get<QByteArray>(value_) : EncodeText(ToText(), SystemCodePage());
}

// Text other than the two words must read as a number, so "0" is false and "2" is true.
bool Variant::ToBool() const {
    if (IsText()) {
        const QString text = ToText();
        if (SameText(text, "True") || SameText(text, "False"))
            return SameText(text, "True");
    }
    return ToFloat() != 0;
}

int Variant::ToInt() const {
    const qint64 value = ToInt64();
    if (!std::in_range<int>(value))
        CannotConvertTo("a 32-bit integer");
    return static_cast<int>(value);
}

// An Int64 is returned directly and text is tried as an integer first, because a double holds
// every whole number only up to 2^53. Text that is no integer goes on to ToFloat: "$10" gives 16
// at once, while "1.6" is rounded to 2.
qint64 Variant::ToInt64() const {
    if (Type() == Kind::Int64)
        return std::get<qint64>(value_);
    if (IsText()) {
        if (const auto value = TryStrToInt64(Trim(ToText())))
            return *value;
    }
    constexpr double kLimit = 0x1p63;
    const double rounded = std::nearbyint(ToFloat());
    // Written as a negation so that NaN fails too. 2^63 itself is already too large for a qint64,
    // and casting it would be undefined.
    if (!(std::abs(rounded) < kLimit))
        CannotConvertTo("an integer");
    return static_cast<qint64>(rounded);
}

double Variant::ToFloat() const {
    switch (Type()) {
        case Kind::Empty: return 0;
        case Kind::Boolean: return std::get<bool>(value_) ? 1 : 0;
        case Kind::Integer: return std::get<int>(value_);
        case Kind::Int64: return static_cast<double>(std::get<qint64>(value_));
        case Kind::Float: return std::get<double>(value_);
        case Kind::DateTime: return std::get<DateTimeValue>(value_).Value;
        case Kind::Narrow:
        case Kind::Wide:
            if (const auto value = TryStrToFloat(ToText()))
                return *value;
            [[fallthrough]];
        default: CannotConvertTo("a number");
    }
}

TDateTime Variant::ToDateTime() const {
    if (!IsText())
        return ToFloat();
    const QDateTime moment = QDateTime::fromString(ToText(), Qt::ISODate);
    if (!moment.isValid())
        CannotConvertTo("a date");
    return tessor::ToDateTime(moment.date(), moment.time());
}

const std::shared_ptr<AutomationObject>& Variant::ToObject() const {
    if (!IsObject())
        throw EVariantError("Variant does not reference an automation object");
    return std::get<std::shared_ptr<AutomationObject>>(value_);
}

const Variant::ArrayValue& Variant::Array() const {
    if (!IsArray())
        throw EVariantError("Variant is not an array");
    return *std::get<std::shared_ptr<ArrayValue>>(value_);
}

int Variant::DimCount() const {
    return IsArray() ? static_cast<int>(Array().Dimensions.size()) : 0;
}

Variant::Bounds Variant::BoundsOf(int dimension) const {
    const ArrayValue& array = Array();
    return array.Dimensions[OffsetIn({1, DimCount()}, dimension)];
}

const Variant& Variant::operator[](int index) const {
    const ArrayValue& array = Array();
    return array.Items[array.Offset(index)];
}

const Variant& Variant::At(int first, int second) const {
    const ArrayValue& array = Array();
    return array.Items[array.Offset(first, second)];
}

void Variant::Put(int index, Variant value) {
    PutItem(Array().Offset(index), std::move(value));
}

void Variant::Put(int first, int second, Variant value) {
    PutItem(Array().Offset(first, second), std::move(value));
}

// Both Put overloads have checked kind and index through Array().Offset before they call this, so
// std::get finds an array here.
void Variant::PutItem(std::size_t offset, Variant value) {
    auto& array = std::get<std::shared_ptr<ArrayValue>>(value_);
    // Other variants that share the elements must not see the write, so this one first gets its
    // own. Putting a copy of the array into itself comes here too, as the parameter holds a second
    // reference.
    if (array.use_count() > 1)
        array = std::make_shared<ArrayValue>(*array);
    array->Items[offset] = AsElement(std::move(value));
}

std::span<const Variant> Variant::Items() const& {
    return Array().Items;
}

Variant Variant::WithItems(std::vector<Variant> items) const {
    if (items.size() != Array().Items.size())
        throw EVariantError("The elements do not fit the variant array");
    return MakeArray(Array().Dimensions, std::move(items));
}

// Both hold a reference of their own: the callee may clear the variant through which it was called.
Variant Variant::Invoke(const QString& member, std::span<Variant> args) const {
    return std::shared_ptr(ToObject())->Invoke(member, args);
}

void Variant::PutProperty(const QString& property, std::span<Variant> args) const {
    std::shared_ptr(ToObject())->Put(property, args);
}

// Arrays are compared by bounds and elements, since value_ alone would compare their pointers.
// Otherwise the kinds must match as well: an Integer 1 and an Int64 1 differ.
bool Variant::operator==(const Variant& other) const {
    if (IsArray() && other.IsArray())
        return Array().Dimensions == other.Array().Dimensions && Array().Items == other.Array().Items;
    return value_ == other.value_;
}

}  // namespace tessor

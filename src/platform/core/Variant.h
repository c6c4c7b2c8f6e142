// The value that crosses every boundary of the module: to the shell, the servers and other components.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"

namespace tessor {

class AutomationObject;

class Variant {
public:
    enum class Kind { Empty, Null, Boolean, Integer, Int64, Float, DateTime, Narrow, Wide, Array, Object };

    // The inclusive index range of one dimension of an array.
    struct Bounds {
        int Low = 0;
        int High = -1;

        int Count() const { return High - Low + 1; }
        bool operator==(const Bounds&) const = default;
    };

    Variant() = default;
    Variant(bool value) : value_(value) {}
    Variant(int value) : value_(value) {}
    Variant(qint64 value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(QString text) : value_(std::move(text)) {}
    Variant(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    template <class Object>
    Variant(std::shared_ptr<Object> object) {
        if (object)
            value_ = std::shared_ptr<AutomationObject>(std::move(object));
    }
    // No other pointer turns into a Boolean unnoticed.
    Variant(const void*) = delete;

    static Variant Null();
    static Variant FromDateTime(TDateTime value);
    // Bytes that read as text in the system code page.
    static Variant Narrow(QByteArray bytes);
    // An array of empty elements with the given dimensions.
    static Variant NewArray(std::vector<Bounds> dimensions);

    Kind Type() const { return static_cast<Kind>(value_.index()); }
    bool IsEmpty() const { return Type() == Kind::Empty; }
    bool IsNull() const { return Type() == Kind::Null; }
    bool IsText() const { return Type() == Kind::Narrow || Type() == Kind::Wide; }
    bool IsArray() const { return Type() == Kind::Array; }
    bool IsObject() const { return Type() == Kind::Object; }

    // Conversions raise EVariantError when the value has no such reading. Empty reads as "", 0 and false;
    // null reads as nothing, except through ToTextOrEmpty.
    QString ToText() const;
    QString ToTextOrEmpty() const;
    // Narrow text as it is; anything else as its text in the system code page.
    QByteArray ToNarrow() const;
    bool ToBool() const;
    int ToInt() const;
    qint64 ToInt64() const;
    double ToFloat() const;
    TDateTime ToDateTime() const;
    const std::shared_ptr<AutomationObject>& ToObject() const;

    // Arrays are values, copied on the first write. Dimensions count from 1. A text put into an element is
    // always held wide. Anything but an array, and an index out of bounds, raise EVariantError.
    int DimCount() const;  // 0 when not an array
    Bounds BoundsOf(int dimension = 1) const;
    int Low(int dimension = 1) const { return BoundsOf(dimension).Low; }
    int High(int dimension = 1) const { return BoundsOf(dimension).High; }
    int Count(int dimension = 1) const { return BoundsOf(dimension).Count(); }
    const Variant& operator[](int index) const;
    const Variant& At(int first, int second) const;
    void Put(int index, Variant value);
    void Put(int first, int second, Variant value);
    // All elements, the last index running fastest. The view lives as long as this value.
    std::span<const Variant> Items() const&;
    void Items() const&& = delete;
    // A copy of the array with other elements, as many and in the order of Items().
    Variant WithItems(std::vector<Variant> items) const;

    // Late binding; the value must be an automation reference.
    //     validator.Call("CheckValue", table, number, database, params, ByRef(result));
    //     sheet.Get("Cells", row, column).Set("NumberFormatLocal", "@");
    //     sheet.Set("Cells", row, column, value);
    template <class... Args>
    Variant Call(const QString& member, Args&&... args) const;
    template <class... Indexes>
    Variant Get(const QString& property, const Indexes&... indexes) const {
        return Call(property, indexes...);
    }
    template <class... IndexesAndValue>
    void Set(const QString& property, const IndexesAndValue&... args) const {
        std::array<Variant, sizeof...(args)> list{Variant(args)...};
        PutProperty(property, list);
    }

    // Same kind and same content; automation references by identity.
    bool operator==(const Variant& other) const;

private:
    friend Variant VarArrayOf(std::vector<Variant> items);

    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    struct DateTimeValue {
        TDateTime Value;
        bool operator==(const DateTimeValue&) const = default;
    };
    struct ArrayValue;

    static Variant MakeArray(std::vector<Bounds> dimensions, std::vector<Variant> items);
    const ArrayValue& Array() const;
    void PutItem(std::size_t offset, Variant value);
    Variant Invoke(const QString& member, std::span<Variant> args) const;
    void PutProperty(const QString& property, std::span<Variant> args) const;
    [[noreturn]] void CannotConvertTo(const char* target) const;

    // In the order of Kind.
    std::variant<std::monostate, NullValue, bool, int, qint64, double, DateTimeValue, QByteArray, QString,
                 std::shared_ptr<ArrayValue>, std::shared_ptr<AutomationObject>>
        value_;
};

// A one-dimensional array with the low bound 0.
Variant VarArrayOf(std::vector<Variant> items);
Variant VarArrayOfTexts(const QStringList& texts);

// Marks an argument of a late-bound call that the callee may write.
inline std::reference_wrapper<Variant> ByRef(Variant& value) {
    return value;
}

template <class... Args>
Variant Variant::Call(const QString& member, Args&&... args) const {
    constexpr std::size_t kCount = sizeof...(Args);
    const std::array<Variant*, kCount> references{[&]() -> Variant* {
        if constexpr (std::is_same_v<std::decay_t<Args>, std::reference_wrapper<Variant>>)
            return &args.get();
        else
            return nullptr;
    }()...};
    std::array<Variant, kCount> list{Variant(std::forward<Args>(args))...};
    Variant answer = Invoke(member, list);
    auto argument = list.begin();
    for (Variant* reference : references) {
        if (reference)
            *reference = std::move(*argument);
        ++argument;
    }
    return answer;
}

}  // namespace tessor

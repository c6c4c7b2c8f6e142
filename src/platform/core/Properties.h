// Published properties (Q_PROPERTY), reached by name without regard to case.
//
// An enumeration is published with Q_ENUM in its class or, when it stands alone, in a small namespace of its
// header (a set is a QFlags with Q_FLAG_NS):
//
//     inline namespace graphics {
//     Q_NAMESPACE
//     enum TColor : int { clBlack = 0, clRed = 0xFF };
//     Q_ENUM_NS(TColor)
//     Q_CLASSINFO("Integers", "TColor")    // types that hold any integer and merely name some values
//     }
#pragma once

#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

namespace tessor {

// Booleans count as enumerations, with the identifiers "False" and "True".
enum class TTypeKind { None, Integer, Char, Enumeration, Float, String, Set, Object, Method };

// One property of one object. Errors of the property's own writer pass on to the caller.
class Property {
public:
    // Nothing when there is no object, or its class has no such property.
    static std::optional<Property> Find(QObject* object, const QString& name);

    TTypeKind Kind() const;
    // As declared, without namespace and pointer: "TFont", "TStrings", "TComboBoxStyle".
    QString TypeName() const;

    // Texts and numbers as themselves, Booleans as Booleans, enumerations and sets as their ordinals.
    Variant Value() const;
    // Also takes an enumeration by its identifier and a set as "[first, second]". Raises EPropertyError or
    // EVariantError for a value that does not fit, and for a property without a writer.
    void SetValue(const Variant& value) const;
    // The value that an identifier of the property's type stands for, such as "clRed".
    std::optional<int> IdentifierValue(const QString& identifier) const;

    // None, or empty, for a property of another kind.
    QObject* Object() const;
    TMethod Method() const;
    // An object of a class that the property cannot hold raises EPropertyError.
    void SetObject(QObject* value) const;
    void SetMethod(const TMethod& value) const;

private:
    Property(QObject* object, QMetaProperty property) : object_(object), property_(property) {}

    QMetaEnum Identifiers() const;
    int Ordinal() const;
    int ParseOrdinal(const Variant& value) const;
    void SetOrdinal(int value) const;
    template <class T>
    T Read() const;
    template <class T>
    void Write(T value) const;

    QObject* object_;
    QMetaProperty property_;
};

// Calls a published operation (Q_INVOKABLE, without a result) by name. The arguments must have exactly the
// declared types. False when the object has no such operation with that many parameters.
bool InvokePublished(QObject& object, const QString& name, std::span<void* const> arguments);

template <class... Args>
bool CallPublished(QObject& object, const QString& name, Args&... args) {
    const std::array<void*, sizeof...(Args)> arguments{const_cast<void*>(static_cast<const void*>(&args))...};
    return InvokePublished(object, name, arguments);
}

}  // namespace tessor

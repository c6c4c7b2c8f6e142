/*
 * Gives GoogleTest readable output for Qt values and variants. It finds a PrintTo in the namespace
 * of the value's type, which is why those for Qt types are global and the one for Variant is in
 * tessor.
 */
#include "kit/Printers.h"

#include "platform/core/Errors.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '<' << bytes.toHex(' ').toStdString() << '>';
}

std::ostream& operator<<(std::ostream& out, const QPoint& point) {
    return out << '(' << point.x() << ", " << point.y() << ')';
}

// For example, (8, 270) 90x21.
std::ostream& operator<<(std::ostream& out, const QRect& rect) {
    return out << rect.topLeft() << ' ' << rect.width() << 'x' << rect.height();
}

namespace tessor {

// Text is quoted and a number is not, so "1" and 1 look different; an array prints as [1, "a",
// null].
void PrintTo(const Variant& value, std::ostream* out) {
    if (value.IsArray()) {
        *out << '[';
        for (const char* separator = ""; const Variant& item : value.Items()) {
            *out << std::exchange(separator, ", ");
            PrintTo(item, out);
        }
        *out << ']';
    } else if (value.IsText()) {
        ::PrintTo(value.ToText(), out);
    } else if (value.IsEmpty() || value.IsNull() || value.IsObject()) {
        *out << (value.IsEmpty() ? "empty" : value.IsNull() ? "null" : "object");
    } else {
        *out << value.ToText().toStdString();
    }
}

// An exception of another type passes through to the caller.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "(nothing)";
}

}  // namespace tessor

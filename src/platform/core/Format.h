// The checked formatter for patterns that come from files or the shell, and number display formats.
#pragma once

#include <QString>
#include <array>
#include <span>

#include "platform/core/Variant.h"

namespace tessor {

// Fills %[index:][-][width][.precision]type, with the types s, d, x, f and n in either case, and %%.
// "%s" takes any value that reads as text; the others take numbers only. Spare arguments are ignored. A bad
// placeholder, a missing argument and one that does not fit raise EConvertError.
QString FormatList(const QString& pattern, std::span<const Variant> args);

template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
    const std::array<Variant, sizeof...(Args)> list{Variant(args)...};
    return FormatList(pattern, list);
}

// For texts meant for the user: a pattern that does not fit is kept as it is, with the arguments behind it.
QString FormatLeniently(const QString& pattern, std::span<const Variant> args);
QString FormatLeniently(const QString& pattern, const Variant& argument);

// A display format: "0" a digit, "#" a digit when needed, "," thousands, "." the decimal point, anything else
// literal, and up to three sections (positive;negative;zero). Halves round away from zero, on 15 significant
// digits. An empty format gives the general form.
QString FormatFloat(const QString& format, double value);
// With exactly that many decimals, rounded in the same way.
QString FormatFixed(double value, int decimals);

}  // namespace tessor

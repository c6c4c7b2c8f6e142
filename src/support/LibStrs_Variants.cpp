/*
 * Conversion between wide text and the bytes of a code page, for single values and arrays. The
 * four public Var routines differ only in the Direction they pass and in how they choose the array
 * route. They all end in Convert, which picks ConvertArray or a single conversion and turns an
 * error into a log entry.
 */
#include <vector>

#include "platform/core/Errors.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

// Pairs a conversion with the prefix of its log entries, so that both ways share one walk through
// arrays.
struct Direction {
    Variant (*Convert)(const Variant& text, int codePage);
    const char* LogTag;
};

Variant Narrowed(const Variant& text, int codePage) {
    return Variant::Narrow(WideToAnsiText(text.ToText(), codePage));
}

Variant Widened(const Variant& text, int codePage) {
    // A wide text that the system code page cannot hold was never made from its bytes.
    if (text.Type() == Variant::Kind::Wide && !CanEncode(text.ToText(), SystemCodePage()))
        return text;
    // ToNarrow brings back the bytes that the text stands for, and these are then read in the code
    // page asked for.
    return AnsiToWideText(text.ToNarrow(), codePage);
}

constexpr Direction kNarrowing{Narrowed, "LINE[2735] "};
constexpr Direction kWidening{Widened, "LINE[115] "};

Variant ConvertArray(const Variant& array, int codePage, const Direction& direction) {
    // An array of more than two dimensions is answered unconverted.
    if (array.DimCount() > 2)
        return array;
    // The work is done on a copy, so an error halfway leaves the caller's array whole for Convert
    // to answer.
    std::vector<Variant> items(array.Items().begin(), array.Items().end());
    for (Variant& item : items) {
        if (item.IsText())
            item = direction.Convert(item, codePage);
        else if (item.IsArray() && array.DimCount() == 1)
            item = ConvertArray(item, codePage, direction);
    }
    return array.WithItems(std::move(items));
}

Variant Convert(const Variant& value, int codePage, const Direction& direction, bool asArray) {
    try {
        if (asArray)
            return ConvertArray(value, codePage, direction);
        return value.IsText() ? direction.Convert(value, codePage) : value;
    } catch (const Exception& error) {
        // Logging must not raise here, or the error would reach the caller after all;
        // WriteAlertLog promises that it does not.
        WriteAlertLog("libstrs", direction.LogTag + error.Message());
        return value;
    }
}

}  // namespace

Variant IIfVar(bool condition, const Variant& whenTrue, const Variant& whenFalse) {
    // Both values are worked out before the call, whichever is chosen, so neither may depend on
    // the condition being met.
    return condition ? whenTrue : whenFalse;
}

bool VarIsBlank(const Variant& value) {
    return value.IsEmpty() || value.IsNull();
}

QByteArray WideToAnsiText(const QString& text, int codePage) {
    return EncodeText(text, codePage);
}

QString AnsiToWideText(const QByteArray& bytes, int codePage) {
    return DecodeText(bytes, codePage);
}

Variant VarWideToAnsi(const Variant& value, int codePage) {
    return Convert(value, codePage, kNarrowing, value.IsArray());
}

Variant VarAnsiToWide(const Variant& value, int codePage) {
    return Convert(value, codePage, kWidening, value.IsArray());
}

Variant VarArrayWideToAnsi(const Variant& array, int codePage) {
    // Takes the array route without asking IsArray, unlike VarWideToAnsi.
    return Convert(array, codePage, kNarrowing, true);
}

Variant VarArrayAnsiToWide(const Variant& array, int codePage) {
    return Convert(array, codePage, kWidening, true);
}

}  // namespace tessor

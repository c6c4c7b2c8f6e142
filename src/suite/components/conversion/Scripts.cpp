/*
 * Converts Chinese text between the two scripts through a library loaded on demand. The byte
 * functions call its entries directly, while the Unicode ones go through ConvertWhole, which
 * encodes, converts and decodes, and returns the original text when something would be lost.
 */
#include "suite/components/conversion/Scripts.h"

#include "platform/system/CodePage.h"
#include "platform/system/Library.h"

namespace tessor::suite {
namespace {

constexpr char kConversionLibrary[] = "Vivovevada.dll";

using Conversion = void(const QByteArray& source, QByteArray& result);

// Loaded at the first conversion, and kept: a process that converts nothing loads none of it.
Conversion& EntryOfConversions(const char* name) {
    // Static, so that the library outlasts the call and the entries kept by the callers stay
    // valid. A load that throws is tried again at the next conversion.
    static const Library conversions(kConversionLibrary);
    return conversions.RequiredEntry<Conversion>(name);
}

// The entry fills a QByteArray of the caller, so both sides must be built with a compatible Qt.
QByteArray Run(Conversion& convert, const QByteArray& source) {
    QByteArray result;
    convert(source, result);
    return result;
}

QString ConvertWhole(const QString& text, int from, int to, QByteArray (*convert)(const QByteArray&)) {
    if (!CanEncode(text, from))
        return text;
    const QString converted = DecodeText(convert(EncodeText(text, from)), to);
    // A lost character shows up as an extra "?". If a text with one question mark comes back with
    // two, the original is returned.
    return converted.count('?') == text.count('?') ? converted : text;
}

}  // namespace

QByteArray SimplifiedToTraditional(const QByteArray& gb) {
    static Conversion& convert = EntryOfConversions("GBtoBIG5");
    return Run(convert, gb);
}

QByteArray TraditionalToSimplified(const QByteArray& big5) {
    static Conversion& convert = EntryOfConversions("BIG5toGB");
    return Run(convert, big5);
}

QString ToTraditional(const QString& simplified) {
    return ConvertWhole(simplified, kCodePageGB, kCodePageBIG5, SimplifiedToTraditional);
}

QString ToSimplified(const QString& traditional) {
    return ConvertWhole(traditional, kCodePageBIG5, kCodePageGB, TraditionalToSimplified);
}

}  // namespace tessor::suite

/*
 * Converts text to and from code pages through ICU and builds sort keys with its collators.
 * EncodeText and DecodeText first resolve the code page, then convert either directly or, for 950
 * with an extension set, in pieces: the extension supplies its own pairs and ICU the stretches
 * between them. Converters and collators are opened on first use and kept per thread, while the
 * extension is shared by the whole process.
 */
#include "platform/system/CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <map>
#include <memory>

#include "platform/system/Host.h"

namespace tessor {
namespace {

constexpr int kCodePageUtf8 = 65001;
constexpr char16_t kFirstNonAscii = 0x80;

// What code page 950 lets follow a lead byte. Behind any other byte the lead byte stands alone, and that
// byte begins the next character.
bool IsBIG5TrailByte(uchar byte) {
    return byte >= 0x40 && byte != 0x7F && byte != 0xFF;
}

std::optional<CodePageExtension> extension950;

QByteArray ConverterName(int codePage) {
    // These two go by ICU's own names for the Windows tables; other pages are found through their
    // "cp" alias.
    if (codePage == kCodePageGB || codePage == kCodePageBIG5)
        return "windows-" + QByteArray::number(codePage) + "-2000";
    return codePage == kCodePageUtf8 ? "UTF-8" : "cp" + QByteArray::number(codePage);
}

// None for an unknown code page.
UConverter* FindConverter(int codePage) {
    // A converter carries state while it works, so threads do not share one. An unknown page is
    // kept as a null entry, which saves looking it up again.
    thread_local std::map<int, icu::LocalUConverterPointer> converters;
    const auto [entry, isNew] = converters.try_emplace(codePage);
    if (isNew) {
        UErrorCode status = U_ZERO_ERROR;
        entry->second.adoptInstead(ucnv_open(ConverterName(codePage).constData(), &status));
        // When the open failed, status already holds the error and ICU returns at once, so the
        // null converter is not used.
        ucnv_setSubstString(entry->second.getAlias(), u"?", 1, &status);
    }
    return entry->second.getAlias();
}

const char* LanguageOf(int codePage) {
    switch (codePage) {
        case kCodePageGB: return "zh@collation=pinyin";
        case kCodePageBIG5: return "zh_Hant@collation=stroke";
        default: return "en";
    }
}

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

UCollator* FindCollator(int codePage) {
    thread_local std::map<int, std::unique_ptr<UCollator, CloseCollator>> collators;
    const auto [entry, isNew] = collators.try_emplace(codePage);
    if (isNew) {
        UErrorCode status = U_ZERO_ERROR;
        entry->second.reset(ucol_open(LanguageOf(codePage), &status));
    }
    return entry->second.get();
}

// Falls back from the given page to the system's, and to UTF-8 when that is unknown too, so the
// callers get a page that has a converter.
int Resolve(int codePage) {
    if (IsKnownCodePage(codePage))
        return codePage;
    return IsKnownCodePage(SystemCodePage()) ? SystemCodePage() : kCodePageUtf8;
}

QByteArray EncodeBySystem(QStringView text, int codePage) {
    UConverter* converter = FindConverter(codePage);
    // Sized for the worst case and cut to the length ICU reports: 3 characters at 2 bytes each
    // reserve (3 + 10) * 2 = 26 bytes.
    QByteArray bytes(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter)), '\0');
    UErrorCode status = U_ZERO_ERROR;
    bytes.truncate(ucnv_fromUChars(converter, bytes.data(), static_cast<int>(bytes.size()), text.utf16(),
                                   static_cast<int>(text.size()), &status));
    return bytes;
}

QString DecodeBySystem(QByteArrayView bytes, int codePage) {
    QString text(2 * bytes.size() + 1, QChar());
    UErrorCode status = U_ZERO_ERROR;
    text.truncate(ucnv_toUChars(FindConverter(codePage), reinterpret_cast<UChar*>(text.data()),
                                static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size()),
                                &status));
    // The converter writes its own substitute, a control character, for a single undefined byte.
    return bytes.contains('\x1A') ? text : text.replace(u'\x1A', QChar::ReplacementCharacter);
}

// Everything before done is already in bytes. If only X in "AXB" has a pair, "A" goes through the
// system at X, the pair follows, and "B" is converted after the loop.
QByteArray EncodeExtended(QStringView text) {
    QByteArray bytes;
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto pair = extension950->Encode(text[i].unicode())) {
            bytes += EncodeBySystem(text.sliced(done, i - done), kCodePageBIG5);
            // High byte first: 0xA140 is written as A1 40.
            bytes.append(static_cast<char>(*pair >> 8)).append(static_cast<char>(*pair));
            done = i + 1;
        }
    }
    return bytes + EncodeBySystem(text.sliced(done), kCodePageBIG5);
}

QString DecodeExtended(QByteArrayView bytes) {
    QString text;
    qsizetype done = 0;
    // Stops one short of the end, as a pair needs two bytes. A lead byte left at the end goes to
    // the system with the last piece.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<uchar>(bytes[i]);
        const auto trail = static_cast<uchar>(bytes[i + 1]);
        // The walk keeps step with the system's, so that the pieces between the pairs it reads are whole.
        if (!IsLeadByte(lead) || !IsBIG5TrailByte(trail))
            continue;
        // For 41 A4 40 42, with A440 known to the extension, 41 is decoded by the system, the pair
        // by the extension, and done moves to 3, leaving 42 for the end.
        if (const auto character = extension950->Decode(lead << 8 | trail)) {
            text += DecodeBySystem(bytes.sliced(done, i - done), kCodePageBIG5) + QChar(*character);
            done = i + 2;
        }
        // Skips the trail byte even if the extension does not know the pair. A trail byte can
        // itself be in the lead range, as in A4 A4, and would otherwise be taken to begin the next
        // pair.
        ++i;
    }
    return text + DecodeBySystem(bytes.sliced(done), kCodePageBIG5);
}

// The second half of a surrogate pair adds nothing.
int BytesOf(QChar c) {
    if (c.unicode() < kFirstNonAscii)
        return 1;
    return c.isLowSurrogate() ? 0 : 2;
}

}  // namespace

bool IsKnownCodePage(int codePage) {
    return FindConverter(codePage) != nullptr;
}

QByteArray EncodeText(const QString& text, int codePage) {
    codePage = Resolve(codePage);
    // Tested after resolving, so an unknown page that falls back to 950 uses the extension as
    // well.
    return codePage == kCodePageBIG5 && extension950 ? EncodeExtended(text) : EncodeBySystem(text, codePage);
}

QString DecodeText(const QByteArray& bytes, int codePage) {
    codePage = Resolve(codePage);
    return codePage == kCodePageBIG5 && extension950 ? DecodeExtended(bytes)
                                                     : DecodeBySystem(bytes, codePage);
}

bool CanEncode(const QString& text, int codePage) {
    // A character the page lacks comes back as "?" and so differs from the original, while a real
    // "?" comes back equal.
    return DecodeText(EncodeText(text, codePage), codePage) == text;
}

int ByteLength(QStringView text) {
    int bytes = 0;
    for (const QChar c : text)
        bytes += BytesOf(c);
    return bytes;
}

QString CutToBytes(const QString& text, int bytes) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With 3 bytes, "A中B" leaves 2, then 0, then -1 at "B", and gives "A中"; with 2 bytes it
        // gives "A". The low half of a surrogate pair costs nothing, so it stays with a high half
        // that fitted.
        if ((bytes -= BytesOf(text[i])) < 0)
            return text.left(i);
    }
    return text;
}

QByteArray CollationKey(const QString& text, int codePage) {
    // The page is not resolved here: one that LanguageOf does not list sorts by the English rules.
    const UCollator* collator = FindCollator(codePage);
    const auto* characters = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    // The first call has no buffer and only measures the key; the second fills it. Both need the
    // same collator and text.
    QByteArray key(ucol_getSortKey(collator, characters, length, nullptr, 0), '\0');
    ucol_getSortKey(collator, characters, length, reinterpret_cast<uint8_t*>(key.data()),
                    static_cast<int32_t>(key.size()));
    return key;
}

// Both function pointers must be set, because the conversions call them without a test.
void SetCodePage950Extension(std::optional<CodePageExtension> extension) {
    extension950 = extension;
}

}  // namespace tessor

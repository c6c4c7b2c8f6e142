#include "support/Ideographs.h"

#include <algorithm>

#include "platform/system/CodePage.h"

namespace tessor {
namespace {

bool IsIdeograph(QChar character) {
    return character.script() == QChar::Script_Han;
}

QString ConvertRun(const QString& run, int fromCodePage, int toCodePage, const ByteConversion& convert) {
    const QString converted = DecodeText(convert(EncodeText(run, fromCodePage)), toCodePage);
    if (!converted.isEmpty() && std::ranges::all_of(converted, IsIdeograph))
        return converted;
    if (run.size() == 1)
        return run;
    // Some character came back as a replacement mark. One at a time, the others are still converted.
    QString result;
    for (const QChar character : run)
        result += ConvertRun(character, fromCodePage, toCodePage, convert);
    return result;
}

}  // namespace

QString ConvertIdeographs(const QString& text, int fromCodePage, int toCodePage,
                          const ByteConversion& convert) {
    const auto convertible = [&](QChar c) { return IsIdeograph(c) && CanEncode(c, fromCodePage); };
    QString result;
    for (auto at = text.begin(); at != text.end();) {
        const auto runStart = std::find_if(at, text.end(), convertible);
        const auto runEnd = std::find_if_not(runStart, text.end(), convertible);
        result += QStringView(at, runStart);
        if (runStart != runEnd)
            result += ConvertRun(QStringView(runStart, runEnd).toString(), fromCodePage, toCodePage, convert);
        at = runEnd;
    }
    return result;
}

}  // namespace tessor

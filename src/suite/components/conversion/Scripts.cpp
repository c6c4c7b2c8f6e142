#include "suite/components/conversion/Scripts.h"

#include <opencc/SimpleConverter.hpp>

#include <QByteArrayList>
#include <QString>
#include <string>

#include "platform/system/CodePage.h"

namespace tessor::suite {
namespace {

QString Reword(const QString& text, const opencc::SimpleConverter& converter, int toCodePage) {
    const std::u32string source = text.toStdU32String();
    std::u32string result = QString::fromStdString(converter.Convert(text.toStdString())).toStdU32String();
    if (result.size() == source.size()) {
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (result[i] != source[i] && !CanEncode(QString::fromUcs4(&result[i], 1), toCodePage))
                result[i] = source[i];
        }
    }
    return QString::fromStdU32String(result);
}

QByteArray Convert(const QByteArray& bytes, const opencc::SimpleConverter& converter, int fromCodePage,
                   int toCodePage) {
    // The converter stops at a null character.
    QByteArrayList pieces = bytes.split('\0');
    for (QByteArray& piece : pieces)
        piece = EncodeText(Reword(DecodeText(piece, fromCodePage), converter, toCodePage), toCodePage);
    return pieces.join('\0');
}

QString ConvertWhole(const QString& text, int from, int to, QByteArray (*convert)(const QByteArray&)) {
    if (!CanEncode(text, from))
        return text;
    const QString converted = DecodeText(convert(EncodeText(text, from)), to);
    return converted.count('?') == text.count('?') ? converted : text;
}

}  // namespace

QByteArray SimplifiedToTraditional(const QByteArray& gb) {
    static const opencc::SimpleConverter converter("s2tw.json");
    return Convert(gb, converter, kCodePageGB, kCodePageBIG5);
}

QByteArray TraditionalToSimplified(const QByteArray& big5) {
    static const opencc::SimpleConverter converter("tw2s.json");
    return Convert(big5, converter, kCodePageBIG5, kCodePageGB);
}

QString ToTraditional(const QString& simplified) {
    return ConvertWhole(simplified, kCodePageGB, kCodePageBIG5, SimplifiedToTraditional);
}

QString ToSimplified(const QString& traditional) {
    return ConvertWhole(traditional, kCodePageBIG5, kCodePageGB, TraditionalToSimplified);
}

}  // namespace tessor::suite

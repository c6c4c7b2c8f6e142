// The conversion library that program modules load at run time, and the suite at its first conversion: the
// wording of Simplified and Traditional Chinese, on OpenCC, whose dictionaries are read at the first call.
#include <opencc/SimpleConverter.hpp>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <string>

#include "platform/system/CodePage.h"

namespace {

using tessor::CanEncode;
using tessor::DecodeText;
using tessor::EncodeText;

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

// A character whose counterpart the target code page lacks keeps its form; when the target lacks that too, it
// becomes "?".
QByteArray Convert(const QByteArray& bytes, const opencc::SimpleConverter& converter, int fromCodePage,
                   int toCodePage) {
    // The converter stops at a null character.
    QByteArrayList pieces = bytes.split('\0');
    for (QByteArray& piece : pieces)
        piece = EncodeText(Reword(DecodeText(piece, fromCodePage), converter, toCodePage), toCodePage);
    return pieces.join('\0');
}

}  // namespace

// Bytes of code page 936 to bytes of code page 950.
extern "C" Q_DECL_EXPORT void GBtoBIG5(const QByteArray& source, QByteArray& result) {
    static const opencc::SimpleConverter converter("s2tw.json");
    result = Convert(source, converter, tessor::kCodePageGB, tessor::kCodePageBIG5);
}

extern "C" Q_DECL_EXPORT void BIG5toGB(const QByteArray& source, QByteArray& result) {
    static const opencc::SimpleConverter converter("tw2s.json");
    result = Convert(source, converter, tessor::kCodePageBIG5, tessor::kCodePageGB);
}

#include <QByteArray>
#include <bit>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "support/QXTLMGeneratorU.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

constexpr char kEmptyPasswordMarker[] = "KV_Say_NoPassWord_ThePassWordIsEmpty";

}  // namespace

QString ScrambleDBPassword(const QString& password) {
    QByteArray bytes = EncodeText(password.isEmpty() ? kEmptyPasswordMarker : password, SystemCodePage());
    int position = 0;
    for (char& byte : bytes)
        byte = static_cast<char>(RotateRight8(byte, ++position));
    return QString::fromLatin1(bytes.toHex());
}

QString UnscrambleDBPassword(const QString& scrambled) {
    QByteArray bytes;
    try {
        for (int position = 1; 2 * position <= scrambled.size(); ++position)
            bytes +=
                static_cast<char>(RotateLeft8(StrToInt(u'$' + scrambled.mid(2 * position - 2, 2)), position));
    } catch (const EConvertError& error) {
        WriteExceptionReport(&error, ScrambleDBPassword("DecodeSQLSa"), "解析 Sa 时发生错误!");
        return "KV_Say_Password_Error";
    }
    return bytes == kEmptyPasswordMarker ? QString() : DecodeText(bytes, SystemCodePage());
}

std::uint8_t RotateLeft8(std::uint8_t byte, int bits) {
    return std::rotl(byte, bits);
}

std::uint8_t RotateRight8(std::uint8_t byte, int bits) {
    return std::rotr(byte, bits);
}

}  // namespace tessor

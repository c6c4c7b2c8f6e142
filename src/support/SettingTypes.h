// The small types in which the settings speak of code pages, and of the side they come from.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

namespace tessor {

// A code page as decimal text.
using CodePageText = QString;
constexpr char kGBCodePageText[] = "936";
constexpr char kBIG5CodePageText[] = "950";
constexpr char kEnglishCodePageText[] = "437";

enum TConversionMode : std::uint8_t {
    cvNone = 0,
    cvBIG5ToGB = 1,
    cvGBToBIG5 = 2,
    cvGBOnBIG5System = 4,  // texts stay as they are; only fonts and drawing styles change
};

constexpr bool ConvertsTexts(TConversionMode mode) {
    return mode == cvBIG5ToGB || mode == cvGBToBIG5;
}

inline namespace design {
Q_NAMESPACE
// Whether code pages and folders come from the client or the server settings.
enum TDesignType { dtClient, dtServer };
Q_ENUM_NS(TDesignType)
}  // namespace design

}  // namespace tessor

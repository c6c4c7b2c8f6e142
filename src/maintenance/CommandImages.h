// The pictures of the maintenance forms' commands.
#pragma once

#include <QByteArray>

namespace tessor {

// In the order of the tool bar's image list.
enum CommandImage {
    kAddImage,
    kQueryImage,
    kEditImage,
    kDeleteImage,
    kPrintImage,
    kFirstImage,
    kPriorImage,
    kNextImage,
    kLastImage,
    kRefreshImage,
    kSaveImage,
    kCancelImage,
    kCalculatorImage,
    kColorFilterImage,
    // In no tool bar:
    kOptionsImage,
    kAscendingImage,
    kDescendingImage,
};

constexpr int kCommandImageSize = 18;

QByteArray CommandImageSvg(int image);

}  // namespace tessor

// Finding a colour in what a control paints.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdlib>

#include "kit/Ui.h"

namespace tessor::kit {

// The smallest rectangle around the pixels that are close to the colour, as the core of a smoothed stroke is.
inline QRect ExtentOf(TControl& control, TColor color) {
    const QImage image = Grab(control).scaled(control.ClientRect().size());
    const QColor wanted = ToQColor(color);
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) + std::abs(pixel.green() - wanted.green()) +
                    std::abs(pixel.blue() - wanted.blue()) <
                150)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

}  // namespace tessor::kit

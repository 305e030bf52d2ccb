#pragma once

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace nuvra::testing {

// How many pixels of `image` are `colour`, each channel within `tolerance`
// (a rasterizer's edges and rounding move a colour by a few steps).
inline int pixelsOfColour(const QImage& image, const QColor& colour, int tolerance = 6) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
                std::abs(qBlue(pixel) - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

}  // namespace nuvra::testing

#pragma once

#include <QImage>
#include <QLabel>
#include <QRegion>

#include <algorithm>
#include <utility>

namespace nuvra::testing {

// The inked columns of a label as painted: its first and last (last < first
// when nothing is painted).
inline std::pair<int, int> inkedColumns(QLabel* label) {
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // the text alone, no background
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

}  // namespace nuvra::testing

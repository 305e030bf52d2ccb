/*
 * Places a toast at the bottom of a view, by one rule for wide views and another for narrow ones.
 */
#include "platform/design_system/components/feedback/toast_layout.h"

namespace nuvra::design {

QRect toastGeometry(QSize viewSize, int height) {
    if (viewSize.width() > 600) {
        constexpr int kWidth = 560;
        constexpr int kBottom = 10;  // the toolkit's floating gap
        // At 601 wide, 41 / 2 truncates to 20.
        return QRect((viewSize.width() - kWidth) / 2, viewSize.height() - kBottom - height, kWidth, height);
    }
    constexpr int kMargin = 16;
    return QRect(kMargin, viewSize.height() - kMargin - height, viewSize.width() - 2 * kMargin, height);
}

}  // namespace nuvra::design

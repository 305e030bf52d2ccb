#pragma once

#include <QRect>
#include <QSize>

namespace nuvra::design {

// Where a toast of `height` sits in a view of `viewSize`: 560 wide and
// centred above 600, else the full width less 16 on every side.
QRect toastGeometry(QSize viewSize, int height);

}  // namespace nuvra::design

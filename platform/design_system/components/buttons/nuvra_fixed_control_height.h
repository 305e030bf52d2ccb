#pragma once

#include <QWidget>

namespace nuvra::design {

// A marker container: non-compact buttons below it are exactly the control
// height tall. It has no settings of its own.
class NuvraFixedControlHeight : public QWidget {
    Q_OBJECT
public:
    // Wraps `child` (may be null) in a margin-free layout.
    explicit NuvraFixedControlHeight(QWidget* child = nullptr, QWidget* parent = nullptr);

    // True when `widget` lies below a marker.
    static bool isActive(const QWidget* widget);
};

}  // namespace nuvra::design

#pragma once

#include <functional>

class QWidget;

namespace nuvra::design {

// Calls `restyle` whenever the running theme changes, and when the widget's
// layout direction or parent changes or it is shown (the theme or marker
// above it may differ). The hook lives as long as the widget.
void watchRestyle(QWidget* widget, std::function<void()> restyle);

}  // namespace nuvra::design

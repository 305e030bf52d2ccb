#pragma once

#include <functional>

class QWidget;

namespace nuvra {

// Builds a new, parentless view; `parent` is the widget it will be shown
// under (shells find themselves among its ancestors). The caller owns it.
using ViewBuilder = std::function<QWidget*(QWidget* parent)>;

}  // namespace nuvra

#pragma once

#include <functional>

class QWidget;

namespace nuvra {

// The widget a view is built for or navigated from; shells find themselves
// among its ancestors.
using BuildContext = QWidget*;

// Builds a new, parentless view for `context`; the caller owns it.
using ViewBuilder = std::function<QWidget*(BuildContext context)>;

}  // namespace nuvra

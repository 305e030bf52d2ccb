#pragma once

#include <functional>

class QWidget;

namespace nuvra::design {

// Calls `retranslate` whenever `widget` is told the language changed (the
// program sends every window a LanguageChange). The hook lives as long as
// the widget.
void watchRetranslate(QWidget* widget, std::function<void()> retranslate);

// Applies `apply` to `widget` now and again at every language change, so a
// text set once at building follows the language; returns `widget`.
template <typename W, typename Apply>
W* retranslated(W* widget, Apply apply) {
    apply(widget);
    watchRetranslate(widget, [widget, apply] { apply(widget); });
    return widget;
}

}  // namespace nuvra::design

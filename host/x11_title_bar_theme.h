#pragma once

#include "host/title_bar_theme.h"

namespace nuvra::host {

// Sets _GTK_THEME_VARIANT on the top-level X11 window, which GNOME-family
// window managers follow for the title bar. Elsewhere (Wayland, offscreen)
// there is nothing to set.
class X11TitleBarTheme : public TitleBarTheme {
public:
    void apply(QWidget* window, bool dark) override;
};

}  // namespace nuvra::host

/*
 * Translates the icon button's own parameters into those of the general GlyphButton, with size and
 * colours taken from the theme; new parameters and restyle notifications both end in restyle().
 */
#include "platform/design_system/components/buttons/nuvra_icon_button.h"

#include "platform/design_system/support/restyle_hook.h"

namespace nuvra::design {

NuvraIconButton::NuvraIconButton(NuvraIconButtonParams params, QWidget* parent) : GlyphButton({}, parent) {
    watchRestyle(this, [this] { restyle(); });
    setIconParams(std::move(params));
}

void NuvraIconButton::setIconParams(NuvraIconButtonParams params) {
    iconParams_ = std::move(params);
    restyle();
}

void NuvraIconButton::restyle() {
    const IconButtonLook look = iconButtonLook(controlThemeFor(this), iconParams_.variant, iconParams_.color);
    // Drops any fraction, so the square has whole-pixel sides.
    const int side = int(look.side);
    GlyphButton::Params p;
    p.icon = iconParams_.icon;
    p.iconSize = 20;
    p.minimumSize = QSize(side, side);
    p.color = look.icon;
    p.tooltip = iconParams_.tooltip;
    p.onPressed = iconParams_.onPressed;
    p.fill = look.fill;
    p.outline = look.outline;
    p.radius = look.radius;
    setParams(std::move(p));
    // The minimum size alone would let a layout stretch the button out of square.
    setFixedSize(side, side);
}

}  // namespace nuvra::design

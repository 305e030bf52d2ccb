/*
 * Declares a themed button that keeps its parameters, so that its look can be worked out again
 * when the theme changes.
 */
#pragma once

#include "platform/design_system/components/buttons/button_style.h"
#include "platform/design_system/components/buttons/glyph_button.h"

#include <functional>
#include <optional>

namespace nuvra::design {

struct NuvraIconButtonParams {
    QString icon{};
    QString tooltip{};
    std::function<void()> onPressed{};  // none: disabled
    NuvraIconButtonVariant variant = NuvraIconButtonVariant::ghost;
    std::optional<QColor> color{};
};

// A square icon button of the control height with a tooltip.
class NuvraIconButton : public GlyphButton {
    Q_OBJECT
public:
    explicit NuvraIconButton(NuvraIconButtonParams params = {}, QWidget* parent = nullptr);
    void setIconParams(NuvraIconButtonParams params);
    const NuvraIconButtonParams& iconParams() const { return iconParams_; }

private:
    // Rebuilds the base class's parameters from iconParams_, so values put there directly through
    // setParams last only until the next restyle.
    void restyle();
    NuvraIconButtonParams iconParams_;
};

}  // namespace nuvra::design

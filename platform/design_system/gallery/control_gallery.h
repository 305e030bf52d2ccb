#pragma once

#include <QWidget>

namespace nuvra::design {

// One page holding every base control of the design system, for visual
// review and the rendering checks (buttons, cards, badges, banners, inputs,
// chrome, pagination, a wizard frame).
QWidget* buildControlGallery(QWidget* parent = nullptr);

}  // namespace nuvra::design

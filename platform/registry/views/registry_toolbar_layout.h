#pragma once

#include <QtGlobal>

namespace nuvra {

// From this width on (an unbounded width counts) the toolbar keeps its
// controls on one row.
inline constexpr qreal kRegistryToolbarWideWidth = 720;

constexpr bool registryToolbarIsWide(qreal availableWidth) { return availableWidth >= kRegistryToolbarWideWidth; }

}  // namespace nuvra

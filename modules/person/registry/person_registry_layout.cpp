/*
 * Holds the registry screen's width rules as pure functions of a width in pixels, so they can be
 * tested without widgets.
 */
#include "modules/person/registry/person_registry_layout.h"

namespace nuvra::person_registry {

int kpiTileWidth(int rowWidth) {
    // Four tiles have three gaps of 12, hence 36: a row of 1080 gives tiles of 261.
    if (rowWidth >= 1080) return (rowWidth - 36) / 4;
    if (rowWidth >= 580) return (rowWidth - 12) / 2;
    return rowWidth;
}

bool headerStacksButtons(int width) { return width < 640; }

bool toolbarStacksSelector(int width) { return width < 560; }

bool showsTable(NuvraWorkbenchViewMode mode, int contentWidth) {
    return mode == NuvraWorkbenchViewMode::table || (mode == NuvraWorkbenchViewMode::automatic && contentWidth >= 900);
}

int cardTileWidth(int rowWidth, int spacing) {
    constexpr int kMaxTileWidth = 380;
    if (rowWidth <= kMaxTileWidth) return rowWidth;
    // Division rounded up: 381 with spacing 12 gives 784 / 392 = 2 columns, and so tiles of 184.
    const int columns = (rowWidth + spacing + kMaxTileWidth + spacing - 1) / (kMaxTileWidth + spacing);
    return (rowWidth - (columns - 1) * spacing) / columns;
}

}  // namespace nuvra::person_registry

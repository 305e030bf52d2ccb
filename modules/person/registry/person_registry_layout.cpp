#include "modules/person/registry/person_registry_layout.h"

namespace nuvra::person_registry {

int kpiTileWidth(int rowWidth) {
    if (rowWidth >= 1080) return (rowWidth - 36) / 4;
    if (rowWidth >= 580) return (rowWidth - 12) / 2;
    return rowWidth;
}

bool headerStacksButtons(int width) { return width < 640; }

bool toolbarStacksSelector(int width) { return width < 560; }

bool showsTable(NuvraWorkbenchViewMode mode, int contentWidth) {
    return mode == NuvraWorkbenchViewMode::table || (mode == NuvraWorkbenchViewMode::automatic && contentWidth >= 900);
}

}  // namespace nuvra::person_registry

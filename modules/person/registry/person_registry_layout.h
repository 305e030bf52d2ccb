#pragma once

#include "platform/services/workbench_view_mode.h"

namespace nuvra::person_registry {

// The width a KPI tile takes in a row `rowWidth` wide (12 between tiles):
// four a row from 1080, two from 580, else one.
int kpiTileWidth(int rowWidth);
// Below 640 the header's buttons go under the title.
bool headerStacksButtons(int width);
// Below 560 the view-mode selector goes under the search field.
bool toolbarStacksSelector(int width);
// The table in table mode, or in auto mode from 900 wide; else the cards.
bool showsTable(NuvraWorkbenchViewMode mode, int contentWidth);
// The card tiles' width in a row `rowWidth` wide: as many columns as tiles
// of at most 380 need, `spacing` apart.
int cardTileWidth(int rowWidth, int spacing);

}  // namespace nuvra::person_registry

#pragma once

#include "modules/person/registry/person_registry_ui_service.h"

namespace nuvra::person_registry {

enum class KpiTile { total, active, linked, withoutAccount };

// The tile's value: the server's total for the total tile; the other three
// count the page on screen.
qint64 kpiValue(const PersonRegistryUiService& service, KpiTile tile);
bool kpiHighlighted(const PersonFilterDTO& filter, KpiTile tile);
// A highlighted tile removes its own filter; another one replaces the other
// quick filter with its own (the search stays, except for the total tile).
void tapKpi(PersonRegistryUiService& service, KpiTile tile);

}  // namespace nuvra::person_registry

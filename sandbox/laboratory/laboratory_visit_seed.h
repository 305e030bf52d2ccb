#pragma once

#include "sandbox/sandbox_forward.h"

#include <QDate>

namespace nuvra::sandbox::laboratory {

// The Central Laboratory's planning board around `today`: unscheduled
// visits (0, 2 and 5 tests), today's visits from early morning to late
// evening, one tomorrow, a completed and a cancelled one, with tasks at
// several stages, and an archived field team beside the other groups.
void seedCollectionVisitDemo(ResourceStore& store, const QDate& today);

}  // namespace nuvra::sandbox::laboratory

/*
 * Names the view modes, timeline spans and panels a visits screen chooses from.
 */
#pragma once

namespace nuvra::lab {

enum class CollectionVisitsViewMode { calendar, table, cards };
enum class CollectionVisitsTimelineViewMode { day, week };
enum class CollectionVisitsPanel { unscheduled, timeline, locations };

}  // namespace nuvra::lab

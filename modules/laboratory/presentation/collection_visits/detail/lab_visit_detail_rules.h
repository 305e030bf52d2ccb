#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Layout breakpoints, in logical pixels.
bool labHeroIsCompact(int cardWidth);                           // below 650
bool labTimelineIsCompact(int cardWidth);                       // below 650
bool labDetailScreenIsWide(int windowWidth);                    // 1000 or more
bool labInfoCellTakesFullWidth(bool fullWidth, int gridWidth);  // full, or the grid 500 or less

// A visit still to be booked: the exact, case-sensitive statuses.
bool labVisitNeedsScheduling(const QString& status);

enum class LabStageState { done, current, pending };

struct LabStageLook {
    LabStageState state = LabStageState::pending;
    bool selectable = false;  // a tap moves the task there
};

// The look of stage `index` for a task at `taskStatus`: stages before the
// current one are done, later ones pending, all pending when the status is
// no stage. Every stage but the current one can be chosen while a task
// exists and nothing is running.
LabStageLook labStageLook(const QString& taskStatus, int index, bool hasActiveTask, bool isTransitioning);

// The appointment's team name, else the task's, else the visit's (an empty
// text stops the search), joined with the code the same way by " • ";
// "lbl_not_assigned" when both are blank.
QString labAssignedTeamText(const CollectionVisitRequestDTO& visit, const std::optional<SampleCollectionTaskDTO>& task);
// "<person> • <role>", each falling back to its id or code when empty.
QString labTeamMemberText(const SampleCollectionTaskMemberDTO& member);
// The appointment's start, else the task's scheduled date, else "-", as sent.
QString labScheduledDateText(const CollectionVisitRequestDTO& visit, const std::optional<SampleCollectionTaskDTO>& task);
qint64 labExpectedSamplesTotal(const std::vector<LabTargetTestDTO>& tests);
// The shortest text that reads back as `value`; whole numbers end in ".0".
QString labCoordinateText(double value);

struct LabInfoItem {
    QString label;
    QString value;
    QString icon;
    bool fullWidth = false;
    bool operator==(const LabInfoItem&) const = default;
};

struct LabDetailTileData {
    QString label;
    QString value;
    QString icon;
    bool highlighted = false;
    bool operator==(const LabDetailTileData&) const = default;
};

// The site location grid: address, coordinates, site contact, access notes.
std::vector<LabInfoItem> labSiteLocationItems(const CollectionVisitRequestDTO& visit);

// A whole trimmed text of the 8-4-4-4-12 hexadecimal form.
bool looksLikeUuid(const QString& text);
// The requester's name, else the customer contact's, skipping blanks and bare UUIDs.
std::optional<QString> resolveRequesterUserName(const CollectionVisitRequestDTO& visit);
// The request context tiles, in order.
std::vector<LabDetailTileData> labRequestContextTiles(const CollectionVisitRequestDTO& visit);

}  // namespace nuvra::lab

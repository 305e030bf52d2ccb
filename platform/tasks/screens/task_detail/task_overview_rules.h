#pragma once

#include "platform/common/json.h"
#include "platform/tasks/models/platform_task_model.h"

#include <QString>

namespace nuvra::task_overview_rules {

inline constexpr int kWideOverviewWidth = 1000;

// Two columns from 1000 logical pixels on, one below.
bool isWide(int width);

// Which cards the overview shows; the description and info cards always.
struct OverviewCards {
    bool voidedNotice = false;
    bool participants = false;
    bool delegation = false;
    bool links = false;
    bool watchers = false;
    bool reminders = false;
    bool operator==(const OverviewCards&) const = default;
};
OverviewCards overviewCards(const PlatformTaskModel& task);

// The bar's fill from `percent`: any JSON number (or a numeric text),
// rounded and held within 0..100, over 100; 0 when absent.
double progressFraction(const Json& progress);

// The arguments of "taskHubParticipantProgress": against `required` when
// at least 1 is required, else against `total`; a missing value is "0".
struct ProgressArgs {
    QString completed;
    QString required;
    bool operator==(const ProgressArgs&) const = default;
};
ProgressArgs progressArgs(const Json& progress);

}  // namespace nuvra::task_overview_rules

#pragma once

#include "modules/laboratory/contracts/tests/lab_test_work_item_dto.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// The items of one stage code, in their order in the test.
struct LabStageGroup {
    QString stageCode;
    std::vector<LabTestWorkItemDTO> items;
    const LabTestWorkItemDTO& first() const { return items.front(); }
};

enum class LabStageDueState { none, dueSoon, overdue };

// The offset counted in minutes: MINUTES 1, HOURS 60, anything else a day.
qint64 labStageOrderKey(const LabTestWorkItemDTO& item);
// Grouped by stage code and ordered by the first item's key; ties keep the
// order in which their codes first appear.
std::vector<LabStageGroup> labStageGroups(const std::vector<LabTestWorkItemDTO>& stages);

bool labWorkItemDone(LabWorkItemStatus::Value status);
bool labWorkItemOpen(LabWorkItemStatus::Value status);
bool labStageDone(const LabStageGroup& group);
int labStageDoneItems(const LabStageGroup& group);
int labStagesDone(const std::vector<LabStageGroup>& groups);
// The status whose look the tile takes.
LabWorkItemStatus::Value labStageLookStatus(const LabStageGroup& group);

// The earliest parsable "due_at" among the open items.
std::optional<QDateTime> labStageNextDue(const LabStageGroup& group);
bool labStageTimed(const LabTestWorkItemDTO& first);
// The first item's due time is its schedule.
bool labStageDueIsSchedule(const LabTestWorkItemDTO& first);
// Whole hours: under 24 to go is due soon, a passed time overdue; any item
// flagged overdue makes the stage overdue.
LabStageDueState labStageDueState(const LabStageGroup& group, const QDateTime& now);

const char* labUnitLabelKey(const QString& unit);
// The anchor's label key; none for a code shown as it is.
std::optional<QString> labOffsetFromKey(const QString& offsetFrom);
QString labOffsetFromLabel(const QString& offsetFrom);
LabText labStageRule(const LabTestWorkItemDTO& item);
LabText labReminderLabel(const Json& config);

struct LabStageStatusStyle {
    QColor color;
    QString icon;
};
LabStageStatusStyle labStageStatusStyle(const design::ControlTheme& theme, LabWorkItemStatus::Value status);

}  // namespace nuvra::lab

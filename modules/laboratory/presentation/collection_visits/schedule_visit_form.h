#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_repository.h"
#include "modules/work_groups/data/work_group_records.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>
#include <vector>

namespace nuvra::lab {

// What the schedule dialog edits.
struct ScheduleVisitForm {
    QDate visitDate;
    QTime startTime{9, 0};
    int durationMinutes = 60;
    std::optional<QString> selectedTeamId;
    bool assignTask = true;
    QString instructions;
};

inline constexpr int kScheduleDurations[] = {30, 60, 90, 120};

// The preferred date-time (a zoned text on the local clock) or tomorrow at
// 09:00; the team from the caller, the visit, its appointment or its task
// (an empty id counts as none); the access notes as instructions.
ScheduleVisitForm initialScheduleVisitForm(const CollectionVisitRequestDTO& visit,
                                           const std::optional<QString>& initialWorkGroupId, const QDateTime& now);
// The day the date picker opens on: the form's date kept within its range.
QDate schedulePickerStart(const QDate& visitDate, const QDate& today);
// The expected samples the appointment carries.
int authoritativeExpectedSamples(const CollectionVisitRequestDTO& visit);
// The booking sent for the form: local start and end, trimmed notes.
LabAppointmentInput appointmentInputOf(const CollectionVisitRequestDTO& visit, const ScheduleVisitForm& form,
                                       const QString& userId);
// The listed group of that id when it is not active: it is activated first.
std::optional<WorkGroupDTO> groupToActivate(const std::optional<QString>& teamId,
                                            const std::optional<std::vector<WorkGroupDTO>>& available);
// Name, code when set, and the status when not active, joined with " • ".
QString workGroupOptionLabel(const WorkGroupDTO& group);

}  // namespace nuvra::lab

/*
 * Fills the schedule dialog's form from a collection visit, then turns the edited form back into
 * the booking input. The visit supplies the defaults and, again at booking time, its id and
 * expected sample count; the form supplies the time, team and notes. The remaining functions are
 * small rules for the date picker and the team list. Nothing is stored between calls, and "now" or
 * "today" comes from the caller.
 */
#include "modules/laboratory/presentation/collection_visits/schedule_visit_form.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"

namespace nuvra::lab {

namespace {

// An id of blanks counts as missing, but one that passes is returned untrimmed.
std::optional<QString> present(const std::optional<QString>& id) {
    if (!id || id->trimmed().isEmpty()) return std::nullopt;
    return id;
}

}  // namespace

ScheduleVisitForm initialScheduleVisitForm(const CollectionVisitRequestDTO& visit,
                                           const std::optional<QString>& initialWorkGroupId, const QDateTime& now) {
    ScheduleVisitForm form;
    QDateTime preferred;
    // A missing or unparsable text leaves the date invalid, which leads to the fallback branch; a
    // text without an offset is read as local time.
    if (visit.preferredDatetime) preferred = QDateTime::fromString(*visit.preferredDatetime, Qt::ISODateWithMs);
    if (preferred.isValid()) {
        if (preferred.timeSpec() != Qt::LocalTime) preferred = preferred.toLocalTime();
        form.visitDate = preferred.date();
        // Seconds are dropped: 14:37:45 becomes 14:37.
        form.startTime = QTime(preferred.time().hour(), preferred.time().minute());
    } else {
        form.visitDate = now.toLocalTime().addSecs(24 * 3600).date();
    }
    // The first usable id wins, so the order is the priority; of the appointments and tasks just
    // the first entry is looked at.
    for (const auto& candidate : {initialWorkGroupId, visit.visitWorkgroupUuid,
                                  visit.appointments.empty() ? std::nullopt : visit.appointments.front().assignedTeamId,
                                  visit.collectionTasks.empty() ? std::nullopt : visit.collectionTasks.front().assignedTeamId}) {
        if (const auto id = present(candidate)) {
            form.selectedTeamId = id;
            break;
        }
    }
    form.instructions = visit.accessNotes.value_or(QString());
    return form;
}

QDate schedulePickerStart(const QDate& visitDate, const QDate& today) {
    if (visitDate < today) return today;
    if (visitDate > today.addDays(365)) return today.addDays(365);
    return visitDate;
}

int authoritativeExpectedSamples(const CollectionVisitRequestDTO& visit) { return int(visitExpectedSamples(visit)); }

LabAppointmentInput appointmentInputOf(const CollectionVisitRequestDTO& visit, const ScheduleVisitForm& form,
                                       const QString& userId) {
    LabAppointmentInput input;
    input.visitId = visit.uuid;
    input.scheduledStart = QDateTime(form.visitDate, QTime(form.startTime.hour(), form.startTime.minute()), Qt::LocalTime);
    // The end is derived from the start, so 09:00 with 90 minutes ends at 10:30.
    input.scheduledEnd = input.scheduledStart.addSecs(qint64(form.durationMinutes) * 60);
    input.durationMinutes = form.durationMinutes;
    input.teamId = form.selectedTeamId;
    input.notes = form.instructions.trimmed();
    input.expectedSamplesCount = authoritativeExpectedSamples(visit);
    input.assignTask = form.assignTask;
    input.userId = userId;
    return input;
}

std::optional<WorkGroupDTO> groupToActivate(const std::optional<QString>& teamId,
                                            const std::optional<std::vector<WorkGroupDTO>>& available) {
    if (!teamId || !available) return std::nullopt;
    for (const WorkGroupDTO& group : *available) {
        // An active group and an id not in the list give the same empty result.
        if (group.uuid == *teamId && group.status != WorkGroupStatus::active) return group;
    }
    return std::nullopt;
}

QString workGroupOptionLabel(const WorkGroupDTO& group) {
    QStringList parts{group.name};
    if (!group.code.isEmpty()) parts.append(group.code);
    if (group.status != WorkGroupStatus::active) parts.append(QLatin1Char('(') + toWire(group.status) + QLatin1Char(')'));
    return parts.join(QStringLiteral(" \u2022 "));
}

}  // namespace nuvra::lab

/*
 * Turns one visit record into the values the lists and filters work with: start time, labels,
 * search text, status group and sort key. Start values come in two forms: labels are cut from the
 * start text, while day and hour placement uses the parsed date-time, and both treat zones by the
 * same rule. The functions keep no state, so a result depends on the visit, the label function
 * passed in and the machine's time zone. collectionVisitFacts gathers the results that filtering
 * and sorting reuse, so it has to run again when the visit or the status labels change.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"

#include <QRegularExpression>

namespace nuvra::lab {

namespace {

// Qt gives a text without an offset the spec LocalTime, so that spec stands for "no zone written".
// A value already passed through toLocalTime() therefore counts as zone-less too.
bool hasZone(const QDateTime& time) { return time.timeSpec() != Qt::LocalTime; }

// Unreadable text gives an invalid QDateTime and no error, so callers test isValid() before they
// use the result.
QDateTime parsed(const QString& text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }

void add(QStringList& parts, const std::optional<QString>& text) {
    if (text && !text->isEmpty()) parts.append(*text);
}

void add(QStringList& parts, const QString& text) {
    if (!text.isEmpty()) parts.append(text);
}

}  // namespace

std::optional<QString> visitStartText(const CollectionVisitRequestDTO& visit) {
    const auto active = visit.activeAppointment();
    // An active appointment without a start does not end the search; the preferred date-time is
    // still used.
    if (active && active->scheduledStart) return active->scheduledStart;
    return visit.preferredDatetime;
}

std::optional<QDateTime> visitLocalStart(const CollectionVisitRequestDTO& visit) {
    const auto start = visit.effectiveScheduledStart();
    if (!start) return std::nullopt;
    // The conversion can move the date as well as the hour: 22:30Z on 4 March is 01:30 on 5 March
    // at UTC+3.
    return hasZone(*start) ? start->toLocalTime() : *start;
}

QString startTextLabel(const QString& text) {
    const QDateTime time = parsed(text);
    if (time.isValid() && hasZone(time)) return time.toLocalTime().toString(QStringLiteral("HH:mm"));
    // Reached by zone-less and by unreadable texts. "2025-03-04T07:59:00" gives "07:59", and a
    // text without a "T" is taken whole, so "soon" stays "soon".
    return text.section(QLatin1Char('T'), -1).left(5);
}

QString visitTimeLabel(const CollectionVisitRequestDTO& visit) {
    const auto text = visitStartText(visit);
    return text ? startTextLabel(*text) : QStringLiteral("--:--");
}

std::optional<QString> appointmentTimeLabel(const CollectionVisitRequestDTO& visit) {
    const auto active = visit.activeAppointment();
    if (!active || !active->scheduledStart) return std::nullopt;
    return startTextLabel(*active->scheduledStart);
}

bool visitStartsOn(const CollectionVisitRequestDTO& visit, const QDate& day) {
    const auto start = visitLocalStart(visit);
    return start && start->date() == day;
}

// Qt counts Monday as 1 and Sunday as 7, so the remainder by 7 is the number of days since Sunday.
// Wednesday 11 March 2026 goes back 3 days to 8 March, and a Sunday goes back 0.
QDate weekStartOf(const QDate& day) { return day.addDays(-(day.dayOfWeek() % 7)); }

QList<QDateTime> weekDaysOf(const QDateTime& selected) {
    const QDate first = weekStartOf(selected.date());
    QList<QDateTime> days;
    // Steps the date and sets the time anew, because adding 24 hours would shift the clock time
    // across a daylight-saving change.
    for (int offset = 0; offset < 7; ++offset) days.append(QDateTime(first.addDays(offset), selected.time()));
    return days;
}

bool isScheduledVisitStatus(const QString& status) {
    static const QStringList scheduled{"SCHEDULED", "IN_PROGRESS", "CONFIRMED", "COMPLETED"};
    return scheduled.contains(status.toUpper());
}

// A status may be in neither group, as "CANCELLED" is, so this is not the negation of
// isScheduledVisitStatus.
bool isUnscheduledVisitStatus(const QString& status) {
    static const QStringList unscheduled{"PENDING_SCHEDULING", "REQUESTED"};
    return unscheduled.contains(status.toUpper());
}

QString visitIsoText(const QDateTime& time) {
    if (!hasZone(time)) return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // 09:30 at +03:00 becomes 06:30 with "Z".
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// The result is lower-cased once here, and visitTextHoldsWords compares by exact case, so query
// words must come from visitSearchWords to match.
QString visitSearchText(const CollectionVisitRequestDTO& v, const std::function<QString(const QString&)>& statusLabel) {
    QStringList parts;
    for (const auto& text :
         {std::optional<QString>(v.visitNumber), std::optional<QString>(v.laboratoryRequestNumber),
          std::optional<QString>(v.projectName), v.projectPartCode, std::optional<QString>(v.customerOrganizationName),
          v.customerContactName, v.customerContactPhone, v.requesterUserName, v.siteAddress, v.contactName, v.contactPhone,
          v.accessNotes, v.visitPurpose, v.timeSlotCode, std::optional<QString>(v.status)}) {
        add(parts, text);
    }
    // An empty std::function would throw when called, so without a label function only the raw
    // status is searchable.
    if (statusLabel) add(parts, statusLabel(v.status));
    add(parts, v.assignedTeamDisplay());
    add(parts, v.preferredDatetime);
    add(parts, v.createdAt);
    add(parts, v.updatedAt);
    if (const auto start = v.effectiveScheduledStart()) add(parts, visitIsoText(*start));
    for (const LabTargetTestDTO& test : v.targetTests) {
        for (const QString& text : {test.laboratoryTestCode, test.nameAr, test.nameEn, test.status}) add(parts, text);
    }
    for (const CollectionVisitAppointmentDTO& a : v.appointments) {
        for (const auto& text :
             {std::optional<QString>(a.status), a.notes, a.scheduledStart, a.assignedWorkgroupName, a.assignedWorkgroupCode}) {
            add(parts, text);
        }
    }
    for (const SampleCollectionTaskDTO& task : v.collectionTasks) {
        for (const auto& text : {std::optional<QString>(task.taskNumber), std::optional<QString>(task.status),
                                 std::optional<QString>(task.locationAddress), std::optional<QString>(task.instructions),
                                 task.scheduledDate, task.assignedWorkgroupName, task.assignedWorkgroupCode}) {
            add(parts, text);
        }
        for (const QString& code : task.targetTestCodes) add(parts, code);
        for (const SampleCollectionTaskMemberDTO& member : task.members) {
            add(parts, member.personDisplayName);
            add(parts, member.roleDisplayName);
            add(parts, member.role);
        }
    }
    return parts.join(QLatin1Char(' ')).toLower();
}

QStringList visitSearchWords(const QString& search) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Skipping empty parts makes a blank query an empty list, which visitTextHoldsWords accepts
    // for every visit.
    return search.toLower().split(blanks, Qt::SkipEmptyParts);
}

bool visitTextHoldsWords(const QString& searchText, const QStringList& words) {
    for (const QString& word : words) {
        if (!searchText.contains(word)) return false;
    }
    return true;
}

// Ids are compared by exact case. Any appointment or task of the group is enough, whatever its
// status, and the visit's own group is asked last.
bool visitInWorkGroup(const CollectionVisitRequestDTO& visit, const QString& workGroup) {
    if (workGroup == QLatin1String("ALL")) return true;
    for (const auto& appointment : visit.appointments) {
        if (appointment.assignedTeamId == workGroup) return true;
    }
    for (const auto& task : visit.collectionTasks) {
        if (task.assignedTeamId == workGroup) return true;
    }
    return visit.assignedWorkGroupUuid() == workGroup;
}

std::optional<qint64> visitSortTime(const CollectionVisitRequestDTO& visit) {
    if (visit.createdAt) {
        const QDateTime created = parsed(*visit.createdAt);
        // An unreadable creation text does not leave the visit without a time; it falls through to
        // the start.
        if (created.isValid()) return created.toMSecsSinceEpoch();
    }
    const auto start = visit.effectiveScheduledStart();
    if (!start) return std::nullopt;
    return start->toMSecsSinceEpoch();
}

// Differing times decide first, then having a time beats having none, and the number settles the
// rest. Numbers compare as text, so "CV-9" comes before "CV-10". Two equal entries give false both
// ways, which std::stable_sort requires of its comparison.
bool newerFirst(const std::optional<qint64>& a, const std::optional<qint64>& b, const QString& numberA, const QString& numberB) {
    if (a && b && *a != *b) return *a > *b;
    if (bool(a) != bool(b)) return bool(a);
    return numberA > numberB;
}

bool visitNewerThan(const CollectionVisitRequestDTO& a, const CollectionVisitRequestDTO& b) {
    return newerFirst(visitSortTime(a), visitSortTime(b), a.visitNumber, b.visitNumber);
}

CollectionVisitFacts collectionVisitFacts(const CollectionVisitRequestDTO& visit,
                                          const std::function<QString(const QString&)>& statusLabel) {
    CollectionVisitFacts facts;
    facts.searchText = visitSearchText(visit, statusLabel);
    facts.localStart = visitLocalStart(visit);
    facts.sortTime = visitSortTime(visit);
    facts.scheduled = isScheduledVisitStatus(visit.status);
    facts.unscheduled = isUnscheduledVisitStatus(visit.status);
    return facts;
}

qint64 visitExpectedSamples(const CollectionVisitRequestDTO& visit) {
    qint64 sum = 0;
    for (const LabTargetTestDTO& test : visit.targetTests) sum += test.expectedSamplesCount;
    return sum;
}

}  // namespace nuvra::lab

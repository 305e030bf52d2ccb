/*
 * Declares the asynchronous access to collection visits: callers pass a scope and an input by
 * value and await the result. Scheduling and task transitions both hand back a visit record, the
 * same type that fetching returns in a list.
 */
#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

struct LabVisitScope {
    std::optional<QString> tenantId;  // no header when absent
    QString facilityId;
};

struct LabAppointmentInput {
    QString visitId;
    QDateTime scheduledStart;
    QDateTime scheduledEnd;
    int durationMinutes = 0;
    std::optional<QString> teamId;
    std::optional<QString> notes;
    int expectedSamplesCount = 1;
    bool assignTask = false;
    QString userId;
};

struct LabTaskTransitionInput {
    QString visitId;
    QString taskUuid;
    QString newStatus;
    QString userId;
};

// Every failure arrives as a LabDomainException subtype.
class ICollectionVisitRepository {
public:
    virtual ~ICollectionVisitRepository() = default;
    // By-value parameters are copied into a coroutine's frame, so they outlive the caller's
    // arguments across a suspension; references could dangle.
    virtual QCoro::Task<std::vector<CollectionVisitRequestDTO>> fetchCollectionVisits(LabVisitScope scope,
                                                                                      int closedWithinDays) = 0;
    virtual QCoro::Task<CollectionVisitRequestDTO> scheduleAppointment(LabVisitScope scope, LabAppointmentInput input) = 0;
    virtual QCoro::Task<CollectionVisitRequestDTO> transitionTask(LabVisitScope scope, LabTaskTransitionInput input) = 0;
};

}  // namespace nuvra::lab

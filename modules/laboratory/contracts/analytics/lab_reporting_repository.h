/*
 * Abstract access to the two reporting snapshots, each delivered through a coroutine task that the
 * caller awaits.
 */
#pragma once

#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::lab {

// Apart from granularity, members start empty: the texts are empty strings and both times are
// invalid QDateTime values until the caller sets them.
struct LabAnalyticsQuery {
    QDateTime from;
    QDateTime to;
    QString facilityId;
    QString granularity = QStringLiteral("DAY");
    QString projectName;
    QString tenantId;
    QString testDefinitionCode;
};

// The analytics and command-center snapshots; failures arrive as
// LabDomainException subtypes (400 is a domain rule here).
class ILabReportingRepository {
public:
    virtual ~ILabReportingRepository() = default;

    // Taken by value, so an implementing coroutine keeps its own copy across suspensions.
    virtual QCoro::Task<LabAnalyticsSnapshotDTO> queryAnalytics(LabAnalyticsQuery query) = 0;
    virtual QCoro::Task<LabCommandCenterSnapshotDTO> fetchCommandCenterSnapshot(QString facilityId,
                                                                                std::optional<QString> organizationId,
                                                                                QString tenantId) = 0;
};

}  // namespace nuvra::lab

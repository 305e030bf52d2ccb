/*
 * Declares the reporting repository over the platform API client, with one task for an analytics
 * query and one for the command center snapshot.
 */
#pragma once

#include "modules/laboratory/contracts/analytics/lab_reporting_repository.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

class ApiLabReportingRepository final : public ILabReportingRepository {
public:
    explicit ApiLabReportingRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<LabAnalyticsSnapshotDTO> queryAnalytics(LabAnalyticsQuery query) override;
    // The organization may be absent, and then the request does not mention it. Facility and
    // tenant go into the headers.
    QCoro::Task<LabCommandCenterSnapshotDTO> fetchCommandCenterSnapshot(QString facilityId, std::optional<QString> organizationId,
                                                                        QString tenantId) override;

    // The query's body: the range in UTC ("…T21:00:00.000Z") and only the given filters.
    static Json analyticsBody(const LabAnalyticsQuery& query);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::lab

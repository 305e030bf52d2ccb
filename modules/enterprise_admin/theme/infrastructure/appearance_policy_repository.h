#pragma once

#include "modules/enterprise_admin/theme/models/appearance_policy_conflict.h"
#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra {

// Reads and writes appearance policies. A write names the revision it last
// read; a 409 becomes AppearancePolicyConflictException (from the error's
// "details"), every other failure stays a NuvraApiException.
class AppearancePolicyRepository {
public:
    explicit AppearancePolicyRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}
    virtual ~AppearancePolicyRepository() = default;

    virtual QCoro::Task<Json> fetchOrgPolicy(QString organizationId);
    virtual QCoro::Task<Json> fetchFacilityPolicy(QString facilityId);
    virtual QCoro::Task<Json> patchOrgPolicy(qint64 expectedRevision, QString organizationId, Json partialPolicy);
    virtual QCoro::Task<Json> patchFacilityPolicy(qint64 expectedRevision, QString facilityId, Json partialPolicy);

    // {"policy": partial, "expected_revision": revision}, in that order.
    static Json writeBody(qint64 expectedRevision, const Json& partialPolicy);

private:
    QCoro::Task<Json> fetch(EndpointDescriptor endpoint);
    QCoro::Task<Json> patch(EndpointDescriptor endpoint, qint64 expectedRevision, Json partialPolicy,
                            AppearancePolicyScope scope);

    PlatformApiClient client_;
};

}  // namespace nuvra

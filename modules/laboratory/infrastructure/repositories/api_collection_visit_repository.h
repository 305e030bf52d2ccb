#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_repository.h"
#include "platform/network/endpoints/endpoint_template.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Field collection visits over the REST client; holds nothing but the client.
class ApiCollectionVisitRepository final : public ICollectionVisitRepository {
public:
    explicit ApiCollectionVisitRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<std::vector<CollectionVisitRequestDTO>> fetchCollectionVisits(LabVisitScope scope, int closedWithinDays) override;
    QCoro::Task<CollectionVisitRequestDTO> scheduleAppointment(LabVisitScope scope, LabAppointmentInput input) override;
    QCoro::Task<CollectionVisitRequestDTO> transitionTask(LabVisitScope scope, LabTaskTransitionInput input) override;

    // Milliseconds always, "Z" only for a UTC time.
    static QString wireDateTime(const QDateTime& time);

private:
    // A call on one visit with a body; its answer is the visit.
    QCoro::Task<CollectionVisitRequestDTO> visitCall(EndpointTemplate<1> endpoint, QString visitId, const LabVisitScope& scope,
                                                     Json body, const char* failure);

    PlatformApiClient client_;
};

}  // namespace nuvra::lab

#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra::lab {

// The requests a received sample may belong to, for one facility. Never
// fails towards its field: a failure is an empty page or none.
class LabRequestLookupProvider final : public design::NuvraLookupProvider<LaboratoryRequestLookupDTO> {
public:
    LabRequestLookupProvider(ApiLabRequestRepository repository, QString tenantId, QString facilityId);

    // The server's lookup; when it has nothing, the facility's open requests.
    QCoro::Task<design::NuvraLookupPage<LaboratoryRequestLookupDTO>> search(design::NuvraLookupQuery query) override;
    QCoro::Task<std::optional<LaboratoryRequestLookupDTO>> resolveById(QString id) override;

    // A lookup row made from a request record.
    static LaboratoryRequestLookupDTO rowFromRequest(const LaboratoryRequestDTO& request);

private:
    QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> findRows(QString text);

    ApiLabRequestRepository repository_;
    QString tenantId_;
    QString facilityId_;
};

}  // namespace nuvra::lab

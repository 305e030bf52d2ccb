/*
 * Declares the REST-backed implementation of the laboratory request contract: reads, creates,
 * updates, intake decisions, deletes and attachment uploads, all asynchronous. Each method takes
 * its arguments by value and returns a task that yields the mapped answer. Attachments are a
 * separate step that comes before saving: their content is uploaded first, and the identifiers it
 * yields then go into the create or update input.
 */
#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Laboratory requests over the REST client; holds nothing but the client.
class ApiLabRequestRepository final : public ILabRequestRepository {
public:
    explicit ApiLabRequestRepository(PlatformApiClient client = PlatformApiClient());

    // The search is optional; a null string counts as no search, just like an empty optional.
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchLaboratoryRequests(QString facilityId, std::optional<QString> search,
                                                                           QString tenantId) override;
    QCoro::Task<std::vector<LaboratoryRequestLookupDTO>> lookupRequests(QString facilityId, QString search,
                                                                        QString tenantId) override;
    QCoro::Task<LaboratoryRequestDTO> fetchLaboratoryRequestDetail(QString facilityId, QString requestId,
                                                                   QString tenantId) override;
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchMyRequests(QString tenantId) override;
    QCoro::Task<std::vector<LaboratoryRequestDTO>> fetchProviderWorkbenchRequests(LabWorkbenchQuery query,
                                                                                  QString tenantId) override;
    QCoro::Task<std::vector<LabExternalPartyDTO>> searchExternalParties(QString facilityId, QString search,
                                                                        QString tenantId) override;
    QCoro::Task<LaboratoryRequestDTO> createHybridRequest(LabHybridRequestInput input, QString tenantId) override;
    QCoro::Task<LaboratoryRequestDTO> updateHybridRequest(QString requestId, LabHybridRequestInput input,
                                                          QString tenantId) override;
    // Returns one metadata entry per input, in input order. Entries that already have an id, or
    // that carry no content, are not uploaded again. The first failed upload fails the whole call.
    QCoro::Task<std::vector<Json>> persistRequestAttachments(std::vector<Json> attachments, QString facilityId,
                                                             QString tenantId) override;
    QCoro::Task<LaboratoryRequestDTO> providerIntakeDecision(LabIntakeDecisionInput input, QString tenantId) override;
    QCoro::Task<void> deleteRequest(QString facilityId, QString requestId, QString tenantId) override;
    QCoro::Task<LabRequestPrintData> fetchPrintData(QString facilityId, QString requestId, QString tenantId) override;

    // The bodies as sent: the create body in full, the update body with
    // only the keys the form edits.
    static Json createBody(const LabHybridRequestInput& input);
    // Contact details, project number and project address, for example, are in the create body but
    // not in this one.
    static Json updateBody(const LabHybridRequestInput& input);

private:
    // By value: the coroutine outlives its caller's full expression, and callers
    // pass temporaries.
    QCoro::Task<Json> uploadOne(Json description, QString facilityId, QString tenantId);

    PlatformApiClient client_;
};

}  // namespace nuvra::lab

/*
 * Declares the REST implementation of the laboratory test repository interface, whose operations
 * return QCoro tasks that deliver a parsed result or raise the call's failure when awaited.
 */
#pragma once

#include "modules/laboratory/contracts/results/lab_result_repositories.h"
#include "platform/network/endpoints/endpoint_template.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Laboratory tests, their drafts and review over the REST client.
class ApiLaboratoryTestRepository final : public ILaboratoryTestRepository {
public:
    explicit ApiLaboratoryTestRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<LabTestsPage> fetchLaboratoryTestsPage(LabTestsPageQuery query, QString tenantId) override;
    // Where a facility is needed it comes before the test id, and the tenant comes last. All three
    // are QString, so the compiler does not notice two swapped arguments.
    QCoro::Task<LaboratoryTestDTO> fetchLaboratoryTestDetail(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<LaboratoryTestDTO> startExecution(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<dynamic_runtime::RuntimeSchemaDataDto> fetchRuntimeSchema(QString testId, QString tenantId) override;
    QCoro::Task<Json> fetchPreliminaryDraft(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<Json> savePreliminaryDraft(QString facilityId, QString testId, Json measurements, QString tenantId) override;
    QCoro::Task<Json> fetchFinalDraft(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<Json> ensureFinalDraft(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<Json> saveFinalDraft(QString facilityId, QString testId, Json measurements, Json evaluationOverrides,
                                     QString tenantId) override;
    QCoro::Task<Json> submitForReview(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<Json> verifyResult(QString facilityId, QString testId, QString tenantId) override;
    QCoro::Task<Json> approveResult(QString facilityId, QString testId, QString tenantId) override;

private:
    // Shared path of the draft and review calls, for endpoints with exactly one placeholder, which
    // testId fills. Typed answers do not pass through here, as the result is the answer's inner
    // object left as JSON.
    QCoro::Task<Json> objectCall(EndpointTemplate<1> endpoint, QString testId, RequestArgs args, const char* failure);

    PlatformApiClient client_;
};

}  // namespace nuvra::lab

/*
 * Gives callers one asynchronous method per sample operation, all sending through the same stored
 * client. List, detail, receive, accept and reject calls complete with mapped DTOs, whereas
 * retain, consume and dispose hand back plain JSON. No sample state is remembered between calls,
 * so the right order of steps is left to the server: accepting a sample too early is sent and
 * comes back as its refusal.
 */
#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Laboratory samples over the REST client; holds nothing but the client.
class ApiLabSampleRepository final : public ILabSampleRepository {
public:
    // The default argument makes this the default constructor too; tests pass a client bound to
    // their own backend.
    explicit ApiLabSampleRepository(PlatformApiClient client = PlatformApiClient());

    // An empty requestUuid means no filter by request.
    QCoro::Task<std::vector<LabSampleDTO>> fetchFacilitySamples(QString facilityId, QString requestUuid,
                                                                QString tenantId) override;
    QCoro::Task<PaginationResponse<LabSampleDTO>> fetchFacilitySamplesPage(LabSamplesPageQuery query, QString tenantId) override;
    QCoro::Task<std::vector<FieldCollectionReceptionTaskDTO>> fetchTasksReadyForReception(QString facilityId,
                                                                                          QString tenantId) override;
    QCoro::Task<LabSampleDTO> getSampleDetail(QString facilityId, QString sampleId, QString tenantId) override;
    QCoro::Task<LabSampleDTO> receiveSample(QString facilityId, QString sampleId, std::optional<QString> storageLocationCode,
                                            QString tenantId) override;
    QCoro::Task<LabSampleDTO> acceptSample(QString facilityId, QString sampleId, std::optional<QString> notes,
                                           QString tenantId) override;
    QCoro::Task<LabSampleDTO> rejectSample(QString facilityId, QString sampleId, QString rejectionReasonCode,
                                           QString tenantId) override;
    QCoro::Task<Json> retainSample(QString facilityId, QString sampleId, LabSampleRetention retention, QString tenantId) override;
    QCoro::Task<Json> consumeSample(QString facilityId, QString sampleId, bool destructiveAuthorization,
                                    std::optional<QString> notes, QString tenantId) override;
    QCoro::Task<Json> disposeSample(QString facilityId, QString sampleId, LabSampleDisposal disposal, QString tenantId) override;
    // Needs at least one sample uuid or a request uuid. Otherwise the returned task fails with
    // LabValidationException and nothing is sent.
    QCoro::Task<LabSampleBulkAcceptResultDTO> bulkAcceptSamples(QString facilityId, LabBulkAcceptSelection selection,
                                                                QString tenantId) override;
    // Has no facility parameter because the command carries it.
    QCoro::Task<std::vector<LabSampleDTO>> directIntakeSamples(DirectSampleIntakeCommandDTO command, QString tenantId) override;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::lab

/*
 * Declares the asynchronous interface through which samples are listed, received, judged, stored,
 * used up and taken in directly. Calls return a QCoro task and take the tenant as their last
 * argument; the facility is an argument of its own except where the page query or the intake
 * command carries it. Arguments are passed by value, so a coroutine that implements a call owns
 * its copies across suspension points and the caller's variables may go away meanwhile. The small
 * structs group the inputs of a single call and check nothing themselves.
 */
#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "platform/network/pagination.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Unless told otherwise this asks for page 1 with 25 rows. An unset filter is distinct from an
// empty text, and the dates are plain text, so their form is up to the caller.
struct LabSamplesPageQuery {
    QString facilityId;
    qint64 page = 1;
    qint64 pageSize = 25;
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    std::optional<QString> search;
    std::optional<QString> stage;
};

// Only the notes can be left unset; place and end date are plain strings that a caller has to fill
// in.
struct LabSampleRetention {
    QString storageLocation;
    QString retentionUntil;
    std::optional<QString> notes;
};

// A disposal has to carry a reason, while the document and the notes may be absent.
struct LabSampleDisposal {
    QString reason;
    std::optional<QString> documentReference;
    std::optional<QString> notes;
};

// Samples are named by list or through their request. Both members are optional, so the type also
// permits naming neither, which bulkAcceptSamples refuses.
struct LabBulkAcceptSelection {
    std::optional<QStringList> sampleUuids;
    std::optional<QString> requestUuid;
    std::optional<QString> notes;
};

// The sample lifecycle. Every failure arrives as a LabDomainException subtype;
// retain, consume and dispose answer the server's object unread.
class ILabSampleRepository {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~ILabSampleRepository() = default;

    virtual QCoro::Task<std::vector<LabSampleDTO>> fetchFacilitySamples(QString facilityId, QString requestUuid,
                                                                        QString tenantId) = 0;
    virtual QCoro::Task<PaginationResponse<LabSampleDTO>> fetchFacilitySamplesPage(LabSamplesPageQuery query,
                                                                                   QString tenantId) = 0;
    virtual QCoro::Task<std::vector<FieldCollectionReceptionTaskDTO>> fetchTasksReadyForReception(QString facilityId,
                                                                                                  QString tenantId) = 0;
    virtual QCoro::Task<LabSampleDTO> getSampleDetail(QString facilityId, QString sampleId, QString tenantId) = 0;
    virtual QCoro::Task<LabSampleDTO> receiveSample(QString facilityId, QString sampleId,
                                                    std::optional<QString> storageLocationCode, QString tenantId) = 0;
    virtual QCoro::Task<LabSampleDTO> acceptSample(QString facilityId, QString sampleId, std::optional<QString> notes,
                                                   QString tenantId) = 0;
    // The reason code is not optional, unlike the notes of acceptSample.
    virtual QCoro::Task<LabSampleDTO> rejectSample(QString facilityId, QString sampleId, QString rejectionReasonCode,
                                                   QString tenantId) = 0;
    virtual QCoro::Task<Json> retainSample(QString facilityId, QString sampleId, LabSampleRetention retention,
                                           QString tenantId) = 0;
    // The authorization has no default, so each caller must state it.
    virtual QCoro::Task<Json> consumeSample(QString facilityId, QString sampleId, bool destructiveAuthorization,
                                            std::optional<QString> notes, QString tenantId) = 0;
    virtual QCoro::Task<Json> disposeSample(QString facilityId, QString sampleId, LabSampleDisposal disposal,
                                            QString tenantId) = 0;
    // Refused before sending when it names neither samples nor a request.
    virtual QCoro::Task<LabSampleBulkAcceptResultDTO> bulkAcceptSamples(QString facilityId, LabBulkAcceptSelection selection,
                                                                        QString tenantId) = 0;
    // Answers a list because one command carries a sample count and can yield several samples.
    virtual QCoro::Task<std::vector<LabSampleDTO>> directIntakeSamples(DirectSampleIntakeCommandDTO command,
                                                                       QString tenantId) = 0;
};

}  // namespace nuvra::lab

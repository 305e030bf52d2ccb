/*
 * Declares the asynchronous access to laboratory tests and to result sets as two abstract
 * interfaces, with the query structs that their list calls take. Callers await a QCoro task and
 * receive either a typed record, raw Json or document bytes. The two interfaces differ in how
 * failures reach the caller, so error handling written for one does not carry over to the other.
 * Each call names its tenant explicitly, since the interfaces hold no session state.
 */
#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/results/lab_tests_page.h"
#include "platform/dynamic_runtime/models/runtime_schema.h"
#include "platform/network/pagination.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// The optional members are unset by default, so a query built with only a facility asks for page 1
// with 25 entries and no filter.
struct LabTestsPageQuery {
    QString facilityId;
    qint64 page = 1;
    // Also needed when the answer is read: LabTestsPage::fromAnswer takes the requested size to
    // work out the page total when the answer gives neither total_pages nor page_size.
    qint64 pageSize = 25;
    std::optional<QString> status;
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    std::optional<QString> search;
    std::optional<QString> ordering;
    bool overdue = false;
};

struct LabResultSetsPageQuery {
    QString facilityId;
    qint64 page = 1;
    qint64 pageSize = 25;
    std::optional<QString> status;
    std::optional<QString> stageCode;
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    std::optional<QString> search;
};

// Tests and their result drafts and review. Every failure arrives as a
// LabDomainException subtype; draft and action answers come back unread.
class ILaboratoryTestRepository {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ILaboratoryTestRepository() = default;

    // Arguments are taken by value here and in the calls below because a coroutine may resume
    // after the caller's temporaries are gone; a reference parameter could then dangle.
    virtual QCoro::Task<LabTestsPage> fetchLaboratoryTestsPage(LabTestsPageQuery query, QString tenantId) = 0;
    virtual QCoro::Task<LaboratoryTestDTO> fetchLaboratoryTestDetail(QString facilityId, QString testId, QString tenantId) = 0;
    virtual QCoro::Task<LaboratoryTestDTO> startExecution(QString facilityId, QString testId, QString tenantId) = 0;
    // Takes no facility, unlike the other calls for a single test.
    virtual QCoro::Task<dynamic_runtime::RuntimeSchemaDataDto> fetchRuntimeSchema(QString testId, QString tenantId) = 0;
    virtual QCoro::Task<Json> fetchPreliminaryDraft(QString facilityId, QString testId, QString tenantId) = 0;
    virtual QCoro::Task<Json> savePreliminaryDraft(QString facilityId, QString testId, Json measurements, QString tenantId) = 0;
    virtual QCoro::Task<Json> fetchFinalDraft(QString facilityId, QString testId, QString tenantId) = 0;
    virtual QCoro::Task<Json> ensureFinalDraft(QString facilityId, QString testId, QString tenantId) = 0;
    // Measurements and evaluation overrides are two Json arguments of the same type, so swapping
    // them still compiles.
    virtual QCoro::Task<Json> saveFinalDraft(QString facilityId, QString testId, Json measurements, Json evaluationOverrides,
                                             QString tenantId) = 0;
    virtual QCoro::Task<Json> submitForReview(QString facilityId, QString testId, QString tenantId) = 0;
    virtual QCoro::Task<Json> verifyResult(QString facilityId, QString testId, QString tenantId) = 0;
    virtual QCoro::Task<Json> approveResult(QString facilityId, QString testId, QString tenantId) = 0;
};

// Result sets, their report and its documents. The report and the downloads
// pass the client's NuvraApiException through unchanged.
class ILabResultRepository {
public:
    virtual ~ILabResultRepository() = default;

    virtual QCoro::Task<PaginationResponse<LabResultSetDTO>> fetchResultSetsPage(LabResultSetsPageQuery query,
                                                                                 QString tenantId) = 0;
    virtual QCoro::Task<LabResultSetDTO> getResultSetDetail(QString facilityId, QString resultSetId, QString tenantId) = 0;
    virtual QCoro::Task<std::vector<LabResultValueDTO>> fetchStagedValues(QString facilityId, QString resultSetId,
                                                                          QString tenantId) = 0;
    virtual QCoro::Task<Json> generateReport(QString facilityId, QString resultSetId, QString tenantId) = 0;
    // Addressed by the document's uuid, not by the result set id that generateReport takes.
    virtual QCoro::Task<QByteArray> downloadReportDocumentPdf(QString documentUuid, QString tenantId) = 0;
    virtual QCoro::Task<QByteArray> downloadReportDocumentDocx(QString documentUuid, QString tenantId) = 0;
};

}  // namespace nuvra::lab

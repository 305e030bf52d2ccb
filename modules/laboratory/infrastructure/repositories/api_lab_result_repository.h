/*
 * Offers the laboratory's result reads, report generation and document downloads as coroutines
 * that all send through the one stored client. Arguments come in by value, so a suspended call
 * need not lean on the caller's strings.
 */
#pragma once

#include "modules/laboratory/contracts/results/lab_result_repositories.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// Result sets, report generation and document downloads over the REST client.
class ApiLabResultRepository final : public ILabResultRepository {
public:
    explicit ApiLabResultRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<PaginationResponse<LabResultSetDTO>> fetchResultSetsPage(LabResultSetsPageQuery query, QString tenantId) override;
    QCoro::Task<LabResultSetDTO> getResultSetDetail(QString facilityId, QString resultSetId, QString tenantId) override;
    QCoro::Task<std::vector<LabResultValueDTO>> fetchStagedValues(QString facilityId, QString resultSetId,
                                                                  QString tenantId) override;
    QCoro::Task<Json> generateReport(QString facilityId, QString resultSetId, QString tenantId) override;
    // Takes no facility, nor does the DOCX variant: a document is addressed by its uuid, and the
    // request carries the tenant header but no facility header.
    QCoro::Task<QByteArray> downloadReportDocumentPdf(QString documentUuid, QString tenantId) override;
    QCoro::Task<QByteArray> downloadReportDocumentDocx(QString documentUuid, QString tenantId) override;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::lab

/*
 * Declares the report template repository that works over the platform API client, with one
 * coroutine task each for the field catalog, the upload and the download.
 */
#pragma once

#include "modules/laboratory/contracts/report_templates/lab_report_template_repository.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

class ApiLabReportTemplateRepository final : public ILabReportTemplateRepository {
public:
    explicit ApiLabReportTemplateRepository(PlatformApiClient client = PlatformApiClient());

    // The strings are taken by value so that the coroutine owns them while it is suspended.
    QCoro::Task<LabReportFieldCatalogDTO> fetchFieldCatalog(QString facilityId, QString tenantId, QString versionId) override;
    // Base64 that does not decode fails before anything is sent.
    QCoro::Task<LabReportTemplateValidationDTO> uploadTemplate(LabReportTemplateUpload upload) override;
    QCoro::Task<QByteArray> downloadTemplate(QString facilityId, QString tenantId, QString versionId) override;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::lab

#pragma once

#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

namespace nuvra::lab {

struct LabReportTemplateUpload {
    QString facilityId;
    QString tenantId;
    QString versionId;
    QString fileBase64;
    QString fileName;
    QString templateName;
};

// The report template of a catalog test version. Maps no failures: the
// client's NuvraApiException reaches the caller.
class ILabReportTemplateRepository {
public:
    virtual ~ILabReportTemplateRepository() = default;

    virtual QCoro::Task<LabReportFieldCatalogDTO> fetchFieldCatalog(QString facilityId, QString tenantId, QString versionId) = 0;
    virtual QCoro::Task<LabReportTemplateValidationDTO> uploadTemplate(LabReportTemplateUpload upload) = 0;
    virtual QCoro::Task<QByteArray> downloadTemplate(QString facilityId, QString tenantId, QString versionId) = 0;
};

}  // namespace nuvra::lab

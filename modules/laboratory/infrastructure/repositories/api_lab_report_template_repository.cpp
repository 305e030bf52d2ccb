/*
 * Reads the field catalog of a test version and uploads or downloads its report template through
 * the platform API client. Each method builds the endpoint and the laboratory headers, awaits the
 * client call and hands back only the data. Nothing here catches or translates, so whatever the
 * client throws reaches the caller unchanged.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_report_template_repository.h"

#include "modules/laboratory/infrastructure/repositories/lab_failure_mapping.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include <stdexcept>

namespace nuvra::lab {

ApiLabReportTemplateRepository::ApiLabReportTemplateRepository(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<LabReportFieldCatalogDTO> ApiLabReportTemplateRepository::fetchFieldCatalog(QString facilityId, QString tenantId,
                                                                                        QString versionId) {
    RequestArgs args;
    args.headers = labHeaders(tenantId, facilityId);
    ResponseMapper<LabReportFieldCatalogDTO> read = [](const Json& data) {
        // An answer that is a list or null fails here, so it cannot pass for a catalog without
        // fields.
        if (!data.is_object()) throw std::runtime_error("the field catalog must be an object");
        return LabReportFieldCatalogDTO::fromJson(data);
    };
    auto call = client_.request(LaboratoryEndpoints::getReportTemplateFields(versionId), std::move(args), std::move(read));
    auto response = co_await std::move(call);
    co_return std::move(response.data);
}

QCoro::Task<LabReportTemplateValidationDTO> ApiLabReportTemplateRepository::uploadTemplate(LabReportTemplateUpload upload) {
    // By default Qt skips characters outside the alphabet, which would upload a damaged file. With
    // this option "not base64!" is refused at its first space.
    auto decoded = QByteArray::fromBase64Encoding(upload.fileBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Thrown inside a coroutine, so the caller sees it on awaiting the task and not at the call
    // itself.
    if (!decoded) throw std::invalid_argument("The template file is not valid Base64.");
    UploadArgs args;
    args.headers = labHeaders(upload.tenantId, upload.facilityId);
    args.extraFields.set(QStringLiteral("name"), toStdString(upload.templateName));
    ResponseMapper<LabReportTemplateValidationDTO> read = [](const Json& body) {
        return LabReportTemplateValidationDTO::fromJson(body);
    };
    auto call = client_.uploadBytes(LaboratoryEndpoints::uploadReportTemplate(upload.versionId), std::move(*decoded),
                                    QStringLiteral("template_file"), upload.fileName, std::move(args), std::move(read));
    auto response = co_await std::move(call);
    co_return std::move(response.data);
}

// Returns the answer's bytes as they came, with no JSON reader involved.
QCoro::Task<QByteArray> ApiLabReportTemplateRepository::downloadTemplate(QString facilityId, QString tenantId,
                                                                         QString versionId) {
    auto download =
        client_.requestBytes(LaboratoryEndpoints::downloadReportTemplate(versionId), labHeaders(tenantId, facilityId));
    co_return co_await std::move(download);
}

}  // namespace nuvra::lab

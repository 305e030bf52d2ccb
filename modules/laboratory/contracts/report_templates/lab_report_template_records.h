#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Read-only records of a test version's Word report template. Readers throw
// LabRecordReadError for a list key that holds neither a list nor null.

struct LabReportPlaceholderDTO {
    QString path;
    QString token;
    QString label;
    QString kind = QStringLiteral("scalar");
    std::optional<QString> closingToken;

    static LabReportPlaceholderDTO fromJson(const Json& json);
};

struct LabExistingReportTemplateDTO {
    QString templateName;
    qint64 versionNumber = 1;
    QString status = QStringLiteral("PUBLISHED");
    QString fileName = QStringLiteral("template.docx");
    qint64 fileSize = 0;

    static LabExistingReportTemplateDTO fromJson(const Json& json);
};

struct LabReportFieldCatalogDTO {
    std::vector<LabReportPlaceholderDTO> placeholders;
    std::optional<LabExistingReportTemplateDTO> existingTemplate;

    static LabReportFieldCatalogDTO fromJson(const Json& json);
};

// The server's verdict on an uploaded template, with or without the envelope.
struct LabReportTemplateValidationDTO {
    QStringList detectedPlaceholders;
    QStringList invalidPlaceholders;
    bool canPublish = false;

    static LabReportTemplateValidationDTO fromJson(const Json& json);
};

}  // namespace nuvra::lab

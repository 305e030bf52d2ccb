#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"
#include "modules/laboratory/presentation/report_builder/report_builder_rules.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab::report_builder {

// Everything the report-template builder page renders.
struct ReportBuilderState {
    std::vector<LabTestVersionDTO> tests;
    std::optional<LabTestVersionDTO> selectedTest;
    std::optional<LabReportFieldCatalogDTO> fieldCatalog;
    std::optional<LabReportTemplateValidationDTO> validation;
    // Picked-file entries of the attachment picker; at most one is held.
    Json pickedFiles = Json::array();
    bool isLoading = true;
    bool isUploading = false;
    bool isDownloading = false;
    bool isReplacing = false;
    std::optional<ReportBuilderError> error;
    QString templateName;
};

}  // namespace nuvra::lab::report_builder

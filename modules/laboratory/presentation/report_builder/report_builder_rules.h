#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace nuvra::lab::report_builder {

// A failure as the report builder keeps it: its text form, and for back-end
// failures the HTTP status and error code as well.
struct ReportBuilderError {
    QString text;
    int status = 0;
    QString code;

    static ReportBuilderError from(const std::exception_ptr& failure);
    bool operator==(const ReportBuilderError&) const = default;
};

// The versions a template can be given: facility or organization scope,
// published (or no status), with an id; ordered by Arabic name code points.
std::vector<LabTestVersionDTO> reportBuilderTests(const std::vector<LabTestVersionDTO>& versions);

// The text the error card shows for a failure.
QString friendlyError(const ReportBuilderError& error);

// The name the upload proposes once a version's catalog arrives.
QString proposedTemplateName(const LabTestVersionDTO& test, const LabReportFieldCatalogDTO& catalog);

// "1.5 KB": the size in kibibytes with one decimal.
QString templateSizeText(qint64 bytes);

}  // namespace nuvra::lab::report_builder

/*
 * Holds the report builder's rules that need no controller: which tests are offered and in what
 * order, how a caught exception becomes an error, how errors are worded, which template name is
 * proposed and how a size is printed. The functions keep no state; ReportBuilderError::from()
 * supplies the status and code that friendlyError() reads first.
 */
#include "modules/laboratory/presentation/report_builder/report_builder_rules.h"

#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/localization_extension.h"

#include <algorithm>

namespace nuvra::lab::report_builder {
namespace {

// A value that is not a string comes back as its JSON text, so the number 5 gives "5".
QString configText(const Json& configuration, const char* key) {
    if (!configuration.is_object()) return {};
    const auto found = configuration.find(key);
    if (found == configuration.end() || found->is_null()) return {};
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

// An explicit null counts as absent, so the caller's default applies to it too.
bool hasConfigValue(const Json& configuration, const char* key) {
    if (!configuration.is_object()) return false;
    const auto found = configuration.find(key);
    return found != configuration.end() && !found->is_null();
}

}  // namespace

ReportBuilderError ReportBuilderError::from(const std::exception_ptr& failure) {
    ReportBuilderError error{errorText(failure)};
    // Rethrowing is the way to get the type back out of an exception_ptr, which must not be null
    // here. Other exception types keep just the text.
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& api) {
        error.status = api.error().statusCode;
        error.code = api.error().code;
    } catch (...) {
    }
    return error;
}

std::vector<LabTestVersionDTO> reportBuilderTests(const std::vector<LabTestVersionDTO>& versions) {
    std::vector<LabTestVersionDTO> kept;
    for (const LabTestVersionDTO& version : versions) {
        // A missing scope counts as FACILITY. Case is ignored, so "organization" passes and "UNIT"
        // is dropped.
        const QString scope = hasConfigValue(version.configuration, "scope")
                                  ? configText(version.configuration, "scope").toUpper()
                                  : QStringLiteral("FACILITY");
        if (scope != QLatin1String("FACILITY") && scope != QLatin1String("ORGANIZATION")) continue;
        // A version without a status passes. A status that is present must be exactly PUBLISHED,
        // with no change of case.
        if (hasConfigValue(version.configuration, "version_status") &&
            configText(version.configuration, "version_status") != QLatin1String("PUBLISHED")) {
            continue;
        }
        if (version.id.isEmpty()) continue;
        kept.push_back(version);
    }
    // QString's operator< compares UTF-16 code units, the plain code order here.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const LabTestVersionDTO& a, const LabTestVersionDTO& b) { return a.nameAr < b.nameAr; });
    return kept;
}

QString friendlyError(const ReportBuilderError& error) {
    // Our exception text says "(HTTP 503)", never "status code of 503", so
    // the structured status is read as well.
    if (error.status == 503) return lab("err_report_renderer_unavailable");
    if (error.status == 500 || error.code == QLatin1String("NETWORK_ERROR")) return lab("err_report_catalog_load");
    const QString& text = error.text;
    // The text is searched last, for errors that carry no usable status or code.
    for (const char* marker : {"REPORT_RENDERER_UNAVAILABLE", "Carbone", "status code of 503"}) {
        if (text.contains(QLatin1String(marker))) return lab("err_report_renderer_unavailable");
    }
    for (const char* marker : {"status code of 500", "NETWORK_ERROR"}) {
        if (text.contains(QLatin1String(marker))) return lab("err_report_catalog_load");
    }
    return text;
}

QString proposedTemplateName(const LabTestVersionDTO& test, const LabReportFieldCatalogDTO& catalog) {
    // An existing template with an empty name falls through to the built name.
    if (catalog.existingTemplate && !catalog.existingTemplate->templateName.isEmpty())
        return catalog.existingTemplate->templateName;
    return test.nameAr + QStringLiteral(" - ") + lab("lbl_test_certificate");
}

// The unit is fixed: 1536 bytes give "1.5 KB" and 5242880 give "5120.0 KB".
QString templateSizeText(qint64 bytes) { return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB"); }

}  // namespace nuvra::lab::report_builder

/*
 * Answers the four HTTP routes that list, describe, preview and generate reports from stored
 * templates. Each handler first checks the view right, then finds the template, and only then
 * reads the request body, so a caller without the right is refused before learning whether an id
 * exists or a body is valid. Running and file making are left to the reporting functions; the code
 * here shapes their results and the template rows into JSON. The handlers share no state but the
 * server they point to.
 */
#include "sandbox/reporting/runnable_report_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/report_generation.h"
#include "sandbox/reporting/report_run.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QUuid>

namespace nuvra::sandbox {

namespace runnable_reports {
namespace {

const char kReportViewRight[] = "laboratory.report.view";

// Only what the detail tells the client. generate() takes its language from generationLanguageOf
// and not from this list, so the two have to be kept in step.
Json languagesJson() { return Json::array({"ar", "en"}); }

// Detail, preview and generation all find their template here, so one rule decides for the three.
// The row comes back by value with no empty case, so a template that cannot be used has to end the
// request inside the call.
ResourceRow runnableAsset(SandboxServer& server, const Caller& caller, const QString& id) {
    return reporting::activeAssetFor(server, caller, id);
}

// A missing code or application becomes an empty string, so clients find those keys in every
// summary.
Json summaryJson(const ResourceRow& row) {
    const Json& d = row.document;
    Json summary{{"reportUuid", toStdString(row.id)}, {"code", d.value("code", "")},
                 {"name", readObject(d, "name")},     {"description", readObject(d, "description")},
                 {"category", "DOCUMENT_STUDIO"},     {"applicationCode", d.value("applicationCode", "")},
                 {"revision", row.revision},          {"updatedAt", toStdString(row.updatedAt)}};
    // Copied only when present: indexing a const Json with a key it lacks is undefined, and
    // clients can tell "not validated" from a status.
    if (d.contains("validationStatus")) summary["validationStatus"] = d["validationStatus"];
    return summary;
}

// Extends the summary, so a key added there appears in the list and the detail alike. The two date
// parameters are the same for every report, whatever its definition holds.
Json detailJson(const ResourceRow& row) {
    Json detail = summaryJson(row);
    const Json definition = readObject(row.document, "definitionJson");
    detail["supportedLanguages"] = languagesJson();
    detail["supportedFormats"] = Json::array({"pdf", "docx"});
    detail["boundQueryCount"] = reporting::boundQueryCount(reporting::reportObjectsOf(definition));
    Json parameters = Json::array();
    for (const char* code : {"date_from", "date_to"})
        parameters.push_back({{"code", code}, {"type", "DATETIME"}, {"source", "SYSTEM"}, {"required", true}});
    detail["parameters"] = std::move(parameters);
    return detail;
}

// The window is passed apart from the parameters because the caller has already worked it out from
// them. "queryParameters" is optional; a preview with the two dates alone works.
reporting::ReportRun run(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const Json& parameters,
                         const reporting::QueryWindow& window) {
    return reporting::runReport(server, caller, readObject(asset.document, "definitionJson"), window,
                                readObject(parameters, "queryParameters"));
}

HttpReply generate(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    security::requireRight(server, caller, QLatin1String(kReportViewRight));
    const ResourceRow asset = runnableAsset(server, caller, id);
    const Json body = request.jsonObjectBody();
    const Json parameters = reporting::parametersOf(body);
    // Read before anything is generated, so an unsupported language is refused without running a
    // query.
    const QString language = reporting::generationLanguageOf(body);
    const reporting::GeneratedReport generated = reporting::generateReport(server, caller, asset, parameters, language);
    // The status is fixed because the files exist by now and a failure would have left this
    // function earlier. The execution id is made for this reply alone.
    return HttpReply::envelope(Json{{"executionUuid", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                                    {"status", "SUCCEEDED"},
                                    {"artifacts", generated.artifacts},
                                    {"rowCount", generated.rowCount},
                                    {"durationMs", generated.durationMs}});
}

}  // namespace
}  // namespace runnable_reports

using namespace runnable_reports;

void registerRunnableReportEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/reporting/reports/");
    // One rule for all four routes: facility-wide scope, with the tenant made mandatory on top.
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    // The handlers outlive this call, so they copy this pointer; the server in turn has to outlive
    // its routes.
    SandboxServer* s = &server;
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", base, scope, [s](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        security::requireRight(*s, caller, QLatin1String(kReportViewRight));
        // Without the parameter the application stays empty, which below means no filter at all.
        const QString application = request.queryValue(QStringLiteral("applicationCode")).value_or(QString());
        ListQuery query;
        query.collection = QLatin1String(document_studio_assets::kCollection);
        query.scope = document_studio_assets::scopeOf(caller);
        // The limit applies to the stored rows, before the filters in the loop.
        query.limit = 1000;
        Json reports = Json::array();
        for (const ResourceRow& row : s->resources().list(query).rows) {
            // A template without an "isActive" value counts as active. Rows that fail are left out
            // silently, so the list may be empty but is no error.
            if (!document_studio_assets::visibleTo(row.document, caller) || !readBool(row.document, "isActive", true)) continue;
            if (!application.isEmpty() && readString(row.document, "applicationCode") != application) continue;
            reports.push_back(summaryJson(row));
        }
        return HttpReply::envelope(reports);
    });
    routes.addHandler("GET", base + "{id}/", scope, [s, id](const SandboxRequest&, const Caller& caller, const PathParams& p) {
        security::requireRight(*s, caller, QLatin1String(kReportViewRight));
        return HttpReply::envelope(detailJson(runnableAsset(*s, caller, id(p))));
    });
    routes.addHandler(
        "POST", base + "{id}/preview/", scope, [s, id](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
            security::requireRight(*s, caller, QLatin1String(kReportViewRight));
            const ResourceRow asset = runnableAsset(*s, caller, id(p));
            const Json parameters = reporting::parametersOf(request.jsonObjectBody());
            // periodOf runs before the report does, so a missing, unreadable or reversed period
            // ends the request before any query.
            const reporting::ReportRun ran = run(*s, caller, asset, parameters, reporting::periodOf(parameters));
            return HttpReply::envelope(
                Json{{"reportUuid", toStdString(asset.id)}, {"revision", asset.revision}, {"projections", ran.projections}});
        });
    routes.addHandler("POST", base + "{id}/generate/", scope,
                      [s, id](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return generate(*s, request, caller, id(p));
                      });
}

}  // namespace nuvra::sandbox

#include "sandbox/reporting/runnable_report_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/files/file_category.h"
#include "sandbox/files/stored_files.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/report_document.h"
#include "sandbox/reporting/report_docx.h"
#include "sandbox/reporting/report_pdf.h"
#include "sandbox/reporting/report_run.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>

namespace nuvra::sandbox {

namespace runnable_reports {
namespace {

const char kReportViewRight[] = "laboratory.report.view";
const QStringList kReportLanguages{QStringLiteral("ar"), QStringLiteral("en")};

Json languagesJson() { return Json::array({"ar", "en"}); }

// An active template the caller may see, else 404.
ResourceRow runnableAsset(SandboxServer& server, const Caller& caller, const QString& id) {
    const auto row =
        server.resources().find(QLatin1String(document_studio_assets::kCollection), id, document_studio_assets::scopeOf(caller));
    if (!row || !document_studio_assets::visibleTo(row->document, caller) || !readBool(row->document, "isActive", true))
        throw ApiError::notFound(QStringLiteral("Report not found."));
    return *row;
}

Json summaryJson(const ResourceRow& row) {
    const Json& d = row.document;
    Json summary{{"reportUuid", toStdString(row.id)}, {"code", d.value("code", "")},
                 {"name", readObject(d, "name")},     {"description", readObject(d, "description")},
                 {"category", "DOCUMENT_STUDIO"},     {"applicationCode", d.value("applicationCode", "")},
                 {"revision", row.revision},          {"updatedAt", toStdString(row.updatedAt)}};
    if (d.contains("validationStatus")) summary["validationStatus"] = d["validationStatus"];
    return summary;
}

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

// The period of a body's "parameters": both bounds, readable, in order.
reporting::QueryWindow periodOf(const Json& parameters) {
    const QString from = readString(parameters, "date_from");
    const QString to = readString(parameters, "date_to");
    const QDateTime start = QDateTime::fromString(from, Qt::ISODateWithMs);
    const QDateTime end = QDateTime::fromString(to, Qt::ISODateWithMs);
    if (!start.isValid() || !end.isValid())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("parameters.date_from and parameters.date_to must be ISO 8601 dates."));
    if (start > end)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("parameters.date_from must not be after parameters.date_to."));
    return reporting::QueryWindow{from, to};
}

Json parametersOf(const Json& body) {
    const Json* parameters = findMember(body, "parameters");
    if (parameters == nullptr || !parameters->is_object())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("parameters must be an object."));
    return *parameters;
}

reporting::ReportRun run(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const Json& parameters,
                         const reporting::QueryWindow& window) {
    return reporting::runReport(server, caller, readObject(asset.document, "definitionJson"), window,
                                readObject(parameters, "queryParameters"));
}

Json artifactJson(const QString& fileUuid, const char* format, const char* mimeType, const QByteArray& content) {
    const QString path = QStringLiteral("/api/v1/files/attachments/") + fileUuid + QStringLiteral("/download/");
    return Json{{"fileUuid", toStdString(fileUuid)},
                {"format", format},
                {"mimeType", mimeType},
                {"sha256", QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString()},
                {"downloadPath", toStdString(path)}};
}

QString storeReportFile(SandboxServer& server, const Caller& caller, const QString& name, const QByteArray& content) {
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    insertStoredFile(server.database(), StoredFile{uuid, caller.tenant, caller.organization, QLatin1String(kReportFileCategory),
                                                   name, content, caller.user.id, caller.facility});
    return uuid;
}

HttpReply generate(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    security::requireRight(server, caller, QLatin1String(kReportViewRight));
    const ResourceRow asset = runnableAsset(server, caller, id);
    const Json body = request.jsonObjectBody();
    const Json parameters = parametersOf(body);
    const QString language = readString(body, "language");
    if (!kReportLanguages.contains(language))
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("language must be one of ar, en."));
    const reporting::QueryWindow window = periodOf(parameters);
    QElapsedTimer timer;
    timer.start();
    const reporting::ReportRun ran = run(server, caller, asset, parameters, window);
    const reporting::ReportDocument document =
        reporting::reportDocumentOf(ran, readObject(asset.document, "name"), language, window.from, window.to);
    const QByteArray pdf = reporting::reportPdf(document);
    const QByteArray docx = reporting::reportDocx(document);
    if (pdf.isEmpty() || docx.isEmpty())
        throw ApiError(500, QStringLiteral("GENERATION_FAILED"), QStringLiteral("The report could not be drawn."));
    const QString code = readString(asset.document, "code", QStringLiteral("report"));
    const QString pdfUuid = storeReportFile(server, caller, code + QStringLiteral(".pdf"), pdf);
    const QString docxUuid = storeReportFile(server, caller, code + QStringLiteral(".docx"), docx);
    return HttpReply::envelope(Json{
        {"executionUuid", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
        {"status", "SUCCEEDED"},
        {"artifacts",
         {{"pdf", artifactJson(pdfUuid, "pdf", "application/pdf", pdf)},
          {"docx",
           artifactJson(docxUuid, "docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", docx)}}},
        {"rowCount", ran.rowCount},
        {"durationMs", timer.elapsed()}});
}

}  // namespace
}  // namespace runnable_reports

using namespace runnable_reports;

void registerRunnableReportEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/reporting/reports/");
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    SandboxServer* s = &server;
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", base, scope, [s](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        security::requireRight(*s, caller, QLatin1String(kReportViewRight));
        const QString application = request.queryValue(QStringLiteral("applicationCode")).value_or(QString());
        ListQuery query;
        query.collection = QLatin1String(document_studio_assets::kCollection);
        query.scope = document_studio_assets::scopeOf(caller);
        query.limit = 1000;
        Json reports = Json::array();
        for (const ResourceRow& row : s->resources().list(query).rows) {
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
            const Json parameters = parametersOf(request.jsonObjectBody());
            const reporting::ReportRun ran = run(*s, caller, asset, parameters, periodOf(parameters));
            return HttpReply::envelope(
                Json{{"reportUuid", toStdString(asset.id)}, {"revision", asset.revision}, {"projections", ran.projections}});
        });
    routes.addHandler("POST", base + "{id}/generate/", scope,
                      [s, id](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return generate(*s, request, caller, id(p));
                      });
}

}  // namespace nuvra::sandbox

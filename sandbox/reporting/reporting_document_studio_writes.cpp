#include "sandbox/reporting/reporting_document_studio_writes.h"

#include "sandbox/api_error.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

namespace assets = document_studio_assets;

constexpr qint64 kMaxTemplateBody = 5 * 1024 * 1024;

ApiError invalidTemplate(const QString& message) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message); }

Json requiredLabels(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end()) return Json::object();
    if (!found->is_object()) throw invalidTemplate(QStringLiteral("The %1 must be an object of texts.").arg(QLatin1String(key)));
    for (const auto& [language, text] : found->items()) {
        if (!text.is_string())
            throw invalidTemplate(QStringLiteral("The %1 must be an object of texts.").arg(QLatin1String(key)));
    }
    return *found;
}

Json requiredDefinition(const Json& body) {
    const auto found = body.find("definition");
    if (found == body.end() || !found->is_object()) throw invalidTemplate(QStringLiteral("The definition must be an object."));
    return *found;
}

ResourceRow writableTemplate(SandboxServer& server, const QString& id, const Caller& caller) {
    const auto row = server.resources().find(QLatin1String(assets::kCollection), id, assets::scopeOf(caller));
    if (!row || !assets::visibleTo(row->document, caller)) throw ApiError::notFound(QStringLiteral("Report template not found."));
    return *row;
}

// The caller must have read exactly this state; an empty hash matches none.
void requireUnchanged(const ResourceRow& row, const Json& body) {
    if (!row.document.value("isActive", true))
        throw ApiError(409, QStringLiteral("REPORT_DEACTIVATED"), QStringLiteral("The report template is deactivated."));
    const auto revision = body.find("expectedRevision");
    const auto hash = body.find("expectedDefinitionHash");
    const bool same = revision != body.end() && revision->is_number_integer() && revision->get<qint64>() == row.revision &&
                      hash != body.end() && hash->is_string() &&
                      QString::fromStdString(hash->get<std::string>()) ==
                          assets::definitionHash(row.document.value("definitionJson", Json::object()));
    if (!same) {
        throw ApiError(409, QStringLiteral("REPORT_CHANGED"), QStringLiteral("The report template was changed by someone else."),
                       Json{{"revision", row.revision}});
    }
}

HttpReply created(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    const QString code = QString::fromStdString(body.value("code", std::string())).trimmed();
    if (code.isEmpty()) throw invalidTemplate(QStringLiteral("The code is required."));
    const std::string visibility = body.value("visibility", std::string("PRIVATE"));
    if (visibility != "PRIVATE" && visibility != "APPLICATION_SHARED")
        throw invalidTemplate(QStringLiteral("The visibility must be PRIVATE or APPLICATION_SHARED."));
    ResourceRow row;
    row.collection = QLatin1String(assets::kCollection);
    row.tenant = caller.tenant;
    row.organization = caller.organization;
    row.document = Json{{"code", code.toStdString()},
                        {"name", requiredLabels(body, "name")},
                        {"description", requiredLabels(body, "description")},
                        {"applicationCode", body.value("applicationCode", std::string())},
                        {"visibility", visibility},
                        {"definitionJson", requiredDefinition(body)},
                        {"isActive", true},
                        {"owner", caller.user.id.toStdString()}};
    return HttpReply::envelope(assets::assetJson(server.resources().insert(row)), 201);
}

HttpReply patched(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const Json body = request.jsonObjectBody();
    const ResourceRow row = writableTemplate(server, id, caller);
    requireUnchanged(row, body);
    Json document = row.document;
    if (body.contains("name")) document["name"] = requiredLabels(body, "name");
    if (body.contains("description")) document["description"] = requiredLabels(body, "description");
    if (body.contains("definition")) document["definitionJson"] = requiredDefinition(body);
    return HttpReply::envelope(assets::assetJson(server.resources().update(row, document)));
}

HttpReply deactivated(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const Json body = request.jsonObjectBody();
    const ResourceRow row = writableTemplate(server, id, caller);
    requireUnchanged(row, body);
    Json document = row.document;
    document["isActive"] = false;
    return HttpReply::envelope(assets::assetJson(server.resources().update(row, document)));
}

}  // namespace

void registerDocumentStudioAssetWrites(SandboxServer& server) {
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    const QString base = QStringLiteral("/api/v1/reporting/document-studio/");
    const QString one = base + QStringLiteral("{id}/");
    server.routes().addHandler(
        "POST", base, scope,
        [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            return created(server, request, caller);
        },
        kMaxTemplateBody);
    server.routes().addHandler(
        "PATCH", one, scope,
        [&server](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            return patched(server, request, caller, params.value(QStringLiteral("id")));
        },
        kMaxTemplateBody);
    server.routes().addHandler("DELETE", one, scope,
                               [&server](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                                   return deactivated(server, request, caller, params.value(QStringLiteral("id")));
                               });
}

}  // namespace nuvra::sandbox

#include "sandbox/reporting/reporting_document_studio_writes.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/reporting/document_definition_check.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/studio_body_fields.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/record_rights.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

namespace assets = document_studio_assets;

constexpr qint64 kMaxTemplateBody = 5 * 1024 * 1024;

ApiError invalidTemplate(const QString& message, const char* field) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message, Json{{"field", field}});
}

QString textField(const Json& body, const char* key, const QString& fallback = QString()) {
    return reporting::studioTextField(body, key, fallback);
}

Json requiredLabels(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end()) return Json::object();
    const QString message = QStringLiteral("The %1 must be an object of texts.").arg(QLatin1String(key));
    if (!found->is_object()) throw invalidTemplate(message, key);
    for (const auto& [language, text] : found->items()) {
        if (!text.is_string()) throw invalidTemplate(message, key);
    }
    return *found;
}

Json requiredDefinition(const Json& body) {
    const auto found = body.find("definition");
    if (found == body.end() || !found->is_object())
        throw invalidTemplate(QStringLiteral("The definition must be an object."), "definition");
    reporting::requireCanonicalDefinition(*found);
    return *found;
}

ResourceRow writableTemplate(SandboxServer& server, const QString& id, const Caller& caller) {
    const auto row = server.resources().find(QLatin1String(assets::kCollection), id, assets::scopeOf(caller));
    // Outside its place it is not found; a reader there without the right is refused; another's private one is not found.
    if (!row || !security::holdsWhereRecordLives(server, caller, *row, QStringLiteral("laboratory.report.view")))
        throw ApiError::notFound(QStringLiteral("Report template not found."));
    if (!security::holdsWhereRecordLives(server, caller, *row, QStringLiteral("laboratory.report.template")))
        throw ApiError::forbidden(QStringLiteral("Missing right laboratory.report.template where the template lives."));
    if (!assets::readableBy(server, *row, caller)) throw ApiError::notFound(QStringLiteral("Report template not found."));
    return *row;
}

// The caller must have read exactly this state; an empty hash matches none.
void requireUnchanged(const ResourceRow& row, const Json& body) {
    if (!row.document.value("isActive", true))
        throw ApiError(409, QStringLiteral("REPORT_DEACTIVATED"), QStringLiteral("The report template is deactivated."));
    // Absent expectations match no state; present ones must be of their type.
    const auto revision = body.find("expectedRevision");
    if (revision != body.end() && !revision->is_number_integer())
        throw invalidTemplate(QStringLiteral("The expectedRevision must be an integer."), "expectedRevision");
    const QString hash = textField(body, "expectedDefinitionHash");
    const bool same = revision != body.end() && revision->get<qint64>() == row.revision &&
                      hash == assets::definitionHash(row.document.value("definitionJson", Json::object()));
    if (!same) {
        throw ApiError(409, QStringLiteral("REPORT_CHANGED"), QStringLiteral("The report template was changed by someone else."),
                       Json{{"revision", row.revision}});
    }
}

HttpReply created(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    const QString code = textField(body, "code").trimmed();
    if (code.isEmpty()) throw invalidTemplate(QStringLiteral("The code is required."), "code");
    const QString visibility = textField(body, "visibility", QStringLiteral("PRIVATE"));
    if (visibility != QLatin1String("PRIVATE") && visibility != QLatin1String("APPLICATION_SHARED"))
        throw invalidTemplate(QStringLiteral("The visibility must be PRIVATE or APPLICATION_SHARED."), "visibility");
    const QString application = textField(body, "applicationCode");
    ResourceRow row = rowForCaller(caller, assets::kCollection,
                                   Json{{"code", code.toStdString()},
                                        {"name", requiredLabels(body, "name")},
                                        {"description", requiredLabels(body, "description")},
                                        {"applicationCode", toStdString(application)},
                                        {"visibility", toStdString(visibility)},
                                        {"definitionJson", requiredDefinition(body)},
                                        {"isActive", true},
                                        {"owner", caller.user.id.toStdString()}},
                                   caller.facility);  // made where the request works, read there only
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
    server.routes().addHandler("POST", base, scope, serverCall(server, created), kMaxTemplateBody);
    server.routes().addHandler("PATCH", one, scope, serverCall(server, patched, "id"), kMaxTemplateBody);
    server.routes().addHandler("DELETE", one, scope, serverCall(server, deactivated, "id"));
}

}  // namespace nuvra::sandbox

/*
 * Serves three POST routes that preview an unsaved binding, validate a binding, and preview a
 * saved query. Each handler checks the view right first and only then reads the body or looks up a
 * row. Both previews end in runSemanticQuery with the caller's row scope, the body's window and
 * parameter values, and the declared parameters of the binding or of the saved document. They
 * differ in the reply: the unsaved preview wraps its block under "main", the saved one flattens it
 * into status and data.
 */
#include "sandbox/reporting/reporting_preview_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/reporting/reporting_preview_switches.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox {

namespace {

const char kViewRight[] = "laboratory.report.view";

// The laboratory rows a caller may query: its own tenant, organization and facility.
ResourceScope rowsScope(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, caller.facility, std::nullopt};
}

reporting::QueryWindow windowOf(const Json& body) {
    return reporting::QueryWindow{readString(body, "date_from"), readString(body, "date_to")};
}

// A missing entry, null or a list gives an empty object, so the engine is always handed an object
// to look codes up in.
Json parameterValuesOf(const Json& body) {
    const Json values = body.value("parameter_values", Json::object());
    return values.is_object() ? values : Json::object();
}

// A binding that the engine refuses still answers 200, with the error inside the block, so a
// client has to read the block's status.
HttpReply previewBinding(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    security::requireRight(server, caller, QLatin1String(kViewRight));
    const Json body = request.jsonObjectBody();
    const Json binding = body.value("query_binding_v2", Json());
    // An unsaved binding's own declared parameters give the defaults of its "{{code}}" values.
    const Json declared = binding.is_object() ? binding.value("parameters", Json::array()) : Json::array();
    const reporting::QueryRun run = reporting::runSemanticQuery(
        server.database(), rowsScope(caller), binding,
        reporting::QueryInputs{
            .window = windowOf(body), .parameterValues = parameterValuesOf(body), .declaredParameters = declared});
    // The block sits under the name "main" because the reply is shaped as a map of block results.
    return HttpReply::envelope(Json{{"blockResults", {{"main", run.block}}}});
}

HttpReply validateBinding(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    security::requireRight(server, caller, QLatin1String(kViewRight));
    return HttpReply::envelope(reporting::validateSemanticQuery(request.jsonObjectBody().value("query_binding_v2", Json())));
}

// Inside the envelope: bare, {status, data} would itself read as one.
HttpReply previewSaved(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    security::requireRight(server, caller, QLatin1String(kViewRight));
    // The saved query is looked up by tenant and organization without a facility, so one query
    // serves several facilities. The rows it reads are still narrowed to the caller's facility
    // through rowsScope below.
    const auto row = server.resources().find(QLatin1String(reporting::kSavedQueries), id,
                                             ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt});
    // A missing query and one the caller may not read give the same 404, so the answer does not
    // tell whether the id exists.
    if (!row || !reporting::savedQueryReadable(server, caller, *row))
        throw ApiError::notFound(QStringLiteral("Saved query not found."));
    // Stands before the run, so a refusal here costs no query.
    reporting::refuseWhenTimedOut(row->document);
    const Json body = request.jsonObjectBody();
    const reporting::QueryRun run = reporting::runSemanticQuery(
        server.database(), rowsScope(caller), row->document.value("queryBinding", Json()),
        reporting::QueryInputs{.window = windowOf(body),
                               .parameterValues = parameterValuesOf(body),
                               .declaredParameters = row->document.value("parameters", Json::array())});
    Json data = run.block["data"];
    data["metadata"] = run.metadata;
    // This reply has no block of its own, so the error moves into data; otherwise a failed run
    // would show its status without the reason.
    if (run.block.contains("error")) data["error"] = run.block["error"];
    return HttpReply::envelope(Json{{"status", run.block["status"]}, {"data", std::move(data)}});
}

}  // namespace

void registerReportingPreviewEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    const QString queries = QStringLiteral("/api/v1/reporting/queries/");
    ScopeRule scope = ScopeRule::facilityWide();
    // The tenant is made mandatory here because the handlers build their resource scopes from it.
    scope.tenant = ScopeRule::Need::Required;
    routes.addHandler("POST", queries + "preview/", scope, serverCall(server, previewBinding));
    routes.addHandler("POST", queries + "validate/", scope, serverCall(server, validateBinding));
    // The "id" argument names the path placeholder whose text reaches previewSaved as its last
    // parameter. The extra path segment keeps this route apart from "preview/".
    routes.addHandler("POST", queries + "{id}/preview/", scope, serverCall(server, previewSaved, "id"));
}

}  // namespace nuvra::sandbox

/*
 * Answers the document registry calls for numbering schemes, bindings and the ledger. Registration
 * seeds the demo data and ties each route to a handler in the unnamed namespace. A handler first
 * refuses a foreign tenant_id where the call can carry one, then checks the manage right, and only
 * then reads or writes with the caller's own tenant and organization. Refusals are thrown as
 * ApiError, while results leave as an envelope; the three lists share one paging helper.
 */
#include "sandbox/document_registry/document_registry_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/document_registry/document_registry_seed.h"
#include "sandbox/document_registry/numbering_bindings.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/document_registry/official_ledger.h"
#include "sandbox/paged_json.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox::document_registry {

namespace {

// The right behind every numbering registry screen.
const QString kManageRight = QStringLiteral("organization.manage");

// Returns the error instead of throwing it, so each check keeps a visible throw. A foreign
// tenant_id and a caller without a tenant both end in this same 403.
ApiError otherTenant() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("tenant_id names a tenant outside your memberships."));
}

// The tenant is the caller's (checked by the route's scope); a tenant id in
// the query or the body may only repeat it.
void requireOwnTenant(const Caller& caller, const std::optional<QString>& named) {
    // A missing tenant_id and an empty one, as in "?tenant_id=", both count as not named and pass.
    // Another value must equal the caller's tenant exactly, case included.
    if (named && !named->isEmpty() && *named != caller.tenant) throw otherTenant();
}

// The handlers pass caller.tenant on as the scope of their reads and writes, so it must not be
// empty once this returns. That is why the tenant is tested before the right.
void requireManager(SandboxServer& server, const Caller& caller) {
    if (caller.tenant.isEmpty()) throw otherTenant();
    security::requireRight(server, caller, kManageRight);
}

// One page of a query in the envelope the registry's lists share.
template <typename Record>
HttpReply pagedReply(SandboxServer& server, const SandboxRequest& request, ListQuery query, Record record) {
    // The query arrives by value, so setting the window here leaves the caller's copy alone. The
    // record argument is any callable that turns a row into Json, a plain function or a lambda.
    const qint64 page = security::positiveQuery(request, QStringLiteral("page"), 1, 100000);
    const qint64 pageSize = security::positiveQuery(request, QStringLiteral("page_size"), 20, 100);
    query.limit = int(pageSize);
    // Page 2 with a size of 10 skips (2 - 1) * 10 = 10 rows. With page at most 100000 and the size
    // at most 100 the offset stays below 10,000,000, so narrowing it to int loses nothing.
    query.offset = int((page - 1) * pageSize);
    const ListResult result = server.resources().list(query);
    Json items = Json::array();
    for (const ResourceRow& row : result.rows) items.push_back(record(row));
    // The total counts the matches of the whole query, not the rows of this page: page 2 of 12
    // rows at size 10 holds 2 items and still reports 12.
    return HttpReply::envelope(pagedJson(std::move(items), result.total, page, pageSize));
}

// A parameter that is missing, empty or only spaces comes back as the same empty text, which the
// filters read as "not set".
QString queryText(const SandboxRequest& request, const char* name) {
    return request.queryValue(QString::fromLatin1(name)).value_or(QString()).trimmed();
}

HttpReply listSchemes(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireOwnTenant(caller, request.queryValue(QStringLiteral("tenant_id")));
    requireManager(server, caller);
    ListQuery query;
    query.collection = QLatin1String(schemesCollection);
    query.scope.tenant = caller.tenant;
    query.scope.organization = caller.organization;
    query.searchPaths = {QStringLiteral("$.code"), QStringLiteral("$.name")};
    query.searchText = queryText(request, "search");
    // The condition is added only for a policy that was really given; an empty one would otherwise
    // be compared with the stored values. It narrows the result together with the search text.
    if (const QString policy = queryText(request, "reset_policy"); !policy.isEmpty()) {
        query.conditions.push_back({QStringLiteral("$.reset_policy"), policy});
    }
    // Paging by offset needs a fixed order, or a row could show up on two pages or on none.
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    return pagedReply(server, request, query, &schemeRecord);
}

HttpReply listBindings(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireOwnTenant(caller, request.queryValue(QStringLiteral("tenant_id")));
    requireManager(server, caller);
    ListQuery query;
    query.collection = QLatin1String(bindingsCollection);
    query.scope.tenant = caller.tenant;
    query.scope.organization = caller.organization;
    query.searchPaths = {QStringLiteral("$.document_type_code")};
    // The type filter goes through the search text and not through a condition, so it matches
    // parts of a code and ignores case: "memo" finds codes that contain MEMO.
    query.searchText = queryText(request, "document_type_code");
    query.order = ListQuery::Order{QStringLiteral("$.document_type_code"), false};
    return pagedReply(server, request, query, [&server](const ResourceRow& row) { return bindingRecord(server, row); });
}

HttpReply listLedger(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireOwnTenant(caller, request.queryValue(QStringLiteral("tenant_id")));
    requireManager(server, caller);
    // The facility comes from the caller and not from a query parameter, so the facility the
    // caller acts in narrows the ledger by itself.
    const LedgerFilter filter{queryText(request, "search"), queryText(request, "direction"), queryText(request, "status"),
                              caller.facility};
    return pagedReply(server, request, ledgerQuery(caller.tenant, caller.organization, filter), &ledgerRecord);
}

std::optional<QString> bodyTenant(const Json& body) {
    const Json* tenant = findMember(body, "tenant_id");
    // A missing member means that no tenant was named. One that is present but not a text, such as
    // 7, must stop here, because the read below can only take a text.
    if (tenant && !tenant->is_string()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("tenant_id must be a text."));
    }
    return tenant ? std::optional<QString>(toQString(tenant->get<std::string>())) : std::nullopt;
}

HttpReply createBindingReply(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    requireOwnTenant(caller, bodyTenant(body));
    requireManager(server, caller);
    // The missing scope id is filled in from the caller's organization or facility before the
    // binding is created, so the check for a second active binding sees the scope that gets
    // stored.
    const ResourceRow created = createBinding(server, {caller.tenant, caller.organization},
                                              inCallersScope(readBindingDraft(body), caller.organization, caller.facility));
    return HttpReply::envelope(bindingRecord(server, created), 201);
}

HttpReply updateBindingReply(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    const Json body = request.jsonObjectBody();
    requireOwnTenant(caller, bodyTenant(body));
    requireManager(server, caller);
    const Json* active = findMember(body, "is_active");
    // The flag is required and must be a real boolean. A missing member or the text "yes" gives
    // 400 instead of being taken for one of the two states.
    if (!active || !active->is_boolean()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("is_active must be true or false."),
                                   Json{{"field", "is_active"}});
    }
    const ResourceRow updated = setBindingActive(server, {caller.tenant, caller.organization}, id, active->get<bool>());
    return HttpReply::envelope(bindingRecord(server, updated));
}

HttpReply createSchemeReply(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    requireOwnTenant(caller, bodyTenant(body));
    requireManager(server, caller);
    const ResourceRow created = createScheme(server, {caller.tenant, caller.organization}, readSchemeDraft(body));
    return HttpReply::envelope(schemeRecord(created), 201);
}

// The call reads nothing from a body, so there is no tenant_id to compare. The caller's tenant
// goes along with the version id, and another tenant's version is answered as not found.
HttpReply publishReply(SandboxServer& server, const Caller& caller, const QString& versionId) {
    requireManager(server, caller);
    return HttpReply::envelope(publishVersion(server, {caller.tenant, caller.organization}, versionId));
}

}  // namespace

void registerDocumentRegistryEndpoints(SandboxServer& server) {
    // Seeding comes before the routes are added, so the demo records are in place when the first
    // call arrives.
    seedDocumentRegistryDemo(server);
    security::addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/document-registry/schemes/"),
                               serverCall(server, listSchemes));
    security::addSecurityRoute(server, QStringLiteral("POST"), QStringLiteral("/api/v1/document-registry/schemes/"),
                               serverCall(server, createSchemeReply));
    // The name handed to serverCall has to match the placeholder in the path, since that part of
    // the path becomes the handler's last argument.
    security::addSecurityRoute(server, QStringLiteral("POST"),
                               QStringLiteral("/api/v1/document-registry/scheme-versions/{version_id}/publish/"),
                               serverCall(server, publishReply, "version_id"));
    security::addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/document-registry/bindings/"),
                               serverCall(server, listBindings));
    security::addSecurityRoute(server, QStringLiteral("POST"), QStringLiteral("/api/v1/document-registry/bindings/"),
                               serverCall(server, createBindingReply));
    security::addSecurityRoute(server, QStringLiteral("PATCH"),
                               QStringLiteral("/api/v1/document-registry/bindings/{binding_id}/"),
                               serverCall(server, updateBindingReply, "binding_id"));
    security::addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/document-registry/ledger/"),
                               serverCall(server, listLedger));
}

}  // namespace nuvra::sandbox::document_registry

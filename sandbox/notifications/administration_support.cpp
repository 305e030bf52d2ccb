/*
 * Shared groundwork for the notification administration handlers: it registers their routes, reads
 * records within the managed organization and checks request bodies. A request passes through
 * managingCaller first, and the narrowed caller it yields is what findManaged and listManaged use
 * as their scope. Refusals are thrown as ApiError.
 */
#include "sandbox/notifications/administration_support.h"

#include "sandbox/notifications/notification_administration.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::notifications {

void addAdministrationRoute(SandboxServer& server, const QString& method, const QString& path, HandlerFn handler) {
    // The stored handler keeps this pointer, so the server must outlive its route table.
    SandboxServer* s = &server;
    server.routes().addHandler(method, path, administrationScope(),
                               [s, handler = std::move(handler)](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                                   // Evaluated on each request before the handler runs, so the
                                   // handler never sees the caller as it first arrived.
                                   return handler(r, managingCaller(*s, c), p);
                               });
}

ResourceRow findManaged(SandboxServer& server, const char* collection, const QString& id, const Caller& caller) {
    auto row = server.resources().find(QLatin1String(collection), id,
                                       ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt});
    // A record of another organization and a missing one give the same answer, so the caller can't
    // tell that the id is in use elsewhere.
    if (!row) throw ApiError::notFound();
    return *row;
}

std::vector<ResourceRow> listManaged(SandboxServer& server, const char* collection, const Caller& caller,
                                     const QString& orderField, const std::optional<QString>& parent) {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope = ResourceScope{caller.tenant, caller.organization, std::nullopt, parent};
    query.order = ListQuery::Order{ResourceStore::jsonPathFor(orderField), false};
    // At most 1000 rows come back, in one call without paging.
    query.limit = 1000;
    return server.resources().list(query).rows;
}

void requireTenantWideAdministrator(SandboxServer& server, const Caller& caller) {
    if (!security::isTenantWideAdministrator(server, caller)) {
        throw ApiError::forbidden(QStringLiteral("Only a tenant-wide administrator manages GLOBAL templates."));
    }
}

// Builds the error without throwing it; the caller has to write `throw conflict(...)`.
ApiError conflict(const QString& code, const QString& message) { return ApiError(409, code, message); }

// A missing member, a non-text one and one made of blanks are refused alike. The result is
// trimmed, so "  x " gives "x".
QString requiredText(const Json& body, const char* key) {
    const Json* member = findMember(body, key);
    if (member == nullptr || !member->is_string() || toQString(member->get<std::string>()).trimmed().isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("%1 is required.").arg(QLatin1String(key)),
                                   Json{{"field", key}});
    }
    return toQString(member->get<std::string>()).trimmed();
}

Json objectMember(const Json& body, const char* key, const Json& fallback) {
    const Json* member = findMember(body, key);
    if (member == nullptr) return fallback;
    // Arrays and plain values are refused too; the fallback itself is handed back unchecked.
    if (!member->is_object()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("%1 must be an object.").arg(QLatin1String(key)), Json{{"field", key}});
    }
    return *member;
}

}  // namespace nuvra::sandbox::notifications

#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/http_reply.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <functional>

namespace nuvra::sandbox::security {

using SecurityHandler = std::function<HttpReply(const SandboxRequest&, const Caller&, const PathParams&)>;

// Organization-wide routes; a facility header narrows the caller's scope.
ScopeRule securityScope();

// Adds a route whose 403 refusals are answered (not thrown), so the audit
// row written with the refusal is kept.
void addSecurityRoute(SandboxServer& server, const QString& method, const QString& path, SecurityHandler handler);

// A record of the caller's organization by id (404 otherwise).
ResourceRow rowInOrganization(SandboxServer& server, const char* collection, const Caller& caller, const QString& id);

// 403 with `refusal` unless the caller is granted the right that shows `screenCode`.
void requireScreen(SandboxServer& server, const Caller& caller, const QString& screenCode, const QString& refusal);

// A positive integer query value at most `max`; `fallback` when absent,
// 400 when not a positive integer.
qint64 positiveQuery(const SandboxRequest& request, const QString& name, qint64 fallback, qint64 max);

// The page a registry list asks for: "page" and "page_size" (ten, at most
// a hundred), read before anything else of the request.
struct PageAsked {
    qint64 page = 1;
    qint64 pageSize = 10;
};
PageAsked pageAsked(const SandboxRequest& request);
// That page of `count` items as {"results", "count"}; `itemAt` gives one.
HttpReply pageReply(const PageAsked& asked, size_t count, const std::function<Json(size_t index)>& itemAt);

// The audit events stored under `parentId` in `collection`, oldest first,
// each with its id, as {"results"}.
HttpReply auditTrailReply(SandboxServer& server, const char* collection, const QString& parentId);

// Text of a body member that must be a text when present (400 otherwise).
QString bodyText(const Json& body, std::string_view key, bool required = false);

}  // namespace nuvra::sandbox::security

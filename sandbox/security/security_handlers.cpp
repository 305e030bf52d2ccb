/*
 * Gives the security routes their shared parts: registration under one scope rule, the screen
 * check, readers for query and body values, and list and audit replies. The checks and readers
 * refuse by throwing ApiError; the wrapper made at registration turns a 403 into an ordinary reply
 * and lets other errors travel on. Paging takes two steps: the asked page is parsed and bounded,
 * then it selects the slice of items to build.
 */
#include "sandbox/security/security_handlers.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"

#include <algorithm>

namespace nuvra::sandbox::security {

ScopeRule securityScope() {
    return ScopeRule{true, ScopeRule::Need::Optional, ScopeRule::Need::Required, ScopeRule::Need::Optional, {}};
}

void addSecurityRoute(SandboxServer& server, const QString& method, const QString& path, SecurityHandler handler) {
    server.routes().addHandler(
        method, path, securityScope(),
        [handler = std::move(handler)](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            try {
                return handler(request, caller, params);
            } catch (const ApiError& refused) {
                if (refused.status() != 403) throw;
                return HttpReply::error(refused);
            }
        });
}

void requireScreen(SandboxServer& server, const Caller& caller, const QString& screenCode, const QString& refusal) {
    // Grants only: overrides and screen rules change what a person sees, not what he may do.
    const CatalogScreen* screen = findScreen(screenCode);
    // A code that is not in the catalog is refused like a missing right, and the null test must
    // come first because the right is read from the screen. A screen with an empty visibility
    // right passes, since holds accepts an empty permission.
    if (!screen || !accessAt(server, caller.user.id, caller.organization, caller.facility).holds(screen->visibilityPermission)) {
        throw ApiError::forbidden(refusal);
    }
}

qint64 positiveQuery(const SandboxRequest& request, const QString& name, qint64 fallback, qint64 max) {
    const auto text = request.queryValue(name);
    if (!text) return fallback;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    if (!ok || value < 1) {
        throw ApiError::badRequest(QStringLiteral("INVALID_QUERY"), name + QStringLiteral(" must be a positive integer."));
    }
    // Too large a value is lowered, not refused: page_size=500 gives 100, while page_size=0 gives
    // a 400.
    return std::min(value, max);
}

PageAsked pageAsked(const SandboxRequest& request) {
    const qint64 page = positiveQuery(request, QStringLiteral("page"), 1, 100000);
    return PageAsked{page, positiveQuery(request, QStringLiteral("page_size"), 10, 100)};
}

HttpReply pageReply(const PageAsked& asked, size_t count, const std::function<Json(size_t index)>& itemAt) {
    Json results = Json::array();
    // Pages count from 1: page 3 of size 10 covers indexes 20 to 29, and with 25 items it stops
    // after 24. A page past the end gives an empty list, with count still the full total.
    for (qint64 i = (asked.page - 1) * asked.pageSize; i < qint64(count) && i < asked.page * asked.pageSize; ++i) {
        results.push_back(itemAt(size_t(i)));
    }
    return HttpReply::json(Json{{"results", std::move(results)}, {"count", qint64(count)}});
}

HttpReply auditTrailReply(SandboxServer& server, const char* collection, const QString& parentId) {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope.parent = parentId;
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    query.limit = 500;
    Json results = Json::array();
    for (const ResourceRow& event : server.resources().list(query).rows) {
        Json item = event.document;
        item["id"] = toStdString(event.id);
        results.push_back(std::move(item));
    }
    return HttpReply::json(Json{{"results", std::move(results)}});
}

ResourceRow rowInOrganization(SandboxServer& server, const char* collection, const Caller& caller, const QString& id) {
    // The organization is part of the lookup, so an id of another organization gets the same 404
    // as an unknown one.
    const auto row = server.resources().find(QString::fromLatin1(collection), id,
                                             ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
    if (!row) throw ApiError::notFound();
    return *row;
}

QString bodyText(const Json& body, std::string_view key, bool required) {
    const Json* member = findMember(body, key);
    const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
    if (!member) {
        if (required) throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), name + QStringLiteral(" is required."));
        return {};
    }
    if (!member->is_string())
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), name + QStringLiteral(" must be a text."));
    // Trimming comes before the empty test, so a required text of only spaces is refused as
    // missing.
    const QString value = toQString(member->get_ref<const std::string&>()).trimmed();
    if (required && value.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), name + QStringLiteral(" is required."));
    }
    return value;
}

}  // namespace nuvra::sandbox::security

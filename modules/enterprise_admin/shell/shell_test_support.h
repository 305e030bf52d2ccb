#pragma once

// Shared by the frame tests: session contexts as the back end sends them.

#include "platform/common/json.h"
#include "platform/identity/runtime_context.h"

#include <QStringList>

namespace nuvra::shelltest {

// A context for `organizationId` listing `organizations`, with the tree
// codes in `allowed` allowed and those in `denied` denied for `reason`.
inline Json contextJson(const char* organizationId, const QStringList& organizations, const QStringList& allowed,
                        const QStringList& denied = {}, const char* reason = "ROLE_RULE", const char* status = "ACTIVE") {
    Json orgs = Json::array();
    for (const QString& id : organizations) orgs.push_back({{"id", id.toStdString()}, {"name", "Org " + id.toStdString()}});
    Json screens = Json::object();
    for (const QString& code : allowed) screens[code.toStdString()] = {{"decision", "ALLOW"}};
    for (const QString& code : denied) screens[code.toStdString()] = {{"decision", "DENY"}, {"reason", reason}};
    return Json{{"available_organizations", orgs},
                {"identity", {{"user_id", "u1"}, {"display_name", "Dana Admin"}}},
                {"session", {{"status", status}}},
                {"execution", {{"organization_id", organizationId}, {"tenant_id", "t1"}}},
                {"authorization", {{"active_role_id", "ORG_ADMIN"}, {"ui_access", {{"version", 1}, {"screens", screens}}}}}};
}

inline RuntimeContext context(const char* organizationId, const QStringList& organizations = {"o1", "o2"},
                              const QStringList& allowed = {}, const QStringList& denied = {}, const char* reason = "ROLE_RULE",
                              const char* status = "ACTIVE") {
    return RuntimeContext::fromJson(contextJson(organizationId, organizations, allowed, denied, reason, status), 1000);
}

}  // namespace nuvra::shelltest

#pragma once

#include "sandbox/sandbox_forward.h"
#include "sandbox/user_directory.h"

#include <QHash>
#include <QString>

namespace nuvra::sandbox {

class TokenStore;

// Organizations and facilities live in the resource store under these names.
inline constexpr const char* organizationsCollection = "organizations";
inline constexpr const char* facilitiesCollection = "facilities";

// Which parts of the scope a route needs and where they come from.
struct ScopeRule {
    enum class Need { Ignored, Optional, Required };
    bool authenticated = true;
    Need tenant = Need::Optional;        // X-Tenant-Id
    Need organization = Need::Required;  // X-Organization-Id
    Need facility = Need::Ignored;       // X-Facility-Id, or the path parameter below
    QString facilityPathParam;           // e.g. "facility_id" in ".../{facility_id}/..."

    static ScopeRule open() { return {false, Need::Ignored, Need::Ignored, Need::Ignored, {}}; }
    static ScopeRule userOnly() { return {true, Need::Ignored, Need::Ignored, Need::Ignored, {}}; }
    static ScopeRule organizationWide() { return {}; }
    static ScopeRule facilityWide() { return {true, Need::Optional, Need::Required, Need::Required, {}}; }
};

// The checked caller of a request: who, and inside which tenant,
// organization and facility (empty when the route ignores that part).
struct Caller {
    UserAccount user;
    QString tenant;
    QString organization;
    QString facility;
    QString roleCode;  // of the membership that granted the scope
};

// Bearer token check (401) and membership check of the scope the request
// names (403). Lookups that follow use Caller's scope only.
class AccessGuard {
public:
    AccessGuard(ResourceStore& resources, TokenStore& tokens, UserDirectory& users)
        : resources(resources), tokens(tokens), users(users) {}

    Caller authorize(const SandboxRequest& request, const ScopeRule& rule, const QHash<QString, QString>& pathParams = {}) const;

private:
    UserAccount authenticate(const SandboxRequest& request) const;

    ResourceStore& resources;
    TokenStore& tokens;
    UserDirectory& users;
};

}  // namespace nuvra::sandbox

#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox {

// The theme studio screen's right: theme packages and appearance policies
// are written by whoever holds it in the organization.
inline const QString kThemeManageRight = QStringLiteral("organization.manage");

// Theme packages of one organization: the current package JSON of each id,
// its published versions and the family's active version.
class ThemePackageStore {
public:
    static constexpr const char* collection = "theme_packages";

    explicit ThemePackageStore(SandboxServer& server) : server(server) {}

    Json list(const Caller& caller) const;
    Json item(const Caller& caller, const QString& id) const;  // 404 when unknown
    // The active version of the family, or the given version.
    Json publishedVersion(const Caller& caller, const QString& familyCode, const std::optional<QString>& version) const;
    struct Upserted {
        QString id;  // as stored: trimmed
        bool created = false;
    };
    Upserted upsert(const Caller& caller, const Json& body);
    Json publish(const Caller& caller, const QString& id, const Json& body);
    Json activate(const Caller& caller, const QString& id, const Json& body);
    Json restoreDraft(const Caller& caller, const QString& id, const Json& body);

    // For the demo seed: stores a package and publishes it as the family's
    // active version unless the id exists.
    // A demo family at its metadata's status ("published" or "draft"); once.
    void seed(const QString& tenantId, const QString& organizationId, const Json& packageJson);
    // Database files from before tenant-keyed rows: their rows get the tenant key.
    void keyRowsByTenant();

private:
    SandboxServer& server;
};

}  // namespace nuvra::sandbox

#pragma once

#include "platform/common/json.h"
#include "platform/theme/package/theme_metadata.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::theme {

// The repository's last good answers in the preference store, per tenant
// scope. Writes and reads never fail: a broken entry reads as none.
class ThemeL2Cache {
public:
    explicit ThemeL2Cache(std::shared_ptr<PreferenceStore> store);

    // The tenant id, or "global" when there is none.
    static QString scopeFor(const std::optional<QString>& tenantId);
    static QString catalogKey(const QString& scope);
    static QString entryKey(const QString& scope, const QString& name);

    void writeCatalog(const QString& scope, const std::vector<ThemePackage>& packages) const;
    // Only a catalog holding at least one readable package.
    std::optional<std::vector<ThemePackage>> readCatalog(const QString& scope) const;
    void writeEntry(const QString& scope, const QString& name, const Json& packageJson) const;
    std::optional<ThemePackage> readEntry(const QString& scope, const QString& name) const;

private:
    std::optional<Json> readJson(const QString& key) const;
    void writeJson(const QString& key, const Json& json) const;

    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace nuvra::theme

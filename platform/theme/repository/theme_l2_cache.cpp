/*
 * Keeps theme catalogs and single packages as JSON text in the preference store, under keys built
 * from a scope and, for single packages, a name. The public reads and writes go through readJson
 * and writeJson, and catch what parsing, conversion or the store throws. With a null store, reads
 * give none and writes do nothing.
 */
#include "platform/theme/repository/theme_l2_cache.h"

#include "platform/common/preference_store.h"

namespace nuvra::theme {

ThemeL2Cache::ThemeL2Cache(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) {}

// An empty id counts as no tenant, so the catalog key then ends in "global" and not in a bare dot.
QString ThemeL2Cache::scopeFor(const std::optional<QString>& tenantId) {
    return tenantId && !tenantId->isEmpty() ? *tenantId : QStringLiteral("global");
}

QString ThemeL2Cache::catalogKey(const QString& scope) { return QStringLiteral("nuvra.theme.l2_catalog.") + scope; }

QString ThemeL2Cache::entryKey(const QString& scope, const QString& name) {
    return QStringLiteral("nuvra.theme.l2_cache.") + scope + QLatin1Char('_') + name;
}

// The list is converted and dumped before the store is touched, so a failure there leaves the
// previously stored catalog in place.
void ThemeL2Cache::writeCatalog(const QString& scope, const std::vector<ThemePackage>& packages) const {
    try {
        Json list = Json::array();
        for (const ThemePackage& package : packages) list.push_back(package.toJson());
        writeJson(catalogKey(scope), list);
    } catch (...) {
    }
}

std::optional<std::vector<ThemePackage>> ThemeL2Cache::readCatalog(const QString& scope) const {
    try {
        const auto json = readJson(catalogKey(scope));
        if (!json || !json->is_array()) return std::nullopt;
        std::vector<ThemePackage> packages;
        // Items that aren't objects are skipped, so [{...}, 5] yields one package, but an
        // exception from fromJson gives up the whole catalog.
        for (const Json& item : *json) {
            if (item.is_object()) packages.push_back(ThemePackage::fromJson(item));
        }
        if (packages.empty()) return std::nullopt;
        return packages;
    } catch (...) {
        return std::nullopt;
    }
}

// The JSON is stored unchecked; readEntry later turns away anything but an object.
void ThemeL2Cache::writeEntry(const QString& scope, const QString& name, const Json& packageJson) const {
    try {
        writeJson(entryKey(scope, name), packageJson);
    } catch (...) {
    }
}

std::optional<ThemePackage> ThemeL2Cache::readEntry(const QString& scope, const QString& name) const {
    try {
        const auto json = readJson(entryKey(scope, name));
        if (!json || !json->is_object()) return std::nullopt;
        return ThemePackage::fromJson(*json);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<Json> ThemeL2Cache::readJson(const QString& key) const {
    if (!store_) return std::nullopt;
    const std::optional<QString> text = store_->getString(key);
    if (!text || text->isEmpty()) return std::nullopt;
    return parseJson(text->toUtf8());
}

void ThemeL2Cache::writeJson(const QString& key, const Json& json) const {
    if (store_) store_->setString(key, QString::fromStdString(json.dump()));
}

}  // namespace nuvra::theme

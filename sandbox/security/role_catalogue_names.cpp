/*
 * Gives a role's name in four languages from a table built out of the packaged catalogs, using the
 * stored name wherever a translation is absent.
 */
#include "sandbox/security/role_catalogue_names.h"

#include "sandbox/i18n/i18n_catalog_service.h"

#include <QHash>

namespace nuvra::sandbox::security {

namespace {

// Role code -> language -> name, read once from the catalogs the stand-in serves.
const QHash<QString, QHash<QString, std::string>>& catalogueNames() {
    // Built on the first call and kept for the life of the process.
    static const auto names = [] {
        QHash<QString, QHash<QString, std::string>> byCode;
        const I18nCatalogService catalogs = I18nCatalogService::fromDefaultSource();
        for (const auto& bundle : catalogs.bundles()) {
            // With exceptions turned off, bad JSON yields a value that is not an object, so that
            // bundle is skipped and the others still load.
            const Json catalog = Json::parse(bundle.bytes.toStdString(), nullptr, false);
            const Json* platform = catalog.is_object() ? findMember(catalog, "namespaces") : nullptr;
            if (platform) platform = findMember(*platform, "platform");
            if (!platform || !platform->is_object()) continue;
            for (const auto& [key, value] : platform->items()) {
                if (key.rfind("role_", 0) != 0 || !value.is_string()) continue;
                // Key "role_TEACHER" is filed under "TEACHER". The lookup upper-cases the code, so
                // only keys with an upper-case remainder can match.
                byCode[QString::fromStdString(key.substr(5))][bundle.language] = value.get<std::string>();
            }
        }
        return byCode;
    }();
    return names;
}

}  // namespace

Json roleNamesByLanguage(const QString& code, const std::string& storedName, const std::string& prefix) {
    const QHash<QString, std::string> named = catalogueNames().value(code.toUpper());
    Json out = Json::object();
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        out[prefix + "_" + language] = named.value(QString::fromLatin1(language), storedName);
    }
    return out;
}

}  // namespace nuvra::sandbox::security

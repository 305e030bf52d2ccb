/*
 * Derives the back end's addresses from a single origin, taken from the environment after trimming
 * or else from the built-in default. Trailing slashes go before a path is appended, so joining
 * never doubles the slash.
 */
#include "core/config/nuvra_app_config.h"

#include <QtGlobal>

namespace nuvra {

namespace {
constexpr char kDefaultOrigin[] = "https://api.nuvra.app";
}

QString NuvraAppConfig::defaultOrigin() { return QString::fromLatin1(kDefaultOrigin); }

QString NuvraAppConfig::followBrowserHost() {
    const QString configured = qEnvironmentVariable(kApiOriginVariable).trimmed();
    return configured.isEmpty() ? defaultOrigin() : configured;
}

QString NuvraAppConfig::withoutTrailingSlash(const QString& text) {
    // `end` is the length to keep: "a/b//" stops at 3 and leaves "a/b", while "///" reaches 0 and
    // gives empty text.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u'/') --end;
    return text.left(end);
}

QString NuvraAppConfig::apiBaseUrl() { return withoutTrailingSlash(followBrowserHost()); }

QString NuvraAppConfig::identityApiBaseUrl() { return apiBaseUrl() + QStringLiteral("/api/v1/identity"); }

QString NuvraAppConfig::i18nBaseUrl() {
    const QString base = apiBaseUrl();
    if (base.startsWith(QLatin1String("http"))) return base + QStringLiteral("/i18n");
    return withoutTrailingSlash(defaultOrigin()) + QStringLiteral("/i18n");
}

}  // namespace nuvra

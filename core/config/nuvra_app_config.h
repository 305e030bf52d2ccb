#pragma once

#include <QString>

namespace nuvra {

// Where the back end is. The API origin is a deployment setting read from
// the environment variable NUVRA_API_ORIGIN; every getter is computed on
// each call.
class NuvraAppConfig {
public:
    // The configured origin without trailing "/".
    static QString apiBaseUrl();
    static QString identityApiBaseUrl();  // apiBaseUrl() + "/api/v1/identity"
    // apiBaseUrl() + "/i18n" for an http(s) origin, else the default origin's.
    static QString i18nBaseUrl();

    // The origin used when the deployment names none.
    static QString defaultOrigin();
    // The configured origin as given (the default when unset or blank).
    static QString followBrowserHost();
    // `text` with every trailing "/" removed; nothing else changes.
    static QString withoutTrailingSlash(const QString& text);
};

inline constexpr char kApiOriginVariable[] = "NUVRA_API_ORIGIN";

}  // namespace nuvra

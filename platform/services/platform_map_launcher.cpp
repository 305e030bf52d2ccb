/*
 * Builds web map addresses and hands them to a replaceable opener. Address and coordinate requests
 * are turned into a query, joined to the configured origin by searchUrl() and passed to open(); a
 * complete map address skips the query step. Both routes end in open(), which checks the scheme
 * before the opener is called.
 */
#include "platform/services/platform_map_launcher.h"

#include "platform/common/numbers.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/common/url_safety.h"
#include "platform/logging/nuvra_logger.h"

#include <QUrl>

#include <optional>

namespace nuvra {

namespace {

// An empty opener means that the desktop one is created on demand. An unset origin means that the
// environment variable is read, while an origin set to an empty string overrides it.
struct LauncherState {
    std::shared_ptr<ExternalOpener> opener;
    std::optional<QString> origin;
};

LauncherState& state() {
    static LauncherState launcher;
    return launcher;
}

ExternalOpener& opener() {
    auto& launcher = state();
    if (!launcher.opener) launcher.opener = std::make_shared<DesktopExternalOpener>();
    return *launcher.opener;
}

// The scheme check comes first, so a refused address neither reaches nor creates an opener. A
// std::exception from the opener is logged and becomes false.
bool open(const QUrl& url) {
    try {
        if (!isHttpUrl(url)) return false;
        return opener().openUrl(url);
    } catch (const std::exception& error) {
        NuvraLogger::warning(QStringLiteral("[MAP_LAUNCHER] could not open a map: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// As encodeURIComponent: everything but letters, digits and -_.!~*'() is encoded.
QString uriComponent(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "!~*'()")); }

bool openSearch(const QString& query) {
    const QString address = PlatformMapLauncher::searchUrl(query);
    if (address.isEmpty()) {
        NuvraLogger::warning(QStringLiteral("[MAP_LAUNCHER] no web map service is configured (NUVRA_MAP_ORIGIN)"));
        return false;
    }
    return open(QUrl(address));
}

}  // namespace

QString PlatformMapLauncher::mapOrigin() {
    QString origin = state().origin ? *state().origin : qEnvironmentVariable(kMapOriginVariable);
    origin = origin.trimmed();
    while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
    return isHttpUrl(origin) ? origin : QString();
}

QString PlatformMapLauncher::searchUrl(const QString& query) {
    const QString origin = mapOrigin();
    if (origin.isEmpty()) return {};
    return origin + QStringLiteral("/maps/search/?api=1&query=") + query;
}

bool PlatformMapLauncher::openAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return false;
    return openSearch(uriComponent(trimmed));
}

// Latitude comes first, then longitude, then the optional label in parentheses: 33.3 and 44 give
// "33.3,44.0".
bool PlatformMapLauncher::openCoordinates(const QString& label, double latitude, double longitude) {
    QString query = shortestNumberTextWithPoint(latitude) + QLatin1Char(',') + shortestNumberTextWithPoint(longitude);
    // A "#" or "&" in a place name would otherwise end or split the query.
    if (!label.isEmpty()) query += QLatin1Char('(') + uriComponent(label) + QLatin1Char(')');
    return openSearch(query);
}

bool PlatformMapLauncher::openMapUrl(const QString& url) {
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty()) return false;
    // StrictMode reports malformed text as invalid, where QUrl's default mode would try to repair
    // it.
    const QUrl parsed(trimmed, QUrl::StrictMode);
    if (!parsed.isValid()) return false;
    return open(parsed);
}

void PlatformMapLauncher::setOpener(std::shared_ptr<ExternalOpener> opener) { state().opener = std::move(opener); }

void PlatformMapLauncher::setMapOrigin(const QString& origin) { state().origin = origin; }

void PlatformMapLauncher::resetForTesting() { state() = LauncherState{}; }

}  // namespace nuvra

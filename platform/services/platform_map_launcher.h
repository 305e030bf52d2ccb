#pragma once

#include <QString>

#include <memory>

namespace nuvra {

class ExternalOpener;

// Opens places in the web map service of the deployment (NUVRA_MAP_ORIGIN).
// Only http and https addresses are ever opened; every failure answers false.
class PlatformMapLauncher {
public:
    static bool openAddress(const QString& address);
    static bool openCoordinates(const QString& label, double latitude, double longitude);
    static bool openMapUrl(const QString& url);

    // The search address for a query that is already in URL form; empty when
    // no usable map origin is configured.
    static QString searchUrl(const QString& query);

    // Wiring: defaults are the desktop opener and the NUVRA_MAP_ORIGIN setting.
    static void setOpener(std::shared_ptr<ExternalOpener> opener);
    static void setMapOrigin(const QString& origin);
    static QString mapOrigin();
    static void resetForTesting();
};

inline constexpr char kMapOriginVariable[] = "NUVRA_MAP_ORIGIN";

}  // namespace nuvra

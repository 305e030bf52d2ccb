#pragma once

#include <QStringList>

namespace nuvra {

// Makes the theme studio reachable: installs how the facade makes the studio
// and policy services, registers the studio's built pages, and files every
// studio page under the hub so the frame gates it by the hub's screen.
class ThemeStudioRegistrar {
public:
    static void registerPages();
    // The studio's page ids besides the hub's, as the page registry holds them.
    static const QStringList& studioPageIds();
};

}  // namespace nuvra

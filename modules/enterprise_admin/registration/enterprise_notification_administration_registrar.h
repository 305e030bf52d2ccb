#pragma once

namespace nuvra {

// Puts the notification administration console into the frame as
// "enterprise.notifications.management".
class EnterpriseNotificationAdministrationRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra

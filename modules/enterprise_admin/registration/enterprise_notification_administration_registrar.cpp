/*
 * Registers a single page factory with the facade's navigation adapter; each call of it builds a
 * new page under the parent it is given.
 */
#include "modules/enterprise_admin/registration/enterprise_notification_administration_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/navigation_adapter.h"
#include "platform/notifications/admin/ui/notification_administration_page.h"

namespace nuvra {

void EnterpriseNotificationAdministrationRegistrar::registerPages() {
    // The id goes in without the "enterprise." prefix under which the page is later resolved.
    EnterpriseAdminFacade::instance().navigation().registerPage(
        QStringLiteral("notifications.management"),
        [](QWidget* parent) -> QWidget* { return new NotificationAdministrationPage({}, parent); });
}

}  // namespace nuvra

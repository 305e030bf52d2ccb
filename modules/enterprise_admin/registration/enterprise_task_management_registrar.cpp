/*
 * Registers a factory for the task management console with the facade's navigation; each call of
 * the factory builds a new page and hands it the parent widget it is given.
 */
#include "modules/enterprise_admin/registration/enterprise_task_management_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/navigation_adapter.h"
#include "platform/tasks/admin/presentation/task_management_admin_page.h"

namespace nuvra {

void EnterpriseTaskManagementRegistrar::registerPages() {
    EnterpriseAdminFacade::instance().navigation().registerPage(
        QStringLiteral("enterprise.tasks.management"),
        [](QWidget* parent) -> QWidget* { return new TaskManagementAdminPage({}, parent); });
}

}  // namespace nuvra

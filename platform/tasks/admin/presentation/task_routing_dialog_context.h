#pragma once

#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/presentation/task_routing_rules.h"
#include "platform/tasks/service/platform_task_service.h"

#include <functional>
#include <memory>

namespace nuvra {

// What the routing page hands its creation dialogs.
struct TaskRoutingDialogContext {
    std::shared_ptr<PlatformTaskService> service;
    // The page's tenant when the dialog opened.
    QString tenantId;
    // Read when the creation is sent.
    std::function<TaskRoutingScope()> scope;
    TaskAdminText text;
};

}  // namespace nuvra

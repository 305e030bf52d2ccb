#pragma once

namespace nuvra {

// Puts the task management console into the frame as
// "enterprise.tasks.management"; its screen "platform.task_management"
// builds the same page.
class EnterpriseTaskManagementRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra

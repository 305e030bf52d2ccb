#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::tasks {

inline constexpr const char* kTasks = "assignment_tasks";
inline constexpr const char* kQueues = "assignment_queues";
inline constexpr const char* kPolicies = "assignment_routing_policies";

// Fixed ids of the demo tasks, for scripts and tests.
namespace demo_tasks {
inline const QString openForTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e001");
inline const QString inProgressForTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e002");
inline const QString withContract = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e003");
inline const QString sequential = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e004");
inline const QString voided = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e005");
inline const QString completed = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e006");
inline const QString otherFacility = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e007");
inline const QString manualByTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e008");
}  // namespace demo_tasks

// The task API under /api/v1/assignments/: every call names its tenant,
// tasks are found only inside the caller's tenant and facilities, and a
// write of an action the viewer does not have is refused.
void registerTaskEndpoints(SandboxServer& server);

// The demo tasks, queues and routing policies, once per database.
void seedDemoTasks(SandboxServer& server);

}  // namespace nuvra::sandbox::tasks

namespace nuvra::sandbox {
using tasks::registerTaskEndpoints;
}

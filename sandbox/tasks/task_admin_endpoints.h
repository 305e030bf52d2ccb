#pragma once

#include <QString>

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::tasks {

inline constexpr const char* kTemplates = "assignment_templates";
inline constexpr const char* kSlaPolicies = "assignment_sla_policies";
inline constexpr const char* kRecurrenceRules = "assignment_recurrence_rules";
inline constexpr const char* kEscalationRules = "assignment_escalation_rules";

// The task administration API: the tenant's (or a facility's) whole task
// list, the four automation collections and the two automation passes.
// Every call names only the caller's tenant, organization and facilities
// and needs "organization.manage".
void registerTaskAdminEndpoints(SandboxServer& server);

// Templates, SLA policies, a due recurrence rule, an escalation rule and
// enough tasks of every status and priority for three pages, once.
void seedDemoTaskAdministration(SandboxServer& server);

}  // namespace nuvra::sandbox::tasks

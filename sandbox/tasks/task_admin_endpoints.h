#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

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

// A manual, open task of the demo shape at `facility`, given to `owner`, with
// its empty lists; the caller adds title, priority and the rest.
Json ownedTaskDocument(const QString& id, const QString& tenant, const QString& facility, const std::string& owner,
                       const std::string& at);

// Templates, SLA policies, a due recurrence rule, an escalation rule and
// enough tasks of every status and priority for three pages, once.
void seedDemoTaskAdministration(SandboxServer& server);

}  // namespace nuvra::sandbox::tasks

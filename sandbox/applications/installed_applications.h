#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

inline constexpr const char* installedApplicationsCollection = "installed_applications";

// The applications each organization has installed: the codes its facilities
// are given, over both sources and all three statuses. Added once.
void seedApplicationDemoData(SandboxServer& server);

// The organization's installed applications, by code.
std::vector<ResourceRow> installedApplications(SandboxServer& server, const QString& organization);
std::optional<ResourceRow> installedApplication(SandboxServer& server, const QString& organization, const QString& code);

// How many of the organization's facilities hold the application.
qint64 facilityAssignmentCount(SandboxServer& server, const QString& organization, const QString& code);

// The wire record, with the capabilities its status and assignments allow.
Json installedApplicationJson(SandboxServer& server, const ResourceRow& row);

}  // namespace nuvra::sandbox

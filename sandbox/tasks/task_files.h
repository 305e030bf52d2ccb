#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::tasks {

// Whether the user belongs to the organization at that facility or
// organization-wide; the tenant may hold other organizations.
bool memberAt(SandboxServer& server, const QString& userId, const QString& organization, const QString& facility);

// Whether the user belongs to the organization anywhere in it.
bool memberOf(SandboxServer& server, const QString& userId, const QString& organization);

// Whether the task attaches the file or names it in a comment.
bool taskNamesFile(const Json& task, const QString& fileId);

// Whether a task of `tenant` that names the file is readable by the caller:
// a member of the task's facility or someone the task concerns.
bool fileReadableThroughTask(SandboxServer& server, const Caller& caller, const QString& tenant, const QString& fileId);

}  // namespace nuvra::sandbox::tasks

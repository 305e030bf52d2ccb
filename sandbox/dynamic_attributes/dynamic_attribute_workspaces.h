#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::dynamic_attributes {

inline constexpr const char* workspacesCollection = "dynamic_attribute_workspaces";

// One workspace: an entity type (compared without letter case) at one scope
// level ("GLOBAL" with no id, else the tenant, organization or facility id).
struct WorkspaceKey {
    QString entityType;
    QString scopeType;
    QString scopeId;
};

// The published definitions, with the draft applied when `withDraft`.
Json workspaceDefinitions(SandboxServer& server, const WorkspaceKey& key, bool withDraft);

// Merges the entries into the draft (by code; {"deleted": true} removes);
// the entries have been checked. Gives the draft.
Json mergeDraft(SandboxServer& server, const WorkspaceKey& key, const Json& entries);

// The draft becomes the published list; gives the workspace's new version.
qint64 publishDraft(SandboxServer& server, const WorkspaceKey& key);

}  // namespace nuvra::sandbox::dynamic_attributes

#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

inline constexpr const char* workGroupsCollection = "work_groups";
inline constexpr const char* workGroupMembershipsCollection = "work_group_memberships";

// The work groups of the caller's facilities: listing, create, the state
// moves, delete, and memberships with their positions. Writes need the
// facility's or the organization's administrator. Seeds the demo groups
// first (after the people registry, whose persons they name).
void registerWorkGroupEndpoints(SandboxServer& server);

// The listing's answer: {results, count, page, ...} (the default) or a bare array.
enum class WorkGroupListShape { paged, bareArray };
void setWorkGroupListShape(SandboxServer& server, WorkGroupListShape shape);

}  // namespace nuvra::sandbox

#pragma once

#include <QString>

#include <optional>

namespace nuvra {

enum class WorkGroupStatus { draft, active, suspended, archived };
enum class WorkGroupMembershipStatus { invited, active, suspended, ended };

// Trimmed and upper-cased, then matched; absent or unknown gives draft.
WorkGroupStatus workGroupStatusFromWire(const std::optional<QString>& wire);
// Trimmed and upper-cased, then matched; absent or unknown gives active.
WorkGroupMembershipStatus membershipStatusFromWire(const std::optional<QString>& wire);

// "DRAFT", "ACTIVE", ...
QString toWire(WorkGroupStatus status);
QString toWire(WorkGroupMembershipStatus status);
// The member name: "draft", "active", ...
QString memberName(WorkGroupStatus status);
QString memberName(WorkGroupMembershipStatus status);
// "WorkGroupStatus.active", "WorkGroupMembershipStatus.ended".
QString toString(WorkGroupStatus status);
QString toString(WorkGroupMembershipStatus status);

}  // namespace nuvra

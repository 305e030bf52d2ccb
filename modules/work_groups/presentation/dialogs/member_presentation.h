#pragma once

#include "modules/work_groups/data/work_group_records.h"

#include <QString>

#include <vector>

namespace nuvra::member_presentation {

// The person's name, else the account's, else "@" and the username (each
// trimmed and not empty); none of them gives the "unnamed" text.
QString memberTitle(const WorkGroupMembershipDTO& member, const QString& unnamed);
// The person code when not empty.
QString memberSubtitle(const WorkGroupMembershipDTO& member);
// The first character, upper-cased, of the first present name (an empty
// one counts as present); "?" when that is empty or no name is present.
QString avatarChar(const WorkGroupMembershipDTO& member);
// "status_" and the lower-cased wire value.
QString statusKey(WorkGroupMembershipStatus status);

enum class MenuColor { warning, success, danger };

struct MemberMenuEntry {
    QString value;  // "toggle_leader", "suspend", "reactivate", "end"
    const char* labelKey;
    QString icon;
    MenuColor color;
};
// The entries a membership's menu offers, in order; none for an ended one.
std::vector<MemberMenuEntry> memberMenu(const WorkGroupMembershipDTO& member);

}  // namespace nuvra::member_presentation

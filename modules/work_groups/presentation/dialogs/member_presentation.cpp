/*
 * Works out what a member row shows, as plain values without widgets: title, subtitle, avatar
 * letter, status key and menu entries. The functions read the membership record and keep no state,
 * so they can be tested without a screen.
 */
#include "modules/work_groups/presentation/dialogs/member_presentation.h"

namespace nuvra::member_presentation {

namespace {
// Absent, empty and whitespace-only texts all count as not filled.
bool filled(const std::optional<QString>& text) { return text && !text->trimmed().isEmpty(); }
}  // namespace

// A blank name falls through to the next: with both names blank, the username " nadia " gives
// "@nadia".
QString memberTitle(const WorkGroupMembershipDTO& member, const QString& unnamed) {
    if (filled(member.personDisplayName)) return member.personDisplayName->trimmed();
    if (filled(member.userDisplayName)) return member.userDisplayName->trimmed();
    if (filled(member.username)) return QStringLiteral("@") + member.username->trimmed();
    return unnamed;
}

QString memberSubtitle(const WorkGroupMembershipDTO& member) {
    // The code is returned as stored, without trimming.
    return member.personCode && !member.personCode->isEmpty() ? *member.personCode : QString();
}

QString avatarChar(const WorkGroupMembershipDTO& member) {
    // Chooses by presence and not by content. All branches are fields of the member, so the
    // reference binds without a copy.
    const std::optional<QString>& name =
        member.personDisplayName ? member.personDisplayName : (member.userDisplayName ? member.userDisplayName : member.username);
    const QString trimmed = name.value_or(QString()).trimmed();
    // Must come before at(0) below, which needs at least one character.
    if (trimmed.isEmpty()) return QStringLiteral("?");
    // A surrogate pair is one character to the reader.
    const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length).toUpper();
}

// For example, ended has the wire value "ENDED" and gives "status_ended".
QString statusKey(WorkGroupMembershipStatus status) { return QStringLiteral("status_") + toWire(status).toLower(); }

// Builds the menu in a fixed order: leadership, then suspend or reactivate, then end.
std::vector<MemberMenuEntry> memberMenu(const WorkGroupMembershipDTO& member) {
    std::vector<MemberMenuEntry> entries;
    const auto status = member.membershipStatus;
    if (status == WorkGroupMembershipStatus::ended) return entries;
    const bool leader = member.isLeader();
    entries.push_back({QStringLiteral("toggle_leader"), leader ? "btn_revoke_leader" : "btn_set_leader",
                       leader ? QStringLiteral("star_outline") : QStringLiteral("star"), MenuColor::warning});
    if (status == WorkGroupMembershipStatus::suspended) {
        entries.push_back(
            {QStringLiteral("reactivate"), "btn_reactivate_member", QStringLiteral("play_arrow"), MenuColor::success});
    } else {
        entries.push_back({QStringLiteral("suspend"), "btn_suspend_member", QStringLiteral("pause"), MenuColor::warning});
    }
    entries.push_back({QStringLiteral("end"), "btn_end_membership", QStringLiteral("cancel"), MenuColor::danger});
    return entries;
}

}  // namespace nuvra::member_presentation

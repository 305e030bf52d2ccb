/*
 * Translates group and membership statuses to and from their wire words. One table per enum serves
 * both directions, through two templates that search it from the start. Reading never fails: an
 * absent or unknown word gives the fallback its caller passes, draft for groups and active for
 * memberships.
 */
#include "modules/work_groups/data/work_group_status.h"

#include <array>
#include <utility>

namespace nuvra {

namespace {

// The array size is fixed at four, so a new status needs a larger size as well as a new pair.
constexpr std::array<std::pair<WorkGroupStatus, const char*>, 4> kGroupWire{{
    {WorkGroupStatus::draft, "DRAFT"},
    {WorkGroupStatus::active, "ACTIVE"},
    {WorkGroupStatus::suspended, "SUSPENDED"},
    {WorkGroupStatus::archived, "ARCHIVED"},
}};

constexpr std::array<std::pair<WorkGroupMembershipStatus, const char*>, 4> kMembershipWire{{
    {WorkGroupMembershipStatus::invited, "INVITED"},
    {WorkGroupMembershipStatus::active, "ACTIVE"},
    {WorkGroupMembershipStatus::suspended, "SUSPENDED"},
    {WorkGroupMembershipStatus::ended, "ENDED"},
}};

template <typename E, std::size_t N>
E fromWire(const std::array<std::pair<E, const char*>, N>& table, const std::optional<QString>& wire, E fallback) {
    if (!wire) return fallback;
    // Table words must be in capitals without outer spaces, or this comparison could not match
    // them. " suspended" becomes "SUSPENDED" and matches.
    const QString normalised = wire->trimmed().toUpper();
    for (const auto& [member, text] : table) {
        if (normalised == QLatin1String(text)) return member;
    }
    return fallback;
}

template <typename E, std::size_t N>
QString wireOf(const std::array<std::pair<E, const char*>, N>& table, E status) {
    for (const auto& [member, text] : table) {
        if (member == status) return QLatin1String(text);
    }
    // A value without a table entry gives an empty text, not an error.
    return {};
}

}  // namespace

WorkGroupStatus workGroupStatusFromWire(const std::optional<QString>& wire) {
    return fromWire(kGroupWire, wire, WorkGroupStatus::draft);
}

WorkGroupMembershipStatus membershipStatusFromWire(const std::optional<QString>& wire) {
    return fromWire(kMembershipWire, wire, WorkGroupMembershipStatus::active);
}

QString toWire(WorkGroupStatus status) { return wireOf(kGroupWire, status); }
QString toWire(WorkGroupMembershipStatus status) { return wireOf(kMembershipWire, status); }
// The name is derived from the wire word, so changing a word in the table also changes what
// toString prints.
QString memberName(WorkGroupStatus status) { return toWire(status).toLower(); }
QString memberName(WorkGroupMembershipStatus status) { return toWire(status).toLower(); }
QString toString(WorkGroupStatus status) { return QStringLiteral("WorkGroupStatus.") + memberName(status); }
QString toString(WorkGroupMembershipStatus status) { return QStringLiteral("WorkGroupMembershipStatus.") + memberName(status); }

}  // namespace nuvra

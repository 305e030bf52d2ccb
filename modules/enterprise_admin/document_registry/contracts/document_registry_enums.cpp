/*
 * Converts the document registry's enums to and from their wire texts and ranks scopes by how
 * narrow they are. Each enum has one constant table of member and text, which serves both
 * directions: fromTable() searches it by text and toWire() by member. The public functions only
 * choose the table and, for reading, the fallback.
 */
#include "modules/enterprise_admin/document_registry/contracts/document_registry_enums.h"

#include <array>
#include <utility>

namespace nuvra {

namespace {

// N must equal the number of rows. A larger N would still compile but leave trailing pairs with a
// null text.
template <typename E, std::size_t N>
using Table = std::array<std::pair<E, const char*>, N>;

constexpr Table<ScopeType, 5> scopeTypes{{{ScopeType::unit, "UNIT"},
                                          {ScopeType::facility, "FACILITY"},
                                          {ScopeType::organization, "ORGANIZATION"},
                                          {ScopeType::tenant, "TENANT"},
                                          {ScopeType::platform, "PLATFORM"}}};
constexpr Table<ResetPolicy, 3> resetPolicies{
    {{ResetPolicy::yearly, "YEARLY"}, {ResetPolicy::monthly, "MONTHLY"}, {ResetPolicy::never, "NEVER"}}};
constexpr Table<SchemeStatus, 3> schemeStatuses{
    {{SchemeStatus::active, "ACTIVE"}, {SchemeStatus::inactive, "INACTIVE"}, {SchemeStatus::deprecated, "DEPRECATED"}}};
constexpr Table<SchemeVersionStatus, 3> versionStatuses{{{SchemeVersionStatus::draft, "DRAFT"},
                                                         {SchemeVersionStatus::published, "PUBLISHED"},
                                                         {SchemeVersionStatus::retired, "RETIRED"}}};
constexpr Table<OfficialRegistryStatus, 5> registryStatuses{{{OfficialRegistryStatus::reserved, "RESERVED"},
                                                             {OfficialRegistryStatus::issued, "ISSUED"},
                                                             {OfficialRegistryStatus::voided, "VOIDED"},
                                                             {OfficialRegistryStatus::revoked, "REVOKED"},
                                                             {OfficialRegistryStatus::superseded, "SUPERSEDED"}}};
constexpr Table<OfficialRegistryDirection, 2> directions{
    {{OfficialRegistryDirection::incoming, "INCOMING"}, {OfficialRegistryDirection::outgoing, "OUTGOING"}}};

// With the reset policies, "Yearly" becomes "YEARLY" and gives yearly, while " YEARLY" with its
// leading space, an empty text or an unknown word gives the fallback. The caller can't tell a
// fallback from a real match.
template <typename E, std::size_t N>
E fromTable(const Table<E, N>& table, const QString& text, E fallback) {
    // Only the input is upper-cased, so a table text with a lower-case letter would never match.
    const QString upper = text.toUpper();
    for (const auto& [value, wire] : table) {
        if (upper == QLatin1String(wire)) return value;
    }
    return fallback;
}

template <typename E, std::size_t N>
QString toWire(const Table<E, N>& table, E value) {
    for (const auto& [member, wire] : table) {
        if (member == value) return QString::fromLatin1(wire);
    }
    // Reached when the value has no row in its table, so a member added to an enum needs a row
    // here too, or it is written as an empty text.
    return {};
}

}  // namespace

ScopeType scopeTypeFromString(const QString& text) { return fromTable(scopeTypes, text, ScopeType::tenant); }
// An unknown policy reads as never resetting.
ResetPolicy resetPolicyFromString(const QString& text) { return fromTable(resetPolicies, text, ResetPolicy::never); }
SchemeStatus schemeStatusFromString(const QString& text) { return fromTable(schemeStatuses, text, SchemeStatus::active); }
SchemeVersionStatus schemeVersionStatusFromString(const QString& text) {
    // Draft as the fallback means that an unknown status doesn't make a version count as published
    // when a scheme picks its active version.
    return fromTable(versionStatuses, text, SchemeVersionStatus::draft);
}
OfficialRegistryStatus officialRegistryStatusFromString(const QString& text) {
    return fromTable(registryStatuses, text, OfficialRegistryStatus::issued);
}
OfficialRegistryDirection officialRegistryDirectionFromString(const QString& text) {
    return fromTable(directions, text, OfficialRegistryDirection::outgoing);
}

// The shared name lets generic code, such as the writer for the registry records, call wireText()
// on any of these enums and have the overload choose the table.
QString wireText(ScopeType value) { return toWire(scopeTypes, value); }
QString wireText(ResetPolicy value) { return toWire(resetPolicies, value); }
QString wireText(SchemeStatus value) { return toWire(schemeStatuses, value); }
QString wireText(SchemeVersionStatus value) { return toWire(versionStatuses, value); }
QString wireText(OfficialRegistryStatus value) { return toWire(registryStatuses, value); }
QString wireText(OfficialRegistryDirection value) { return toWire(directions, value); }

int scopeLevel(ScopeType value) {
    switch (value) {
    case ScopeType::unit: return 5;
    case ScopeType::facility: return 4;
    case ScopeType::organization: return 3;
    case ScopeType::tenant: return 2;
    case ScopeType::platform: return 1;
    }
    // Only a value outside the enum's members gets here. It is ranked 2 like tenant, the member
    // that scopeTypeFromString() falls back to.
    return 2;
}

}  // namespace nuvra

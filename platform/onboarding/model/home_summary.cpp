/*
 * Derives what the home launcher shows from two JSON sources that may be null or malformed. Lists,
 * name, email and avatar each fall back from the projection to the context separately, so one
 * result can mix both. The lists must be chosen before the entries are counted, and the display
 * name before the initials made from it.
 */
#include "platform/onboarding/model/home_summary.h"

#include "platform/common/person_initials.h"
#include "platform/onboarding/model/home_json.h"

namespace nuvra {

namespace {

// Has static lifetime because objectOr() returns a reference to it; a local object would leave
// that reference dangling.
const Json kEmpty = Json::object();

const Json& objectOr(const Json* value) { return value != nullptr && value->is_object() ? *value : kEmpty; }

Json listOrEmpty(const Json& object, std::string_view key) {
    const Json* list = listMember(object, key);
    return list != nullptr ? *list : Json::array();
}

// No value means that the caller uses its own count. A reported 0 is a value and is kept.
std::optional<qint64> summaryCount(const Json& projection, std::string_view key) {
    const Json* summary = objectMember(projection, "summary");
    if (summary == nullptr) return std::nullopt;
    return readInt(*summary, key);
}

QString nested(const Json& object, std::string_view outer, std::string_view inner) {
    const Json* member = objectMember(object, outer);
    return member != nullptr ? textOrEmpty(*member, inner) : QString();
}

// Unlike nested(), keeps an absent text apart from an empty one, which the name and facility
// fallbacks depend on.
std::optional<QString> nestedPresent(const Json& object, std::string_view outer, std::string_view inner) {
    const Json* member = objectMember(object, outer);
    return member != nullptr ? presentText(*member, inner) : std::nullopt;
}

}  // namespace

bool canManageOrganization(const Json& organization) {
    const Json* capabilities = objectMember(organization, "capabilities");
    if (capabilities == nullptr) return false;
    const Json* manage = findMember(*capabilities, "can_manage");
    // The type is tested first because get<bool>() throws on a value that is not a boolean.
    return manage != nullptr && manage->is_boolean() && manage->get<bool>();
}

QString initialsFromName(const QString& displayName) { return personInitials(displayName, InitialsRule{QStringLiteral("U"), 2}); }

bool showsHomeSearch(const HomeSummary& summary) { return summary.organizations.size() > 1 || summary.assignmentCount > 2; }

HomeSummary deriveHomeSummary(const Json* projectionValue, const Json* contextValue,
                              const std::optional<QString>& storedActiveFacility) {
    const Json& projection = objectOr(projectionValue);
    const Json& context = objectOr(contextValue);
    HomeSummary out;

    out.organizations = listMember(projection, "organizations") != nullptr ? listOrEmpty(projection, "organizations")
                                                                           : listOrEmpty(context, "organizations");
    out.invitations = listMember(projection, "invitations") != nullptr ? listOrEmpty(projection, "invitations")
                                                                       : listOrEmpty(context, "pending_invitations");

    qint64 facilities = 0;
    qint64 assignments = 0;
    qint64 organizationEntries = 0;
    // Malformed entries still count at their own level, since list sizes are used, but add nothing
    // below it: a facility that is a string raises the facility count and no assignments.
    for (const Json& organization : out.organizations) {
        ++organizationEntries;
        if (!organization.is_object()) continue;
        if (canManageOrganization(organization)) out.manageableOrganizations.push_back(organization);
        if (const Json* list = listMember(organization, "facilities")) {
            facilities += qint64(list->size());
            for (const Json& facility : *list) {
                if (!facility.is_object()) continue;
                if (const Json* apps = listMember(facility, "applications")) assignments += qint64(apps->size());
            }
        }
    }
    out.organizationCount = summaryCount(projection, "organization_count").value_or(organizationEntries);
    out.facilityCount = summaryCount(projection, "facility_count").value_or(facilities);
    out.assignmentCount = summaryCount(projection, "assignment_count").value_or(assignments);

    out.displayName = nested(projection, "user", "displayName");
    // An empty projection name counts as missing, whereas in the context a full name that is
    // present but empty ends the search.
    if (out.displayName.isEmpty()) {
        if (auto name = nestedPresent(context, "person", "full_name"))
            out.displayName = *name;
        else if (auto full = nestedPresent(context, "user", "full_name"))
            out.displayName = *full;
        else
            out.displayName = nested(context, "user", "username");
    }
    out.emailMasked = nested(projection, "user", "emailMasked");
    if (out.emailMasked.isEmpty()) out.emailMasked = nested(context, "user", "email");

    QString avatarValue;
    if (const Json* user = objectMember(projection, "user")) {
        if (const Json* avatar = objectMember(*user, "avatarPresentation")) {
            const QString url = textOrEmpty(*avatar, "url").trimmed();
            if (!url.isEmpty()) out.avatarUrl = url;
            // Kept even when the address is blank, so a supplied value still replaces the computed
            // initials.
            avatarValue = textOrEmpty(*avatar, "value");
        }
    }
    if (!out.avatarUrl) {
        const QString url = nested(context, "person", "avatar_url").trimmed();
        if (!url.isEmpty()) out.avatarUrl = url;
    }
    out.userInitials = !avatarValue.isEmpty() ? avatarValue : initialsFromName(out.displayName);

    // The stored id is used only when the context has no current facility id.
    if (auto current = nestedPresent(context, "current_facility", "id"))
        out.activeFacilityId = *current;
    else
        out.activeFacilityId = storedActiveFacility;
    return out;
}

}  // namespace nuvra

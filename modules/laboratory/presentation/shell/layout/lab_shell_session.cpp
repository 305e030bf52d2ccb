/*
 * Turns a loosely shaped session map into the options the laboratory shell starts with. Small
 * readers fetch values as text and tell a missing value (nullopt) from an empty one, and the
 * merging steps rest on that difference. Branding is gathered first, from the current facility and
 * then from the lists in the session, followed by avatar, capabilities and the three ids. A
 * non-empty id passed by the caller wins over those in the map.
 */
#include "modules/laboratory/presentation/shell/layout/lab_shell_session.h"

#include "platform/localization/record_name.h"

#include <initializer_list>
#include <string_view>

namespace nuvra::lab {

namespace {

// The value's text; none for a missing key or null.
std::optional<QString> textAt(const Json& map, std::string_view key) {
    const Json* member = findMember(map, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_object() || member->is_array()) return toQString(member->dump());
    return readText(map, key);
}

// The first key that holds a value.
std::optional<QString> firstText(const Json& map, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        // An empty text counts as found and ends the search: with `name` set to "" and `name_ar`
        // filled, the result is "".
        if (auto found = textAt(map, key)) return found;
    }
    return std::nullopt;
}

// The record's name in the interface language, else the first key that holds a value.
std::optional<QString> nameOrFirstText(const Json& map, std::initializer_list<std::string_view> keys) {
    if (QString name = recordName(map); !name.isEmpty()) return name;
    return firstText(map, keys);
}

bool isBlank(const std::optional<QString>& value) { return !value || value->isEmpty(); }

// Fills only a missing value. A slot holding "" stays as it is, although isBlank() reports it as
// blank and so lets the lookups in readBranding() run.
void fillIfNull(std::optional<QString>& slot, const std::optional<QString>& value) {
    if (!slot) slot = value;
}

// Spares callers a null check by always giving them an object to read. The reference points into
// `map` or at the shared empty object, so `map` has to outlive it.
const Json& objectAt(const Json& map, std::string_view key) {
    static const Json empty = Json::object();
    const Json* member = findMember(map, key);
    return member != nullptr && member->is_object() ? *member : empty;
}

// The first map of the list whose `idKey` is `wanted`; the first map at all without a key.
const Json* matchingEntry(const Json& session, std::string_view listKey, std::string_view idKey,
                          const std::optional<QString>& wanted) {
    const Json* list = findMember(session, listKey);
    if (list == nullptr || !list->is_array()) return nullptr;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        // An entry without the id never equals a wanted one, so an unknown id gives no entry
        // rather than the first.
        if (!wanted || textAt(entry, idKey) == wanted) return &entry;
    }
    return nullptr;
}

void readBranding(const Json& session, const std::optional<QString>& facilityId, LabShellStateOptions& options) {
    const Json& current = objectAt(session, "current_facility");
    options.facilityName = nameOrFirstText(current, {"name", "name_ar", "facility_name"});
    options.organizationName = firstText(current, {"organization", "organization_name"});
    options.facilityLogoUrl = textAt(current, "logo_url");
    options.facilityLogoBase64 = textAt(current, "logo_base64");
    const std::optional<QString> facilityKey = facilityId ? facilityId : textAt(current, "id");

    // A blank name or logo address opens the list, and then all four gaps are filled from the same
    // entry. With both present the list is not read, even when the organization or the base64 logo
    // is missing.
    if (isBlank(options.facilityName) || isBlank(options.facilityLogoUrl)) {
        if (const Json* facility = matchingEntry(session, "available_facilities", "id", facilityKey)) {
            fillIfNull(options.facilityName, nameOrFirstText(*facility, {"name", "name_ar"}));
            fillIfNull(options.organizationName, textAt(*facility, "organization"));
            fillIfNull(options.facilityLogoUrl, textAt(*facility, "logo_url"));
            fillIfNull(options.facilityLogoBase64, textAt(*facility, "logo_base64"));
        }
    }
    if (isBlank(options.facilityLogoUrl)) {
        if (const Json* membership = matchingEntry(session, "memberships", "facility_id", facilityKey)) {
            fillIfNull(options.facilityLogoUrl, textAt(*membership, "logo_url"));
            fillIfNull(options.facilityLogoBase64, textAt(*membership, "logo_base64"));
        }
    }
    // Here the value is assigned, not just filled in, so an empty organization name is replaced as
    // well.
    if (isBlank(options.organizationName)) {
        const Json* organizations = findMember(session, "organizations");
        if (organizations != nullptr && organizations->is_array() && !organizations->empty() &&
            organizations->front().is_object()) {
            options.organizationName = nameOrFirstText(organizations->front(), {"name"});
        }
    }
}

std::optional<QStringList> capabilitiesOf(const Json& session) {
    const Json* list = findMember(objectAt(session, "authorization"), "effective_permissions");
    if (list == nullptr || !list->is_array()) list = findMember(session, "permissions");
    if (list == nullptr || !list->is_array()) return std::nullopt;
    QStringList codes;
    for (const Json& code : *list) {
        // Wrapping the bare element lets textAt() read it like a member: 7 becomes "7", and null
        // becomes an empty code, so the list keeps its length.
        const Json one{{"v", code}};
        codes << textAt(one, "v").value_or(QString());
    }
    return codes;
}

QString idFrom(const std::optional<QString>& given, const Json& session, std::string_view idKey, std::string_view shortKey,
               std::string_view currentKey) {
    if (given && !given->isEmpty()) return *given;
    // A value found here ends the search even if it is empty; the current record's `id` is read
    // only when both keys are missing or null.
    if (auto found = firstText(session, {idKey, shortKey})) return *found;
    return textAt(objectAt(session, currentKey), "id").value_or(QString());
}

}  // namespace

LabShellStateOptions labShellOptionsFromSession(const std::optional<Json>& session, const std::optional<QString>& tenantId,
                                                const std::optional<QString>& facilityId) {
    LabShellStateOptions options;
    if (!session) {
        options.tenantId = tenantId.value_or(QString());
        options.facilityId = facilityId.value_or(QString());
        return options;
    }
    readBranding(*session, facilityId, options);
    const Json& person = objectAt(*session, "person");
    const Json& user = objectAt(*session, "user");
    options.userAvatarUrl = textAt(person, "avatar_url");
    if (!options.userAvatarUrl) options.userAvatarUrl = textAt(user, "avatar_url");
    options.userAvatarBase64 = textAt(person, "avatar_base64");
    if (!options.userAvatarBase64) options.userAvatarBase64 = textAt(user, "avatar_base64");
    options.capabilities = capabilitiesOf(*session);
    options.facilityId = idFrom(facilityId, *session, "facility_id", "facility", "current_facility");
    options.tenantId = idFrom(tenantId, *session, "tenant_id", "tenant", "current_tenant");
    options.organizationId = idFrom(std::nullopt, *session, "organization_id", "organization", "current_organization");
    return options;
}

}  // namespace nuvra::lab

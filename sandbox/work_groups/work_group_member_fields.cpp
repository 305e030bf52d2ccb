/*
 * Looks up a person in one organization's registry and, if named, an account in the user
 * directory, and flattens both into a membership's JSON fields.
 */
#include "sandbox/work_groups/work_group_member_fields.h"

#include "sandbox/people/people_demo_data.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

std::optional<Json> membershipFields(SandboxServer& server, const QString& organizationId, const QString& personId,
                                     const QString& userId) {
    ResourceScope scope;
    scope.organization = organizationId;
    const auto person = server.resources().find(QLatin1String(personsCollection), personId, scope);
    if (!person) return std::nullopt;
    // Trimming covers a single empty part: "" and "Smith" give "Smith", while two empty parts give
    // null.
    const QString name = (readText(person->document, "first_name") + u' ' + readText(person->document, "surname")).trimmed();
    Json fields{{"person_id", toStdString(personId)},
                {"person_display_name", name.isEmpty() ? Json(nullptr) : Json(toStdString(name))},
                {"person_code", person->document.value("person_code", Json(nullptr))},
                {"user_id", nullptr}};
    // Without an account user_id stays null and the username and display name keys are absent.
    if (userId.isEmpty()) return fields;
    const auto user = server.users().findById(userId);
    if (!user) return std::nullopt;
    fields["user_id"] = toStdString(user->id);
    fields["username"] = toStdString(user->username);
    fields["user_display_name"] = toStdString(user->displayName);
    return fields;
}

}  // namespace nuvra::sandbox

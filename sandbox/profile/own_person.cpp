/*
 * Finds or creates the person row behind the signed-in account and shapes it into the profile
 * answer. ownPersonRow looks the row up by account id and inserts one on first use, so even a read
 * can write. profileProjection then combines that row with the account's own name and email, which
 * stay the source for values the row does not hold. shownNameOf gives a display name from the
 * person document alone.
 */
#include "sandbox/profile/own_person.h"

#include "sandbox/access_guard.h"
#include "sandbox/caller_rows.h"
#include "sandbox/people/people_demo_data.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QStringList>

namespace nuvra::sandbox {

namespace {
std::string text(const Json& document, const char* key) { return readText(document, key).toStdString(); }

// Takes the first letter of at most two words: "one two three" gives "OT". A name without words
// gives "M".
QString initialsOf(const QString& name) {
    QString initials;
    for (const QString& part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Skipping empty parts in the split is what makes front() valid here, as it needs a
        // non-empty string.
        initials += part.front().toUpper();
        if (initials.size() == 2) break;
    }
    return initials.isEmpty() ? QStringLiteral("M") : initials;
}

// True means the field may be edited. A flag that is not stored counts as true, so a field is
// locked only by an explicit false.
bool lockFlag(const Json& document, const char* key) { return readBool(readObject(document, "profile_editability"), key, true); }
}  // namespace

// One person row per account, whichever organization it was made in (the
// oldest when several were): every organization reads the same profile.
ResourceRow ownPersonRow(SandboxServer& server, const Caller& caller) {
    // No scope is set on this query, which is what lets it find the row from any organization.
    // Adding one would create a second person for an account that switches organization.
    ListQuery query;
    query.collection = QLatin1String(personsCollection);
    query.conditions.push_back({QStringLiteral("$.user_account_id"), caller.user.id});
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    query.limit = 1;
    const ListResult found = server.resources().list(query);
    if (!found.rows.empty()) return found.rows.front();
    // Made where the account belongs first; an account of no organization yet keeps it unscoped.
    Caller owner = caller;
    // Only the tenant and organization of this copy change; the names and account id below still
    // come from the caller.
    if (owner.organization.isEmpty()) {
        const std::vector<Membership> memberships = server.users().memberships(caller.user.id);
        if (!memberships.empty()) {
            owner.tenant = memberships.front().tenantId;
            owner.organization = memberships.front().organizationId;
        }
    }
    const QStringList names = caller.user.displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The keys match those of the seeded linked persons. has_user_account makes the registry treat
    // the row as read-only, and user_account_id is what the query above finds next time. No
    // person_code is set here.
    ResourceRow row = rowForCaller(owner, personsCollection,
                                   Json{{"first_name", names.value(0).toStdString()},
                                        {"surname", names.mid(1).join(QLatin1Char(' ')).toStdString()},
                                        {"gender", "M"},
                                        {"status", "ACTIVE"},
                                        {"has_user_account", true},
                                        {"user_account_id", caller.user.id.toStdString()},
                                        {"created_at", server.resources().timestampNow().toStdString()}});
    return server.resources().insert(row);
}

// A display name that is not blank wins; otherwise the name parts are joined, leaving out blank
// ones. Unlike profileProjection, this does not fall back on the account's name.
QString shownNameOf(const Json& person) {
    const QString display = readText(person, "display_name").trimmed();
    if (!display.isEmpty()) return display;
    QStringList parts;
    for (const char* key : {"first_name", "second_name", "third_name", "surname"}) {
        const QString part = readText(person, key).trimmed();
        if (!part.isEmpty()) parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

Json profileProjection(const Caller& caller, const ResourceRow& row) {
    const Json& d = row.document;
    const QString displayName = readText(d, "display_name");
    // An account whose person has no display name shows the account's name, and the initials
    // follow whichever name was chosen.
    const QString shownName = displayName.isEmpty() ? caller.user.displayName : displayName;
    Json avatar{{"initials", initialsOf(shownName).toStdString()}};
    // A missing avatar_url gives null, not an empty text, so a client can tell that there is no
    // picture.
    avatar["url"] = findMember(d, "avatar_url") ? Json(text(d, "avatar_url")) : Json(nullptr);
    Json editability = Json::object();
    for (const char* key : {"canEditLegalName", "canEditDateOfBirth", "canEditNationalId", "canChangeEmail", "canChangePhone",
                            "canChangeAvatar", "canEditAddress"}) {
        // The email belongs to the account and not to this row, so its flag is false whatever the
        // document says. The comparison is by text, not by pointer.
        editability[key] = QLatin1String(key) == QLatin1String("canChangeEmail") ? false : lockFlag(d, key);
    }
    // identity.displayName holds the name with its fallback, while person.displayName is the
    // stored value and stays empty when none was set. The two verified flags are fixed values, not
    // read from the account. A missing date of birth becomes null and a missing country gets the
    // default, while the other missing texts come out empty.
    return Json{{"identity",
                 {{"displayName", shownName.toStdString()},
                  {"emailDisplay", caller.user.email.toStdString()},
                  {"emailVerified", true},
                  {"phoneDisplay", text(d, "phone")},
                  {"phoneVerified", false},
                  {"avatarPresentation", avatar}}},
                {"person",
                 {{"personCode", text(d, "person_code")},
                  {"firstName", text(d, "first_name")},
                  {"secondName", text(d, "second_name")},
                  {"thirdName", text(d, "third_name")},
                  {"surname", text(d, "surname")},
                  {"displayName", displayName.toStdString()},
                  {"dateOfBirth", findMember(d, "date_of_birth") ? Json(text(d, "date_of_birth")) : Json(nullptr)},
                  {"gender", text(d, "gender")},
                  {"placeOfBirth", text(d, "place_of_birth")},
                  {"nationalId", text(d, "national_id")}}},
                {"address",
                 {{"country", findMember(d, "country") ? text(d, "country") : "العراق"},
                  {"governorate", text(d, "governorate")},
                  {"city", text(d, "city")},
                  {"streetAddress", text(d, "street_address")}}},
                {"editability", editability},
                {"revision", row.revision},
                {"updatedAt", row.updatedAt.toStdString()}};
}

}  // namespace nuvra::sandbox

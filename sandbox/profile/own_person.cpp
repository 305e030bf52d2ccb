#include "sandbox/profile/own_person.h"

#include "sandbox/access_guard.h"
#include "sandbox/caller_rows.h"
#include "sandbox/people/people_demo_data.h"
#include "sandbox/sandbox_server.h"

#include <QStringList>

namespace nuvra::sandbox {

namespace {
ResourceScope scopeOf(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

std::string text(const Json& document, const char* key) { return readText(document, key).toStdString(); }

QString initialsOf(const QString& name) {
    QString initials;
    for (const QString& part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        initials += part.front().toUpper();
        if (initials.size() == 2) break;
    }
    return initials.isEmpty() ? QStringLiteral("M") : initials;
}

bool lockFlag(const Json& document, const char* key) { return readBool(readObject(document, "profile_editability"), key, true); }
}  // namespace

ResourceRow ownPersonRow(SandboxServer& server, const Caller& caller) {
    ListQuery query;
    query.collection = QLatin1String(personsCollection);
    query.scope = scopeOf(caller);
    query.conditions.push_back({QStringLiteral("$.user_account_id"), caller.user.id});
    query.limit = 1;
    const ListResult found = server.resources().list(query);
    if (!found.rows.empty()) return found.rows.front();
    const QStringList names = caller.user.displayName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ResourceRow row = rowForCaller(caller, personsCollection,
                                   Json{{"first_name", names.value(0).toStdString()},
                                        {"surname", names.mid(1).join(QLatin1Char(' ')).toStdString()},
                                        {"gender", "M"},
                                        {"status", "ACTIVE"},
                                        {"has_user_account", true},
                                        {"user_account_id", caller.user.id.toStdString()},
                                        {"created_at", server.resources().timestampNow().toStdString()}});
    return server.resources().insert(row);
}

Json profileProjection(const Caller& caller, const ResourceRow& row) {
    const Json& d = row.document;
    const QString displayName = readText(d, "display_name");
    const QString shownName = displayName.isEmpty() ? caller.user.displayName : displayName;
    Json avatar{{"initials", initialsOf(shownName).toStdString()}};
    avatar["url"] = findMember(d, "avatar_url") ? Json(text(d, "avatar_url")) : Json(nullptr);
    Json editability = Json::object();
    for (const char* key : {"canEditLegalName", "canEditDateOfBirth", "canEditNationalId", "canChangeEmail", "canChangePhone",
                            "canChangeAvatar", "canEditAddress"}) {
        editability[key] = QLatin1String(key) == QLatin1String("canChangeEmail") ? false : lockFlag(d, key);
    }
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

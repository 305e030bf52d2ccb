/*
 * Converts user accounts between JSON and the item that lookup fields show. Reading accepts
 * alternative member names and fills in defaults, while writing uses one name per value and leaves
 * out absent ones. The written names are among those read, so an item that was read once survives
 * being written and read again.
 */
#include "modules/identity/lookups/user_account_lookup_item.h"

namespace nuvra {

namespace {
// The first of `keys` present and not null, in its text form.
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    // An empty text still counts as present: {"uuid":"","id":"a1"} gives an empty uuid, not "a1".
    for (const auto key : keys) {
        if (findMember(json, key)) return readText(json, key);
    }
    return std::nullopt;
}

QString elementText(const Json& element) {
    // readText looks up a named member, so the bare element is wrapped in an object first. A
    // number such as 7 then comes out as "7".
    const Json holder{{"value", element}};
    return readText(holder, "value");
}
}  // namespace

UserAccountLookupItem UserAccountLookupItem::fromJson(const Json& json) {
    UserAccountLookupItem item;
    item.uuid = firstText(json, {"uuid", "id"}).value_or(QString());
    item.username = firstText(json, {"username"}).value_or(QStringLiteral("User"));
    item.userCode = firstText(json, {"user_code", "code"}).value_or(QString());
    item.personUuid = firstText(json, {"person_uuid", "linked_person_uuid"});
    item.personName = firstText(json, {"person_name", "person_display_name"});
    item.email = firstText(json, {"email"});
    item.status = firstText(json, {"status"}).value_or(QStringLiteral("ACTIVE"));
    const Json* locked = findMember(json, "is_locked");
    // Only a JSON true locks the item; the text "true" does not. The type is checked first because
    // get<bool> throws on other types.
    item.isLocked = locked && locked->is_boolean() && locked->get<bool>();
    if (const Json* roles = findMember(json, "role_names"); roles && roles->is_array()) {
        for (const Json& role : *roles) {
            // Blank names are dropped after trimming: [7, " ", "  Nurse "] becomes "7" and
            // "Nurse".
            const QString name = elementText(role).trimmed();
            if (!name.isEmpty()) item.roleNames << name;
        }
    }
    return item;
}

Json UserAccountLookupItem::toJson() const {
    Json json = Json::object();
    json["uuid"] = uuid.toStdString();
    json["username"] = username.toStdString();
    json["user_code"] = userCode.toStdString();
    if (personUuid) json["linked_person_uuid"] = personUuid->toStdString();
    if (personName) json["person_display_name"] = personName->toStdString();
    if (email) json["email"] = email->toStdString();
    json["status"] = status.toStdString();
    json["is_locked"] = isLocked;
    if (!roleNames.isEmpty()) {
        Json roles = Json::array();
        for (const QString& role : roleNames) roles.push_back(role.toStdString());
        json["role_names"] = roles;
    }
    return json;
}

}  // namespace nuvra

#include "modules/person/infrastructure/user_account_dtos.h"

#include "modules/person/infrastructure/json_fields.h"
#include "modules/person/infrastructure/query_fields.h"

namespace nuvra {

using person::firstText;
using person::writeOptional;

QueryParameters UserAccountFilterDTO::toQueryParams() const {
    QueryParameters params = person::pageParameters(page, pageSize, sortBy, sortDirection);
    person::setSearch(params, search);
    person::setWhenNotEmpty(params, QStringLiteral("status"), status);
    person::setWhenNotEmpty(params, QStringLiteral("scope_type"), scopeType);
    person::setWhenNotEmpty(params, QStringLiteral("scope_uuid"), scopeUuid);
    return params;
}

UserAccountDTO UserAccountDTO::fromJson(const Json& json) {
    UserAccountDTO dto;
    dto.id = readText(json, "id");
    dto.userCode = readText(json, "user_code");
    dto.username = readText(json, "username");
    dto.email = readText(json, "email");
    dto.mobile = firstText(json, {"mobile"});
    dto.personUuid = firstText(json, {"person_uuid"});
    dto.personName = firstText(json, {"person_name"});
    dto.personCode = firstText(json, {"person_code"});
    dto.status = readText(json, "status", QStringLiteral("ACTIVE"));
    dto.isLocked = readBool(json, "is_locked", false);
    dto.lastLoginAt = firstText(json, {"last_login_at"});
    dto.createdAt = firstText(json, {"created_at"});
    dto.updatedAt = firstText(json, {"updated_at"});
    return dto;
}

Json UserAccountDTO::toJson() const {
    Json json = Json::object();
    json["id"] = toStdString(id);
    json["user_code"] = toStdString(userCode);
    json["username"] = toStdString(username);
    json["email"] = toStdString(email);
    writeOptional(json, "mobile", mobile);
    writeOptional(json, "person_uuid", personUuid);
    writeOptional(json, "person_name", personName);
    writeOptional(json, "person_code", personCode);
    json["status"] = toStdString(status);
    json["is_locked"] = isLocked;
    writeOptional(json, "last_login_at", lastLoginAt);
    writeOptional(json, "created_at", createdAt);
    writeOptional(json, "updated_at", updatedAt);
    return json;
}

}  // namespace nuvra

#include "modules/person/infrastructure/user_account_dtos.h"

namespace nuvra {

namespace {
std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (!member) return std::nullopt;
    return readText(json, key);
}

void setWhenGiven(QueryParameters& params, const QString& name, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) params.set(name, value->toStdString());
}
}  // namespace

QueryParameters UserAccountFilterDTO::toQueryParams() const {
    QueryParameters params{{QStringLiteral("page"), page},
                           {QStringLiteral("page_size"), pageSize},
                           {QStringLiteral("sort_by"), sortBy.toStdString()},
                           {QStringLiteral("sort_direction"), sortDirection.toStdString()}};
    setWhenGiven(params, QStringLiteral("search"), search);
    setWhenGiven(params, QStringLiteral("status"), status);
    setWhenGiven(params, QStringLiteral("scope_type"), scopeType);
    setWhenGiven(params, QStringLiteral("scope_uuid"), scopeId);
    return params;
}

UserAccountDTO UserAccountDTO::fromJson(const Json& json) {
    UserAccountDTO dto;
    dto.id = readText(json, "id");
    dto.userCode = readText(json, "user_code");
    dto.username = readText(json, "username");
    dto.email = optionalText(json, "email");
    dto.personUuid = optionalText(json, "person_uuid");
    dto.personName = optionalText(json, "person_name");
    dto.status = readText(json, "status", QStringLiteral("ACTIVE"));
    dto.isLocked = readBool(json, "is_locked", false);
    return dto;
}

}  // namespace nuvra

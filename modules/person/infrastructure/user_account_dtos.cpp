/*
 * Reads and writes user accounts through one field table and builds the query that lists them.
 * Since both directions use the same table, a key cannot be read under one name and written under
 * another.
 */
#include "modules/person/infrastructure/user_account_dtos.h"

#include "modules/person/infrastructure/json_fields.h"
#include "modules/person/infrastructure/query_fields.h"

namespace nuvra {

namespace {

namespace rule = person::fieldrule;
using Account = UserAccountDTO;
// The order of the entries is the order of the written keys. With rule::text a missing value keeps
// the member's initial one, so an absent status stays ACTIVE; the optional fields are left out of
// the output when unset.
constexpr auto kAccountFields = jsonFields(
    jsonField("id", &Account::id, rule::text), jsonField("user_code", &Account::userCode, rule::text),
    jsonField("username", &Account::username, rule::text), jsonField("email", &Account::email, rule::text),
    jsonField("mobile", &Account::mobile, rule::optionalText), jsonField("person_uuid", &Account::personUuid, rule::optionalText),
    jsonField("person_name", &Account::personName, rule::optionalText),
    jsonField("person_code", &Account::personCode, rule::optionalText), jsonField("status", &Account::status, rule::text),
    jsonField("is_locked", &Account::isLocked, rule::flag), jsonField("last_login_at", &Account::lastLoginAt, rule::optionalText),
    jsonField("created_at", &Account::createdAt, rule::optionalText),
    jsonField("updated_at", &Account::updatedAt, rule::optionalText));

}  // namespace

// The scope type and uuid are tested separately, so one can be sent without the other.
QueryParameters UserAccountFilterDTO::toQueryParams() const {
    QueryParameters params = person::pageParameters(page, pageSize, sortBy, sortDirection);
    person::setSearch(params, search);
    person::setWhenNotEmpty(params, QStringLiteral("status"), status);
    person::setWhenNotEmpty(params, QStringLiteral("scope_type"), scopeType);
    person::setWhenNotEmpty(params, QStringLiteral("scope_uuid"), scopeUuid);
    return params;
}

UserAccountDTO UserAccountDTO::fromJson(const Json& json) { return readJsonRecord<UserAccountDTO>(json, kAccountFields); }

Json UserAccountDTO::toJson() const { return writeJsonRecord(*this, kAccountFields, person::FieldWriter{}); }

}  // namespace nuvra

#include "modules/person/infrastructure/person_dto.h"

#include "modules/person/infrastructure/json_fields.h"
#include "modules/person/infrastructure/person_shared_fields.h"

#include <QStringList>

namespace nuvra {

using person::firstText;
using person::writeOptional;

namespace {
// The present, non-blank name parts joined by single spaces (each untrimmed).
QString composedName(const QString& first, std::initializer_list<const std::optional<QString>*> rest) {
    QStringList parts;
    if (!first.trimmed().isEmpty()) parts << first;
    for (const auto* part : rest) {
        if (*part && !(*part)->trimmed().isEmpty()) parts << **part;
    }
    return parts.join(QLatin1Char(' '));
}
}  // namespace

PersonDTO PersonDTO::fromJson(const Json& json) {
    PersonDTO person;
    person.id = firstText(json, {"id", "uuid"}).value_or(QString());
    person.personCode = firstText(json, {"person_code", "code"}).value_or(QString());
    const QString rawFirstName = firstText(json, {"first_name", "given_name"}).value_or(QString());
    person.secondName = firstText(json, {"second_name", "middle_name"});
    person.thirdName = firstText(json, {"third_name"});
    person.surname = firstText(json, {"surname", "family_name"});
    const QString composed = composedName(rawFirstName, {&person.secondName, &person.thirdName, &person.surname});
    person.fullName =
        firstText(json, {"full_name"}).value_or(composed.isEmpty() ? QString::fromUtf8(kUnnamedFullName) : composed);
    person.displayName = firstText(json, {"display_name"}).value_or(person.fullName);
    person.firstName = rawFirstName.isEmpty() ? QString::fromUtf8(kUnnamedFirstName) : rawFirstName;
    person.gender = firstText(json, {"gender"}).value_or(QStringLiteral("M"));
    person.dateOfBirth = firstText(json, {"date_of_birth"});
    person.placeOfBirth = firstText(json, {"place_of_birth"});
    person.status = firstText(json, {"status"}).value_or(QStringLiteral("ACTIVE"));
    person.phone = firstText(json, {"phone", "mobile"});
    person.nationalId = firstText(json, {"national_id"});
    person.hasUserAccount = readBool(json, "has_user_account", false);
    person.userAccountId = firstText(json, {"user_account_id"});
    person.userAccountStatus = firstText(json, {"user_account_status"});
    person.createdAt = firstText(json, {"created_at"});
    person.updatedAt = firstText(json, {"updated_at"});
    return person;
}

Json PersonDTO::toJson() const {
    Json json = Json::object();
    json["id"] = toStdString(id);
    json["person_code"] = toStdString(personCode);
    json["first_name"] = toStdString(firstName);
    person::writeLaterNameParts(json, *this);
    json["display_name"] = toStdString(displayName);
    json["full_name"] = toStdString(fullName);
    person::writeCivilDetails(json, *this);
    json["has_user_account"] = hasUserAccount;
    writeOptional(json, "user_account_id", userAccountId);
    writeOptional(json, "user_account_status", userAccountStatus);
    writeOptional(json, "created_at", createdAt);
    writeOptional(json, "updated_at", updatedAt);
    return json;
}

}  // namespace nuvra

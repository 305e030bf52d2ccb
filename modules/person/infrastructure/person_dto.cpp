#include "modules/person/infrastructure/person_dto.h"

#include "modules/person/infrastructure/json_fields.h"
#include "modules/person/infrastructure/person_shared_fields.h"

#include <QStringList>

namespace nuvra {

using person::firstText;

namespace {

namespace rule = person::fieldrule;

// The user account the person holds and the record's times.
constexpr auto kPersonAccountFields =
    jsonFields(jsonField("has_user_account", &PersonDTO::hasUserAccount, rule::flag),
               jsonField("user_account_id", &PersonDTO::userAccountId, rule::optionalText),
               jsonField("user_account_status", &PersonDTO::userAccountStatus, rule::optionalText),
               jsonField("created_at", &PersonDTO::createdAt, rule::optionalText),
               jsonField("updated_at", &PersonDTO::updatedAt, rule::optionalText));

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
    readJsonFields(json, person, person::civilDetailFields<PersonDTO>());
    readJsonFields(json, person, kPersonAccountFields);
    return person;
}

Json PersonDTO::toJson() const {
    Json json = Json::object();
    json["id"] = toStdString(id);
    json["person_code"] = toStdString(personCode);
    json["first_name"] = toStdString(firstName);
    writeJsonFields(*this, json, person::laterNamePartFields<PersonDTO>(), person::FieldWriter{});
    json["display_name"] = toStdString(displayName);
    json["full_name"] = toStdString(fullName);
    writeJsonFields(*this, json, person::civilDetailFields<PersonDTO>(), person::FieldWriter{});
    writeJsonFields(*this, json, kPersonAccountFields, person::FieldWriter{});
    return json;
}

}  // namespace nuvra

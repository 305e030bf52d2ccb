/*
 * Turns the identity service's JSON into plain records and writes the user and person records back
 * to JSON. The readers go through firstText and textOr, which try alternative key names in order
 * and turn scalar values such as a numeric id into text. Only a missing user id is refused; other
 * gaps become empty text, an unset optional or a default. The two result factories then wrap these
 * records, or an error message, for the callers of a sign-in.
 */
#include "modules/identity/authentication/authentication_records.h"

#include "platform/errors/json_text.h"

#include <QStringList>

#include <initializer_list>

namespace nuvra {

namespace {

// The first of `keys` that is present (and not null), as text.
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    // The order of the keys is their priority. A null member is passed over, but an empty string
    // counts as present and ends the search, so {"full_name":"","display_name":"X"} gives "".
    for (const auto key : keys) {
        if (const Json* member = findMember(json, key)) return jsonTextForm(*member);
    }
    return std::nullopt;
}

// For fields where absent and empty mean the same. Fields that must tell the two apart, such as
// phone, call firstText directly.
QString textOr(const Json& json, std::initializer_list<std::string_view> keys, const QString& fallback = {}) {
    return firstText(json, keys).value_or(fallback);
}

const QString kUnnamed = QStringLiteral("مستخدم");

}  // namespace

AuthenticatedUser AuthenticatedUser::fromJson(const Json& json) {
    AuthenticatedUser user;
    user.id = textOr(json, {"id", "uuid"});
    // Keeps the rule that an id is never empty, which handOver in the service relies on when it
    // passes the id on. A body that is not an object ends here too, since no key is found in it.
    if (user.id.isEmpty()) throw AuthenticationPayloadError("Invalid authentication payload: Missing User ID");
    user.username = textOr(json, {"username"});
    user.email = textOr(json, {"email"});
    user.phone = firstText(json, {"phone", "phone_number"});
    const Json* verified = findMember(json, "is_verified");
    // Only a JSON boolean counts: the string "true" leaves the account unverified. The type is
    // checked first because get<bool>() throws on another type.
    user.isVerified = verified != nullptr && verified->is_boolean() && verified->get<bool>();
    return user;
}

// An unset phone is left out rather than written as null. The keys keep the order in which they
// are added, and the tests compare the dumped text, so moving a line changes the output.
Json AuthenticatedUser::toJson() const {
    Json json{{"id", toStdString(id)}, {"username", toStdString(username)}, {"email", toStdString(email)}};
    if (phone) json["phone"] = toStdString(*phone);
    json["is_verified"] = isVerified;
    return json;
}

AuthenticatedPerson AuthenticatedPerson::fromJson(const Json& json) {
    AuthenticatedPerson person;
    person.id = textOr(json, {"id", "uuid"});
    person.code = textOr(json, {"person_code"});
    person.firstName = textOr(json, {"first_name", "given_name"});
    person.secondName = firstText(json, {"second_name", "middle_name"});
    person.thirdName = firstText(json, {"third_name"});
    person.surname = firstText(json, {"surname", "family_name"});
    // A full name that is sent wins over the parts, even when it is empty; the parts are joined
    // only when both keys are absent or null.
    if (auto full = firstText(json, {"full_name", "display_name"})) {
        person.fullName = *full;
    } else {
        QStringList parts;
        // Wrapped in an optional so that the first name can stand in one list with the three
        // optional parts.
        const std::optional<QString> first =
            findMember(json, "first_name") || findMember(json, "given_name") ? std::optional(person.firstName) : std::nullopt;
        for (const auto& part : {first, person.secondName, person.thirdName, person.surname}) {
            // Blank parts are dropped so that no double spaces appear: "Ali", "  " and "Hasan"
            // give "Ali Hasan". The parts kept are not trimmed themselves.
            if (part && !part->trimmed().isEmpty()) parts.append(*part);
        }
        person.fullName = parts.join(QLatin1Char(' '));
    }
    // The placeholder is set only after the join. Set earlier, it would become a part of the full
    // name: {"surname":"Hasan"} must give "Hasan", with the placeholder as first name alone.
    if (person.firstName.isEmpty()) person.firstName = kUnnamed;
    if (person.fullName.isEmpty()) person.fullName = kUnnamed;
    return person;
}

Json AuthenticatedPerson::toJson() const {
    Json json{{"id", toStdString(id)}, {"code", toStdString(code)}, {"first_name", toStdString(firstName)}};
    if (secondName) json["second_name"] = toStdString(*secondName);
    if (thirdName) json["third_name"] = toStdString(*thirdName);
    if (surname) json["surname"] = toStdString(*surname);
    json["full_name"] = toStdString(fullName);
    return json;
}

OAuthProviderInfo OAuthProviderInfo::fromJson(const Json& json) {
    OAuthProviderInfo info;
    info.providerCode = textOr(json, {"provider_code"});
    info.displayNameAr = textOr(json, {"display_name_ar"});
    info.displayNameEn = textOr(json, {"display_name_en", "display_name_ar"});
    // The raw value is kept beside the defaulted one because the activity rule below must know
    // whether a state was really sent.
    const std::optional<QString> rawState = firstText(json, {"state"});
    info.state = rawState.value_or(QStringLiteral("ENABLED"));
    // An is_active key decides alone, whatever the state says, and anything but the boolean true,
    // null included, means inactive. The contains() check must come first, as reading a missing
    // key from a const object is not allowed.
    if (json.is_object() && json.contains("is_active")) {
        const Json& active = json["is_active"];
        info.isActive = active.is_boolean() && active.get<bool>();
    } else {
        // An unset optional never equals a text, so a provider sent without state and is_active
        // shows "ENABLED" as its state but stays inactive.
        info.isActive = rawState == QStringLiteral("ENABLED");
    }
    info.clientId = textOr(json, {"client_id"});
    return info;
}

// Leaves error unset and does not look at the tokens; a success without an access token is
// possible here and is turned into a failure by AuthenticationService::handOver.
AuthenticationResult AuthenticationResult::success(AuthenticatedUser user, std::optional<AuthenticatedPerson> person,
                                                   std::optional<QString> sessionId, std::optional<QString> accessToken,
                                                   std::optional<QString> refreshToken, int accessTokenExpiresInSeconds) {
    AuthenticationResult result;
    result.isSuccess = true;
    result.status = QStringLiteral("SUCCESS");
    result.user = std::move(user);
    result.person = std::move(person);
    result.sessionId = std::move(sessionId);
    result.accessToken = std::move(accessToken);
    result.refreshToken = std::move(refreshToken);
    result.accessTokenExpiresInSeconds = accessTokenExpiresInSeconds;
    return result;
}

// isSuccess stays false by its default, and the account, session and token fields stay unset. The
// lifetime keeps its default of 900.
AuthenticationResult AuthenticationResult::failure(QString message) {
    AuthenticationResult result;
    result.status = QStringLiteral("ERROR");
    result.error = std::move(message);
    return result;
}

}  // namespace nuvra

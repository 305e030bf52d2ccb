/*
 * Reads, writes, compares and hashes the parts a semantic query binding is made of: its identity,
 * members, sorts and parameters. Each fromJson rejects stray keys first, then checks fields one by
 * one and throws at the first bad one. The toJson methods write what is held without checking it.
 * The hashes feed the hash of the whole binding, so they have to stay in step with equality.
 */
#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"

#include "platform/reporting/contracts/query_binding/query_binding_schema.h"
#include "platform/reporting/contracts/query_binding/query_binding_vocabulary.h"
#include "platform/reporting/contracts/query_binding/strict_json_reading.h"

#include <QHash>

namespace nuvra::reporting {

using namespace strict;

namespace {

// Keeps absent and empty apart: nullopt becomes null, while a present empty text becomes "".
Json optionalText(const std::optional<QString>& text) { return text ? Json(toStdString(*text)) : Json(); }

}  // namespace

SemanticIdentity SemanticIdentity::fromJson(const Json& json) {
    assertNoForbiddenKeys(json);
    rejectUnapprovedKeys(json, {"applicationCode", "semanticModelCode", "semanticSchemaVersion"},
                         QStringLiteral("semanticIdentity contains unapproved fields: "));
    SemanticIdentity identity;
    identity.applicationCode =
        strictText(json, "applicationCode", QStringLiteral("semanticIdentity.applicationCode must be a strict non-empty string"));
    identity.semanticModelCode = strictText(
        json, "semanticModelCode", QStringLiteral("semanticIdentity.semanticModelCode must be a strict non-empty string"));
    // The version is text, not a number: "1" and "2024.1" are read, whereas a bare 1 is refused.
    identity.semanticSchemaVersion =
        strictText(json, "semanticSchemaVersion",
                   QStringLiteral("semanticIdentity.semanticSchemaVersion must be a strict non-empty string"));
    return identity;
}

Json SemanticIdentity::toJson() const {
    return {{"applicationCode", toStdString(applicationCode)},
            {"semanticModelCode", toStdString(semanticModelCode)},
            {"semanticSchemaVersion", toStdString(semanticSchemaVersion)}};
}

SemanticQueryMember SemanticQueryMember::fromJson(const Json& json) {
    assertNoForbiddenKeys(json);
    rejectUnapprovedKeys(json, {"memberCode", "role", "aggregationCode"},
                         QStringLiteral("members item contains unapproved fields: "));
    SemanticQueryMember member;
    member.memberCode = strictText(json, "memberCode", QStringLiteral("memberCode must be a strict non-empty string"));
    member.role = textOneOf(json, "role", memberRoles(), QStringLiteral("member.role '"));
    // A missing key arrives here as null, so leaving the key out and writing null mean the same.
    const Json& aggregation = valueAt(json, "aggregationCode");
    if (!aggregation.is_null()) {
        if (!aggregation.is_string()) fail(QStringLiteral("aggregationCode must be a trimmed string"));
        const QString code = toQString(aggregation.get_ref<const std::string&>());
        // Surrounding blanks are refused, not stripped: "SUM " fails, and so does a single space,
        // since its trimmed form is empty and differs from it. The code is not compared with a
        // vocabulary, as role is.
        if (code != code.trimmed()) fail(QStringLiteral("aggregationCode must be a trimmed string"));
        // An empty text counts as no aggregation, so a member that was read never holds an engaged
        // but empty code.
        if (!code.isEmpty()) member.aggregationCode = code;
    }
    return member;
}

Json SemanticQueryMember::toJson() const {
    Json json = {{"memberCode", toStdString(memberCode)}, {"role", toStdString(role)}};
    // The key is left out, not written as null. The isEmpty test matters for members built in
    // memory, where copyWith accepts an empty text; reading the result back gives nullopt.
    if (aggregationCode && !aggregationCode->isEmpty()) json["aggregationCode"] = toStdString(*aggregationCode);
    return json;
}

// Replaces the aggregation in every case. To keep the current one, a caller has to pass it in.
SemanticQueryMember SemanticQueryMember::copyWith(std::optional<QString> aggregation) const {
    return {memberCode, role, std::move(aggregation)};
}

// The key by which the binding's fromJson finds repeated members. No aggregation and an empty one
// give the same text, for example "total:MEASURE:", against "total:MEASURE:AVG" with a code.
QString SemanticQueryMember::identity() const {
    return memberCode + QLatin1Char(':') + role + QLatin1Char(':') + aggregationCode.value_or(QString());
}

SemanticQuerySort SemanticQuerySort::fromJson(const Json& json) {
    assertNoForbiddenKeys(json);
    rejectUnapprovedKeys(json, {"member", "direction"}, QStringLiteral("sort item contains unapproved fields: "));
    SemanticQuerySort sort;
    sort.member = strictText(json, "member", QStringLiteral("sort.member must be a strict non-empty string"));
    const Json& direction = valueAt(json, "direction");
    // The is_string test must stand first, since get_ref throws a library error on other types.
    // The match is case-sensitive, so "asc" fails.
    if (!direction.is_string() || !sortDirections().contains(toQString(direction.get_ref<const std::string&>())))
        fail(QStringLiteral("sort.direction must be exact 'ASC' or 'DESC'"));
    sort.direction = toQString(direction.get_ref<const std::string&>());
    return sort;
}

Json SemanticQuerySort::toJson() const { return {{"member", toStdString(member)}, {"direction", toStdString(direction)}}; }

SemanticQueryParameter SemanticQueryParameter::fromJson(const Json& json) {
    assertNoForbiddenKeys(json);
    rejectUnapprovedKeys(json, {"code", "type", "required", "source", "defaultValue", "description"},
                         QStringLiteral("parameter contains unapproved fields: "));
    SemanticQueryParameter parameter;
    parameter.code = strictText(json, "code", QStringLiteral("parameter.code must be a strict non-empty string"));
    parameter.type = textOneOf(json, "type", parameterTypes(), QStringLiteral("parameter.type '"));
    const Json& required = valueAt(json, "required");
    // There is no default: a missing key reads as null, which is not a boolean, and is refused.
    if (!required.is_boolean()) fail(QStringLiteral("parameter.required must be a boolean"));
    parameter.required = required.get<bool>();
    parameter.source = textOneOf(json, "source", parameterSources(), QStringLiteral("parameter.source '"));
    const Json& description = valueAt(json, "description");
    // Null or any text will do, including an empty or untrimmed one, which is looser than the rule
    // for code.
    if (!description.is_null() && !description.is_string())
        fail(QStringLiteral("parameter.description must be a string if provided"));
    if (description.is_string()) parameter.description = toQString(description.get_ref<const std::string&>());
    // Any JSON value is accepted and is not matched against type here: a DATE_TIME parameter may
    // carry an object. A missing key and an explicit null both end up as null.
    parameter.defaultValue = valueAt(json, "defaultValue");
    return parameter;
}

// Unlike a member's aggregation, an absent description or default value still gets its key, with
// null as the value.
Json SemanticQueryParameter::toJson() const {
    return {{"code", toStdString(code)},     {"type", toStdString(type)},    {"required", required},
            {"source", toStdString(source)}, {"defaultValue", defaultValue}, {"description", optionalText(description)}};
}

// Written out by hand because Json keeps key order and its own == would tell {"b":1,"a":2} from
// {"a":2,"b":1}; deepEquals does not. A new field has to be added here and in the matching qHash.
bool operator==(const SemanticQueryParameter& a, const SemanticQueryParameter& b) {
    return a.code == b.code && a.type == b.type && a.required == b.required && a.source == b.source &&
           deepEquals(a.defaultValue, b.defaultValue) && a.description == b.description;
}

std::size_t qHash(const SemanticIdentity& identity, std::size_t seed) {
    return qHashMulti(seed, identity.applicationCode, identity.semanticModelCode, identity.semanticSchemaVersion);
}

std::size_t qHash(const SemanticQueryMember& member, std::size_t seed) {
    // Presence is hashed beside the text because value_or turns nullopt into an empty text, and
    // the two states would otherwise hash alike.
    return qHashMulti(seed, member.memberCode, member.role, member.aggregationCode.has_value(),
                      member.aggregationCode.value_or(QString()));
}

std::size_t qHash(const SemanticQuerySort& sort, std::size_t seed) { return qHashMulti(seed, sort.member, sort.direction); }

std::size_t qHash(const SemanticQueryParameter& parameter, std::size_t seed) {
    // The caller's seed enters through deepHash, whose result then seeds the remaining fields.
    // deepHash has to ignore whatever deepEquals ignores, such as key order; with an ordinary hash
    // of the dumped text, equal parameters could land in different buckets of a QHash or QSet.
    return qHashMulti(deepHash(parameter.defaultValue, seed), parameter.code, parameter.type, parameter.required,
                      parameter.source, parameter.description.has_value(), parameter.description.value_or(QString()));
}

}  // namespace nuvra::reporting

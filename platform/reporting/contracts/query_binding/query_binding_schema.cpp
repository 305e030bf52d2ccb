/*
 * Handles whole JSON values by recursion: one walk refuses reserved keys, one compares two values
 * and one hashes a value. Comparison and hash belong together, since values that compare equal
 * must hash alike, so a change to one has to be matched in the other. In both, the order of object
 * keys does not count and the order of list elements does.
 */
#include "platform/reporting/contracts/query_binding/query_binding_schema.h"

#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"

#include <QHash>

#include <string>

namespace nuvra::reporting {

const QStringList& forbiddenQueryBindingKeys() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList keys{
        QStringLiteral("tenantId"),     QStringLiteral("tenant_id"),     QStringLiteral("facilityId"),
        QStringLiteral("facility_id"),  QStringLiteral("scope"),         QStringLiteral("joins"),
        QStringLiteral("join"),         QStringLiteral("relationPaths"), QStringLiteral("resolvedRelationPaths"),
        QStringLiteral("sql"),          QStringLiteral("rawSql"),        QStringLiteral("tableName"),
        QStringLiteral("dbTable"),      QStringLiteral("columnName"),    QStringLiteral("ormPath"),
        QStringLiteral("sourceMember"), QStringLiteral("djangoModel"),   QStringLiteral("jwt"),
        QStringLiteral("accessToken"),  QStringLiteral("refreshToken"),  QStringLiteral("modelName"),
        QStringLiteral("url"),          QStringLiteral("allowedValues")};
    return keys;
}

namespace {

bool isForbiddenKey(const std::string& key) {
    // The 23 keys are ASCII; compare without building a QString per key.
    for (const QString& forbidden : forbiddenQueryBindingKeys()) {
        // The length is compared first, which settles most keys cheaply. The match is exact and
        // case-sensitive: "sql" is refused, "SQL" is not.
        if (forbidden.size() == qsizetype(key.size()) && forbidden == QLatin1String(key.data(), qsizetype(key.size())))
            return true;
    }
    return false;
}

}  // namespace

void assertNoForbiddenKeys(const Json& value) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // A key is tested before its member is entered, so an outer forbidden key is reported
            // ahead of one nested inside it. Text values are not looked at.
            if (isForbiddenKey(key)) {
                throw QueryBindingFormatError(QStringLiteral("queryBinding_v2 contains forbidden authority/metadata key '") +
                                              toQString(key) + QLatin1Char('\''));
            }
            assertNoForbiddenKeys(member);
        }
    } else if (value.is_array()) {
        for (const Json& element : value) assertNoForbiddenKeys(element);
    }
}

bool deepEquals(const Json& a, const Json& b) {
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of one object in the other proves that the key sets
        // match, so no second pass is needed.
        if (a.size() != b.size()) return false;
        for (const auto& [key, member] : a.items()) {
            const auto found = b.find(key);
            if (found == b.end() || !deepEquals(member, *found)) return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) return deepListEquals(a, b);
    // Reached by scalars and by values of different kinds. A list against an object is unequal
    // here, while 2 and 2.0 are equal.
    return a == b;
}

bool deepListEquals(const Json& a, const Json& b) {
    // A value compared with itself is equal before its type is looked at. Otherwise only two lists
    // of the same length can match.
    if (&a == &b) return true;
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (!deepEquals(a[index], b[index])) return false;
    }
    return true;
}

std::size_t deepHash(const Json& value, std::size_t seed) {
    switch (value.type()) {
    case Json::value_t::object: {
        // Entries are summed so that key order does not change the hash.
        std::size_t sum = 0;
        // The member's hash seeds the hash of its key, which ties each value to its key although
        // the entries are then summed.
        for (const auto& [key, member] : value.items())
            sum += qHash(QByteArrayView(key.data(), qsizetype(key.size())), deepHash(member));
        return qHashMulti(seed, 7u, sum, value.size());
    }
    case Json::value_t::array: {
        std::size_t hash = qHashMulti(seed, 11u, value.size());
        // The hash so far seeds the next element, so [1, 2] and [2, 1] take different paths.
        for (const Json& element : value) hash = deepHash(element, hash);
        return hash;
    }
    case Json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        return qHash(QByteArrayView(text.data(), qsizetype(text.size())), seed);
    }
    case Json::value_t::boolean: return qHashMulti(seed, 13u, value.get<bool>());
    // Integers and reals that compare equal hash equally.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    // Going through double gives 2 and 2.0 one hash, and adding 0.0 turns -0.0 into 0.0, which it
    // equals. Large integers that round to the same double merely share a hash.
    case Json::value_t::number_float: return qHash(value.get<double>() + 0.0, seed);
    default: return qHashMulti(seed, 17u);
    }
}

}  // namespace nuvra::reporting

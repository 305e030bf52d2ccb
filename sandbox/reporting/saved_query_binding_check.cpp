/*
 * Checks a saved query's binding in a fixed order of stages and throws BindingRejected at the
 * first failure, so a caller learns of one fault at a time. The walk for forbidden keys covers the
 * whole document before the root keys are held against the approved list, so a root "sql" is
 * reported as FORBIDDEN_KEY and not as UNAPPROVED_KEY. The semantic identity then picks a catalog,
 * and its member codes are what members, sort and filterTree are compared with.
 */
#include "sandbox/reporting/saved_query_binding_check.h"

#include "sandbox/reporting/reporting_semantic_models.h"

#include <QSet>

namespace nuvra::sandbox::reporting {

namespace {

// Keys that carry authority or storage detail, refused anywhere in a binding:
// the server decides scope and storage itself.
const QSet<QString>& forbiddenKeys() {
    // Names are matched exactly, case included, and only as keys: a string value "url" passes.
    static const QSet<QString> keys{"tenantId",     "tenant_id",     "facilityId",
                                    "facility_id",  "scope",         "joins",
                                    "join",         "relationPaths", "resolvedRelationPaths",
                                    "sql",          "rawSql",        "tableName",
                                    "dbTable",      "columnName",    "ormPath",
                                    "sourceMember", "djangoModel",   "jwt",
                                    "accessToken",  "refreshToken",  "modelName",
                                    "url",          "allowedValues"};
    return keys;
}

// Applies to the root level only; keys further down are held against forbiddenKeys() alone.
const QStringList kRootKeys{
    "version", "semanticIdentity", "rootEntity", "selectedEntities", "members", "expectedShape", "filterTree", "grouping", "sort",
    "limit",   "parameters"};

// Never returns, so code after a failed check may rely on it, as the use of *catalog below does.
[[noreturn]] void reject(const char* code, const QString& path, const QString& message) {
    throw BindingRejected(QLatin1String(code), path, message);
}

// Goes depth first and extends the path on the way down: {"members": [{"sql": 1}]} is refused at
// "query_binding_v2.members[0].sql". Scalars end the descent.
void walkForbidden(const Json& value, const QString& path) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            const QString name = toQString(key);
            const QString at = path + u'.' + name;
            if (forbiddenKeys().contains(name))
                reject("FORBIDDEN_KEY", at, QStringLiteral("The binding may not contain ") + name + u'.');
            walkForbidden(child, at);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) walkForbidden(value[i], path + QStringLiteral("[%1]").arg(i));
    }
}

// A missing or non-text member is read as an empty code, so it fails with the same UNKNOWN_MEMBER
// unless the catalog itself lists an empty code.
void requireKnown(const QStringList& known, const Json& holder, const char* key, const QString& path) {
    const Json* value = findMember(holder, key);
    const QString code = value != nullptr && value->is_string() ? toQString(value->get<std::string>()) : QString();
    if (!known.contains(code)) reject("UNKNOWN_MEMBER", path, QStringLiteral("Unknown member ") + code + u'.');
}

// A node with "children" is a group and is checked through them; one without is a leaf and must
// name a known member. Null passes at any level and so does an empty list of children, but an
// empty object is a leaf without a member and is refused.
void checkFilter(const QStringList& known, const Json& node, const QString& path) {
    if (node.is_null()) return;
    if (!node.is_object()) reject("INVALID_FILTER", path, QStringLiteral("A filter node must be an object."));
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array())
            reject("INVALID_FILTER", path + QStringLiteral(".children"), QStringLiteral("children must be a list."));
        for (std::size_t i = 0; i < children.size(); ++i)
            checkFilter(known, children[i], path + QStringLiteral(".children[%1]").arg(i));
    } else {
        requireKnown(known, node, "memberCode", path + QStringLiteral(".memberCode"));
    }
}

}  // namespace

Json checkSavedQueryBinding(const Json& binding) {
    const QString root = QStringLiteral("query_binding_v2");
    if (!binding.is_object()) reject("INVALID_BINDING", root, QStringLiteral("The binding must be an object."));
    walkForbidden(binding, root);
    for (const auto& [key, value] : binding.items()) {
        if (!kRootKeys.contains(toQString(key)))
            reject("UNAPPROVED_KEY", root + u'.' + toQString(key), QStringLiteral("Unapproved key."));
    }
    const Json identity = readObject(binding, "semanticIdentity");
    const auto catalog = catalogOf(readString(identity, "applicationCode"), readString(identity, "semanticModelCode"));
    if (!catalog) reject("UNKNOWN_MODEL", root + QStringLiteral(".semanticIdentity"), QStringLiteral("Unknown semantic model."));
    const QStringList known = memberCodesOf(*catalog);
    const Json members = readArray(binding, "members");
    if (members.empty()) reject("INVALID_BINDING", root + QStringLiteral(".members"), QStringLiteral("A query needs a member."));
    for (std::size_t i = 0; i < members.size(); ++i)
        requireKnown(known, members[i], "memberCode", root + QStringLiteral(".members[%1].memberCode").arg(i));
    // Sort entries name their member under "member", not "memberCode".
    const Json sort = readArray(binding, "sort");
    for (std::size_t i = 0; i < sort.size(); ++i)
        requireKnown(known, sort[i], "member", root + QStringLiteral(".sort[%1].member").arg(i));
    // An absent filterTree becomes null here, which checkFilter accepts, so the filter is
    // optional.
    checkFilter(known, binding.value("filterTree", Json()), root + QStringLiteral(".filterTree"));
    return *catalog;
}

}  // namespace nuvra::sandbox::reporting

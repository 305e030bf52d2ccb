/*
 * Assembles a query binding from a JSON payload through small helpers that build its parts, then
 * passes the assembled object through the strict binding reader. The helpers share no state and
 * hand results on by value: members and root entity are worked out first because the entity
 * selection depends on both. Codes are trimmed before they are compared, and of repeated entries
 * the first one kept wins. The filter tree and parameter defaults are copied without a look
 * inside, so errors in them surface only in the reader at the end.
 */
#include "platform/reporting/services/semantic_query_designer_payload_service.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/contracts/query_binding/query_binding_vocabulary.h"
#include "platform/reporting/models/tolerant_record_reading.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace nuvra::reporting {

namespace {

constexpr int kDefaultLimit = 1000;

// The text form without surrounding white space; null has none.
std::optional<QString> trimmedText(const Json& value) {
    auto text = documents::jsonTextForm(value);
    return text ? std::optional<QString>(text->trimmed()) : std::nullopt;
}

// The first of `keys` present and not null in `object`.
const Json* firstPresent(const Json& object, std::initializer_list<std::string_view> keys) {
    // The choice rests on presence alone, so a blank text under an earlier key still hides a
    // usable later one. {"memberCode": " ", "field": "x"} yields the blank, while {"memberCode":
    // null, "field": "x"} yields "x".
    for (const std::string_view key : keys) {
        if (const Json* value = findMember(object, key)) return value;
    }
    return nullptr;
}

// Folds a missing member, a value without a text form and a blank text into one empty string, so
// callers need a single isEmpty check.
QString trimmedTextOf(const Json* value) { return value == nullptr ? QString() : trimmedText(*value).value_or(QString()); }

// The fallback covers only a missing or null value. A blank text comes back empty, and the caller
// must still check the result against its vocabulary.
QString trimmedUpper(const Json& object, std::string_view key, const QString& fallback) {
    const Json* value = findMember(object, key);
    return value == nullptr ? fallback : trimmedTextOf(value).toUpper();
}

// Texts in first-seen order without repeats.
class OrderedTextSet {
public:
    // Returns whether the text was new, which lets callers drop repeats in the same condition that
    // records them. Comparison is exact, so callers trim first. The hash set answers lookups and
    // the list keeps the order; both must change together.
    bool add(const QString& text) {
        if (seen_.contains(text)) return false;
        seen_.insert(text);
        texts_ << text;
        return true;
    }
    bool contains(const QString& text) const { return seen_.contains(text); }
    Json toJson() const {
        Json list = Json::array();
        for (const QString& text : texts_) list.push_back(toStdString(text));
        return list;
    }

private:
    QSet<QString> seen_;
    QStringList texts_;
};

// One object in `members` is enough to make that list win; `dimensions` and `measures` are then
// ignored here. Without one, each of their elements is wrapped as a member entry, dimensions
// first: "status" under `dimensions` becomes {"memberCode": "status", "role": "DIMENSION"}, so
// later steps see one shape.
QList<Json> memberEntries(const Json& payload) {
    QList<Json> entries;
    for (const Json& element : tolerant::list(payload, "members")) {
        if (element.is_object()) entries << element;
    }
    if (!entries.isEmpty()) return entries;
    for (const auto& [key, role] : {std::pair{"dimensions", "DIMENSION"}, std::pair{"measures", "MEASURE"}}) {
        for (const Json& code : tolerant::list(payload, key)) entries << Json{{"memberCode", code}, {"role", role}};
    }
    return entries;
}

// `codes` runs parallel to `members` and may repeat a code that occurs with different roles or
// aggregations.
struct NormalizedMembers {
    Json members = Json::array();
    QStringList codes;
};

NormalizedMembers normalizeMembers(const Json& payload) {
    NormalizedMembers result;
    OrderedTextSet identities;
    for (const Json& entry : memberEntries(payload)) {
        const QString code = trimmedTextOf(firstPresent(entry, {"memberCode", "field", "code"}));
        if (code.isEmpty()) continue;
        QString role = trimmedUpper(entry, "role", QStringLiteral("FIELD"));
        // An unknown role is softened to FIELD instead of dropping the member: "measure" becomes
        // MEASURE, "total" becomes FIELD.
        if (!memberRoles().contains(role)) role = QStringLiteral("FIELD");
        const QString aggregation = trimmedTextOf(findMember(entry, "aggregationCode"));
        // Identity is code, role and aggregation together, taken after normalization. Code x
        // without an aggregation gives "x:FIELD:" and with SUM "x:FIELD:SUM", so both stay, while
        // a second plain x goes.
        if (!identities.add(code + QLatin1Char(':') + role + QLatin1Char(':') + aggregation)) continue;
        Json member = {{"memberCode", toStdString(code)}, {"role", toStdString(role)}};
        // A blank aggregation is left out, so it reads the same as one that was never given.
        if (!aggregation.isEmpty()) member["aggregationCode"] = toStdString(aggregation);
        result.members.push_back(std::move(member));
        result.codes << code;
    }
    return result;
}

// Tries the requested entity if the catalog marks it rootable, then the first rootable one, then
// the first of any kind, and a fixed code for a catalog without entities. Catalog codes are
// returned untrimmed, so a code with outer blanks is left for the strict reader to refuse.
QString rootEntity(const StatisticalSemanticCatalog& catalog, const Json& payload) {
    const QString requested = trimmedTextOf(findMember(payload, "rootEntity"));
    const bool rootable = std::any_of(catalog.entities.begin(), catalog.entities.end(),
                                      [&](const auto& entity) { return entity.code == requested && entity.rootable; });
    if (!requested.isEmpty() && rootable) return requested;
    const auto firstRootable =
        std::find_if(catalog.entities.begin(), catalog.entities.end(), [](const auto& entity) { return entity.rootable; });
    if (firstRootable != catalog.entities.end()) return firstRootable->code;
    if (!catalog.entities.isEmpty()) return catalog.entities.first().code;
    return QStringLiteral("results");
}

// Order is part of the result: root first, then the payload's entities, then those the members
// belong to. With root requests, payload ["tests", "unknown"] and a member of samples, the outcome
// is ["requests", "tests", "samples"].
Json selectedEntities(const StatisticalSemanticCatalog& catalog, const Json& payload, const QString& root,
                      const QStringList& memberCodes) {
    OrderedTextSet selected;
    // The root is added without a catalog lookup, since it may be the fixed code used when the
    // catalog has no entities.
    if (!root.isEmpty()) selected.add(root);
    for (const Json& element : tolerant::list(payload, "selectedEntities")) {
        const QString code = trimmedText(element).value_or(QString());
        if (!code.isEmpty() && catalog.entityByCode(code) != nullptr) selected.add(code);
    }
    const auto index = semanticMembersByCode(catalog);
    for (const QString& code : memberCodes) {
        const StatisticalSemanticMember* member = index.value(code);
        // A member the catalog does not know, or one without an entity, adds nothing here but
        // stays in the binding's member list.
        if (member != nullptr && !member->entityCode.isEmpty()) selected.add(member->entityCode);
    }
    return selected.toJson();
}

Json normalizeSort(const Json& payload) {
    Json sort = Json::array();
    OrderedTextSet used;
    for (const Json& element : tolerant::list(payload, "sort")) {
        if (!element.is_object()) continue;
        const QString member = trimmedTextOf(firstPresent(element, {"member", "field", "memberCode"}));
        // The first entry for a member decides its direction. The emptiness test comes first so
        // that a blank is never recorded as used.
        if (member.isEmpty() || !used.add(member)) continue;
        // Anything other than DESC, including a missing or unknown direction, sorts ascending.
        const char* direction = trimmedUpper(element, "direction", {}) == QLatin1String("DESC") ? "DESC" : "ASC";
        sort.push_back({{"member", toStdString(member)}, {"direction", direction}});
    }
    return sort;
}

Json normalizeGrouping(const Json& payload) {
    // Presence decides, not content: an empty `grouping` list means no grouping, whereas a missing
    // or null one falls back to `dimensions`. That fallback applies even when the members came
    // from `members`.
    const bool hasGrouping = findMember(payload, "grouping") != nullptr;
    OrderedTextSet grouping;
    for (const Json& element : tolerant::list(payload, hasGrouping ? "grouping" : "dimensions")) {
        const QString code = trimmedText(element).value_or(QString());
        if (!code.isEmpty()) grouping.add(code);
    }
    return grouping.toJson();
}

Json filterTree(const Json& payload) {
    // The key is chosen before its value is inspected. A `filterTree` holding a list therefore
    // gives null, even if `filter` holds a usable condition.
    const Json* tree = firstPresent(payload, {"filterTree", "filter"});
    // One of the two keys marks the object as a group or a condition. It is copied as it stands,
    // so a lower-case operator is not repaired.
    if (tree != nullptr && tree->is_object() && (tree->contains("operator") || tree->contains("memberCode"))) return *tree;
    return nullptr;
}

// Compares explicit ASCII ranges, so letters and digits of other scripts are refused; "date_from"
// passes and "date-from" does not.
bool isParameterCode(const QString& code) {
    return !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

Json normalizeParameters(const Json& payload) {
    Json parameters = Json::array();
    OrderedTextSet kept;
    for (const Json& element : tolerant::list(payload, "parameters")) {
        if (!element.is_object()) continue;
        const QString code = trimmedTextOf(findMember(element, "code"));
        // Only looks the code up. It is recorded after the type and source checks, so a rejected
        // entry does not block a later valid one with the same code.
        if (code.isEmpty() || kept.contains(code) || !isParameterCode(code)) continue;
        const QString type = trimmedUpper(element, "type", QStringLiteral("STRING"));
        const QString source = trimmedUpper(element, "source", QStringLiteral("CONSUMER"));
        // Unlike an unknown member role, an unknown type or source drops the whole parameter.
        if (!parameterTypes().contains(type) || !parameterSources().contains(source)) continue;
        kept.add(code);
        const Json* required = findMember(element, "required");
        Json parameter = {{"code", toStdString(code)},
                          {"type", toStdString(type)},
                          {"required", required != nullptr && required->is_boolean() && required->get<bool>()},
                          {"source", toStdString(source)}};
        // A plain find also copies a default that is explicitly null, which findMember would treat
        // as missing.
        if (const auto found = element.find("defaultValue"); found != element.end()) parameter["defaultValue"] = *found;
        if (const Json* description = findMember(element, "description"); description != nullptr && description->is_string())
            parameter["description"] = *description;
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

int normalizeLimit(const Json& payload) {
    const Json* limit = findMember(payload, "limit");
    // An unusable limit is replaced, not clamped: 5001 gives 1000, just as 0 does.
    return limit == nullptr ? kDefaultLimit : queryLimit(*limit).value_or(kDefaultLimit);
}

QString expectedShape(const Json& payload) {
    const QString shape = trimmedTextOf(findMember(payload, "expectedShape"));
    // Shapes are trimmed but matched by case, so "category_series" becomes ROWSET.
    return expectedShapes().contains(shape) ? shape : QStringLiteral("ROWSET");
}

// Caller codes win over the catalog's unless blank. The schema version comes from the catalog
// alone, and an identity inside the payload is not consulted.
Json semanticIdentity(const StatisticalSemanticCatalog& catalog, const QString& applicationCode,
                      const QString& semanticModelCode) {
    const QString application = applicationCode.trimmed();
    const QString model = semanticModelCode.trimmed();
    return {{"applicationCode", toStdString(application.isEmpty() ? catalog.applicationCode : application)},
            {"semanticModelCode", toStdString(model.isEmpty() ? catalog.semanticModelCode : model)},
            {"semanticSchemaVersion", toStdString(catalog.schemaVersion)}};
}

}  // namespace

Json SemanticQueryDesignerPayloadService::normalizeBinding(const StatisticalSemanticCatalog& catalog,
                                                           const QString& applicationCode, const QString& semanticModelCode,
                                                           const Json& payload) {
    // Every list key is checked for its kind, whether or not a step falls back to it.
    for (const char* key : {"members", "dimensions", "measures", "selectedEntities", "sort", "grouping", "parameters"})
        tolerant::list(payload, key);
    const NormalizedMembers members = normalizeMembers(payload);
    const QString root = rootEntity(catalog, payload);
    const Json binding = {{"version", 2},
                          {"semanticIdentity", semanticIdentity(catalog, applicationCode, semanticModelCode)},
                          {"rootEntity", toStdString(root)},
                          {"selectedEntities", selectedEntities(catalog, payload, root, members.codes)},
                          {"members", members.members},
                          {"expectedShape", toStdString(expectedShape(payload))},
                          {"filterTree", filterTree(payload)},
                          {"grouping", normalizeGrouping(payload)},
                          {"sort", normalizeSort(payload)},
                          {"limit", normalizeLimit(payload)},
                          {"parameters", normalizeParameters(payload)}};
    // The round trip enforces the contract on the parts copied unread and writes out the fields
    // the helpers leave out, such as a null parameter description.
    return SemanticQueryBindingV2::fromJson(binding).toJson();
}

// Parses the already canonical object again, so both entry points share one set of rules and
// errors.
SemanticQueryBindingV2 SemanticQueryDesignerPayloadService::normalizeToBindingV2(const StatisticalSemanticCatalog& catalog,
                                                                                 const QString& applicationCode,
                                                                                 const QString& semanticModelCode,
                                                                                 const Json& payload) {
    return SemanticQueryBindingV2::fromJson(normalizeBinding(catalog, applicationCode, semanticModelCode, payload));
}

}  // namespace nuvra::reporting

/*
 * Turns a version 2 semantic query binding into its JSON form and back, and supplies its partial
 * copy and its hash. Reading goes through the helpers in the anonymous namespace, which check a
 * list's type, its elements and its repeats, while each part's own fromJson checks that part.
 * Checks run in a fixed order and stop at the first failure, so reordering the reads changes which
 * message a caller sees for input with several errors. Writing and copying check nothing, so a
 * value built or changed in memory meets the rules again only on its next trip through fromJson.
 */
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"

#include "platform/reporting/contracts/query_binding/query_binding_schema.h"
#include "platform/reporting/contracts/query_binding/query_binding_vocabulary.h"
#include "platform/reporting/contracts/query_binding/strict_json_reading.h"

#include <QHash>
#include <QSet>

namespace nuvra::reporting {

using namespace strict;

namespace {

// fail throws, so the return is reached only with a real array. A null is refused here too, which
// makes an empty list, not null, the way to say "nothing". Hands back a reference, so json must
// outlive the result.
const Json& listAt(const Json& json, std::string_view key, const char* notAList) {
    const Json& list = valueAt(json, key);
    if (!list.is_array()) fail(QString::fromLatin1(notAList));
    return list;
}

// A list of strict texts without repeats.
QStringList strictTextSet(const Json& json, std::string_view key, const char* notAList, const char* badElement,
                          const char* repeated) {
    // Works in two passes: the element check finishes over the whole list before repeats are
    // looked for. ["a", "a", 5] therefore fails with badElement, not with repeated.
    QStringList texts;
    QSet<QString> seen;
    for (const Json& element : listAt(json, key, notAList)) {
        // Must come before get_ref, which throws the JSON library's own type error on a non-string
        // instead of the contract's message.
        if (!isStrictText(element)) fail(QString::fromLatin1(badElement));
        texts << toQString(element.get_ref<const std::string&>());
    }
    for (const QString& text : texts) {
        if (!seen.contains(text)) {
            seen.insert(text);
            continue;
        }
        fail(QString::fromLatin1(repeated));
    }
    return texts;
}

// Each element an object read by `read`; `keyOf` names what must not repeat.
template <typename T, typename Read, typename KeyOf, typename Repeated>
QList<T> objectList(const Json& json, std::string_view key, const char* notAList, const char* notAnObject, Read read, KeyOf keyOf,
                    Repeated repeated) {
    // Unlike strictTextSet this is a single pass, so a repeat at the second element is reported
    // before a malformed third element is even looked at.
    const Json& list = listAt(json, key, notAList);
    QList<T> items;
    items.reserve(qsizetype(list.size()));
    QSet<QString> seen;
    for (const Json& element : list) {
        if (!element.is_object()) fail(QString::fromLatin1(notAnObject));
        T item = read(element);
        // The key is taken as a separate string before the item is moved into the result; repeated
        // also needs the item intact for its message.
        const QString itemKey = keyOf(item);
        if (seen.contains(itemKey)) fail(repeated(item));
        seen.insert(itemKey);
        items << std::move(item);
    }
    return items;
}

Json textList(const QStringList& texts) {
    // Starts from an explicit array because a default Json is null: an empty list would otherwise
    // be written as null, and listAt would refuse it on reading.
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

template <typename T>
Json objectJsonList(const QList<T>& items) {
    Json list = Json::array();
    for (const T& item : items) list.push_back(item.toJson());
    return list;
}

}  // namespace

SemanticQueryBindingV2 SemanticQueryBindingV2::fromJson(const Json& json) {
    // Both key checks run before any value is read, so a stray root field is reported ahead of a
    // bad value.
    assertNoForbiddenKeys(json);
    rejectUnapprovedKeys(json,
                         {"version", "semanticIdentity", "rootEntity", "selectedEntities", "members", "expectedShape",
                          "filterTree", "grouping", "sort", "limit", "parameters"},
                         QStringLiteral("queryBinding_v2 contains unapproved root fields: "));
    const Json& version = valueAt(json, "version");
    // Compared as a double, so 2 and 2.0 both pass, while the text "2" does not. toJson writes the
    // integer 2 in either case.
    if (!version.is_number() || version.get<double>() != 2.0) fail(QStringLiteral("queryBinding_v2 version 2 is required"));

    SemanticQueryBindingV2 binding;
    const Json& identity = valueAt(json, "semanticIdentity");
    if (!identity.is_object()) fail(QStringLiteral("queryBinding_v2 semanticIdentity must be an object"));
    binding.semanticIdentity = SemanticIdentity::fromJson(identity);
    binding.rootEntity = strictText(json, "rootEntity", QStringLiteral("rootEntity must be a strict non-empty string"));
    binding.selectedEntities = strictTextSet(json, "selectedEntities", "selectedEntities must be a list",
                                             "selectedEntities element must be a strict non-empty string",
                                             "selectedEntities must not contain duplicates");
    // Repeats are judged by identity(), not by memberCode alone: total with SUM and total without
    // aggregation give "total:MEASURE:SUM" and "total:MEASURE:" and may stand side by side.
    binding.members = objectList<SemanticQueryMember>(
        json, "members", "members must be a list", "members element must be an object", &SemanticQueryMember::fromJson,
        [](const SemanticQueryMember& member) { return member.identity(); },
        [](const SemanticQueryMember& member) {
            return QStringLiteral("Duplicate member '") + member.memberCode + QStringLiteral("' in members");
        });
    binding.expectedShape = textOneOf(json, "expectedShape", expectedShapes(), QStringLiteral("expectedShape '"));
    // A null filterTree leaves the optional empty, and toJson writes it back as null.
    binding.filterTree = SemanticFilterNode::fromJson(valueAt(json, "filterTree"));
    binding.grouping =
        strictTextSet(json, "grouping", "grouping must be a list", "grouping element must be a strict non-empty string",
                      "grouping must not contain duplicates");
    // Only the member name is the key here, so total ASC followed by total DESC counts as a
    // repeat.
    binding.sort = objectList<SemanticQuerySort>(
        json, "sort", "sort must be a list", "sort element must be an object", &SemanticQuerySort::fromJson,
        [](const SemanticQuerySort& sort) { return sort.member; },
        [](const SemanticQuerySort& sort) {
            return QStringLiteral("Duplicate sort member '") + sort.member + QStringLiteral("' in sort");
        });
    const Json& limit = valueAt(json, "limit");
    // Stricter than the version check: 10.0 is a floating-point number in JSON and is refused.
    // Type and range fail with different messages, and the dereference below relies on fail not
    // returning.
    if (!limit.is_number_integer()) fail(QStringLiteral("limit must be an integer"));
    const std::optional<int> limitInRange = queryLimit(limit);
    if (!limitInRange) fail(QStringLiteral("limit must be between 1 and 5000"));
    binding.limit = *limitInRange;
    binding.parameters = objectList<SemanticQueryParameter>(
        json, "parameters", "parameters must be a list", "parameters element must be an object",
        &SemanticQueryParameter::fromJson, [](const SemanticQueryParameter& parameter) { return parameter.code; },
        [](const SemanticQueryParameter& parameter) {
            return QStringLiteral("Duplicate parameter code '") + parameter.code + QLatin1Char('\'');
        });
    return binding;
}

Json SemanticQueryBindingV2::toJson() const {
    return {{"version", version},
            {"semanticIdentity", semanticIdentity.toJson()},
            {"rootEntity", toStdString(rootEntity)},
            {"selectedEntities", textList(selectedEntities)},
            {"members", objectJsonList(members)},
            {"expectedShape", toStdString(expectedShape)},
            {"filterTree", filterTree ? filterTree->toJson() : Json()},
            {"grouping", textList(grouping)},
            {"sort", objectJsonList(sort)},
            {"limit", limit},
            {"parameters", objectJsonList(parameters)}};
}

// An engaged optional replaces the field even when its content is empty, so an empty grouping list
// clears the grouping, whereas nullopt keeps it.
SemanticQueryBindingV2 SemanticQueryBindingV2::copyWith(const SemanticQueryBindingChanges& changes) const {
    SemanticQueryBindingV2 copy = *this;
    if (changes.rootEntity) copy.rootEntity = *changes.rootEntity;
    if (changes.selectedEntities) copy.selectedEntities = *changes.selectedEntities;
    if (changes.members) copy.members = *changes.members;
    // The flag is needed because an empty filterTree in the changes already means "keep", leaving
    // no other way to ask for removal.
    if (changes.clearFilterTree)
        copy.filterTree.reset();
    else if (changes.filterTree)
        copy.filterTree = changes.filterTree;
    if (changes.grouping) copy.grouping = *changes.grouping;
    if (changes.sort) copy.sort = *changes.sort;
    if (changes.limit) copy.limit = *changes.limit;
    return copy;
}

// Has to agree with operator==, so a new field in the binding belongs here as well. The filter's
// presence is mixed in first, then the tree is hashed with the result so far as its seed. List
// order counts, as it does in equality.
std::size_t qHash(const SemanticQueryBindingV2& binding, std::size_t seed) {
    std::size_t hash = qHashMulti(seed, binding.semanticIdentity, binding.rootEntity, binding.selectedEntities, binding.members,
                                  binding.expectedShape, binding.filterTree.has_value(), binding.grouping, binding.sort,
                                  binding.limit, binding.parameters);
    return binding.filterTree ? qHash(*binding.filterTree, hash) : hash;
}

}  // namespace nuvra::reporting

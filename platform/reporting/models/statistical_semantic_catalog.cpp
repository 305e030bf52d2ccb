/*
 * Builds a semantic catalog from one JSON object and answers lookups on it. The lists are filled
 * by the readers of their records, so a wrong kind deep inside one entity or member ends the whole
 * read. Lookups hand out pointers into the catalog's own lists, so the catalog must outlive them
 * and its lists must not change while they are in use.
 */
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include "platform/reporting/models/tolerant_record_reading.h"

#include <algorithm>

namespace nuvra::reporting {

using namespace tolerant;

namespace {

QList<StatisticalSemanticMember> semanticMembers(const Json& json, std::string_view key) {
    return objectList(json, key, &StatisticalSemanticMember::fromJson);
}

bool capabilityIsTrue(const Json& capabilities, const char* key) {
    const auto found = capabilities.find(key);
    // The kind is tested before `get<bool>`, which would throw for a text such as "true"; here
    // that simply counts as not granted.
    return found != capabilities.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

StatisticalSemanticCatalog StatisticalSemanticCatalog::fromJson(const Json& json) {
    StatisticalSemanticCatalog catalog;
    catalog.applicationCode = text(json, "applicationCode");
    catalog.semanticModelCode = text(json, "semanticModelCode");
    catalog.schemaVersion = text(json, "schemaVersion");
    // Read for their kind only: nothing in the client shows them.
    labelMap(json, "labels");
    labelMap(json, "description");
    catalog.capabilities = object(json, "capabilities");
    catalog.entities = objectList(json, "entities", &StatisticalSemanticEntity::fromJson);
    catalog.relations = objectList(json, "relations", &StatisticalSemanticRelation::fromJson);
    catalog.queryTemplates = objectList(json, "queryTemplates", &StatisticalQueryTemplate::fromJson);
    catalog.fields = semanticMembers(json, "fields");
    catalog.dimensions = semanticMembers(json, "dimensions");
    catalog.measures = semanticMembers(json, "measures");
    return catalog;
}

bool StatisticalSemanticCatalog::supportsMultiEntityAuthoring() const {
    // Hidden entities do not count: two entities of which one is not discoverable give 1, which is
    // too few below.
    const auto discoverable =
        std::count_if(entities.begin(), entities.end(), [](const auto& entity) { return entity.discoverable; });
    return discoverable > 1 && !relations.isEmpty() && capabilityIsTrue(capabilities, "multiEntityExecution") &&
           capabilityIsTrue(capabilities, "relationAuthoring");
}

const StatisticalSemanticEntity* StatisticalSemanticCatalog::entityByCode(const QString& code) const {
    const auto found = std::find_if(entities.begin(), entities.end(), [&](const auto& entity) { return entity.code == code; });
    // Turns the iterator into the address of the element in `entities`, not of a copy.
    return found == entities.end() ? nullptr : &*found;
}

QHash<QString, const StatisticalSemanticMember*> semanticMembersByCode(const StatisticalSemanticCatalog& catalog) {
    QHash<QString, const StatisticalSemanticMember*> index;
    // An upper bound that avoids rehashing; codes that occur twice leave the index smaller.
    index.reserve(catalog.fields.size() + catalog.dimensions.size() + catalog.measures.size());
    // The order decides who wins, as `insert` replaces the value of an existing key: a code in
    // both fields and measures ends at the measure. Going through the lists' addresses makes
    // `&member` point into the catalog itself.
    for (const auto* members : {&catalog.fields, &catalog.dimensions, &catalog.measures}) {
        for (const StatisticalSemanticMember& member : *members) index.insert(member.code, &member);
    }
    return index;
}

}  // namespace nuvra::reporting

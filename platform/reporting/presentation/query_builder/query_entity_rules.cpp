/*
 * Decides which entities of a semantic catalog may be shown or chosen as root, which neighbours a
 * selection reaches, and how the builder's sections stack, keeping no state between calls.
 * Visibility is the base filter: the root choices and the related list both start from it and so
 * keep catalog order. Neighbours and badges read relations from the selected side, in the
 * directions the traversal text permits. The entity lists hold pointers into the catalog passed
 * in, so that catalog must outlive them and stay unmodified.
 */
#include "platform/reporting/presentation/query_builder/query_entity_rules.h"

#include "platform/reporting/presentation/query_builder/catalog_search.h"

namespace nuvra::reporting::QueryEntityRules {

QList<const StatisticalSemanticEntity*> visibleEntities(const StatisticalSemanticCatalog& catalog, const QString& root) {
    QList<const StatisticalSemanticEntity*> visible;
    for (const StatisticalSemanticEntity& entity : catalog.entities)
        if (entity.discoverable || entity.code == root) visible.append(&entity);
    return visible;
}

QList<const StatisticalSemanticEntity*> rootChoices(const StatisticalSemanticCatalog& catalog, const QString& root) {
    QList<const StatisticalSemanticEntity*> choices;
    for (const StatisticalSemanticEntity* entity : visibleEntities(catalog, root))
        if (entity->rootable || entity->code == root) choices.append(entity);
    return choices;
}

std::optional<QString> shownRoot(const StatisticalSemanticCatalog& catalog, const QString& root) {
    const QList<const StatisticalSemanticEntity*> choices = rootChoices(catalog, root);
    for (const StatisticalSemanticEntity* choice : choices)
        if (choice->code == root) return root;
    // The emptiness check has to come first because constFirst needs an element. contains compares
    // addresses, which works because the choices point into this same catalog.
    if (!catalog.entities.isEmpty() && choices.contains(&catalog.entities.constFirst()))
        return catalog.entities.constFirst().code;
    return std::nullopt;
}

// The comparison is exact and case-sensitive. A direction text that neither this function nor
// reverse recognises leaves the relation untraversed from both ends.
static bool forward(const StatisticalSemanticRelation& relation) {
    return relation.traversalDirection == u"FORWARD" || relation.traversalDirection == u"BOTH";
}

static bool reverse(const StatisticalSemanticRelation& relation) {
    return relation.traversalDirection == u"REVERSE" || relation.traversalDirection == u"BOTH";
}

QStringList directRelatedEntities(const StatisticalSemanticCatalog& catalog, const QStringList& selected) {
    QStringList related;
    const auto add = [&](const QString& code) {
        if (!related.contains(code)) related.append(code);
    };
    for (const StatisticalSemanticRelation& relation : catalog.relations) {
        if (selected.contains(relation.sourceEntity) && forward(relation)) add(relation.targetEntity);
        if (selected.contains(relation.targetEntity) && reverse(relation)) add(relation.sourceEntity);
    }
    // Selected codes are dropped only after the scan, since a relation between two selected
    // entities adds one of them: with req and sample selected, req → sample first puts sample in.
    related.removeIf([&](const QString& code) { return selected.contains(code); });
    return related;
}

QList<const StatisticalSemanticEntity*> listedEntities(const StatisticalSemanticCatalog& catalog, const QString& root,
                                                       const QStringList& selected, const QString& searchText) {
    // Order and duplicates in candidates do not matter, as it only serves membership tests; the
    // row order comes from visibleEntities. A related code without a catalog entity drops out
    // there too.
    QStringList candidates = directRelatedEntities(catalog, selected) + selected;
    candidates.removeAll(root);
    QList<const StatisticalSemanticEntity*> listed;
    for (const StatisticalSemanticEntity* entity : visibleEntities(catalog, root))
        if (candidates.contains(entity->code) && entityMatchesSearch(*entity, searchText)) listed.append(entity);
    return listed;
}

std::optional<QString> relationBadge(const StatisticalSemanticCatalog& catalog, const QStringList& selected,
                                     const QString& entity, const QString& languageCode) {
    for (const StatisticalSemanticRelation& relation : catalog.relations) {
        // The first match in catalog order wins, and the source end is tried before the target
        // end. otherEnd is the selected side, the one the badge names, not the entity being
        // badged.
        QString otherEnd;
        if (selected.contains(relation.sourceEntity) && relation.targetEntity == entity && forward(relation))
            otherEnd = relation.sourceEntity;
        else if (selected.contains(relation.targetEntity) && relation.sourceEntity == entity && reverse(relation))
            otherEnd = relation.targetEntity;
        else
            continue;
        // A relation may name a code the catalog has no entity for, so the lookup can yield null
        // and the bare code is shown instead.
        const StatisticalSemanticEntity* other = catalog.entityByCode(otherEnd);
        const QString label = other ? displayLabel(other->labels, languageCode, other->code) : otherEnd;
        return relation.cardinality + QStringLiteral(" • ") + relation.relationKind + QStringLiteral(" • ") + label;
    }
    return std::nullopt;
}

bool entityMatchesSearch(const StatisticalSemanticEntity& entity, const QString& searchText) {
    return catalogSearchMatches(entity.code, entity.labels, entity.description, searchText);
}

bool removalNeedsConfirmation(const StatisticalSemanticCatalog& catalog, const QList<SemanticQueryMember>& members,
                              const QString& entity) {
    // A member code the index does not know gives a null pointer and is skipped, so it never
    // triggers the confirmation.
    const auto index = semanticMembersByCode(catalog);
    for (const SemanticQueryMember& member : members)
        if (const StatisticalSemanticMember* found = index.value(member.memberCode); found && found->entityCode == entity)
            return true;
    return false;
}

QList<QList<BuilderSection>> builderRows(double width, bool multiEntity) {
    using enum BuilderSection;
    QList<QList<BuilderSection>> rows;
    // The limit itself counts as wide: with several entities, 1200 puts entities and fields in one
    // row and 1199 splits them into two. Without them the rows are the same at both widths.
    if (width >= builderWideFrom)
        rows.append(multiEntity ? QList<BuilderSection>{entities, fields} : QList<BuilderSection>{fields});
    else {
        if (multiEntity) rows.append({entities});
        rows.append({fields});
    }
    rows.append({conditions});
    rows.append({groupSort});
    return rows;
}

}  // namespace nuvra::reporting::QueryEntityRules

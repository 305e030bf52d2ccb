#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The entity selector's and the builder's arrangement rules apart from
// their widgets.
namespace nuvra::reporting::QueryEntityRules {

// Discoverable entities and the root, in catalog order.
QList<const StatisticalSemanticEntity*> visibleEntities(const StatisticalSemanticCatalog& catalog, const QString& root);
// The visible entities that may be the root, the current root included.
QList<const StatisticalSemanticEntity*> rootChoices(const StatisticalSemanticCatalog& catalog, const QString& root);
// The root choice the dropdown shows: the root, else the first catalog
// entity when it is a choice, else none.
std::optional<QString> shownRoot(const StatisticalSemanticCatalog& catalog, const QString& root);

// Entities one traversable relation away from the selection, outside it.
QStringList directRelatedEntities(const StatisticalSemanticCatalog& catalog, const QStringList& selected);
// The rows of the related list: visible neighbours and selected entities,
// never the root, that pass the search.
QList<const StatisticalSemanticEntity*> listedEntities(const StatisticalSemanticCatalog& catalog, const QString& root,
                                                       const QStringList& selected, const QString& searchText);
// "cardinality • kind • label of the other end" of the first relation that
// reaches `entity` from the selection; none when no relation does.
std::optional<QString> relationBadge(const StatisticalSemanticCatalog& catalog, const QStringList& selected,
                                     const QString& entity, const QString& languageCode);
bool entityMatchesSearch(const StatisticalSemanticEntity& entity, const QString& searchText);
// Unticking an entity asks first only when query members belong to it.
bool removalNeedsConfirmation(const StatisticalSemanticCatalog& catalog, const QList<SemanticQueryMember>& members,
                              const QString& entity);

enum class BuilderSection { entities, fields, conditions, groupSort };
inline constexpr double builderWideFrom = 1200;
// The builder's rows, top to bottom; the entities section only for
// catalogs with multi-entity authoring, beside the fields when wide.
QList<QList<BuilderSection>> builderRows(double width, bool multiEntity);

}  // namespace nuvra::reporting::QueryEntityRules

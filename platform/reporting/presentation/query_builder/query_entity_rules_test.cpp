/*
 * Runs the entity rules against one small JSON catalog whose relations cover each traversal
 * direction, a missing direction, an unrecognised one and a target without an entity. Most tests
 * are tables: each row holds the inputs and the expected codes, in order, and a loop compares them
 * with the result. The catalog is shared by the tests, so those that need a variation change a
 * copy. Expected lists depend on the order of entities and relations in the JSON, so reordering it
 * breaks rows.
 */
#include "platform/reporting/presentation/query_builder/query_entity_rules.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
namespace entityRules = nuvra::reporting::QueryEntityRules;

namespace {

// req → sample (FORWARD), test → sample (REVERSE: sample reaches test),
// req ↔ cust (BOTH), hidden is related but not discoverable, lab cannot be a root.
const char* const kEntityCatalog = R"({
  "entities": [{"code": "req", "labels": {"en": "Requests", "ar": "الطلبات"}},
               {"code": "sample", "labels": {"en": "Samples", "ar": "العينات"}, "description": {"en": " Cores and cubes "}},
               {"code": "test", "labels": {"en": "Tests", "ar": "الاختبارات"}},
               {"code": "cust", "labels": {"en": "Customers", "ar": "العملاء"}},
               {"code": "hidden", "labels": {"en": "Hidden"}, "discoverable": false},
               {"code": "lab", "labels": {"en": "Laboratory"}, "rootable": false},
               {"code": "island", "labels": {"en": "Island"}}],
  "relations": [{"sourceEntity": "req", "targetEntity": "sample", "cardinality": "ONE_TO_MANY", "traversalDirection": "FORWARD"},
                {"sourceEntity": "test", "targetEntity": "sample", "cardinality": "MANY_TO_ONE", "relationKind": "OWNERSHIP",
                 "traversalDirection": "REVERSE"},
                {"sourceEntity": "cust", "targetEntity": "req", "cardinality": "ONE_TO_MANY", "traversalDirection": "BOTH"},
                {"sourceEntity": "req", "targetEntity": "hidden", "cardinality": "ONE_TO_ONE"},
                {"sourceEntity": "req", "targetEntity": "lab", "cardinality": "MANY_TO_ONE", "traversalDirection": "SIDEWAYS"},
                {"sourceEntity": "sample", "targetEntity": "ghost", "cardinality": "ONE_TO_ONE"}],
  "fields": [{"code": "req.no", "entityCode": "req"}, {"code": "sample.kind", "entityCode": "sample"},
             {"code": "cust.name", "entityCode": "cust"}]})";

// Parsed once, on the first call, and kept for the rest of the run, so the entity pointers the
// rules return stay valid while a test reads them.
const StatisticalSemanticCatalog& entityCatalog() {
    static const StatisticalSemanticCatalog catalog =
        StatisticalSemanticCatalog::fromJson(semantic_testing::jsonLiteral(kEntityCatalog));
    return catalog;
}

// Turns pointers into codes so that a failed comparison concerns content and order, not addresses.
QStringList codesOf(const QList<const StatisticalSemanticEntity*>& entities) {
    QStringList codes;
    for (const StatisticalSemanticEntity* entity : entities) codes.append(entity->code);
    return codes;
}

}  // namespace

TEST(QueryEntityRules, VisibleEntitiesAndRootChoices) {
    struct Row {
        const char* root;
        QStringList visible;
        QStringList choices;
        std::optional<QString> shown;
    };
    // hidden turns up only when it is the root itself. lab is visible in each row but becomes a
    // choice only as the root. For the unknown root nothing extra is let in, and the shown root
    // falls back to req, the first catalog entity.
    const Row rows[] = {
        {"req", {"req", "sample", "test", "cust", "lab", "island"}, {"req", "sample", "test", "cust", "island"}, "req"},
        {"hidden",
         {"req", "sample", "test", "cust", "hidden", "lab", "island"},
         {"req", "sample", "test", "cust", "hidden", "island"},
         "hidden"},
        {"lab", {"req", "sample", "test", "cust", "lab", "island"}, {"req", "sample", "test", "cust", "lab", "island"}, "lab"},
        {"unknown", {"req", "sample", "test", "cust", "lab", "island"}, {"req", "sample", "test", "cust", "island"}, "req"},
    };
    for (const Row& row : rows) {
        const QString root = QString::fromUtf8(row.root);
        EXPECT_EQ(codesOf(entityRules::visibleEntities(entityCatalog(), root)), row.visible) << row.root;
        EXPECT_EQ(codesOf(entityRules::rootChoices(entityCatalog(), root)), row.choices) << row.root;
        EXPECT_EQ(entityRules::shownRoot(entityCatalog(), root), row.shown) << row.root;
    }
    // A first entity that may not be a root is never shown for an unknown root.
    StatisticalSemanticCatalog firstNotRootable = entityCatalog();
    // Index 5 is lab, which is not rootable. With it in front, the fallback entity is missing from
    // the choices, so no root is shown even though other choices exist.
    firstNotRootable.entities.move(5, 0);
    EXPECT_EQ(entityRules::shownRoot(firstNotRootable, QStringLiteral("unknown")), std::nullopt);
}

TEST(QueryEntityRules, RelatedEntitiesFollowTheTraversalDirection) {
    struct Row {
        QStringList selected;
        QStringList related;
    };
    // From req, sample is reached forward and cust backward through the BOTH relation; hidden is
    // expected although its relation states no direction, and lab is not, because SIDEWAYS matches
    // neither way. test yields nothing, as its REVERSE relation leads only from sample to test.
    // ghost is expected although no entity has that code, since this rule reads relations alone.
    // With req and sample selected, the result follows relation order and leaves out sample.
    const Row rows[] = {
        {{"req"}, {"sample", "cust", "hidden"}},
        {{"sample"}, {"test", "ghost"}},
        {{"test"}, {}},
        {{"cust"}, {"req"}},
        {{"req", "sample"}, {"test", "cust", "hidden", "ghost"}},
        {{"island"}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(entityRules::directRelatedEntities(entityCatalog(), row.selected), row.related)
            << row.selected.join(u',').toStdString();
}

TEST(QueryEntityRules, ListedEntitiesLeaveOutTheRootHiddenAndUnmatched) {
    struct Row {
        const char* root;
        QStringList selected;
        const char* search;
        QStringList listed;
    };
    // hidden stays out even when it is selected, because visibility is applied last. A search of
    // blanks behaves like an empty one. TESTS matches the label Tests regardless of case, cores is
    // found only in the description of sample, and the Arabic word finds cust while no language is
    // passed at all. island has no relations, so its list is empty once the root is taken out.
    const Row rows[] = {
        {"req", {"req"}, "", {"sample", "cust"}},
        {"req", {"req", "sample"}, "", {"sample", "test", "cust"}},
        {"req", {"req", "sample", "hidden"}, "", {"sample", "test", "cust"}},
        {"req", {"req", "sample"}, "   ", {"sample", "test", "cust"}},
        {"req", {"req", "sample"}, "TESTS", {"test"}},
        {"req", {"req", "sample"}, "cores", {"sample"}},
        {"req", {"req", "sample"}, "Customers", {"cust"}},
        {"req", {"req", "sample"}, "العملاء", {"cust"}},
        {"req", {"req"}, "nothing", {}},
        {"island", {"island"}, "", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codesOf(entityRules::listedEntities(entityCatalog(), QString::fromUtf8(row.root), row.selected,
                                                      QString::fromUtf8(row.search))),
                  row.listed)
            << row.search;
}

TEST(QueryEntityRules, RelationBadgeNamesTheFirstReachingRelation) {
    struct Row {
        QStringList selected;
        const char* entity;
        const char* language;
        std::optional<QString> badge;
    };
    // The label belongs to the selected end: test reached from sample shows Samples. The opposite
    // case, sample from test, has no badge because that relation is REVERSE. Relations whose JSON
    // gives no relationKind are expected to read REFERENCE. ghost still gets a badge, since only
    // the other end is looked up for a label. lab fails on its direction and island has no
    // relation.
    const Row rows[] = {
        {{"req"}, "sample", "en", QStringLiteral("ONE_TO_MANY • REFERENCE • Requests")},
        {{"req"}, "sample", "ar", QStringLiteral("ONE_TO_MANY • REFERENCE • الطلبات")},
        {{"sample"}, "test", "en", QStringLiteral("MANY_TO_ONE • OWNERSHIP • Samples")},
        {{"test"}, "sample", "en", std::nullopt},
        {{"req"}, "cust", "en", QStringLiteral("ONE_TO_MANY • REFERENCE • Requests")},
        {{"cust"}, "req", "en", QStringLiteral("ONE_TO_MANY • REFERENCE • Customers")},
        {{"sample"}, "ghost", "en", QStringLiteral("ONE_TO_ONE • REFERENCE • Samples")},
        {{"req"}, "lab", "en", std::nullopt},
        {{"req"}, "island", "en", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(entityRules::relationBadge(entityCatalog(), row.selected, QString::fromUtf8(row.entity),
                                             QString::fromUtf8(row.language)),
                  row.badge)
            << row.entity;
    // The other end's code stands in for a label when the catalog lacks it.
    StatisticalSemanticCatalog withoutReq = entityCatalog();
    // Only the entity req goes; the relations still name it, so the same relation is found and
    // just the label lookup comes back empty.
    withoutReq.entities.removeFirst();
    EXPECT_EQ(entityRules::relationBadge(withoutReq, {"req"}, QStringLiteral("sample"), QStringLiteral("en")),
              QStringLiteral("ONE_TO_MANY • REFERENCE • req"));
}

TEST(QueryEntityRules, RemovalAsksOnlyWhenMembersBelongToTheEntity) {
    // The code gone is in no member list of the catalog, so the rule has to pass over it without a
    // match. cust expects false because its field cust.name exists in the catalog but not in this
    // query.
    const QList<SemanticQueryMember> members{
        {"req.no", "FIELD", std::nullopt}, {"sample.kind", "FIELD", std::nullopt}, {"gone", "FIELD", std::nullopt}};
    const std::pair<const char*, bool> rows[] = {{"req", true}, {"sample", true}, {"cust", false}, {"island", false}};
    for (const auto& [entity, asks] : rows)
        EXPECT_EQ(entityRules::removalNeedsConfirmation(entityCatalog(), members, QString::fromUtf8(entity)), asks) << entity;
    EXPECT_FALSE(entityRules::removalNeedsConfirmation(entityCatalog(), {}, QStringLiteral("req")));
}

TEST(QueryEntityRules, BuilderRowsAtTheBreakpoint) {
    using enum entityRules::BuilderSection;
    using Rows = QList<QList<entityRules::BuilderSection>>;
    struct Row {
        double width;
        bool multi;
        Rows rows;
    };
    // 1200 and 1199 sit on either side of builderWideFrom, pinning the limit as inclusive. The
    // single-entity rows show that width then changes nothing and that no empty entities row is
    // left behind.
    const Row rows[] = {
        {1200, true, {{entities, fields}, {conditions}, {groupSort}}},
        {1600, true, {{entities, fields}, {conditions}, {groupSort}}},
        {1199, true, {{entities}, {fields}, {conditions}, {groupSort}}},
        {1200, false, {{fields}, {conditions}, {groupSort}}},
        {1199, false, {{fields}, {conditions}, {groupSort}}},
    };
    for (const Row& row : rows) EXPECT_EQ(entityRules::builderRows(row.width, row.multi), row.rows) << row.width;
}

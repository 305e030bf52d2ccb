/*
 * Checks the reading of the semantic catalog, its entities, relations, members and query
 * templates, and of the data source descriptor. Most tests run a table of JSON literals through
 * `fromJson` and compare the fields, tracing the row so that a failure names its input. They pin
 * down where reading is lenient (absent or null values, flags that are no booleans, list entries
 * that are no objects) and where it must throw ReportingTypeError. The remaining tests cover what
 * is derived from a catalog that was read: the member index, the check for multi-entity authoring
 * and the display labels.
 */
#include "platform/reporting/models/statistical_semantic_catalog.h"
#include "platform/reporting/models/reporting_type_error.h"
#include "platform/reporting/models/statistical_data_source_descriptor.h"

#include <gtest/gtest.h>

#include <string>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

StatisticalSemanticCatalog readCatalog(const char* text) { return StatisticalSemanticCatalog::fromJson(Json::parse(text)); }

StatisticalSemanticMember readMember(const char* text) { return StatisticalSemanticMember::fromJson(Json::parse(text)); }

}  // namespace

TEST(StatisticalSemanticCatalogTest, EmptyObjectReadsAsEmptyCatalog) {
    const auto catalog = readCatalog("{}");
    EXPECT_EQ(catalog.applicationCode, "");
    EXPECT_EQ(catalog.semanticModelCode, "");
    EXPECT_EQ(catalog.schemaVersion, "");
    // Absent capabilities read as an empty object and not as null, so they can be searched for a
    // key without a check first.
    EXPECT_EQ(catalog.capabilities, Json::object());
    EXPECT_TRUE(catalog.entities.isEmpty());
    EXPECT_TRUE(catalog.relations.isEmpty());
    EXPECT_TRUE(catalog.queryTemplates.isEmpty());
    EXPECT_TRUE(catalog.fields.isEmpty());
    EXPECT_TRUE(catalog.dimensions.isEmpty());
    EXPECT_TRUE(catalog.measures.isEmpty());
    EXPECT_FALSE(catalog.supportsMultiEntityAuthoring());
}

TEST(StatisticalSemanticCatalogTest, ReadsTextsListsAndSkipsNonObjects) {
    // Numbers are accepted as texts: 7 becomes "7" and 2.5 becomes "2.5". Entries that are no
    // objects drop out of the lists, so four entities leave two and the null template disappears.
    // `sourceKind` and `businessOriented` have no field in the catalog, and the text "yes" for the
    // latter does no harm.
    const auto catalog = readCatalog(R"({"applicationCode": "laboratory", "semanticModelCode": 7, "schemaVersion": 2.5,
        "labels": {"en": "Lab"}, "sourceKind": "VIEW", "businessOriented": "yes", "capabilities": {"multiEntityExecution": true},
        "entities": [{"code": "requests", "labels": {"en": "Requests", "ar": null}}, "junk", 4, {"code": "samples", "rootable": false}],
        "relations": [{"sourceEntity": "samples", "targetEntity": "requests", "cardinality": "MANY_TO_ONE", "code": "r1",
                       "allowedJoinModes": ["LEFT"]}],
        "queryTemplates": [{"code": "t1", "labels": {"en": "T"}, "queryBinding": {"version": 2}, "description": {"en": "d"}}, null],
        "fields": [{"code": "request_no", "entityCode": "requests", "dataType": "STRING"}],
        "dimensions": [], "measures": [{"code": "sample_count", "kind": "MEASURE", "aggregationSemantics": "SUM"}]})");
    EXPECT_EQ(catalog.applicationCode, "laboratory");
    EXPECT_EQ(catalog.semanticModelCode, "7");
    EXPECT_EQ(catalog.schemaVersion, "2.5");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(catalog.capabilities, (Json{{"multiEntityExecution", true}}));
    ASSERT_EQ(catalog.entities.size(), 2);
    // The null Arabic label is left out of the map instead of being stored as an empty text.
    EXPECT_EQ(catalog.entities[0].labels, (LabelMap{{"en", "Requests"}}));
    EXPECT_FALSE(catalog.entities[1].rootable);
    ASSERT_EQ(catalog.relations.size(), 1);
    EXPECT_EQ(catalog.relations[0].cardinality, "MANY_TO_ONE");
    ASSERT_EQ(catalog.queryTemplates.size(), 1);
    EXPECT_EQ(catalog.queryTemplates[0].queryBinding, (Json{{"version", 2}}));
    EXPECT_EQ(catalog.fields[0].entityCode, "requests");
    EXPECT_EQ(catalog.measures[0].aggregationSemantics, "SUM");
    // Compares addresses, which proves that the lookup points into the catalog. "samples" stands
    // at index 1 because the two entries before it that were no objects were skipped.
    EXPECT_EQ(catalog.entityByCode("samples"), &catalog.entities[1]);
    EXPECT_EQ(catalog.entityByCode("tests"), nullptr);
}

TEST(StatisticalSemanticCatalogTest, MemberFlagsAndDefaults) {
    struct Row {
        const char* json;
        bool selectable, filterable, sortable;
    };
    // A flag that is no boolean falls back to its own default: `selectable` stays true for the
    // text "no", while `filterable` and `sortable` stay false for the text "true" and the number
    // 1. The fourth row turns all three defaults around to show that real booleans are obeyed.
    const Row rows[] = {
        {R"({"code": "x"})", true, false, false},
        {R"({"code": "x", "selectable": "no", "filterable": "true", "sortable": 1})", true, false, false},
        {R"({"code": "x", "selectable": null, "filterable": null, "sortable": null})", true, false, false},
        {R"({"code": "x", "selectable": false, "filterable": true, "sortable": true})", false, true, true},
        {R"({"code": "x", "selectable": true, "filterable": false, "sortable": false})", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto member = readMember(row.json);
        EXPECT_EQ(member.selectable, row.selectable);
        EXPECT_EQ(member.filterable, row.filterable);
        EXPECT_EQ(member.sortable, row.sortable);
    }
    const auto plain = readMember("{}");
    EXPECT_EQ(plain.kind, "");
    EXPECT_EQ(plain.entityCode, "");
    EXPECT_TRUE(plain.allowedOperators.isEmpty());
    EXPECT_FALSE(plain.optionSource.has_value());
    // Operators are converted to text one by one and not dropped, so 5 and true come back as "5"
    // and "true".
    EXPECT_EQ(readMember(R"({"allowedOperators": ["EQ", 5, true]})").allowedOperators, (QStringList{"EQ", "5", "true"}));
}

TEST(StatisticalSemanticCatalogTest, EntityRootableOnlyFalseForBooleanFalse) {
    struct Row {
        const char* json;
        bool rootable, discoverable;
    };
    // Only the JSON false switches these flags off; the text "false", the number 0 and null all
    // leave them true.
    const Row rows[] = {{"{}", true, true},
                        {R"({"rootable": false, "discoverable": false})", false, false},
                        {R"({"rootable": "false", "discoverable": 0})", true, true},
                        {R"({"rootable": null})", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto entity = StatisticalSemanticEntity::fromJson(Json::parse(row.json));
        EXPECT_EQ(entity.rootable, row.rootable);
        EXPECT_EQ(entity.discoverable, row.discoverable);
    }
}

TEST(StatisticalSemanticCatalogTest, RelationDefaults) {
    const auto plain = StatisticalSemanticRelation::fromJson(Json::parse(R"({"sourceEntity": "a", "targetEntity": "b"})"));
    EXPECT_EQ(plain.relationKind, "REFERENCE");
    EXPECT_EQ(plain.traversalDirection, "FORWARD");
    EXPECT_EQ(plain.cardinality, "");
    // The lower-case "both" comes back as given, neither changed in case nor replaced by the
    // default. A null cardinality reads like a missing one.
    const auto given = StatisticalSemanticRelation::fromJson(
        Json::parse(R"({"relationKind": "OWNERSHIP", "traversalDirection": "both", "cardinality": null})"));
    EXPECT_EQ(given.relationKind, "OWNERSHIP");
    EXPECT_EQ(given.traversalDirection, "both");
    EXPECT_EQ(given.cardinality, "");
}

TEST(StatisticalSemanticCatalogTest, OptionValues) {
    struct Row {
        const char* json;
        std::optional<QStringList> values;
    };
    // An empty optional and an empty list mean different things: without a `values` list there is
    // no answer, while `[]` is an answer with nothing in it. A source or `values` of the wrong
    // kind gives the empty optional, not an error. Listed values become texts, so 2.5 gives "2.5".
    const Row rows[] = {
        {R"({})", std::nullopt},
        {R"({"optionSource": ["a"]})", std::nullopt},
        {R"({"optionSource": {"kind": "FIXED"}})", std::nullopt},
        {R"({"optionSource": {"values": "a"}})", std::nullopt},
        {R"({"optionSource": {"values": [1, true, "x", 2.5]}})", QStringList{"1", "true", "x", "2.5"}},
        {R"({"optionSource": {"values": []}})", QStringList{}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(readMember(row.json).optionValues(), row.values);
    }
}

TEST(StatisticalSemanticCatalogTest, WrongKindsFailTheRead) {
    // Each text holds a single value of the wrong kind. The later ones place it inside a list
    // entry, showing that an object with a bad field is not skipped like an entry that is no
    // object: it fails the whole catalog.
    const char* const failing[] = {
        R"({"labels": "Lab"})",
        R"({"description": []})",
        R"({"capabilities": true})",
        R"({"entities": {}})",
        R"({"relations": "r"})",
        R"({"queryTemplates": 1})",
        R"({"fields": {}})",
        R"({"dimensions": "d"})",
        R"({"measures": 0})",
        R"({"entities": [{"labels": "x"}]})",
        R"({"entities": [{"description": 1}]})",
        R"({"relations": [{"allowedJoinModes": "INNER"}]})",
        R"({"fields": [{"allowedOperators": "EQ"}]})",
        R"({"measures": [{"labels": []}]})",
        R"({"queryTemplates": [{"labels": "t"}]})",
        R"({"queryTemplates": [{"description": 3}]})",
    };
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        EXPECT_THROW(readCatalog(text), ReportingTypeError);
    }
    // Null is accepted wherever a missing key would be. The other two texts hold the exceptions to
    // the strict rule: a `queryBinding` or `optionSource` that is no object, and odd values for
    // `groupable` and `unit`, do not stop the read.
    const char* const passing[] = {
        R"({"labels": null, "description": null, "capabilities": null, "entities": null, "fields": null})",
        R"({"relations": [{"allowedJoinModes": null}], "queryTemplates": [{"queryBinding": "x"}]})",
        R"({"fields": [{"optionSource": "x", "groupable": "x", "unit": 5}]})",
    };
    for (const char* text : passing) {
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(readCatalog(text));
    }
}

TEST(StatisticalSemanticCatalogTest, MemberIndexLaterCodeWins) {
    // The `entityCode` values mark which list a member came from. Six members share three codes:
    // "x" passes from field to dimension to measure and stays with the measure, "y" occurs twice
    // among the fields and keeps the second, and "z" occurs once.
    const auto catalog = readCatalog(R"({
        "fields": [{"code": "x", "entityCode": "field"}, {"code": "y", "entityCode": "field"}, {"code": "y", "entityCode": "second"}],
        "dimensions": [{"code": "z", "entityCode": "dimension"}, {"code": "x", "entityCode": "dimension"}],
        "measures": [{"code": "x", "entityCode": "measure"}]})");
    const auto index = semanticMembersByCode(catalog);
    ASSERT_EQ(index.size(), 3);
    EXPECT_EQ(index.value("x"), &catalog.measures[0]);
    EXPECT_EQ(index.value("y"), &catalog.fields[2]);
    EXPECT_EQ(index.value("z")->entityCode, "dimension");
    // For an unknown code QHash returns a default-made value, which for a pointer is nullptr.
    EXPECT_EQ(index.value("w"), nullptr);
}

TEST(StatisticalSemanticCatalogTest, MultiEntityAuthoring) {
    struct Row {
        const char* name;
        const char* json;
        bool supported;
    };
    // The first row meets all conditions, and each later row breaks just one of them, so a wrong
    // answer points at that condition. Entities without a `discoverable` flag count as
    // discoverable, and the empty object in `relations` is enough to count as a relation.
    const Row rows[] = {
        {"all conditions hold",
         R"({"entities": [{"code": "a"}, {"code": "b"}], "relations": [{}],
             "capabilities": {"multiEntityExecution": true, "relationAuthoring": true}})",
         true},
        {"relationAuthoring as a text",
         R"({"entities": [{"code": "a"}, {"code": "b"}], "relations": [{}],
             "capabilities": {"multiEntityExecution": true, "relationAuthoring": "true"}})",
         false},
        {"one entity not discoverable",
         R"({"entities": [{"code": "a"}, {"code": "b", "discoverable": false}], "relations": [{}],
             "capabilities": {"multiEntityExecution": true, "relationAuthoring": true}})",
         false},
        {"no relation",
         R"({"entities": [{"code": "a"}, {"code": "b"}], "relations": [],
             "capabilities": {"multiEntityExecution": true, "relationAuthoring": true}})",
         false},
        {"no execution capability",
         R"({"entities": [{"code": "a"}, {"code": "b"}], "relations": [{}], "capabilities": {"relationAuthoring": true}})",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readCatalog(row.json).supportsMultiEntityAuthoring(), row.supported);
    }
}

TEST(StatisticalSemanticCatalogTest, DisplayLabels) {
    struct Row {
        const char* labels;
        const char* language;
        const char* label;
    };
    // The order is the language asked for, then English, then the code. The code "requests"
    // differs from the label "Requests" by its first letter, which tells the two fallbacks apart.
    // An empty Turkish label is still a label and is returned, while a null one gives way to
    // English. The number 5 is shown as "5".
    const Row rows[] = {
        {R"({"ar": "الطلبات", "en": "Requests"})", "en", "Requests"},
        {R"({"ar": "الطلبات", "en": "Requests"})", "ar", "الطلبات"},
        {R"({"ar": "الطلبات", "en": "Requests"})", "tr", "Requests"},
        {R"({"fr": "Demandes"})", "en", "requests"},
        {R"({"tr": "", "en": "Requests"})", "tr", ""},
        {R"({"tr": null, "en": "Requests"})", "tr", "Requests"},
        {R"({"en": 5})", "ku", "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.labels) + " in " + row.language);
        // The labels are spliced in as raw JSON, so a row can hold null or a number. The joined
        // string lives until the end of the full expression, so the pointer from `c_str` stays
        // valid during the call.
        const auto member = readMember((std::string(R"({"code": "requests", "labels": )") + row.labels + "}").c_str());
        EXPECT_EQ(displayLabel(member.labels, QString::fromUtf8(row.language), member.code), QString::fromUtf8(row.label));
    }
}

TEST(StatisticalDataSourceDescriptorTest, ReadsAndChecksKinds) {
    // The numeric schema version is read as the text "3", and `grain`, for which the descriptor
    // has no field, is ignored.
    const auto source = StatisticalDataSourceDescriptor::fromJson(Json::parse(R"({"code": "lab", "applicationCode": "laboratory",
        "semanticModelCode": "lab_requests", "schemaVersion": 3, "labels": {"en": "Lab"}, "businessOriented": true,
        "entityCount": 4, "relationCount": 2, "queryTemplateCount": 1, "grain": "DAY"})"));
    EXPECT_EQ(source.code, "lab");
    EXPECT_EQ(source.schemaVersion, "3");
    EXPECT_EQ(source.labels, (LabelMap{{"en", "Lab"}}));
    EXPECT_TRUE(source.businessOriented);
    EXPECT_EQ(source.entityCount, 4);
    EXPECT_EQ(source.relationCount, 2);

    // Flags and counts treat odd input differently: the text "true" leaves the flag false, null
    // leaves a count at 0, but a count given as text is refused below.
    const auto plain = StatisticalDataSourceDescriptor::fromJson(
        Json::parse(R"({"businessOriented": "true", "entityCount": null, "queryTemplateCount": null})"));
    EXPECT_FALSE(plain.businessOriented);
    EXPECT_EQ(plain.entityCount, 0);
    EXPECT_TRUE(plain.description.isEmpty());

    // `queryTemplateCount` is not kept, yet its kind is still enforced. Counts must be JSON
    // integers, so even the whole number 2.0 fails.
    const char* const failing[] = {R"({"queryTemplateCount": "3"})", R"({"entityCount": 2.0})", R"({"relationCount": "1"})",
                                   R"({"labels": "Lab"})", R"({"description": []})"};
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StatisticalDataSourceDescriptor::fromJson(Json::parse(text)), ReportingTypeError);
    }
}

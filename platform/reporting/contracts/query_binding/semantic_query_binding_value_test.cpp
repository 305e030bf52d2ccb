/*
 * Checks the value behaviour of bindings and their parts: writing back what was read, equality,
 * hashing and partial copies. The first tests run over the sample texts in kValidBindings, and the
 * copy and equality tests start from the second sample. The others build small values by hand,
 * which skips the checks that fromJson makes.
 */
#include "platform/reporting/contracts/query_binding/query_binding_schema.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"

#include <QHash>

#include <gtest/gtest.h>

#include <string>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

// Valid bindings, each written in the writer's key order.
const char* const kValidBindings[] = {
    R"({"version":2,"semanticIdentity":{"applicationCode":"laboratory","semanticModelCode":"lab_requests","semanticSchemaVersion":"1"},"rootEntity":"requests","selectedEntities":["requests"],"members":[{"memberCode":"request_no","role":"FIELD"}],"expectedShape":"ROWSET","filterTree":null,"grouping":[],"sort":[],"limit":1000,"parameters":[]})",
    R"({"version":2,"semanticIdentity":{"applicationCode":"a","semanticModelCode":"m","semanticSchemaVersion":"2024.1"},"rootEntity":"orders","selectedEntities":["orders","customers"],"members":[{"memberCode":"region","role":"DIMENSION"},{"memberCode":"total","role":"MEASURE","aggregationCode":"SUM"},{"memberCode":"total","role":"MEASURE"}],"expectedShape":"CATEGORY_SERIES","filterTree":{"memberCode":"region","operatorCode":"EQ","value":null},"grouping":["region"],"sort":[{"member":"total","direction":"DESC"}],"limit":5000,"parameters":[{"code":"region","type":"STRING","required":true,"source":"CONSUMER","defaultValue":"north","description":null}]})",
    R"({"version":2,"semanticIdentity":{"applicationCode":"a","semanticModelCode":"m","semanticSchemaVersion":"3"},"rootEntity":"orders","selectedEntities":[],"members":[],"expectedShape":"TIME_SERIES","filterTree":{"operator":"OR","children":[{"operator":"AND","children":[]},{"memberCode":"day","operatorCode":"BETWEEN","value":["[from]","[to]"]}]},"grouping":[],"sort":[],"limit":1,"parameters":[{"code":"from","type":"DATE_TIME","required":false,"source":"FIXED_VALUE","defaultValue":{"b":1,"a":[true,null]},"description":"Start"}]})",
};

// Parsing or a broken rule throws, which fails the calling test, so a sample has to satisfy every
// rule of fromJson.
SemanticQueryBindingV2 read(const char* text) { return SemanticQueryBindingV2::fromJson(Json::parse(text)); }

}  // namespace

// The third sample's default value has "b" before "a", so a writer that sorted nested keys would
// fail the dump comparison. Both sides are dumped, which leaves the spacing of the sample text out
// of it.
TEST(SemanticQueryBindingValueTest, RoundTripsInKeyOrder) {
    for (const char* text : kValidBindings) {
        SCOPED_TRACE(text);
        const Json written = read(text).toJson();
        // dump() keeps key order, so this also checks the order of every object.
        EXPECT_EQ(written.dump(), Json::parse(text).dump());
        // Reads the written form again, which shows that the writer's output passes the reader's
        // own checks.
        EXPECT_EQ(SemanticQueryBindingV2::fromJson(written), read(text));
    }
}

TEST(SemanticQueryBindingValueTest, ReorderedInputReadsEqualAndHashesEqual) {
    for (const char* text : kValidBindings) {
        SCOPED_TRACE(text);
        // Sorted keys: the same content in another order.
        const Json sorted = nlohmann::json::parse(text);
        // nlohmann::json sorts object keys, so the third sample's default value arrives as "a",
        // then "b". Array elements stay in place, because their order is content.
        const auto reordered = SemanticQueryBindingV2::fromJson(Json::parse(sorted.dump()));
        const auto original = read(text);
        // Holds only if values nested in parameters are compared without regard to key order; the
        // hashes below must follow the same rule.
        EXPECT_EQ(reordered, original);
        EXPECT_EQ(qHash(reordered), qHash(original));
        // A second seed shows that equal bindings agree for a caller's seed too, not just for the
        // default one.
        EXPECT_EQ(qHash(reordered, 99), qHash(original, 99));
    }
}

TEST(SemanticQueryBindingValueTest, EqualityNoticesEachField) {
    // The second sample has a filter and no empty list, so clearing the filter or emptying the
    // grouping makes a visible difference.
    const auto base = read(kValidBindings[1]);
    const SemanticFilterNode otherFilter = SemanticFilterCondition{"region", "EQ", "south"};
    // Each entry alters one field. The selectedEntities entry holds the same two names swapped,
    // which makes order part of equality. The initializers name their fields in declaration order,
    // as C++ demands.
    const SemanticQueryBindingChanges changes[] = {
        {.rootEntity = QStringLiteral("customers")},
        {.selectedEntities = QStringList{"customers", "orders"}},
        {.members = QList<SemanticQueryMember>{{"region", "DIMENSION", std::nullopt}}},
        {.filterTree = otherFilter},
        {.clearFilterTree = true},
        {.grouping = QStringList{}},
        {.sort = QList<SemanticQuerySort>{{"total", "ASC"}}},
        {.limit = 10},
    };
    for (const auto& change : changes) EXPECT_NE(base.copyWith(change), base);
    EXPECT_EQ(base.copyWith({}), base);
    // Parameters and identity cannot be set through SemanticQueryBindingChanges, so they are
    // edited directly on a copy. QList detaches on the write, which leaves base untouched.
    auto otherParameter = base;
    otherParameter.parameters[0].defaultValue = "south";
    EXPECT_NE(otherParameter, base);
    auto otherIdentity = base;
    otherIdentity.semanticIdentity.semanticSchemaVersion = "2024.2";
    EXPECT_NE(otherIdentity, base);
}

TEST(SemanticQueryBindingValueTest, CopyWithKeepsOrReplaces) {
    const auto base = read(kValidBindings[1]);
    const SemanticFilterNode filter = SemanticFilterCondition{"region", "EQ", "south"};

    // Both the flag and a new filter are given, and the flag must win.
    const auto cleared = base.copyWith({.filterTree = filter, .clearFilterTree = true});
    EXPECT_FALSE(cleared.filterTree.has_value());
    EXPECT_EQ(cleared.toJson()["filterTree"], nullptr);

    // Three fields change in one call; the checks after them confirm that the fields not named
    // were carried over.
    const auto replaced = base.copyWith({.rootEntity = QStringLiteral("customers"), .filterTree = filter, .limit = 20});
    EXPECT_EQ(replaced.rootEntity, "customers");
    EXPECT_EQ(replaced.filterTree, filter);
    EXPECT_EQ(replaced.limit, 20);
    EXPECT_EQ(replaced.members, base.members);
    EXPECT_EQ(replaced.semanticIdentity, base.semanticIdentity);
    EXPECT_EQ(replaced.expectedShape, base.expectedShape);
    EXPECT_EQ(replaced.parameters, base.parameters);
    EXPECT_EQ(replaced.toJson()["version"], 2);
}

TEST(SemanticQueryBindingValueTest, MemberCopyWithSetsOrRemovesAggregation) {
    const SemanticQueryMember member{"total", "MEASURE", QStringLiteral("SUM")};
    // nullopt removes the aggregation here, in contrast to the binding's copyWith, where an empty
    // optional keeps the current value.
    const auto plain = member.copyWith(std::nullopt);
    EXPECT_EQ(plain, (SemanticQueryMember{"total", "MEASURE", std::nullopt}));
    EXPECT_EQ(plain.toJson().dump(), R"({"memberCode":"total","role":"MEASURE"})");
    // The last colon stays when there is no aggregation, so the text has three sections either
    // way.
    EXPECT_EQ(plain.identity(), "total:MEASURE:");
    const auto averaged = plain.copyWith(QStringLiteral("AVG"));
    EXPECT_EQ(averaged.toJson().dump(), R"({"memberCode":"total","role":"MEASURE","aggregationCode":"AVG"})");
    EXPECT_EQ(averaged.identity(), "total:MEASURE:AVG");
}

// A limit of 0 lies below the allowed minimum of 1, yet toJson writes it without complaint; the
// refusal comes only from fromJson.
TEST(SemanticQueryBindingValueTest, BuiltInMemoryIsCheckedOnlyWhenRead) {
    SemanticQueryBindingV2 built;
    built.semanticIdentity = {"a", "m", "1"};
    built.rootEntity = " orders";
    built.expectedShape = "ROWSET";
    built.limit = 0;
    const Json written = built.toJson();
    // The count includes the null filter and the empty lists: keys are written even when there is
    // nothing to put in them.
    EXPECT_EQ(written.size(), 11u);
    EXPECT_THROW(SemanticQueryBindingV2::fromJson(written), FormatError);
}

TEST(SemanticQueryBindingValueTest, FilterConditionValuesCompareDeeply) {
    const SemanticFilterNode a = SemanticFilterCondition{"m", "EQ", Json::parse(R"({"x": 1, "y": [1, 2]})")};
    // Differs from a in key order and in writing 2.0 for 2. Both count as the same value, so the
    // hash must not depend on either.
    const SemanticFilterNode b = SemanticFilterCondition{"m", "EQ", Json::parse(R"({"y": [1, 2.0], "x": 1})")};
    // Here the array elements are swapped, which does make a different value.
    const SemanticFilterNode c = SemanticFilterCondition{"m", "EQ", Json::parse(R"({"y": [2, 1], "x": 1})")};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    const SemanticFilterNode group = SemanticFilterGroup{"AND", {a}};
    EXPECT_EQ(group, (SemanticFilterNode(SemanticFilterGroup{"AND", {b}})));
    EXPECT_NE(group, (SemanticFilterNode(SemanticFilterGroup{"OR", {b}})));
    // The same child listed twice is not the same group as the child listed once: children compare
    // as a list, not as a set.
    EXPECT_NE(group, (SemanticFilterNode(SemanticFilterGroup{"AND", {b, b}})));
}

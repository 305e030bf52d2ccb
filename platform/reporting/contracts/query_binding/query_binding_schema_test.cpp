/*
 * Checks comparison, hashing and the search for forbidden keys on small JSON texts. The comparison
 * table also feeds the hash, so each pair listed as equal proves that the two functions agree.
 */
#include "platform/reporting/contracts/query_binding/query_binding_schema.h"
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

TEST(QueryBindingSchemaTest, DeepEquals) {
    struct Row {
        const char* a;
        const char* b;
        bool equal;
    };
    const Row rows[] = {
        {R"({"a": 1, "b": {"c": [1, {"d": null}]}})", R"({"b": {"c": [1, {"d": null}]}, "a": 1})", true},
        {"[1, 2]", "[2, 1]", false},
        {"[1, 2]", "[1, 2, 3]", false},
        {"2", "2.0", true},
        {"{}", R"({"a": null})", false},
        {R"({"a": 1})", R"({"b": 1})", false},
        {R"({"a": [1]})", R"({"a": [1.5]})", false},
        {R"("1")", "1", false},
        {"null", "null", true},
        {"[]", "{}", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        const Json a = Json::parse(row.a), b = Json::parse(row.b);
        EXPECT_EQ(deepEquals(a, b), row.equal);
        // The object comparison walks the keys of its first argument only, so each pair is tried
        // both ways round.
        EXPECT_EQ(deepEquals(b, a), row.equal);
        // Nothing is asked of unequal pairs, because different values may share a hash.
        if (row.equal) {
            EXPECT_EQ(deepHash(a), deepHash(b));
        }
    }
    const Json list = Json::parse("[1, [2]]");
    // Passing one object twice takes the identity shortcut; the next line has to descend to the
    // inner 2 and 3 to find the difference.
    EXPECT_TRUE(deepListEquals(list, list));
    EXPECT_FALSE(deepListEquals(list, Json::parse("[1, [3]]")));
}

TEST(QueryBindingSchemaTest, EveryForbiddenKeyAtAnyDepth) {
    // Pins the length of the list, so adding or dropping a key must be matched here.
    ASSERT_EQ(forbiddenQueryBindingKeys().size(), 23);
    for (const QString& key : forbiddenQueryBindingKeys()) {
        SCOPED_TRACE(key.toStdString());
        // Hides the key inside an object, in a list, in an object, so the walk has to pass through
        // both kinds of container.
        Json value = {{"ok", Json::array({1, Json::object({{"deep", Json::object({{toStdString(key), 1}})}})})}};
        try {
            assertNoForbiddenKeys(value);
            ADD_FAILURE() << "passed";
        } catch (const QueryBindingFormatError& error) {
            EXPECT_EQ(error.message(), "queryBinding_v2 contains forbidden authority/metadata key '" + key + "'");
        }
        // A forbidden word as a value, or in another case, is no key.
        EXPECT_NO_THROW(assertNoForbiddenKeys(Json{{"note", toStdString(key)}, {toStdString(key.toUpper()), 1}}));
    }
}

TEST(QueryBindingSchemaTest, FirstForbiddenKeyInWalkOrderIsNamed) {
    // "jwt" lies nearer the root, but the walk finishes everything under "a" before it gets there,
    // so "sql" is named.
    const Json value = Json::parse(R"({"a": {"b": [{"sql": 1}]}, "jwt": 2})");
    try {
        assertNoForbiddenKeys(value);
        ADD_FAILURE() << "passed";
    } catch (const QueryBindingFormatError& error) {
        EXPECT_EQ(error.message(), "queryBinding_v2 contains forbidden authority/metadata key 'sql'");
    }
}

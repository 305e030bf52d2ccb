/*
 * Runs tables of inputs through resolveContextNumber and readContextDecimal and compares each
 * result with sameResult, which tells no value apart from a number.
 */
#include "platform/dynamic_runtime/evaluation/context_number.h"

#include "platform/dynamic_runtime/evaluation/evaluation_test_support.h"

#include <vector>

namespace nuvra::dynamic_runtime {
namespace {

using namespace nuvra::dynamic_runtime::testing;

TEST(ResolveContextNumber, TriesTheKeysInOrder) {
    struct Case {
        const char* name;
        const char* values;
        std::optional<double> expected;
    };
    // Rows that hold several matching keys give them different numbers, so the result shows which
    // key won: for x, 1 comes from "x", 2 from "X" and 3 from "[x]". Null, true, an array and an
    // object are passed over even under a matching key.
    const std::vector<Case> cases = {
        {"x", R"({"[x]": 3, "X": 2, "x": 1})", 1},
        {"  x ", R"({"x": 1})", 1},
        {"Ab", R"({"AB": 3, "ab": 2})", 2},
        {"x", R"({"[x]": 3, "X": 2})", 2},
        {"x", R"({"[X]": 4, "[x]": 3})", 3},
        {"x", R"({"[X]": 4})", 4},
        {"a b", R"({"a_b": 5})", 5},
        {"a_b", R"({"a b": 6})", 6},
        {"x", R"({"x": "n/a", "X": " 7 "})", 7},
        {"x", R"({"x": null, "X": true, "[x]": "8"})", 8},
        {"x", R"({"x": [1], "X": {"v": 1}})", noValue},
        {"x", R"({"y": 1})", noValue},
        {"", R"({"": 1})", 1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameResult(resolveContextNumber(QString::fromUtf8(c.name), Json::parse(c.values)), c.expected))
            << "'" << c.name << "' in " << c.values;
    }
    // An array is not an object, so the search ends at the first check, before any key is built.
    EXPECT_FALSE(resolveContextNumber(QStringLiteral("x"), Json::array({1})).has_value());
}

TEST(ReadContextDecimal, AcceptsDecimalTextsOnly) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A decimal comma, a hexadecimal prefix or a second point makes the whole text unreadable; no
    // leading part, such as 12 from "12,5", is returned.
    for (const Case& c : std::vector<Case>{{" -1.5e2 ", -150},
                                           {"+3", 3},
                                           {".5", 0.5},
                                           {"5.", 5},
                                           {"Infinity", std::numeric_limits<double>::infinity()},
                                           {"12,5", noValue},
                                           {"0x10", noValue},
                                           {"1.2.3", noValue},
                                           {"", noValue},
                                           {"abc", noValue}}) {
        EXPECT_TRUE(sameResult(readContextDecimal(QString::fromLatin1(c.text)), c.expected)) << c.text;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime

/*
 * Pins the text form for each scalar type and the fallback rules for members.
 */
#include "nuvra_documents/src/contracts/json_text_form.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

TEST(JsonTextFormTest, ScalarsAndAbsence) {
    struct Row {
        const char* json;
        std::optional<QString> expected;
    };
    // Outer spaces survive, so trimming is left to callers. The largest unsigned 64-bit value
    // exercises the unsigned case, and -7 the signed one.
    const Row rows[] = {
        {R"("  a ")", QStringLiteral("  a ")},
        {"7", QStringLiteral("7")},
        {"-7", QStringLiteral("-7")},
        {"1.0", QStringLiteral("1.0")},
        {"1.25", QStringLiteral("1.25")},
        {"true", QStringLiteral("true")},
        {"false", QStringLiteral("false")},
        {"18446744073709551615", QStringLiteral("18446744073709551615")},
        {"null", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(jsonTextForm(Json::parse(row.json)), row.expected) << row.json;
    // The fallback appears for a null member, an absent one and a container that is not an object,
    // while 2.0 keeps its point.
    const Json object = Json::parse(R"({"a": null, "b": 2.0})");
    EXPECT_EQ(memberTextForm(object, "a", QStringLiteral("none")), "none");
    EXPECT_EQ(memberTextForm(object, "missing", QStringLiteral("none")), "none");
    EXPECT_EQ(memberTextForm(object, "b"), "2.0");
    EXPECT_EQ(memberTextForm(Json::array(), "b", QStringLiteral("none")), "none");
}

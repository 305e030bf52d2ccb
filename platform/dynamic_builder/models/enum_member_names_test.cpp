/*
 * Checks the conversion between enum values, their names and their upper-snake wire texts, using a
 * small enum whose name table is indexed by value.
 */
#include "platform/dynamic_builder/models/enum_member_names.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// The order here must match kSampleNames, because a value is its index in that table.
enum class Sample { first, secondMember, thirdOneHere };

constexpr EnumMemberNames<Sample, 3> kSampleNames{{"first", "secondMember", "thirdOneHere"}};

TEST(EnumMemberNames, UpperSnakeCaseSplitsAtCapitals) {
    EXPECT_EQ(upperSnakeCase("first"), "FIRST");
    EXPECT_EQ(upperSnakeCase("secondMember"), "SECOND_MEMBER");
    EXPECT_EQ(upperSnakeCase("thirdOneHere"), "THIRD_ONE_HERE");
}

TEST(EnumMemberNames, NamesAndWireTextsOfEachMember) {
    EXPECT_EQ(kSampleNames.memberName(Sample::secondMember), "secondMember");
    EXPECT_EQ(kSampleNames.upperSnake(Sample::thirdOneHere), "THIRD_ONE_HERE");
    // Index 7 lies outside the three names, so nameOf falls back to the first.
    EXPECT_EQ(kSampleNames.memberName(Sample(7)), "first");
}

TEST(EnumMemberNames, ReadingTable) {
    struct Case {
        const char* text;
        std::optional<Sample> byUpperSnake;
        std::optional<Sample> byName;
    };
    // The two lookups differ on word breaks: "secondMember" upper-cases to "SECONDMEMBER", which
    // lacks the underscore of "SECOND_MEMBER", so only the name lookup finds it.
    const Case cases[] = {
        {"SECOND_MEMBER", Sample::secondMember, std::nullopt},
        {"second_member", Sample::secondMember, std::nullopt},
        {"secondMember", std::nullopt, Sample::secondMember},
        {"SECONDMEMBER", std::nullopt, Sample::secondMember},
        {"first", Sample::first, Sample::first},
        {"", std::nullopt, std::nullopt},
        {"fourth", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kSampleNames.fromUpperSnake(QString::fromLatin1(c.text)), c.byUpperSnake);
        EXPECT_EQ(kSampleNames.fromNameIgnoringCase(QString::fromLatin1(c.text)), c.byName);
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder

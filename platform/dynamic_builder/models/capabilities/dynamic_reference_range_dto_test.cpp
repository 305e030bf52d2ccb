/*
 * Feeds JSON through DynamicReferenceRangeDTO::fromJson and compares the resulting fields, then
 * sends a filled object through toJson and back. The cases settle which of several alternative
 * keys wins, which bad values quietly read as absent and which shapes throw JsonTypeError.
 * RangeApplicabilityDTO::matchesContext is checked separately on hand-built objects. The tests
 * share no state, so each can run alone.
 */
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// Absent and unrecognised codes both end as numeric, so a misspelt code raises no error. The last
// row shows it: " QUALITATIVE" keeps its leading blank, matches no code and gives numeric.
TEST(DynamicRangeType, CodesAreUpperCasedButNotTrimmed) {
    const struct {
        std::optional<QString> code;
        DynamicRangeType::Value expected;
    } cases[] = {
        {std::nullopt, DynamicRangeType::numeric},
        {QStringLiteral("numeric"), DynamicRangeType::numeric},
        {QStringLiteral("RANGE"), DynamicRangeType::numeric},
        {QStringLiteral("demographic"), DynamicRangeType::demographic},
        {QStringLiteral("Qualitative"), DynamicRangeType::qualitative},
        {QStringLiteral("CATEGORICAL"), DynamicRangeType::qualitative},
        {QStringLiteral("enum_match"), DynamicRangeType::qualitative},
        {QStringLiteral(" QUALITATIVE"), DynamicRangeType::numeric},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DynamicRangeType::fromCode(c.code), c.expected) << c.code.value_or("<none>").toStdString();
    }
    // The enumerators are plain enum values, so they are wrapped in DynamicRangeType before its
    // methods can be called.
    EXPECT_EQ(DynamicRangeType(DynamicRangeType::qualitative).wireValue(), "QUALITATIVE");
    EXPECT_EQ(DynamicRangeType(DynamicRangeType::demographic).debugText(), "DynamicRangeType.demographic");
}

TEST(DynamicReferenceRange, ReadsLaboratoryRuleKeys) {
    // These keys differ from the ones toJson writes: uuid stands for id, field_code for
    // target_field_code, evaluation_type for range_type and expected_text for expected_value.
    const auto range = DynamicReferenceRangeDTO::fromJson(
        Json{{"uuid", "R1"}, {"field_code", "T"}, {"evaluation_type", "ENUM_MATCH"}, {"expected_text", "NEGATIVE"}});
    EXPECT_EQ(range.id, "R1");
    EXPECT_EQ(range.targetFieldCode, "T");
    EXPECT_EQ(range.rangeType, DynamicRangeType::qualitative);
    EXPECT_EQ(range.expectedValue, "NEGATIVE");
    // No list of acceptable values was given, so the expected text becomes its single entry.
    EXPECT_EQ(range.acceptableValues, QStringList{"NEGATIVE"});
    EXPECT_EQ(range.version, "1.0");
    EXPECT_EQ(range.status, "ACTIVE");
    EXPECT_EQ(range.applicability, RangeApplicabilityDTO{});
    EXPECT_FALSE(range.unitOverride.has_value());

    // Scalars of another kind are converted here: the number 42 becomes the id "42", the text
    // "2.5" becomes 2.5, and the list entry 1 becomes "1".
    const auto rule = DynamicReferenceRangeDTO::fromJson(
        Json{{"rule_code", 42}, {"min_value", 1}, {"max_value", "2.5"}, {"unit", "mg"}, {"pass_values", {1, "x"}}});
    EXPECT_EQ(rule.id, "42");
    EXPECT_EQ(rule.normalLow, 1.0);
    EXPECT_EQ(rule.normalHigh, 2.5);
    EXPECT_EQ(rule.unitOverride, QStringLiteral("mg"));
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(rule.acceptableValues, (QStringList{"1", "x"}));
}

// A null moves on to the next alias, but a non-null value ends the search even when it can't be
// read. So null followed by "7.5" gives 7.5, while "abc" followed by 5 gives no value.
TEST(DynamicReferenceRange, AliasChainsStopAtTheFirstNonNullValue) {
    const struct {
        Json json;
        std::optional<double> low;
    } cases[] = {
        {Json{{"normal_low", nullptr}, {"min_value", "7.5"}}, 7.5},
        {Json{{"normal_low", "abc"}, {"min_value", 5}}, std::nullopt},
        {Json{{"min", " 3 "}}, 3.0},
        {Json{{"min", "nan"}}, std::nullopt},
        {Json{{"min", true}}, std::nullopt},
    };
    // Number texts may carry blanks (" 3 " reads as 3), but "nan" and booleans give no bound.
    for (const auto& c : cases) EXPECT_EQ(DynamicReferenceRangeDTO::fromJson(c.json).normalLow, c.low) << c.json.dump();

    // An empty string is not null, so it wins over "POS"; being empty, it adds nothing to
    // acceptableValues.
    const auto expected = DynamicReferenceRangeDTO::fromJson(Json{{"expected_value", ""}, {"expected_text", "POS"}});
    EXPECT_EQ(expected.expectedValue, "");
    EXPECT_TRUE(expected.acceptableValues.isEmpty());
}

TEST(DynamicReferenceRange, ContextCriteriaBecomeCustomConditionsOnlyWithoutApplicability) {
    const Json criteria{{"fasting", true}};
    // Older-style criteria land in customConditions, and the other applicability members keep
    // their defaults, such as sex "ANY".
    const auto loose = DynamicReferenceRangeDTO::fromJson(Json{{"context_criteria", criteria}});
    EXPECT_EQ(loose.applicability.customConditions, criteria);
    EXPECT_EQ(loose.applicability.sex, "ANY");

    // Even an empty applicability object counts as present and keeps context_criteria out.
    const auto nested =
        DynamicReferenceRangeDTO::fromJson(Json{{"context_criteria", criteria}, {"applicability", Json::object()}});
    EXPECT_TRUE(nested.applicability.customConditions.empty());

    // context_criteria is text here, not an object, so custom_conditions at the top level is used
    // in its place.
    const auto fallback = DynamicReferenceRangeDTO::fromJson(Json{{"context_criteria", "x"}, {"custom_conditions", criteria}});
    EXPECT_EQ(fallback.applicability.customConditions, criteria);

    // An unreadable date reads as absent and does not throw.
    EXPECT_FALSE(DynamicReferenceRangeDTO::fromJson(Json{{"effective_from", "not a date"}}).effectiveFrom.has_value());
}

TEST(DynamicReferenceRange, MalformedShapesRaise) {
    // Unlike the bounds, which accept number texts, age limits must be JSON numbers: "18" throws.
    // Lists must be arrays, and custom_conditions must not be one.
    const Json cases[] = {
        Json{{"acceptable_values", "NEG"}},
        Json{{"pass_values", Json::object()}},
        Json{{"applicability", {{"age_min", "18"}}}},
        Json{{"applicability", {{"age_max", true}}}},
        Json{{"applicability", {{"custom_conditions", Json::array()}}}},
    };
    for (const Json& json : cases) EXPECT_THROW(DynamicReferenceRangeDTO::fromJson(json), JsonTypeError) << json.dump();
}

TEST(DynamicReferenceRange, WritesSeventeenKeysInOrderAndReadsBackEqual) {
    DynamicReferenceRangeDTO range;
    range.id = QStringLiteral("range-1");
    range.targetFieldCode = QStringLiteral("HGB");
    range.rangeType = DynamicRangeType::demographic;
    range.version = QStringLiteral("2.0");
    // The two dates differ in time spec on purpose: UTC is written with a trailing Z, local time
    // without any offset, and both must survive the round trip.
    range.effectiveFrom = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
    range.effectiveTo = QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10), Qt::LocalTime);
    range.status = QStringLiteral("INACTIVE");
    range.normalLow = 13.5;
    range.normalHigh = 17.5;
    range.criticalLow = 7;
    range.acceptableValues = {QStringLiteral("A")};
    range.applicability.ageMin = 18;
    range.applicability.sex = QStringLiteral("FEMALE");
    range.applicability.methodCode = QStringLiteral("M1");
    range.applicability.customConditions = Json{{"k", 1}};
    range.textRange = QStringLiteral("13.5 to 17.5");
    range.unitOverride = QStringLiteral("g/L");

    const Json json = range.toJson();
    QStringList keys;
    // The comparison depends on items() following insertion order; sorted keys would put
    // acceptable_values first.
    for (const auto& [key, value] : json.items()) keys << QString::fromStdString(key);
    EXPECT_EQ(keys, (QStringList{"id", "target_field_code", "range_type", "version", "effective_from", "effective_to", "status",
                                 "normal_low", "normal_high", "critical_low", "critical_high", "expected_value",
                                 "acceptable_values", "applicability", "text_range", "unit_override", "unit_override_reason"}));
    EXPECT_EQ(json["effective_from"], "2024-01-02T03:04:05.006Z");
    EXPECT_EQ(json["effective_to"], "2025-06-07T08:09:10.000");
    EXPECT_TRUE(json["critical_high"].is_null());
    EXPECT_TRUE(json["unit_override_reason"].is_null());
    // Unset members are written as null rather than left out, so the nested object has its full
    // seven keys.
    EXPECT_EQ(json["applicability"].size(), 7u);
    EXPECT_TRUE(json["applicability"]["specimen_type"].is_null());
    // The criteria are written inside applicability, so context_criteria is accepted on reading
    // but not produced.
    EXPECT_FALSE(json.contains("context_criteria"));
    EXPECT_EQ(DynamicReferenceRangeDTO::fromJson(json), range);
    // An untouched object must also survive, which guards against defaults that differ between
    // construction and reading.
    EXPECT_EQ(DynamicReferenceRangeDTO::fromJson(DynamicReferenceRangeDTO{}.toJson()), DynamicReferenceRangeDTO{});
}

// A context value that is missing or empty excludes nothing; one that is given must satisfy its
// criterion.
TEST(RangeApplicability, MatchesContext) {
    RangeApplicabilityDTO male;
    male.sex = QStringLiteral("MALE");
    // Only the exact text "ANY" lifts the restriction. Lower-case "any" is treated as a particular
    // sex, so "MALE" fails against it.
    RangeApplicabilityDTO lowerAny;
    lowerAny.sex = QStringLiteral("any");
    RangeApplicabilityDTO adults;
    adults.ageMin = 18;
    // matchesContext receives no unit with the age, so numbers are compared as they stand: 18 and
    // 20 pass a minimum of 18, 17.9 fails.
    adults.ageUnit = QStringLiteral("MONTHS");
    RangeApplicabilityDTO serum;
    serum.specimenType = QStringLiteral("Serum");
    serum.methodCode = QStringLiteral("ELISA");

    // The columns follow the argument order of matchesContext: age, method, sex, specimen. The
    // last three have the same type, so a swapped pair would still compile.
    const struct {
        const char* name;
        RangeApplicabilityDTO applicability;
        std::optional<double> age;
        std::optional<QString> method;
        std::optional<QString> sex;
        std::optional<QString> specimen;
        bool expected;
    } cases[] = {
        {"no arguments", male, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true},
        {"sex in any case", male, std::nullopt, std::nullopt, QStringLiteral("male"), std::nullopt, true},
        {"other sex", male, std::nullopt, std::nullopt, QStringLiteral("FEMALE"), std::nullopt, false},
        {"empty sex", male, std::nullopt, std::nullopt, QString(), std::nullopt, true},
        {"lower-case any restricts", lowerAny, std::nullopt, std::nullopt, QStringLiteral("MALE"), std::nullopt, false},
        {"age above", adults, 20, std::nullopt, std::nullopt, std::nullopt, true},
        {"age at limit", adults, 18, std::nullopt, std::nullopt, std::nullopt, true},
        {"age below", adults, 17.9, std::nullopt, std::nullopt, std::nullopt, false},
        {"specimen in any case", serum, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("SERUM"), true},
        {"other specimen", serum, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("blood"), false},
        {"other method", serum, std::nullopt, QStringLiteral("PCR"), std::nullopt, QStringLiteral("serum"), false},
        {"empty method", serum, std::nullopt, QString(), std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.applicability.matchesContext(c.age, c.method, c.sex, c.specimen), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder

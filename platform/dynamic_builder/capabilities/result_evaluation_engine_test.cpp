/*
 * Exercises ResultEvaluationEngine with a manual clock set to a fixed instant, so validity periods
 * and the recorded time can be checked to the millisecond. Small helpers build fields and ranges,
 * and the fixture's evaluate passes them to the engine together with that clock. The tests cover
 * blank input, numeric limits, unit and range texts, qualitative matching, the choice of range and
 * the JSON form.
 */
#include "platform/dynamic_builder/capabilities/result_evaluation_engine.h"

#include "platform/common/clock.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// Given in UTC while the engine records local time, so expectations convert it first. The 250
// milliseconds make the time text check cover the fraction as well.
const QDateTime kNow(QDate(2025, 3, 10), QTime(9, 30, 15, 250), Qt::UTC);

DynamicFieldDefinitionDTO field(const QString& code, const QString& type, const QString& unit = {}) {
    DynamicFieldDefinitionDTO result;
    result.fieldCode = code;
    result.dataType = type;
    result.unit = unit;
    return result;
}

// Splits values into five bands: below 7.0 critical low, from there to below 13.5 low, 13.5 to
// 17.5 normal, above that up to 20.0 high, and beyond 20.0 critical high. Several tests copy this
// range and change one property.
DynamicReferenceRangeDTO hemoglobinRange() {
    DynamicReferenceRangeDTO range;
    range.id = QStringLiteral("hb");
    range.targetFieldCode = QStringLiteral("HB");
    range.normalLow = 13.5;
    range.normalHigh = 17.5;
    range.criticalLow = 7.0;
    range.criticalHigh = 20.0;
    return range;
}

// Sets no numeric limits, so the status can come only from comparing texts. Leaving both the
// expected value and the list empty gives a range that cannot judge anything.
DynamicReferenceRangeDTO qualitative(const QString& target, const QString& expected, QStringList acceptable = {}) {
    DynamicReferenceRangeDTO range;
    range.targetFieldCode = target;
    range.rangeType = DynamicRangeType::qualitative;
    range.expectedValue = expected;
    range.acceptableValues = std::move(acceptable);
    return range;
}

// GoogleTest creates a new fixture for each test, so every test starts with its own clock at kNow.
class ResultEvaluation : public ::testing::Test {
protected:
    ResultContext evaluate(const DynamicFieldDefinitionDTO& f, const Json& raw, const QList<DynamicReferenceRangeDTO>& ranges) {
        return ResultEvaluationEngine::evaluateField(f, raw, ranges, clock);
    }
    ManualClock clock{kNow};
};

TEST_F(ResultEvaluation, BlankValueIsIndeterminateWithoutRange) {
    // Null, empty text and spaces have to take the same early exit. A range that fits the field is
    // on offer, so its absence from the result shows that the blank check comes before the range
    // choice.
    for (const Json& raw : {Json(), Json(""), Json("   ")}) {
        const auto context = evaluate(field("HB", "DECIMAL", "g/dL"), raw, {hemoglobinRange()});
        EXPECT_EQ(context.status, ResultEvaluationStatus::indeterminate) << raw.dump();
        EXPECT_EQ(context.flag, "IND");
        EXPECT_FALSE(context.usedReferenceRange.has_value());
        EXPECT_TRUE(context.evaluatedValue.is_null());
        EXPECT_EQ(context.referenceRangeString(), "");
        EXPECT_EQ(context.canonicalUnit, "g/dL");
        EXPECT_EQ(context.evaluatedAt, kNow.toLocalTime());
    }
}

TEST_F(ResultEvaluation, NumericLimitsAtEveryBoundary) {
    // Values on a limit stand beside values just past it: 7.0 is low and 6.9 critical low, 20.0 is
    // high and 20.1 critical high. The two texts have to reach the same limits after trimming and
    // parsing.
    const struct {
        Json raw;
        ResultEvaluationStatus::Value status;
        const char* flag;
    } cases[] = {
        {13.5, ResultEvaluationStatus::normal, "N"},      {17.5, ResultEvaluationStatus::normal, "N"},
        {13.4, ResultEvaluationStatus::low, "L"},         {7.0, ResultEvaluationStatus::low, "L"},
        {6.9, ResultEvaluationStatus::criticalLow, "CL"}, {17.6, ResultEvaluationStatus::high, "H"},
        {20.0, ResultEvaluationStatus::high, "H"},        {20.1, ResultEvaluationStatus::criticalHigh, "CH"},
        {" 15 ", ResultEvaluationStatus::normal, "N"},    {"6", ResultEvaluationStatus::criticalLow, "CL"},
    };
    for (const auto& c : cases) {
        const auto context = evaluate(field("HB", "DECIMAL", "g/dL"), c.raw, {hemoglobinRange()});
        EXPECT_EQ(context.status, c.status) << c.raw.dump();
        EXPECT_EQ(context.flag, c.flag) << c.raw.dump();
        // Holds for the text inputs too, which shows that they were converted and not just passed
        // through.
        EXPECT_TRUE(context.evaluatedValue.is_number()) << c.raw.dump();
        EXPECT_EQ(context.referenceRangeString(), "13.5 - 17.5 g/dL");
    }
}

TEST_F(ResultEvaluation, UnitOverrideAndRangeTexts) {
    auto overridden = hemoglobinRange();
    overridden.unitOverride = QStringLiteral("g/L");
    const auto context = evaluate(field("HB", "DECIMAL", "g/dL"), 15, {overridden});
    EXPECT_EQ(context.effectiveUnit(), "g/L");
    EXPECT_EQ(context.canonicalUnit, "g/dL");
    EXPECT_EQ(context.referenceRangeString(), "13.5 - 17.5 g/L");

    auto emptyOverride = hemoglobinRange();
    // The override is set but empty, which differs from an unset one. Both have to fall back to
    // the field's own unit.
    emptyOverride.unitOverride = QString();
    EXPECT_EQ(evaluate(field("HB", "DECIMAL", "g/dL"), 15, {emptyOverride}).effectiveUnit(), "g/dL");

    // The following ranges are copies of this one, so a range that should have no lower limit has
    // to reset it. The range called none keeps just a critical limit and so has no text, while
    // ready keeps its lower limit to show that the ready-made text wins.
    DynamicReferenceRangeDTO lowOnly;
    lowOnly.targetFieldCode = QStringLiteral("X");
    lowOnly.normalLow = 10;
    DynamicReferenceRangeDTO highOnly = lowOnly;
    highOnly.normalLow.reset();
    highOnly.normalHigh = 2.25;
    DynamicReferenceRangeDTO none = lowOnly;
    none.normalLow.reset();
    none.criticalHigh = 5;
    DynamicReferenceRangeDTO ready = lowOnly;
    ready.textRange = QStringLiteral("up to ten");
    const struct {
        DynamicReferenceRangeDTO range;
        QString unit;
        QString text;
    } cases[] = {
        {lowOnly, {}, QStringLiteral(">= 10.0")},
        {lowOnly, QStringLiteral("%"), QStringLiteral(">= 10.0 %")},
        {highOnly, QStringLiteral("mm"), QStringLiteral("<= 2.25 mm")},
        {none, QStringLiteral("mm"), QString()},
        {ready, QStringLiteral("mm"), QStringLiteral("up to ten")},
        {qualitative("X", "NEG", {"A"}), {}, QStringLiteral("NEG")},
        {qualitative("X", "", {"A", "B"}), {}, QStringLiteral("A, B")},
    };
    // The value 1 does not affect the text, but it must not be blank, or no range would be
    // recorded.
    for (const auto& c : cases) {
        EXPECT_EQ(evaluate(field("X", "DECIMAL", c.unit), 1, {c.range}).referenceRangeString(), c.text) << c.text.toStdString();
    }
}

TEST_F(ResultEvaluation, QualitativeMatches) {
    const auto negative = qualitative("T", "NEGATIVE");
    EXPECT_EQ(evaluate(field("T", "TEXT"), "  negative ", {negative}).status, ResultEvaluationStatus::normal);
    EXPECT_EQ(evaluate(field("T", "TEXT"), "POSITIVE", {negative}).status, ResultEvaluationStatus::abnormal);
    EXPECT_EQ(evaluate(field("T", "TEXT"), "trace", {qualitative("T", "", {" Trace "})}).status, ResultEvaluationStatus::normal);
    EXPECT_EQ(evaluate(field("T", "TEXT"), "x", {qualitative("T", "", {"Trace"})}).status, ResultEvaluationStatus::abnormal);

    // With nothing to compare against, the status is indeterminate, yet the range is still
    // recorded. That sets this case apart from one where no range fits.
    const auto empty = evaluate(field("T", "TEXT"), "anything", {qualitative("T", "")});
    EXPECT_EQ(empty.status, ResultEvaluationStatus::indeterminate);
    EXPECT_EQ(empty.flag, "IND");
    // Ends the test when no range was recorded, before the next line reads it.
    ASSERT_TRUE(empty.usedReferenceRange.has_value());
    EXPECT_EQ(empty.usedReferenceRange->targetFieldCode, "T");
}

// The ranges share the same limits, so the id is what tells which one was used.
TEST_F(ResultEvaluation, RangeChoice) {
    auto narrow = hemoglobinRange();
    narrow.id = QStringLiteral("narrow");
    // The engine evaluates with an empty context, so this restriction does not exclude the range
    // and list order alone decides against the general one.
    narrow.applicability.sex = QStringLiteral("FEMALE");
    auto deprecated = hemoglobinRange();
    deprecated.id = QStringLiteral("old");
    deprecated.status = QStringLiteral("deprecated");
    auto inactive = hemoglobinRange();
    inactive.id = QStringLiteral("inactive");
    inactive.status = QStringLiteral("INACTIVE");
    auto expired = hemoglobinRange();
    expired.id = QStringLiteral("expired");
    // One millisecond before kNow is enough to expire a range, and one after is enough to keep it
    // from starting. The ranges that start or end exactly at kNow have to be accepted.
    expired.effectiveTo = kNow.addMSecs(-1);
    auto future = hemoglobinRange();
    future.id = QStringLiteral("future");
    future.effectiveFrom = kNow.addMSecs(1);
    auto startsNow = hemoglobinRange();
    startsNow.id = QStringLiteral("startsNow");
    startsNow.effectiveFrom = kNow;
    auto endsNow = hemoglobinRange();
    endsNow.id = QStringLiteral("endsNow");
    // Local time here and UTC in startsNow: the times are compared as instants, so the time zone
    // they are given in makes no difference.
    endsNow.effectiveTo = kNow.toLocalTime();
    auto otherCase = hemoglobinRange();
    otherCase.id = QStringLiteral("upper");

    const struct {
        const char* name;
        QString fieldCode;
        QList<DynamicReferenceRangeDTO> ranges;
        QString used;  // empty: none
    } cases[] = {
        {"first in list order wins", "HB", {hemoglobinRange(), narrow}, "hb"},
        {"narrower applicability first", "HB", {narrow, hemoglobinRange()}, "narrow"},
        {"deprecated in any case skipped", "HB", {deprecated, inactive}, "inactive"},
        {"expired skipped", "HB", {expired, future, startsNow}, "startsNow"},
        {"validity end inclusive", "HB", {endsNow}, "endsNow"},
        {"target compared exactly", "hb", {otherCase}, ""},
    };
    for (const auto& c : cases) {
        const auto context = evaluate(field(c.fieldCode, "DECIMAL"), 15, c.ranges);
        // A null QString equals an empty one, so an empty expected id stands for no range.
        EXPECT_EQ(context.usedReferenceRange ? context.usedReferenceRange->id : QString(), c.used) << c.name;
        if (c.used.isEmpty()) {
            EXPECT_EQ(context.status, ResultEvaluationStatus::indeterminate) << c.name;
        }
    }
}

TEST_F(ResultEvaluation, ValuesWithoutANumberCountAsNormalAgainstNumericRanges) {
    auto decimalRange = hemoglobinRange();
    // Text that does not parse in a numeric field is kept as it is and compared with no limit.
    const auto text = evaluate(field("HB", "DECIMAL"), "abc", {decimalRange});
    EXPECT_EQ(text.status, ResultEvaluationStatus::normal);
    EXPECT_EQ(text.evaluatedValue, "abc");

    // As a number, 3 would be below the critical limit of 7.0. The TEXT type keeps it from being
    // parsed, so the status stays normal.
    const auto textField = evaluate(field("HB", "TEXT"), "3", {decimalRange});
    EXPECT_EQ(textField.status, ResultEvaluationStatus::normal);
    EXPECT_EQ(textField.evaluatedValue, "3");

    // The lower-case type name still counts as numeric, and 25 is above the critical limit of
    // 20.0.
    EXPECT_EQ(evaluate(field("HB", "calculated"), 25, {decimalRange}).status, ResultEvaluationStatus::criticalHigh);
}

TEST_F(ResultEvaluation, WritesThirteenKeysInOrderWithNulls) {
    const Json json = evaluate(field("HB", "DECIMAL", "g/dL"), "15", {hemoglobinRange()}).toJson();
    // The keys are collected in iteration order, so this holds only while Json keeps insertion
    // order. A type that sorts its keys would fail here.
    QStringList keys;
    for (const auto& [key, value] : json.items()) keys << QString::fromStdString(key);
    EXPECT_EQ(keys, (QStringList{"field_code", "raw_input", "evaluated_value", "canonical_unit", "effective_unit",
                                 "reference_range", "used_reference_range", "used_method_code", "used_method_version", "status",
                                 "flag", "interpretation_text", "evaluated_at"}));
    EXPECT_EQ(json["raw_input"], "15");
    // The raw input above stays the text "15", while the evaluated value is the number parsed from
    // it.
    EXPECT_EQ(json["evaluated_value"], 15.0);
    EXPECT_EQ(json["reference_range"], "13.5 - 17.5 g/dL");
    EXPECT_EQ(json["used_reference_range"], hemoglobinRange().toJson());
    EXPECT_TRUE(json["used_method_code"].is_null());
    EXPECT_TRUE(json["used_method_version"].is_null());
    EXPECT_EQ(json["status"], "NORMAL");
    EXPECT_EQ(json["flag"], "N");
    // The time is written as local time with milliseconds and without an offset.
    EXPECT_EQ(json["evaluated_at"], kNow.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString());

    // With neither a value nor a range, the keys are still there and hold null where nothing was
    // recorded.
    const Json blank = evaluate(field("HB", "DECIMAL"), Json(), {}).toJson();
    EXPECT_TRUE(blank["used_reference_range"].is_null());
    EXPECT_TRUE(blank["evaluated_value"].is_null());
    EXPECT_EQ(blank["status"], "INDETERMINATE");
}

}  // namespace
}  // namespace nuvra::dynamic_builder

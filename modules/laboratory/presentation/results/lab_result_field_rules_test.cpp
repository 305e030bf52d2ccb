/*
 * Exercises each helper with small hand-made schemas, value maps and rules, comparing whole
 * results so that order counts as well as content. The cases lean towards the edges: blank units,
 * codes missing from one side, repeated codes, and rules without bounds or lists.
 */
#include "modules/laboratory/presentation/results/lab_result_field_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::lab {
namespace {

using dynamic_runtime::DynamicRuntimeField;
using dynamic_runtime::DynamicRuntimeReferenceRule;

// Sets just the code and the display order, the two members that the ordering functions read.
DynamicRuntimeField field(const char* code, qint64 order) {
    DynamicRuntimeField f;
    f.fieldCode = QString::fromUtf8(code);
    f.displayOrder = order;
    return f;
}

TEST(LabResultFieldRules, CleansUnitsAndPercentSigns) {
    struct Case {
        const char* label;
        std::optional<QString> unit;
        const char* expected;
    };
    // The unit matches in any case and with padding on either side, and each bracketed occurrence
    // goes. Brackets holding some other unit stay, as does "(mm2)" when the unit is empty. The
    // unit "a+b" checks that it is matched as literal text and not as an expression.
    const std::vector<Case> cases = {
        {"Density (g/cm3)", "G/CM3", "Density"},
        {"Absorption [%]", std::nullopt, "Absorption"},
        {"  Load ( kN ) at break [kN]", " kN ", "Load at break"},
        {"Area (mm2)", "", "Area (mm2)"},
        {"Ratio (a+b)", "a+b", "Ratio"},
        {"Strength (MPa)", "kN", "Strength (MPa)"},
        {"Loss ( % ) total", std::nullopt, "Loss total"},
        {"", "MPa", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labCleanFieldName(QString::fromUtf8(c.label), c.unit), QString::fromUtf8(c.expected)) << c.label;
    }
}

TEST(LabResultFieldRules, ReordersIntoLeadingSchemaAndTrailingGroups) {
    // Listed out of display order on purpose; the sorted order is mass, area, load.
    const QList<DynamicRuntimeField> fields{field("area", 2), field("mass", 1), field("load", 3)};
    // The second load is dropped, and area, absent from the sequence, goes after the schema codes
    // that were present, although its display order lies between theirs.
    EXPECT_EQ(labReorderBySchema({"x", "load", "y", "mass", "load"}, fields), (QStringList{"x", "mass", "load", "area", "y"}));
    // With no schema code in the sequence, both foreign codes count as leading and the whole
    // schema follows.
    EXPECT_EQ(labReorderBySchema({"x", "y"}, fields), (QStringList{"x", "y", "mass", "area", "load"}));
    EXPECT_EQ(labReorderBySchema({"b", "a"}, {}), (QStringList{"b", "a"}));
}

TEST(LabResultFieldRules, OrderedCodesKeepKnownSequenceCodesThenTheRest) {
    // The values are empty strings because holding the key is what matters, not having a value.
    // The code p1 sits in two maps and must still come out once, while ghost is in none and
    // disappears.
    LabFieldValues preliminary, final, labels;
    preliminary.set("p2", "");
    preliminary.set("p1", "");
    final.set("f1", "");
    final.set("p1", "");
    labels.set("l1", "L");
    EXPECT_EQ(labOrderedFieldCodes({"p1", "ghost", "l1"}, preliminary, final, labels), (QStringList{"p1", "l1", "p2", "f1"}));
}

TEST(LabResultFieldRules, MeasurementBodySendsNumbersAndTexts) {
    LabFieldValues values;
    values.set("a", "12.5");
    values.set("b", "12,5");
    values.set("c", "");
    values.set("d", " 7 ");
    values.set("e", "nan");
    values.set("unlisted", "1");
    const Json body = labMeasurementBody({"d", "a", "b", "c", "e"}, values);
    // The keys follow the order of the code list, not that of the map. A number is stored as a
    // double, hence 7.0 from " 7 ". The empty c is left out, "12,5" and "nan" stay texts, and
    // unlisted is missing because it was not asked for.
    EXPECT_EQ(body.dump(), R"({"d":7.0,"a":12.5,"b":"12,5","e":"nan"})");
}

TEST(LabResultFieldRules, ReferenceRangeText) {
    const auto rule = [](const char* target, std::optional<QString> min, std::optional<QString> max,
                         std::optional<QString> unit = std::nullopt, const char* type = "RANGE") {
        DynamicRuntimeReferenceRule r;
        r.targetFieldCode = QString::fromUtf8(target);
        r.minValue = std::move(min);
        r.maxValue = std::move(max);
        r.unit = std::move(unit);
        r.evaluationType = QString::fromUtf8(type);
        return r;
    };
    // The unit x is set so that a suffix wrongly added to the pass values would show up in the
    // result.
    DynamicRuntimeReferenceRule categorical = rule("mode", std::nullopt, std::nullopt, "x", "CATEGORICAL");
    categorical.passValues = QStringList{"SHEAR", "CONE"};
    // The first two rules both match "strength" when case is ignored, so the expected "10 - 20
    // MPa" proves that the first one is taken. The last rule has neither bounds nor lists and must
    // give no text.
    const QList<DynamicRuntimeReferenceRule> rules{rule("STRENGTH", "10", "20", "MPa"),
                                                   rule("strength", "0", "1"),
                                                   rule("mass", "5", std::nullopt),
                                                   rule("load", std::nullopt, "9.5"),
                                                   rule("none", std::nullopt, std::nullopt),
                                                   categorical,
                                                   rule("plain", std::nullopt, std::nullopt, std::nullopt, "ENUM_MATCH")};
    // The mass rule has no unit and takes kg from here; the empty unit for load must not leave a
    // trailing space.
    const QHash<QString, QString> units{{"mass", "kg"}, {"load", ""}};
    EXPECT_EQ(labReferenceRangeText(rules, "strength", units), std::optional<QString>("10 - 20 MPa"));
    EXPECT_EQ(labReferenceRangeText(rules, "mass", units), std::optional<QString>("≥ 5 kg"));
    EXPECT_EQ(labReferenceRangeText(rules, "load", units), std::optional<QString>("≤ 9.5"));
    EXPECT_EQ(labReferenceRangeText(rules, "none", units), std::nullopt);
    EXPECT_EQ(labReferenceRangeText(rules, "mode", units), std::optional<QString>("SHEAR, CONE"));
    EXPECT_EQ(labReferenceRangeText(rules, "plain", units), std::nullopt);
    EXPECT_EQ(labReferenceRangeText(rules, "other", units), std::nullopt);
}

TEST(LabResultFieldRules, IdentifierShapedTexts) {
    // The shortened form needs ten characters after the three dots: "abc1234567" has ten,
    // "abc12345" has eight. Two dots, or a last group one digit short, must be refused.
    const std::vector<std::pair<std::optional<QString>, bool>> cases = {
        {std::nullopt, true},
        {"  ", true},
        {"6f1c2a10-0000-4000-8000-000000005101", true},
        {"...abc1234567", true},
        {"...abc12345", false},
        {"..abc1234567", false},
        {"Lina Haddad", false},
        {"6f1c2a10-0000-4000-8000-00000000510", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(labLooksLikeUuid(text), expected) << text.value_or("(none)").toStdString();
    }
}

}  // namespace
}  // namespace nuvra::lab

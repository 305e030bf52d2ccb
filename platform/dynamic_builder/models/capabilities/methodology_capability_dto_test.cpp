/*
 * Checks how the methodology register and its two element records are read from JSON, written back
 * and searched for a display name. Reading is lenient: values of the wrong kind fall back to a
 * default or to absence, and list elements that are not objects disappear. Writing is strict about
 * shape, so the tests compare complete key lists in order. The round trip ties both sides together
 * by feeding the written form back to the reader.
 */
#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"

#include "platform/dynamic_builder/models/capabilities/capability_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

using capability_tests::keysOf;

// An empty object forces each value to come from a default, so this test pins the defaults and the
// written shape together.
TEST(MethodologyCapability, ReadsDefaultsAndWritesEveryKeyInOrder) {
    const auto method = MethodDefinitionDTO::fromJson(Json::object());
    EXPECT_EQ(method.standard, "INTERNAL");
    EXPECT_EQ(method.version, "1.0");
    EXPECT_TRUE(method.isActive);
    EXPECT_FALSE(method.unitOverride);
    const Json written = method.toJson();
    // All 13 keys are expected although the input had none; a writer that dropped empty optionals
    // would fail here.
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"code", "name_ar", "name_en", "name_ku", "name_tr", "standard",
                                                         "version", "description", "effective_from", "effective_to", "is_active",
                                                         "unit_override", "unit_override_justification"}));
    EXPECT_TRUE(written["effective_from"].is_null());
    EXPECT_TRUE(written["unit_override"].is_null());

    const auto assignment = TestMethodAssignmentDTO::fromJson(Json::object());
    EXPECT_EQ(assignment.methodVersion, "1.0");
    EXPECT_FALSE(assignment.isDefault);
    EXPECT_EQ(keysOf(assignment.toJson()), (std::vector<std::string>{"method_code", "method_version", "is_default",
                                                                     "effective_from", "effective_to", "applicable_specimens"}));
    EXPECT_EQ(keysOf(MethodologyCapabilityDTO{}.toJson()),
              (std::vector<std::string>{"methods", "assignments", "default_method_code"}));
}

TEST(MethodologyCapability, RoundTripsAndReadsWrongKindsAsAbsent) {
    const Json stored = Json::parse(R"({
        "methods": [
            {"code": "ASTM_C39", "name_ar": "ضغط", "name_ku": "پەستان", "standard": "ASTM", "version": 2024.5,
             "effective_from": "2026-01-02T03:04:05.000", "effective_to": "not a date", "is_active": false,
             "unit_override": "psi", "unit_override_justification": null},
            7,
            {"code": "X", "is_active": "yes"}
        ],
        "assignments": [{"method_code": "ASTM_C39", "is_default": true, "applicable_specimens": ["CORE", 5]}, "x"],
        "default_method_code": "ASTM_C39"
    })");
    // The stored list has three elements, but the bare 7 is skipped, so "X" moves up to index 1.
    const auto capability = MethodologyCapabilityDTO::fromJson(stored);
    ASSERT_EQ(capability.methods.size(), 2);
    const MethodDefinitionDTO& first = capability.methods[0];
    // The number 2024.5 is taken in its text form and does not fall back to "1.0".
    EXPECT_EQ(first.version, "2024.5");
    ASSERT_TRUE(first.effectiveFrom);
    EXPECT_EQ(first.effectiveFrom->date(), QDate(2026, 1, 2));
    // An unparsable date leaves the optional empty and does not make the whole read fail.
    EXPECT_FALSE(first.effectiveTo);
    EXPECT_FALSE(first.isActive);
    EXPECT_EQ(first.unitOverride, "psi");
    // The text "yes" is not a boolean, so the default true stands.
    EXPECT_TRUE(capability.methods[1].isActive);
    ASSERT_EQ(capability.assignments.size(), 1);
    // Specimen lists convert their elements: 5 becomes "5". The stray "x" among the assignments is
    // dropped instead, leaving one assignment.
    EXPECT_EQ(capability.assignments[0].applicableSpecimens, (QStringList{"CORE", "5"}));
    // The comparison is with the parsed value, not with the stored JSON, because skipped elements
    // and the bad date cannot come back.
    EXPECT_EQ(MethodologyCapabilityDTO::fromJson(capability.toJson()), capability);

    const auto lists = MethodologyCapabilityDTO::fromJson(Json::parse(R"({"methods": {}, "assignments": 3})"));
    EXPECT_TRUE(lists.methods.isEmpty());
    EXPECT_TRUE(lists.assignments.isEmpty());
    // An array under the key counts as no entry and gives the default register.
    EXPECT_EQ(MethodologyCapabilityDTO::fromCapabilities(Json::parse(R"({"methodology": [1]})")), MethodologyCapabilityDTO{});
}

TEST(MethodDefinition, LocalizedNamePerLanguage) {
    MethodDefinitionDTO method;
    method.nameAr = QStringLiteral("عربي");
    method.nameEn = QStringLiteral("English");
    method.nameKu = QStringLiteral("کوردی");
    method.nameTr = QStringLiteral("Türkçe");
    MethodDefinitionDTO englishOnly;
    englishOnly.nameEn = QStringLiteral("English");
    MethodDefinitionDTO arabicOnly;
    arabicOnly.nameAr = QStringLiteral("عربي");
    // Each row points at one of the records above, which therefore have to outlive the table. "AR"
    // shows that the language code is matched whatever its case. For English only with "ku",
    // Kurdish is empty, then Arabic is empty, so English is returned.
    const struct {
        const MethodDefinitionDTO* method;
        const char* language;
        QString expected;
    } cases[] = {
        {&method, "AR", QStringLiteral("عربي")},         {&method, "ku", QStringLiteral("کوردی")},
        {&method, "tr", QStringLiteral("Türkçe")},       {&method, "de", QStringLiteral("English")},
        {&englishOnly, "ku", QStringLiteral("English")}, {&englishOnly, "ar", QStringLiteral("English")},
        {&arabicOnly, "tr", QStringLiteral("عربي")},     {&arabicOnly, "en", QStringLiteral("عربي")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.method->getLocalizedName(QString::fromLatin1(c.language)), c.expected) << c.language;
}

}  // namespace
}  // namespace nuvra::dynamic_builder

/*
 * Pins down what the two seeded definitions contain, calling the seeder with a fixed time so that
 * ids and timestamps can be compared exactly. The blank one is checked for what it leaves empty as
 * well as for what it sets. The example's fields are flattened to text and compared as one list,
 * so an altered code, type, order, unit or rule shows up in a single failure.
 */
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_seeder.h"

#include "modules/laboratory/presentation/test_builder/lab_test_builder_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace dynamic_builder;

using test::kNow;

TEST(DynamicTestBuilderSeeder, ABlankTestIsANamelessDraftOfItsOwn) {
    const DynamicDefinitionDTO blank = DynamicTestBuilderSeeder::createBlankLaboratoryTestDefinition(kNow);
    EXPECT_EQ(blank.id, "test-def-" + QString::number(kNow.toMSecsSinceEpoch()));
    EXPECT_TRUE(blank.definitionCode.isEmpty());
    EXPECT_FALSE(blank.hasAnyName());
    EXPECT_EQ(blank.definitionType, "LAB_TEST");
    EXPECT_EQ(blank.category, "General");
    EXPECT_EQ(blank.status, DefinitionLifecycleStatus::draft);
    EXPECT_TRUE(blank.fields.isEmpty());
    EXPECT_EQ(blank.capabilitiesData, Json::object());
    // Stops the test here if the log is empty, since the next lines index its first entry.
    ASSERT_EQ(blank.changeLog.size(), 1);
    EXPECT_EQ(blank.changeLog[0].summaryAr, "إنشاء مسودة تعريف فحص جديد");
    EXPECT_EQ(blank.changeLog[0].authorName, "System Admin");
    EXPECT_EQ(blank.createdAt, kNow);
    // One millisecond is the smallest step that must give another id.
    EXPECT_NE(DynamicTestBuilderSeeder::createBlankLaboratoryTestDefinition(kNow.addMSecs(1)).id, blank.id);
}

TEST(DynamicTestBuilderSeeder, TheExampleIsACompleteBloodCountOfSixFields) {
    const DynamicDefinitionDTO cbc = DynamicTestBuilderSeeder::createDefaultLaboratoryTestDefinition(kNow);
    EXPECT_EQ(cbc.id, "test-def-cbc");
    EXPECT_EQ(cbc.definitionCode, "CBC_01");
    EXPECT_EQ(cbc.nameEn, "Complete Blood Count (CBC)");
    EXPECT_EQ(cbc.category, "Hematology");
    QStringList rows;
    for (const auto& f : cbc.fields) {
        // A row with no unit keeps both separators, which is why sample_type and clinical_notes
        // show two spaces before the braces. The expected text has min before max, so key order
        // counts too.
        rows << f.fieldCode + " " + f.dataType + " " + QString::number(f.displayOrder) +
                    (f.isRequired ? " required " : " optional ") + f.groupName + " " + f.unit + " " +
                    QString::fromStdString(f.validationRules.dump());
    }
    EXPECT_EQ(rows, (QStringList{
                        "wbc_count NUMBER 1 required Leukocytes 10^3/mcL {\"min\":0.0,\"max\":100.0}",
                        "rbc_count NUMBER 2 required Erythrocytes 10^6/mcL {\"min\":0.0,\"max\":20.0}",
                        "hemoglobin NUMBER 3 required Erythrocytes g/dL {\"min\":0.0,\"max\":30.0}",
                        "platelets INTEGER 4 required Thrombocytes 10^3/mcL {\"min\":0,\"max\":2000}",
                        "sample_type LIST 5 required Specimen  {}",
                        "clinical_notes TEXT 6 optional Interpretation  {}",
                    }))
        << rows.join("\n").toStdString();
    // value(0) yields a default entry when the log is empty, so the check fails instead of reading
    // out of range.
    EXPECT_EQ(cbc.changeLog.value(0).summaryEn, "Initial test definition draft created");
}

}  // namespace
}  // namespace nuvra::lab

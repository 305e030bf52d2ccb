#include "modules/laboratory/services/materials/lab_material_nature_classifier.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using Nature = LabMaterialNature;

TEST(LabMaterialNatureClassifierTest, ClassifiesByTypeThenKeywordsThenSpecialization) {
    struct Row {
        const char* specialization;
        const char* sampleType;
        const char* testCode;
        const char* testName;
        Nature expected;
    };
    const std::vector<Row> rows{
        {"", " concrete_cube ", "", "", Nature::concreteHardened},
        {"", "FRESH_CONCRETE", "SOIL-1", "", Nature::concreteFresh},
        {"", "SOIL", "", "", Nature::soil},
        {"", "base_course", "", "", Nature::aggregateBase},
        {"", "ASPHALT", "", "", Nature::asphaltMix},
        {"", "BITUMEN", "", "", Nature::bitumen},
        {"", "REBAR", "", "", Nature::rebar},
        {"", "WATER", "", "", Nature::water},
        {"", "CEMENT_BLOCK", "", "", Nature::block},
        {"", "KERBSTONE", "", "", Nature::kerbstone},
        {"", "TILES", "", "", Nature::tiles},
        {"", "UNKNOWN", "", "Cube compressive strength", Nature::concreteHardened},
        {"", "", "ASTM-C39", "", Nature::concreteHardened},
        {"", "", "", "مقاومة مكعبات", Nature::concreteHardened},
        {"", "", "D1557", "", Nature::soil},
        {"", "", "", "كثافة حقلية", Nature::soil},
        {"", "", "", "Marshall stability", Nature::asphaltMix},
        {"", "", "", "rebar tensile", Nature::rebar},
        {"", "", "", "Sieve analysis", Nature::aggregateBase},
        {"", "", "", "طابوق", Nature::block},
        // Earlier groups win: "concrete" before "steel".
        {"", "", "", "steel in concrete", Nature::concreteHardened},
        {"Civil Engineering", "", "", "", Nature::engineeringGeneric},
        {"CONSTRUCTION", "", "", "", Nature::engineeringGeneric},
        {"مختبر انشائي", "", "", "", Nature::engineeringGeneric},
        {"medical", "", "", "blood count", Nature::standardGeneric},
        {"", "", "", "", Nature::standardGeneric},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sampleType) + "|" + row.testCode + "|" + row.testName + "|" + row.specialization);
        const auto nature = LabMaterialNatureClassifier::classify(QString::fromUtf8(row.specialization),
                                                                  {.sampleTypeCode = QString::fromUtf8(row.sampleType),
                                                                   .testCode = QString::fromUtf8(row.testCode),
                                                                   .testName = QString::fromUtf8(row.testName)});
        EXPECT_EQ(nature, row.expected);
    }
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Checks the wording of the requested-tests cell against the English texts, from request records
 * that carry nothing but expected sample counts.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"

#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LaboratoryRequestDTO requestWith(std::vector<qint64> expectedSamples) {
    LaboratoryRequestDTO request;
    for (qint64 samples : expectedSamples) {
        LabRequestItemDTO item;
        item.expectedSamplesCount = samples;
        request.items.push_back(item);
    }
    return request;
}

class LabRequestsHubTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The localization engine is shared by the whole process, so it is reset before and after
        // each test to keep one test's language out of the next.
        PlatformLocalizationEngine::resetForTesting();
        testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    }
    void TearDown() override { PlatformLocalizationEngine::resetForTesting(); }
};

TEST_F(LabRequestsHubTexts, TestsCellCountsInTheSingularForOne) {
    struct Row {
        std::vector<qint64> samples;
        const char* text;
    };
    // The rows cover a sum equal to the item count (1 and 1), a sum of one under a plural count (1
    // and 0), and no items.
    const std::vector<Row> rows{
        {{1}, "1 test"}, {{3}, "1 test • 3 samples"}, {{1, 1}, "2 tests"}, {{1, 0}, "2 tests • 1 sample"}, {{}, "0 tests"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(labRequestTestsText(requestWith(row.samples)), QString::fromUtf8(row.text)) << row.text;
    }
}

}  // namespace
}  // namespace nuvra::lab

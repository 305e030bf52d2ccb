/*
 * Checks what LabSampleLabelPrinting hands to the print centre and what it returns. The fixture
 * installs a recording centre as the current one, which keeps the arguments of each opening and
 * answers with the bool it was built with. Contexts either sit under a widget with shell state
 * attached, which supplies the facility name, or stand alone.
 */
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"
#include "modules/laboratory/presentation/samples/lab_label_print_center.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;

LabSampleDTO withBarcode(const char* barcode) {
    LabSampleDTO sample;
    sample.barcode = QString::fromLatin1(barcode);
    return sample;
}

class LabSampleLabelPrintingTest : public ::testing::Test {
protected:
    void SetUp() override { LabLabelPrintCenter::setCurrent(center); }
    // The current centre is shared beyond the fixture, so it is cleared here to keep the recorder
    // out of the next test.
    void TearDown() override { LabLabelPrintCenter::setCurrent(nullptr); }

    // A widget inside a shell whose facility is named `facility`.
    QWidget* insideShell(std::optional<QString> facility) {
        // The returned context is a child of the shell, which owns it and carries the attached
        // state. The state itself is kept in the fixture because the scope receives only a bare
        // pointer to it.
        LabShellStateOptions options;
        options.tenantId = QStringLiteral("ten-1");
        options.facilityId = QStringLiteral("fac-1");
        options.facilityName = std::move(facility);
        options.capabilities = QStringList();
        state = std::make_unique<LabShellState>(std::move(options));
        LabShellScope::attach(&shell, state.get());
        return new QWidget(&shell);
    }

    std::shared_ptr<RecordingLabLabelPrintCenter> center = std::make_shared<RecordingLabLabelPrintCenter>(true);
    QWidget shell;
    std::unique_ptr<LabShellState> state;
};

TEST_F(LabSampleLabelPrintingTest, OneLabelIsAReprintWithTheShellsFacility) {
    QWidget* context = insideShell(QStringLiteral("Central Materials Lab"));
    EXPECT_TRUE(runTask(LabSampleLabelPrinting::show(context, QStringLiteral("TOK-1"), QStringLiteral("LAB-1-S01"))));
    EXPECT_TRUE(runTask(LabSampleLabelPrinting::show(context, QStringLiteral("TOK-2"), QString())));
    ASSERT_EQ(center->opened().size(), 2u);
    const auto& first = center->opened()[0];
    EXPECT_EQ(first.tokens, QStringList{"TOK-1"});
    EXPECT_EQ(first.displayCodes, QStringList{"LAB-1-S01"});
    EXPECT_EQ(first.facilityName, QStringLiteral("Central Materials Lab"));
    EXPECT_TRUE(first.isReprint);
    // An empty display code falls back to the token.
    EXPECT_EQ(center->opened()[1].displayCodes, QStringList{"TOK-2"});
}

TEST_F(LabSampleLabelPrintingTest, BatchTrimsBarcodesAndSkipsBlankOnes) {
    // A shell that has no facility name must give an empty name, the same result as a context with
    // no shell.
    QWidget* context = insideShell(std::nullopt);
    EXPECT_TRUE(
        runTask(LabSampleLabelPrinting::showBatch(context, {withBarcode(" A-1 "), withBarcode("  "), withBarcode("B-2")})));
    ASSERT_EQ(center->opened().size(), 1u);
    EXPECT_EQ(center->opened()[0].tokens, (QStringList{"A-1", "B-2"}));
    EXPECT_EQ(center->opened()[0].displayCodes, (QStringList{"A-1", "B-2"}));
    EXPECT_FALSE(center->opened()[0].isReprint);
    EXPECT_EQ(center->opened()[0].facilityName, QString());

    // The recorder still holds the first batch, so this opening is at index 1.
    EXPECT_TRUE(runTask(LabSampleLabelPrinting::showBatch(context, {withBarcode("C-3")}, true)));
    EXPECT_TRUE(center->opened()[1].isReprint);
}

TEST_F(LabSampleLabelPrintingTest, AllBlankBarcodesOpenNothing) {
    QWidget outside;
    EXPECT_FALSE(runTask(LabSampleLabelPrinting::showBatch(&outside, {withBarcode(" "), withBarcode("")})));
    // An empty list ends like a list of blanks: no tokens are gathered, so showBatch returns false
    // before it asks the centre.
    EXPECT_FALSE(runTask(LabSampleLabelPrinting::showBatch(&outside, {})));
    EXPECT_TRUE(center->opened().empty());
    // The print centre's own answer comes through.
    auto refusing = std::make_shared<RecordingLabLabelPrintCenter>(false);
    // Replaces the fixture's recorder for the rest of the test. A token is passed this time, so
    // the false result comes from the centre and not from an early return, as the one recorded
    // opening confirms.
    LabLabelPrintCenter::setCurrent(refusing);
    EXPECT_FALSE(runTask(LabSampleLabelPrinting::show(&outside, QStringLiteral("T"), QStringLiteral("T"))));
    ASSERT_EQ(refusing->opened().size(), 1u);
    EXPECT_EQ(refusing->opened()[0].facilityName, QString());
}

}  // namespace
}  // namespace nuvra::lab

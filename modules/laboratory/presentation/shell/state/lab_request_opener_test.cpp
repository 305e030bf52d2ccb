/*
 * Covers both ways a request's detail opens, with an opener that records its calls in `opened` so
 * that a test can see whether the standalone path was taken.
 */
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

class LabRequestOpener : public ::testing::Test {
protected:
    void SetUp() override {
        setLabStandaloneRequestOpener([this](QWidget* origin, const QString& uuid) { opened.emplace_back(origin, uuid); });
    }
    // The opener captures the fixture and is stored process-wide, so it must not outlive the test.
    void TearDown() override { setLabStandaloneRequestOpener(nullptr); }

    std::vector<std::pair<QWidget*, QString>> opened;
};

TEST_F(LabRequestOpener, OutsideAShellTheStandalonePageOpensTheTrimmedUuid) {
    QWidget screen;
    openLabRequestDetail(&screen, QStringLiteral("  req-7 "));
    openLabRequestDetail(&screen, QStringLiteral("   "));
    // Two calls leave one entry, since the blank uuid never reaches the opener.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, &screen);
    EXPECT_EQ(opened[0].second, QStringLiteral("req-7"));
}

TEST_F(LabRequestOpener, InsideAShellTheShellsDetailPageOpens) {
    LabShellStateOptions options;
    options.initialPageId = QStringLiteral("lab.samples");
    // Declared before the frame and so destroyed after it, because the frame holds just a plain
    // pointer to the state.
    LabShellState state(options);
    QWidget frame;
    LabShellScope::attach(&frame, &state);
    auto* screen = new QWidget(&frame);
    openLabRequestDetail(screen, QStringLiteral("req-8"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(state.activePageId(), QStringLiteral("lab.requests.detail"));
    ASSERT_TRUE(state.history().current()->args.has_value());
    EXPECT_EQ(state.history().current()->args->value(QStringLiteral("requestUuid")).toString(), QStringLiteral("req-8"));
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Runs one logical rectangle through scaledWindowRect at four DPIs. Only the 120 DPI case tests
 * truncation, where the origin 10 scales to 12.5 and must give 12; the other products are whole
 * numbers.
 */
#include "host/window_geometry.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    double dpi;
    QRect expected;
};

class ScaledWindowRect : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledWindowRect, ScalesOriginAndSizeAndTruncates) {
    EXPECT_EQ(nuvra::host::scaledWindowRect(QPoint(10, 10), QSize(1280, 720), GetParam().dpi), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(MonitorDpi, ScaledWindowRect,
                         ::testing::Values(ScaleCase{96, QRect(10, 10, 1280, 720)}, ScaleCase{120, QRect(12, 12, 1600, 900)},
                                           ScaleCase{144, QRect(15, 15, 1920, 1080)}, ScaleCase{192, QRect(20, 20, 2560, 1440)}));

}  // namespace

/*
 * Renders the bar off screen and counts pixels to check how much of it is filled and from which
 * side, then checks the mode reported with and without a value. The bars are never shown, so no
 * animation runs during the tests.
 */
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"

#include "platform/design_system/support/control_theme.h"

#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// The share of the bar's middle row painted in the full primary colour,
// and on which side it starts.
struct Fill {
    double share = 0;
    bool fromLeft = false;
};

Fill measure(NuvraProgressBar& bar) {
    const QImage image = bar.grab().toImage();
    const QColor primary = controlThemeFor(&bar).primary;
    const int y = image.height() / 2;
    int filled = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A margin of 8 per channel absorbs small rendering differences; the track must stay
        // further than that from primary for the count to hold.
        if (std::abs(c.red() - primary.red()) < 8 && std::abs(c.green() - primary.green()) < 8 &&
            std::abs(c.blue() - primary.blue()) < 8) {
            ++filled;
        }
    }
    // A tenth of the way in is clear of the rounded end: x 20 in a 200-wide image, inside a
    // quarter fill from the left and outside one from the right.
    const QColor first = image.pixelColor(image.width() / 10, y);
    return {double(filled) / image.width(),
            std::abs(first.blue() - primary.blue()) < 8 && std::abs(first.red() - primary.red()) < 8};
}

TEST(NuvraProgressBarTest, ADeterminateValueFillsItsShareFromTheReadingStart) {
    struct Case {
        std::optional<double> value;
        double expectedShare;
    };
    // The last two values lie outside 0..1 and must come out clamped.
    const std::vector<Case> cases{{0.5, 0.5}, {0.25, 0.25}, {1.5, 1.0}, {-1.0, 0.0}};
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& c : cases) {
            NuvraProgressBar bar;
            bar.setLayoutDirection(direction);
            bar.resize(200, 6);
            bar.setValue(c.value);
            EXPECT_FALSE(bar.isRunning());
            const Fill fill = measure(bar);
            EXPECT_NEAR(fill.share, c.expectedShare, 0.05) << *c.value << " " << int(direction);
            // A full or empty bar looks the same from both sides, so the side is checked for
            // partial fills.
            if (c.expectedShare > 0 && c.expectedShare < 1) {
                EXPECT_EQ(fill.fromLeft, direction == Qt::LeftToRight) << *c.value;
            }
        }
    }
}

TEST(NuvraProgressBarTest, WithoutAValueItRunsAndIsNamed) {
    NuvraProgressBar bar;
    bar.setValue(std::nullopt);
    EXPECT_TRUE(bar.isRunning());
    EXPECT_FALSE(bar.value().has_value());
    EXPECT_FALSE(bar.accessibleName().isEmpty());
    bar.setValue(0.3);
    EXPECT_FALSE(bar.isRunning());
    EXPECT_DOUBLE_EQ(*bar.value(), 0.3);
}

}  // namespace
}  // namespace nuvra::design

/*
 * Scales fonts sized in points and in pixels through one table of cases and checks that each keeps
 * its own unit.
 */
#include "platform/design_system/support/label_style.h"

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

struct ScaleCase {
    const char* name;
    double points;  // 0: the font is sized in pixels
    int pixels;
    double factor;
    // -1 marks the unit the font does not use; a positive value here selects the point check,
    // otherwise the pixel size is checked.
    double expectedPoints;
    int expectedPixels;
};

TEST(ScaleFontSize, ScalesPointAndPixelSizedFontsAlike) {
    const ScaleCase cases[] = {
        {"points grow", 10, 0, 1.4, 14, -1},
        {"pixels grow", 0, 20, 1.2, -1, 24},
        {"pixels round to whole ones", 0, 14, 1.15, -1, 16},
        {"pixels shrink", 0, 20, 0.5, -1, 10},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font;
        if (c.points > 0) {
            font.setPointSizeF(c.points);
        } else {
            font.setPixelSize(c.pixels);
        }
        scaleFontSize(font, c.factor);
        if (c.expectedPoints > 0) {
            EXPECT_DOUBLE_EQ(font.pointSizeF(), c.expectedPoints);
        } else {
            EXPECT_EQ(font.pixelSize(), c.expectedPixels);
            // QFont reports a point size of -1 once a pixel size is set, so this fails if scaling
            // switched the font to points.
            EXPECT_EQ(font.pointSizeF(), -1) << "a pixel-sized font stays in pixels";
        }
    }
}

}  // namespace
}  // namespace nuvra::design

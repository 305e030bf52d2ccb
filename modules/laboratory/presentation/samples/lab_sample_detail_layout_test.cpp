/*
 * Pins the breakpoints of the sample detail layout with plain integers, no widget or event loop
 * needed.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_layout.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Each edge is tried one pixel below and exactly on it, so a swap of >= for > fails here.
TEST(LabSampleDetailLayoutTest, BandsChangeAtTheirEdges) {
    const struct {
        int width;
        LabSampleDetailBands bands;
    } cases[] = {
        {599, {false, false, false}}, {600, {true, false, false}}, {759, {true, false, false}},
        {760, {true, true, false}},   {1099, {true, true, false}}, {1100, {true, true, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(labSampleDetailBands(c.width), c.bands) << c.width;
}

TEST(LabSampleDetailLayoutTest, GridColumnsAndItemWidth) {
    EXPECT_EQ(labDetailGridColumns(599), 1);
    EXPECT_EQ(labDetailGridColumns(600), 2);
    EXPECT_EQ(labDetailGridColumns(1199), 2);
    EXPECT_EQ(labDetailGridColumns(1200), 3);
    // The division drops the remainder: 1168 / 3 gives 389.
    EXPECT_EQ(labDetailItemWidth(1200, 3, 16), (1200 - 32) / 3);
    EXPECT_EQ(labDetailItemWidth(600, 2, 16), 292);
    // A share of exactly 180 is not above it: the item takes the full width.
    EXPECT_EQ(labDetailItemWidth(376, 2, 16), 376);
    // 378 is the first width that passes with this gap: 377 gives 361 / 2, which truncates to 180
    // and falls back to the full width.
    EXPECT_EQ(labDetailItemWidth(378, 2, 16), 181);
    EXPECT_EQ(labDetailItemWidth(500, 1, 16), 500);
}

}  // namespace
}  // namespace nuvra::lab

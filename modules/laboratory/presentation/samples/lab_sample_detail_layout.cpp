/*
 * Pure width arithmetic for the sample detail widgets, kept free of Qt so that the breakpoints can
 * be tested with plain integers.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_layout.h"

namespace nuvra::lab {

LabSampleDetailBands labSampleDetailBands(int width) { return {width >= 600, width >= 760, width >= 1100}; }

int labDetailGridColumns(int width) {
    if (width >= 1200) return 3;
    if (width >= 600) return 2;
    return 1;
}

int labDetailItemWidth(int width, int columns, int gap) {
    // The gaps come off before the division, so `columns` must be at least 1: 600 wide, 2 columns
    // and gap 16 give 584 / 2 = 292.
    const int share = (width - (columns - 1) * gap) / columns;
    return share > 180 ? share : width;
}

}  // namespace nuvra::lab

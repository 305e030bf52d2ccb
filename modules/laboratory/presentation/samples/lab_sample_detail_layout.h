#pragma once

namespace nuvra::lab {

// The width bands of the sample detail screen; it re-lays out only when
// one of them changes.
struct LabSampleDetailBands {
    bool wideFrame = false;   // 600: outer spacing md, header button beside the text
    bool rowMetrics = false;  // 760: reception metrics in one row
    bool sideBySide = false;  // 1100: reception card beside the details card
    bool operator==(const LabSampleDetailBands&) const = default;
};

LabSampleDetailBands labSampleDetailBands(int width);
// Columns of the details grid for its content width: 3 from 1200, 2 from 600, else 1.
int labDetailGridColumns(int width);
// The width of one grid item; the full width when the share is not above 180.
int labDetailItemWidth(int width, int columns, int gap);

}  // namespace nuvra::lab

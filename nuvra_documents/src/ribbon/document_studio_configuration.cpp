/*
 * Builds the fixed choice lists for the ribbon's font, paper, margin, zoom and line spacing
 * controls once, and hands out the same read-only object from then on.
 */
#include "nuvra_documents/src/ribbon/document_studio_configuration.h"

namespace nuvra::documents {

const DocumentStudioConfiguration& DocumentStudioConfiguration::defaults() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Paper sizes are the labelled sizes at 96 units per inch, rounded: A4 is 210 / 25.4 ×
    // 96 = 793.7 wide, so 794, and Letter is 8.5 × 96 = 816. The margin figures run top, right,
    // bottom, left, so Moderate has 68 at the sides only.
    static const DocumentStudioConfiguration configuration{
        .fontFamilies = {QStringLiteral("Arial"), QStringLiteral("Calibri"), QStringLiteral("Times New Roman"),
                         QStringLiteral("Courier New"), QStringLiteral("Georgia"), QStringLiteral("Verdana"),
                         QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), QStringLiteral("Cairo"), QStringLiteral("Almarai"),
                         QStringLiteral("Amiri")},
        .fontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72},
        .paperSizes = {{QStringLiteral("a4"), QStringLiteral("A4 (210 × 297 mm)"), 794, 1123},
                       {QStringLiteral("a3"), QStringLiteral("A3 (297 × 420 mm)"), 1123, 1587},
                       {QStringLiteral("a5"), QStringLiteral("A5 (148 × 210 mm)"), 559, 794},
                       {QStringLiteral("letter"), QStringLiteral("Letter (8.5 × 11 in)"), 816, 1056},
                       {QStringLiteral("legal"), QStringLiteral("Legal (8.5 × 14 in)"), 816, 1344}},
        .marginPresets = {{QStringLiteral("normal"), QStringLiteral("Normal"), 90, 90, 90, 90},
                          {QStringLiteral("narrow"), QStringLiteral("Narrow"), 45, 45, 45, 45},
                          {QStringLiteral("moderate"), QStringLiteral("Moderate"), 90, 68, 90, 68},
                          {QStringLiteral("wide"), QStringLiteral("Wide"), 90, 180, 90, 180}},
        .zoomLevels = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0},
        .lineSpacings = {1.0, 1.15, 1.5, 2.0},
    };
    return configuration;
}

}  // namespace nuvra::documents

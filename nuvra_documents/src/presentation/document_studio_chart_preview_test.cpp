/*
 * Checks the preview twice: glyphRect by plain numbers, then a rendered widget by counting pixels
 * in the outline colour inside and outside that rectangle.
 */
#include "nuvra_documents/src/presentation/document_studio_chart_preview.h"

#include "platform/design_system/support/control_theme.h"

#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

TEST(DocumentStudioChartPreview, DrawsTheGlyphCentredInTheOutlineColour) {
    // In 400x214 the centre rounds down to (199, 106), hence (176, 83). In 48x48 the glyph fills
    // the area exactly.
    const struct {
        QSize size;
        QRect glyph;
    } rows[] = {{{400, 214}, {176, 83, 48, 48}}, {{48, 48}, {0, 0, 48, 48}}, {{101, 61}, {27, 7, 48, 48}}};
    for (const auto& row : rows) EXPECT_EQ(DocumentStudioChartPreview::glyphRect(QRect(QPoint(0, 0), row.size)), row.glyph);

    DocumentStudioChartPreview preview;
    preview.resize(200, 120);
    const QImage image = preview.grab().toImage();
    const QColor outline = design::controlThemeFor(&preview).outline;
    const QRect glyph = DocumentStudioChartPreview::glyphRect(preview.rect());
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels under half opacity or more than 24 off in one channel do not count, so
            // blended edge pixels cannot upset the result.
            if (pixel.alpha() < 128 || std::abs(pixel.red() - outline.red()) > 24 ||
                std::abs(pixel.green() - outline.green()) > 24 || std::abs(pixel.blue() - outline.blue()) > 24) {
                continue;
            }
            (glyph.contains(x, y) ? inside : outside)++;
        }
    }
    // Over 100 matches show that an icon was really drawn, not a stray dot.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace nuvra::documents

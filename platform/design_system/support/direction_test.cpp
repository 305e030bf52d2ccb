/*
 * Checks direction handling twice over for icons, by name and by comparing the pixels they paint,
 * and then the choice of built-in text. The pixel test catches a pair of icons whose names look
 * opposite but whose drawings are not mirror images.
 */
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/icons.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(DirectionalGlyph, MirroredInRightToLeft) {
    struct Case {
        DirectionalGlyph glyph;
        Qt::LayoutDirection direction;
        const char* icon;
    };
    const Case cases[] = {
        {DirectionalGlyph::first, Qt::LeftToRight, "first_page"},
        {DirectionalGlyph::first, Qt::RightToLeft, "last_page"},
        {DirectionalGlyph::previous, Qt::LeftToRight, "chevron_left"},
        {DirectionalGlyph::previous, Qt::RightToLeft, "chevron_right"},
        {DirectionalGlyph::next, Qt::LeftToRight, "chevron_right"},
        {DirectionalGlyph::next, Qt::RightToLeft, "chevron_left"},
        {DirectionalGlyph::last, Qt::LeftToRight, "last_page"},
        {DirectionalGlyph::last, Qt::RightToLeft, "first_page"},
        {DirectionalGlyph::breadcrumbSeparator, Qt::LeftToRight, "chevron_right"},
        {DirectionalGlyph::breadcrumbSeparator, Qt::RightToLeft, "chevron_left"},
    };
    for (const auto& c : cases) {
        const QString name = glyphIconName(c.glyph, c.direction);
        EXPECT_EQ(name, QString::fromLatin1(c.icon));
        // A right name is no use if the icon set lacks it, so the name is looked up as well.
        EXPECT_TRUE(isKnownIcon(name)) << c.icon;
    }
}

QImage rendered(const QString& name) {
    QImage image(48, 48, QImage::Format_ARGB32);
    // On a transparent ground the alpha channel alone holds the coverage, which is what
    // differingPixels() compares.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, QRectF(0, 0, 48, 48), name, Qt::black);
    return image;
}

// Pixels whose coverage differs clearly between two drawings.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        // The comparison adds 0 or 1; a difference of 128 or less, as at soft edges, is not
        // counted.
        for (int x = 0; x < a.width(); ++x) n += qAbs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 128;
    }
    return n;
}

// What a directional glyph draws in one direction is the mirror image of what
// it draws in the other, and not the same drawing.
TEST(DirectionalGlyph, RightToLeftDrawsTheMirrorImage) {
    for (DirectionalGlyph glyph : {DirectionalGlyph::first, DirectionalGlyph::previous, DirectionalGlyph::next,
                                   DirectionalGlyph::last, DirectionalGlyph::breadcrumbSeparator, DirectionalGlyph::back}) {
        SCOPED_TRACE(int(glyph));
        const QImage ltr = rendered(glyphIconName(glyph, Qt::LeftToRight));
        const QImage rtl = rendered(glyphIconName(glyph, Qt::RightToLeft));
        // Of 48 x 48 = 2304 pixels, up to 12 may differ, which leaves room for edges that round
        // differently once flipped. The second check needs more than 60, or a symmetrical drawing
        // would pass as its own mirror image.
        EXPECT_LE(differingPixels(ltr.mirrored(true, false), rtl), 12);
        EXPECT_GT(differingPixels(ltr, rtl), 60);
    }
}

TEST(BuiltInText, ChosenByTheWidgetsDirection) {
    QWidget widget;
    widget.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(builtInText(&widget, "رجوع", "Back"), QStringLiteral("رجوع"));
    widget.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(builtInText(&widget, "رجوع", "Back"), QStringLiteral("Back"));
    // No widget means left to right, hence English.
    EXPECT_EQ(builtInText(nullptr, "رجوع", "Back"), QStringLiteral("Back"));
}

}  // namespace
}  // namespace nuvra::design

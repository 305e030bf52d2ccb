#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/icons.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(DirectionalGlyph, MirroredInRightToLeft) {
    struct Case { DirectionalGlyph glyph; Qt::LayoutDirection direction; const char* icon; };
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
        EXPECT_TRUE(isKnownIcon(name)) << c.icon;
    }
}

TEST(BuiltInText, ChosenByTheWidgetsDirection) {
    QWidget widget;
    widget.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(builtInText(&widget, "رجوع", "Back"), QStringLiteral("رجوع"));
    widget.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(builtInText(&widget, "رجوع", "Back"), QStringLiteral("Back"));
    EXPECT_EQ(builtInText(nullptr, "رجوع", "Back"), QStringLiteral("Back"));
}

}  // namespace
}  // namespace nuvra::design

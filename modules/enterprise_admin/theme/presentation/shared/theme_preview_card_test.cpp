#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_card.h"

#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using themestudiotest::packageOf;

TEST(MiniatureHex, ReadsOpaqueAndAlphaFirstTextsAndFallsBackOnAnythingElse) {
    const QColor fallback(1, 2, 3);
    struct Row {
        Json value;
        QColor expected;
    };
    const QColor blue = QColor::fromRgba(0xFF1E88E5);
    const std::vector<Row> rows{
        {"#1e88e5", blue},   {"  1E88E5  ", blue},  {"FF1E88E5", blue},     {"#80FFFFFF", QColor::fromRgba(0x80FFFFFF)},
        {"#FFF", fallback},  {"blue", fallback},    {"", fallback},         {"   ", fallback},
        {nullptr, fallback}, {"#12345G", fallback}, {"0x1E88E5", fallback}, {"##1E88E5", fallback},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.dump());
        const QColor read = parseMiniatureHex(row.value, fallback);
        EXPECT_EQ(read.rgba(), row.expected.rgba());
    }
    EXPECT_NEAR(parseMiniatureHex("#80FFFFFF", fallback).alphaF(), 0.5, 0.01);
}

TEST(MiniatureColours, FallbacksFollowTheVariantAndTheBorderTakesTheOutline) {
    const ThemeMiniatureColours light = miniatureColoursOf(Json::object(), QStringLiteral("light"));
    EXPECT_EQ(light.sidebar, QColor("#F1F5F9"));
    EXPECT_EQ(light.canvas, QColor("#F7FAFF"));
    EXPECT_EQ(light.border, QColor("#CBD5E1"));
    QColor selected("#164FC4");
    selected.setAlphaF(0.2f);
    EXPECT_EQ(light.selected.rgba(), selected.rgba());
    const ThemeMiniatureColours dark = miniatureColoursOf(Json::object(), QStringLiteral("dark"));
    EXPECT_EQ(dark.sidebar, QColor("#0F172A"));
    EXPECT_EQ(dark.card, QColor("#1E293B"));
    // Any other code uses the light fallbacks.
    EXPECT_EQ(miniatureColoursOf(Json::object(), QStringLiteral("highContrast")), light);

    const ThemeMiniatureColours outlined = miniatureColoursOf(Json{{"outline", "#010203"}, {"primary", "#FF0000"}}, "light");
    EXPECT_EQ(outlined.border, QColor("#010203"));
    EXPECT_EQ(outlined.primary, QColor("#FF0000"));
    EXPECT_EQ(miniatureColoursOf(Json{{"border", "#0A0B0C"}, {"outline", "#010203"}}, "light").border, QColor("#0A0B0C"));
}

TEST(MiniatureColours, CompiledOncePerPackageVersionAndVariantAndFallBackWhenTheyCannotCompile) {
    auto package = packageOf(QStringLiteral("mini-cache"), QStringLiteral("4.0.0"));
    const int before = miniatureCompilationCount();
    const ThemeMiniatureColours first = miniatureColoursFor(package, QStringLiteral("light"));
    miniatureColoursFor(package, QStringLiteral("light"));
    EXPECT_EQ(miniatureCompilationCount(), before + 1);
    EXPECT_NE(first.sidebar, QColor("#F1F5F9"));  // from the compiled tokens
    miniatureColoursFor(package, QStringLiteral("dark"));
    EXPECT_EQ(miniatureCompilationCount(), before + 2);

    // No such variant, and a package that does not compile: the fallbacks.
    EXPECT_EQ(miniatureColoursFor(package, QStringLiteral("sepia")), miniatureColoursOf(Json::object(), QStringLiteral("sepia")));
    auto broken = packageOf(QStringLiteral("mini-broken"));
    broken.metadata.variants.clear();
    EXPECT_EQ(miniatureColoursFor(broken, QStringLiteral("dark")), miniatureColoursOf(Json::object(), QStringLiteral("dark")));
}

TEST(ThemePreviewCardWidget, SidebarIsAFixedShareOrFiftyTwoWhenUnboundedAndPaintsWithoutCompiling) {
    const auto package = packageOf(QStringLiteral("mini-widget"));
    ThemePreviewCard unbounded(package, QStringLiteral("light"), std::nullopt, 64);
    EXPECT_EQ(unbounded.sidebarWidth(), 52);
    EXPECT_EQ(unbounded.height(), 64);
    ThemePreviewCard fixed(package, QStringLiteral("light"), 80.0, 56);
    EXPECT_DOUBLE_EQ(fixed.sidebarWidth(), 80 * 0.28);
    const int compiled = miniatureCompilationCount();
    fixed.setVariant(QStringLiteral("dark"));
    const int afterVariant = miniatureCompilationCount();
    fixed.resize(80, 56);
    const QImage image = fixed.grab().toImage();
    EXPECT_EQ(miniatureCompilationCount(), afterVariant);
    EXPECT_LE(afterVariant, compiled + 1);
    // The sidebar is drawn in the sidebar colour.
    EXPECT_EQ(image.pixelColor(8, 40).rgb(), fixed.colours().sidebar.rgb());
}

}  // namespace
}  // namespace nuvra

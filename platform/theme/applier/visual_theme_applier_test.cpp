/*
 * Checks the way from theme tokens to the screen: palette roles, the text of the generated style
 * sheet, applying a theme to the whole application, and finding the theme that holds for a widget.
 * Themes are built from small JSON token sets, with a font loader that binds nothing. The applier
 * keeps its current theme and its counter between calls, so tests share that state and go through
 * resetForTesting to start from a known point. The applier and widget tests also need a live
 * QApplication, whose palette, style and sheet they read back.
 */
#include "platform/theme/applier/visual_theme_applier.h"

#include "platform/theme/applier/visual_theme_palette.h"
#include "platform/theme/applier/visual_theme_style_sheet.h"
#include "platform/theme/engine/nuvra_theme_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <memory>

namespace nuvra::theme {
namespace {

// Answers each bind with nullopt, so building a test theme binds no text style to a font.
class NoFontLoader : public FontLoader {
public:
    std::optional<TextStyle> bind(const TextStyle&, const QString&) override { return std::nullopt; }
};

VisualTheme themeFrom(const Json& tokens, Brightness brightness = Brightness::light) {
    // Static because the options hold only a pointer to the loader; it has to outlive the build
    // call, and one stateless loader serves all themes.
    static NoFontLoader loader;
    NuvraThemeEngine::Options options;
    options.fontLoader = &loader;
    return NuvraThemeEngine::buildThemeFromTokens(brightness, tokens, QStringLiteral("en"), options);
}

// Only a few tokens are given, so the tests also see values the build fills in. The tooltip has a
// background but no text colour, for example, and the palette test still expects white tooltip
// text.
const Json kTokens = {
    {"surfaces", {{"canvas", "#F0F4FA"}, {"surface", "#FFFFFF"}, {"onSurface", "#0B1F43"}}},
    {"lookup", {{"semantic", {{"primary", "#2156CB"}, {"onPrimary", "#FFFFFF"}}}}},
    {"runtimeComponentTokens", {{"input", {{"background", "#FAFCFF"}}}, {"tooltip", {{"background", "#222222"}}}}}};

TEST(VisualThemePalette, RolesComeFromTheScheme) {
    const VisualTheme theme = themeFrom(kTokens);
    const QPalette p = paletteFor(theme);
    struct Case {
        QPalette::ColorRole role;
        QRgb expected;
    };
    // The literal colours can be traced to kTokens: Base is the input background #FAFCFF, not the
    // surface #FFFFFF. The last three rows compare with fields of the built theme, because kTokens
    // sets no value for them; they pin down which field feeds which role.
    const Case cases[] = {
        {QPalette::Window, 0xFFF0F4FA},
        {QPalette::WindowText, 0xFF0B1F43},
        {QPalette::Text, 0xFF0B1F43},
        {QPalette::Base, 0xFFFAFCFF},
        {QPalette::Highlight, 0xFF2156CB},
        {QPalette::HighlightedText, 0xFFFFFFFF},
        {QPalette::Link, 0xFF2156CB},
        {QPalette::ToolTipBase, 0xFF222222},
        {QPalette::ToolTipText, 0xFFFFFFFF},
        {QPalette::PlaceholderText, theme.colorScheme.onSurfaceVariant.argb32()},
        {QPalette::AlternateBase, theme.nuvra->tableRowOdd.argb32()},
        {QPalette::Button, theme.colorScheme.surfaceContainer.argb32()},
    };
    // Active and Inactive must agree, or colours would shift when a window loses focus.
    for (const auto& c : cases) {
        EXPECT_EQ(p.color(QPalette::Active, c.role).rgba(), c.expected) << int(c.role);
        EXPECT_EQ(p.color(QPalette::Inactive, c.role).rgba(), c.expected) << int(c.role);
    }
    // Disabled texts are the on-surface colour, faded.
    const QColor disabledText = p.color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(disabledText.rgb(), QColor(0x0B, 0x1F, 0x43).rgb());
    // 0.38 of a full alpha of 255 is 96.9, which rounds to 97.
    EXPECT_EQ(disabledText.alpha(), 97);
    // An empty token object leaves all colours to the engine's own dark values.
    const QPalette dark = paletteFor(themeFrom(Json::object(), Brightness::dark));
    EXPECT_EQ(dark.color(QPalette::Window).rgba(), 0xFF071226u);
    EXPECT_EQ(dark.color(QPalette::Text).rgba(), 0xFFF4F8FFu);
}

TEST(VisualThemeStyleSheet, StatesArePseudoStatesWithTheThemeColours) {
    // Each colour is written so its channels are easy to follow: #112233 becomes 17, 34, 51 and
    // #445566 becomes 68, 85, 102.
    const VisualTheme theme = themeFrom(
        {{"runtimeComponentTokens", {{"button", {{"background", "#112233"}, {"hoverBackground", "#445566"}, {"radius", 12}}}}}});
    const QString sheet = styleSheetFor(theme);
    // Matches the exact text, so the spacing and background-color being the first declaration of
    // the rule are part of what is tested.
    EXPECT_TRUE(sheet.contains(u"QPushButton { background-color: rgba(17, 34, 51, 255);"));
    EXPECT_TRUE(sheet.contains(u"QPushButton:hover { background-color: rgba(68, 85, 102, 255);"));
    EXPECT_TRUE(sheet.contains(u"border-radius: 12px;"));
    EXPECT_TRUE(sheet.contains(u"QPushButton:disabled"));
    EXPECT_TRUE(sheet.contains(u"QLineEdit:focus"));
    EXPECT_TRUE(sheet.contains(u"QFrame[nuvraCard=\"true\"]"));
    // The alpha byte 0x80 comes first in the ARGB value but last in the CSS text, as 128.
    EXPECT_EQ(cssColor(ThemeColor::fromArgb32(0x80FF0000)), u"rgba(255, 0, 0, 128)");
    EXPECT_NE(sheet, styleSheetFor(themeFrom(Json::object(), Brightness::dark)));
}

TEST(VisualThemeApplier, AppliesOncePerChangeAndSetsFusionAndPalette) {
    VisualThemeApplier::resetForTesting();
    // Both themes are built once and reused, so the repeated call below passes an equal theme and
    // the counter stays at 1.
    const VisualTheme light = themeFrom(kTokens);
    const VisualTheme dark = themeFrom(Json::object(), Brightness::dark);
    VisualThemeApplier::applyToApplication(light);
    EXPECT_EQ(VisualThemeApplier::styleSheetApplications(), 1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFFF0F4FAu);
    EXPECT_EQ(qApp->styleSheet(), styleSheetFor(light));
    // The same theme again changes nothing.
    VisualThemeApplier::applyToApplication(light);
    EXPECT_EQ(VisualThemeApplier::styleSheetApplications(), 1);
    VisualThemeApplier::applyToApplication(dark);
    EXPECT_EQ(VisualThemeApplier::styleSheetApplications(), 2);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF071226u);
    EXPECT_EQ(VisualThemeApplier::applicationTheme()->brightness, Brightness::dark);
    // Under the sheet's wrapper the base style is Fusion.
    VisualThemeApplier::resetForTesting();
    // The name is read after the reset, so Fusion has to remain the application's style once the
    // theme is forgotten.
    EXPECT_EQ(QApplication::style()->name().toLower(), u"fusion");
}

// Cards of a label, a field, a drop-down and buttons of two variants.
std::unique_ptr<QWidget> cardsWindow() {
    // The window owns the layout, cards and controls through Qt parenting, so destroying the
    // returned pointer frees them all.
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    for (int i = 0; i < 4; ++i) {
        auto* card = new QFrame(window.get());
        card->setProperty(kCardProperty, true);
        auto* layout = new QGridLayout(card);
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), card), 0, 0);
        auto* field = new QLineEdit(card);
        field->setPlaceholderText(QStringLiteral("Type here"));
        layout->addWidget(field, 0, 1);
        auto* combo = new QComboBox(card);
        combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        layout->addWidget(combo, 1, 0);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), card);
        cancel->setProperty(kButtonVariantProperty, QStringLiteral("outlined"));
        layout->addWidget(cancel, 1, 1);
        auto* go = new QPushButton(QStringLiteral("Go"), card);
        // Cards 0 and 2 get an enabled button, cards 1 and 3 a disabled one, so both states appear
        // in the compared image.
        go->setEnabled(i % 2 == 0);
        layout->addWidget(go, 2, 1);
        // Fills a two by two grid row by row: card 2 lands in row 1, column 0.
        grid->addWidget(card, i / 2, i % 2);
    }
    window->resize(640, 360);
    window->show();
    return window;
}

QImage lookOf(QWidget& window) {
    // Lets pending style, layout and paint events run first, so the grab shows the settled window.
    QApplication::processEvents();
    return window.grab().toImage();
}

// Switching from one theme to another leaves nothing of the first: every
// pixel is as if the second had been the only one ever applied.
TEST(VisualThemeApplier, ASwitchedThemeLooksLikeTheSameThemeAppliedAlone) {
    const VisualTheme light = themeFrom(kTokens);
    const VisualTheme dark = themeFrom(Json::object(), Brightness::dark);
    struct Case {
        const char* name;
        // Points at the local themes above, which outlive the cases.
        std::vector<const VisualTheme*> before;
        const VisualTheme* last;
    };
    const Case cases[] = {
        {"light to dark", {&light}, &dark}, {"dark to light", {&dark}, &light}, {"light, dark, light", {&light, &dark}, &light}};
    // Widgets made before the application font changes keep theirs; here
    // every window is made under the theme's font.
    VisualThemeApplier::applyToApplication(light);
    for (const Case& c : cases) {
        // The reset makes the applier forget the last theme; otherwise applying an equal one would
        // be skipped and the counter and state would carry over from the previous case.
        VisualThemeApplier::resetForTesting();
        auto alone = cardsWindow();
        VisualThemeApplier::applyToApplication(*c.last);
        const QImage expected = lookOf(*alone);
        // Destroyed before the second window is made, so the two runs each have one window on
        // screen.
        alone.reset();

        VisualThemeApplier::resetForTesting();
        auto switched = cardsWindow();
        for (const VisualTheme* theme : c.before) {
            VisualThemeApplier::applyToApplication(*theme);
            // Gives the window a chance to be styled and painted in the earlier theme; without it
            // there might be no trace to leave behind.
            QApplication::processEvents();
        }
        VisualThemeApplier::applyToApplication(*c.last);
        const QImage got = lookOf(*switched);
        // Sizes are compared first so that a layout difference is reported as such and not as a
        // plain pixel mismatch.
        ASSERT_EQ(got.size(), expected.size()) << c.name;
        EXPECT_TRUE(got == expected) << c.name;
    }
    VisualThemeApplier::resetForTesting();
}

TEST(NuvraThemeFor, NearestCarrierThenApplicationThenBuiltIn) {
    VisualThemeApplier::resetForTesting();
    QWidget root;
    auto* preview = new QWidget(&root);
    auto* inner = new QWidget(preview);
    // With no carrier and no application theme the token set is the built-in one, while
    // visualThemeFor has no such fallback and gives null.
    EXPECT_EQ(nuvraThemeFor(inner)->info, argb(0xFF6200EE));
    EXPECT_EQ(visualThemeFor(inner), nullptr);

    VisualThemeApplier::applyToApplication(themeFrom(kTokens));
    // kTokens sets no info colour, and the expected value equals its primary #2156CB.
    EXPECT_EQ(nuvraThemeFor(inner)->info, argb(0xFF2156CB));

    // Set on the middle widget: inner, below it, must now find the dark theme, while root, above
    // it, must still get the application's light one.
    VisualThemeApplier::applyToWidget(preview, themeFrom(Json::object(), Brightness::dark));
    EXPECT_EQ(visualThemeFor(inner)->brightness, Brightness::dark);
    EXPECT_EQ(visualThemeFor(&root)->brightness, Brightness::light);
    EXPECT_EQ(preview->palette().color(QPalette::Window).rgba(), 0xFF071226u);
    VisualThemeApplier::resetForTesting();
}

}  // namespace
}  // namespace nuvra::theme

/*
 * Tests the buttons at three levels: the style functions against tables, the parameter rules, and
 * live widgets that react to clicks, loading, the fixed-height marker and theme overrides. The
 * tables take the built-in light theme as reference, and several widget tests rely on it as the
 * default theme. A change to its spacing, control height or colours therefore shows up in many
 * places here.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_fixed_control_height.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"

#include <QHBoxLayout>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

// Applies the override in its constructor and has no destructor, so the theme stays on the widget
// after this object ends.
struct ThemeScope {
    explicit ThemeScope(QWidget* scope, ControlTheme theme) {
        setControlThemeOverride(scope, std::make_shared<const ControlTheme>(std::move(theme)));
    }
};

TEST(ButtonMetrics, ModesAndSizes) {
    struct Case {
        bool compact, marker;
        bool fixed;
        double padH, padV, minHeight;
        std::optional<double> exact;
    };
    // The numbers come from the light theme's spacing: 8 + 4 = 12 for ordinary vertical padding
    // and 8 + 2 = 10 for compact horizontal padding. The last two rows differ only in the marker
    // and must give equal results.
    const Case cases[] = {
        {false, false, false, 16, 12, 48, std::nullopt},
        {false, true, true, 16, 0, 48, 48},
        {true, false, false, 10, 4, 32, std::nullopt},
        {true, true, false, 10, 4, 32, std::nullopt},  // compact ignores the marker
    };
    const ControlTheme theme = ControlTheme::builtInLight();
    for (const auto& c : cases) {
        const ButtonMetrics m = buttonMetrics(theme, c.compact, c.marker);
        EXPECT_EQ(m.fixedHeight, c.fixed);
        EXPECT_EQ(m.paddingHorizontal, c.padH);
        EXPECT_EQ(m.paddingVertical, c.padV);
        EXPECT_EQ(m.minHeight, c.minHeight);
        EXPECT_EQ(m.exactHeight, c.exact);
        EXPECT_EQ(m.iconSize, c.compact ? 16 : 18);
    }
}

TEST(ButtonLook, VariantColours) {
    const ControlTheme t = ControlTheme::builtInLight();
    struct Case {
        NuvraButtonVariant variant;
        std::optional<QColor> fill;
        QColor label, spinner;
        std::optional<QColor> outline;
    };
    const Case cases[] = {
        {NuvraButtonVariant::primary, t.primary, t.onPrimary, t.onPrimary, std::nullopt},
        {NuvraButtonVariant::secondary, t.secondary, t.onSecondary, t.onPrimary, std::nullopt},
        {NuvraButtonVariant::outlined, std::nullopt, t.primary, t.primary, t.primary},
        {NuvraButtonVariant::text, std::nullopt, t.primary, t.primary, std::nullopt},
        {NuvraButtonVariant::destructive, t.error, t.onError, t.onError, std::nullopt},
    };
    for (const auto& c : cases) {
        const ButtonLook look = buttonLook(t, c.variant);
        EXPECT_EQ(look.fill, c.fill) << int(c.variant);
        EXPECT_EQ(look.label, c.label) << int(c.variant);
        EXPECT_EQ(look.spinner, c.spinner) << int(c.variant);
        EXPECT_EQ(look.outline, c.outline) << int(c.variant);
        EXPECT_EQ(look.radius, t.radius.md);
    }
}

TEST(ButtonLook, PrimaryTokens) {
    struct Case {
        Json tokens;
        std::optional<QColor> outline;
        double radius;
        QColor fill;
    };
    ControlTheme t = ControlTheme::builtInLight();
    // The first row shows that a number in a string is accepted, spaces included. The second holds
    // values that cannot be read, so the outline stays empty and the radius falls back to 8. The
    // third shows that eight hex digits are read as red, green, blue, alpha, and that a plain
    // number works as a radius.
    const Case cases[] = {
        {Json{{"border", "#FF0000"}, {"radius", " 12 "}}, QColor(255, 0, 0), 12, t.primary},
        {Json{{"border", "not hex"}, {"radius", "large"}}, std::nullopt, 8, t.primary},
        {Json{{"background", "#00FF0080"}, {"radius", 3}}, std::nullopt, 3, QColor(0, 255, 0, 0x80)},
    };
    for (const auto& c : cases) {
        // Replaces the whole token set, so nothing from the previous row carries over in the
        // shared theme.
        t.componentTokens = Json{{"button", c.tokens}};
        const ButtonLook look = buttonLook(t, NuvraButtonVariant::primary);
        EXPECT_EQ(look.outline, c.outline) << c.tokens.dump();
        EXPECT_EQ(look.radius, c.radius) << c.tokens.dump();
        EXPECT_EQ(look.fill, c.fill) << c.tokens.dump();
        // Other variants never read the button tokens.
        EXPECT_EQ(buttonLook(t, NuvraButtonVariant::secondary).radius, t.radius.md);
    }
}

TEST(NuvraButton, HeightUnderTheMarkerPerDirection) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (bool compact : {false, true}) {
            // Built before the marker exists, so its first restyle runs in the ordinary mode. The
            // metrics checked below must come from a later restyle, once the button has been
            // placed under the marker.
            auto* button = new NuvraButton({.label = "Save", .onPressed = [] {}, .isCompact = compact});
            NuvraFixedControlHeight marker(button);
            marker.setLayoutDirection(direction);
            marker.resize(300, 100);
            marker.show();
            // Heights are read only once the window is exposed, when the layout has given the
            // button its size.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker));
            if (compact) {
                EXPECT_FALSE(button->metrics().fixedHeight);
                // Compact buttons have only a minimum height, hence the lower bound here against
                // the exact 48 in the other branch.
                EXPECT_GE(button->height(), 32);
                EXPECT_GE(button->sizeHint().height(), 32);
            } else {
                EXPECT_TRUE(button->metrics().fixedHeight);
                EXPECT_EQ(button->height(), 48);
                EXPECT_EQ(button->metrics().paddingVertical, 0);
            }
        }
    }
}

TEST(NuvraButton, OutsideTheMarkerAtLeastTheControlHeight) {
    NuvraButton button({.label = "Save", .onPressed = [] {}});
    EXPECT_FALSE(button.metrics().fixedHeight);
    EXPECT_GE(button.sizeHint().height(), 48);
}

TEST(NuvraButton, LoadingIgnoresTapsAndKeepsItsSize) {
    int taps = 0;
    NuvraButton button({.label = "Submit", .onPressed = [&] { ++taps; }});
    // Recorded before loading starts: the loading content is just a 16 by 16 spinner, and the hint
    // must still come from the label.
    const QSize idle = button.sizeHint();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The copy keeps onPressed, so it is isLoading alone that disables the button and stops the
    // second click from counting.
    button.setParams(button.params().copyWith({.isLoading = true}));
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.sizeHint(), idle);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

// Whatever the action captured must live until the action returns, even when the action
// re-renders its own button with new params.
TEST(NuvraButton, AnActionThatReplacesItsOwnParamsRunsToItsEnd) {
    // Reports whether the closure's captures were destroyed while the action was still running. It
    // writes through pointers to the test's own flags, because the object itself is gone by the
    // time they are checked.
    struct Capture {
        bool* running;
        bool* freedWhileRunning;
        ~Capture() {
            if (*running) *freedWhileRunning = true;
        }
    };
    bool running = false;
    bool freedWhileRunning = false;
    NuvraButton button({.label = "Save"});
    // The temporary Capture is destroyed here too, but `running` is still false, so it records
    // nothing.
    auto capture = std::make_shared<Capture>(Capture{&running, &freedWhileRunning});
    button.setParams(button.params().copyWith({.onPressed = std::function<void()>([&button, &running, capture] {
                                                   running = true;
                                                   // Replaces the params that store the running
                                                   // closure. Only the copy taken by the click handler
                                                   // keeps the closure, and with it the captured
                                                   // references, alive until the next line.
                                                   button.setParams(button.params().copyWith(
                                                       {.label = QStringLiteral("Saved"), .onPressed = [] {}}));
                                                   running = false;
                                               })}));
    // Drops the test's own share. From here on only the stored action owns the Capture, so freeing
    // that action too early would run the destructor and set the flag.
    capture.reset();
    QTest::mouseClick(&button, Qt::LeftButton);
    // Proves that the action really ran; otherwise the check after it would pass without testing
    // anything.
    EXPECT_EQ(button.params().label, QStringLiteral("Saved"));
    EXPECT_FALSE(freedWhileRunning);
}

TEST(NuvraButton, SpinnerHonoursReducedAnimations) {
    for (bool reduce : {false, true}) {
        QWidget scope;
        auto* layout = new QHBoxLayout(&scope);
        ControlTheme theme = ControlTheme::builtInLight();
        theme.reduceAnimations = reduce;
        ThemeScope scoped(&scope, theme);
        auto* button = new NuvraButton({.label = "Saving", .onPressed = [] {}, .isLoading = true});
        // The button joins the scope after its construction, so the overridden theme has to reach
        // it through a later restyle.
        layout->addWidget(button);
        scope.show();
        // Found by type: the animation is a child object of the button, which gives the test
        // access without a getter.
        const auto* spin = button->findChild<QVariantAnimation*>();
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->state() == QAbstractAnimation::Running, !reduce);
    }
}

TEST(NuvraButton, TooltipAndIconOnlyRules) {
    struct Case {
        NuvraButtonParams params;
        std::optional<QString> tooltip;
        bool iconOnly;
    };
    const Case cases[] = {
        {{.label = "Add", .icon = "add", .isIconOnly = true}, QString("Add"), true},
        {{.label = "Add", .icon = "add", .tooltip = QString("New"), .isIconOnly = true}, QString("New"), true},
        {{.label = "Add", .isIconOnly = true}, std::nullopt, false},  // no icon: the label shows
        {{.label = "Add", .tooltip = QString("Tip")}, QString("Tip"), false},
        {{.label = "Add"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.params.effectiveTooltip(), c.tooltip) << c.params.label.toStdString();
        EXPECT_EQ(c.params.showsIconOnly(), c.iconOnly);
        // The same rules are checked again on a live widget, where a missing tooltip becomes an
        // empty string.
        NuvraButton button(c.params);
        EXPECT_EQ(button.toolTip(), c.tooltip.value_or(QString()));
        EXPECT_FALSE(button.isEnabled());  // no onPressed
    }
}

TEST(NuvraButton, RestylesWhenItsThemeChanges) {
    QWidget scope;
    auto* layout = new QHBoxLayout(&scope);
    auto* button = new NuvraButton({.label = "Go", .onPressed = [] {}});
    layout->addWidget(button);
    // Confirms the default theme first, so the next check shows a real change.
    EXPECT_EQ(button->look().fill, ControlTheme::builtInLight().primary);
    // Set on the parent with no setParams() call, so the new fill can only come from the button
    // noticing the theme change itself.
    ThemeScope dark(&scope, ControlTheme::builtInDark());
    EXPECT_EQ(button->look().fill, ControlTheme::builtInDark().primary);
}

TEST(NuvraIconButton, SquareOfTheControlHeight) {
    const ControlTheme t = ControlTheme::builtInLight();
    struct Case {
        NuvraIconButtonVariant variant;
        QColor icon;
        std::optional<QColor> fill, outline;
    };
    const Case cases[] = {
        {NuvraIconButtonVariant::filled, t.onPrimary, t.primary, std::nullopt},
        {NuvraIconButtonVariant::ghost, t.primary, std::nullopt, std::nullopt},
        {NuvraIconButtonVariant::outlined, t.primary, std::nullopt, t.outlineVariant},
    };
    for (const auto& c : cases) {
        NuvraIconButton button({.icon = "edit", .tooltip = "Edit", .onPressed = [] {}, .variant = c.variant});
        // The button has no parent and is never shown, so no layout contributes to this size; it
        // is the light theme's control height on both sides.
        EXPECT_EQ(button.size(), QSize(48, 48));
        EXPECT_EQ(button.toolTip(), QStringLiteral("Edit"));
        EXPECT_EQ(button.params().color, c.icon);
        EXPECT_EQ(button.params().fill, c.fill);
        EXPECT_EQ(button.params().outline, c.outline);
    }
    // The given colour takes the place of the variant's icon colour, and with no action the button
    // is disabled.
    NuvraIconButton custom({.icon = "edit", .tooltip = "Edit", .color = QColor(Qt::red)});
    EXPECT_EQ(custom.params().color, QColor(Qt::red));
    EXPECT_FALSE(custom.isEnabled());
}

}  // namespace
}  // namespace nuvra::design

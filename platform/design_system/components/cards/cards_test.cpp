/*
 * Checks how card and badge styles are resolved from a theme, and how the card, badge, empty state
 * and banner widgets react to their inputs. The style tests call the plain functions with built-in
 * themes, setting component tokens on a theme of their own so that tests share no state. The
 * widget tests build real widgets, which need a running QApplication, and the tap and action tests
 * send them mouse clicks.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"

#include "platform/design_system/support/component_tokens.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(CardStyle, VariantsDrawBorderAndElevation) {
    ControlTheme light = ControlTheme::builtInLight();
    struct Case {
        NuvraCardVariant variant;
        bool border;
        bool elevated;
    };
    const Case cases[] = {
        {NuvraCardVariant::flat, false, false},
        {NuvraCardVariant::outlined, true, false},
        {NuvraCardVariant::sunken, true, false},
        {NuvraCardVariant::raised, true, true},
    };
    for (const auto& c : cases) {
        const CardStyle s = cardStyle(light, {.variant = c.variant});
        // The variant's number is streamed so that a failure inside the loop tells which case it
        // came from.
        EXPECT_EQ(s.border.has_value(), c.border) << int(c.variant);
        EXPECT_EQ(s.drawnElevation > 0, c.elevated) << int(c.variant);
        if (c.border) {
            EXPECT_EQ(*s.border, light.border);
        }
        // QColor keeps alpha as an integer, so 0.35 comes back slightly rounded and needs a
        // tolerance.
        EXPECT_NEAR(s.shadow.alphaF(), 0.35, 0.01);
    }
    // A negative elevation must come out as exactly 0, even on the one variant that draws a
    // shadow.
    EXPECT_EQ(cardStyle(light, {.variant = NuvraCardVariant::raised, .elevation = -3}).drawnElevation, 0);
}

TEST(CardStyle, FillByVariantThemeAndTokens) {
    const ControlTheme light = ControlTheme::builtInLight();
    const ControlTheme dark = ControlTheme::builtInDark();
    EXPECT_EQ(cardStyle(light, {.variant = NuvraCardVariant::sunken}).fill, withOpacity(light.cardBackground, 0.9));
    // The dereference relies on the built-in dark theme setting surfaceContainer; without it
    // cardStyle would fall back to the theme's surface.
    EXPECT_EQ(cardStyle(dark, {.variant = NuvraCardVariant::sunken}).fill, *dark.surfaceContainer);
    EXPECT_EQ(cardStyle(light, {.variant = NuvraCardVariant::flat}).fill, light.cardBackground);
    ControlTheme tokens = light;
    // The radius is given as a string here and as a number in ParameterPrecedence, so both forms
    // are covered.
    tokens.componentTokens = Json{{"card", {{"background", "801F9B74"}, {"radius", "14"}, {"shadowColor", "#FF0000"}}}};
    // A background token replaces the variant's fill outright, so sunken loses its 0.9 opacity and
    // matches the other variants.
    for (auto variant : {NuvraCardVariant::flat, NuvraCardVariant::sunken, NuvraCardVariant::raised}) {
        const CardStyle s = cardStyle(tokens, {.variant = variant});
        EXPECT_EQ(s.fill.rgba(), 0x801F9B74u);  // alpha first in the card's reader
        EXPECT_EQ(s.radius, 14);
        EXPECT_EQ(s.shadow.red(), 255);
    }
}

TEST(CardStyle, ParameterPrecedence) {
    ControlTheme t = ControlTheme::builtInLight();
    // With all three tokens set, a row that expects another value proves that the caller's input
    // came first.
    t.componentTokens = Json{{"card", {{"background", "#00FF00"}, {"border", "#0000FF"}, {"radius", 14}}}};
    const NuvraCardShape shape{.radius = 20, .sideColor = QColor(Qt::yellow)};
    struct Case {
        NuvraCardStyleInput input;
        QColor fill;
        QColor border;
        double radius;
    };
    // The rows go from weak to strong input. The first two show backgroundColor over color, and
    // color over the green token, while border and radius still come from tokens. The third lets
    // the shape supply yellow and 20. The last keeps that shape but adds cyan and 2, which win
    // over it.
    const Case cases[] = {
        {{.backgroundColor = QColor(Qt::red), .color = QColor(Qt::black), .variant = NuvraCardVariant::outlined},
         QColor(Qt::red),
         QColor(Qt::blue),
         14},
        {{.color = QColor(Qt::black), .variant = NuvraCardVariant::outlined}, QColor(Qt::black), QColor(Qt::blue), 14},
        {{.variant = NuvraCardVariant::outlined, .shape = shape}, QColor(Qt::green), QColor(Qt::yellow), 20},
        {{.variant = NuvraCardVariant::outlined, .borderColor = QColor(Qt::cyan), .borderRadius = 2, .shape = shape},
         QColor(Qt::green),
         QColor(Qt::cyan),
         2},
    };
    for (const auto& c : cases) {
        const CardStyle s = cardStyle(t, c.input);
        EXPECT_EQ(s.fill, c.fill);
        // The dereference holds because each row uses the outlined variant; a flat row would have
        // no border to read.
        EXPECT_EQ(*s.border, c.border);
        EXPECT_EQ(s.radius, c.radius);
    }
}

TEST(NuvraCard, TapAndPadding) {
    int taps = 0;
    // Made on the heap because the card's layout makes the card its parent, which then deletes it.
    auto* content = new QLabel("content");
    NuvraCard card(content, {.onTap = [&] { ++taps; }, .style = {.variant = NuvraCardVariant::outlined}});
    card.resize(200, 100);
    card.show();
    // Waiting for the window lets the layout settle, so that the click below meets the final
    // geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // An outlined card has no drawn elevation and no margin is set, so only the default padding,
    // spacing md, is left.
    EXPECT_EQ(card.layout()->contentsMargins(), QMargins(16, 16, 16, 16));
    // The point is the middle of the 200 by 100 card, well inside the body that the release is
    // tested against.
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(taps, 1);
}

TEST(StatusBadge, Mapping) {
    struct Case {
        const char* status;
        NuvraBadgeVariant variant;
    };
    // Mixed case shows that the lookup ignores case. The last three rows fall through to info: an
    // unlisted code, an empty one, and "expiring soon", whose space does not match the underscore
    // in the listed code.
    const Case cases[] = {
        {"accepted", NuvraBadgeVariant::success},
        {"ACTIVE", NuvraBadgeVariant::success},
        {"Healthy", NuvraBadgeVariant::success},
        {"success", NuvraBadgeVariant::success},
        {"published", NuvraBadgeVariant::success},
        {"pending", NuvraBadgeVariant::warning},
        {"expiring_soon", NuvraBadgeVariant::warning},
        {"WARNING", NuvraBadgeVariant::warning},
        {"draft", NuvraBadgeVariant::warning},
        {"revoked", NuvraBadgeVariant::error},
        {"DECLINED", NuvraBadgeVariant::error},
        {"danger", NuvraBadgeVariant::error},
        {"error", NuvraBadgeVariant::error},
        {"archived", NuvraBadgeVariant::info},
        {"", NuvraBadgeVariant::info},
        {"expiring soon", NuvraBadgeVariant::info},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(statusBadgeVariant(c.status), c.variant) << c.status;
    }
    NuvraStatusBadge soon("expiring_soon");
    // Without a label the code itself is shown, upper-cased and with its underscore kept.
    EXPECT_EQ(soon.label(), QStringLiteral("EXPIRING_SOON"));
    EXPECT_EQ(soon.variant(), NuvraBadgeVariant::warning);
    // The label changes only the text; the variant still comes from the code, and "odd" is not a
    // listed one.
    NuvraStatusBadge labelled("odd", QString("Custom"));
    EXPECT_EQ(labelled.label(), QStringLiteral("Custom"));
    EXPECT_EQ(labelled.variant(), NuvraBadgeVariant::info);
}

TEST(BadgeStyle, TokensReplaceEveryVariant) {
    ControlTheme t = ControlTheme::builtInLight();
    EXPECT_EQ(badgeStyle(t, NuvraBadgeVariant::error).text, t.danger);
    EXPECT_EQ(badgeStyle(t, NuvraBadgeVariant::success).fill, withAlpha(t.success, 30));
    EXPECT_EQ(badgeStyle(t, NuvraBadgeVariant::info).outline, withAlpha(t.info, 80));
    EXPECT_EQ(badgeStyle(t, NuvraBadgeVariant::info).radius, 999);
    // Once a foreground token is set, the text no longer depends on the variant, so the loop
    // expects one colour for all three.
    t.componentTokens = Json{{"badge", {{"foreground", "#112233"}, {"radius", "6"}}}};
    for (auto v : {NuvraBadgeVariant::success, NuvraBadgeVariant::warning, NuvraBadgeVariant::error}) {
        EXPECT_EQ(badgeStyle(t, v).text, QColor("#112233"));
        EXPECT_EQ(badgeStyle(t, v).radius, 6);
    }
}

TEST(NuvraEmptyState, ButtonOnlyWithLabelAndCallback) {
    // A label alone must not produce a button, since a click on it would have nothing to call.
    NuvraEmptyState noCallback({.title = "Nothing", .message = "Empty", .actionLabel = QString("Add")});
    EXPECT_EQ(noCallback.actionButton(), nullptr);
    int calls = 0;
    NuvraEmptyState withAction(
        {.title = "Nothing", .message = "Empty", .actionLabel = QString("Add"), .onAction = [&] { ++calls; }});
    ASSERT_NE(withAction.actionButton(), nullptr);
    EXPECT_EQ(withAction.actionButton()->params().variant, NuvraButtonVariant::primary);
    QTest::mouseClick(withAction.actionButton(), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
}

TEST(NuvraGovernanceBanner, EmptySubtitleShowsTheTitleAlone) {
    NuvraGovernanceBanner banner("Locked", "");
    // The banner is not shown in this test, so the answer must come from the subtitle's own hidden
    // flag and not from what is on screen.
    EXPECT_FALSE(banner.showsSubtitle());
    banner.setTexts("Locked", "Approved records cannot change");
    EXPECT_TRUE(banner.showsSubtitle());
    NuvraOfflineStateBanner offline("Offline");
    // The comparison expects a widget with no theme of its own to resolve to the built-in light
    // theme.
    EXPECT_EQ(offline.fill(), withAlpha(ControlTheme::builtInLight().warning, 30));
}

}  // namespace
}  // namespace nuvra::design

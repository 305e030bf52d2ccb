/*
 * Exercises the KPI and stat cards as real widgets and reads the results back through accessors or
 * from grabbed pixels. Each test builds a Scope, whose window carries the theme and direction, and
 * adds its cards to the grid there; expected theme colours come from the same Scope. Checks of
 * placement, visibility or painting call show() first, because the layout has not placed the cards
 * before that. Tables of cases get a fresh Scope per entry, so no card carries state into the next
 * case.
 */
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/accent_bar_body.h"
#include "platform/design_system/components/dashboard/icon_badge.h"
#include "platform/design_system/components/dashboard/kpi_card_layout.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dashboard/nuvra_stat_card.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fit_label.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"

#include "testing/screenshots.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

// A shown window under one built-in theme and direction.
struct Scope {
    // Theme and direction are set on the window before any card is added to it. The override gets
    // its own copy of the theme, while the member stays here for tests to compare with.
    explicit Scope(bool dark = false, Qt::LayoutDirection direction = Qt::LeftToRight) {
        theme = dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight();
        window.setLayoutDirection(direction);
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(theme));
        layout = new QGridLayout(&window);
    }
    // The grid makes the widget a child of the window, which deletes it when the Scope ends, so
    // tests create cards with new and never delete them. Returning the concrete type lets a card
    // be created and kept in one expression.
    template <typename W>
    W* add(W* widget, int row = 0, int column = 0) {
        layout->addWidget(widget, row, column);
        return widget;
    }
    // Exposure arrives asynchronously, hence the wait. A timeout is recorded as a failure, but the
    // test goes on.
    void show(int width, int height) {
        window.resize(width, height);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ControlTheme theme;
    QWidget window;
    QGridLayout* layout;
};

TEST(KpiCard, AccentColoursAndTheirTextForm) {
    struct Case {
        NuvraKpiAccent accent;
        // A pointer to member instead of a colour lets one table serve both themes: theme.*role
        // reads success from the light theme in one pass and from the dark one in the next.
        QColor ControlTheme::*role;
        const char* text;
    };
    const Case cases[] = {
        {NuvraKpiAccent::primary, &ControlTheme::primary, "NuvraKpiAccent.primary"},
        {NuvraKpiAccent::success, &ControlTheme::success, "NuvraKpiAccent.success"},
        {NuvraKpiAccent::warning, &ControlTheme::warning, "NuvraKpiAccent.warning"},
        {NuvraKpiAccent::danger, &ControlTheme::danger, "NuvraKpiAccent.danger"},
        {NuvraKpiAccent::info, &ControlTheme::info, "NuvraKpiAccent.info"},
    };
    for (bool dark : {false, true}) {
        for (const auto& c : cases) {
            Scope scope(dark);
            auto* card =
                scope.add(new NuvraKpiCard({.label = "Open", .value = "12", .icon = "inbox_outlined", .accent = c.accent}));
            const QColor expected = scope.theme.*c.role;
            EXPECT_EQ(toString(c.accent), QString::fromLatin1(c.text));
            EXPECT_EQ(card->accentColor(), expected) << c.text;
            EXPECT_EQ(card->body()->barColor(), expected);
            EXPECT_EQ(card->iconView()->iconColor(), expected);
            EXPECT_EQ(card->card()->params().style.variant, NuvraCardVariant::raised);
            EXPECT_FALSE(card->card()->params().style.backgroundColor.has_value());
        }
    }
}

TEST(KpiCard, HighlightTintsTheWholeCardWithTheAccentAtAlpha20) {
    Scope scope;
    auto* card = scope.add(new NuvraKpiCard({.label = "Overdue",
                                             .value = "3",
                                             .icon = "warning_amber_rounded",
                                             .accent = NuvraKpiAccent::danger,
                                             .highlighted = true}));
    // ASSERT, not EXPECT, because the next line dereferences the optional, which must not happen
    // when it is empty.
    ASSERT_TRUE(card->card()->params().style.backgroundColor.has_value());
    EXPECT_EQ(*card->card()->params().style.backgroundColor, withAlpha(scope.theme.danger, 20));
    EXPECT_EQ(card->card()->style().fill, withAlpha(scope.theme.danger, 20));
    // The same card is updated in place: a setParams() that only ever added the tint would leave
    // the old one behind.
    NuvraKpiCardParams off = card->params();
    off.highlighted = false;
    card->setParams(off);
    EXPECT_FALSE(card->card()->params().style.backgroundColor.has_value());
}

TEST(KpiCard, EmptyCaptionLeavesNoCaptionAndNoGap) {
    Scope scope;
    auto* with =
        scope.add(new NuvraKpiCard({.label = "Due", .value = "8", .caption = "Next 48 Hours", .icon = "home_outlined"}), 0, 0);
    auto* without = scope.add(new NuvraKpiCard({.label = "Due", .value = "8", .icon = "home_outlined"}), 0, 1);
    scope.show(600, 200);
    EXPECT_FALSE(with->captionView()->isHidden());
    EXPECT_TRUE(without->captionView()->isHidden());
    // Label and value match in both cards, so the caption alone makes the difference. Heights are
    // asked of the layouts at one fixed width, since cards sharing a grid row are not sized by
    // their own content alone. A caption 18 high has to add 20: itself and a gap of 2.
    const int width = 280;
    const int captionHeight = with->captionView()->heightForWidth(width);
    EXPECT_EQ(with->body()->layout()->totalHeightForWidth(width) - without->body()->layout()->totalHeightForWidth(width),
              2 + captionHeight);
}

TEST(KpiCard, CompactFormShowsTrailingOverCaption) {
    struct Case {
        bool trailing;
        bool caption;
        bool trailingShown;
        bool captionShown;
    };
    // The columns are trailing given, caption given, trailing shown, caption shown. When both are
    // given, only the trailing view appears.
    const Case cases[] = {
        {true, true, true, false}, {false, true, false, true}, {false, false, false, false}, {true, false, true, false}};
    for (const auto& c : cases) {
        Scope scope;
        auto* trailing = c.trailing ? new QLabel("3 / 10") : nullptr;
        auto* card = scope.add(new NuvraKpiCard({.label = "Seats",
                                                 .value = "7",
                                                 .caption = c.caption ? "used" : "",
                                                 .trailing = trailing,
                                                 .icon = "analytics_rounded",
                                                 .compact = true}));
        scope.show(240, 160);
        EXPECT_EQ(!card->captionView()->isHidden(), c.captionShown);
        if (trailing) {
            EXPECT_EQ(trailing->isVisible(), c.trailingShown);
        }
        // Checked in every case: the padding and the 18 by 18 icon belong to the compact form,
        // whatever else it shows.
        EXPECT_EQ(card->card()->params().padding, QMargins(8, 6, 8, 6));
        EXPECT_EQ(card->iconView()->sizeHint(), QSize(18, 18));
    }
    // The regular form never shows the trailing view.
    Scope scope;
    auto* trailing = new QLabel("x");
    scope.add(new NuvraKpiCard({.label = "Seats", .value = "7", .trailing = trailing, .icon = "analytics_rounded"}));
    scope.show(240, 160);
    // Meaningful only after show(): a child of a window not yet shown is never visible, so the
    // check would pass whatever the card did.
    EXPECT_FALSE(trailing->isVisible());
}

TEST(KpiCard, LabelsWrapOntoTwoLinesAndValuesShrinkToFit) {
    // Has to need more than two lines in a window 170 wide, or there would be no cut text for the
    // ellipsis check to find.
    const QString threeLines = "Samples waiting for their intake decision at the front desk of the laboratory today";
    for (bool compact : {false, true}) {
        Scope scope;
        auto* card = scope.add(new NuvraKpiCard(
            {.label = threeLines, .value = "1,234,567 / 9,999,999", .icon = "science_outlined", .compact = compact}));
        scope.show(170, 220);
        const QStringList lines = card->labelView()->shownLines(card->labelView()->width());
        // Stops on a wrong count, since last() is invalid on an empty list. The ellipsis, U+2026,
        // then proves that text was cut and not merely wrapped.
        ASSERT_EQ(lines.size(), 2) << compact;
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << compact;
        if (compact) {
            // Checks that the size dropped below 26, then measures the text in a font of that
            // size, so the fit is confirmed independently of the label's own answer.
            FitLabel* value = card->valueView();
            EXPECT_LT(value->fittedPixelSize(value->contentsRect().width()), 26);
            EXPECT_LE(QFontMetrics([&] {
                          QFont f = value->font();
                          f.setPixelSize(value->fittedPixelSize(value->contentsRect().width()));
                          return f;
                      }())
                          .horizontalAdvance(value->text()),
                      value->contentsRect().width());
        }
    }
}

TEST(KpiCard, AccentBarStandsOnTheStartEdge) {
    struct Case {
        Qt::LayoutDirection direction;
        bool compact;
        double barWidth;
        int padding;
    };
    const Case cases[] = {
        {Qt::LeftToRight, false, 4, 16},
        {Qt::RightToLeft, false, 4, 16},
        {Qt::LeftToRight, true, 3.5, 6},
        {Qt::RightToLeft, true, 3.5, 6},
    };
    for (const auto& c : cases) {
        Scope scope(false, c.direction);
        auto* card = scope.add(new NuvraKpiCard(
            {.label = "Open", .value = "12", .icon = "inbox_outlined", .accent = NuvraKpiAccent::success, .compact = c.compact}));
        scope.show(260, 160);
        AccentBarBody* body = card->body();
        const QRectF bar = body->barRect();
        const bool rtl = c.direction == Qt::RightToLeft;
        // 3.5 and 4 have exact binary forms, so comparing the doubles with EXPECT_EQ is sound
        // here.
        EXPECT_EQ(bar.width(), c.barWidth);
        EXPECT_EQ(bar.height(), body->height());
        // QRectF::right() is left plus width, so in right-to-left the bar ends exactly at the body
        // width, with no correction by one.
        EXPECT_EQ(rtl ? bar.right() : bar.left(), rtl ? body->width() : 0);
        // Layout margins are physical and do not flip with the direction, so the body has to swap
        // them: 16 left and 0 right become 0 left and 16 right.
        const QMargins margins = body->layout()->contentsMargins();
        EXPECT_EQ(rtl ? margins.right() : margins.left(), c.padding);
        EXPECT_EQ(rtl ? margins.left() : margins.right(), 0);
        // The painted bar: accent at the start edge, not at the end edge.
        const QImage image = body->grab().toImage();
        const int y = image.height() / 2;
        // One pixel in from the edge avoids the outermost column. Even the 3.5 wide bar covers
        // that pixel fully, and at half height the rounded corners play no part.
        const int start = rtl ? image.width() - 2 : 1;
        const int end = rtl ? 1 : image.width() - 2;
        EXPECT_EQ(image.pixelColor(start, y).rgb(), scope.theme.success.rgb());
        EXPECT_NE(image.pixelColor(end, y).rgb(), scope.theme.success.rgb());
        // The content clears the bar on the start side.
        const QRect label = card->labelView()->geometry();
        if (rtl) {
            // QRect::right() is the last pixel inside, hence the + 1. In a body 240 wide with
            // padding 16, the label may reach 224 at most.
            EXPECT_LE(label.right() + 1, body->width() - c.padding);
        } else {
            EXPECT_GE(label.left(), c.padding);
        }
    }
}

TEST(KpiCard, TapsReachOnlyACardWithAnAction) {
    for (bool withAction : {false, true}) {
        Scope scope;
        int taps = 0;
        NuvraKpiCardParams params{.label = "Open", .value = "12", .icon = "inbox_outlined"};
        if (withAction) params.onTap = [&] { ++taps; };
        auto* card = scope.add(new NuvraKpiCard(params));
        scope.show(260, 160);
        QTest::mouseClick(card->card(), Qt::LeftButton, {}, card->card()->rect().center());
        // Without an action the count cannot rise, so the cursor is the telling check there: the
        // hand may appear only when a tap does something.
        EXPECT_EQ(taps, withAction ? 1 : 0);
        EXPECT_EQ(card->card()->cursor().shape(), withAction ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST(StatCard, BadgeLabelAndValue) {
    Scope scope;
    const QColor colour("#9333EA");
    auto* card = scope.add(new NuvraStatCard({.label = "Members of the organization across every facility",
                                              .value = "1,234,567,890,123",
                                              .icon = "groups_outlined",
                                              .color = colour}));
    // At this width the long label has to be cut and the value shrunk for the checks below to
    // hold.
    scope.show(200, 160);
    EXPECT_EQ(card->card()->params().style.variant, NuvraCardVariant::raised);
    EXPECT_FALSE(card->card()->params().onTap);
    EXPECT_EQ(card->card()->params().padding, QMargins(16, 16, 16, 16));
    EXPECT_EQ(card->badge()->fill(), withAlpha(colour, 25));
    EXPECT_EQ(card->badge()->size(), QSize(30, 30));
    const QStringList lines = card->labelView()->shownLines(card->labelView()->width());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(QChar(0x2026)));
    FitLabel* value = card->valueView();
    EXPECT_LT(value->fittedPixelSize(value->contentsRect().width()), scope.theme.type.headlineMedium.pixelSize);
    // The icon is drawn over its tint.
    const QImage badge = card->badge()->grab().toImage();
    // Counts exact matches only. Pixels the icon covers fully keep its colour, while antialiased
    // edges and the tint behind it differ, so a single match proves the icon was drawn.
    int iconPixels = 0;
    for (int y = 0; y < badge.height(); ++y) {
        for (int x = 0; x < badge.width(); ++x) iconPixels += badge.pixelColor(x, y).rgb() == colour.rgb();
    }
    EXPECT_GT(iconPixels, 0);
    // A point near the left edge, beside the icon, has to show something other than the full
    // colour, so an opaque badge would fail.
    EXPECT_NE(badge.pixelColor(1, badge.height() / 2).rgb(), colour.rgb());
}

TEST(DashboardScreenshots, RegularCompactAndHighlightedCards) {
    // Two themes and two directions give four pictures, from cards_light_ltr to cards_dark_rtl.
    for (bool dark : {false, true}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const bool arabic = direction == Qt::RightToLeft;
            auto text = [arabic](const char* en, const QString& ar) { return arabic ? ar : QString::fromUtf8(en); };
            Scope scope(dark, direction);
            // Fills the window with the theme's canvas; otherwise the cards would stand on the
            // default window colour in both themes.
            scope.window.setAutoFillBackground(true);
            QPalette palette = scope.window.palette();
            palette.setColor(QPalette::Window, scope.theme.canvas);
            scope.window.setPalette(palette);
            // Regular KPI cards take the upper row; two compact ones and a stat card take the
            // lower.
            scope.add(new NuvraKpiCard({.label = text("Open requests", "الطلبات المفتوحة"),
                                        .value = "128",
                                        .caption = text("Next 48 Hours", "خلال 48 ساعة"),
                                        .icon = "inbox_outlined",
                                        .accent = NuvraKpiAccent::primary}),
                      0, 0);
            scope.add(new NuvraKpiCard({.label = text("Overdue tests", "الاختبارات المتأخرة"),
                                        .value = "7",
                                        .icon = "warning_amber_rounded",
                                        .accent = NuvraKpiAccent::danger,
                                        .onTap = [] {},
                                        .highlighted = true}),
                      0, 1);
            scope.add(new NuvraKpiCard({.label = text("Approved results awaiting their report", "نتائج معتمدة بانتظار التقرير"),
                                        .value = "42",
                                        .icon = "check_circle_rounded",
                                        .accent = NuvraKpiAccent::success}),
                      0, 2);
            scope.add(new NuvraKpiCard({.label = text("Seats used", "المقاعد المستخدمة"),
                                        .value = "18 / 25",
                                        .caption = text("of plan", "من الخطة"),
                                        .icon = "analytics_rounded",
                                        .accent = NuvraKpiAccent::warning,
                                        .compact = true}),
                      1, 0);
            scope.add(new NuvraKpiCard({.label = text("Members", "الأعضاء"),
                                        .value = "1,204,331",
                                        .trailing = new QLabel("+12"),
                                        .icon = "groups_outlined",
                                        .accent = NuvraKpiAccent::info,
                                        .onTap = [] {},
                                        .highlighted = true,
                                        .compact = true}),
                      1, 1);
            scope.add(new NuvraStatCard({.label = text("Active facilities", "المرافق النشطة"),
                                         .value = "36",
                                         .icon = "business",
                                         .color = scope.theme.success}),
                      1, 2);
            scope.show(720, 300);
            // Taken after show(), once the cards have their places. The test checks only that an
            // image came back; how the cards look has to be judged from the picture.
            const QImage image =
                testing::saveScreenshot(&scope.window, "design_system/charts",
                                        QStringLiteral("cards_%1_%2").arg(dark ? "dark" : "light", arabic ? "rtl" : "ltr"));
            EXPECT_FALSE(image.isNull());
        }
    }
}

}  // namespace
}  // namespace nuvra::design

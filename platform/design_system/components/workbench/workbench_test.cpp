/*
 * Checks the toolbar from its arithmetic up to its live widgets. The first tests call the layout
 * functions with plain numbers and need no window; the text tests install a translation snapshot
 * and look keys up in it. The widget tests put real controls into a Window with a fixed theme and
 * direction, show it, and then read geometry or send clicks. ToolbarParts supplies the controls a
 * toolbar takes over. Expected pixel values rest on the built-in light theme, so changing its
 * spacing, breakpoints or control height changes them too.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/components/workbench/toolbar_layout.h"
#include "platform/design_system/components/workbench/toolbar_texts.h"
#include "platform/design_system/components/workbench/view_mode_presentation.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_test_support.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using Mode = NuvraWorkbenchViewMode;

// The selector lays its segments out in this order, and the selector test relies on table coming
// before kanban. The number of modes also sets the selector's estimated width: 40 * 5 + 8 = 208.
const std::vector<Mode> kAllModes = {Mode::table, Mode::cards, Mode::kanban, Mode::calendar, Mode::automatic};

TEST(WorkbenchViewMode, FromStringAndNames) {
    struct Case {
        const char* text;
        Mode mode;
    };
    // Letter case does not matter, and a word that names no mode, such as "boards", falls back to
    // automatic rather than to the nearest name.
    const Case cases[] = {{"KANBAN", Mode::kanban}, {"Calendar", Mode::calendar}, {"table", Mode::table},
                          {"cards", Mode::cards},   {"", Mode::automatic},        {"boards", Mode::automatic},
                          {"auto", Mode::automatic}};
    for (const Case& c : cases) EXPECT_EQ(workbenchViewModeFromString(QString::fromUtf8(c.text)), c.mode) << c.text;
    // Name and parser must be inverses for each mode, or a mode written out by name would be read
    // back as another one. The icon check catches a misspelled icon name, which the compiler
    // cannot.
    for (Mode mode : kAllModes) {
        EXPECT_EQ(workbenchViewModeFromString(workbenchViewModeName(mode)), mode);
        EXPECT_EQ(viewModeKey(mode), "view_mode_" + workbenchViewModeName(mode));
        EXPECT_TRUE(isKnownIcon(viewModeIconName(mode))) << viewModeIconName(mode).toStdString();
    }
}

TEST(ToolbarLayout, ArrangementByWidthAndBreakpoint) {
    const ControlTheme theme = ControlTheme::builtInLight();
    using A = ToolbarArrangement;
    struct Case {
        double width;
        std::optional<double> breakpoint;
        A expected;
    };
    // Both limits belong to the wider arrangement: 599 is mobile and 600 tablet, 1199 is tablet
    // and 1200 desktop. A breakpoint of 960 moves just the desktop limit, so 960 turns from tablet
    // to desktop while 599 stays mobile.
    const Case cases[] = {
        {599, std::nullopt, A::mobile}, {600, std::nullopt, A::tablet},  {959, std::nullopt, A::tablet},
        {960, std::nullopt, A::tablet}, {1199, std::nullopt, A::tablet}, {1200, std::nullopt, A::desktop},
        {599, 960, A::mobile},          {600, 960, A::tablet},           {959, 960, A::tablet},
        {960, 960, A::desktop},         {1000, 960, A::desktop},         {1199, 960, A::desktop},
        {1200, 960, A::desktop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolbarArrangementFor(c.width, c.breakpoint, theme), c.expected) << c.width << " " << c.breakpoint.value_or(0);
    }
    // Moving the theme's large breakpoint shows that the default comes from the theme and is not a
    // fixed 1200.
    ControlTheme narrow = theme;
    narrow.breakpoints.lg = 1000;
    EXPECT_EQ(toolbarArrangementFor(1000, std::nullopt, narrow), A::desktop);
}

TEST(ToolbarLayout, DesktopSearchWidthAndGaps) {
    const ControlTheme theme = ControlTheme::builtInLight();
    struct Case {
        double width;
        double searchMax;
        double searchGap;
        double itemGap;
    };
    // The widths come in pairs around each step: 1279 and 1280 for the search box growing from 200
    // to 300, 1599 and 1600 for 600. The gaps change at the second step alone.
    const Case cases[] = {{1200, 200, 4, 4}, {1279, 200, 4, 4}, {1280, 300, 4, 4}, {1599, 300, 4, 4}, {1600, 600, 16, 8}};
    for (const Case& c : cases) {
        const DesktopToolbarMetrics m = desktopToolbarMetrics(c.width, theme);
        EXPECT_EQ(m.searchMinWidth, 140);
        EXPECT_EQ(m.searchMaxWidth, c.searchMax) << c.width;
        EXPECT_EQ(m.searchGap, c.searchGap) << c.width;
        EXPECT_EQ(m.itemGap, c.itemGap) << c.width;
    }
}

TEST(ToolbarLayout, EstimateAndTabletRowRule) {
    const ControlTheme theme = ControlTheme::builtInLight();
    const ToolbarActionMeasure square{};
    // A default measure is not a button, so it counts as one control height, 48 px here, whatever
    // its other fields say.
    const ToolbarActionMeasure button{.isButton = true, .labelWidth = 60, .hasIcon = true};
    const ToolbarActionMeasure compact{.isButton = true, .labelWidth = 60, .hasIcon = true, .isCompact = true};
    const ToolbarActionMeasure plain{.isButton = true, .labelWidth = 60};
    // The terms are the label, two paddings of 16, the icon and the gap after it, 118 in all. A
    // compact button has a smaller icon and gap, 16 + 4, and without an icon both drop out.
    EXPECT_EQ(buttonFullWidth(button, theme), 60 + 32 + 18 + 8);
    EXPECT_EQ(buttonFullWidth(compact, theme), 60 + 32 + 16 + 4);
    EXPECT_EQ(buttonFullWidth(plain, theme), 60 + 32);
    struct Case {
        std::vector<ToolbarActionMeasure> actions;
        int modes;
        double expected;
    };
    // The third case adds a 48 px square, a 118 px button, 8 between them, 8 before the selector
    // and 88 for two modes, which makes 270. With no actions there is no gap at all, just 40 * 3 +
    // 8 = 128.
    const Case cases[] = {
        {{}, 3, 128},
        {{square}, 5, 48 + 8 + 208},
        {{square, button}, 2, 48 + 118 + 8 + 8 + 88},
        {{plain, compact, square}, 4, 92 + 112 + 48 + 2 * 8 + 8 + 168},
    };
    for (const Case& c : cases) EXPECT_EQ(estimateActionsWidth(c.actions, c.modes, theme), c.expected);

    // W - (E + sm) >= 200 keeps the actions beside the search box.
    const double e = estimateActionsWidth({square}, 5, theme);
    struct Fit {
        double width;
        bool fits;
    };
    // Exactly 200 px left for the search box still fits, and half a pixel less does not. Working
    // from e keeps the limit right if the estimate changes.
    for (const Fit& f : {Fit{e + 8 + 200, true}, Fit{e + 8 + 199.5, false}, Fit{e + 8 + 400, true}}) {
        EXPECT_EQ(tabletActionsFitFirstRow(f.width, e, theme), f.fits) << f.width;
    }
}

TEST(ToolbarLayout, MeasuredLabelFollowsTextScaleAndSize) {
    ControlTheme theme = ControlTheme::builtInLight();
    const QString label = QStringLiteral("Register a new sample");
    const double base = measureButtonLabel(label, false, theme, Qt::LeftToRight);
    const double small = measureButtonLabel(label, true, theme, Qt::LeftToRight);
    // The same theme object is changed here, so the two unscaled widths must be measured before
    // this line.
    theme.textScale = 1.5;
    const double scaled = measureButtonLabel(label, false, theme, Qt::LeftToRight);
    EXPECT_GT(base, 0);
    EXPECT_LT(small, base);
    // The font size is rounded to whole pixels after scaling, so the widths do not grow by exactly
    // 1.5; the tolerance leaves room for that.
    EXPECT_NEAR(scaled / base, 1.5, 0.12);
    EXPECT_GT(measureButtonLabel(QStringLiteral("تسجيل عينة جديدة"), false, theme, Qt::RightToLeft), 0);
}

TEST(ToolbarLayout, MobilePrimaryActionRule) {
    const ControlTheme theme = ControlTheme::builtInLight();
    const ToolbarActionMeasure square{};
    const ToolbarActionMeasure secondary{.isButton = true, .labelWidth = 50};
    const ToolbarActionMeasure primaryLong{.isButton = true, .isPrimary = true, .labelWidth = 300, .hasIcon = true};
    const ToolbarActionMeasure primaryShort{.isButton = true, .isPrimary = true, .labelWidth = 100, .hasIcon = true};
    const ToolbarActionMeasure primaryNoIcon{.isButton = true, .isPrimary = true, .labelWidth = 300};
    const ToolbarActionMeasure alreadyIcon{
        .isButton = true, .isPrimary = true, .labelWidth = 300, .hasIcon = true, .isIconOnly = true};
    struct Pick {
        std::vector<ToolbarActionMeasure> actions;
        std::optional<int> primary;
    };
    // A primary button wins from any position, here index 2 over the secondary at index 1. In the
    // third case a square control comes first and no button is primary, so the secondary behind it
    // is not chosen.
    const Pick picks[] = {
        {{square, secondary, primaryLong}, 2}, {{secondary, square}, 0}, {{square, secondary}, std::nullopt}, {{}, std::nullopt}};
    for (const Pick& p : picks) EXPECT_EQ(mobilePrimaryIndex(p.actions), p.primary);

    // 400 wide, one other action, 3 modes: 400 - 52 - 132 = 216 left.
    struct Case {
        ToolbarActionMeasure primary;
        double width;
        bool iconOnly;
    };
    // The long label needs 300 + 32 + 26 = 358 px, more than the 216 left at 400 but less than the
    // 416 left at 600. The short one needs 158 and fits. The last two answer false whatever the
    // width: one has no icon to shrink to, the other is already reduced to it.
    const Case cases[] = {{primaryLong, 400, true},
                          {primaryShort, 400, false},
                          {primaryLong, 600, false},
                          {primaryNoIcon, 400, false},
                          {alreadyIcon, 400, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(mobilePrimaryIconOnly(c.width, {square, c.primary}, 1, 3, theme), c.iconOnly) << c.width;
    }
    EXPECT_TRUE(filterTriggerShowsLabel(1.0));
    EXPECT_TRUE(filterTriggerShowsLabel(1.3));
    // The limit of 1.3 is inclusive, so the smallest step past it hides the text.
    EXPECT_FALSE(filterTriggerShowsLabel(1.31));
}

class WorkbenchTexts : public testsupport::LocalizationTest {};

TEST_F(WorkbenchTexts, ToolbarTextsFallBackToBuiltInBilingualTexts) {
    struct Case {
        const char* key;
        const char* builtIn;
    };
    const Case cases[] = {{"filters", "التصفية / Filters"},
                          {"active_filters", "الفلاتر الفعالة / Active Filters"},
                          {"filter_clear", "مسح / Clear"},
                          {"filter_apply", "تطبيق / Apply"}};
    // These checks must run before the snapshot below is installed, since it translates "filters"
    // and would hide the built-in text.
    for (const Case& c : cases) EXPECT_EQ(toolbarText(QString::fromUtf8(c.key)), QString::fromUtf8(c.builtIn)) << c.key;

    const QString language = PlatformLocalizationEngine::currentLanguage();
    // The view mode labels are spread over three namespaces, one in each, so the lookups below
    // succeed just when the search goes on past "platform" and "enterprise_admin" to "laboratory".
    CatalogStore::instance().install(
        testsupport::snapshotText(language, 1,
                                  Json{{"platform", {{"filters", "Narrow"}, {"filter_apply", ""}, {"view_mode_table", "Grid"}}},
                                       {"enterprise_admin", {{"view_mode_cards", "Tiles"}}},
                                       {"laboratory", {{"view_mode_kanban", "Board"}}}}));
    EXPECT_EQ(toolbarText(QStringLiteral("filters")), QStringLiteral("Narrow"));
    EXPECT_EQ(toolbarText(QStringLiteral("filter_apply")), QStringLiteral("تطبيق / Apply"));  // empty counts as missing
    EXPECT_EQ(viewModeLabel(Mode::table), QStringLiteral("Grid"));
    EXPECT_EQ(viewModeLabel(Mode::cards), QStringLiteral("Tiles"));
    EXPECT_EQ(viewModeLabel(Mode::kanban), QStringLiteral("Board"));
    // No namespace in the snapshot holds the calendar key, so the label must equal whatever
    // translate gives for a missing one.
    EXPECT_EQ(viewModeLabel(Mode::calendar), PlatformLocalizationEngine::translate(u"view_mode_calendar", u"laboratory"));
}

// A window under the built-in light theme in one direction.
struct Window {
    explicit Window(Qt::LayoutDirection direction, ControlTheme t = ControlTheme::builtInLight()) : theme(t) {
        window.setLayoutDirection(direction);
        // The override gets its own copy of the theme. Changing the theme member later does not
        // reach the widgets, so a test adjusts its theme before constructing the window.
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(theme));
        column = new QVBoxLayout(&window);
        // Top alignment keeps the column at its preferred height instead of stretching it over the
        // window, so a control's height can be compared with the theme's.
        column->setAlignment(Qt::AlignTop);
    }
    void show(int width, int height) {
        window.resize(width, height);
        window.show();
        // Geometry and visibility are read right after show returns. Waiting for exposure and then
        // handling the posted events lets the pending layout work finish first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    ControlTheme theme;
    QWidget window;
    QVBoxLayout* column;
};

TEST(ViewModeSelector, EveryTapCallsBackIncludingTheSelectedSegment) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Window w(direction);
        std::vector<Mode> taps;
        auto* selector = new NuvraViewModeSelector(
            {.selected = Mode::cards, .onChanged = [&](Mode m) { taps.push_back(m); }, .modes = kAllModes});
        w.column->addWidget(selector);
        w.show(400, 100);
        auto* cards = selector->findChild<QAbstractButton*>("view_mode_cards");
        auto* kanbanSegment = selector->findChild<QAbstractButton*>("view_mode_kanban");
        ASSERT_TRUE(cards && kanbanSegment);
        EXPECT_TRUE(cards->isChecked());
        EXPECT_EQ(selector->height(), int(w.theme.density.controlHeight));
        // Cards is selected from the start, so both clicks land on a checked segment. Each must
        // still be reported, which a handler tied to a change of the checked state would miss.
        QTest::mouseClick(cards, Qt::LeftButton);
        QTest::mouseClick(cards, Qt::LeftButton);
        QTest::mouseClick(kanbanSegment, Qt::LeftButton);
        EXPECT_EQ(taps, (std::vector<Mode>{Mode::cards, Mode::cards, Mode::kanban}));
        EXPECT_EQ(cards->toolTip(), viewModeLabel(Mode::cards));
        // The first segment sits at the start edge.
        auto* first = selector->findChild<QAbstractButton*>("view_mode_table");
        // Table is the first segment and kanban the third, so table lies to the left in a
        // left-to-right layout and to the right when mirrored.
        const bool startsLeft = first->geometry().x() < kanbanSegment->geometry().x();
        EXPECT_EQ(startsLeft, direction == Qt::LeftToRight);
    }
}

TEST(FilterTrigger, BadgeFromOneFilterAndIconOnlyAboveScale) {
    struct Case {
        int count;
        double scale;
        bool label;
        bool badge;
    };
    // The badge follows the count and the label follows the scale, each without regard to the
    // other: 2 filters at 1.4 show a badge and no label, 0 filters at 1.0 the reverse.
    const Case cases[] = {
        {0, 1.0, true, false}, {1, 1.0, true, true}, {3, 1.3, true, true}, {0, 1.4, false, false}, {2, 1.4, false, true}};
    for (const Case& c : cases) {
        ControlTheme theme = ControlTheme::builtInLight();
        theme.textScale = c.scale;
        Window w(Qt::LeftToRight, theme);
        auto* trigger = new FilterTrigger;
        w.column->addWidget(trigger);
        trigger->setActiveCount(c.count);
        w.show(300, 80);
        EXPECT_EQ(trigger->label()->isVisible(), c.label) << c.count << " " << c.scale;
        EXPECT_EQ(trigger->badge()->isVisible(), c.badge) << c.count << " " << c.scale;
        if (c.badge) {
            EXPECT_EQ(trigger->badge()->text(), QString::number(c.count));
            EXPECT_EQ(trigger->badge()->toolTip(), toolbarText(QStringLiteral("active_filters")));
        }
        // The name has to be there in the cases without a visible label too, as a screen reader
        // has nothing else to read on an icon.
        EXPECT_EQ(trigger->accessibleName(), toolbarText(QStringLiteral("filters")));
    }
}

// The controls of one toolbar, as a screen would build them.
struct ToolbarParts {
    // The controls are made without a parent. The toolbar takes them as children, so they are
    // destroyed with the window and this struct never deletes them; its pointers must not be used
    // after that.
    explicit ToolbarParts(bool withFilters, const QString& primaryLabel = QStringLiteral("New sample")) {
        search = new NuvraSearchBox(NuvraSearchBoxParams{});
        if (withFilters) {
            for (const char* name : {"Status: Open", "Priority: Any"}) {
                auto* box = new QComboBox;
                box->addItem(QString::fromUtf8(name));
                filters.push_back(box);
            }
        }
        primary = new NuvraButton({.label = primaryLabel, .onPressed = [] {}, .icon = QStringLiteral("add")});
        refresh =
            new NuvraIconButton({.icon = QStringLiteral("refresh"), .tooltip = QStringLiteral("Refresh"), .onPressed = [] {}});
        selector = new NuvraViewModeSelector({.selected = Mode::table, .onChanged = [](Mode) {}, .modes = kAllModes});
    }
    // The icon button is listed before the labelled one, so the mobile arrangement has to find its
    // main action at index 1. The clear callback holds this object's address, so the parts must
    // stay in place while the toolbar can still call it.
    NuvraWorkbenchToolbarParams params(int activeFilters = 0, std::optional<double> breakpoint = std::nullopt) {
        return {.searchBox = search,
                .filters = filters,
                .actions = {refresh, primary},
                .viewModeSelector = selector,
                .activeFilterCount = activeFilters,
                .onClearFilters = [this] { ++clears; },
                .desktopBreakpoint = breakpoint};
    }
    NuvraSearchBox* search;
    std::vector<QWidget*> filters;
    NuvraButton* primary;
    NuvraIconButton* refresh;
    NuvraViewModeSelector* selector;
    int clears = 0;
};

TEST(WorkbenchToolbar, ArrangesByWidthAndOnlyWhenTheArrangementChanges) {
    using A = ToolbarArrangement;
    struct Case {
        int width;
        std::optional<double> breakpoint;
        bool filters;
        A arrangement;
    };
    // The same 1000 px is tablet by default and desktop with a breakpoint of 960. The cases
    // without filters show that the arrangement depends on width alone, while the trigger and the
    // flow row do not.
    const Case cases[] = {{1300, std::nullopt, true, A::desktop}, {1000, std::nullopt, true, A::tablet},
                          {1000, 960, true, A::desktop},          {700, std::nullopt, false, A::tablet},
                          {420, std::nullopt, true, A::mobile},   {420, std::nullopt, false, A::mobile}};
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Case& c : cases) {
            Window w(direction);
            ToolbarParts parts(c.filters);
            auto* toolbar = new NuvraWorkbenchToolbar(parts.params(1, c.breakpoint));
            w.column->addWidget(toolbar);
            w.window.setContentsMargins(0, 0, 0, 0);
            // Without margins the toolbar is as wide as the window, so the widths in the cases are
            // the ones the arrangement is chosen by.
            w.column->setContentsMargins(0, 0, 0, 0);
            w.show(c.width, 200);
            EXPECT_EQ(toolbar->arrangement(), c.arrangement) << c.width;
            const bool triggerShown = toolbar->filterTrigger()->isVisible();
            // The trigger object exists in each arrangement, so its visibility is checked rather
            // than its presence. It has nothing to open when there are no filters.
            EXPECT_EQ(triggerShown, c.arrangement == A::mobile && c.filters) << c.width;
            const bool flowShown = toolbar->findChild<QWidget*>("workbench_toolbar_flow") != nullptr;
            if (c.arrangement == A::tablet) {
                // On a tablet the flow row carries the filters, and also the actions when they do
                // not fit beside the search box. With neither it must not be there.
                EXPECT_EQ(flowShown, c.filters || !toolbar->actionsOnFirstRow()) << c.width;
            }
            // The search box sits at the start edge in every arrangement.
            const QRect search(parts.search->mapTo(&w.window, QPoint(0, 0)), parts.search->size());
            const QRect selector(parts.selector->mapTo(&w.window, QPoint(0, 0)), parts.selector->size());
            if (c.arrangement == A::desktop) {
                EXPECT_EQ(search.center().x() < selector.center().x(), direction == Qt::LeftToRight) << c.width;
                // Room to spare: the search box is as wide as it may be, the filters take the rest.
                EXPECT_EQ(parts.search->width(), desktopToolbarMetrics(c.width, w.theme).searchMaxWidth) << c.width;
            }
            const int builds = toolbar->buildCount();
            // One pixel more crosses no limit in these cases, so the resize must leave the build
            // count alone. Rebuilding on each resize step would move the controls between parents
            // again and again.
            w.window.resize(c.width + 1, 200);
            QCoreApplication::processEvents();
            EXPECT_EQ(toolbar->buildCount(), builds) << "same arrangement, no rebuild at " << c.width;
        }
    }
}

// A screen that replaces its toolbar takes its controls back first; the old toolbar,
// resized before it goes, must not take them with it.
TEST(WorkbenchToolbar, AReleasedToolbarLeavesTheControlsItWasGiven) {
    Window w(Qt::LeftToRight);
    ToolbarParts parts(true);
    auto* old = new NuvraWorkbenchToolbar(parts.params());
    w.column->addWidget(old);
    w.show(1300, 200);
    // Stands in for the new owner. It is declared after the window, so it goes first and takes the
    // controls with it, after the old toolbar has already been deleted.
    QWidget keep;
    const std::vector<QWidget*> controls{parts.search,  parts.filters[0], parts.filters[1],
                                         parts.refresh, parts.primary,    parts.selector};
    // A QPointer turns null when its object is destroyed, so a control deleted along with the
    // toolbar shows up below instead of leaving a dangling pointer.
    std::vector<QPointer<QWidget>> watched(controls.begin(), controls.end());
    for (QWidget* control : controls) control->setParent(&keep);
    // Comes after the reparenting and before the resize: from here on the toolbar must treat the
    // controls as no longer its own.
    old->releaseControls();
    // The drop from 1300 to 420 goes from desktop to mobile, which would normally rebuild the
    // arrangement and pull the controls back in.
    old->resize(420, 200);  // a late layout pass on the toolbar being replaced
    old->deleteLater();
    // No event loop runs inside the test, so the deletion queued by deleteLater is delivered by
    // hand. Otherwise the checks below would run with the old toolbar still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& control : watched) {
        ASSERT_FALSE(control.isNull());
        EXPECT_EQ(control->parentWidget(), &keep);
    }
}

TEST(WorkbenchToolbar, MobilePrimaryActionShrinksToItsIconWithTooltip) {
    struct Case {
        QString label;
        bool iconOnly;
    };
    // With 420 px, one other action and five modes, 420 - 52 - 212 = 156 px are left. Padding and
    // icon take 58 of them, so a label wider than 98 px shrinks the button to its icon.
    const Case cases[] = {{QStringLiteral("Register a new laboratory sample for the patient"), true},
                          {QStringLiteral("New"), false}};
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const Case& c : cases) {
            Window w(direction);
            w.column->setContentsMargins(0, 0, 0, 0);
            ToolbarParts parts(true, c.label);
            auto* toolbar = new NuvraWorkbenchToolbar(parts.params());
            w.column->addWidget(toolbar);
            w.show(420, 200);
            ASSERT_EQ(toolbar->arrangement(), ToolbarArrangement::mobile);
            EXPECT_EQ(parts.primary->params().isIconOnly, c.iconOnly) << c.label.toStdString();
            if (c.iconOnly) {
                // The hidden label has to survive as the tooltip, since the icon alone does not
                // say what the button does.
                EXPECT_EQ(parts.primary->params().effectiveTooltip(), c.label);
            }
            // Back on a wide toolbar the owner's button is as it was given.
            w.window.resize(1300, 200);
            QCoreApplication::processEvents();
            // Shrinking changes the owner's own button, so leaving the mobile arrangement has to
            // restore it. For the short label this checks that nothing was altered.
            EXPECT_FALSE(parts.primary->params().isIconOnly);
        }
    }
}

TEST(WorkbenchToolbar, FilterSheetClearsOnlyFromItsClearButton) {
    Window w(Qt::RightToLeft);
    ToolbarParts parts(true);
    auto* toolbar = new NuvraWorkbenchToolbar(parts.params(2));
    w.column->addWidget(toolbar);
    w.show(420, 500);
    QTest::mouseClick(toolbar->filterTrigger(), Qt::LeftButton);
    // The sheet lives until it is closed, so a guarded pointer is held instead of a plain one that
    // could dangle after the click on apply.
    QPointer<NuvraFilterSheet> sheet = toolbar->filterSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    // The filters are moved into the sheet rather than copied, so their window is now the sheet
    // itself, a top-level widget that lines up with the main window's bottom edge.
    EXPECT_EQ(parts.filters.front()->window(), sheet.data());
    EXPECT_EQ(sheet->geometry().bottom(), w.window.geometry().bottom());
    testing::saveScreenshot(sheet, "design_system", "workbench_filter_sheet_rtl");
    QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(parts.clears, 0);
    // Closing the sheet must hand the filters back. If they stayed its children, they would be
    // destroyed along with it.
    EXPECT_EQ(parts.filters.front()->parentWidget()->window(), &w.window);

    toolbar->openFilterSheet();
    // Fetched again because the first sheet was closed, and the pointer to it may be null by now.
    sheet = toolbar->filterSheet();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->clearButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(parts.clears, 1);
    // Accepts either outcome of closing: a sheet already deleted, which makes the pointer null, or
    // one that is merely hidden.
    EXPECT_FALSE(sheet && sheet->isVisible());
}

TEST(WorkbenchToolbar, Screenshots) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // One width for each arrangement under the default breakpoints: 1300 is desktop, 900
        // tablet and 420 mobile.
        for (int width : {1300, 900, 420}) {
            Window w(direction);
            // Fills the window with the theme's canvas colour, so the picture does not depend on
            // the palette of the machine that runs the test.
            w.window.setAutoFillBackground(true);
            QPalette palette = w.window.palette();
            palette.setColor(QPalette::Window, w.theme.canvas);
            w.window.setPalette(palette);
            ToolbarParts parts(true, direction == Qt::RightToLeft ? QStringLiteral("عينة جديدة") : QStringLiteral("New sample"));
            auto* toolbar = new NuvraWorkbenchToolbar(parts.params(2));
            w.column->addWidget(toolbar);
            w.show(width, 160);
            const QImage image = testing::saveScreenshot(
                &w.window, "design_system",
                QStringLiteral("workbench_toolbar_%1_%2").arg(width).arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
            // Asks just that a picture was produced; this line compares no pixels, so a change in
            // looks has to be judged by eye.
            EXPECT_FALSE(image.isNull());
        }
    }
}

}  // namespace
}  // namespace nuvra::design

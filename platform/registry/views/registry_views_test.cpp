/*
 * Exercises the toolbar, the pagination bar and the empty state as real widgets, driven by clicks,
 * key presses and resizes. The toolbar tests share a fixture that installs a scripted access
 * context before the toolbar is built and records what its callbacks report in counters and a
 * list. Those records, the visibility of the controls and their texts are then compared with the
 * expected values. The pagination and empty state tests build their widgets directly and use none
 * of the fixture's state.
 */
#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/access_context.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/registry/views/registry_empty_state.h"
#include "platform/registry/views/registry_pagination_bar.h"
#include "platform/registry/views/registry_toolbar.h"
#include "platform/registry/views/registry_toolbar_layout.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace nuvra {
namespace {

using design::AccessContext;

// Access the test sets by hand: visible screens and "screen/action" pairs.
class ScriptedAccess final : public AccessContext {
public:
    // Gates both checks below: while this is false, every screen and action is refused, whatever
    // the two sets hold.
    bool loaded = false;
    QSet<QString> screens;
    QSet<QString> actions;
    bool hasContext() const override { return loaded; }
    bool canSeeScreen(const QString& s) const override { return loaded && screens.contains(s); }
    // Screen and action are joined with a slash before the lookup, so "facilities_registry" with
    // "delete_facility" needs the entry "facilities_registry/delete_facility".
    bool canPerformAction(const QString& s, const QString& a) const override { return loaded && actions.contains(s + "/" + a); }
    bool isPlatformSuperuser() const override { return false; }
    // Writing to the fields signals nothing by itself. Call this after the last write, so that
    // listeners decide on the finished set.
    void publish() { emit changed(); }
};

class RegistryViews : public ::testing::Test {
protected:
    // Runs before the test body, so a toolbar is built with the context already in place. The
    // fixture keeps its own reference, which lets a test change the access afterwards.
    void SetUp() override { AccessContext::install(access); }
    // Removes the context again so that the next test does not start with this one's access.
    void TearDown() override { AccessContext::install(nullptr); }

    // The window becomes the toolbar's parent and deletes it. The callbacks capture the fixture,
    // so the window must not outlive it; the tests keep the window as a local for that reason.
    RegistryToolbar* placeToolbar(QWidget& window) {
        RegistryToolbarParams params;
        params.searchLabel = QStringLiteral("Search facilities");
        params.onSearchChanged = [this](const QString& text) { searches << text; };
        params.filter = new QLabel(QStringLiteral("All statuses"));
        params.onRefresh = [this] { ++refreshes; };
        params.createLabel = QStringLiteral("Create facility");
        params.onCreate = [this] { ++creates; };
        params.trailing = new QLabel(QStringLiteral("Table"));
        params.screenId = QStringLiteral("facilities_registry");
        params.createScreenId = QStringLiteral("facility_create");
        params.bulkActionId = QStringLiteral("delete_facility");
        auto* toolbar = new RegistryToolbar(params, &window);
        auto* layout = design::flushColumn(&window);
        layout->addWidget(toolbar);
        // The stretch takes the spare height, which leaves the toolbar at the top instead of
        // spread over the window.
        layout->addStretch();
        return toolbar;
    }

    std::shared_ptr<ScriptedAccess> access = std::make_shared<ScriptedAccess>();
    QStringList searches;
    int refreshes = 0;
    int creates = 0;
};

// The limit itself belongs to the wide side: 719.9 is narrow, 720 is wide, and infinity passes the
// same comparison.
TEST(RegistryToolbarLayout, WideFromSevenHundredTwenty) {
    EXPECT_FALSE(registryToolbarIsWide(719.9));
    EXPECT_TRUE(registryToolbarIsWide(720));
    EXPECT_TRUE(registryToolbarIsWide(std::numeric_limits<qreal>::infinity()));
}

// Access is set before the toolbar is built, so the create button can be expected at every width
// without a publish().
TEST_F(RegistryViews, ToolbarArrangesByWidthAndPassesEachChange) {
    access->loaded = true;
    access->screens = {QStringLiteral("facility_create")};
    QWidget window;
    RegistryToolbar* toolbar = placeToolbar(window);
    window.show();
    // isVisible() is false for a child whose window has not been shown, so the checks below depend
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        int width;
        RegistryToolbar::Arrangement arrangement;
    } widths[] = {{1000, RegistryToolbar::Arrangement::wide},
                  {720, RegistryToolbar::Arrangement::wide},
                  {719, RegistryToolbar::Arrangement::narrow},
                  {200, RegistryToolbar::Arrangement::narrowWrapped}};
    for (const auto& step : widths) {
        window.resize(step.width, 300);
        // Runs the work that the resize left in the event queue before the arrangement is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(toolbar->arrangement(), step.arrangement) << step.width;
        EXPECT_TRUE(toolbar->createButton()->isVisible()) << step.width;
        EXPECT_TRUE(toolbar->refreshButton()->isVisible()) << step.width;
    }
    // Goes back from the narrowest arrangement to the wide one, so the controls are used after
    // having been placed anew several times.
    window.resize(1000, 300);
    QCoreApplication::processEvents();
    // Each character is its own key press, so the callback is due twice, first with "a" and then
    // with "ab".
    QTest::keyClicks(toolbar->searchField()->lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(searches, (QStringList{"a", "ab"})) << "every change, at once";
    toolbar->refreshButton()->click();
    toolbar->createButton()->click();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(creates, 1);
}

TEST_F(RegistryViews, SelectionBarAndGuardedButtons) {
    struct Case {
        const char* name;
        bool loaded;
        QSet<QString> screens;
        QSet<QString> actions;
        bool createShown;
        bool deactivateShown;
    };
    // The last case grants the same as the one before it but is not loaded, so both guards have to
    // go from shown to hidden because of that flag alone.
    const Case cases[] = {
        {"may create, may not deactivate", true, {"facility_create"}, {}, true, false},
        {"may do both", true, {"facility_create"}, {"facilities_registry/delete_facility"}, true, true},
        {"no context loaded", false, {"facility_create"}, {"facilities_registry/delete_facility"}, false, false},
    };
    QWidget window;
    RegistryToolbar* toolbar = placeToolbar(window);
    window.resize(1000, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int exports = 0;
    // A count of zero hides the bar even though an export callback is given.
    toolbar->setSelection(0, [&] { ++exports; }, {});
    EXPECT_FALSE(toolbar->selectionBar()->isVisible());
    // The deactivate callback is empty here, yet the second case below expects its guard to show:
    // visibility follows access, not the callback.
    toolbar->setSelection(1, [&] { ++exports; }, {});
    EXPECT_TRUE(toolbar->selectionBar()->isVisible());
    EXPECT_EQ(toolbar->selectedCountLabel()->text(), QStringLiteral("1 ") + nuvra::tr("lblSelectedCount"));
    EXPECT_EQ(toolbar->selectedCountLabel()->font().weight(), QFont::Bold);
    toolbar->exportButton()->click();
    EXPECT_EQ(exports, 1);
    // The decision follows each change of the context.
    for (const Case& c : cases) {
        access->loaded = c.loaded;
        access->screens = c.screens;
        access->actions = c.actions;
        access->publish();
        EXPECT_EQ(toolbar->createGuard()->isVisible(), c.createShown) << c.name;
        EXPECT_EQ(toolbar->deactivateGuard()->isVisible(), c.deactivateShown) << c.name;
        EXPECT_TRUE(toolbar->exportButton()->isVisible()) << c.name;
        // A refused guard must also shrink to nothing, so that it leaves no gap beside the export
        // button.
        if (!c.deactivateShown) {
            EXPECT_EQ(toolbar->deactivateGuard()->size(), QSize(0, 0)) << c.name;
        }
    }
}

TEST(RegistryPagination, ButtonsFollowThePagesThatExist) {
    struct Case {
        int page;
        int pages;
        bool previousEnabled;
        bool nextEnabled;
    };
    const Case cases[] = {{1, 1, false, false}, {1, 3, false, true}, {3, 3, true, false}, {2, 3, true, true}};
    for (const Case& c : cases) {
        std::vector<int> asked;
        // The flags come from the page numbers: page 1 of 3 gives no previous and a next, page 3
        // of 3 the reverse. The 57 is the item total that returns in the label.
        RegistryPaginationBar bar(c.page, 57, c.page > 1, c.page < c.pages, [&](int page) { asked.push_back(page); });
        EXPECT_EQ(bar.previousButton()->isEnabled(), c.previousEnabled) << c.page << "/" << c.pages;
        EXPECT_EQ(bar.nextButton()->isEnabled(), c.nextEnabled) << c.page << "/" << c.pages;
        // click() does nothing on a disabled button, so on page 1 of 3 only the second click
        // reports, and it asks for page 2.
        bar.previousButton()->click();
        bar.nextButton()->click();
        std::vector<int> expected;
        if (c.previousEnabled) expected.push_back(c.page - 1);
        if (c.nextEnabled) expected.push_back(c.page + 1);
        EXPECT_EQ(asked, expected) << c.page << "/" << c.pages;
        EXPECT_EQ(bar.label()->text(), nuvra::tr("lblPage") + QStringLiteral(" %1 (").arg(c.page) + nuvra::tr("lblShowingItems") +
                                           QStringLiteral(": 57)"));
    }
}

TEST(RegistryEmpty, ShowsTheMessageAsPlainText) {
    RegistryEmptyState empty(QStringLiteral("<b>No facilities</b>"), QStringLiteral("business"));
    EXPECT_EQ(empty.messageLabel()->text(), QStringLiteral("<b>No facilities</b>"));
    // The text alone proves little, as a label returns the same string when it renders it as
    // markup. The format is what makes the tags appear literally.
    EXPECT_EQ(empty.messageLabel()->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace nuvra

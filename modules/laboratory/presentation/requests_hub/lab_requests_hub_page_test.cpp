#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_page.h"

#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/requests_hub/lab_request_card.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_test_support.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using Face = LabRequestsHubPage::Face;
using namespace test;

// Sets of rights for the shell. The creator and assigner sets include the view right, because
// without it the page would stop at the access-denied panel before their own rights mattered.
const QStringList kViewer{QStringLiteral("laboratory.request.view")};
const QStringList kCreator{QStringLiteral("laboratory.request.view"), QStringLiteral("laboratory.request.create")};
const QStringList kAssigner{QStringLiteral("laboratory.request.view"), QStringLiteral("assignments.task.create"),
                            QStringLiteral("assignments.task.assign")};

class LabRequestsHubPageTest : public ::testing::Test, public HubFixture {
protected:
    // The current scanner and the layout direction belong to the whole process, so they are reset
    // here lest one test affect the next.
    void TearDown() override {
        LabRecordScanner::setCurrent(nullptr);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // A stand-in for the shell frame: a widget carrying a shell state.
    QWidget* shellWith(const QStringList& capabilities, const QString& facility = QStringLiteral("fac-1")) {
        LabShellStateOptions options;
        options.tenantId = QStringLiteral("ten-1");
        options.facilityId = facility;
        options.capabilities = capabilities;
        options.initialPageId = QStringLiteral("lab.requests");
        // The old frame and any page in it must go before the state they refer to is replaced by
        // the assignment below.
        frame.reset();
        state = std::make_unique<LabShellState>(options);
        frame = std::make_unique<QWidget>();
        LabShellScope::attach(frame.get(), state.get());
        frame->resize(1500, 800);
        // The frame has to be visible, since a child page is not really shown while its parent is
        // hidden.
        frame->show();
        return frame.get();
    }

    // Opens a page and returns it once settled. The default width of 1200 lies above the 900
    // limit, so automatic mode gives a table. A facility is passed only by tests that cannot get
    // one from the shell.
    LabRequestsHubPage* open(QWidget* parent, int width = 1200, LabRequestStatusFilter filter = LabRequestStatusFilter::all,
                             std::optional<QString> facility = std::nullopt) {
        LabRequestsHubPageInputs inputs;
        inputs.facilityId = std::move(facility);
        inputs.initialStatusFilter = filter;
        inputs.services = services();
        auto* page = new LabRequestsHubPage(std::move(inputs), parent);
        // A page with a parent is deleted by that parent; one without needs the fixture to own it.
        if (!parent) orphan.reset(page);
        page->resize(width, 700);
        page->show();
        settle(page);
        return page;
    }

    // Returns void because the fatal ASSERT macros require it. A failure here ends only this
    // helper, so open() still returns its page. A page showing a panel is not loading and passes
    // at once.
    void settle(LabRequestsHubPage* page) {
        ASSERT_TRUE(testing::waitUntil([page] { return page->face() != Face::loading; }));
        // Lets events that are still queued, such as those from layout changes, run before the
        // test looks at the widgets.
        QCoreApplication::processEvents();
    }

    void shoot(QWidget* widget, const QString& name) {
        QCoreApplication::processEvents();
        // A null result means that no picture was saved, and the name in the message tells which
        // one.
        EXPECT_FALSE(testing::saveScreenshot(widget, QStringLiteral("laboratory"), name).isNull()) << name.toStdString();
    }

    // The layout direction is set by hand next to the language, so that the Arabic pictures are
    // taken with a mirrored layout.
    static void useLanguage(const QString& language) {
        testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // Members are destroyed in reverse order, so the pages and the frame go before the state they
    // refer to. Keep the state declared first.
    std::unique_ptr<LabShellState> state;
    std::unique_ptr<QWidget> frame;
    std::unique_ptr<QWidget> orphan;
};

TEST_F(LabRequestsHubPageTest, PanelsForMissingContextAndMissingRights) {
    // No facility anywhere: the missing-context panel, whatever the rights.
    LabRequestsHubPage* noFacility = open(shellWith(kViewer, QString()));
    EXPECT_EQ(noFacility->face(), Face::missingContext);
    // The hub is never built without a facility, so there is no toolbar to return.
    EXPECT_EQ(noFacility->toolbar(), nullptr);
    // A facility but no view right.
    EXPECT_EQ(open(shellWith({QStringLiteral("laboratory.request.create")}))->face(), Face::accessDenied);
    // Outside a shell nothing is granted.
    EXPECT_EQ(open(nullptr, 1200, LabRequestStatusFilter::all, QStringLiteral("fac-1"))->face(), Face::accessDenied);
}

// Covers both sides of the limit one pixel apart, then a stored mode at a width where automatic
// would have chosen the table.
TEST_F(LabRequestsHubPageTest, AutomaticViewFollowsTheWidthAndAStoredModeDoesNot) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(3)));
    // At 899 the page is one pixel short of the limit, so the three requests appear as cards.
    LabRequestsHubPage* page = open(shellWith(kViewer), 899);
    EXPECT_EQ(page->face(), Face::cards);
    ASSERT_EQ(page->cardGrid()->boxes().size(), 3u);
    // Crossing to 900 makes resizeEvent() redraw the page as a table with the same three requests.
    page->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->face(), Face::table);
    EXPECT_EQ(page->table()->rows().size(), 3);

    // Once cards is the chosen mode, 1400 pixels no longer bring the table back.
    testing::runTask(page->controller().setViewMode(NuvraWorkbenchViewMode::cards));
    page->resize(1400, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->face(), Face::cards);
}

TEST_F(LabRequestsHubPageTest, CreateButtonAndTheTwoEmptyStates) {
    // The same empty reply serves all three pages below; only the rights and the starting filter
    // differ.
    backend.on("GET", kWorkbench).reply(200, envelope(Json::array()));
    LabRequestsHubPage* creator = open(shellWith(kCreator));
    ASSERT_NE(creator->createButton(), nullptr);
    EXPECT_EQ(creator->face(), Face::empty);
    auto* empty = creator->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.requests.empty"));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->actionButton(), nullptr);
    // Goes through the real button to check the whole path from the empty state by way of
    // openCreate() to the shell's navigation.
    empty->actionButton()->click();
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests.create"));

    // The draft filter makes the empty list a filtered one, and the button must be missing
    // although this user may create requests.
    LabRequestsHubPage* filtered = open(shellWith(kCreator), 1200, LabRequestStatusFilter::draft);
    // Looked up again because the earlier empty state was destroyed along with the first page.
    empty = filtered->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.requests.empty"));
    EXPECT_EQ(filtered->face(), Face::empty);
    EXPECT_EQ(empty->actionButton(), nullptr);

    // A viewer gets the unfiltered text, but a create button neither in the toolbar nor in the
    // empty state.
    LabRequestsHubPage* viewer = open(shellWith(kViewer));
    EXPECT_EQ(viewer->createButton(), nullptr);
    EXPECT_EQ(viewer->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.requests.empty"))->actionButton(), nullptr);
}

// Tries both rights together and then each one alone, as either half by itself must not offer the
// action.
TEST_F(LabRequestsHubPageTest, AssignActionNeedsBothTaskRights) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(2)));
    const std::pair<QStringList, bool> cases[] = {
        {kAssigner, true},
        {{QStringLiteral("laboratory.request.view"), QStringLiteral("assignments.task.create")}, false},
        {{QStringLiteral("laboratory.request.view"), QStringLiteral("assignments.task.assign")}, false},
    };
    // Each pass checks one page in both views: the table at 1200 pixels, then the cards after
    // shrinking it to 600, below the 900 limit.
    for (const auto& [rights, shown] : cases) {
        LabRequestsHubPage* page = open(shellWith(rights), 1200);
        EXPECT_EQ(page->table()->config().hasRowActions(), shown) << rights.join(',').toStdString();
        page->resize(600, 700);
        QCoreApplication::processEvents();
        ASSERT_EQ(page->face(), Face::cards);
        // The menu's presence is compared with the expected value, so one line covers the cases
        // with and without it.
        EXPECT_EQ(page->cardGrid()->findChild<QWidget*>(QStringLiteral("lab.request_card.menu")) != nullptr, shown);
    }
}

// Follows the ways into the detail: a scan that matches, one that finds nothing, one that is
// dismissed, and a tap on a row.
TEST_F(LabRequestsHubPageTest, RowTapAndScanOpenTheDetail) {
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(3)));
    auto scanner = std::make_shared<RecordingLabScanner>(QStringLiteral("r2"));
    LabRecordScanner::setCurrent(scanner);
    LabRequestsHubPage* page = open(shellWith(kViewer));
    testing::runTask(page->scanRequest());
    ASSERT_EQ(scanner->requests().size(), 1u);
    // The scanner must be asked for laboratory requests and for no other kind of record.
    EXPECT_EQ(scanner->requests().front(), QSet<QString>{QStringLiteral("laboratory.request")});
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests.detail"));
    // Copied, so that the values do not depend on the history entry staying in place.
    const auto args = *state->history().current()->args;
    EXPECT_EQ(args.value(QStringLiteral("requestUuid")).toString(), QStringLiteral("r2"));
    // Shows that the full request travels with the navigation and not just its id: r2 is the
    // second one listed and carries LAB-002.
    EXPECT_EQ(args.value(QStringLiteral("request")).value<LaboratoryRequestDTO>().requestNumber, QStringLiteral("LAB-002"));

    // Not in the list and unknown to the back end: no navigation.
    state->navigateTo(QStringLiteral("lab.requests"));
    scanner->setAnswer(QStringLiteral("r404"));
    testing::runTask(page->scanRequest());
    // Exactly one direct lookup shows that the id was asked for at the back end after the list did
    // not contain it.
    EXPECT_EQ(backend.requestsTo("GET", QStringLiteral("/api/v1/laboratory/requests/r404/")).size(), 1u);
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests"));

    // A dismissed scanner does nothing.
    scanner->setAnswer(std::nullopt);
    testing::runTask(page->scanRequest());
    EXPECT_EQ(state->activePageId(), QStringLiteral("lab.requests"));

    // Calls the table's callback directly for row 0, which holds r1, so no mouse event has to be
    // simulated.
    page->table()->config().onRowTap(0);
    EXPECT_EQ(state->history().current()->args->value(QStringLiteral("requestUuid")).toString(), QStringLiteral("r1"));
}

// Saves the error and empty states in both languages, then checks that the retry button recovers
// from a failed load.
TEST_F(LabRequestsHubPageTest, ErrorStateRetriesAndScreenshots) {
    backend.on("GET", kWorkbench).reply(500, Json{{"detail", "down"}});
    for (const char* language : {"en", "ar"}) {
        useLanguage(QString::fromLatin1(language));
        // Clears the cache so that no list kept from earlier can answer in place of the failing
        // reply.
        PlatformCacheManager::instance().clear();
        LabRequestsHubPage* page = open(shellWith(kCreator), 1100);
        ASSERT_EQ(page->face(), Face::error);
        shoot(page, QStringLiteral("requests_hub_error_") + QLatin1String(language));
    }
    backend.on("GET", kWorkbench).reply(200, envelope(Json::array()));
    for (const char* language : {"en", "ar"}) {
        useLanguage(QString::fromLatin1(language));
        LabRequestsHubPage* page = open(shellWith(kCreator), 1100);
        ASSERT_EQ(page->face(), Face::empty);
        shoot(page, QStringLiteral("requests_hub_empty_") + QLatin1String(language));
    }
    // The pages above loaded an empty list successfully, so the cache is cleared again before a
    // failure is expected.
    backend.on("GET", kWorkbench).reply(503, Json{{"detail", "down"}});
    PlatformCacheManager::instance().clear();
    LabRequestsHubPage* page = open(shellWith(kViewer));
    ASSERT_EQ(page->face(), Face::error);
    // The reply is changed only after the error face has appeared, so the table that follows can
    // come only from the retry.
    backend.on("GET", kWorkbench).reply(200, envelope(requestList(2)));
    page->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.requests.error"))->actionButton()->click();
    // The click starts the load without waiting for it, so the test waits for the final face. At
    // the default width of 1200 that is the table.
    ASSERT_TRUE(testing::waitUntil([page] { return page->face() == Face::table; }));
}

}  // namespace
}  // namespace nuvra::lab

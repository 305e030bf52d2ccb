/*
 * These GoogleTest cases drive the notification administration page through its widgets and check
 * what it shows, which requests it sends and which state survives a reload. The usual path sets
 * the fake backend's answers, builds the page, clicks or selects something, waits for the load or
 * action to end, then reads labels, buttons and the request count. Answers must be set before the
 * page is built or refreshed, because one load reads summary, templates, routes and dispatches
 * together. Replies can be held to look at the page in the middle of a load or action. Widgets are
 * looked up by object name, so those names are part of what the tests rely on.
 */
#include "platform/notifications/admin/ui/notification_administration_page.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"
#include "platform/notifications/admin/ui/notification_admin_ui_test_support.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace nuvra {
namespace {

using namespace notifications_admin_test;
using testing::waitUntil;

// Adds nothing to the base fixture; it gives these tests their suite name, while the backend, the
// default answers and the page helpers come from the base.
class AdministrationPage : public AdminScreenTest {};

// Returns an empty string when the badge is missing, so a lost badge shows up as a text mismatch
// instead of a crash. The card itself must not be null; callers assert that first.
QString badgeOf(QWidget* card, const char* name) {
    auto* badge = card->findChild<design::NuvraBadge*>(QLatin1String(name));
    return badge == nullptr ? QString() : badge->label();
}

TEST_F(AdministrationPage, LoadsShowsTabsAndKeepsTheSelectionAcrossReloadsAndFailures) {
    // Holding one of the four reads keeps the whole load open, which gives the test time to look
    // at the loading state.
    auto& held =
        backend.on("GET", QLatin1String(NotificationEndpoints::kDispatches)).reply(200, envelope(demoDispatches())).hold();
    // Built by hand because makePage() returns with the load already finished, and the loading
    // state would be missed.
    auto page = std::make_unique<NotificationAdministrationPage>(service());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return held.heldCount() == 1; }));
    EXPECT_TRUE(page->isLoading());
    // The body stack has three positions in these tests: 0 while the first load runs, 1 for the
    // error panel and 2 for the tabs.
    EXPECT_EQ(page->body()->currentIndex(), 0);
    EXPECT_FALSE(page->refreshButton()->isEnabled());
    held.release();
    settle(*page);
    EXPECT_TRUE(page->refreshButton()->isEnabled());
    EXPECT_EQ(page->body()->currentIndex(), 2);
    EXPECT_EQ(page->tabs()->current(), 0);
    EXPECT_EQ(page->tabs()->button(2)->text(), QStringLiteral("Providers"));

    // Moves off the first tab, so that a selection reset by the failure or by the retry would be
    // noticed.
    page->tabs()->button(3)->click();
    // Only the provider routes fail here. One failed read out of four is enough to put the whole
    // page on the error panel.
    backend.on("GET", QLatin1String(NotificationEndpoints::kProviderRoutes)).reply(500, Json{{"success", false}});
    page->refreshButton()->click();
    settle(*page);
    EXPECT_EQ(page->body()->currentIndex(), 1);
    EXPECT_EQ(page->errorMessage(), QStringLiteral("Notification operation failed."));
    EXPECT_EQ(page->tabs()->current(), 3);

    // Restores all four answers before the panel's button is clicked, since that click starts a
    // full load at once.
    answer(demoSummary(), demoTemplates(), demoRoutes(), demoDispatches());
    page->errorState()->actionButton()->click();
    settle(*page);
    EXPECT_EQ(page->body()->currentIndex(), 2);
    EXPECT_EQ(page->tabs()->current(), 3);
    EXPECT_FALSE(page->errorMessage().has_value());
}

TEST_F(AdministrationPage, WithoutATenantTheErrorPanelRetriesTheWholeLoad) {
    // An empty tenant with a valid organization: the load must fail before it sends anything,
    // hence the empty request list below.
    notifications_test::setContext("", "org-1");
    auto page = makePage();
    EXPECT_EQ(page->body()->currentIndex(), 1);
    EXPECT_TRUE(backend.requests().empty());
    const QList<QLabel*> title = page->errorState()->findChildren<QLabel*>();
    int failedTexts = 0;
    for (QLabel* label : title) failedTexts += label->text() == u"Notification operation failed." ? 1 : 0;
    // Two labels inside the panel carry the same failure text, so the count is two and not one.
    EXPECT_EQ(failedTexts, 2);
    notifications_test::setContext("tenant-1", "org-1");
    page->errorState()->actionButton()->click();
    settle(*page);
    EXPECT_EQ(page->body()->currentIndex(), 2);
    // No request was sent before the retry, so this total is exactly the four reads of one load.
    EXPECT_EQ(backend.requests().size(), 4u);
}

TEST_F(AdministrationPage, TheLagBannerNeedsAnUnhealthyPipelineWithPendingEvents) {
    struct Row {
        Json summary;
        bool banner;
    };
    // An explicit health flag decides first: false with nothing pending shows no banner, and true
    // hides it even at 900 seconds. Without the flag the age decides: 420 seconds counts as
    // lagging, while 300 does not.
    const std::vector<Row> rows = {
        {Json{{"is_pipeline_healthy", false}, {"outbox_pending", 0}}, false},
        {Json{{"outbox_pending", 5}, {"oldest_pending_age_seconds", 420}}, true},
        {Json{{"outbox_pending", 5}, {"oldest_pending_age_seconds", 300}}, false},
        {Json{{"is_pipeline_healthy", true}, {"outbox_pending", 5}, {"oldest_pending_age_seconds", 900}}, false},
    };
    // Each row needs its own page, built after its answer is set, because a page reads the summary
    // as it loads.
    for (const Row& row : rows) {
        answer(row.summary, Json::array(), Json::array(), Json::array());
        auto page = makePage();
        QLabel* text = child<QLabel>(page->tabView(NotificationAdministrationPage::overviewTab), "pipeline_alert_text");
        EXPECT_EQ(text != nullptr, row.banner) << row.summary.dump();
        // Guards the text checks, so a banner missing where one is expected fails the comparison
        // above and does not dereference null.
        if (text != nullptr) {
            EXPECT_EQ(text->text(), QStringLiteral("Warning: Event processing pipeline is lagging or stopped. Oldest pending "
                                                   "event is 420s old."));
            EXPECT_EQ(text->textFormat(), Qt::PlainText);
        }
    }
}

TEST_F(AdministrationPage, TilesShowTheCountersInOrder) {
    auto page = makePage();
    QWidget* overview = page->tabView(NotificationAdministrationPage::overviewTab);
    // The expected counts are those of the fixture's default summary; changing that demo data
    // means changing this table.
    const std::vector<std::pair<const char*, const char*>> tiles = {{"tile_requests", "12"},
                                                                    {"tile_dispatches", "15"},
                                                                    {"tile_deadLetter", "1"},
                                                                    {"tile_outboxPending", "5"},
                                                                    {"tile_digestPending", "2"}};
    for (const auto& [name, count] : tiles) {
        QWidget* tile = child<QWidget>(overview, name);
        ASSERT_NE(tile, nullptr) << name;
        EXPECT_EQ(child<QLabel>(tile, "tile_count")->text(), QLatin1String(count)) << name;
        EXPECT_LE(tile->width(), 280);
    }
}

TEST_F(AdministrationPage, DispatchRowsByStatus) {
    auto page = makePage();
    QWidget* list = page->tabView(NotificationAdministrationPage::dispatchesTab);
    struct Row {
        const char* card;
        const char* line;
        const char* badge;
        bool retry, cancel;
    };
    // Failed and dead letter dispatches offer retry, a queued one offers cancel, and a sent or
    // unknown one offers neither. The fourth row also shows that an error code is appended to the
    // card's line.
    const std::vector<Row> rows = {
        {"dispatch_card_d1", "Email • SMTP", "Failed", true, false},
        {"dispatch_card_d2", "In-app • Internal", "Queued", false, true},
        {"dispatch_card_d3", "Push • Firebase", "Sent", false, false},
        {"dispatch_card_d4", "SMS • Twilio • TIMEOUT", "Dead letter", true, false},
        {"dispatch_card_d5", "In-app • Internal", "Unknown", false, false},
    };
    for (const Row& row : rows) {
        QWidget* card = child<QWidget>(list, row.card);
        ASSERT_NE(card, nullptr) << row.card;
        // The expected line holds a bullet outside ASCII, so it is decoded as UTF-8; reading it as
        // Latin-1 would turn the bullet into several characters.
        EXPECT_EQ(child<QLabel>(card, "card_line")->text(), QString::fromUtf8(row.line)) << row.card;
        EXPECT_EQ(badgeOf(card, "dispatch_status"), QLatin1String(row.badge)) << row.card;
        EXPECT_EQ(child(card, "btn_retry_dispatch") != nullptr, row.retry) << row.card;
        EXPECT_EQ(child(card, "btn_cancel_dispatch") != nullptr, row.cancel) << row.card;
    }
    // The badge color is checked apart from its label: error for failed, warning for queued, and
    // info as the fallback for a status the page does not know.
    EXPECT_EQ(child<design::NuvraBadge>(child<QWidget>(list, "dispatch_card_d1"), "dispatch_status")->variant(),
              design::NuvraBadgeVariant::error);
    EXPECT_EQ(child<design::NuvraBadge>(child<QWidget>(list, "dispatch_card_d2"), "dispatch_status")->variant(),
              design::NuvraBadgeVariant::warning);
    EXPECT_EQ(child<design::NuvraBadge>(child<QWidget>(list, "dispatch_card_d5"), "dispatch_status")->variant(),
              design::NuvraBadgeVariant::info);
}

TEST_F(AdministrationPage, EmptyListsShowTheirStates) {
    answer(Json::object(), Json::array(), Json::array(), Json::array());
    auto page = makePage();
    auto* templates =
        child<design::NuvraEmptyState>(page->tabView(NotificationAdministrationPage::templatesTab), "empty_templates");
    ASSERT_NE(templates, nullptr);
    ASSERT_NE(templates->actionButton(), nullptr);
    EXPECT_NE(child<design::NuvraEmptyState>(page->tabView(NotificationAdministrationPage::providersTab), "empty_providers"),
              nullptr);
    auto* dispatches =
        child<design::NuvraEmptyState>(page->tabView(NotificationAdministrationPage::dispatchesTab), "empty_dispatches");
    ASSERT_NE(dispatches, nullptr);
    // Accepts either no button or one explicitly hidden. isHidden() is used because isVisible() is
    // also false for a widget whose tab is not showing, which would prove nothing.
    EXPECT_TRUE(dispatches->actionButton() == nullptr || dispatches->actionButton()->isHidden());
}

// Forty dispatches; the second answer has one sent and one gone.
Json manyDispatches(bool changed) {
    Json list = Json::array();
    for (int i = 0; i < 40; ++i) {
        // Skips the entry without renumbering the rest, so m31 is still m31 and cards can be
        // matched by id across both answers. The changed list has 39 entries.
        if (changed && i == 30) continue;
        // Odd entries are sent and even ones queued. In the changed answer m20 turns from queued
        // to sent, and every other remaining entry keeps its status.
        const bool sent = i % 2 == 1 || (changed && i == 20);
        list.push_back({{"uuid", QStringLiteral("m%1").arg(i).toStdString()},
                        {"dispatch_code", QStringLiteral("DSP-%1").arg(i).toStdString()},
                        {"channel", "EMAIL"},
                        {"provider_adapter", "SMTP"},
                        {"status", sent ? "SENT" : "QUEUED"}});
    }
    return list;
}

TEST_F(AdministrationPage, AReloadUpdatesTheDispatchCardsInPlaceAndKeepsTheScroll) {
    answer(demoSummary(), demoTemplates(), demoRoutes(), manyDispatches(false));
    auto page = makePage();
    // A low window makes the cards taller than the viewport, so there is something to scroll.
    page->resize(900, 480);
    page->tabs()->select(NotificationAdministrationPage::dispatchesTab);
    QWidget* list = page->tabView(NotificationAdministrationPage::dispatchesTab);
    ASSERT_NE(child<QWidget>(list, "dispatch_card_m0"), nullptr);
    auto* scroll = qobject_cast<QScrollArea*>(page->findChild<QWidget*>(QStringLiteral("tab_dispatches")));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    // The scroll range is only known once layout has run, and setting a value before that would be
    // clamped to zero.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // One sent and one queued card, both unchanged by the second answer and both on the first page
    // of 25. Their addresses are compared after the reload to show that the same widgets remain.
    QWidget* kept = child<QWidget>(list, "dispatch_card_m21");
    QWidget* keptQueued = child<QWidget>(list, "dispatch_card_m22");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(keptQueued, nullptr);

    answer(demoSummary(), demoTemplates(), demoRoutes(), manyDispatches(true));
    page->refreshButton()->click();
    // Waiting for 39 entries as well as for the end of loading makes sure the new snapshot has
    // arrived; the old one has 40.
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->snapshot().dispatches.size() == 39u; }));
    // Lets queued events such as layout requests run before the scroll position and the cards are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(page->tabView(NotificationAdministrationPage::dispatchesTab), list);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(child<QWidget>(list, "dispatch_card_m21"), kept);
    EXPECT_EQ(child<QWidget>(list, "dispatch_card_m22"), keptQueued);
    EXPECT_EQ(child<QWidget>(list, "dispatch_card_m30"), nullptr);
    // Looked up afresh, because a card whose status changed may be a new widget and an older
    // pointer to it could dangle.
    QWidget* changed = child<QWidget>(list, "dispatch_card_m20");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(badgeOf(changed, "dispatch_status"), QStringLiteral("Sent"));
    EXPECT_EQ(child(changed, "btn_cancel_dispatch"), nullptr);
}

TEST_F(AdministrationPage, TheOutboxIsShownAPageAtATimeAndAReloadKeepsThePage) {
    answer(demoSummary(), demoTemplates(), demoRoutes(), manyDispatches(false));
    auto page = makePage();
    page->resize(900, 480);
    page->tabs()->select(NotificationAdministrationPage::dispatchesTab);
    QWidget* list = page->tabView(NotificationAdministrationPage::dispatchesTab);
    // Collects the ids of the cards in the widget tree by cutting the 14-character name prefix.
    // findChildren() also returns hidden widgets, so cards of another page must be absent from the
    // tree, not merely hidden.
    const auto cards = [&] {
        QStringList shown;
        for (QWidget* card : list->findChildren<QWidget*>()) {
            if (card->objectName().startsWith(QLatin1String("dispatch_card_"))) shown << card->objectName().mid(14);
        }
        shown.sort();
        return shown;
    };
    // Covers from up to but not including to; the default skip of -1 matches no index. The ids are
    // sorted as text, with m10 before m2, just as the collected ones are, so only membership is
    // compared.
    const auto range = [](int from, int to, int skip = -1) {
        QStringList ids;
        for (int i = from; i < to; ++i) {
            if (i != skip) ids << QStringLiteral("m%1").arg(i);
        }
        ids.sort();
        return ids;
    };
    design::NuvraPagination* pager = page->dispatchPager();
    ASSERT_NE(pager, nullptr);
    EXPECT_TRUE(pager->isVisibleTo(page.get()));
    EXPECT_EQ(pager->params().totalItems, 40);
    // Forty entries at 25 a page give two pages: m0 to m24, then the 15 from m25 to m39.
    EXPECT_EQ(pager->params().totalPages, 2);
    EXPECT_EQ(cards(), range(0, NotificationAdministrationPage::kDispatchPageSize));

    // Calls the pager's own callback with a page number counted from 1, which takes the place of a
    // click on page 2.
    pager->params().onPageChanged(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(cards(), range(NotificationAdministrationPage::kDispatchPageSize, 40));
    EXPECT_EQ(pager->params().currentPage, 2);
    QWidget* kept = child<QWidget>(list, "dispatch_card_m35");
    ASSERT_NE(kept, nullptr);

    // A reload stays on the page the administrator chose, and keeps its cards.
    answer(demoSummary(), demoTemplates(), demoRoutes(), manyDispatches(true));
    page->refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->snapshot().dispatches.size() == 39u; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(pager->params().currentPage, 2);
    // With m30 gone, page 2 holds the 14 cards m25 to m29 and m31 to m39. The removed entry lies
    // on this page, so the first 25 do not shift.
    EXPECT_EQ(cards(), range(NotificationAdministrationPage::kDispatchPageSize, 40, 30));
    EXPECT_EQ(child<QWidget>(list, "dispatch_card_m35"), kept);
}

TEST_F(AdministrationPage, RunKeepsOneActionAtATimeAndReloadsOnSuccess) {
    auto page = makePage();
    design::NuvraToastHost host(page.get());
    auto& retry = backend.on("POST", QLatin1String(NotificationEndpoints::kDispatches) + QStringLiteral("d1/retry/"))
                      .reply(200, envelope(Json::object()))
                      .hold();
    QWidget* list = page->tabView(NotificationAdministrationPage::dispatchesTab);
    child(child<QWidget>(list, "dispatch_card_d1"), "btn_retry_dispatch")->click();
    // Once the retry is held at the backend the action is surely under way, and it stays so until
    // release() below.
    ASSERT_TRUE(waitUntil([&] { return retry.heldCount() == 1; }));
    EXPECT_TRUE(page->isBusy());
    // Every action control is disabled; a second run is dropped; refresh stays usable.
    list = page->tabView(NotificationAdministrationPage::dispatchesTab);
    EXPECT_FALSE(child(child<QWidget>(list, "dispatch_card_d2"), "btn_cancel_dispatch")->isEnabled());
    EXPECT_FALSE(child(page->tabView(NotificationAdministrationPage::templatesTab), "btn_new_template")->isEnabled());
    EXPECT_FALSE(child(page->tabView(NotificationAdministrationPage::providersTab), "btn_new_provider")->isEnabled());
    EXPECT_TRUE(page->refreshButton()->isEnabled());
    bool secondRan = false;
    // This finishes while the retry is still held, so the second run must end at once; one that
    // queued behind the first would never get to complete here.
    testing::runTask(page->run([&](NotificationAdministrationService&) -> QCoro::Task<> {
        secondRan = true;
        co_return;
    }));
    EXPECT_FALSE(secondRan);

    // Counted while the retry is held, so its own request is already included and the difference
    // is the reload alone.
    const size_t reads = backend.requests().size();
    retry.release();
    // The busy flag has to stay set until the reload is done, because the request count is checked
    // as soon as it clears.
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(backend.requests().size() - reads, 4u);  // the reload after the held retry
    EXPECT_EQ(host.current(), nullptr);
}

TEST_F(AdministrationPage, AFailedActionToastsAndKeepsTheLists) {
    auto page = makePage();
    design::NuvraToastHost host(page.get());
    backend.on("POST", QLatin1String(NotificationEndpoints::kDispatches) + QStringLiteral("d1/retry/"))
        .reply(409, Json{{"success", false}});
    // The server would now answer with empty lists. If the failed action reloaded, the five
    // dispatches and the card checked below would disappear.
    answer(demoSummary(), Json::array(), Json::array(), Json::array());
    const size_t before = backend.requests().size();
    child(child<QWidget>(page->tabView(NotificationAdministrationPage::dispatchesTab), "dispatch_card_d1"), "btn_retry_dispatch")
        ->click();
    ASSERT_TRUE(waitUntil([&] { return host.current() != nullptr; }));
    // The toast and the end of the busy state are awaited separately, so the test does not depend
    // on which comes first.
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(host.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(host.current()->message(), QStringLiteral("Notification operation failed."));
    // The one request is the failed retry itself; no read follows it.
    EXPECT_EQ(backend.requests().size() - before, 1u);
    EXPECT_EQ(page->snapshot().dispatches.size(), 5u);
    EXPECT_NE(child<QWidget>(page->tabView(NotificationAdministrationPage::dispatchesTab), "dispatch_card_d1"), nullptr);
}

TEST_F(AdministrationPage, RunWithoutReloadAndAGonePage) {
    auto page = makePage();
    const size_t before = backend.requests().size();
    // With reload off, a successful action sends its own request and nothing more.
    testing::runTask(
        page->run([](NotificationAdministrationService& s) { return s.publishTemplateVersion(QStringLiteral("v3")); }, false));
    EXPECT_EQ(backend.requests().size() - before, 1u);
    EXPECT_FALSE(page->isBusy());

    auto& held = backend.on("POST", QLatin1String(NotificationEndpoints::kVersions) + QStringLiteral("v3/retire/"))
                     .reply(500, Json{{"success", false}})
                     .hold();
    // The action starts without being awaited, as the held request shows, so the page can be
    // destroyed while it is suspended.
    auto running = page->run([](NotificationAdministrationService& s) { return s.retireTemplateVersion(QStringLiteral("v3")); });
    ASSERT_TRUE(waitUntil([&] { return held.heldCount() == 1; }));
    page.reset();
    // The reply is a failure that arrives after the page is gone. The flow must then end without
    // throwing and without using the page for its busy flag, toast or reload.
    held.release();
    EXPECT_NO_THROW(testing::runTask(std::move(running)));
}

TEST_F(AdministrationPage, SemanticStatusTable) {
    // Matching is exact and case-sensitive: "failed" in lower case falls through to INFO, as do
    // the empty string and statuses without a rule. SENT is only INFO, while DELIVERED counts as
    // SUCCESS.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"FAILED", "ERROR"},      {"DEAD_LETTER", "ERROR"}, {"QUEUED", "WARNING"}, {"PROCESSING", "WARNING"},
        {"DRAFT", "WARNING"},     {"HEALTHY", "SUCCESS"},   {"ACTIVE", "SUCCESS"}, {"PUBLISHED", "SUCCESS"},
        {"DELIVERED", "SUCCESS"}, {"SENT", "INFO"},         {"RETIRED", "INFO"},   {"DEGRADED", "INFO"},
        {"UNHEALTHY", "INFO"},    {"failed", "INFO"},       {"", "INFO"},
    };
    for (const auto& [status, semantic] : rows) {
        EXPECT_EQ(NotificationAdministrationPage::semanticStatus(QLatin1String(status)), QLatin1String(semantic)) << status;
    }
}

TEST_F(AdministrationPage, TextsFollowTheInterfaceLanguage) {
    // Set before the page is built, so its title and tab texts are expected in Arabic from the
    // start.
    useLanguage(QStringLiteral("ar"));
    auto page = makePage();
    EXPECT_EQ(page->locale(), QStringLiteral("ar"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("notification_admin_title"))->text(), QStringLiteral("إدارة الإشعارات"));
    EXPECT_EQ(page->tabs()->button(1)->text(), QStringLiteral("القوالب"));
}

}  // namespace
}  // namespace nuvra

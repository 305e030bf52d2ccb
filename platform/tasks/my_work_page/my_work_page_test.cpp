// The inbox page of a demo person against the in-process stand-in: its work
// items in every view, a claim from a card and a drop on the board, the
// panel at its widths, the notices in place of items; screenshots in Arabic
// and English.

#include "platform/tasks/my_work_page/my_work_page.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/design_services.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work/my_work_endpoints.h"
#include "platform/tasks/my_work/my_work_test_support.h"
#include "platform/tasks/my_work/ui/my_work_calendar_board.h"
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"
#include "platform/tasks/my_work/ui/my_work_item_card.h"
#include "platform/tasks/my_work/ui/my_work_kanban_board.h"
#include "platform/tasks/my_work/ui/my_work_saved_views_menu.h"
#include "platform/tasks/my_work/ui/my_work_table.h"
#include "platform/tasks/my_work_page/my_work_filter_toggle.h"
#include "platform/tasks/my_work_page/my_work_layout_rules.h"
#include "platform/tasks/my_work_page/my_work_notice_panel.h"
#include "platform/tasks/my_work_page/my_work_overview_panel.h"
#include "platform/tasks/my_work_page/my_work_provider_health_banners.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "sandbox/tasks/task_endpoints.h"
#include "testing/backend/test_backend.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

// A reference to the demo id, not a copy. The fixture signs in as this person for each test of the
// file.
const QString& kTechnician = nuvra::testing::demo_ids::users::technician;

// Saves the widget under the group "my_work" as name_language, so "cards" in "en" becomes
// "cards_en". A picture that cannot be saved fails the test but does not stop it, because the
// check is an EXPECT.
void shoot(QWidget* widget, const QString& name, const QString& language) {
    // Past the selector's and the chips' fill animations.
    QTest::qWait(250);
    // The wait above runs the event loop, so pending layout and paint work is also done by now.
    EXPECT_FALSE(testing::saveScreenshot(widget, QStringLiteral("my_work"), name + u'_' + language).isNull())
        << name.toStdString();
}

// Gives each test its own server, session, preference store and clock, while the controller cache,
// the language and the design services are shared by the whole process. That shared state is reset
// by hand in the constructor, the destructor and useLanguageAfresh(); a test that skips this could
// see what an earlier one left behind.
class MyWorkPageAgainstStandIn : public ::testing::Test {
protected:
    // The settings reach only the My Work endpoints. A derived fixture passes its own to change
    // how the inbox answers, and the default keeps the ordinary demo.
    explicit MyWorkPageAgainstStandIn(sandbox::my_work::MyWorkStandInSettings settings = {})
        : server(sandbox::testsupport::quickSettings()) {
        // The endpoints are registered before the session is built on the server, so a request
        // made while signing in finds them. This order is also why the session is an optional: it
        // cannot be built in the initialiser list, which runs before this body.
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerLaboratoryEndpoints(server);
        sandbox::registerTaskEndpoints(server);
        sandbox::registerMyWorkEndpoints(server, std::move(settings));
        session.emplace(server, kTechnician, nuvra::testing::demo_ids::emails::technician);
        // The cache is static and outlives any one page. Without this a page could start from a
        // snapshot taken by an earlier test.
        MyWorkController::invalidateCache();
        // The table's own controls read their texts through the design services, as in the program.
        design::designServices().translate = [](const QString& key) { return PlatformLocalizationEngine::translate(key); };
    }
    // The translate hook set in the constructor is global, so it is taken back here and does not
    // leak into tests that run afterwards.
    ~MyWorkPageAgainstStandIn() override { design::resetDesignServices(); }

    // Leaves the controller cache alone. It is enough for a test with a single language, since the
    // constructor has already emptied the cache.
    static void useLanguage(const QString& language) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }

    // Each language starts from an empty cache, as a fresh sign-in would.
    static void useLanguageAfresh(const QString& language) {
        // The language changes first and the cache goes second, so nothing cached under the old
        // language remains when the next page is built.
        useLanguage(language);
        MyWorkController::invalidateCache();
    }

    // All three conditions are needed: hasLoaded() rules out the time before the first load,
    // isLoading() a reload, and isBusy() an action such as a claim that is still running. It does
    // not look at error(), so tests check that separately.
    static bool settled(const MyWorkPage& page) {
        return page.controller()->hasLoaded() && !page.controller()->isLoading() && !page.isBusy();
    }

    // Returns false after 15 seconds instead of failing by itself. Callers wrap it in ASSERT_TRUE,
    // so that they do not go on to read a half-loaded page.
    static bool waitSettled(const MyWorkPage& page) {
        return waitUntil([&] { return settled(page); }, std::chrono::seconds(15));
    }

    // Resizes before showing, so the first visible layout already has the width under test. The
    // automatic view and the panel's folding both depend on that width.
    static void showAt(MyWorkPage& page, QSize size) {
        page.resize(size);
        page.show();
    }

    static bool showSettled(MyWorkPage& page, QSize size) {
        showAt(page, size);
        return waitSettled(page);
    }

    // Each call makes a new in-memory preference store, so a view mode chosen on one page is not
    // carried to the next. The clock is passed by address and belongs to the fixture; pages are
    // locals of the test body and therefore go before it.
    MyWorkPageParams params() {
        MyWorkPageParams p;
        p.config = MyWorkConfig{QStringLiteral("my_work"), {}};
        p.controllerOptions = MyWorkControllerOptions{&clock, std::make_shared<MemoryPreferenceStore>()};
        return p;
    }

    // Members are destroyed in reverse order, so the session, which was built on this server, goes
    // before it. Keep the server declared first.
    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
    testing::ScreenshotLook look;
    // Today, so the calendar opens on the demo's due dates.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
};

// Checks the first page of cards, then claims an item and releases it again, once per language.
// The server lives through both passes, so the release at the end is what gives the second pass
// the same starting data.
TEST_F(MyWorkPageAgainstStandIn, ShowsTheWorkItemsAsCardsAndClaims) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguageAfresh(language);
        MyWorkPage page(params());
        ASSERT_TRUE(showSettled(page, {1040, 820}));
        ASSERT_FALSE(page.controller()->error());
        const auto& items = page.controller()->pageModel().items;
        // A full page of 50 with hasNext set means that this is the first page and not the last,
        // which is why Previous must be disabled and Next enabled further down.
        ASSERT_EQ(items.size(), 50u);
        EXPECT_TRUE(page.controller()->pageModel().hasNext);
        EXPECT_EQ(page.resultView()->shownKey(), "my_work_cards") << "automatic below 1050 shows cards";
        // The saved views are waited for on their own, because settled() does not cover them.
        EXPECT_TRUE(waitUntil([&] { return page.controller()->savedViews().size() == 1u; }));
        MyWorkCardsGrid* cards = page.resultView()->cards();
        ASSERT_NE(cards->cardFor(items.front().id), nullptr);
        EXPECT_EQ(cards->grid()->boxes().size(), 50u);
        EXPECT_FALSE(page.resultView()->previousButton()->isEnabled());
        EXPECT_TRUE(page.resultView()->nextButton()->isEnabled());
        shoot(&page, QStringLiteral("cards"), language);

        // A claimable item other than a native task: claim it from its card.
        const auto claimable = std::find_if(items.begin(), items.end(), [](const WorkItemModel& item) {
            return item.hasAction(QStringLiteral("CLAIM")) && !item.isNativeTask();
        });
        ASSERT_NE(claimable, items.end());
        // The id is copied before the click. The reload that follows may replace the list, and
        // then neither the iterator nor its item could be used.
        const QString id = claimable->id;
        MyWorkItemCard* card = cards->cardFor(id);
        ASSERT_NE(card, nullptr);
        // Action buttons carry the item's id in their object name, so the search finds this card's
        // claim button and no other.
        auto* claim = card->findChild<QPushButton*>(QStringLiteral("btn_claim_") + id);
        ASSERT_NE(claim, nullptr);
        EXPECT_TRUE(claim->isEnabled());
        claim->click();
        // The page must be busy as soon as click() returns. If it were not, waitSettled() could
        // succeed at once on the old state, and the checks below would read the item as it was
        // before the claim.
        EXPECT_TRUE(page.isBusy());
        ASSERT_TRUE(waitSettled(page));
        const auto& after = page.controller()->pageModel().items;
        // Found again by id, not by position, since a reload may order the items differently.
        const auto claimed = std::find_if(after.begin(), after.end(), [&](const WorkItemModel& item) { return item.id == id; });
        ASSERT_NE(claimed, after.end());
        EXPECT_EQ(claimed->status, "IN_PROGRESS");
        EXPECT_TRUE(claimed->hasAction(QStringLiteral("RELEASE")));
        EXPECT_EQ(cards->cardFor(id), card) << "the card of the same item is kept";
        // Put the demo item back for the next language.
        card->findChild<QPushButton*>(QStringLiteral("btn_release_") + id)->click();
        // Waits for the release to finish before the page is destroyed at the end of this pass.
        ASSERT_TRUE(waitSettled(page));
    }
}

// Goes through the kanban board and the calendar on a wide page. A task is moved to IN_PROGRESS
// and back, so the demo data is unchanged for the second language.
TEST_F(MyWorkPageAgainstStandIn, KanbanAndCalendarViewsWithTheirNotes) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguageAfresh(language);
        MyWorkPage page(params());
        ASSERT_TRUE(showSettled(page, {1600, 900}));
        testing::runTask(page.controller()->setViewMode(NuvraWorkbenchViewMode::kanban));
        // Both parts matter: the controller may be settled before the result view has switched,
        // and the view may have switched while items are still loading.
        ASSERT_TRUE(waitUntil([&] { return settled(page) && page.resultView()->shownKey() == "my_work_kanban"; }));
        MyWorkKanbanBoard* kanban = page.resultView()->kanban();
        EXPECT_NE(kanban->findChild<QWidget*>(QStringLiteral("banner_kanban_native_only")), nullptr);
        const auto& items = page.controller()->pageModel().items;
        // Looks for a native task that is OPEN and offers CLAIM. The move to IN_PROGRESS below
        // needs all three, as it is carried out as a claim.
        const auto open = std::find_if(items.begin(), items.end(), [](const WorkItemModel& item) {
            return item.isNativeTask() && item.status == "OPEN" && item.hasAction(QStringLiteral("CLAIM"));
        });
        ASSERT_NE(open, items.end()) << "the demo has an open task to claim";
        EXPECT_TRUE(MyWorkKanbanBoard::canMoveToStatus(*open, QStringLiteral("IN_PROGRESS")));
        // Kept as a copy for the search after the reload, when the iterator may no longer point
        // into a live list.
        const QString openId = open->id;
        EXPECT_NE(kanban->findChild<QWidget*>(QStringLiteral("kanban_card_") + openId), nullptr);
        // The switch is laid out with all its segments as soon as the view changed.
        design::NuvraViewModeSelector* selector = page.overviewPanel()->viewModeSelector();
        // The count is asserted first, because the loop and the lookup of segment 2 rely on it.
        // Indexes start at 0, so the third segment is the one for kanban.
        ASSERT_EQ(selector->segmentCount(), 5);
        for (int i = 0; i < selector->segmentCount(); ++i) EXPECT_TRUE(selector->segment(i)->isVisible()) << i;
        EXPECT_TRUE(selector->segment(2)->isChecked());
        // The two bounds complement each other. The first catches a selector squeezed below its
        // hint; the second, 5 * 18 = 90 pixels, catches a hint that is itself too small for five
        // segments.
        EXPECT_GE(selector->width(), selector->sizeHint().width());
        EXPECT_GT(selector->width(), 5 * 18);
        shoot(&page, QStringLiteral("kanban"), language);
        // A drop onto IN_PROGRESS claims; the card moves only with the reload.
        kanban->handleMoveItem(*open, QStringLiteral("IN_PROGRESS"));
        EXPECT_TRUE(page.isBusy());
        ASSERT_TRUE(waitSettled(page));
        const auto& after = page.controller()->pageModel().items;
        const auto moved = std::find_if(after.begin(), after.end(), [&](const WorkItemModel& i) { return i.id == openId; });
        ASSERT_NE(moved, after.end());
        EXPECT_EQ(moved->status, "IN_PROGRESS");
        // RELEASE is asserted before the way back is tried, so a missing action is reported here
        // and not as a failed move to OPEN.
        ASSERT_TRUE(moved->hasAction(QStringLiteral("RELEASE")));
        kanban->handleMoveItem(*moved, QStringLiteral("OPEN"));
        ASSERT_TRUE(waitSettled(page));

        testing::runTask(page.controller()->setViewMode(NuvraWorkbenchViewMode::calendar));
        ASSERT_TRUE(waitUntil([&] { return settled(page) && page.resultView()->shownKey() == "my_work_calendar"; }));
        MyWorkCalendarBoard* calendar = page.resultView()->calendar();
        EXPECT_NE(calendar->findChild<QWidget*>(QStringLiteral("calendar_native_only_hint")), nullptr);
        // The calendar does not offer paging, so the row with Previous and Next must be hidden.
        EXPECT_FALSE(page.resultView()->paginationRow()->isVisible());
        QCoreApplication::processEvents();
        shoot(&page, QStringLiteral("calendar_month"), language);
        auto* week = calendar->findChild<QAbstractButton*>(QStringLiteral("btn_calendar_mode_week"));
        if (week != nullptr) {
            week->click();
            ASSERT_TRUE(waitSettled(page));
            EXPECT_EQ(page.controller()->calendarRangeMode(), design::NuvraCalendarRangeMode::week);
            shoot(&page, QStringLiteral("calendar_week"), language);
        }
        testing::runTask(page.controller()->setViewMode(NuvraWorkbenchViewMode::automatic));
    }
}

// Walks one page through several widths and scroll positions, then through a search without
// matches. The steps build on each other: the filters set at 700 pixels are still active when the
// search starts.
TEST_F(MyWorkPageAgainstStandIn, PanelWidthsCollapseAndFilteredEmpty) {
    useLanguage(QStringLiteral("en"));
    MyWorkPage page(params());
    // 959 is the last width of the middle class. The resize to 960 further down crosses the limit
    // by a single pixel.
    ASSERT_TRUE(showSettled(page, {959, 800}));
    MyWorkOverviewPanel* panel = page.overviewPanel();
    EXPECT_EQ(panel->widthClass(), MyWorkLayoutRules::ControlRowWidth::middle);
    EXPECT_TRUE(panel->filterKeys().isEmpty()) << "folded at middle widths";
    // Collapsing and expanding use different limits, so the header does not flicker around one
    // value. Scrolled to 40 it collapses, back at 20 it stays collapsed, and only at 8 does it
    // open again.
    page.onContentScrolled(40);
    EXPECT_TRUE(page.isHeaderCollapsed());
    page.onContentScrolled(20);
    EXPECT_TRUE(page.isHeaderCollapsed());
    EXPECT_FALSE(panel->isControlRowShown());
    page.onContentScrolled(8);
    EXPECT_FALSE(page.isHeaderCollapsed());
    page.resize(960, 800);
    // Lets the resize reach the panel before the scroll is handled; otherwise the panel could
    // still act on its old width.
    QCoreApplication::processEvents();
    page.onContentScrolled(40);
    EXPECT_TRUE(panel->isControlRowShown()) << "a wide panel never folds";
    page.onContentScrolled(0);

    page.resize(700, 800);
    QCoreApplication::processEvents();
    // Sort and completed items each count as one active filter, which gives the 2 expected on the
    // panel and on its toggle.
    testing::runTask(page.controller()->setSort(QStringLiteral("due")));
    testing::runTask(page.controller()->setIncludeCompleted(true));
    ASSERT_TRUE(waitSettled(page));
    EXPECT_EQ(panel->activeFiltersCount(), 2);
    EXPECT_EQ(panel->filterToggle()->activeCount(), 2);
    EXPECT_TRUE(panel->filterToggle()->isHighlighted());
    // The click unfolds the filters. The list is compared as a whole, so the order of the four
    // controls is checked along with their presence.
    panel->filterToggle()->click();
    EXPECT_EQ(panel->filterKeys(),
              (QStringList{"dropdown_my_work_provider", "chip_filter_completed", "chip_filter_voided", "dropdown_my_work_sort"}));

    // A search that matches nothing shows the filtered notice; its clear empties the field.
    panel->searchBox()->lineEdit()->setText(QStringLiteral("zzz-nothing"));
    // QLineEdit::setText() emits textChanged but not textEdited, which Qt keeps for typing by the
    // user. The signal is therefore emitted by hand, as a keystroke would do.
    emit panel->searchBox()->lineEdit()->textEdited(QStringLiteral("zzz-nothing"));
    // The search delay runs on the manual clock, so it ends only when the test moves the clock on
    // by the full delay.
    clock.advance(MyWorkController::kSearchDebounce);
    ASSERT_TRUE(waitUntil([&] { return page.resultView()->shownKey() == "my_work_empty_filtered" && settled(page); },
                          std::chrono::seconds(15)));
    auto* clear = page.resultView()->findChild<QAbstractButton*>(QStringLiteral("btn_my_work_clear_filters"));
    ASSERT_NE(clear, nullptr);
    clear->click();
    ASSERT_TRUE(
        waitUntil([&] { return settled(page) && !page.controller()->pageModel().items.empty(); }, std::chrono::seconds(15)));
    EXPECT_TRUE(panel->searchBox()->lineEdit()->text().isEmpty());
}

// Finds the first visible top-level widget of type T, or returns null. The visibility check skips
// a dialog that is closed but not yet deleted, so the same call serves to wait for a dialog to
// open and for it to go away.
template <typename T>
T* openDialog() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<T*>(top); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Keeps the menu's order and writes a separator as "-", so one list comparison covers names, order
// and grouping.
QStringList actionNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions()) names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Saves a view, changes its default mark and deletes it through the real dialogs. Each pass starts
// with the one demo view, goes up to two and ends with one, so the second language finds the same
// list.
TEST_F(MyWorkPageAgainstStandIn, TableAndSavedViewsMenuAndDialogs) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguageAfresh(language);
        MyWorkPage page(params());
        showAt(page, {1600, 820});
        // Also waits for the saved views, because front() is called on them below and must not
        // meet an empty list.
        ASSERT_TRUE(
            waitUntil([&] { return settled(page) && !page.controller()->savedViews().empty(); }, std::chrono::seconds(15)));
        testing::runTask(page.controller()->setViewMode(NuvraWorkbenchViewMode::table));
        ASSERT_TRUE(waitUntil([&] { return page.resultView()->table()->isVisible(); }));
        EXPECT_EQ(page.resultView()->table()->table()->rows().size(), 50);
        EXPECT_TRUE(page.resultView()->table()->columnIds().contains(QStringLiteral("context")));
        shoot(&page, QStringLiteral("table"), language);

        MyWorkSavedViewsMenu* menu = page.savedViewsMenu();
        menu->rebuild();
        // A copy, since the controller's list changes while the test goes on.
        const TaskSavedViewModel demoView = page.controller()->savedViews().front();
        EXPECT_EQ(actionNames(menu->viewsMenu()),
                  (QStringList{"saved_view_" + demoView.uuid, "-", "saved_view_save_current", "saved_view_manage"}));
        // popup() returns at once, whereas exec() would run its own event loop and hold the test
        // until the menu closes.
        menu->viewsMenu()->popup(menu->mapToGlobal(QPoint(0, menu->height())));
        shoot(menu->viewsMenu(), QStringLiteral("menu"), language);
        menu->viewsMenu()->hide();

        // The save dialog refuses a blank name, then saves and closes.
        fireAndForget(menu->showSaveDialog());
        // The dialog's task is started without waiting for it, because the test itself has to fill
        // in and close the dialog while that task is running.
        MyWorkSaveViewDialog* save = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (save = openDialog<MyWorkSaveViewDialog>()) != nullptr; }));
        // Three spaces count as blank: the error shows and isSaving() stays false, so no save has
        // begun.
        save->nameField()->setText(QStringLiteral("   "));
        save->saveButton()->click();
        EXPECT_TRUE(save->errorLabel()->isVisible());
        EXPECT_FALSE(save->isSaving());
        // The blanks at both ends are there on purpose. The stored name is expected as "Urgent lab
        // work", which shows that it is trimmed.
        save->nameField()->setText(QStringLiteral(" Urgent lab work "));
        save->defaultBox()->setChecked(true);
        shoot(save, QStringLiteral("save_dialog"), language);
        save->saveButton()->click();
        ASSERT_TRUE(waitUntil([&] { return openDialog<MyWorkSaveViewDialog>() == nullptr; }));
        // The dialog's closing and the grown list are waited for separately. The new view comes
        // after the demo view, so back() is the one just saved.
        ASSERT_TRUE(waitUntil([&] { return page.controller()->savedViews().size() == 2u; }));
        const TaskSavedViewModel saved = page.controller()->savedViews().back();
        EXPECT_EQ(saved.name, "Urgent lab work");
        EXPECT_TRUE(saved.isDefault);
        // The dialog never asks for a view mode. The value comes from the page, which was switched
        // to the table above.
        EXPECT_EQ(saved.viewMode, "table");
        EXPECT_EQ(page.controller()->activeSavedViewUuid(), saved.uuid);
        EXPECT_TRUE(menu->property("activeView").toBool());

        // The manage dialog follows the list: the star clears the default,
        // delete removes the active view.
        fireAndForget(menu->showManageDialog());
        MyWorkManageViewsDialog* manage = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (manage = openDialog<MyWorkManageViewsDialog>()) != nullptr; }));
        QCoreApplication::processEvents();
        shoot(manage, QStringLiteral("manage_dialog"), language);
        // The rows' buttons are named by the view's uuid, so the star belongs to the view saved
        // above and not to the demo view.
        auto* star = manage->findChild<QToolButton*>("manage_default_" + saved.uuid);
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->property("isDefault").toBool());
        star->click();
        ASSERT_TRUE(waitUntil([&] { return !page.controller()->savedViews().back().isDefault; }));
        // The button is looked up anew on each try. The dialog may rebuild its rows when the list
        // changes, and the old star pointer could then refer to a deleted button.
        ASSERT_TRUE(waitUntil([&] {
            auto* fresh = manage->findChild<QToolButton*>("manage_default_" + saved.uuid);
            return fresh != nullptr && !fresh->property("isDefault").toBool();
        }));
        manage->findChild<QToolButton*>("manage_delete_" + saved.uuid)->click();
        ASSERT_TRUE(waitUntil([&] { return page.controller()->savedViews().size() == 1u; }));
        // Deleting the view that is in use must also clear it as the active one, both in the
        // controller and in the menu's property.
        EXPECT_FALSE(page.controller()->activeSavedViewUuid().has_value());
        EXPECT_FALSE(menu->property("activeView").toBool());
        manage->accept();
        testing::runTask(page.controller()->setViewMode(NuvraWorkbenchViewMode::automatic));
    }
}

// Looks the key up in the current language, so the same comparison holds in the Arabic and in the
// English pass.
QString platformText(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"platform"); }

TEST_F(MyWorkPageAgainstStandIn, FilteredEmptyAndLoadFailedNotices) {
    // A back end whose inbox fails until the test lets it answer.
    testing::TestBackend failing;
    failing.start();
    failing.on("GET", QString::fromLatin1(MyWorkEndpoints::kList))
        .reply(503, Json{{"success", false}, {"detail", "The inbox is resting"}});
    // The fingerprint and the saved views answer normally, so the failed list is the only cause of
    // the notice.
    failing.on("GET", QString::fromLatin1(MyWorkEndpoints::kFingerprint))
        .reply(200, my_work_test::envelope(Json{{"etag", "e-1"}}));
    failing.on("GET", QStringLiteral("/api/v1/assignments/saved-views/")).reply(200, my_work_test::envelope(Json::array()));
    // Read after start() and captured by value in the service factories below, which therefore do
    // not refer back to this variable.
    const QUrl base = failing.baseUrl();
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguageAfresh(language);
        {
            // The inner scope destroys this page before the cache is emptied below, so its
            // controller cannot put a snapshot back.
            MyWorkPage page(params());
            ASSERT_TRUE(showSettled(page, {1040, 820}));
            page.overviewPanel()->searchBox()->lineEdit()->setText(QStringLiteral("zzz-nothing"));
            emit page.overviewPanel()->searchBox()->lineEdit()->textEdited(QStringLiteral("zzz-nothing"));
            clock.advance(MyWorkController::kSearchDebounce);
            ASSERT_TRUE(waitUntil([&] { return page.resultView()->shownKey() == "my_work_empty_filtered" && settled(page); },
                                  std::chrono::seconds(15)));
            EXPECT_EQ(page.resultView()->notice()->titleLabel()->text(), platformText("myWorkEmptyFilteredTitle"));
            shoot(&page, QStringLiteral("filtered_empty"), language);
        }

        // No snapshot of the first page to fall back on.
        MyWorkController::invalidateCache();
        MyWorkPageParams failingParams = params();
        // Only the two service factories differ from the usual parameters. They send the page's
        // requests to the failing back end, while clock and preferences stay as in the other
        // tests.
        failingParams.makeMyWorkService = [base] { return MyWorkService(testing::clientOn(base)); };
        failingParams.makeSavedViewService = [base] { return TaskSavedViewService(testing::clientOn(base)); };
        MyWorkPage page(std::move(failingParams));
        showAt(page, {1040, 820});
        // Waits for the error itself instead of using waitSettled(), since no successful load is
        // expected here.
        ASSERT_TRUE(
            waitUntil([&] { return page.controller()->error() && !page.controller()->isLoading(); }, std::chrono::seconds(15)));
        EXPECT_EQ(page.resultView()->shownKey(), "my_work_load_failed");
        EXPECT_EQ(page.resultView()->notice()->titleLabel()->text(), platformText("myWorkLoadFailed"));
        EXPECT_FALSE(page.healthBanners()->isVisible()) << "no provider banners over a failed load";
        shoot(&page, QStringLiteral("error"), language);

        // Its retry loads again and shows what the back end now answers.
        failing.on("GET", QString::fromLatin1(MyWorkEndpoints::kList))
            .reply(200, my_work_test::envelope(Json{{"items", Json::array({Json{{"id", "apr-1"},
                                                                                {"provider", "APPROVALS"},
                                                                                {"type", "APPROVAL"},
                                                                                {"title", "Approve the night shift"},
                                                                                {"status", "PENDING"}}})},
                                                    {"pagination", {{"page", 1}}}}));
        auto* retry = page.resultView()->findChild<QAbstractButton*>(QStringLiteral("btn_my_work_retry"));
        ASSERT_NE(retry, nullptr);
        retry->click();
        ASSERT_TRUE(waitUntil([&] { return settled(page) && !page.controller()->error(); }, std::chrono::seconds(15)));
        EXPECT_EQ(page.resultView()->shownKey(), "my_work_cards");
        // Puts the failing answer back, because the back end is shared by both passes and the next
        // language has to start with a failed load again.
        failing.on("GET", QString::fromLatin1(MyWorkEndpoints::kList))
            .reply(503, Json{{"success", false}, {"detail", "The inbox is resting"}});
    }
}

// A function, because the settings must be complete before the base fixture's constructor receives
// them.
sandbox::my_work::MyWorkStandInSettings onlyInsideAnApplication() {
    sandbox::my_work::MyWorkStandInSettings settings;
    settings.requireApplicationContext = true;
    return settings;
}

// The same fixture with an inbox that insists on an application context, so the page ends up at
// the context notice.
class MyWorkPageOutsideAnApplication : public MyWorkPageAgainstStandIn {
protected:
    MyWorkPageOutsideAnApplication() : MyWorkPageAgainstStandIn(onlyInsideAnApplication()) {}
    // The page closer is static and holds lambdas that refer to locals of the test body. Those
    // locals are gone by now, so the callbacks must be dropped before another page could call
    // them.
    ~MyWorkPageOutsideAnApplication() override { MyWorkPage::setPageCloser({}); }
};

// The way back is offered only if the host says it can pop. The test first renders the notice
// without it, then changes the host's answer and retries.
TEST_F(MyWorkPageOutsideAnApplication, ContextRequiredOffersBackOnlyWhenTheHostCanPop) {
    bool canPop = false;
    int closes = 0;
    // The first callback tells whether the page can be closed and the second closes it. Both
    // capture by reference, so changing canPop later is enough to change the answer.
    MyWorkPage::setPageCloser({[&](QWidget*) { return canPop; }, [&](QWidget*) { ++closes; }});
    const auto backButton = [](const MyWorkPage& page) {
        return page.resultView()->findChild<QAbstractButton*>(QStringLiteral("btn_my_work_context_back"));
    };
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguageAfresh(language);
        // Set back for each language, since the previous pass left it true and the first notice
        // must come without a back button.
        canPop = false;
        MyWorkPage page(params());
        showAt(page, {1040, 820});
        // Checks the controller and the view together, so the test goes on only when the load has
        // ended and its notice is on screen.
        const auto askedForContext = [&] {
            return page.controller()->contextRequired() && !page.controller()->isLoading() &&
                   page.resultView()->shownKey() == "my_work_context_required";
        };
        ASSERT_TRUE(waitUntil(askedForContext, std::chrono::seconds(15)));
        EXPECT_TRUE(page.controller()->error()) << "a failure underneath, shown as the context notice";
        EXPECT_EQ(backButton(page), nullptr);

        // The host can pop now: the retry's render offers the way back.
        canPop = true;
        auto* retry = page.resultView()->findChild<QAbstractButton*>(QStringLiteral("btn_my_work_context_retry"));
        ASSERT_NE(retry, nullptr);
        retry->click();
        // The notice key is the same before and after the retry, so the wait also asks for the
        // visible back button, which only the new render can bring.
        ASSERT_TRUE(waitUntil([&] { return askedForContext() && backButton(page) != nullptr && backButton(page)->isVisible(); },
                              std::chrono::seconds(15)));
        EXPECT_EQ(page.resultView()->notice()->titleLabel()->text(), platformText("myWorkContextRequired"));
        shoot(&page, QStringLiteral("context_required"), language);
        // The counter runs on through both languages: the first pass goes from 0 to 1, the second
        // from 1 to 2. Comparing with the value before the click works for both.
        const int before = closes;
        backButton(page)->click();
        EXPECT_EQ(closes, before + 1);
    }
}

}  // namespace
}  // namespace nuvra

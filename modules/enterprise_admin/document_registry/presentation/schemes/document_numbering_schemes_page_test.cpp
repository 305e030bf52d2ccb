/*
 * Tests the schemes page against a scripted backend: what it asks for, what it shows, and what
 * survives a reload. Most tests script the list answer, open the page, act through its controls
 * and wait with settle(), whose number is the running total of settled loads since the spy was
 * last cleared. Opening the page uses up the first load, so the first action usually waits for the
 * second. The later tests compare widget pointers to prove that views, rows and cards are updated
 * in place and not built again.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/schemes_test_support.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_test_support.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "testing/run_task.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace nuvra {
namespace {

using namespace schemes_test;
using testing::waitUntil;

class SchemesPageTest : public registry_hub_test::HubPageTest {
protected:
    // The list route must be scripted before this is called, because it waits for the page's first
    // load to settle.
    DocumentNumberingSchemesPage* open(const QString& tenant = QStringLiteral("t1")) {
        page = new DocumentNumberingSchemesPage(tenant, serviceOn(backend), newWindow());
        mount(page, true);
        EXPECT_TRUE(showSettled());
        return page;
    }
    // Counts list requests apart from publish calls, which are POSTs to another path.
    std::vector<testing::RecordedRequest> schemeLoads() const { return backend.requestsTo("GET", kSchemesPath); }
    // Gives null when no child has that type and name, which some tests rely on to show that a
    // view is gone.
    template <typename W>
    W* find(const char* name) const {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    // Reads the labels from the page itself, so a row left over from a dropped answer would show
    // up as an extra name.
    QStringList shownNames() const {
        QStringList names;
        for (QLabel* label : page->findChildren<QLabel*>(QStringLiteral("scheme_name"))) names << label->text();
        return names;
    }

    DocumentNumberingSchemesPage* page = nullptr;
};

TEST_F(SchemesPageTest, TwoKeystrokesLoadPageOneTwiceAndOnlyTheNewestAnswerIsShown) {
    // The answer is named after the search it belongs to: "ab" brings back a scheme shown as
    // "Scheme C-ab", so the row tells which request won.
    backend.on("GET", kSchemesPath).handle([](const testing::RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString());
        auto answer = testing::ScriptedResponse::json(
            200, pageJson(Json::array({schemeJson("s-" + search.toStdString(), "C-" + search.toStdString())}), 1));
        // The older search answers last.
        if (search == QLatin1String("a")) answer.withDelay(300);
        return answer;
    });
    open();
    auto* search = find<design::NuvraSearchBox>("schemes_search");
    ASSERT_NE(search, nullptr);
    // Asking for page one again still loads, which makes the second settled load.
    page->frame()->pagination()->params().onPageChanged(1);
    ASSERT_TRUE(settle(2));
    backend.clearRequests();
    // Counting starts again from zero here, so settle(2) below means the two loads of the
    // keystrokes.
    settled->clear();
    // Two keys give two loads, one for "a" and one for "ab". The first is answered 300 ms late,
    // normally after the second.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("ab"));
    ASSERT_TRUE(settle(2));
    const auto loads = schemeLoads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].rawQuery, "tenant_id=t1&search=a&page=1&page_size=10");
    EXPECT_EQ(loads[1].rawQuery, "tenant_id=t1&search=ab&page=1&page_size=10");
    // One answer applied, the older one dropped (it normally arrives last).
    EXPECT_NE(settled->at(0).at(0).toBool(), settled->at(1).at(0).toBool());
    EXPECT_EQ(shownNames(), QStringList{"Scheme C-ab"});
    // The dropped answer must not leave the page marked as loading either.
    EXPECT_FALSE(page->state().loading);
}

TEST_F(SchemesPageTest, TwentyFiveSchemesAtTenMakeThreePagesWithTheRangeText) {
    backend.on("GET", kSchemesPath).handle([](const testing::RecordedRequest& request) {
        // A request without a page number counts as page one.
        const int pageNumber = request.queryValue(QStringLiteral("page")).value_or("1").toInt();
        Json items = Json::array();
        // Page 3 covers indexes 20 to 24: it starts at (3 - 1) * 10, and min(25, 30) ends it at
        // 25, which leaves five schemes.
        for (int i = (pageNumber - 1) * 10; i < std::min(25, pageNumber * 10); ++i)
            items.push_back(schemeJson("s" + std::to_string(i), "C" + std::to_string(i)));
        return testing::ScriptedResponse::json(200, pageJson(items, 25));
    });
    open();
    auto* pagination = page->frame()->pagination();
    EXPECT_TRUE(pagination->isVisibleTo(window.get()));
    // 25 schemes at ten a page fill two pages and half of a third.
    EXPECT_EQ(pagination->params().totalPages, 3);
    pagination->params().onPageChanged(3);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(schemeLoads().back().queryValue(QStringLiteral("page")), QStringLiteral("3"));
    EXPECT_EQ(page->state().schemes.size(), 5u);
    EXPECT_EQ(pagination->rangeLabel()->text(), QStringLiteral("Showing 21–25 of 25 schemes"));
    pagination->params().onPageSizeChanged(50);
    ASSERT_TRUE(settle(3));
    // A new page size goes back to page one; page 3 at 50 a page would lie beyond the 25 schemes.
    EXPECT_EQ(schemeLoads().back().rawQuery, "tenant_id=t1&page=1&page_size=50");

    // Scripting the route again changes what the next refresh gets; the page itself is not opened
    // anew.
    backend.on("GET", kSchemesPath).reply(200, pageJson(Json::array(), 0));
    find<design::NuvraIconButton>("schemes_refresh")->click();
    ASSERT_TRUE(settle(4));
    // With a total of zero the pagination bar goes away and the empty content takes the list's
    // place.
    EXPECT_FALSE(pagination->isVisibleTo(window.get()));
    EXPECT_EQ(page->frame()->content(), RegistryListContent::empty);
}

TEST_F(SchemesPageTest, ChoosingAllDropsTheResetPolicyAndAFailureKeepsTheFilterBar) {
    backend.on("GET", kSchemesPath).reply(200, pageJson(Json::array({schemeJson("s1", "C1")}), 1));
    open(QString());
    // An empty tenant is left out of the query, not sent as an empty value.
    EXPECT_EQ(schemeLoads().back().rawQuery, "page=1&page_size=10");
    auto* policy = find<design::NuvraDropdown<QString>>("schemes_reset_policy");
    ASSERT_NE(policy, nullptr);
    // "All" sits at index 0 in this dropdown, so monthly is 2 here, while in the create dialog it
    // is 1.
    emit policy->indexChosen(2);
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(schemeLoads().back().rawQuery, "reset_policy=MONTHLY&page=1&page_size=10");
    EXPECT_FALSE(schemeLoads().back().hasHeader("X-Tenant-Id"));
    // Index 0 is "all": reset_policy has to vanish from the query, not stay with an empty value.
    emit policy->indexChosen(0);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(schemeLoads().back().rawQuery, "page=1&page_size=10");

    backend.on("GET", kSchemesPath).reply(500, Json{{"code", "DOWN"}, {"detail", "Back end down"}});
    find<design::NuvraIconButton>("schemes_refresh")->click();
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(page->frame()->content(), RegistryListContent::error);
    EXPECT_TRUE(page->frame()->errorLabel()->text().contains(QStringLiteral("Back end down")));
    // The text comes from the backend and must be shown literally, not as markup.
    EXPECT_EQ(page->frame()->errorLabel()->textFormat(), Qt::PlainText);
    // The last good total keeps its pagination bar.
    EXPECT_TRUE(page->frame()->pagination()->isVisibleTo(window.get()));
    // The reader must be able to change the search and try again after a failure.
    EXPECT_TRUE(find<design::NuvraSearchBox>("schemes_search")->isEnabled());
}

// Three schemes cover the cases: s1 has two drafts listed before its published version, s2 has a
// retired and a published version, and s3 has no versions and is deprecated.
TEST_F(SchemesPageTest, RowsShowStatusPatternAndPublishOnlyWithADraft) {
    backend.on("GET", kSchemesPath)
        .reply(
            200,
            pageJson(Json::array({schemeJson("s1", "DRAFTS",
                                             Json::array({versionJson("v3", 3, "DRAFT"), versionJson("v2", 2, "DRAFT"),
                                                          versionJson("v1", 1, "PUBLISHED", "OUT-{SEQ}")})),
                                  schemeJson("s2", "DONE",
                                             Json::array({versionJson("w1", 1, "RETIRED"), versionJson("w2", 2, "PUBLISHED")})),
                                  schemeJson("s3", "OLD", Json::array(), "DEPRECATED")}),
                     3));
    open();
    // A row's object name ends in the scheme's id, which allows a check on one scheme at a time.
    auto rowOf = [&](const char* id) {
        return page->findChild<QWidget*>(QStringLiteral("scheme_row_") + QString::fromLatin1(id));
    };
    ASSERT_NE(rowOf("s1"), nullptr);
    auto textOf = [&](const char* id, const char* name) {
        auto* label = rowOf(id)->findChild<QLabel*>(QString::fromLatin1(name));
        // The marker keeps a missing label apart from one with an empty text.
        return label ? label->text() : QStringLiteral("<none>");
    };
    // The published v1 supplies the pattern and version, although v3 and v2 are newer and listed
    // first.
    EXPECT_EQ(textOf("s1", "scheme_pattern"), QStringLiteral("OUT-{SEQ}"));
    EXPECT_EQ(textOf("s1", "scheme_version"), QStringLiteral("v1"));
    EXPECT_EQ(textOf("s1", "scheme_status"), QStringLiteral("ACTIVE"));
    // DEPRECATED on the wire is shown as INACTIVE.
    EXPECT_EQ(textOf("s3", "scheme_status"), QStringLiteral("INACTIVE"));
    // Without versions the row falls back to the default pattern and v1.
    EXPECT_EQ(textOf("s3", "scheme_pattern"), QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}"));
    EXPECT_EQ(textOf("s3", "scheme_version"), QStringLiteral("v1"));
    EXPECT_EQ(textOf("s2", "scheme_version"), QStringLiteral("v2"));
    // s1 has a draft to publish. s2 and s3 have none, so their rows must not offer the button.
    EXPECT_NE(rowOf("s1")->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish")), nullptr);
    EXPECT_EQ(rowOf("s2")->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish")), nullptr);
    EXPECT_EQ(rowOf("s3")->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish")), nullptr);

    // Cards: same list, no load, no actions, no status.
    const auto loadsBefore = schemeLoads().size();
    find<design::NuvraIconButton>("schemes_view_toggle")->click();
    // The old rows view is removed by a deferred delete. Running those deletions now lets the next
    // check see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("scheme_rows")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->findChildren<QWidget*>(QStringLiteral("scheme_card")).size() == 3; }));
    // Changing the view must reuse the loaded schemes and send no new request.
    EXPECT_EQ(schemeLoads().size(), loadsBefore);
    EXPECT_EQ(page->findChildren<QLabel*>(QStringLiteral("scheme_status")).size(), 0);
    EXPECT_EQ(page->findChildren<design::NuvraButton*>(QStringLiteral("scheme_publish")).size(), 0);
    // The tooltip names the view a click leads to, so in the cards view it reads "Table View".
    EXPECT_EQ(find<design::NuvraIconButton>("schemes_view_toggle")->iconParams().tooltip, QStringLiteral("Table View"));
}

TEST_F(SchemesPageTest, PublishTakesTheFirstDraftToastsAndReloadsButNotAfterAFailure) {
    backend.on("GET", kSchemesPath)
        .reply(200,
               pageJson(Json::array({schemeJson("s1", "DRAFTS",
                                                Json::array({versionJson("v1", 1, "PUBLISHED"), versionJson("v3", 3, "DRAFT"),
                                                             versionJson("v2", 2, "DRAFT")}))}),
                        1));
    // Names v3: it is the first draft in the list, although v2 has the lower number and v1,
    // already published, stands before both.
    const QString publishV3 = QStringLiteral("/api/v1/document-registry/scheme-versions/v3/publish/");
    backend.on("POST", publishV3).reply(200, Json{{"id", "v3"}, {"status", "PUBLISHED"}});
    open();
    QSignalSpy published(page, &DocumentNumberingSchemesPage::publishSettled);
    auto* publish = page->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish"));
    ASSERT_NE(publish, nullptr);
    publish->click();
    // The publish result and the reload that follows it are separate signals, so the test waits
    // for both.
    ASSERT_TRUE(waitUntil([&] { return published.count() == 1 && settled->count() == 2; }));
    EXPECT_TRUE(published.at(0).at(0).toBool());
    EXPECT_EQ(backend.requestsTo("POST", publishV3).size(), 1u);
    EXPECT_EQ(backend.requestsTo("POST", publishV3).front().header("X-Tenant-Id"), "t1");
    ASSERT_NE(toasts->current(), nullptr);
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::success);
    EXPECT_EQ(schemeLoads().size(), 2u);

    // The list answer is unchanged and still gives v3 as a draft, so the row keeps a publish
    // button for this second attempt.
    backend.on("POST", publishV3).reply(409, Json{{"code", "VERSION_NOT_DRAFT"}, {"detail", "Only a draft"}});
    // Looked up again instead of using the earlier pointer, since the reload could have replaced
    // the row.
    page->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish"))->click();
    ASSERT_TRUE(waitUntil([&] { return published.count() == 2; }));
    EXPECT_FALSE(published.at(1).at(0).toBool());
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_TRUE(toasts->current()->message().contains(QStringLiteral("Only a draft")));
    // Gives a mistaken reload time to be sent; the count must stay at the two loads from before.
    QTest::qWait(50);
    EXPECT_EQ(schemeLoads().size(), 2u);
}

TEST_F(SchemesPageTest, AReloadKeepsTheRowsScrolledWhereTheReaderLeftThem) {
    Json items = Json::array();
    for (int i = 0; i < 20; ++i) items.push_back(schemeJson("s" + std::to_string(i), "C" + std::to_string(i)));
    // Twenty rows come back whatever page size was asked for, which makes the list tall enough to
    // scroll.
    backend.on("GET", kSchemesPath).reply(200, pageJson(items, 20));
    open();
    window->resize(1100, 600);
    // Fetches the list view afresh on each call, so a replaced view would be noticed.
    auto rows = [&] { return qobject_cast<QAbstractScrollArea*>(page->frame()->listView()); };
    ASSERT_NE(rows(), nullptr);
    // The scroll range exists once the rows are laid out. Setting 150 any sooner could be clamped
    // to a smaller maximum.
    ASSERT_TRUE(waitUntil([&] { return rows()->verticalScrollBar()->maximum() > 200; }));
    rows()->verticalScrollBar()->setValue(150);
    QPointer<QAbstractScrollArea> before = rows();
    find<design::NuvraIconButton>("schemes_refresh")->click();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(rows(), before.data()) << "the rows are updated in place";
    // A layout that runs after the load could still move the scroll bar, so the position is read a
    // little later.
    QTest::qWait(50);
    EXPECT_EQ(rows()->verticalScrollBar()->value(), 150);
}

}  // namespace
}  // namespace nuvra

namespace nuvra {
namespace {

// Follows one row through a refresh and then a search. Its widget, selection and keyboard focus
// must come through the refresh, and in the search the focus has to stay in the search box.
TEST_F(SchemesPageTest, TheSelectionAndTheFocusInARowSurviveAReloadAndASearchKeystroke) {
    const Json draft = Json::array({versionJson("v2", 2, "DRAFT"), versionJson("v1", 1, "PUBLISHED", "OUT-{SEQ}")});
    // The handler keeps its own reference to the counter, which is atomic so that counting holds
    // on whichever thread the backend answers.
    auto served = std::make_shared<std::atomic<int>>(0);
    backend.on("GET", kSchemesPath).handle([draft, served](const testing::RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString());
        // A reload finds the second scheme renamed; a search keeps only the first.
        const bool reloaded = ++*served > 1;
        Json items = Json::array({schemeJson("s1", "ONE", draft)});
        // The first answer has the count at 1 and gives "TWO"; from the second on, the scheme is
        // "RENAMED". s1 is the same in each answer, so its row has no reason to be rebuilt.
        if (search.isEmpty()) items.push_back(schemeJson("s2", reloaded ? "RENAMED" : "TWO", Json::array()));
        return testing::ScriptedResponse::json(200, pageJson(items, qint64(items.size())));
    });
    open();
    // Widgets report keyboard focus just in an active window, so the hasFocus() checks depend on
    // this.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RegistryRowList* rows = page->rowsView();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->model()->rowCount(), 2);
    // QPointers turn null when a widget is deleted, which a raw pointer could not show.
    QPointer<QWidget> first = rows->rowWidget(0);
    QPointer<QWidget> second = rows->rowWidget(1);
    auto* publish = first->findChild<design::NuvraButton*>(QStringLiteral("scheme_publish"));
    ASSERT_NE(publish, nullptr);
    rows->setCurrentIndex(rows->model()->index(0, 0));
    publish->setFocus();
    ASSERT_TRUE(publish->hasFocus());

    find<design::NuvraIconButton>("schemes_refresh")->click();
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(page->rowsView(), rows) << "the same view, updated in place";
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(rows->rowWidget(0), first.data()) << "an unchanged row keeps its widget";
    EXPECT_TRUE(second.isNull()) << "the renamed row is built again";
    EXPECT_EQ(rows->rowWidget(1)->findChild<QLabel*>(QStringLiteral("scheme_name"))->text(), QStringLiteral("Scheme RENAMED"));
    EXPECT_EQ(rows->currentIndex().row(), 0);
    EXPECT_TRUE(rows->selectionModel()->isRowSelected(0, {}));
    // The button belongs to the kept row, so a refresh must not take the focus from someone
    // working with the keyboard.
    EXPECT_TRUE(publish->hasFocus());

    auto* search = find<design::NuvraSearchBox>("schemes_search");
    search->lineEdit()->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    QTest::keyClicks(search->lineEdit(), QStringLiteral("s1"));
    // Two keystrokes start two loads and one answer may be dropped, so the test waits for the
    // final state and not for a number of loads.
    ASSERT_TRUE(waitUntil([&] { return rows->model()->rowCount() == 1 && !page->state().loading; }));
    EXPECT_EQ(page->rowsView(), rows);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(rows->rowWidget(0), first.data());
    // The second row has gone, but the selected one is still there and has to stay selected.
    EXPECT_TRUE(rows->selectionModel()->isRowSelected(0, {}));
    EXPECT_TRUE(search->lineEdit()->hasFocus()) << "typing goes on in the search box";
    EXPECT_EQ(search->lineEdit()->text(), QStringLiteral("s1"));
}

// The same promise as for rows, checked on the cards view, which is a RegistryRowList as well.
TEST_F(SchemesPageTest, TheCardsKeepTheirWidgetsThroughAReloadAndASearchKeystroke) {
    auto served = std::make_shared<std::atomic<int>>(0);
    backend.on("GET", kSchemesPath).handle([served](const testing::RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString());
        // A reload finds the second scheme renamed; a search keeps only the first.
        const bool reloaded = ++*served > 1;
        Json items = Json::array({schemeJson("s1", "ONE")});
        if (search.isEmpty()) items.push_back(schemeJson("s2", reloaded ? "RENAMED" : "TWO"));
        return testing::ScriptedResponse::json(200, pageJson(items, qint64(items.size())));
    });
    open();
    // No load follows the toggle, so the cards can be examined at once without settle().
    find<design::NuvraIconButton>("schemes_view_toggle")->click();
    QPointer<RegistryRowList> cards = page->cardsView();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->model()->rowCount(), 2);
    // The two cards are expected to part ways: the first is unchanged by the refresh and keeps its
    // widget, the second is renamed and its old widget is deleted.
    QPointer<QWidget> first = cards->rowWidget(0);
    QPointer<QWidget> second = cards->rowWidget(1);
    ASSERT_EQ(first->objectName(), QStringLiteral("scheme_card"));
    cards->setCurrentIndex(cards->model()->index(0, 0));

    find<design::NuvraIconButton>("schemes_refresh")->click();
    ASSERT_TRUE(settle(2));
    ASSERT_EQ(page->cardsView(), cards.data()) << "the same view, updated in place";
    EXPECT_EQ(cards->rowWidget(0), first.data()) << "an unchanged card keeps its widget";
    EXPECT_TRUE(second.isNull()) << "the renamed card is built again";
    EXPECT_EQ(cards->rowWidget(1)->findChild<QLabel*>(QStringLiteral("scheme_name"))->text(), QStringLiteral("Scheme RENAMED"));

    // One key means one load, so the running total goes from two to three.
    QTest::keyClicks(find<design::NuvraSearchBox>("schemes_search")->lineEdit(), QStringLiteral("1"));
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(page->cardsView(), cards.data());
    ASSERT_EQ(cards->model()->rowCount(), 1);
    EXPECT_EQ(cards->rowWidget(0), first.data());
    // The selection was set before the refresh and is not set again, so it has come through both
    // the refresh and the search.
    EXPECT_TRUE(cards->selectionModel()->isRowSelected(0, {}));
}

}  // namespace
}  // namespace nuvra

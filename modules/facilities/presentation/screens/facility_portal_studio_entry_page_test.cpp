/*
 * Runs the entry page against a scripted back end and compares what it did as a short list of
 * events. Each test sets the session's current facility and the scripted answers, opens a page
 * through the fixture and calls eventsOf, which waits for the page to settle and adds the view it
 * ended on. The log holds the list and switch signals, so a test sees the order of the requests as
 * well as the result. Later cases call activateFacility or use the selector on an open page.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"

#include "modules/facilities/presentation/screens/portal_studio_test_support.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/localization/localization_extension.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace nuvra::facilities {
namespace {

using namespace testsupport;
using nuvra::testing::waitUntil;

const QString kRegistry = QStringLiteral("/api/v1/facilities/registry/");
const QString kSwitch = QStringLiteral("/api/v1/identity/context/switch/");

// Names follow from the ids, so "f-c" is called "Facility f-c", the name the landing notice is
// expected to carry. An empty list of ids gives a valid answer with no results.
Json facilityList(std::initializer_list<const char*> ids) {
    Json results = Json::array();
    for (const char* id : ids) results.push_back(Json{{"id", id}, {"name", std::string("Facility ") + id}});
    return envelope(Json{{"results", results}, {"count", results.size()}});
}

// Switches land where asked, or always at `landing` when it is set.
void answerSwitches(nuvra::testing::TestBackend& backend, QString landing = {}) {
    // landing is captured by value because the handler answers requests after this function has
    // returned.
    backend.on("POST", kSwitch).handle([landing](const nuvra::testing::RecordedRequest& request) {
        const std::string target =
            landing.isEmpty() ? request.json().value("target_facility_id", std::string()) : toStdString(landing);
        return nuvra::testing::ScriptedResponse::json(
            200, Json{{"status", "SUCCESS"},
                      {"runtime_context", Json{{"execution", Json{{"organization_id", "o1"}, {"facility_id", target}}}}}});
    });
}

// One log serves all pages of a test, and open clears it. The page's signal handlers write to it
// through the fixture, so the fixture must outlive the page.
class PortalStudioEntry : public ScriptedPortalBackEnd {
protected:
    // The page's events until it settles: list requests, switches and the
    // facility whose studio shows (or the view shown instead).
    QStringList eventsOf(FacilityPortalStudioEntryPage& page) {
        // Both flags must be down: a load ends before the switch it leads to, and either one alone
        // would stop the wait too early.
        EXPECT_TRUE(waitUntil([&] { return !page.isLoading() && !page.isSwitching(); }));
        settle();
        // The view is added to a copy, so it does not stay in the log. A second call on the same
        // page therefore returns all signals since open, followed by the view shown at that time.
        QStringList out = log;
        switch (page.shownView()) {
        case FacilityPortalStudioEntryPage::View::studio:
            out << QStringLiteral("studio ") + page.studio()->state().facilityId();
            break;
        case FacilityPortalStudioEntryPage::View::error: out << QStringLiteral("error"); break;
        case FacilityPortalStudioEntryPage::View::empty: out << QStringLiteral("empty"); break;
        case FacilityPortalStudioEntryPage::View::progress: out << QStringLiteral("progress"); break;
        }
        return out;
    }

    // Set the session and the scripted answers before calling this, because the page sends its
    // list request from its constructor.
    std::unique_ptr<FacilityPortalStudioEntryPage> open(std::optional<QString> requested) {
        log.clear();
        auto page = std::make_unique<FacilityPortalStudioEntryPage>(std::move(requested));
        QObject::connect(page.get(), &FacilityPortalStudioEntryPage::facilitiesRequested,
                         [this] { log << QStringLiteral("list"); });
        QObject::connect(page.get(), &FacilityPortalStudioEntryPage::switchRequested,
                         [this](const QString& id) { log << QStringLiteral("switch ") + id; });
        page->resize(1100, 700);
        page->show();
        return page;
    }

    QStringList log;
};

// Each case gives the requested id, the session's facility and the listed ones. " f-a " is trimmed
// and equals the current facility, so its events hold no switch.
TEST_F(PortalStudioEntry, ChoosesTheRequestedTheCurrentOrTheFirstFacility) {
    struct Case {
        const char* name;
        std::optional<QString> requested;
        QString current;
        Json list;
        QStringList events;
    };
    // The list request is seen before the page's signal is connected, so it is logged from its second run on.
    const Case cases[] = {
        {"requested and listed", "f-b", "f-a", facilityList({"f-a", "f-b"}), {"switch f-b", "studio f-b"}},
        {"requested is current", " f-a ", "f-a", facilityList({"f-a", "f-b"}), {"studio f-a"}},
        {"unlisted request, current listed", "nope", "f-b", facilityList({"f-a", "f-b"}), {"studio f-b"}},
        {"blank request, current unlisted", "  ", "x", facilityList({"f-a", "f-b"}), {"switch f-a", "studio f-a"}},
        {"no request, no current", std::nullopt, "", facilityList({"f-a", "f-b"}), {"switch f-a", "studio f-a"}},
        {"an empty id is not offered", std::nullopt, "", facilityList({"", "f-b"}), {"switch f-b", "studio f-b"}},
        {"an empty list", "f-a", "f-a", facilityList({}), {"empty"}},
    };
    answerSwitches(backend);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workAt(c.current);
        backend.on("GET", kRegistry).reply(200, c.list);
        // The back end is shared by all cases, so earlier requests are cleared to let the counts
        // below speak for one page.
        backend.clearRequests();
        auto page = open(c.requested);
        EXPECT_EQ(eventsOf(*page), c.events);
        // The logged switches are compared with the POST requests received, which shows that the
        // signal and the request go together.
        EXPECT_EQ(int(backend.requestsTo("POST", kSwitch).size()), int(c.events.filter(QStringLiteral("switch")).size()));
        const auto listed = backend.requestsTo("GET", kRegistry);
        // An assertion that stops the test, since the next lines index the first request.
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].queryValue(QStringLiteral("page_size")), QStringLiteral("100"));
        EXPECT_EQ(listed[0].queryValue(QStringLiteral("organization_id")), QStringLiteral("o1"));
    }
}

// The same route is given a new answer between steps, first for a second page and then for the
// retry of that page.
TEST_F(PortalStudioEntry, EmptyListShowsTheEmptyTextAndAFailedListTheRetry) {
    workAt(QStringLiteral("f-a"));
    nuvra::testing::Route& registry = backend.on("GET", kRegistry);
    registry.reply(200, facilityList({}));
    auto empty = open(std::nullopt);
    EXPECT_EQ(eventsOf(*empty), QStringList{"empty"});
    EXPECT_EQ(empty->findChild<QLabel*>(QStringLiteral("portalStudioEntryEmpty"))->text(), nuvra::tr("facility_selector_empty"));

    registry.reply(500, Json{{"code", "SERVER_ERROR"}});
    auto failed = open(std::nullopt);
    EXPECT_EQ(eventsOf(*failed), QStringList{"error"});
    EXPECT_EQ(failed->errorLabel()->text(), nuvra::tr("unknownError"));
    registry.reply(200, facilityList({"f-a"}));
    failed->findChild<QAbstractButton*>(QStringLiteral("portalStudioEntryRetry"))->click();
    // The click runs the load up to its first wait, so the flag is up before the event loop runs
    // again.
    EXPECT_TRUE(failed->isLoading());
    // The signal is connected by now, so the retry logs "list". The session is already at f-a,
    // hence no switch.
    EXPECT_EQ(eventsOf(*failed), (QStringList{"list", "studio f-a"}));
}

TEST_F(PortalStudioEntry, ASwitchLandingElsewhereRollsBack) {
    workAt(QStringLiteral("f-a"));
    backend.on("GET", kRegistry).reply(200, facilityList({"f-a", "f-b"}));
    // f-z is not in the list, so the page cannot follow the context there and treats the switch as
    // failed.
    answerSwitches(backend, QStringLiteral("f-z"));
    // At opening there is nothing to go back to: the error shows.
    auto first = open(QStringLiteral("f-b"));
    EXPECT_EQ(eventsOf(*first), (QStringList{"switch f-b", "error"}));
    EXPECT_EQ(first->errorLabel()->text(), nuvra::tr("unknownError"));

    // From the selector, the studio shown before comes back. (The refused
    // switch left the session where the back end put it.)
    workAt(QStringLiteral("f-a"));
    auto page = open(QStringLiteral("f-a"));
    EXPECT_EQ(eventsOf(*page), QStringList{"studio f-a"});
    // A guarded pointer, because the switch deletes this studio; a bare address could be reused by
    // the new one and make the comparison below fail by chance.
    QPointer<FacilityPortalStudioScreen> before = page->studio();
    nuvra::testing::runTask(page->activateFacility(QStringLiteral("f-b")));
    EXPECT_EQ(eventsOf(*page), (QStringList{"switch f-b", "studio f-a"}));
    // The selection was cleared during the switch and is back at the facility held before it.
    EXPECT_EQ(page->selectedFacilityId(), "f-a");
    EXPECT_TRUE(page->error().has_value()) << "kept, but hidden behind the studio";
    EXPECT_NE(page->studio(), before.data()) << "a fresh studio of the facility";
}

// A switch the back end lands on another listed facility: the page follows
// the signed-in context to it and says so.
TEST_F(PortalStudioEntry, ASwitchLandingOnAnotherListedFacilityFollowsTheContext) {
    workAt(QStringLiteral("f-a"));
    backend.on("GET", kRegistry).reply(200, facilityList({"f-a", "f-b", "f-c"}));
    // Every switch lands on f-c, which is listed, unlike the f-z of the rollback test.
    answerSwitches(backend, QStringLiteral("f-c"));
    auto page = open(QStringLiteral("f-a"));
    // The host must exist before the switch, since the notice is shown while activateFacility
    // runs. As a child of the page it is deleted with it.
    new design::NuvraToastHost(page.get());
    EXPECT_EQ(eventsOf(*page), QStringList{"studio f-a"});
    nuvra::testing::runTask(page->activateFacility(QStringLiteral("f-b")));
    EXPECT_EQ(eventsOf(*page), (QStringList{"switch f-b", "studio f-c"}));
    EXPECT_EQ(page->selectedFacilityId(), "f-c");
    // Following the context counts as a success, so no error is left behind the studio.
    EXPECT_FALSE(page->error().has_value());
    EXPECT_EQ(shownToast(page.get()),
              nuvra::tr("facility_switch_landed_elsewhere", {{QStringLiteral("name"), QStringLiteral("Facility f-c")}}));
}

// activateFacility does not compare the chosen id with the one shown, so picking the same facility
// again sends a switch and rebuilds the studio.
TEST_F(PortalStudioEntry, TheSelectorSwitchesAlsoToTheFacilityShown) {
    workAt(QStringLiteral("f-a"));
    backend.on("GET", kRegistry).reply(200, facilityList({"f-a", "f-b"}));
    answerSwitches(backend);
    auto page = open(QStringLiteral("f-a"));
    EXPECT_EQ(eventsOf(*page), QStringList{"studio f-a"});
    QComboBox* choices = page->selector()->dropDown();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->count(), 2);
    // The signal is emitted directly to stand for a user's pick, which activated reports even when
    // the index does not change.
    emit choices->activated(choices->currentIndex());
    // The page queues the switch, so right after the signal it still looks settled. Waiting for
    // the request first keeps eventsOf from returning before the switch has begun.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kSwitch, 1));
    EXPECT_EQ(eventsOf(*page), (QStringList{"switch f-a", "studio f-a"}));
    EXPECT_EQ(backend.requestsTo("POST", kSwitch).back().json()["target_facility_id"], "f-a");

    // The first switch replaced the studio together with its selector, so the earlier drop-down
    // pointer must not be used again.
    choices = page->selector()->dropDown();
    // Index 1 is f-b, the second facility in the order of the list.
    emit choices->activated(1);
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kSwitch, 2));
    // The first switch is still in the log, because open was not called again.
    EXPECT_EQ(eventsOf(*page), (QStringList{"switch f-a", "switch f-b", "studio f-b"}));
    EXPECT_EQ(page->studio()->state().facilityId(), "f-b");
}

// Each language gets the empty, the error and the studio view, with the language set before the
// pages are built so that their texts come out in it.
TEST_F(PortalStudioEntry, ScreenshotsOfEveryView) {
    workAt(QStringLiteral("f-a"));
    nuvra::testing::Route& registry = backend.on("GET", kRegistry);
    nuvra::testing::Route& profile = backend.on("GET", QStringLiteral("/api/v1/public-portals/portals/by-facility/f-a/"));
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        registry.reply(200, facilityList({}));
        auto empty = open(std::nullopt);
        // Called for its wait alone; the picture must not be taken while the progress view still
        // shows.
        eventsOf(*empty);
        nuvra::testing::saveScreenshot(empty.get(), QStringLiteral("portal_studio"), QStringLiteral("entry_empty_") + language);
        registry.reply(500, Json{{"code", "SERVER_ERROR"}});
        auto failed = open(std::nullopt);
        EXPECT_EQ(eventsOf(*failed), QStringList{"error"});
        nuvra::testing::saveScreenshot(failed.get(), QStringLiteral("portal_studio"), QStringLiteral("entry_error_") + language);
        registry.reply(200, facilityList({"f-a", "f-b"}));
        // Holding the portal's answer keeps the studio in its loading view long enough for the
        // picture. The entry page itself is settled by then, since its own list and selection are
        // complete.
        profile.hold();
        auto loading = open(std::nullopt);
        EXPECT_EQ(eventsOf(*loading), QStringList{"studio f-a"});
        // Makes sure the studio's request has arrived and is held before its view is checked.
        ASSERT_TRUE(waitUntil([&] { return profile.heldCount() == 1; }));
        EXPECT_EQ(loading->studio()->shownView(), FacilityPortalStudioScreen::View::loading);
        nuvra::testing::saveScreenshot(loading.get(), QStringLiteral("portal_studio"),
                                       QStringLiteral("studio_loading_") + language);
        // The held answer is released and the page destroyed before the next language, so the
        // second round starts with no request waiting and again counts one.
        profile.release();
        loading.reset();
    }
}

}  // namespace
}  // namespace nuvra::facilities

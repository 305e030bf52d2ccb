/*
 * Checks that the claim card applies only the newest search's answer, for departments and for
 * student records alike. A local back end replies from a script in request order, with chosen
 * answers held back so that an older one arrives after a newer one. Each test starts a slow
 * search, overtakes it with a second search or a department choice, then waits past the delay
 * before looking at the list. The names in the replies tell which answer was applied.
 */
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/student_claim_card.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <QCoro/QCoroTimer>

#include <QTemporaryDir>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

const QString kRoot = QStringLiteral("/api/v1/education/attendance/students/claim/");

Json successEnvelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// One department under a fixed id, so only the name shows which reply it came from. Search claims
// are allowed, which puts the card on the "search" path once it is chosen.
Json departments(const char* name) {
    return successEnvelope(
        {{"departments", Json::array({{{"facility_id", "f-1"}, {"facility_name", name}, {"allow_search_claim", true}}})}});
}

// The single entry also exposes merging: if two answers were both applied by appending, the list
// would hold two students instead of one.
Json candidates(const char* name) {
    return successEnvelope(
        {{"students", Json::array({{{"student_id", "s-1"}, {"student_number", "CE1"}, {"full_name", name}}})}});
}

// The claim card over a scripted back end whose first search answers late.
class StudentClaimSearchTest : public EducationWidgetTest {
protected:
    // The back end must be started first, because its base URL goes into the client's
    // configuration. The reply registered at the end has to be in place before a test builds a
    // card.
    void SetUp() override {
        backend.start();
        auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = QStringLiteral("tok");
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(backend.baseUrl());
        options.session = session;
        runtime =
            runTask(StudentRuntime::ensureFor({&keychain, &SystemClock::instance(), appData.path(), QStringLiteral("tenant-1"),
                                               QStringLiteral("user-1"), PlatformApiClient(std::move(options))}));
        // Reports the user as not linked, so the card goes on to load departments instead of
        // handing the account back.
        backend.on(QStringLiteral("GET"), kRoot + QStringLiteral("request/")).reply(200, successEnvelope({{"linked", false}}));
    }
    void TearDown() override {
        StudentRuntime::drop();
        EducationWidgetTest::TearDown();
    }
    // Keeps the event loop running for the given time, so delayed replies can still arrive; a
    // blocking sleep would hold them up. The temporary lambda lives until runTask returns, which
    // keeps its captured `ms` valid across the co_await.
    static void drain(int ms) {
        runTask([ms]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(ms)); }());
    }
    // Waiting for the first load uses up the first scripted directory reply. EXPECT is used
    // because an ASSERT cannot return from a function that has a result.
    std::unique_ptr<StudentClaimCard> readyCard() {
        auto card = std::make_unique<StudentClaimCard>(runtime->bundles, StudentClaimCard::ClaimAction{}, [] {});
        EXPECT_TRUE(waitUntil([&] { return !card->isLoadingDepartments(); }, std::chrono::seconds(10)));
        return card;
    }

    nuvra::testing::TestBackend backend;
    // Handed to the runtime by address. It is declared before `runtime`, so the fixture's own
    // reference to the runtime is released first.
    MemorySecureStore keychain;
    QTemporaryDir appData;
    std::shared_ptr<StudentRuntime> runtime;
};

TEST_F(StudentClaimSearchTest, ALateDirectoryAnswerIsDropped) {
    // Replies are used in order: "first" for the card's own load, "older" 400 ms late for the
    // search on "ol", and "newest" at once for the search on "new".
    backend.on(QStringLiteral("GET"), kRoot + QStringLiteral("directory/"))
        .replySequence({ScriptedResponse::json(200, departments("first")),
                        ScriptedResponse::json(200, departments("older")).withDelay(400),
                        ScriptedResponse::json(200, departments("newest"))});
    auto card = readyCard();
    // Started but not awaited, so its request goes out before the newer one. The task is kept in a
    // variable while it is still pending.
    auto older = card->searchDirectory(QStringLiteral("ol"));
    runTask(card->searchDirectory(QStringLiteral("new")), std::chrono::seconds(10));
    // 700 ms outlasts the 400 ms delay, so "older" has had time to arrive. Checking earlier would
    // pass even if a late answer overwrote the list.
    drain(700);
    ASSERT_EQ(card->departments().size(), 1);
    EXPECT_EQ(card->departments().first().facilityName, QStringLiteral("newest"));
    EXPECT_FALSE(card->isLoadingDepartments());
}

TEST_F(StudentClaimSearchTest, ALateRecordAnswerIsDroppedAlsoAfterADepartmentChange) {
    backend.on(QStringLiteral("GET"), kRoot + QStringLiteral("directory/")).reply(200, departments("dept"));
    // The third reply is also slow, so the department can be chosen again while that search is
    // still pending.
    backend.on(QStringLiteral("GET"), kRoot + QStringLiteral("search/"))
        .replySequence({ScriptedResponse::json(200, candidates("older")).withDelay(400),
                        ScriptedResponse::json(200, candidates("newest")),
                        ScriptedResponse::json(200, candidates("other department")).withDelay(400)});
    auto card = readyCard();
    ASSERT_FALSE(card->departments().isEmpty());
    card->chooseDepartment(card->departments().first());
    auto older = card->searchRecords(QStringLiteral("ol"));
    runTask(card->searchRecords(QStringLiteral("new")), std::chrono::seconds(10));
    drain(700);
    ASSERT_EQ(card->candidates().size(), 1);
    EXPECT_EQ(card->candidates().first().fullName, QStringLiteral("newest"));

    // Choosing the department again drops the answer still on its way.
    auto late = card->searchRecords(QStringLiteral("late"));
    // Even the same department counts as a new choice: it clears the "newest" candidate already
    // shown and makes the pending answer stale.
    card->chooseDepartment(card->departments().first());
    drain(700);
    // Three requests prove that the last search really went out, so the empty list comes from
    // dropping its answer and not from a search that never ran.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kRoot + QStringLiteral("search/")).size(), 3u);
    EXPECT_TRUE(card->candidates().isEmpty());
}

}  // namespace
}  // namespace nuvra::attendance

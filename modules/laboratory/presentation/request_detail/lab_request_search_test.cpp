/*
 * Runs the search through ApiLabRequestRepository against a scripted backend, so both the calls
 * sent and the answers read are checked. Each test registers replies by method and path, calls
 * find, then looks at the result and at the recorded calls. The record lasts across several find
 * calls in one test, so the later counts are totals.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_search.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::paths::kRequests;
const QString kMine = kRequests + QStringLiteral("my-requests/");
// Has the shape of a UUID, which is what makes the search try the detail call first.
const char kUuid[] = "6f1c2a10-0000-4000-8000-000000073001";

// Holds just the two fields that labRequestMatchesKey compares.
Json request(const char* id, const char* number) { return Json{{"id", id}, {"request_number", number}}; }

class LabRequestSearchTest : public test::LabBackendTest {
protected:
    // The task refers to the local repository, so it has to finish before this function returns;
    // runTask hands back the finished result. The default user id is not empty, so the third step
    // can run.
    LabRequestSearchResult find(const QString& key, const QString& userId = QStringLiteral("u-1")) {
        ApiLabRequestRepository repository(test::clientFor(backend));
        return testing::runTask(findLabRequest(repository, key, {QStringLiteral("fac-1"), QStringLiteral("ten-1"), userId}));
    }
};

TEST_F(LabRequestSearchTest, UuidThenListThenMyRequests) {
    const QString detail = kRequests + QString::fromLatin1(kUuid) + QLatin1Char('/');
    backend.on("GET", detail).reply(404, test::errorBody("NOT_FOUND", "No such request"));
    // The list answers with a different record, which must be passed over for the search to go on.
    backend.on("GET", kRequests).reply(200, test::envelope(Json::array({request("other", "LAB-9")})));
    // The match is second, so taking the first entry would give LAB-1 and fail the test.
    backend.on("GET", kMine).reply(200, test::envelope(Json::array({request("x", "LAB-1"), request(kUuid, "LAB-7")})));

    // Blanks around the key are gone before every call and comparison.
    const LabRequestSearchResult found = find(QStringLiteral("  ") + QString::fromLatin1(kUuid) + QStringLiteral(" "));
    ASSERT_TRUE(found.request);
    // LAB-7 appears only in the my-requests reply, which proves the third step supplied it.
    EXPECT_EQ(found.request->requestNumber, QStringLiteral("LAB-7"));
    // The 404 from the detail call was met on the way and must not count as a failure.
    EXPECT_FALSE(found.anyCallFailed);
    ASSERT_EQ(backend.requestsTo("GET", detail).size(), 1u);
    const auto listed = backend.requestsTo("GET", kRequests);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().queryValue("search"), QString::fromLatin1(kUuid));
    EXPECT_EQ(listed.front().header("x-tenant-id"), "ten-1");
}

TEST_F(LabRequestSearchTest, NumberMatchesIgnoringCaseAndNeverTakesAnotherRecord) {
    backend.on("GET", kRequests)
        .reply(200, test::envelope(Json::array({request("a", "LAB-2026-0001"), request("b", "LAB-2026-0002")})));
    backend.on("GET", kMine).reply(200, test::envelope(Json::array({request("c", "LAB-2026-0003")})));

    const LabRequestSearchResult lower = find(QStringLiteral("lab-2026-0002"));
    ASSERT_TRUE(lower.request);
    // Record "b" is second in the list, so it was chosen by its number and not by its position.
    EXPECT_EQ(lower.request->id, QStringLiteral("b"));
    // Not a UUID: no detail call.
    EXPECT_TRUE(backend.requestsTo("GET", kRequests + QStringLiteral("lab-2026-0002/")).empty());

    // The list answered, but with other requests: the first is not opened.
    const LabRequestSearchResult none = find(QStringLiteral("LAB-2026-0099"));
    EXPECT_FALSE(none.request);
    EXPECT_FALSE(none.anyCallFailed);
    // One call over both searches: the first ended at the list, and only the second went on to the
    // user's requests.
    EXPECT_EQ(backend.requestsTo("GET", kMine).size(), 1u);

    // Without a user the user's own requests are not read.
    find(QStringLiteral("LAB-2026-0099"), QString());
    // The total is still one, so this third search added no call.
    EXPECT_EQ(backend.requestsTo("GET", kMine).size(), 1u);
}

TEST_F(LabRequestSearchTest, NotFoundIsNoFailureButOtherErrorsAre) {
    const QString detail = kRequests + QString::fromLatin1(kUuid) + QLatin1Char('/');
    backend.on("GET", detail).reply(404, test::errorBody("NOT_FOUND", "No such request"));
    backend.on("GET", kRequests).reply(200, test::envelope(Json::array()));
    backend.on("GET", kMine).reply(200, test::envelope(Json::array({request("x", "LAB-1")})));
    // All three steps miss: a 404, an empty list and a list without the key.
    const LabRequestSearchResult notFound = find(QString::fromLatin1(kUuid));
    EXPECT_FALSE(notFound.request);
    EXPECT_FALSE(notFound.anyCallFailed);

    // From here the list call fails, while the other two paths keep their replies. The flag can
    // therefore come only from this 500.
    backend.on("GET", kRequests).reply(500, test::errorBody("SERVER_ERROR", "boom"));
    const LabRequestSearchResult failed = find(QString::fromLatin1(kUuid));
    EXPECT_FALSE(failed.request);
    EXPECT_TRUE(failed.anyCallFailed);
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Checks the facility service against canned HTTP answers from a test back end, including the
 * requests it sends and how it treats errors. The fixture starts the back end, and service()
 * builds a service on its address with a refresher that counts its calls. Tests register an answer
 * for a method and path, run the call to its end, then look at the result or the last request.
 */
#include "modules/facilities/services/facility_service.h"

#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "platform/common/error_text.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kRegistry;

using testing::runTask;

// Counts before failing, so a refresh that throws is still seen as attempted. As a coroutine it
// keeps the exception in its task, which surfaces when createFacility() awaits it.
QCoro::Task<> countRefresh(int* calls, bool fail) {
    ++*calls;
    if (fail) throw GenericError(QStringLiteral("context down"));
    co_return;
}

class FacilityServiceTest : public ::testing::Test {
protected:
    // The address is read in service(), so the back end has to be started before any test body
    // runs.
    void SetUp() override { backend.start(); }

    FacilityService service() {
        return FacilityService(testing::clientOn(backend.baseUrl()),
                               [this] { return countRefresh(&refreshCalls, refreshFails); });
    }

    testing::TestBackend backend;
    int refreshCalls = 0;
    bool refreshFails = false;
};

TEST_F(FacilityServiceTest, LoadGivesTheRegistryPageWithItsFlags) {
    struct Case {
        int page;
        int totalPages;
        bool hasNext;
        bool hasPrevious;
    };
    const FacilityService facilities = service();
    // First, middle, last and only page: the four combinations of the two flags.
    for (const Case c : {Case{1, 3, true, false}, Case{2, 3, true, true}, Case{3, 3, false, true}, Case{1, 1, false, false}}) {
        // Registered again on each round, and the newest answer has to win for the page check to
        // hold. The count of 25 beside a single result shows that totalCount is taken from the
        // answer, not from the items.
        backend.on("GET", kRegistry)
            .reply(200,
                   envelope({{"results", {{{"id", "f1"}}}}, {"count", 25}, {"page", c.page}, {"total_pages", c.totalPages}}));
        FacilityFilter filter = FacilityFilter::firstPage(10);
        filter.page = c.page;
        const RegistryResult<FacilityDTO> result = runTask(facilities.load(filter));
        EXPECT_EQ(result.page, c.page);
        EXPECT_EQ(result.totalCount, 25);
        EXPECT_EQ(result.items.size(), 1u);
        EXPECT_EQ(result.hasNext, c.hasNext) << c.page;
        EXPECT_EQ(result.hasPrevious, c.hasPrevious) << c.page;
    }
}

TEST_F(FacilityServiceTest, EveryCallReachesItsEndpoint) {
    const FacilityService facilities = service();
    backend.on("GET", kRegistry + "f1/").reply(200, envelope({{"id", "f1"}, {"name", "Lab"}}));
    backend.on("GET", "/api/v1/facilities/facility_types/").reply(200, envelope({{{"id", "LAB"}, {"name", "Lab"}}}));
    backend.on("GET", "/api/v1/facilities/categories/").reply(200, envelope({{{"name", "General"}}}));
    backend.on("GET", "/api/v1/facilities/stats/").reply(200, envelope({{"total_facilities", 2}}));
    backend.on("POST", kRegistry + "bulk-actions/").reply(200, envelope(nullptr));
    // Shares its path with the GET above; the method tells them apart.
    backend.on("PATCH", kRegistry + "f1/").reply(200, envelope({{"id", "f1"}, {"name", "Renamed"}}));

    const std::optional<FacilityDTO> lab = runTask(facilities.getFacility("f1"));
    ASSERT_TRUE(lab);
    EXPECT_EQ(runTask(facilities.getFacilityTypes()).at(0).id, "LAB");
    EXPECT_EQ(runTask(facilities.getCategories()).at(0).name, "General");
    EXPECT_EQ(runTask(facilities.getStats()).totalFacilities, 2);
    runTask(facilities.performBulkAction("DEACTIVATE", {"f1"}));
    // Has to follow its call directly, since the next request takes its place as the last one.
    EXPECT_EQ(backend.lastRequest().json()["ids"], Json::array({"f1"}));
    EXPECT_EQ(runTask(facilities.updateFacility(lab->copyWith({.name = QStringLiteral("Renamed")}))).name, "Renamed");
    // The body holds the changed name alone, so an update sends the difference from the record
    // that was read, not the whole record.
    EXPECT_EQ(backend.lastRequest().json(), Json({{"name", "Renamed"}}));

    // Replaces the earlier 200 for the same path, so the same call now has to throw.
    backend.on("GET", "/api/v1/facilities/stats/").reply(403, Json{{"detail", "no"}});
    EXPECT_THROW(runTask(facilities.getStats()), NuvraApiException);
}

// The counter runs 1, 2, 2: a good refresh, a failed one that still returns the new facility, and
// a refused creation that never reaches the refresher.
TEST_F(FacilityServiceTest, CreationRefreshesTheContextAndIgnoresItsFailure) {
    const FacilityService facilities = service();
    backend.on("POST", kRegistry).reply(201, envelope({{"id", "n1"}, {"name", "New"}}));
    const CreateFacilityCommand command{"N-1", "New", "LAB", "GENERAL", std::nullopt};
    EXPECT_EQ(runTask(facilities.createFacility(command)).id, "n1");
    EXPECT_EQ(refreshCalls, 1);
    refreshFails = true;
    EXPECT_EQ(runTask(facilities.createFacility(command)).id, "n1");
    EXPECT_EQ(refreshCalls, 2);

    backend.on("POST", kRegistry).reply(400, Json{{"detail", "bad"}});
    EXPECT_THROW(runTask(facilities.createFacility(command)), NuvraApiException);
    EXPECT_EQ(refreshCalls, 2);
}

}  // namespace
}  // namespace nuvra

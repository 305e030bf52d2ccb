/*
 * Runs the read repository, the write repository and the lookup client against a test backend and
 * checks both sides of each exchange. A test sets the answer for a method and path with
 * backend.on().reply(), runs the coroutine to its end with runTask, then inspects the parsed
 * result, the thrown error or the last recorded request. Setting an answer again for the same
 * route replaces what the next call gets, so one test can step through several payloads, and one
 * answer can serve more than one call. Payloads travel inside the envelope's "data" member;
 * failures are sent without it.
 */
#include "modules/facilities/infrastructure/api_facility_read_repository.h"
#include "modules/facilities/infrastructure/api_facility_write_repository.h"
#include "modules/facilities/infrastructure/facility_api_client.h"
#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "modules/facilities/models/facility_json.h"
#include "platform/common/api_path.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kRegistry;

using testing::runTask;

// Every test gets its own backend and clients, so routes and request counts start fresh.
class FacilityRepositories : public ::testing::Test {
protected:
    testing::TestBackend backend;
    // Members are initialized in declaration order, so this has to stay between backend and
    // client: the server is started before baseUrl() is read. The comma expression is there only
    // to run start() inside an initializer.
    const bool started = (backend.start(), true);
    PlatformApiClient client = testing::clientOn(backend.baseUrl());
    ApiFacilityReadRepository reader{client};
    ApiFacilityWriteRepository writer{client};
};

TEST_F(FacilityRepositories, ListSendsTheFilterAndReadsEveryPageShape) {
    FacilityFilter filter = FacilityFilter::firstPage(10);
    // The status is trimmed and upper-cased on its way into the query, so " active " is sent as
    // status=ACTIVE, while a search of blanks is left out altogether.
    filter.status = QStringLiteral(" active ");
    filter.search = QStringLiteral("  ");
    filter.ordering = QStringLiteral("-name");
    // The paged shape: the counters come from the answer, so the total is 12 although only two
    // items are on this page.
    backend.on("GET", kRegistry)
        .reply(200, envelope({{"results", {{{"id", "f1"}}, {{"id", "f2"}}}}, {"count", 12}, {"page", 1}, {"total_pages", 2}}));
    const auto page = runTask(reader.fetchFacilities(filter));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("page=1&page_size=10&status=ACTIVE&ordering=-name"));
    EXPECT_EQ(backend.lastRequest().header("authorization"), QByteArray("Bearer tok-1"));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[1].id, "f2");
    EXPECT_EQ(page.totalCount, 12);
    EXPECT_EQ(page.totalPages, 2);

    // Asking for page 4 shows which values a bare list takes from the filter. It has no counters,
    // so the total is its length, 3, page and page size repeat the filter's 4 and 10, and there is
    // one page.
    filter.page = 4;
    backend.on("GET", kRegistry).reply(200, envelope({{{"id", "a"}}, {{"id", "b"}}, {{"id", "c"}}}));
    const auto bare = runTask(reader.fetchFacilities(filter));
    EXPECT_EQ(bare.items.size(), 3u);
    EXPECT_EQ(bare.totalCount, 3);
    EXPECT_EQ(bare.page, 4);
    EXPECT_EQ(bare.pageSize, 10);
    EXPECT_EQ(bare.totalPages, 1);

    // Data that is neither an object nor a list reads as an empty page, not as an error. The page
    // number is then 1, not the 4 that was asked for, while the page size still follows the
    // filter.
    backend.on("GET", kRegistry).reply(200, envelope("nothing"));
    const auto text = runTask(reader.fetchFacilities(filter));
    EXPECT_TRUE(text.items.empty());
    EXPECT_EQ(text.totalCount, 0);
    EXPECT_EQ(text.page, 1);
    EXPECT_EQ(text.pageSize, 10);
    EXPECT_EQ(text.totalPages, 1);

    // A failed HTTP status is not softened into an empty page; it reaches the caller as an
    // exception.
    backend.on("GET", kRegistry).reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(reader.fetchFacilities(filter)), NuvraApiException);
}

TEST_F(FacilityRepositories, DetailGivesNoneForNullAndFailsOnAnotherKind) {
    // The space in the id is percent-encoded, so "f 1" must arrive at the route ending in f%201/.
    backend.on("GET", kRegistry + "f%201/").reply(200, envelope({{"id", "f 1"}, {"name", "Lab"}}));
    EXPECT_EQ(runTask(reader.getFacilityById("f 1"))->name, "Lab");
    // Null data means there is no such facility and gives an empty optional. Data of another kind,
    // such as the list below, is an error, so callers can tell the two apart.
    backend.on("GET", kRegistry + "f2/").reply(200, envelope(nullptr));
    EXPECT_FALSE(runTask(reader.getFacilityById("f2")));
    backend.on("GET", kRegistry + "f3/").reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(reader.getFacilityById("f3")), FacilityRecordError);
    // An empty id cannot form a path segment and fails with its own error type, distinct from a
    // bad record.
    EXPECT_THROW(runTask(reader.getFacilityById("")), InvalidPathSegment);
}

TEST_F(FacilityRepositories, TypesAndCategoriesAreReadStrictly) {
    const QString types = QStringLiteral("/api/v1/facilities/facility_types/");
    // The id may come from "type_code" or from "code": the first entry becomes LAB, the second
    // CLN. The second also shows that a name is not required.
    backend.on("GET", types)
        .reply(200, envelope({{{"type_code", "LAB"}, {"name", "Laboratory"}, {"is_system_default", true}}, {{"code", "CLN"}}}));
    const auto list = runTask(reader.fetchFacilityTypes());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "LAB");
    EXPECT_EQ(list[0].name, "Laboratory");
    EXPECT_EQ(list[1].id, "CLN");
    // Null stands for no types here; it is not treated as a malformed answer.
    backend.on("GET", types).reply(200, envelope(nullptr));
    EXPECT_TRUE(runTask(reader.fetchFacilityTypes()).empty());
    // One wrong kind at each level: a numeric name, an entry that is no object, an object in place
    // of the list, and text in place of a boolean. A single bad entry fails the whole call instead
    // of being dropped.
    for (const Json& bad : {Json::parse(R"([{"name": 3}])"), Json::parse(R"(["LAB"])"), Json::parse(R"({"id": "x"})"),
                            Json::parse(R"([{"is_system_default": "yes"}])")}) {
        backend.on("GET", types).reply(200, envelope(bad));
        EXPECT_THROW(runTask(reader.fetchFacilityTypes()), FacilityRecordError) << bad.dump();
    }

    const QString categories = QStringLiteral("/api/v1/facilities/categories/");
    // A count sent as 4.0 is accepted and read as the integer 4, but the same count as the text
    // "4" is refused further down.
    backend.on("GET", categories)
        .reply(200, envelope({{{"id", "c1"}, {"name", "General"}, {"facilities_count", 4.0}, {"description", "All"}}}));
    const auto cats = runTask(reader.fetchCategories());
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].facilitiesCount, 4);
    EXPECT_EQ(cats[0].description, "All");
    backend.on("GET", categories).reply(200, envelope({{{"facilities_count", "4"}}}));
    EXPECT_THROW(runTask(reader.fetchCategories()), FacilityRecordError);
}

TEST_F(FacilityRepositories, StatsNeedAnObjectWithNumbers) {
    const QString stats = QStringLiteral("/api/v1/facilities/stats/");
    // The recent facilities are full records nested in the stats, so their fields are parsed too,
    // as the status check shows.
    backend.on("GET", stats)
        .reply(200, envelope({{"total_facilities", 3},
                              {"active_facilities", 2},
                              {"pending_facilities", 1},
                              {"total_assigned_users", 9},
                              {"recent_facilities", {{{"id", "f1"}, {"status", "PENDING"}}}}}));
    const FacilityStatsDTO s = runTask(reader.fetchFacilityStats());
    EXPECT_EQ(s.totalFacilities, 3);
    EXPECT_EQ(s.totalAssignedUsers, 9);
    ASSERT_EQ(s.recentFacilities.size(), 1u);
    EXPECT_EQ(s.recentFacilities[0].status, "PENDING");
    // Unlike the type list, an empty list is no valid answer here, because stats must be an
    // object. The other cases put text where a number belongs, text where a list belongs, and a
    // number where a facility record belongs.
    for (const Json& bad : {Json::array(), Json{{"total_facilities", "3"}}, Json{{"recent_facilities", "none"}},
                            Json{{"recent_facilities", {1}}}}) {
        backend.on("GET", stats).reply(200, envelope(bad));
        EXPECT_THROW(runTask(reader.fetchFacilityStats()), FacilityRecordError) << bad.dump();
    }
}

TEST_F(FacilityRepositories, UpdateSendsOnlyChangesAndNothingWhenUnchanged) {
    // Starting from parsed JSON matters: the update is worked out against what was read, including
    // identifier_json members such as tax_no.
    const FacilityDTO read =
        FacilityDTO::fromJson(Json::parse(R"({"id": "f1", "name": "Old", "identifier_json": {"city": "Erbil", "tax_no": "9"}})"));
    // With nothing changed the facility comes back without a request, which the count of 0
    // confirms; no PATCH route is set up at this point.
    EXPECT_EQ(runTask(writer.updateFacility(read)).name, "Old");
    EXPECT_EQ(backend.requestCount(), 0);

    // The answer, not the edited copy, is what the caller gets back.
    backend.on("PATCH", kRegistry + "f1/").reply(200, envelope({{"id", "f1"}, {"name", "New"}, {"city", "Duhok"}}));
    const FacilityDTO saved =
        runTask(writer.updateFacility(read.copyWith({.name = QStringLiteral("New"), .city = QStringLiteral("Duhok")})));
    EXPECT_EQ(saved.city, "Duhok");
    // The body holds the changed fields and no id. The city is also written into identifier_json,
    // which is sent whole so that tax_no survives: Erbil becomes Duhok in both places and "9"
    // stays.
    EXPECT_EQ(backend.lastRequest().json(),
              Json::parse(R"({"name": "New", "city": "Duhok", "identifier_json": {"city": "Duhok", "tax_no": "9"}})"));
}

TEST_F(FacilityRepositories, BulkActionsAndCreationSendTheirBodies) {
    // The action name and the ids are passed on as given, with the ids in their order.
    backend.on("POST", kRegistry + "bulk-actions/").reply(200, envelope({{"updated", 2}}));
    runTask(writer.performBulkAction("DEACTIVATE", {"f1", "f2"}));
    EXPECT_EQ(backend.lastRequest().json(), Json::parse(R"({"action": "DEACTIVATE", "ids": ["f1", "f2"]})"));

    backend.on("POST", kRegistry).reply(201, envelope({{"id", "new"}, {"facility_code", "N-1"}}));
    // The organization is left null, so the expected body below has no "organization_id" member at
    // all, rather than an empty one.
    CreateFacilityCommand command{"N-1", "New", "LAB", "GENERAL", QString(), "Ministry"};
    EXPECT_EQ(runTask(writer.createFacility(command)).code, "N-1");
    EXPECT_EQ(
        backend.lastRequest().json(),
        Json::parse(
            R"({"facility_code": "N-1", "name": "New", "facility_type_id": "LAB", "category": "GENERAL", "owner": "Ministry"})"));
    // Once an organization is set, the same command sends it. The route set up above answers this
    // second call as well.
    command.organizationId = QStringLiteral("o1");
    runTask(writer.createFacility(command));
    EXPECT_EQ(backend.lastRequest().json()["organization_id"], "o1");
}

// This client is stricter than the read repository: the bare list and the null record that the
// repository accepts are errors here.
TEST_F(FacilityRepositories, TheLookupClientNeedsObjectsOfTheRightKinds) {
    FacilityApiClient api(client);
    backend.on("GET", kRegistry).reply(200, envelope({{"results", {{{"id", "f1"}, {"is_active", true}}}}, {"count", 1}}));
    // Only the search is set, so the expected query also pins the defaults: newest first, page 1,
    // 20 per page.
    FacilityFilterDTO filter;
    filter.search = QStringLiteral("lab");
    const auto page = runTask(api.listFacilities(filter));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("search=lab&ordering=-created_at&page=1&page_size=20"));
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].id, "f1");

    // A numeric id must fail, but the test leaves the exception type open; the wrong outer shape
    // below has to be a FacilityRecordError.
    backend.on("GET", kRegistry).reply(200, envelope({{"results", {{{"id", 1}}}}}));
    EXPECT_THROW(runTask(api.listFacilities(filter)), std::exception);
    backend.on("GET", kRegistry).reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(api.listFacilities(filter)), FacilityRecordError);

    backend.on("GET", kRegistry + "f1/").reply(200, envelope({{"id", "f1"}, {"name", "Lab"}}));
    EXPECT_EQ(runTask(api.getFacility("f1")).name, "Lab");
    // getFacility returns a plain record and has no way to say "none", so null data has to throw.
    backend.on("GET", kRegistry + "f2/").reply(200, envelope(nullptr));
    EXPECT_THROW(runTask(api.getFacility("f2")), FacilityRecordError);
}

}  // namespace
}  // namespace nuvra

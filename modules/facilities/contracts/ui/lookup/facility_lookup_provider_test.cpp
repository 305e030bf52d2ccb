/*
 * Checks the facility lookup provider over real requests to a local test backend, and the lookup
 * item on its own. The fixture starts the backend and points the provider's client at it. A test
 * then registers an answer for a path, runs the provider's task to its end with runTask, and looks
 * at the returned value or at the last request the backend saw. The item's test at the end needs
 * no backend.
 */
#include "modules/facilities/contracts/ui/lookup/facility_lookup_provider.h"

#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kRegistry;

using design::NuvraLookupQuery;
using design::NuvraLookupScope;
using testing::runTask;

class FacilityLookup : public ::testing::Test {
protected:
    // An empty page is the standing answer, enough for tests that look only at the query sent.
    // Tests that care about the content register their own answer for the same path.
    void SetUp() override { backend.on("GET", kRegistry).reply(200, envelope({{"results", Json::array()}, {"count", 0}})); }

    // Gives the raw query, so a comparison also catches a changed parameter order and a parameter
    // that should have been left out.
    QString querySent(NuvraLookupQuery query) {
        runTask(provider.search(std::move(query)));
        return backend.lastRequest().rawQuery;
    }

    testing::TestBackend backend;
    // Members are initialised in the order they are declared, so this starts the backend before
    // the provider below asks for its base URL. The comma expression only turns that call into an
    // initialiser.
    const bool started = (backend.start(), true);
    FacilityLookupProvider provider{FacilityApiClient(testing::clientOn(backend.baseUrl()))};
};

TEST_F(FacilityLookup, ScopesAndFiltersTable) {
    struct Case {
        const char* name;
        NuvraLookupQuery query;
        const char* rawQuery;
    };
    const QVariantMap facilityOnly{{"facility_id", "p1"}};
    // The second case asks for page 3 with 50 rows and still expects page=1 and page_size=20,
    // because search ignores the paging of the query.
    const Case cases[] = {
        {"blank text", {"  ", std::nullopt, 1, 20, {}}, "ordering=-created_at&page=1&page_size=20"},
        {"text trimmed", {" lab ", std::nullopt, 3, 50, {}}, "search=lab&ordering=-created_at&page=1&page_size=20"},
        {"facility scope takes facility_id",
         {"", NuvraLookupScope::facility, 1, 20, facilityOnly},
         "parent_facility_id=p1&ordering=-created_at&page=1&page_size=20"},
        {"organization scope ignores facility_id",
         {"", NuvraLookupScope::organization, 1, 20, facilityOnly},
         "ordering=-created_at&page=1&page_size=20"},
        {"parent wins in the facility scope",
         {"", NuvraLookupScope::facility, 1, 20, {{"facility_id", "p1"}, {"parent_facility_id", "p2"}}},
         "parent_facility_id=p2&ordering=-created_at&page=1&page_size=20"},
        {"organization in any scope",
         {"", NuvraLookupScope::unit, 1, 20, {{"organization_id", "o1"}, {"category", "LAB"}, {"status", "ACTIVE"}}},
         "organization_id=o1&category=LAB&status=ACTIVE&ordering=-created_at&page=1&page_size=20"},
    };
    for (const Case& c : cases) EXPECT_EQ(querySent(c.query), QString::fromUtf8(c.rawQuery)) << c.name;
}

TEST_F(FacilityLookup, AnswersBecomeItemsWithTotalAndMore) {
    Json items = Json::array();
    for (int i = 0; i < 20; ++i) {
        items.push_back({{"id", "f" + std::to_string(i)}, {"name", "Facility"}, {"organization_name", "Org"}});
    }
    // 20 items of 45 on page 1 of 3 mean that more can follow. The items carry neither category
    // nor status, so the checks below also fix the defaults, "GENERAL" and active.
    backend.on("GET", kRegistry).reply(200, envelope({{"results", items}, {"count", 45}, {"page", 1}, {"total_pages", 3}}));
    const auto page = runTask(provider.search(NuvraLookupQuery{}));
    ASSERT_EQ(page.items.size(), 20u);
    EXPECT_EQ(page.total, 45);
    EXPECT_TRUE(page.hasMore);
    EXPECT_EQ(page.items[3].uuid, "f3");
    EXPECT_EQ(page.items[3].organizationName, QStringLiteral("Org"));
    EXPECT_EQ(page.items[3].category, "GENERAL");
    EXPECT_TRUE(page.items[3].isActive);

    // A numeric id cannot be read as an item, and search passes that failure on, whereas
    // resolveById turns the same kind of record into none.
    backend.on("GET", kRegistry).reply(200, envelope({{"results", {{{"id", 7}}}}}));
    EXPECT_THROW(runTask(provider.search(NuvraLookupQuery{})), std::exception);
}

TEST_F(FacilityLookup, ResolveTrimsAndGivesNoneOnBlankOrFailure) {
    backend.on("GET", kRegistry + "f1/").reply(200, envelope({{"id", "f1"}, {"facility_code", "F-1"}, {"name", "Lab"}}));
    const auto found = runTask(provider.resolveById("  f1 "));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->facilityCode, "F-1");
    EXPECT_EQ(backend.lastRequest().path, kRegistry + "f1/");

    const int before = backend.requestCount();
    EXPECT_FALSE(runTask(provider.resolveById("   ")));
    EXPECT_EQ(backend.requestCount(), before);

    // No answer is registered for this id. The path check proves that a request went out, so the
    // none comes from the failure and not from the shortcut for blank ids.
    EXPECT_FALSE(runTask(provider.resolveById("unknown")));
    EXPECT_EQ(backend.lastRequest().path, kRegistry + "unknown/");
    backend.on("GET", kRegistry + "bad/").reply(200, envelope({{"id", 3}}));
    EXPECT_FALSE(runTask(provider.resolveById("bad")));
}

TEST(FacilityLookupItem, EqualByUuidAndWritesOptionalKeysOnlyWhenSet) {
    FacilityLookupItem a{"u1", "C", "One", std::nullopt, std::nullopt, "GENERAL", true};
    FacilityLookupItem b{"u1", "D", "Two", QStringLiteral("Org"), QStringLiteral("o1"), "LAB", false};
    EXPECT_EQ(a, b);
    b.uuid = QStringLiteral("u2");
    EXPECT_FALSE(a == b);
    std::vector<std::string> keys;
    const Json written = a.toJson();
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    // The expected order is not alphabetical, so this also relies on Json keeping its keys in
    // insertion order.
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "facility_code", "name", "category", "is_active"}));
    EXPECT_EQ(b.toJson()["organization_id"], "o1");
    EXPECT_EQ(b.toJson()["is_active"], false);
}

}  // namespace
}  // namespace nuvra

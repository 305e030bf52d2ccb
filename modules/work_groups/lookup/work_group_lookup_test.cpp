/*
 * Tests the lookup in three layers: the pure mapping from query and context to a listing, the
 * texts of the presentation adapter, and real provider calls against a local test backend. The
 * first two need no network. The backend tests use a fixture that starts the server first and then
 * builds providers with a fixed context, so the identity runtime plays no part.
 */
#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"
#include "modules/work_groups/lookup/work_group_lookup_presentation_adapter.h"
#include "modules/work_groups/lookup/work_group_lookup_provider.h"

#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using design::NuvraLookupQuery;
using design::NuvraLookupScope;
using nuvra::testing::clientOn;
using nuvra::testing::runTask;

// Runs a table of filters, scopes and contexts through the listing rules, then checks that a
// wrongly typed filter throws.
TEST(WorkGroupLookupTest, ListingScopesTheTenantAndFacility) {
    struct Case {
        const char* name;
        QVariantMap filters;
        std::optional<NuvraLookupScope> scope;
        WorkGroupLookupContext context;
        QString text;
        QString tenant;
        std::optional<QString> facility;
        std::optional<QString> search;
    };
    // The signed-in context that most rows share; an expected "ten-1" or "fac-lab" therefore came
    // from the context and not from a filter.
    const WorkGroupLookupContext lab{QStringLiteral("ten-1"), QStringLiteral("fac-lab")};
    const Case cases[] = {
        {"filters win",
         {{"tenant_id", "ten-9"}, {"facility_id", "fac-9"}},
         std::nullopt,
         lab,
         " night ",
         "ten-9",
         "fac-9",
         "night"},
        {"tenant-main falls back to the context",
         {{"tenant_id", "tenant-main"}},
         std::nullopt,
         lab,
         "",
         "ten-1",
         "fac-lab",
         std::nullopt},
        {"fac-main with organization scope searches the tenant",
         {{"facility_id", "fac-main"}},
         NuvraLookupScope::organization,
         lab,
         "   ",
         "ten-1",
         std::nullopt,
         std::nullopt},
        {"facility scope takes the context facility", {}, NuvraLookupScope::facility, lab, "", "ten-1", "fac-lab", std::nullopt},
        {"a fac-main prefixed context is no facility",
         {},
         std::nullopt,
         {QStringLiteral("ten-1"), QStringLiteral("fac-main-01")},
         "",
         "ten-1",
         std::nullopt,
         std::nullopt},
        {"no context", {}, std::nullopt, {}, "", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since the expectations are shared by the whole
        // table.
        SCOPED_TRACE(c.name);
        NuvraLookupQuery query;
        query.text = c.text;
        query.scope = c.scope;
        query.filters = c.filters;
        const auto listing = WorkGroupLookupProvider::listingFor(query, c.context);
        EXPECT_EQ(listing.tenantId, c.tenant);
        EXPECT_EQ(listing.options.facilityId, c.facility);
        EXPECT_EQ(listing.options.search, c.search);
        // These two options are the same for every row, even those that end up without a facility.
        EXPECT_TRUE(listing.options.facilityOnly);
        EXPECT_EQ(listing.options.status, "ACTIVE");
    }
    NuvraLookupQuery wrongKind;
    // The number 7 is a valid variant but no text, so it reaches the type check and is not treated
    // as absent.
    wrongKind.filters = {{"facility_id", 7}};
    EXPECT_THROW(WorkGroupLookupProvider::listingFor(wrongKind, lab), WorkGroupLookupFilterError);
}

// Covers a full item, one without a code and one with neither code nor type, which has no subtitle
// at all.
TEST(WorkGroupLookupTest, PresenterShowsCodeTypeAndTheInactiveBadge) {
    const auto& adapter = *WorkGroupLookupPresentationAdapter::shared();
    const WorkGroupLookupItem active{"g1", "WG-1", "Team", "TEAM", true};
    EXPECT_EQ(adapter.title(active), "Team");
    EXPECT_EQ(adapter.subtitle(active), QStringLiteral("WG-1 • TEAM"));
    EXPECT_FALSE(adapter.badge(active));
    EXPECT_TRUE(adapter.isEnabled(active));
    EXPECT_EQ(adapter.icon(active), "groups");
    const WorkGroupLookupItem typeOnly{"g2", "", "Other", "TEAM", false};
    EXPECT_EQ(adapter.subtitle(typeOnly), "TEAM");
    EXPECT_EQ(adapter.badge(typeOnly), "Inactive");
    EXPECT_FALSE(adapter.isEnabled(typeOnly));
    EXPECT_FALSE(adapter.subtitle(WorkGroupLookupItem{"g3", "", "", "", true}));
    // Code, name, type and the active flag all differ; the shared "g1" alone makes the items
    // equal.
    EXPECT_EQ(active, (WorkGroupLookupItem{"g1", "x", "y", "z", false}));
}

// Each test gets its own backend, started before the provider asks for its base URL.
class WorkGroupLookupCalls : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    WorkGroupLookupProvider provider() {
        return WorkGroupLookupProvider(WorkGroupFacadeService(clientOn(backend.baseUrl())), [] {
            return WorkGroupLookupContext{QStringLiteral("ten-1"), QStringLiteral("fac-1")};
        });
    }
    nuvra::testing::TestBackend backend;
};

// Follows one provider through a search, a resolve of a suspended group, an unknown id, an empty
// id and a failing backend.
TEST_F(WorkGroupLookupCalls, SearchListsEverythingAndResolveFindsAnyStatus) {
    // The backend returns a suspended group although the search asks for active ones, which shows
    // that the provider passes the answer on without filtering it again.
    const Json groups = Json::array({{{"uuid", "g1"}, {"name", "Active"}, {"status", "ACTIVE"}},
                                     {{"uuid", "g2"}, {"name", "Paused"}, {"status", "SUSPENDED"}}});
    backend.on("GET", "/api/v1/work-groups/").reply(200, Json{{"success", true}, {"data", groups}});
    WorkGroupLookupProvider lookup = provider();
    NuvraLookupQuery query;
    query.text = QStringLiteral(" pa ");
    // Page 3 changes nothing: both items still come back, and the expected query string below
    // carries no page.
    query.page = 3;
    const auto page = runTask(lookup.search(query));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.total, 2);
    EXPECT_FALSE(page.hasMore);
    EXPECT_EQ(backend.lastRequest().rawQuery,
              "tenant_id=ten-1&facility_id=fac-1&scope_id=fac-1&scope_type=FACILITY&status=ACTIVE&search=pa");

    const auto resolved = runTask(lookup.resolveById(QStringLiteral("g2")));
    ASSERT_TRUE(resolved);
    EXPECT_FALSE(resolved->isActive);
    // The resolve sends the tenant alone, without the facility, status and search text of the call
    // before it.
    EXPECT_EQ(backend.lastRequest().rawQuery, "tenant_id=ten-1");
    EXPECT_FALSE(runTask(lookup.resolveById(QStringLiteral("g9"))));
    // The count is taken after the earlier calls, so an equal count proves that an empty id is
    // answered without a request.
    const int before = backend.requestCount();
    EXPECT_FALSE(runTask(lookup.resolveById(QString())));
    EXPECT_EQ(backend.requestCount(), before);
    // From here the same route fails: the resolve turns that into no item, while the search throws
    // to its caller.
    backend.on("GET", "/api/v1/work-groups/").reply(500, Json{{"code", "DOWN"}});
    EXPECT_FALSE(runTask(lookup.resolveById(QStringLiteral("g1"))));
    EXPECT_THROW(runTask(lookup.search(query)), NuvraApiException);
}

}  // namespace
}  // namespace nuvra

/*
 * Checks the requester lookups against a scripted HTTP backend and a small search function:
 * merging and failures over the two registries, the plain search of external parties, the subtitle
 * and icon by kind, and item equality. Registry tests set a JSON reply per path and then drive the
 * provider with runTask(). The concurrency test instead holds both replies and starts the search
 * with searchInto(), because runTask() returns only with a result and would leave no moment to
 * release them.
 */
#include "modules/laboratory/lookup/external_requester_party_provider.h"
#include "modules/laboratory/lookup/registered_requester_party_provider.h"
#include "modules/laboratory/lookup/requester_party_presentation_adapter.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using test::envelope;

const QString kOrganizations = QStringLiteral("/api/v1/organizations/organizations/");
const QString kFacilities = QStringLiteral("/api/v1/facilities/registry/");

// The count and the number of pages are given apart from the results, so a test can tell which of
// them feeds total and which feeds hasMore.
Json page(Json results, int count, int totalPages = 1) {
    return envelope(Json{{"results", std::move(results)}, {"count", count}, {"page", 1}, {"total_pages", totalPages}});
}

Json organization(const char* id, const char* name) { return Json{{"id", id}, {"name", name}, {"organization_code", "ORG"}}; }

// Carries the owner fields too, so that a test can see them arrive on facility items and stay
// unset on organization items.
Json facility(const char* id, const char* name) {
    return Json{
        {"id", id}, {"name", name}, {"facility_code", "FAC"}, {"organization_id", "o-own"}, {"organization_name", "Owner"}};
}

QStringList namesOf(const design::NuvraLookupPage<RequesterPartyItem>& found) {
    QStringList names;
    for (const auto& item : found.items) names << item.name;
    return names;
}

// A free coroutine: its arguments live in its own frame.
QCoro::Task<> searchInto(RegisteredRequesterPartyProvider* provider, design::NuvraLookupQuery query,
                         std::optional<design::NuvraLookupPage<RequesterPartyItem>>* found) {
    // Both pointers must outlive the task. The target stays empty until the search is done, which
    // is what the waiting test polls for.
    auto searching = provider->search(std::move(query));
    *found = co_await std::move(searching);
}

class RegisteredRequesterTest : public test::LabBackendTest {
protected:
    RegisteredRequesterPartyProvider provider() {
        return RegisteredRequesterPartyProvider(OrganizationLookupProvider(OrganizationApiClient(client())),
                                                FacilityLookupProvider(FacilityApiClient(client())));
    }
    PlatformApiClient client() const { return nuvra::testing::clientOn(backend.baseUrl()); }

    // The provider is local to this call, which works because runTask() comes back only with the
    // finished page.
    design::NuvraLookupPage<RequesterPartyItem> search(const QString& text = {}) {
        auto registered = provider();
        design::NuvraLookupQuery query;
        query.text = text;
        return runTask(registered.search(query));
    }
};

TEST_F(RegisteredRequesterTest, BothSearchesRunSideBySideAndMergeByName) {
    // Held replies keep both answers back. If the provider waited for the organizations before
    // asking for facilities, the second request would not come and waitForRequests(2) would fail.
    testing::Route& organizations =
        backend.on("GET", kOrganizations)
            .reply(200, page(Json::array({organization("o1", "beta"), organization("o2", "Delta")}), 30, 2))
            .hold();
    testing::Route& facilities = backend.on("GET", kFacilities)
                                     .reply(200, page(Json::array({facility("f1", "Alpha"), facility("f2", "charlie")}), 4))
                                     .hold();

    auto registered = provider();
    design::NuvraLookupQuery query;
    query.text = QStringLiteral("a");
    std::optional<design::NuvraLookupPage<RequesterPartyItem>> found;
    auto running = searchInto(&registered, query, &found);
    // Both requests are out before either has an answer.
    ASSERT_TRUE(backend.waitForRequests(2));
    organizations.release();
    facilities.release();
    ASSERT_TRUE(testing::waitUntil([&] { return found.has_value(); }));

    // The order ignores case: by character code Delta would come before beta, since D is 68 and b
    // is 98.
    EXPECT_EQ(namesOf(*found), (QStringList{"Alpha", "beta", "charlie", "Delta"}));
    // 30 organizations and 4 facilities make 34. There is more to load because the organizations
    // have a second page, although the facilities end with their first.
    EXPECT_EQ(found->total, 34);
    EXPECT_TRUE(found->hasMore);
    const RequesterPartyItem& alpha = found->items[0];
    EXPECT_EQ(alpha.kind, RequesterPartyKind::facility);
    EXPECT_EQ(alpha.code, "FAC");
    EXPECT_EQ(alpha.organizationId, "o-own");
    EXPECT_EQ(alpha.organizationName, "Owner");
    const RequesterPartyItem& beta = found->items[1];
    EXPECT_EQ(beta.kind, RequesterPartyKind::organization);
    EXPECT_EQ(beta.code, "ORG");
    EXPECT_FALSE(beta.organizationId);
    for (const auto& request : backend.requests()) EXPECT_EQ(request.queryValue("page_size"), QStringLiteral("20"));
}

TEST_F(RegisteredRequesterTest, OneFailedSearchIsSwallowedBothRaiseTheOrganizationFailure) {
    backend.on("GET", kOrganizations).reply(200, page(Json::array({organization("o1", "Org")}), 7));
    backend.on("GET", kFacilities).reply(500, Json{{"detail", "facilities down"}});
    auto found = search();
    EXPECT_EQ(namesOf(found), QStringList{"Org"});
    // The total is the count of the one registry that answered. It exceeds the single item
    // returned, yet hasMore is false, as the reply names only one page.
    EXPECT_EQ(found.total, 7);
    EXPECT_FALSE(found.hasMore);

    backend.on("GET", kOrganizations).reply(503, Json{{"code", "ORG_DOWN"}, {"detail", "organizations down"}});
    backend.on("GET", kFacilities).reply(200, page(Json::array({facility("f1", "Lab")}), 1));
    EXPECT_EQ(namesOf(search()), QStringList{"Lab"});

    // The organizations still answer 503 from the step before, so now both searches fail.
    backend.on("GET", kFacilities).reply(500, Json{{"detail", "facilities down"}});
    auto registered = provider();
    try {
        runTask(registered.search(design::NuvraLookupQuery{}));
        // Reached only if the search returns normally, so a swallowed double failure cannot pass
        // unnoticed.
        ADD_FAILURE() << "both failed, nothing raised";
    } catch (const std::exception& failure) {
        // Looks for the organization's detail anywhere in the message, so text around it does not
        // matter. The facility failure would read "facilities down" instead.
        EXPECT_NE(QString::fromUtf8(failure.what()).indexOf("organizations down"), -1) << failure.what();
    }
}

// The ids cover the three ways out: o1 is found as an organization, f1 gets 404 there and is found
// as a facility, and x gets 404 from both, which gives an empty optional and not an exception.
TEST_F(RegisteredRequesterTest, ResolveTriesTheOrganizationThenTheFacility) {
    backend.on("GET", kOrganizations + "o1/").reply(200, envelope(organization("o1", "Org")));
    backend.on("GET", kOrganizations + "f1/").reply(404, Json{{"detail", "no"}});
    backend.on("GET", kFacilities + "f1/").reply(200, envelope(facility("f1", "Lab")));
    backend.on("GET", kOrganizations + "x/").reply(404, Json{{"detail", "no"}});
    backend.on("GET", kFacilities + "x/").reply(404, Json{{"detail", "no"}});
    auto registered = provider();
    EXPECT_EQ(runTask(registered.resolveById("o1"))->kind, RequesterPartyKind::organization);
    EXPECT_EQ(runTask(registered.resolveById("f1"))->kind, RequesterPartyKind::facility);
    EXPECT_FALSE(runTask(registered.resolveById("x")));
}

// Notes what it was asked, then throws for "fail" and otherwise gives two parties. They are out of
// name order, so a provider that sorted them would give Amal, Zed.
QCoro::Task<std::vector<LabExternalPartyDTO>> partiesFor(QString text, QStringList* asked) {
    asked->append(text);
    if (text == QLatin1String("fail")) throw std::runtime_error("search failed");
    co_return std::vector<LabExternalPartyDTO>{{"e2", "Zed"}, {"e1", "Amal"}};
}

TEST(ExternalRequesterTest, SearchesTheTrimmedTextAndKeepsTheOrder) {
    QStringList asked;
    // The lambda only forwards to a free coroutine, so nothing after the call depends on the
    // lambda's own captures.
    ExternalRequesterPartyProvider external([&asked](QString text) { return partiesFor(std::move(text), &asked); });
    design::NuvraLookupQuery query;
    query.text = QStringLiteral("  am \n");
    const auto found = runTask(external.search(query));
    EXPECT_EQ(asked, QStringList{"am"});
    EXPECT_EQ(namesOf(found), (QStringList{"Zed", "Amal"}));
    EXPECT_EQ(found.items[0].kind, RequesterPartyKind::external);
    EXPECT_EQ(found.items[0].uuid, "e2");
    // The search function gives a bare list without a count, so the total is the number of parties
    // in it.
    EXPECT_EQ(found.total, 2);
    EXPECT_FALSE(found.hasMore);

    // A failed search reaches the caller, as there is no second source to fall back on. Resolving
    // by id gives nothing even for e1, which the search listed just before.
    query.text = QStringLiteral("fail");
    EXPECT_THROW(runTask(external.search(query)), std::runtime_error);
    EXPECT_FALSE(runTask(external.resolveById("e1")));
}

class RequesterPresentationTest : public testsupport::LocalizationTest {
protected:
    // The base set-up runs first; the catalog installed after it holds the two kind labels the
    // adapter asks for.
    void SetUp() override {
        LocalizationTest::SetUp();
        CatalogStore::instance().install(testsupport::snapshotText(
            QStringLiteral("ar"), 1,
            Json{{"laboratory", {{"requester_party_kind_organization", "جهة"}, {"requester_party_kind_facility", "منشأة"}}}}));
    }
};

TEST_F(RequesterPresentationTest, SubtitlesAndIconsByKind) {
    const RequesterPartyPresentationAdapter adapter;
    struct Row {
        const char* name;
        RequesterPartyItem item;
        std::optional<QString> subtitle;
        QString icon;
    };
    // An empty code and a missing one are both skipped, "  Owner " is trimmed and a blank owner is
    // dropped. The external party has no part left and so no subtitle at all.
    const std::vector<Row> rows{
        {"organization", {RequesterPartyKind::organization, "o1", "Org", "ORG-1", {}, {}}, "جهة • ORG-1", "apartment"},
        {"organization without code", {RequesterPartyKind::organization, "o1", "Org", "", {}, {}}, "جهة", "apartment"},
        {"facility", {RequesterPartyKind::facility, "f1", "Lab", "F-1", "o1", "  Owner "}, "منشأة • F-1 • Owner", "business"},
        {"facility with blank owner", {RequesterPartyKind::facility, "f1", "Lab", {}, "o1", "  "}, "منشأة", "business"},
        {"external", {RequesterPartyKind::external, "e1", "Someone", {}, {}, {}}, std::nullopt, "person"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(adapter.subtitle(row.item), row.subtitle) << row.name;
        EXPECT_EQ(adapter.icon(row.item), row.icon) << row.name;
        EXPECT_EQ(adapter.title(row.item), row.item.name) << row.name;
        EXPECT_FALSE(adapter.badge(row.item)) << row.name;
    }
}

// The same id under two kinds makes two different items, while another code and owner leave an
// item equal.
TEST(RequesterPartyItemTest, KindUuidAndNameMakeAnItem) {
    const RequesterPartyItem organizationItem{RequesterPartyKind::organization, "same", "Name", "A", {}, {}};
    const RequesterPartyItem facilityItem{RequesterPartyKind::facility, "same", "Name", "A", {}, {}};
    EXPECT_FALSE(organizationItem == facilityItem);
    const RequesterPartyItem otherCode{RequesterPartyKind::organization, "same", "Name", "B", "o", "Owner"};
    EXPECT_TRUE(organizationItem == otherCode);
}

}  // namespace
}  // namespace nuvra::lab

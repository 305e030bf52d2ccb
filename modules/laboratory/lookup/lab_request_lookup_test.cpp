#include "modules/laboratory/lookup/lab_request_lookup_provider.h"
#include "modules/laboratory/lookup/lab_request_presentation_adapter.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using test::envelope;

using test::paths::kRequests;

Json request(const char* id, const char* intake, Json items = Json::array(), const char* project = "Bridge") {
    return Json{{"id", id},
                {"request_number", std::string("LAB-") + id},
                {"customer_organization_name", "Acme"},
                {"project_name", project},
                {"intake_status", intake},
                {"items", std::move(items)}};
}

Json itemExpecting(int samples) { return Json{{"id", "i"}, {"expected_samples_count", samples}}; }

class RequestLookupTest : public test::LabBackendTest {
protected:
    LabRequestLookupProvider provider(const QString& facility = QStringLiteral("fac-1")) {
        return LabRequestLookupProvider(ApiLabRequestRepository(nuvra::testing::clientOn(backend.baseUrl())), "ten-1", facility);
    }
    design::NuvraLookupPage<LaboratoryRequestLookupDTO> search(const QString& text) {
        auto lookup = provider();
        design::NuvraLookupQuery query;
        query.text = text;
        return runTask(lookup.search(query));
    }
};

TEST_F(RequestLookupTest, TheServerLookupIsAnsweredInItsOrder) {
    backend.on("GET", kRequests + "lookup/")
        .reply(200, envelope(Json::array({Json{{"request_uuid", "r2"}, {"request_number", "B"}, {"can_receive_sample", true}},
                                          Json{{"request_uuid", "r1"}, {"request_number", "A"}}})));
    const auto page = search(QStringLiteral(" la "));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].requestUuid, "r2");
    EXPECT_EQ(page.items[1].requestUuid, "r1");
    EXPECT_EQ(page.total, 2);
    EXPECT_FALSE(page.hasMore);
    // The text goes as typed; the list is not asked.
    EXPECT_EQ(backend.lastRequest().queryValue("search"), QStringLiteral(" la "));
    EXPECT_EQ(backend.lastRequest().header("x-facility-id"), "fac-1");
    EXPECT_EQ(backend.requestsTo("GET", kRequests).size(), 0u);
}

TEST_F(RequestLookupTest, AnEmptyLookupFallsBackToTheFacilitysOpenRequests) {
    backend.on("GET", kRequests + "lookup/").reply(200, envelope(Json::array()));
    backend.on("GET", kRequests)
        .reply(200, envelope(Json::array({request("a1", "APPROVED", Json::array({itemExpecting(2), itemExpecting(3)})),
                                          request("x1", "REJECTED"), request("p1", "PENDING_APPROVAL", Json::array(), ""),
                                          request("c1", "CANCELLED"), request("a2", "APPROVED")})));
    const auto page = search(QString());
    EXPECT_FALSE(backend.lastRequest().queryValue("search").has_value());
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.total, 3);

    const auto& withItems = page.items[0];
    EXPECT_EQ(withItems.requestUuid, "a1");
    EXPECT_EQ(withItems.testsCount, 2);
    EXPECT_EQ(withItems.expectedSamplesCount, 5);
    EXPECT_EQ(withItems.remainingSamplesCount, 5);
    EXPECT_EQ(withItems.receivedSamplesCount, 0);
    EXPECT_TRUE(withItems.canReceiveSample);
    EXPECT_TRUE(withItems.testCodes.isEmpty());

    // No project: the customer stands in; only an approved request takes samples.
    const auto& pending = page.items[1];
    EXPECT_EQ(pending.projectDisplayName, "Acme");
    EXPECT_EQ(pending.testsCount, 0);
    EXPECT_EQ(pending.expectedSamplesCount, 1);
    EXPECT_EQ(pending.remainingSamplesCount, 1);
    EXPECT_FALSE(pending.canReceiveSample);
    EXPECT_TRUE(page.items[2].canReceiveSample);
}

TEST_F(RequestLookupTest, AnyFailureIsAnEmptyPage) {
    backend.on("GET", kRequests + "lookup/").reply(500, Json{{"detail", "down"}});
    EXPECT_TRUE(search(QStringLiteral("x")).items.empty());
    backend.on("GET", kRequests + "lookup/").reply(200, envelope(Json::array()));
    backend.on("GET", kRequests).reply(403, Json{{"detail", "no"}});
    const auto page = search(QStringLiteral("x"));
    EXPECT_TRUE(page.items.empty());
    EXPECT_EQ(page.total, 0);
    EXPECT_FALSE(page.hasMore);
}

TEST_F(RequestLookupTest, ResolveLoadsTheDetailAndChecksTheId) {
    backend.on("GET", kRequests + "r1/").reply(200, envelope(request("r1", "APPROVED", Json::array({itemExpecting(4)}))));
    auto lookup = provider();
    const auto row = runTask(lookup.resolveById("r1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->requestNumber, "LAB-r1");
    EXPECT_EQ(row->expectedSamplesCount, 4);

    backend.on("GET", kRequests + "r2/").reply(200, envelope(request("other", "APPROVED")));
    EXPECT_FALSE(runTask(lookup.resolveById("r2")));
    backend.on("GET", kRequests + "r3/").reply(404, Json{{"detail", "gone"}});
    EXPECT_FALSE(runTask(lookup.resolveById("r3")));

    const int sent = backend.requestCount();
    auto withoutFacility = provider(QString());
    EXPECT_FALSE(runTask(withoutFacility.resolveById("r1")));
    EXPECT_EQ(backend.requestCount(), sent);
}

TEST(RequestPresentationTest, SubtitleAndBadge) {
    const LabRequestPresentationAdapter adapter;
    struct Row {
        const char* name;
        QString project;
        QString organization;
        QStringList codes;
        std::optional<QString> subtitle;
    };
    const std::vector<Row> rows{
        {"all parts", "Bridge", "Acme", {"CUBE", "SLUMP"}, QStringLiteral("Bridge • Acme • CUBE, SLUMP")},
        {"customer as project", "Acme", "Acme", {}, QStringLiteral("Acme")},
        {"organization only", "", "Acme", {}, QStringLiteral("Acme")},
        {"codes only", "", "", {"CUBE"}, QStringLiteral("CUBE")},
        {"nothing", "", "", {}, std::nullopt},
    };
    for (const Row& row : rows) {
        LaboratoryRequestLookupDTO lookupRow;
        lookupRow.requestNumber = "LAB-9";
        lookupRow.projectDisplayName = row.project;
        lookupRow.organizationDisplayName = row.organization;
        lookupRow.testCodes = row.codes;
        EXPECT_EQ(adapter.subtitle(lookupRow), row.subtitle) << row.name;
        EXPECT_EQ(adapter.title(lookupRow), "LAB-9") << row.name;
    }
    LaboratoryRequestLookupDTO counted;
    counted.testsCount = 3;
    counted.remainingSamplesCount = 2;
    EXPECT_EQ(adapter.badge(counted), QStringLiteral("3 tests • 2 rem"));
    EXPECT_EQ(adapter.icon(counted), QStringLiteral("receipt"));
}

}  // namespace
}  // namespace nuvra::lab

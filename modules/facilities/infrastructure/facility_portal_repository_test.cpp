#include "modules/facilities/infrastructure/api_facility_portal_repository.h"

#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "platform/common/api_path.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using facility_test::envelope;
using nuvra::testing::runTask;

// Ids that need encoding in a path.
const QString kFacility = QStringLiteral("f 1/x");
const QString kPortal = QStringLiteral("p?1");
const QString kByFacility = QStringLiteral("/api/v1/public-portals/portals/by-facility/f%201%2Fx/");
const QString kServices = QStringLiteral("/api/v1/public-portals/p%3F1/services/");
const QString kDraft = QStringLiteral("/api/v1/public-portals/p%3F1/draft/");
const QString kPreview = QStringLiteral("/api/v1/public-portals/p%3F1/preview/");

Json placement(const char* service, bool visible) {
    return Json{{"uuid", std::string("pl-") + service},
                {"facilityServiceUuid", service},
                {"serviceName", "Name"},
                {"displayOrder", 1},
                {"isVisible", visible}};
}

class PortalRepository : public ::testing::Test {
protected:
    nuvra::testing::TestBackend backend;
    const bool started = (backend.start(), true);
    ApiFacilityPortalRepository repository{nuvra::testing::clientOn(backend.baseUrl())};
};

TEST_F(PortalRepository, ProfileByFacilityGoesToTheEncodedPath) {
    backend.on("GET", kByFacility).reply(200, envelope(Json{{"portalUuid", "p1"}, {"contentHash", "h"}}));
    const PortalProfileDTO profile = runTask(repository.getPortalProfileByFacility(kFacility));
    EXPECT_EQ(profile.portalUuid, "p1");
    EXPECT_EQ(profile.contentHash, "h");
    const auto sent = backend.requestsTo("GET", kByFacility);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].rawQuery.isEmpty());
    EXPECT_TRUE(sent[0].body.isEmpty());
}

TEST_F(PortalRepository, AnswersOfTheWrongShapeFailAsApiErrors) {
    struct Case {
        const char* name;
        Json answer;
    };
    const Case cases[] = {
        {"data is a list", envelope(Json::array())},
        {"a block is text", envelope(Json{{"blocks", Json::array({"x"})}})},
    };
    for (const Case& c : cases) {
        backend.on("GET", kByFacility).reply(200, c.answer);
        EXPECT_THROW(runTask(repository.getPortalProfileByFacility(kFacility)), NuvraApiException) << c.name;
    }
    backend.on("GET", kByFacility).reply(404, Json{{"code", "NOT_FOUND"}, {"message", "No portal."}});
    EXPECT_EQ(nuvra::testing::failureOf(repository.getPortalProfileByFacility(kFacility)).statusCode, 404);
}

TEST_F(PortalRepository, ABadIdSendsNothing) {
    EXPECT_THROW(runTask(repository.getPortalProfileByFacility(QStringLiteral(".."))), InvalidPathSegment);
    EXPECT_THROW(runTask(repository.saveDraft(QString(), PortalProfileDTO())), InvalidPathSegment);
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(PortalRepository, ServicesAreReadInOrderAndWrittenWithoutIdsAndNames) {
    backend.on("GET", kServices)
        .reply(200, envelope(Json{{"placements", Json::array({placement("s1", true), placement("s2", false)})}}));
    const auto read = runTask(repository.getServices(kPortal));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].facilityServiceUuid, "s1");
    EXPECT_FALSE(read[1].isVisible);

    backend.on("GET", kServices).reply(200, envelope(Json::object()));
    EXPECT_TRUE(runTask(repository.getServices(kPortal)).empty());
    backend.on("GET", kServices).reply(200, envelope(Json{{"placements", Json::array({1})}}));
    EXPECT_THROW(runTask(repository.getServices(kPortal)), NuvraApiException);

    backend.on("PUT", kServices).reply(200, envelope(Json{{"placements", Json::array({placement("s9", true)})}}));
    const auto kept = runTask(repository.saveServices(kPortal, {read[1].copyWith(true), read[0]}));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].facilityServiceUuid, "s9");
    const Json body = backend.requestsTo("PUT", kServices).back().json();
    ASSERT_EQ(body["placements"].size(), 2u);
    EXPECT_EQ(body["placements"][0]["facilityServiceUuid"], "s2");
    EXPECT_EQ(body["placements"][0]["isVisible"], true);
    EXPECT_FALSE(body["placements"][0].contains("uuid"));
    EXPECT_FALSE(body["placements"][0].contains("serviceName"));

    runTask(repository.saveServices(kPortal, {}));
    EXPECT_EQ(backend.requestsTo("PUT", kServices).back().json(), (Json{{"placements", Json::array()}}));
}

TEST_F(PortalRepository, DraftSendsTheProfileAndReadsTheStoredOne) {
    backend.on("PUT", kDraft).reply(200, envelope(Json{{"portalUuid", "p1"}, {"contentHash", "new"}, {"status", "PUBLISHED"}}));
    PortalProfileDTO draft = PortalProfileDTO::fromJson(Json{{"portalUuid", "p1"}, {"slug", "lab"}, {"contentHash", "old"}});
    const PortalProfileDTO stored = runTask(repository.saveDraft(kPortal, draft));
    EXPECT_EQ(stored.contentHash, "new");
    EXPECT_TRUE(stored.isPublished());
    const Json body = backend.requestsTo("PUT", kDraft).back().json();
    EXPECT_EQ(body, draft.toJson());
    EXPECT_EQ(body["expectedContentHash"], "old");
}

TEST_F(PortalRepository, PreviewAsksForLanguageThemeAndColourModeInThatOrder) {
    backend.on("GET", kPreview).reply(200, envelope(Json{{"identity", Json{{"officialName", "Lab"}}}}));
    const PortalPreviewModel model =
        runTask(repository.getPreview(kPortal, {QStringLiteral("dark"), QStringLiteral("en"), QStringLiteral("royal violet")}));
    EXPECT_EQ(model["identity"]["officialName"], "Lab");
    const auto sent = backend.requestsTo("GET", kPreview);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rawQuery, "lang=en&theme=royal%20violet&color_mode=dark");

    backend.on("GET", kPreview).reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(repository.getPreview(kPortal, {})), NuvraApiException);
}

}  // namespace
}  // namespace nuvra::facilities

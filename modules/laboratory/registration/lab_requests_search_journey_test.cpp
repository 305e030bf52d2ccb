// The requests hub's search against the stand-in run as its own process: a
// line's test name or code finds the request that orders the test.

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra::lab {
namespace {

class LabRequestsSearchJourney : public testing::StandInProcessFixture {
protected:
    LabRequestsSearchJourney() : StandInProcessFixture("Lab", QStringLiteral("lab.admin@demo.nuvra.local")) {}
    // The cache is one instance for the whole process, so it is emptied at both ends: answers kept
    // from another test must not reach this one, nor the other way round.
    void onStarted() override { PlatformCacheManager::instance().clear(); }
    void TearDown() override { PlatformCacheManager::instance().clear(); }

    // Each call builds a new client and repository, so a search shares neither with the call that
    // placed the order.
    std::shared_ptr<ApiLabRequestRepository> repository() const {
        return std::make_shared<ApiLabRequestRepository>(
            testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId));
    }

    // A request of the administrator's that orders the catalogue's concrete cube test.
    LaboratoryRequestDTO orderCubeTest() const {
        LabHybridRequestInput input;
        input.facilityId = sandbox::demo::laboratoryFacilityId;
        input.customerOrganizationName = QStringLiteral("Harbour works");
        input.projectName = QStringLiteral("Quay wall");
        input.dynamicFormData = Json{{"client_request_id", "search-journey-1"}};
        input.intakeStatus = QStringLiteral("PENDING_APPROVAL");
        input.items = {Json{{"test_version_uuid", "6f1c2a10-0000-4000-8000-0000000c1010"}, {"expected_samples_count", 1}}};
        return testing::runTask(repository()->createHybridRequest(input, sandbox::demo::tenantId));
    }

    // The requests the hub shows after searching `text`.
    QList<LaboratoryRequestDTO> searched(const QString& text) {
        // A new controller with an in-memory preference store for each search, so no filter or
        // query is carried over from the one before.
        LabRequestsHubServices services{repository(), std::make_shared<MemoryPreferenceStore>(), nullptr};
        LabRequestsHubController hub(sandbox::demo::laboratoryFacilityId, LabRequestStatusFilter::all, sandbox::demo::tenantId,
                                     QStringLiteral("user-1"), services);
        hub.onSearchChanged(text);
        // The query may take effect later than the call, and it is stored trimmed, so the wait
        // compares with the trimmed text.
        EXPECT_TRUE(testing::waitUntil([&] { return hub.searchQuery() == text.trimmed(); }));
        // This load starts after the query is in place, so the list returned belongs to the
        // searched text and not to an earlier state.
        testing::runTask(hub.loadRequests());
        EXPECT_FALSE(hub.isLoading());
        EXPECT_FALSE(hub.error().has_value()) << (hub.error() ? hub.error()->toStdString() : std::string());
        return hub.filteredRequests();
    }

    // One line is enough, and so is one of its three fields. Fields without a value are skipped
    // and case is ignored: a line named "Concrete cube" matches "concrete".
    static bool ordersTest(const LaboratoryRequestDTO& request, const QString& text) {
        for (const LabRequestItemDTO& line : request.items) {
            for (const auto& field : {line.laboratoryTestCode, line.testNameEn, line.testNameAr}) {
                if (field && field->contains(text, Qt::CaseInsensitive)) return true;
            }
        }
        return false;
    }
};

TEST_F(LabRequestsSearchJourney, ALinesTestNameOrCodeFindsTheRequest) {
    const LaboratoryRequestDTO ordered = orderCubeTest();
    // Without an id the search below would have nothing to recognise the new request by.
    ASSERT_FALSE(ordered.id.isEmpty());
    for (const QString& text :
         {QStringLiteral("Concrete"), QStringLiteral("CONC-CUBE-COMP"), QStringLiteral("cube compressive strength")}) {
        SCOPED_TRACE(text.toStdString());
        const QList<LaboratoryRequestDTO> found = searched(text);
        // Checked in both directions: the new request is among the hits, and every hit orders a
        // matching test. The second half catches a search that ignores its text and returns the
        // whole list.
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const auto& request) { return request.id == ordered.id; }));
        for (const LaboratoryRequestDTO& request : found)
            EXPECT_TRUE(ordersTest(request, text)) << request.requestNumber.toStdString();
    }
    // A text that matches nothing must give an empty list, not fall back to the unfiltered one.
    EXPECT_TRUE(searched(QStringLiteral("no such test anywhere")).isEmpty());
}

}  // namespace
}  // namespace nuvra::lab

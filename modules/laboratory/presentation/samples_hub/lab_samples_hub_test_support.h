/*
 * Builds the JSON answers that a test scripts and a controller that fetches them through the real
 * repository and network client. A test wraps sampleJson() records with pageJson(), starts the
 * controller from the fixture, and can then read the recorded requests.
 */
#pragma once

// Shared by the samples hub tests: sample records as the back end sends
// them, and a controller on the scripted test back end.

#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_test_backend.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <memory>

namespace nuvra::lab::test {

inline const QString kSamplesPath = QStringLiteral("/api/v1/laboratory/samples/");
// Begins with the samples path, so requests for the two must be told apart by the whole path.
inline const QString kReadyPath = QStringLiteral("/api/v1/laboratory/samples/ready-for-reception/");

// An empty request leaves both request keys out of the record, and the number is then ignored.
inline Json sampleJson(const QString& uuid, const QString& status, const QString& request = QStringLiteral("req-a"),
                       const QString& number = QStringLiteral("LAB-001")) {
    Json sample{{"uuid", uuid.toStdString()},        {"barcode", ("BC-" + uuid).toStdString()},
                {"status", status.toStdString()},    {"sample_type_code", "SOIL"},
                {"container_type_code", "STANDARD"}, {"received_at", "2026-03-10T09:30:00+03:00"}};
    if (!request.isEmpty()) {
        sample["request_uuid"] = request.toStdString();
        sample["request_number"] = number.toStdString();
    }
    return sample;
}

// A negative count means the number of samples given. A larger one lets a short page claim more,
// as in pageJson(two, 60, 1, 3).
inline Json pageJson(const Json& samples, int count = -1, int page = 1, int pages = 1) {
    return Json{{"success", true},
                {"data",
                 {{"results", samples},
                  {"count", count < 0 ? int(samples.size()) : count},
                  {"page", page},
                  {"page_size", 25},
                  {"total_pages", pages}}}};
}

// Tasks come as a bare array under data, without the paging fields.
inline Json tasksJson(const Json& tasks = Json::array()) { return Json{{"success", true}, {"data", tasks}}; }

struct SamplesHubFixture : LabHubTestBackend {
    // Each call makes a new repository, but the preferences and the clock are the fixture's, so
    // the fixture must outlive its controllers.
    LabSamplesHubServices services() {
        return {std::make_shared<ApiLabSampleRepository>(testing::clientOn(backend.baseUrl())), preferences, &clock};
    }
    std::unique_ptr<LabSamplesHubController> controller(LabSampleStatusFilter filter = LabSampleStatusFilter::all) {
        return std::make_unique<LabSamplesHubController>(filter, services());
    }
    // The page requests, without the ready-for-reception ones.
    std::vector<testing::RecordedRequest> pageRequests() const { return backend.requestsTo("GET", kSamplesPath); }
};

}  // namespace nuvra::lab::test

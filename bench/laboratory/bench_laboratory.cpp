// Reading 2,000 requests (3 items, 3 tests each) from answer text, against
// Qt's own JSON parse of the same text. Goal: read_ratio at most 4.

#include "modules/laboratory/infrastructure/mappers/lab_request_dto_mapper.h"

#include <QByteArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using nuvra::lab::LabRequestDtoMapper;

// Composes a JSON answer of nested requests and times two readers on it: the project's parser
// together with the mapper to request objects, and Qt's parser alone. The text is made once and
// both readers get the same bytes, so the ratio weighs parsing plus mapping against parsing only.
// An iteration in which the mapper returns another number of requests stops the run with an error.
QByteArray answerText() {
    Json requests = Json::array();
    for (int r = 0; r < 2000; ++r) {
        // Pairs in braces become an object. dynamic_form_data needs its doubled braces to be an
        // object with one member instead of an array of two strings.
        Json request{{"id", "req-" + std::to_string(r)},
                     {"request_number", "LAB-2025-" + std::to_string(r)},
                     {"tenant_id", "tenant-1"},
                     {"facility_id", "fac-1"},
                     {"facility_name", "Central Laboratory"},
                     {"customer_organization_name", "Northern Roads Directorate"},
                     {"project_name", "Ring road bridge"},
                     {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
                     {"intake_status", "APPROVED"},
                     {"processing_status", "IN_PROGRESS"},
                     {"created_at", "2025-03-01T08:15:00Z"},
                     {"dynamic_form_data", {{"client_request_id", "c-" + std::to_string(r)}}}};
        // Fresh arrays for each request. Their identifiers restart at 0, so item-0 and test-0
        // recur in every request, while the request's own id differs.
        Json items = Json::array();
        Json tests = Json::array();
        for (int i = 0; i < 3; ++i) {
            items.push_back({{"uuid", "item-" + std::to_string(i)},
                             {"test_version_id", "ver-" + std::to_string(i)},
                             {"test_name_ar", "مقاومة الضغط"},
                             {"test_name_en", "Compressive strength"},
                             {"priority", "ROUTINE"},
                             {"expected_samples_count", 3}});
            tests.push_back({{"uuid", "test-" + std::to_string(i)},
                             {"laboratory_test_code", "LT-" + std::to_string(i)},
                             {"status", "IN_PROGRESS"},
                             {"sample_barcodes", {"B-1", "B-2", "B-3"}},
                             {"result_status", "DRAFT"},
                             {"due_at", "2025-03-08T08:15:00Z"},
                             {"expected_samples_count", 3}});
        }
        request["items"] = items;
        request["tests"] = tests;
        requests.push_back(request);
    }
    // The envelope matters: the timed code reaches the list through the data key.
    return QByteArray::fromStdString(Json{{"success", true}, {"data", requests}}.dump());
}

// steady_clock does not follow changes to the system time, so an interval cannot come out
// negative.
double millisecondsOf(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadRequests(benchmark::State& state) {
    const QByteArray text = answerText();
    double readMs = 0;
    double qtMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto parsed = nuvra::parseJson(text);
        const auto requests = LabRequestDtoMapper::requestsFromJsonList(parsed->at("data"));
        benchmark::DoNotOptimize(requests.data());
        readMs += millisecondsOf(start);
        // Runs after the reading time is taken. The parsed values of both readers live to the end
        // of the iteration, so freeing them is in neither timing.
        if (requests.size() != 2000) {
            state.SkipWithError("not every request was read");
            return;
        }
        start = std::chrono::steady_clock::now();
        const QJsonDocument document = QJsonDocument::fromJson(text);
        benchmark::DoNotOptimize(document.isObject());
        qtMs += millisecondsOf(start);
    }
    state.counters["read_ms"] = readMs / double(state.iterations());
    state.counters["read_ratio"] = readMs / qtMs;
}
BENCHMARK(BM_ReadRequests)->Unit(benchmark::kMillisecond);

}  // namespace

// The plain main is enough here, as Qt's JSON parser needs no application object.
BENCHMARK_MAIN();

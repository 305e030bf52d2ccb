// Cost of the REST client over a bare QNetworkAccessManager, and of
// unwrapping and mapping a large page compared with parsing it.

#include "bench/run_benchmarks.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"
#include "platform/network/request_options_builder.h"
#include "platform/network/response_envelope.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QCoro/QCoroNetworkReply>

namespace {

using namespace nuvra;

// Two benchmarks share this program: one sends requests through PlatformApiClient and through a
// plain manager to the same in-process server, the other times JSON work on a generated page
// without any network. Both read their own QElapsedTimer inside the state loop, sum nanoseconds
// per side and publish the quotient as a counter. The time the library itself prints for an
// iteration therefore covers both sides together.
constexpr int kRequestsPerRun = 2000;  // per side and iteration: enough that one slow moment barely moves a run
// Must divide kRequestsPerRun evenly: 2000 / 20 gives 100 batches per side, while the per-request
// counters divide by the full 2000.
constexpr int kBatch = 20;
constexpr int kPageItems = 10000;

// The static server is started and given its route on the first call; later calls find it
// listening and return the same instance.
testing::TestBackend& backend() {
    static testing::TestBackend server;
    if (!server.isListening()) {
        server.start();
        server.on("GET", "/api/v1/bench/").reply(200, Json::parse(R"({"data":{"id":1,"name":"bench"},"success":true})"));
    }
    return server;
}

// Taking the client by value keeps a copy in the coroutine frame while it is suspended. Each
// request is awaited before the next starts, so none overlap.
QCoro::Task<> clientRequests(PlatformApiClient client, int count) {
    const EndpointDescriptor endpoint{"/api/v1/bench/", HttpMethod::get, true, std::nullopt};
    for (int i = 0; i < count; ++i) {
        auto call = client.request<Json>(endpoint);
        benchmark::DoNotOptimize(co_await std::move(call));
    }
}

// Only the pointer is kept in the frame, so the manager must outlive the task.
QCoro::Task<> bareRequests(QNetworkAccessManager* manager, QUrl url, int count) {
    for (int i = 0; i < count; ++i) {
        // The same header set the client sends, so the in-process server does the same work for both.
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", kUserAgent);
        request.setRawHeader("Accept", kJsonContentType);
        // The offset holds the hex part at eight digits: i = 5 gives "req-10000005".
        request.setRawHeader("X-Correlation-ID", "req-" + QByteArray::number(0x10000000u + quint32(i), 16));
        QNetworkReply* reply = manager->get(request);
        co_await reply;
        // Parsing counts toward the bare time, so both sides end at JSON rather than raw bytes.
        auto body = parseJson(reply->readAll());
        benchmark::DoNotOptimize(body);
        // Without this, finished replies would pile up under the manager until it is destroyed.
        reply->deleteLater();
    }
}

void BM_ClientVersusBareManager(benchmark::State& state) {
    auto& server = backend();
    PlatformApiClientOptions options;
    PlatformApiConfig config;
    config.configuredBaseUrl = server.baseUrl().toString();
    options.config = config;
    PlatformApiClient client(options);
    QNetworkAccessManager manager;
    const QUrl url = server.url("/api/v1/bench/");
    // Warm both connections up.
    testing::runTask(clientRequests(client, 5), std::chrono::seconds(60));
    testing::runTask(bareRequests(&manager, url, 5), std::chrono::seconds(60));

    // Alternating short batches, so load changes on a shared machine hit both sides alike.
    double clientNs = 0;
    double bareNs = 0;
    for (auto _ : state) {
        for (int batch = 0; batch < kRequestsPerRun / kBatch; ++batch) {
            QElapsedTimer timer;
            timer.start();
            testing::runTaskBlocked(clientRequests(client, kBatch));
            clientNs += double(timer.nsecsElapsed());
            timer.restart();
            testing::runTaskBlocked(bareRequests(&manager, url, kBatch));
            bareNs += double(timer.nsecsElapsed());
        }
    }
    // Taken from the summed times, so one odd batch weighs no more than its own duration.
    state.counters["ratio"] = clientNs / bareNs;
    // Nanoseconds to microseconds, then over all requests of one side: 5 iterations of 2000 make
    // 10000.
    state.counters["client_us_per_request"] = clientNs / 1000.0 / (double(state.iterations()) * kRequestsPerRun);
    state.counters["bare_us_per_request"] = bareNs / 1000.0 / (double(state.iterations()) * kRequestsPerRun);
}
BENCHMARK(BM_ClientVersusBareManager)->Unit(benchmark::kMillisecond)->Iterations(5);

struct Item {
    qint64 id = 0;
    QString name;
    QString code;
    bool active = false;
};

QByteArray pageBody() {
    Json results = Json::array();
    for (int i = 0; i < kPageItems; ++i) {
        results.push_back(
            Json{{"id", i}, {"name", "Item " + std::to_string(i)}, {"code", "C" + std::to_string(i)}, {"active", i % 2 == 0}});
    }
    const Json body{
        {"data", Json{{"results", std::move(results)}, {"count", kPageItems}, {"page", 1}, {"page_size", kPageItems}}},
        {"success", true}};
    return QByteArray::fromStdString(body.dump());
}

void BM_UnwrapAndMapVersusParse(benchmark::State& state) {
    const QByteArray bytes = pageBody();
    // The values follow the declaration order of Item's fields, so reordering the struct means
    // reordering this list.
    const ItemReader<Item> readItem = [](const Json& json) {
        return Item{readInt(json, "id", 0), readString(json, "name"), readString(json, "code"), readBool(json, "active", false)};
    };
    double parseNs = 0;
    double mapNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto parsedOnly = parseJson(bytes);
        benchmark::DoNotOptimize(parsedOnly);
        parseNs += double(timer.nsecsElapsed());

        timer.restart();
        // Parsed afresh because the next step moves the tree away. The map time thus includes a
        // parse: a map_ratio of 1.3 would mean unwrapping and mapping add 30 percent to parsing.
        auto parsed = parseJson(bytes);
        ResponseEnvelope envelope = extractEnvelope(std::move(*parsed));
        auto page = PaginationResponse<Item>::fromJson(envelope.data, readItem);
        benchmark::DoNotOptimize(page);
        // The trees and the page are destroyed at the end of the loop body, after this last
        // reading, so freeing them is in neither total.
        mapNs += double(timer.nsecsElapsed());
    }
    // Bytes to mapped items, against bytes to a JSON tree.
    state.counters["map_ratio"] = mapNs / parseNs;
}
BENCHMARK(BM_UnwrapAndMapVersusParse)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }

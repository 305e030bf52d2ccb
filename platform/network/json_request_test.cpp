#include "platform/network/json_request.h"

#include "platform/network/client_test_support.h"

namespace nuvra {
namespace {

TEST(RequestJson, AnObjectIsRequiredUnlessToldOtherwise) {
    testing::TestBackend backend;
    backend.start();
    ManualClock clock;
    std::vector<std::chrono::milliseconds> delays;
    PlatformApiClient client =
        testing::recordingClient(backend.baseUrl(), std::make_shared<testing::FakeSession>(clock), &clock, &delays);
    backend.on("GET", "/object/").reply(200, Json{{"id", 7}});
    backend.on("GET", "/list/").reply(200, Json::array({1, 2}));
    const auto get = [](const char* path) { return EndpointDescriptor{path, HttpMethod::get, true, std::nullopt}; };

    EXPECT_EQ(testing::runTask(requestJson(client, get("/object/"), {})), (Json{{"id", 7}}));
    EXPECT_EQ(testing::runTask(requestJson(client, get("/list/"), {}, false)), Json::array({1, 2}));
    const ApiError error = testing::failureOf(requestJson(client, get("/list/"), {}));
    EXPECT_EQ(error.code, "NETWORK_ERROR");
}

}  // namespace
}  // namespace nuvra

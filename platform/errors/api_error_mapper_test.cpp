#include "platform/errors/api_error_mapper.h"

#include "platform/errors/api_error_expectations.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using Kind = HttpFailureKind;

struct MapCase {
    const char* name;
    TransportFailure failure;
    const char* code;
    const char* detail;
    int status;
};

TransportFailure withResponse(Kind kind, std::optional<int> status, Json body = nullptr) {
    return TransportFailure{kind, true, status, std::move(body)};
}

TransportFailure withoutResponse(Kind kind) { return TransportFailure{kind, false, std::nullopt, nullptr}; }

class ApiErrorMapperTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(ApiErrorMapperTest, MapsFailureToError) {
    const auto& c = GetParam();
    testing::expectApiError(ApiErrorMapper::mapTransportException(c.failure).error(), c.code, c.detail, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ApiErrorMapperTest,
    ::testing::Values(
        MapCase{"json_body_wins", withResponse(Kind::badResponse, 409, Json::parse(R"({"code":"C","message":"m"})")), "C", "m",
                409},
        MapCase{"json_body_without_status_is_500", withResponse(Kind::unknown, std::nullopt, Json::parse(R"({"message":"m"})")),
                "API_ERROR", "m", 500},
        MapCase{"html_502", withResponse(Kind::badResponse, 502, Json("<html>bad gateway</html>")), "SERVER_ERROR",
                "The server could not complete the request", 502},
        MapCase{"empty_404", withResponse(Kind::badResponse, 404), "HTTP_ERROR", "The request could not be completed", 404},
        MapCase{"json_list_body_is_not_an_error_object", withResponse(Kind::badResponse, 400, Json::array({1})), "HTTP_ERROR",
                "The request could not be completed", 400},
        MapCase{"rejected_304", withResponse(Kind::badResponse, 304), "NETWORK_ERROR", "An unexpected network error occurred",
                304},
        MapCase{"connect_timeout", withoutResponse(Kind::connectionTimeout), "TIMEOUT_ERROR",
                "Request connection or response timed out", 0},
        MapCase{"send_timeout", withoutResponse(Kind::sendTimeout), "TIMEOUT_ERROR", "Request connection or response timed out",
                0},
        MapCase{"receive_timeout", withoutResponse(Kind::receiveTimeout), "TIMEOUT_ERROR",
                "Request connection or response timed out", 0},
        MapCase{"refused_connection", withoutResponse(Kind::connectionError), "CONNECTION_FAILED",
                "Failed to connect to backend server", 0},
        MapCase{"cancelled", withoutResponse(Kind::cancelled), "REQUEST_CANCELLED", "HTTP request was cancelled", 0},
        MapCase{"bad_certificate", withoutResponse(Kind::badCertificate), "NETWORK_ERROR", "An unexpected network error occurred",
                0},
        MapCase{"unknown", withoutResponse(Kind::unknown), "NETWORK_ERROR", "An unexpected network error occurred", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApiErrorMapperBodyTest, CarriesDetailsOfJsonBody) {
    const auto exception = ApiErrorMapper::mapTransportException(
        withResponse(Kind::badResponse, 422, Json::parse(R"({"message":"invalid","details":{"email":["taken"]}})")));
    ASSERT_TRUE(exception.error().details.has_value());
    EXPECT_EQ((*exception.error().details)["email"][0], "taken");
}

}  // namespace
}  // namespace nuvra

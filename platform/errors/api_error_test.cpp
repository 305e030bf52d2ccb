#include "platform/errors/api_error.h"
#include "platform/errors/api_error_expectations.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

struct FromJsonCase {
    const char* name;
    const char* body;
    int status;
    const char* code;
    const char* detail;
};

class ApiErrorFromJsonTest : public ::testing::TestWithParam<FromJsonCase> {};

TEST_P(ApiErrorFromJsonTest, ReadsCodeAndDetailInPrecedenceOrder) {
    const auto& c = GetParam();
    testing::expectApiError(ApiError::fromJson(Json::parse(c.body), c.status), c.code, c.detail, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ApiErrorFromJsonTest,
    ::testing::Values(
        FromJsonCase{"code_and_message", R"({"code":"REVISION_CONFLICT","message":"stale"})", 409, "REVISION_CONFLICT", "stale"},
        FromJsonCase{"nested_error_object", R"({"error":{"code":"E1","message":"bad"}})", 400, "E1", "bad"},
        FromJsonCase{"error_text_only", R"({"error":"not allowed"})", 403, "API_ERROR", "not allowed"},
        FromJsonCase{"joined_fallback_in_body_order", R"({"success":false,"status":"FAILED","name":"required","age":3})", 400,
                     "API_ERROR", "name: required; age: 3"},
        FromJsonCase{"joined_fallback_keeps_order_not_sorted", R"({"zeta":1,"alpha":[1,2.0],"code":"X"})", 422, "X",
                     "zeta: 1; alpha: [1, 2.0]"},
        FromJsonCase{"empty_message_gets_default", R"({"message":""})", 500, "API_ERROR", "An API error occurred"},
        FromJsonCase{"only_envelope_keys_give_default", R"({"success":false,"code":"C"})", 400, "C", "An API error occurred"},
        FromJsonCase{"body_message_beats_error_message", R"({"error":{"message":"inner","code":"E2"},"message":"outer"})", 400,
                     "E2", "outer"},
        FromJsonCase{"null_message_is_skipped", R"({"message":null,"detail":"from detail"})", 400, "API_ERROR", "from detail"},
        FromJsonCase{"error_text_beats_detail", R"({"detail":"d","error":"e"})", 400, "API_ERROR", "e"},
        FromJsonCase{"error_code_beats_nested_code", R"({"error_code":"EC","error":{"code":"E3"},"detail":"x"})", 400, "EC", "x"},
        FromJsonCase{"body_code_beats_error_code", R"({"code":"A","error_code":"B","detail":"x"})", 400, "A", "x"},
        FromJsonCase{"non_text_values_in_text_form", R"({"message":12,"code":7})", 400, "7", "12"},
        FromJsonCase{"null_code_falls_through", R"({"code":null,"error_code":"E","detail":"x"})", 400, "E", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApiErrorTest, KeepsObjectDetailsOnly) {
    const ApiError withDetails =
        ApiError::fromJson(Json::parse(R"({"code":"REVISION_CONFLICT","message":"stale","details":{"expected":3}})"), 409);
    ASSERT_TRUE(withDetails.details.has_value());
    EXPECT_EQ(*withDetails.details, Json::parse(R"({"expected":3})"));

    EXPECT_FALSE(ApiError::fromJson(Json::parse(R"({"message":"m","details":[1,2]})"), 400).details.has_value());
    EXPECT_FALSE(ApiError::fromJson(Json::parse(R"({"message":"m","details":"text"})"), 400).details.has_value());
}

TEST(ApiErrorTest, ExceptionTextNamesCodeDetailAndStatus) {
    const NuvraApiException exception(ApiError{"HTTP_ERROR", "The request could not be completed", 404, {}});
    EXPECT_EQ(exception.text(), QStringLiteral("NuvraApiException [HTTP_ERROR]: The request could not be completed (HTTP 404)"));
    EXPECT_STREQ(exception.what(), "NuvraApiException [HTTP_ERROR]: The request could not be completed (HTTP 404)");
    EXPECT_EQ(errorText(exception), exception.text());
}

}  // namespace
}  // namespace nuvra

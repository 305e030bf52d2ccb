/*
 * Checks the two spellings of HTTP methods and the stored JSON form of an endpoint in both
 * directions. Writing is compared as exact text and then read back, which shows what the stored
 * form loses. Damaged inputs run as a table, with one parameterized test parsing each row and
 * comparing the result field by field.
 */
#include "platform/network/endpoint_descriptor.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

TEST(HttpMethodTest, WireAndStoredNames) {
    const std::pair<HttpMethod, const char*> wireNames[] = {{HttpMethod::get, "GET"},
                                                            {HttpMethod::post, "POST"},
                                                            {HttpMethod::put, "PUT"},
                                                            {HttpMethod::patch, "PATCH"},
                                                            {HttpMethod::delete_, "DELETE"}};
    for (const auto& [method, wire] : wireNames) {
        EXPECT_EQ(httpMethodWireName(method), QString::fromLatin1(wire)) << wire;
        // Ties the two spellings together: a stored name is the wire name in lower case.
        EXPECT_EQ(httpMethodWireName(method), httpMethodStoredName(method).toUpper()) << wire;
    }
    EXPECT_EQ(httpMethodStoredName(HttpMethod::delete_), "delete");
    EXPECT_EQ(httpMethodFromStoredName("put"), HttpMethod::put);
    // Stored names match case-sensitively, so the wire spelling is not accepted.
    EXPECT_FALSE(httpMethodFromStoredName("PUT").has_value());
}

TEST(EndpointDescriptorTest, StoredFormTruncatesTimeoutToWholeMilliseconds) {
    const EndpointDescriptor descriptor{"/api/v1/assignments/tasks/t1/", HttpMethod::patch, false, 1500900us};
    const Json stored = descriptor.toJson();
    // Comparing the dumped text also fixes the key order, which follows the order in which
    // toJson() writes the keys.
    EXPECT_EQ(stored.dump(),
              R"({"path":"/api/v1/assignments/tasks/t1/","method":"patch","requires_auth":false,"timeout_ms":1500})");
    const EndpointDescriptor read = EndpointDescriptor::fromJson(stored);
    EXPECT_EQ(read.path, descriptor.path);
    EXPECT_EQ(read.method, HttpMethod::patch);
    EXPECT_FALSE(read.requiresAuth);
    // The extra 900 microseconds are lost in storage, so the descriptor read back does not equal
    // the one written.
    EXPECT_EQ(read.timeout, std::optional<std::chrono::microseconds>(1500ms));
}

TEST(EndpointDescriptorTest, NoTimeoutLeavesTheKeyOut) {
    const Json stored = EndpointDescriptor{"/x/", HttpMethod::get, true, std::nullopt}.toJson();
    EXPECT_FALSE(stored.contains("timeout_ms"));
    EXPECT_EQ(stored["requires_auth"], true);
}

// One stored text with the fields expected from reading it. The name becomes part of the test
// name, so it must be unique and use only letters, digits and underscores.
struct ReadCase {
    const char* name;
    const char* stored;
    HttpMethod method;
    bool requiresAuth;
    std::optional<long> timeoutMs;
    const char* path;
};

class EndpointDescriptorReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(EndpointDescriptorReadTest, DamagedFieldsTakeTheirDefaults) {
    const auto& c = GetParam();
    const auto read = EndpointDescriptor::fromJson(Json::parse(c.stored));
    EXPECT_EQ(read.method, c.method);
    EXPECT_EQ(read.requiresAuth, c.requiresAuth);
    // An empty timeoutMs means the reader must leave the time-out unset, not fill in a default.
    if (c.timeoutMs) {
        EXPECT_EQ(read.timeout, std::optional<std::chrono::microseconds>(std::chrono::milliseconds(*c.timeoutMs)));
    } else {
        EXPECT_FALSE(read.timeout.has_value());
    }
    EXPECT_EQ(read.path.toStdString(), c.path);
}

// Rows without a recognised method expect post, and rows without a text path expect an empty one.
// The text "250" still gives 250 ms, while 250.5, "soon" and -5 leave the time-out unset.
INSTANTIATE_TEST_SUITE_P(
    Stored, EndpointDescriptorReadTest,
    ::testing::Values(
        ReadCase{"upper_case_method_is_post", R"({"path":"/a/","method":"PATCH"})", HttpMethod::post, true, std::nullopt, "/a/"},
        ReadCase{"lower_case_method", R"({"method":"patch"})", HttpMethod::patch, true, std::nullopt, ""},
        ReadCase{"text_false_still_requires_auth", R"({"requires_auth":"false"})", HttpMethod::post, true, std::nullopt, ""},
        ReadCase{"json_false", R"({"requires_auth":false})", HttpMethod::post, false, std::nullopt, ""},
        ReadCase{"not_an_object", R"([1,2])", HttpMethod::post, true, std::nullopt, ""},
        ReadCase{"timeout_as_text", R"({"timeout_ms":"250"})", HttpMethod::post, true, 250, ""},
        ReadCase{"timeout_as_real_is_unparsable", R"({"timeout_ms":250.5})", HttpMethod::post, true, std::nullopt, ""},
        ReadCase{"timeout_garbage", R"({"timeout_ms":"soon"})", HttpMethod::post, true, std::nullopt, ""},
        ReadCase{"negative_timeout", R"({"timeout_ms":-5})", HttpMethod::post, true, std::nullopt, ""},
        ReadCase{"method_not_text", R"({"method":3,"path":7})", HttpMethod::post, true, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nuvra

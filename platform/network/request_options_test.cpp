/*
 * Pins down how requests are put together before they are sent: URL resolution, the builder's
 * defaults and overrides, the base URL of the API configuration, and header name matching. The URL
 * cases are a table run through one parameterised test; the rest are single tests on values, and
 * none of them opens a connection.
 */
#include "platform/network/request_options.h"
#include "platform/network/platform_api_config.h"
#include "platform/network/request_options_builder.h"

#include "core/config/nuvra_app_config.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

// One row of the table: the inputs of uri() and the fully encoded text expected from it.
struct UrlCase {
    // Becomes the suffix of the test's name, so it must be unique and hold letters, digits and
    // underscores only.
    const char* name;
    const char* baseUrl;
    const char* path;
    QueryParameters query;
    const char* url;
};

class RequestUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(RequestUrlTest, ResolvesPathAgainstBase) {
    const auto& c = GetParam();
    RequestOptions options;
    options.baseUrl = c.baseUrl;
    options.path = c.path;
    options.queryParameters = c.query;
    // Compared in fully encoded form, since a decoded text could not tell "%2F" from "/".
    EXPECT_EQ(options.uri().toString(QUrl::FullyEncoded).toStdString(), c.url);
}

// In the query case "+" becomes %2B and the space %20, the null value is left out, and the array
// repeats its key as ids=x&ids=y. In the dot segment case "a/.." cancels out and "./" drops,
// leaving /api/v1/b/c/. The encoded id also contains dots and so goes through the same
// normalisation, but "%2F" is no separator: "a%2F..%2Fb" is one segment and must come out
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Urls, RequestUrlTest,
    ::testing::Values(
        UrlCase{"appended", "https://api.example.test", "/api/v1/x/", {}, "https://api.example.test/api/v1/x/"},
        UrlCase{"seam_slash_once_inner_slashes_kept",
                "https://api.example.test/",
                "/api//v1/x/",
                {},
                "https://api.example.test/api//v1/x/"},
        UrlCase{
            "absolute_path_wins", "https://api.example.test", "https://files.example.test/a", {}, "https://files.example.test/a"},
        UrlCase{"query_is_fully_encoded",
                "https://h.test",
                "/s/",
                {{"q", "a+b c"}, {"n", 2}, {"flag", true}, {"skip", nullptr}, {"ids", Json::array({"x", "y"})}},
                "https://h.test/s/?q=a%2Bb%20c&n=2&flag=true&ids=x&ids=y"},
        UrlCase{"query_joins_existing", "https://h.test", "/s/?a=1", {{"b", "2"}}, "https://h.test/s/?a=1&b=2"},
        UrlCase{"dot_segments_removed", "https://h.test", "/api/v1/a/../b/./c/", {}, "https://h.test/api/v1/b/c/"},
        UrlCase{"encoded_ids_stay_encoded",
                "https://h.test",
                "/api/v1/items/a%2F..%2Fb/",
                {},
                "https://h.test/api/v1/items/a%2F..%2Fb/"}),
    [](const auto& info) { return std::string(info.param.name); });

// A descriptor that needs a session and has no time-out of its own gets the 10 s default for both
// sending and receiving.
TEST(RequestOptionsBuilderTest, AuthenticatedDescriptor) {
    const EndpointDescriptor descriptor{"/api/v1/x/", HttpMethod::patch, true, std::nullopt};
    const RequestOptions options = RequestOptionsBuilder::build(descriptor, HttpHeaders{{"X-Custom", "1"}});
    EXPECT_EQ(options.method, "PATCH");
    EXPECT_EQ(options.path, "/api/v1/x/");
    // Asked for in lower case although the builder sets "User-Agent": lookup ignores case.
    EXPECT_EQ(options.headers.value("user-agent"), QString::fromLatin1(kUserAgent));
    EXPECT_EQ(options.headers.value("X-Custom"), "1");
    EXPECT_TRUE(options.extraIsTrue("requiresAuth"));
    // Absent, not false: the builder writes this key for public endpoints only.
    EXPECT_FALSE(options.extra.contains("nuvra.skipTokenRefresh"));
    EXPECT_EQ(options.contentType, "application/json");
    EXPECT_EQ(options.sendTimeout, 10000ms);
    EXPECT_EQ(options.receiveTimeout, 10000ms);
    EXPECT_TRUE(QString::fromLatin1(kUserAgent).startsWith("NuvraPlatform-EnterpriseClient/1.0.0 ("));
}

TEST(RequestOptionsBuilderTest, PublicDescriptorSkipsRefreshAndCallerMayReplaceUserAgent) {
    // 2500900 us is 2500.9 ms, so the time-out expected below shows that the fraction is cut off,
    // not rounded up.
    const EndpointDescriptor descriptor{"/api/v1/identity/health/", HttpMethod::get, false, std::chrono::microseconds(2500900)};
    const RequestOptions options = RequestOptionsBuilder::build(descriptor, HttpHeaders{{"User-Agent", "mine"}},
                                                                QStringLiteral("text/plain"), ResponseType::plain);
    EXPECT_TRUE(options.extraIsFalse("requiresAuth"));
    EXPECT_TRUE(options.extraIsTrue("nuvra.skipTokenRefresh"));
    // The caller's headers are merged last and win over the default.
    EXPECT_EQ(options.headers.value("User-Agent"), "mine");
    EXPECT_EQ(options.contentType, "text/plain");
    EXPECT_EQ(options.responseType, ResponseType::plain);
    EXPECT_EQ(options.sendTimeout, 2500ms);
}

TEST(PlatformApiConfigTest, DefaultsAndBaseUrl) {
    PlatformApiConfig config;
    EXPECT_EQ(config.maxRetries, 3);
    EXPECT_EQ(config.connectTimeout, 10000ms);
    EXPECT_EQ(config.baseUrl(), NuvraAppConfig::apiBaseUrl());
    // A configured URL takes the place of the default; the identity one must come out as the app's
    // base with "/api/v1/identity" behind it.
    config.configuredBaseUrl = NuvraAppConfig::identityApiBaseUrl();
    EXPECT_EQ(config.baseUrl(), NuvraAppConfig::apiBaseUrl() + "/api/v1/identity");
}

TEST(HttpHeadersTest, NamesCompareWithoutCaseAndKeepTheirPlace) {
    HttpHeaders headers{{"Accept", "a"}, {"X-One", "1"}};
    headers.set("accept", "b");
    // Setting a name that differs only in case changes the existing entry's value and leaves it in
    // first place, rather than adding a second one.
    EXPECT_EQ(headers.entries().front(), (HttpHeaders::Entry{"Accept", "b"}));
    headers.remove("x-ONE");
    EXPECT_FALSE(headers.contains("X-One"));
}

}  // namespace
}  // namespace nuvra

/*
 * Tests the path rules in two ways: as plain functions over tables of strings, and end to end with
 * two local HTTP backends, one playing the API and one playing some other host. The fixture's
 * client has just the first backend as its base URL, so a request counted on the second one shows
 * that a path or a header left the API origin. Both backends answer GET on whatever path they are
 * asked for, so a stray call is recorded there. The end-to-end tables clear both records before
 * each row, which ties the counts to a single call.
 */
#include "platform/network/endpoint_path.h"

#include "platform/network/client_test_support.h"
#include "platform/network/platform_api_client.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::TestBackend;

// GoogleTest makes a new fixture for each TEST_F, so backends, session and recorded delays are not
// shared between tests.
class EndpointPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        api.start();
        elsewhere.start();
        // The two bodies differ in "data", so a response also tells which backend gave it.
        api.onMatch("GET", QRegularExpression(QStringLiteral(".*"))).reply(200, Json{{"data", "api"}, {"success", true}});
        elsewhere.onMatch("GET", QRegularExpression(QStringLiteral(".*"))).reply(200, Json{{"data", "elsewhere"}});
        session = std::make_shared<testing::FakeSession>(clock);
        // The header test expects this value in X-Organization-Id instead of the one the caller
        // set.
        session->organization = QStringLiteral("org-1");
    }

    // Makes a new client on each call. The options hold plain pointers to the fixture's clock and
    // delays, so a client must not outlive the fixture.
    PlatformApiClient client() {
        PlatformApiClientOptions options;
        options.config = testing::configFor(api.baseUrl());
        options.session = session;
        options.clock = &clock;
        options.retryDelay = testing::recordingDelay(&delays);
        return PlatformApiClient(std::move(options));
    }

    // The other origin's address with `path`, written as the caller would.
    QString elsewhereUrl(const QString& path) const { return elsewhere.url(path).toString(); }

    TestBackend api;
    TestBackend elsewhere;
    ManualClock clock;
    std::shared_ptr<testing::FakeSession> session;
    std::vector<std::chrono::milliseconds> delays;
};

TEST_F(EndpointPathTest, OnlyPathsOnTheApiBaseAreSent) {
    struct Case {
        QString path;
        bool sent;
        QString wirePath;  // what the API received
    };
    // The port belongs to a backend that is really listening, so a plain HTTP request that slipped
    // out would be counted there instead of just failing to connect.
    const QString hostAndPort = QStringLiteral("127.0.0.1:") + QString::number(elsewhere.port());
    // The sent rows show that neither "//" inside a path nor "%2F" is changed on the way to the
    // wire. The refused rows name a target in different ways: a whole URL, an upper-case scheme, a
    // leading "//", the same behind blanks, and a scheme without a host.
    const std::vector<Case> cases = {
        {QStringLiteral("/api/v1/items/"), true, QStringLiteral("/api/v1/items/")},
        {QStringLiteral("/api/v1/files/a//b/"), true, QStringLiteral("/api/v1/files/a//b/")},
        {QStringLiteral("/api/v1/items/%2F%2Fx/"), true, QStringLiteral("/api/v1/items/%2F%2Fx/")},
        {elsewhereUrl(QStringLiteral("/steal/")), false, {}},
        {QStringLiteral("HTTPS://") + hostAndPort + QStringLiteral("/steal/"), false, {}},
        {QStringLiteral("//") + hostAndPort + QStringLiteral("/steal/"), false, {}},
        {QStringLiteral("  //") + hostAndPort + QStringLiteral("/steal/"), false, {}},
        {QStringLiteral("mailto:someone@example.test"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        api.clearRequests();
        elsewhere.clearRequests();
        // The client is a temporary that is gone after this statement, so the task has to keep
        // what it needs to run. It is also made outside the try below: a refusal must come out
        // when the task runs, not while it is being made.
        auto call = client().request<Json>({c.path, HttpMethod::get, true, std::nullopt});
        if (c.sent) {
            const auto response = nuvra::testing::runTask(std::move(call));
            EXPECT_EQ(response.data, Json("api"));
            // ASSERT and not EXPECT, because lastRequest() below has something to give only after
            // a request has arrived.
            ASSERT_EQ(api.requestCount(), 1);
            EXPECT_EQ(api.lastRequest().path, c.wirePath);
        } else {
            try {
                nuvra::testing::runTask(std::move(call));
                ADD_FAILURE() << "the call was not refused";
            } catch (const NuvraApiException& error) {
                EXPECT_EQ(error.error().code, QString::fromLatin1(kInvalidEndpointPathCode));
                // No HTTP answer exists for a refused call, hence status 0. The detail must quote
                // the path exactly as given, leading blanks included.
                EXPECT_EQ(error.error().statusCode, 0);
                EXPECT_TRUE(error.error().detail.contains(c.path));
            }
            EXPECT_EQ(api.requestCount(), 0);
        }
        // Checked for sent and refused rows alike.
        EXPECT_EQ(elsewhere.requestCount(), 0);
    }
}

// Raw calls through the client's HTTP client may name a whole URL; the
// context headers the caller set go with them only to the API origin.
TEST_F(EndpointPathTest, ContextHeadersGoOnlyToTheApiOrigin) {
    const PlatformApiClient apiClient = client();
    // The first two targets are the same resource, once as a whole URL and once as a path, so it
    // is the origin and not the spelling that decides about the headers.
    const std::vector<std::pair<QString, TestBackend*>> targets = {
        {api.url(QStringLiteral("/api/v1/raw/")).toString(), &api},
        {QStringLiteral("/api/v1/raw/"), &api},
        {elsewhereUrl(QStringLiteral("/raw/")), &elsewhere},
    };
    for (const auto& [target, backend] : targets) {
        SCOPED_TRACE(target.toStdString());
        api.clearRequests();
        elsewhere.clearRequests();
        RequestOptions options;
        options.method = QStringLiteral("GET");
        options.path = target;
        // The "caller-" prefix lets the checks tell a header that was passed on from one the
        // session wrote: "caller-X-Tenant-Id" reaches the API unchanged, while
        // "caller-Authorization" must have become "Bearer old-token".
        for (const char* name : {"X-Tenant-Id", "X-Facility-Id", "X-Organization-Id", "Authorization"}) {
            options.headers.set(QString::fromLatin1(name), QStringLiteral("caller-") + QString::fromLatin1(name));
        }
        // An ordinary header as the control: it has to reach both origins, so dropping all headers
        // for the other host would fail too.
        options.headers.set(QStringLiteral("X-Request-Note"), QStringLiteral("kept"));
        const std::shared_ptr<HttpClient> http = apiClient.httpClient().shared_from_this();
        nuvra::testing::runTask(http->fetch(std::move(options)));
        ASSERT_EQ(backend->requestCount(), 1);
        const auto& seen = backend->lastRequest();
        const bool toApi = backend == &api;
        EXPECT_EQ(seen.header("x-request-note"), "kept");
        EXPECT_EQ(seen.header("x-tenant-id"), toApi ? QByteArray("caller-X-Tenant-Id") : QByteArray());
        EXPECT_EQ(seen.header("x-facility-id"), toApi ? QByteArray("caller-X-Facility-Id") : QByteArray());
        // The session's own organization and token replace the caller's on the API origin.
        EXPECT_EQ(seen.header("x-organization-id"), toApi ? QByteArray("org-1") : QByteArray());
        EXPECT_EQ(seen.header("authorization"), toApi ? QByteArray("Bearer old-token") : QByteArray());
        // An empty value would also equal the QByteArray() expected above, so these two lines
        // check that the header itself is absent.
        EXPECT_EQ(seen.hasHeader("x-tenant-id"), toApi);
        EXPECT_EQ(seen.hasHeader("authorization"), toApi);
    }
}

TEST(EndpointPathRules, JoinKeepsThePathAsWritten) {
    struct Case {
        const char* base;
        const char* path;
        const char* joined;
    };
    for (const Case& c : {Case{"https://h.test/api/v1", "/items/", "https://h.test/api/v1/items/"},
                          Case{"https://h.test/api/v1/", "/items/", "https://h.test/api/v1/items/"},
                          Case{"https://h.test/api/v1/", "items/", "https://h.test/api/v1/items/"},
                          Case{"https://h.test", "/a//b/", "https://h.test/a//b/"},
                          Case{"https://h.test/", "//b", "https://h.test//b"}, Case{"", "/x", "/x"}}) {
        EXPECT_EQ(joinBaseAndPath(QString::fromLatin1(c.base), QString::fromLatin1(c.path)), QString::fromLatin1(c.joined))
            << c.base << " + " << c.path;
    }
    for (const char* path : {"/api/v1/x/", "api/v1/x", "/a//b", "/x?next=https://y", "", "/a:b", "1x:y"}) {
        EXPECT_TRUE(isPathOnApiBase(QString::fromLatin1(path))) << path;
    }
    // Backslashes count like slashes, a leading blank does not hide a scheme, and "http:x" is
    // refused although no "//" follows. "a+b.c-d:rest" covers the signs a scheme name may hold
    // after its first letter.
    for (const char* path : {"https://y/", "http:x", "//y/z", "\\\\y\\z", "ftp://y", "a+b.c-d:rest", " https://y"}) {
        EXPECT_FALSE(isPathOnApiBase(QString::fromLatin1(path))) << path;
    }
}

}  // namespace
}  // namespace nuvra

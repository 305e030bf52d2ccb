/*
 * Scripts a loopback HTTP server, sends it real requests and checks both the answers the client
 * sees and the requests the server recorded. Server and client share one thread, so every wait
 * must spin the event loop; a blocking wait would stop the server from answering. Tests usually
 * script a route first, send through QNetworkAccessManager or a raw socket, wait, and then read
 * the recorded requests. The fixture gives each test its own running backend, so counts,
 * connection numbers and routes start fresh. The last two tests work without the fixture because
 * they look at ports that refuse connections.
 */
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::testing {
namespace {

using namespace std::chrono_literals;

// Waits for a reply and keeps it for inspection.
struct Finished {
    // Sole owner of the reply, which is deleted when this struct goes out of scope, so it must not
    // outlive the QNetworkAccessManager that is the reply's parent.
    std::unique_ptr<QNetworkReply> reply;
    // Kept apart because readAll() drains the reply; a second read would return nothing.
    QByteArray body;
    // With no answer the attribute is an invalid QVariant and toInt() gives 0, which the timeout
    // and dropped-connection tests rely on.
    int status() const { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    QNetworkReply::NetworkError error() const { return reply->error(); }
};

// Takes ownership of raw, so callers must not delete it or await it twice. It polls isFinished()
// instead of waiting for the finished() signal, so a reply that completed earlier, while another
// one was awaited, still works. A timeout marks the test as failed but does not stop it; the body
// then holds whatever had arrived.
Finished await(QNetworkReply* raw, std::chrono::milliseconds limit = 10s) {
    Finished f{std::unique_ptr<QNetworkReply>(raw), {}};
    EXPECT_TRUE(waitUntil([&] { return raw->isFinished(); }, limit)) << "reply did not finish";
    f.body = raw->readAll();
    return f;
}

class TestBackendTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    Finished get(const QString& pathAndQuery) { return await(nam.get(QNetworkRequest(backend.url(pathAndQuery)))); }

    // Returns at once so that several requests can be in flight together; the caller must hand the
    // result to await(), which takes ownership.
    QNetworkReply* startPost(const QString& path, const QByteArray& body = "{}") {
        QNetworkRequest request(backend.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return nam.post(request, body);
    }

    // A raw exchange over one socket, for what QNetworkAccessManager never sends.
    QByteArray rawExchange(const QByteArray& bytes, int expectResponses = 1) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, backend.port());
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(bytes);
        QByteArray received;
        waitUntil(
            [&] {
                // The predicate also collects data, since an answer may arrive in pieces. Counting
                // status lines is not enough: the second one can arrive before its body, so the
                // text must also end in "}". On timeout the partial bytes are returned and the
                // caller's own checks fail.
                received += socket.readAll();
                return received.count("HTTP/1.1 ") >= expectResponses &&
                       received.endsWith("}");  // every answer checked here has a JSON body
            },
            5s);
        return received;
    }

    TestBackend backend;
    // Declared after backend and therefore destroyed first, so the client side is gone before the
    // server is.
    QNetworkAccessManager nam;
};

TEST_F(TestBackendTest, ServesScriptedStatusHeadersAndBody) {
    struct Case {
        const char* path;
        ScriptedResponse response;
        int status;
        QByteArray contentType;
        QByteArray body;
    };
    // The Arabic text has 5 letters but 10 UTF-8 bytes, so a length counted in characters would
    // cut it short. The raw body passes its size 3 explicitly, because its first byte is zero and
    // would otherwise end the string. An absent Content-Type reads as empty, as the 204 case
    // expects.
    const std::vector<Case> cases = {
        {"/json", ScriptedResponse::json(201, Json{{"id", 7}, {"name", "Lab"}}), 201, "application/json",
         R"({"id":7,"name":"Lab"})"},
        {"/text", ScriptedResponse::text(200, QStringLiteral("مرحبا")), 200, "text/plain; charset=utf-8",
         QStringLiteral("مرحبا").toUtf8()},
        {"/raw", ScriptedResponse::raw(500, QByteArray("\x00\x01\x02", 3), "application/pdf"), 500, "application/pdf",
         QByteArray("\x00\x01\x02", 3)},
        {"/none", ScriptedResponse::empty(204), 204, "", ""},
    };
    for (const Case& c : cases) {
        backend.on("GET", c.path).reply(c.response).header("X-Trace", "abc");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Finished f = get(c.path);
        EXPECT_EQ(f.status(), c.status);
        EXPECT_EQ(f.reply->rawHeader("Content-Type"), c.contentType);
        EXPECT_EQ(f.reply->rawHeader("X-Trace"), "abc");
        EXPECT_EQ(f.body, c.body);
    }
}

TEST_F(TestBackendTest, RecordsMethodPathQueryHeadersAndBodyInOrder) {
    backend.on("POST", "/api/v1/items/").reply(201, Json{{"ok", true}});
    backend.on("PURGE", "/cache").replyEmpty(204);

    // "%2B" must decode to "+" and "%20" to a space, while "flag" and "empty=" both give an empty
    // value. Only a name that is not there at all gives nullopt.
    QNetworkRequest post(backend.url("/api/v1/items/?tag=a%2Bb&tag=c%20d&name=%D8%B3&flag&empty="));
    post.setRawHeader("Authorization", "Bearer t1");
    post.setRawHeader("X-Tenant-ID", "tenant-7");
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    EXPECT_EQ(await(nam.post(post, R"({"title":"x"})")).status(), 201);
    EXPECT_EQ(await(nam.sendCustomRequest(QNetworkRequest(backend.url("/cache")), "PURGE")).status(), 204);

    ASSERT_EQ(backend.requestCount(), 2);
    // A reference into the backend's vector, which a further recorded request could invalidate;
    // nothing is sent after this point.
    const RecordedRequest& first = backend.requests()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/api/v1/items/");
    const QList<QPair<QString, QString>> expected = {
        {"tag", "a+b"}, {"tag", "c d"}, {"name", QStringLiteral("س")}, {"flag", ""}, {"empty", ""}};
    EXPECT_EQ(first.query, expected);
    EXPECT_EQ(first.queryValues("tag"), (QStringList{"a+b", "c d"}));
    EXPECT_EQ(first.queryValue("missing"), std::nullopt);
    EXPECT_EQ(first.header("authorization"), "Bearer t1");
    EXPECT_EQ(first.header("X-TENANT-ID"), "tenant-7");
    EXPECT_EQ(first.body, R"({"title":"x"})");
    EXPECT_EQ(first.json()["title"], "x");
    EXPECT_EQ(backend.requests()[1].method, "PURGE");
    EXPECT_THROW(backend.requests()[1].json(), std::runtime_error);
    EXPECT_EQ(backend.requestsTo("PURGE", "/cache").size(), 1u);
    EXPECT_TRUE(backend.requestsTo("GET", "/cache").empty());
}

TEST_F(TestBackendTest, KeepsEncodedAndDecodedPath) {
    // Scripted in decoded form although the request line carries "%20", so the match has to come
    // from the decoded path.
    backend.on("GET", "/files/a b/").reply(200, Json{{"decoded", true}});
    Finished f = get("/files/a%20b/");
    EXPECT_EQ(f.status(), 200);
    EXPECT_EQ(backend.lastRequest().path, "/files/a%20b/");
    EXPECT_EQ(backend.lastRequest().decodedPath, "/files/a b/");
}

TEST_F(TestBackendTest, SequenceThenLastRepeats) {
    Route& route = backend.on("POST", "/a")
                       .replySequence({ScriptedResponse::json(500, Json{{"n", 1}}), ScriptedResponse::json(503, Json{{"n", 2}}),
                                       ScriptedResponse::json(200, Json{{"n", 3}})});
    std::vector<int> statuses;
    // Each request is awaited before the next is sent, so the n-th status belongs to the n-th
    // answer; requests 4 and 5 repeat the final 200.
    for (int i = 0; i < 5; ++i) statuses.push_back(await(startPost("/a")).status());
    EXPECT_EQ(statuses, (std::vector<int>{500, 503, 200, 200, 200}));
    EXPECT_EQ(route.hits(), 5);
}

TEST_F(TestBackendTest, LaterScriptReplacesEarlier) {
    backend.on("GET", "/x").reply(500, Json::object());
    backend.on("GET", "/x").reply(200, Json{{"v", 2}});
    EXPECT_EQ(get("/x").status(), 200);
}

TEST_F(TestBackendTest, DelaysTheAnswer) {
    backend.on("GET", "/slow").reply(200, Json{{"ok", true}}).delay(400);
    QNetworkReply* reply = nam.get(QNetworkRequest(backend.url("/slow")));
    // Waits for the arrival first, so the 150 ms check below runs inside the 400 ms delay and does
    // not merely measure connection time.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", "/slow", 1));
    // Recorded at once, answered only after the delay.
    EXPECT_FALSE(waitUntil([&] { return reply->isFinished(); }, 150ms));
    Finished f = await(reply);
    EXPECT_EQ(f.status(), 200);
}

TEST_F(TestBackendTest, HeldAnswersWaitForRelease) {
    Route& route = backend.on("POST", "/token/refresh/").reply(200, Json{{"access_token", "new"}}).hold();
    QNetworkReply* first = startPost("/token/refresh/");
    QNetworkReply* second = startPost("/token/refresh/");
    // Both requests must have reached the server before release(), or the held count could still
    // be below 2.
    ASSERT_TRUE(backend.waitForRequests(2));
    EXPECT_EQ(route.heldCount(), 2);
    EXPECT_FALSE(waitUntil([&] { return first->isFinished() || second->isFinished(); }, 100ms));
    route.release();
    EXPECT_EQ(await(first).status(), 200);
    EXPECT_EQ(await(second).status(), 200);
    EXPECT_EQ(route.heldCount(), 0);
    // Shows that release() also ends the holding: a later request is answered without another
    // release().
    EXPECT_EQ(await(startPost("/token/refresh/")).status(), 200);
}

TEST_F(TestBackendTest, NeverAnswerIsSeenAsTransferTimeout) {
    backend.on("GET", "/hang").neverAnswer();
    QNetworkRequest request(backend.url("/hang"));
    // The client aborts after 300 ms without any transferred bytes, which Qt reports as a
    // cancelled operation.
    request.setTransferTimeout(300);
    Finished f = await(nam.get(request));
    EXPECT_EQ(f.error(), QNetworkReply::OperationCanceledError);
    EXPECT_EQ(f.status(), 0);
    EXPECT_EQ(backend.requestsTo("GET", "/hang").size(), 1u);
}

TEST_F(TestBackendTest, CloseWithoutAnswer) {
    backend.on("POST", "/drop").closeWithoutAnswer();
    QNetworkRequest request(backend.url("/drop"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    Finished f = await(nam.post(request, "{}"));
    EXPECT_EQ(f.error(), QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(f.status(), 0);
    // The network stack may resend once on a dropped connection; every try is recorded.
    EXPECT_GE(backend.requestsTo("POST", "/drop").size(), 1u);
}

TEST_F(TestBackendTest, UnscriptedRouteAnswers404WithJson) {
    backend.on("GET", "/known").reply(200, Json::object());
    Finished f = get("/unknown?x=1");
    EXPECT_EQ(f.status(), 404);
    EXPECT_EQ(f.reply->rawHeader("Content-Type"), "application/json");
    const Json body = Json::parse(f.body.toStdString());
    EXPECT_EQ(body["code"], "not_scripted");
    EXPECT_EQ(body["path"], "/unknown");
    EXPECT_EQ(get("/known").status(), 200);
    EXPECT_EQ(backend.requestCount(), 2);  // unscripted requests are recorded too
}

TEST_F(TestBackendTest, HandlerAndPatternRoutesAnswerDynamically) {
    backend.onMatch("GET", QRegularExpression("/items/[^/]+/")).handle([](const RecordedRequest& r) {
        return ScriptedResponse::json(200,
                                      Json{{"path", r.path.toStdString()}, {"q", r.queryValue("q").value_or("-").toStdString()}});
    });
    Finished f = get("/items/abc/?q=z");
    EXPECT_EQ(Json::parse(f.body.toStdString()), (Json{{"path", "/items/abc/"}, {"q", "z"}}));
    // The pattern is anchored on the whole path.
    EXPECT_EQ(get("/items/abc/extra/").status(), 404);
    backend.on("*", "/any").replyEmpty(204);
    EXPECT_EQ(await(nam.deleteResource(QNetworkRequest(backend.url("/any")))).status(), 204);
}

TEST_F(TestBackendTest, HundredConcurrentRequestsAreAllAnsweredAndRecorded) {
    backend.on("GET", "/n").handle([](const RecordedRequest& r) {
        return ScriptedResponse::json(200, Json{{"i", r.queryValue("i").value_or("").toStdString()}});
    });
    std::vector<QNetworkReply*> replies;
    // The client opens only a few connections per host and queues the rest, so the hundred
    // requests share reused connections.
    for (int i = 0; i < 100; ++i) replies.push_back(nam.get(QNetworkRequest(backend.url("/n?i=" + QString::number(i)))));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        Finished f = await(replies[size_t(i)]);
        EXPECT_EQ(f.status(), 200);
        // Each reply must carry its own number, which would expose answers swapped between
        // connections.
        EXPECT_EQ(Json::parse(f.body.toStdString())["i"], std::to_string(i));
    }
    ASSERT_EQ(backend.requestCount(), 100);
    // Arrival order is not fixed, so a set is used; 100 distinct values among 100 requests rule
    // out loss and duplicates.
    for (const auto& r : backend.requests()) seen.insert(*r.queryValue("i"));
    EXPECT_EQ(seen.size(), 100);
    EXPECT_TRUE(backend.waitForRequests(100, 0ms));
    EXPECT_FALSE(backend.waitForRequests(101, 50ms));
}

TEST_F(TestBackendTest, KeepAliveReusesAndConnectionCloseCloses) {
    backend.on("GET", "/k").reply(200, Json::object());
    get("/k");
    get("/k");
    EXPECT_EQ(backend.requests()[0].connection, backend.requests()[1].connection);

    QNetworkRequest closing(backend.url("/k"));
    closing.setRawHeader("Connection", "close");
    EXPECT_EQ(await(nam.get(closing)).status(), 200);
    // The server may notice the close slightly after the client has its answer, so the count is
    // polled.
    EXPECT_TRUE(waitUntil([&] { return backend.openConnections() == 0; }));
    get("/k");
    // Connections are numbered upwards from 1, so a larger number means a new one was opened.
    EXPECT_GT(backend.requests()[3].connection, backend.requests()[2].connection);
}

TEST_F(TestBackendTest, ParsesChunkedAndPipelinedRequests) {
    backend.on("POST", "/c").handle([](const RecordedRequest& r) {
        return ScriptedResponse::json(200, Json{{"len", r.body.size()}});
    });
    // Chunks of 5 and 6 bytes join to "hello world", and the ";ext=1" extension must be ignored.
    // The second request follows in the same write, so the parser has to keep the bytes left over
    // after the first.
    const QByteArray bytes =
        "POST /c HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
        "5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\n\r\n"
        "POST /c HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc";
    const QByteArray received = rawExchange(bytes, 2);
    EXPECT_EQ(received.count("HTTP/1.1 200 OK"), 2) << received.constData();
    ASSERT_EQ(backend.requestCount(), 2);
    EXPECT_EQ(backend.requests()[0].body, "hello world");
    EXPECT_EQ(backend.requests()[1].body, "abc");
}

TEST_F(TestBackendTest, RejectsMalformedAndOversizedRequests) {
    EXPECT_TRUE(rawExchange("NONSENSE\r\n\r\n").startsWith("HTTP/1.1 400 "));
    // The limit is inclusive: 11 bytes give 413 and 10 bytes pass.
    backend.setMaxBodyBytes(10);
    backend.on("POST", "/big").reply(200, Json::object());
    QNetworkRequest request(backend.url("/big"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    Finished f = await(nam.post(request, QByteArray(11, 'x')));
    EXPECT_EQ(f.status(), 413);
    // Neither the malformed nor the oversized request is recorded.
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_EQ(await(nam.post(request, QByteArray(10, 'x'))).status(), 200);
}

TEST(TestBackendPorts, ClosedPortRefusesConnections) {
    QNetworkAccessManager nam;
    const QUrl url = TestBackend::closedPortUrl();
    EXPECT_EQ(url.host(), "127.0.0.1");
    Finished f = await(nam.get(QNetworkRequest(url)));
    EXPECT_EQ(f.error(), QNetworkReply::ConnectionRefusedError);
}

TEST(TestBackendPorts, ListensOnLoopbackAndStops) {
    TestBackend backend;
    EXPECT_FALSE(backend.isListening());
    backend.start();
    EXPECT_TRUE(backend.isListening());
    EXPECT_EQ(backend.baseUrl().toString(), "http://127.0.0.1:" + QString::number(backend.port()));
    // Saved while the server is still listening, to probe the same port after stop().
    const quint16 port = backend.port();
    backend.stop();
    QNetworkAccessManager nam;
    QUrl url("http://127.0.0.1/");
    url.setPort(port);
    EXPECT_EQ(await(nam.get(QNetworkRequest(url))).error(), QNetworkReply::ConnectionRefusedError);
}

}  // namespace
}  // namespace nuvra::testing

/*
 * Runs PlatformApiClient against a scripted backend and checks both what goes over the wire and
 * what the caller gets back. The fixture starts a backend and builds clients that share its
 * session, clock and delay list. A test scripts a route, runs the call to its end with runTask or
 * failureOf, then inspects the result, the mapped error or the last request received. Tests that
 * must act in mid-call use startTask and waitUntil instead. Some tests add interceptors to watch
 * or replace an answer, and a small TCP server of their own controls the timing of its pieces.
 */
#include "platform/network/platform_api_client.h"

#include "platform/logging/log_service.h"
#include "platform/network/base_read_repository.h"
#include "platform/network/client_test_support.h"
#include "platform/network/network_transport.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using testing::failureOf;
using testing::ScriptedResponse;
using testing::TestBackend;

class PlatformApiClientTest : public ::testing::Test {
protected:
    // The backend has to be running before client() asks for its base URL.
    void SetUp() override {
        backend.start();
        session = std::make_shared<testing::FakeSession>(clock);
    }

    // Builds a new client on each call, so a test that adds an interceptor must keep the client it
    // added it to. The clock and the delay list go in by address and live in the fixture, which
    // has to outlast the clients.
    PlatformApiClient client(const QUrl& base) { return testing::recordingClient(base, session, &clock, &delays); }
    PlatformApiClient client() { return client(backend.baseUrl()); }

    // The last field is the endpoint's own receive limit. Left unset here, it leaves the
    // configured one in force; the timeout tests fill it in.
    static EndpointDescriptor get(const QString& path) { return {path, HttpMethod::get, true, std::nullopt}; }

    TestBackend backend;
    ManualClock clock;
    std::shared_ptr<testing::FakeSession> session;
    std::vector<std::chrono::milliseconds> delays;
};

// `body` is the exact text the server sends, `data` the JSON text the caller should end up with.
// Both sides are compared after parsing, so spacing and key order do not matter.
struct EnvelopeCase {
    const char* name;
    const char* body;
    const char* data;
};

class EnvelopeTest : public PlatformApiClientTest, public ::testing::WithParamInterface<EnvelopeCase> {};

TEST_P(EnvelopeTest, UnwrapsOnlyRealEnvelopes) {
    // Sent raw rather than as a Json value, so that a case can also use an empty body.
    backend.on("GET", "/api/v1/thing/").replyRaw(200, GetParam().body, "application/json");
    const auto response = nuvra::testing::runTask(client().request<Json>(get("/api/v1/thing/")));
    EXPECT_EQ(response.data, Json::parse(GetParam().data));
    EXPECT_EQ(response.statusCode, 200);
}

// Unwrapping needs "data" together with "success" or "status": {"data":5} alone comes back whole,
// while adding "status":"OK" leaves just the inner value. The status FAILED and the text "false"
// do not count as failures, so their data is still delivered.
INSTANTIATE_TEST_SUITE_P(
    Bodies, EnvelopeTest,
    ::testing::Values(EnvelopeCase{"success_envelope", R"({"data":{"id":1},"success":true})", R"({"id":1})"},
                      EnvelopeCase{"failed_status_still_yields_data", R"({"data":[1,2],"status":"FAILED"})", "[1,2]"},
                      EnvelopeCase{"success_true_with_ok_status", R"({"data":"x","success":true,"status":"OK"})", R"("x")"},
                      EnvelopeCase{"success_text_false_is_not_the_flag", R"({"data":"x","success":"false"})", R"("x")"},
                      EnvelopeCase{"data_alone_is_no_envelope", R"({"data":5})", R"({"data":5})"},
                      EnvelopeCase{"object_meta_accepted", R"({"data":3,"status":"OK","meta":{"page":1}})", "3"},
                      EnvelopeCase{"null_meta_accepted", R"({"data":3,"status":null,"meta":null})", "3"},
                      EnvelopeCase{"list_body", "[1,2,3]", "[1,2,3]"}, EnvelopeCase{"plain_value_body", "42", "42"},
                      EnvelopeCase{"empty_body_is_null", "", "null"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnvelopeErrorCase {
    const char* name;
    const char* body;
    const char* code;
    const char* detail;
};

class EnvelopeErrorTest : public PlatformApiClientTest, public ::testing::WithParamInterface<EnvelopeErrorCase> {};

// A 2xx answer whose envelope reports a failure is that failure, for plain
// requests and pages alike; nothing of its data reaches the caller.
TEST_P(EnvelopeErrorTest, FailedEnvelopeBecomesItsError) {
    backend.on("GET", "/api/v1/thing/").replyRaw(200, GetParam().body, "application/json");
    // failureOf runs the call and hands back the ApiError it ended with.
    const ApiError error = failureOf(client().request<Json>(get("/api/v1/thing/")));
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_EQ(error.detail, GetParam().detail);
    // The error keeps the real HTTP status, which sets it apart from failures inside the client,
    // reported with status 0.
    EXPECT_EQ(error.statusCode, 200);

    // paginate() goes through request(), so the envelope's failure is thrown before the page
    // mapper sees any data.
    const ApiError pageError = failureOf(client().paginate<Json>(
        get("/api/v1/thing/"), [](const Json& item) { return item; }, PaginationRequest{1, 10}));
    EXPECT_EQ(pageError.code, GetParam().code);
}

// A boolean false in "success" or the status ERROR in any letter case makes the answer a failure,
// and "success" wins over an OK status. The code may stand at the top level, as "error_code" or
// inside "error", with API_ERROR as the fallback. Without a message the detail is put together
// from the data, as in "data: {a: 1}".
INSTANTIATE_TEST_SUITE_P(
    Bodies, EnvelopeErrorTest,
    ::testing::Values(
        EnvelopeErrorCase{"success_false", R"({"data":"x","success":false,"code":"QUOTA","message":"Over quota"})", "QUOTA",
                          "Over quota"},
        EnvelopeErrorCase{"error_status", R"({"data":null,"status":"ERROR","error":{"code":"E1","message":"Broken"}})", "E1",
                          "Broken"},
        EnvelopeErrorCase{"error_status_any_case", R"({"data":{},"status":"error","message":"m"})", "API_ERROR", "m"},
        EnvelopeErrorCase{"success_false_without_message", R"({"data":{"a":1},"success":false})", "API_ERROR", "data: {a: 1}"},
        EnvelopeErrorCase{"success_false_beats_ok_status", R"({"data":1,"success":false,"status":"OK","error_code":"X"})", "X",
                          "data: 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server answered 200, yet the error has status 0: an envelope that cannot be read counts as a
// failure of the client's own processing.
TEST_F(PlatformApiClientTest, NonObjectMetaIsANetworkError) {
    backend.on("GET", "/m/").reply(200, Json::parse(R"({"data":{},"success":true,"meta":[1]})"));
    const ApiError error = failureOf(client().request<Json>(get("/m/")));
    EXPECT_EQ(error.code, "NETWORK_ERROR");
    EXPECT_EQ(error.statusCode, 0);
}

TEST_F(PlatformApiClientTest, MapperResultAndStatusAreReturned) {
    backend.on("POST", "/api/v1/items/").reply(201, Json::parse(R"({"data":{"name":"n"},"success":true})"));
    RequestArgs args;
    args.data = Json{{"name", "n"}};
    // The mapper receives the unwrapped data, so it looks for "name" directly and not under
    // "data".
    const auto response = nuvra::testing::runTask(
        client().request<QString>({"/api/v1/items/", HttpMethod::post, true, std::nullopt}, std::move(args),
                                  [](const Json& data) { return toQString(data.at("name").get<std::string>()); }));
    EXPECT_EQ(response.data, "n");
    EXPECT_EQ(response.statusCode, 201);
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.json(), Json::parse(R"({"name":"n"})"));
    // The test sets no headers: the JSON content type and the accept header come from the client.
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_EQ(sent.header("accept"), "application/json");
}

TEST_F(PlatformApiClientTest, EveryRequestNamesTheInterfaceLanguage) {
    QString language = QStringLiteral("en");
    // The source is set on the class, not on one client, and it holds `language` by reference, so
    // it must be cleared before this test returns.
    HttpClient::setInterfaceLanguageSource([&language] { return language; });
    backend.on("GET", "/api/v1/items/").reply(200, Json::parse(R"({"data":{"name":"n"},"success":true})"));
    const auto read = [&] {
        nuvra::testing::runTask(client().request<Json>(get("/api/v1/items/"), {}, [](const Json& data) { return data; }));
        return backend.lastRequest().header("accept-language");
    };
    EXPECT_EQ(read(), "en");
    // The source is asked again for each request, so a change of language needs no new
    // registration.
    language = QStringLiteral("ar");
    EXPECT_EQ(read(), "ar");
    HttpClient::setInterfaceLanguageSource({});
    EXPECT_NE(read(), "ar");
}

// request() runs the mapper inside its try block and reports a failure as an ApiError;
// uploadBytes() runs it after the mapped part, so the mapper's own exception type comes out.
TEST_F(PlatformApiClientTest, ThrowingMapperIsANetworkErrorInRequestButPassesThroughUpload) {
    backend.on("GET", "/r/").reply(200, Json::parse(R"({"data":{"id":1},"success":true})"));
    backend.on("POST", "/u/").reply(200, Json::parse(R"({"id":1})"));
    // The return type is written out because a body that only throws would be deduced as void.
    const auto throwing = [](const Json&) -> int { throw std::runtime_error("mapper broke"); };

    const ApiError error = failureOf(client().request<int>(get("/r/"), {}, throwing));
    EXPECT_EQ(error.code, "NETWORK_ERROR");
    EXPECT_EQ(error.statusCode, 0);

    EXPECT_THROW(nuvra::testing::runTask(client().uploadBytes<int>({"/u/", HttpMethod::post, true, std::nullopt}, "bytes", "file",
                                                                   "a.txt", {}, throwing)),
                 std::runtime_error);
}

// Without a mapper the data goes through Json's get<int>(), which throws on text; request() turns
// that into the client's own error.
TEST_F(PlatformApiClientTest, WrongResultTypeIsANetworkError) {
    backend.on("GET", "/t/").reply(200, Json::parse(R"({"data":"text","success":true})"));
    EXPECT_EQ(failureOf(client().request<int>(get("/t/"))).code, "NETWORK_ERROR");
}

TEST_F(PlatformApiClientTest, UploadSendsMultipartFileThenFieldsAndKeepsTheRawBody) {
    backend.on("POST", "/api/v1/files/").reply(201, Json::parse(R"({"data":{"id":"f1"},"success":true})"));
    UploadArgs args;
    // The quote in the second value checks that field contents are sent as they are, without
    // escaping.
    args.extraFields = {{"category", "report"}, {"name", "Q\"1"}};
    // The length is passed because the content holds a zero byte, where a plain C string would
    // end: 6 characters, CR LF and two more bytes make 10.
    const auto response = nuvra::testing::runTask(
        client().uploadBytes<Json>({"/api/v1/files/", HttpMethod::post, true, std::nullopt}, QByteArray("%PDF-1\r\n\x00\x01", 10),
                                   "template_file", "r.pdf", std::move(args)));
    // No envelope unwrapping for uploads.
    EXPECT_EQ(response.data, Json::parse(R"({"data":{"id":"f1"},"success":true})"));
    EXPECT_EQ(response.statusCode, 201);
    const auto& sent = backend.lastRequest();
    const QByteArray type = sent.header("content-type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary=")) << type.constData();
    // The boundary is picked by the client for the request, so the test takes it from the header
    // instead of expecting a fixed one.
    const QByteArray boundary = type.mid(type.indexOf('=') + 1);
    const QByteArray& body = sent.body;
    // Each search includes the part's header text, and for the fields also the blank line and the
    // value, so a name that merely occurs in the file content does not match.
    const qsizetype file = body.indexOf("name=\"template_file\"; filename=\"r.pdf\"");
    const qsizetype category = body.indexOf("name=\"category\"\r\n\r\nreport\r\n");
    const qsizetype name = body.indexOf("name=\"name\"\r\n\r\nQ\"1\r\n");
    // indexOf gives -1 when nothing is found. With the file at 0 or later, the two comparisons
    // below prove both that the fields are there and that they follow it in order.
    EXPECT_GE(file, 0);
    EXPECT_GT(category, file);
    EXPECT_GT(name, category);
    EXPECT_TRUE(body.contains(QByteArray("%PDF-1\r\n\x00\x01", 10)));
    // The last boundary needs the closing "--"; without it a server would wait for more parts.
    EXPECT_TRUE(body.endsWith("--" + boundary + "--\r\n"));
}

TEST_F(PlatformApiClientTest, RequestBytesReturnsTheBodyUnchanged) {
    // A zero byte, a byte that is invalid in UTF-8 and a line ending: each would be damaged if the
    // body were treated as text.
    const QByteArray pdf("%PDF\x00\xff\r\n", 8);
    backend.on("GET", "/d/").replyRaw(200, pdf, "application/pdf");
    EXPECT_EQ(nuvra::testing::runTask(client().requestBytes(get("/d/"))), pdf);
}

// Notes where each response's body lives and what the transport decoded, keeping no copy.
class BodyWatch final : public Interceptor {
public:
    // The address is kept only to be compared. Holding a QByteArray instead would add a second
    // owner and spoil the isDetached() check.
    const char* bodyData = nullptr;
    bool decodedNull = false;
    QCoro::Task<HttpResponse> onResponse(HttpResponse response) override {
        bodyData = response.body.constData();
        decodedNull = response.data.is_null();
        // Returning the parameter moves it out, so the interceptor leaves no further reference to
        // the body behind.
        co_return response;
    }
};

QByteArray everyByteValue(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // Multiplying by 7, which shares no factor with 256, runs through all byte values in each
    // block of 256, and i / 256 shifts the next block by one. Index 1 gives 7 and index 256 gives
    // 1, so swapped or repeated blocks would show.
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 7 + i / 256) % 256);
    return bytes;
}

TEST_F(PlatformApiClientTest, RequestBytesHandsOnTheReceivedBodyWithoutACopy) {
    // A single zero byte must not pass for an empty body, and the last case is large with an
    // uneven size, so a body put together from many reads is covered too.
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {{"pdf_head", QByteArray("%PDF\x00\xff\r\n", 8)},
                 {"one_byte", QByteArray(1, '\0')},
                 {"three_megabytes", everyByteValue(3 * 1024 * 1024 + 17)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts the same route anew for each case; the latest reply is the one that counts.
        backend.on("GET", "/doc/").replyRaw(200, c.body, "application/octet-stream");
        auto api = client();
        auto watch = std::make_shared<BodyWatch>();
        api.httpClient().addInterceptor(watch);
        const QByteArray received = nuvra::testing::runTask(api.requestBytes(get("/doc/")));
        EXPECT_EQ(received, c.body);
        // One buffer from the transport to the caller: no decoded twin, no copy on the way.
        EXPECT_TRUE(watch->decodedNull);
        // Equal content would also hold for a copy. The same address shows that it is the same
        // buffer, and isDetached() that nobody else still shares it.
        EXPECT_EQ(received.constData(), watch->bodyData);
        EXPECT_TRUE(received.isDetached());
    }
}

// Puts decoded data in place of a byte answer, as a response interceptor may.
class DataSwap final : public Interceptor {
public:
    explicit DataSwap(Json data) : data_(std::move(data)) {}
    QCoro::Task<HttpResponse> onResponse(HttpResponse response) override {
        // Data that is not null steers requestBytes away from the received body and into its
        // decoding branch.
        response.data = data_;
        co_return response;
    }

private:
    Json data_;
};

TEST_F(PlatformApiClientTest, RequestBytesAcceptsDecodedByteListsOnly) {
    // The byte literals are split on purpose: in "\x00A" the hex escape would take in the A and
    // give one byte, 0x0A, instead of two.
    const struct {
        const char* name;
        Json data;
        std::optional<QByteArray> bytes;  // nullopt: the call fails with the state error
    } cases[] = {
        {"whole_numbers", Json::parse("[0,65,255]"),
         QByteArray("\x00"
                    "A"
                    "\xff",
                    3)},
        {"json_binary", Json::binary({1, 2, 3}), QByteArray("\x01\x02\x03", 3)},
        {"enveloped_list", Json::parse(R"({"data":[104,105],"success":true})"), QByteArray("hi")},
        {"out_of_range", Json::parse("[1,256]"), std::nullopt},
        {"negative", Json::parse("[-1]"), std::nullopt},
        {"real_number", Json::parse("[1.5]"), std::nullopt},
        {"text", Json("abc"), std::nullopt},
        {"object", Json::parse(R"({"a":1})"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The body stays "raw" in each case, so a result built from the body instead of the
        // swapped data would fail the comparison.
        backend.on("GET", "/doc/").replyRaw(200, "raw", "application/octet-stream");
        auto api = client();
        api.httpClient().addInterceptor(std::make_shared<DataSwap>(c.data));
        if (c.bytes) {
            EXPECT_EQ(nuvra::testing::runTask(api.requestBytes(get("/doc/"))), *c.bytes);
            continue;
        }
        // std::logic_error is expected as it is, not an ApiError, because the bytes are checked
        // outside the client's error mapping.
        try {
            nuvra::testing::runTask(api.requestBytes(get("/doc/")));
            ADD_FAILURE() << "the call succeeded";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Binary endpoint returned a non-byte response.");
        }
    }
}

// The body's own code and message come first. Without a readable one the status decides: 502 gives
// SERVER_ERROR, 404 the general HTTP_ERROR.
TEST_F(PlatformApiClientTest, ErrorStatusesAreMappedFromBodyOrStatus) {
    backend.on("GET", "/conflict/").reply(409, Json::parse(R"({"code":"REVISION_CONFLICT","message":"stale"})"));
    backend.on("GET", "/html/").replyText(502, "<html>bad gateway</html>", "text/html");
    backend.on("GET", "/empty/").replyEmpty(404);
    auto api = client();
    const ApiError conflict = failureOf(api.request<Json>(get("/conflict/")));
    EXPECT_EQ(conflict.code, "REVISION_CONFLICT");
    EXPECT_EQ(conflict.detail, "stale");
    EXPECT_EQ(conflict.statusCode, 409);
    const ApiError html = failureOf(api.request<Json>(get("/html/")));
    EXPECT_EQ(html.code, "SERVER_ERROR");
    EXPECT_EQ(html.statusCode, 502);
    const ApiError empty = failureOf(api.request<Json>(get("/empty/")));
    EXPECT_EQ(empty.code, "HTTP_ERROR");
    EXPECT_EQ(empty.statusCode, 404);
}

// Downloads and uploads end in the same mapped errors as other calls.
TEST_F(PlatformApiClientTest, ByteAndUploadFailuresAreMappedApiErrors) {
    backend.on("GET", "/gone/").replyEmpty(404);
    backend.on("POST", "/gone/").replyEmpty(404);
    auto api = client();
    const auto upload = [&api](const QString& path) {
        return api.uploadBytes<Json>({path, HttpMethod::post, true, std::nullopt}, "bytes", "file", "a.txt");
    };
    // Each failure is a function rather than a ready result, so its call runs inside the loop,
    // under its own trace name.
    const struct {
        const char* name;
        std::function<ApiError()> failure;
        const char* code;
        int status;
    } cases[] = {
        {"download with an error status", [&] { return failureOf(api.requestBytes(get("/gone/"))); }, "HTTP_ERROR", 404},
        {"upload with an error status", [&] { return failureOf(upload("/gone/")); }, "HTTP_ERROR", 404},
        {"download off the API base", [&] { return failureOf(api.requestBytes(get("//elsewhere.test/d/"))); },
         kInvalidEndpointPathCode, 0},
        {"upload off the API base", [&] { return failureOf(upload("https://elsewhere.test/u/")); }, kInvalidEndpointPathCode, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ApiError error = c.failure();
        EXPECT_EQ(error.code, QString::fromLatin1(c.code));
        EXPECT_EQ(error.statusCode, c.status);
    }
    // Four calls, two requests: the 404 answers are not retried, and the paths off the API base
    // are refused before anything is sent.
    EXPECT_EQ(backend.requestCount(), 2);
}

TEST_F(PlatformApiClientTest, InvalidJsonBodyIsANetworkError) {
    // Status 200 with JSON cut off in the middle: a good status does not save a body that cannot
    // be parsed.
    backend.on("GET", "/bad/").replyRaw(200, "{\"data\": [1,", "application/json");
    EXPECT_EQ(failureOf(client().request<Json>(get("/bad/"))).code, "NETWORK_ERROR");
}

TEST_F(PlatformApiClientTest, ServerThatNeverAnswersTimesOut) {
    backend.on("POST", "/slow/").neverAnswer();
    // The endpoint's own limit of 150 ms keeps the test short and shows that it takes the place of
    // the configured one.
    const ApiError error = failureOf(client().request<Json>({"/slow/", HttpMethod::post, true, std::chrono::milliseconds(150)}));
    EXPECT_EQ(error.code, "TIMEOUT_ERROR");
    EXPECT_EQ(error.statusCode, 0);
}

// A silent server ends the call at the receive limit, whether that is longer
// or shorter than the connect limit.
TEST_F(PlatformApiClientTest, SilentServerEndsAtTheReceiveLimit) {
    struct Limits {
        std::chrono::milliseconds connect;
        std::chrono::milliseconds receive;
    };
    backend.on("POST", "/silent/").neverAnswer();
    // In the first pair a call ended by the connect limit would stop at 100 ms and miss the 400 ms
    // lower bound; in the second, one that waited for the connect limit would run to 5000 ms.
    for (const Limits limits : {Limits{100ms, 400ms}, Limits{5000ms, 150ms}}) {
        HttpClientSettings settings;
        settings.baseUrl = backend.baseUrl().toString();
        settings.connectTimeout = limits.connect;
        settings.receiveTimeout = limits.receive;
        // A bare HTTP client has no error mapping, so the failure arrives as an HttpException
        // whose kind can be checked.
        const auto http = HttpClient::create(settings);
        RequestOptions options;
        options.method = QStringLiteral("POST");
        options.path = QStringLiteral("/silent/");
        QElapsedTimer elapsed;
        elapsed.start();
        try {
            nuvra::testing::runTask(http->fetch(options));
            ADD_FAILURE() << "the call succeeded";
        } catch (const HttpException& failure) {
            EXPECT_EQ(failure.kind(), HttpFailureKind::receiveTimeout);
        }
        EXPECT_GE(elapsed.elapsed(), limits.receive.count());
        // The upper bound makes sense for the second pair only: in the first, the call has to
        // outlast the connect limit.
        if (limits.receive < limits.connect) {
            EXPECT_LT(elapsed.elapsed(), limits.connect.count());
        }
    }
}

// Calls in flight together each end at their own limit, whichever started
// first: a short limit set after a long one still ends its call on time, and
// the calls left running are not cut short.
TEST_F(PlatformApiClientTest, CallsInFlightTogetherEachEndAtTheirOwnLimit) {
    backend.on("POST", "/silent/").neverAnswer();
    backend.on("POST", "/late/").delay(500).reply(200, Json{{"late", true}});
    HttpClientSettings settings;
    settings.baseUrl = backend.baseUrl().toString();
    const auto http = HttpClient::create(settings);
    // Starts the call without waiting for it, so that the three calls below overlap.
    const auto call = [&](const char* path, std::chrono::milliseconds receive) {
        RequestOptions options;
        options.method = QStringLiteral("POST");
        options.path = QString::fromLatin1(path);
        options.receiveTimeout = receive;
        return testing::startTask(http->fetch(options));
    };
    QElapsedTimer elapsed;
    elapsed.start();
    // The longest limit starts first and the shortest last, so a timer that kept its first
    // deadline would end the short call too late.
    const auto late = call("/late/", 3000ms);
    const auto longSilent = call("/silent/", 1200ms);
    const auto shortSilent = call("/silent/", 150ms);

    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return shortSilent->done; }));
    // Under 500 ms, so the short call ended by its own limit and not because the late answer woke
    // something up.
    EXPECT_LT(elapsed.elapsed(), 500);
    EXPECT_FALSE(late->done);
    EXPECT_FALSE(longSilent->done);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return late->done && longSilent->done; }));
    // Measured from before the first call, so the long silent call did use its full 1200 ms.
    EXPECT_GE(elapsed.elapsed(), 1200);
    ASSERT_TRUE(late->value.has_value());
    EXPECT_EQ(late->value->data.value("late", false), true);
    for (const auto& silent : {shortSilent, longSilent}) {
        try {
            std::rethrow_exception(silent->error);
        } catch (const HttpException& failure) {
            EXPECT_EQ(failure.kind(), HttpFailureKind::receiveTimeout);
        }
    }
}

// Answers every request with its body in pieces, one piece per gap.
class TricklingServer : public QTcpServer {
public:
    explicit TricklingServer(int gapMs) : gapMs_(gapMs) {
        // The server and the socket are the context objects of these connections, so a handler
        // goes away together with the object it works on.
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_ += socket->readAll();
                // A request may arrive in several reads; the blank line marks the end of its
                // headers.
                if (request_.contains("\r\n\r\n")) answer(socket);
            });
        });
        // No port is given, so the system picks a free one, which baseUrl() reads back.
        listen(QHostAddress::LocalHost);
    }
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort())); }

private:
    void answer(QTcpSocket* socket) {
        const QByteArray body = R"({"data":{"pieces":5},"success":true})";
        // The headers go out at once with the full length. The client therefore has a first sign
        // of life and then waits for the pieces.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\n\r\n");
        auto* timer = new QTimer(socket);
        // The position is shared through a pointer because values captured by copy cannot be
        // changed in this lambda and it has to last from one tick to the next.
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            // The body has 36 bytes, so a piece is 36 / 5 + 1 = 8 bytes: four pieces of 8 and one
            // of 4, five ticks in all. mid() cuts the last one short by itself.
            const qsizetype piece = body.size() / 5 + 1;
            socket->write(body.mid(*sent, piece));
            *sent += piece;
            if (*sent >= body.size()) timer->stop();
        });
        timer->start(gapMs_);
    }

    int gapMs_;
    QByteArray request_;
};

// The receive limit is a limit on silence, not on the whole answer.
TEST_F(PlatformApiClientTest, ReceiveLimitCountsFromTheLastDataReceived) {
    // With a gap of 120 ms the whole answer takes about 600 ms, well over this 250 ms limit, and
    // still succeeds because each piece restarts the count.
    const EndpointDescriptor trickle{"/trickle/", HttpMethod::post, true, std::chrono::milliseconds(250)};
    TricklingServer steady(120);  // five gaps: longer in all than the limit, each well inside it
    const Json data = nuvra::testing::runTask(client(steady.baseUrl()).request<Json>(trickle)).data;
    EXPECT_EQ(data.value("pieces", 0), 5);

    // Here the first gap alone is longer than the limit, so the call ends although the headers
    // have already arrived.
    TricklingServer stalling(600);
    const ApiError error = failureOf(client(stalling.baseUrl()).request<Json>(trickle));
    EXPECT_EQ(error.code, "TIMEOUT_ERROR");
}

TEST_F(PlatformApiClientTest, RefusedConnectionIsConnectionFailed) {
    const ApiError error =
        failureOf(client(TestBackend::closedPortUrl()).request<Json>({"/x/", HttpMethod::post, true, std::nullopt}));
    // Nobody listening on the port is told apart from a server that stays silent, which gives
    // TIMEOUT_ERROR.
    EXPECT_EQ(error.code, "CONNECTION_FAILED");
    EXPECT_EQ(error.statusCode, 0);
}

TEST_F(PlatformApiClientTest, CancelledCallIsRequestCancelled) {
    backend.on("GET", "/wait/").neverAnswer();
    CancellationToken token;
    RequestArgs args;
    // The call gets a copy of the token; cancelling the local one below reaches it because copies
    // share their state.
    args.cancelToken = token;
    // The temporary client is gone after this statement while the call runs on. That works because
    // request() uses no member once it is suspended and the HTTP client keeps itself alive.
    auto pending = testing::startTask(client().request<Json>(get("/wait/"), std::move(args)));
    // Waits until the request has reached the server, so the cancellation meets a call in flight
    // and not one that has yet to start.
    ASSERT_TRUE(backend.waitForRequests(1));
    token.cancel();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return pending->done; }));
    try {
        std::rethrow_exception(pending->error);
    } catch (const NuvraApiException& exception) {
        EXPECT_EQ(exception.error().code, "REQUEST_CANCELLED");
    }
}

// A reply can report "finished" again after its request has ended (an aborted
// reply does): the request's coroutine, gone by then, must not be resumed.
TEST_F(PlatformApiClientTest, ReplyThatReportsFinishedAgainResumesItsRequestOnce) {
    backend.on("GET", "/wait/").neverAnswer();
    auto pending = testing::startTask(client().request<Json>(get("/wait/")));
    ASSERT_TRUE(backend.waitForRequests(1));
    QList<QNetworkReply*> running;
    // Replies are children of the shared access manager. Finished ones may still be waiting there
    // for deletion, so just the running one is picked.
    for (QNetworkReply* reply : sharedNetworkAccessManager().findChildren<QNetworkReply*>()) {
        if (!reply->isFinished()) running.append(reply);
    }
    ASSERT_EQ(running.size(), 1);
    // A QPointer turns null when its object is deleted, which lets the test check below that the
    // reply still exists before using it again.
    const QPointer<QNetworkReply> reply(running.front());

    // Emitting the signal by hand resumes the waiting coroutine within this statement, so the call
    // is done on the next line without running the event loop.
    emit reply->finished();
    ASSERT_TRUE(pending->done);
    ASSERT_TRUE(reply);  // deleted later, so it can still report
    emit reply->finished();
    emit reply->finished();
    EXPECT_TRUE(pending->done);
}

// Loopback hosts are exempt, which TricklingServer relies on. The second address has no scheme at
// all, and it too fails as a client error with nothing sent.
TEST_F(PlatformApiClientTest, PlainHttpIsRefusedForHostsThatAreNotLoopback) {
    const ApiError insecure = failureOf(client(QUrl("http://api.example.invalid")).request<Json>(get("/x/")));
    EXPECT_EQ(insecure.code, "NETWORK_ERROR");
    EXPECT_EQ(insecure.statusCode, 0);
    const ApiError notHttp = failureOf(client(QUrl("api.example.invalid")).request<Json>(get("/x/")));
    EXPECT_EQ(notHttp.code, "NETWORK_ERROR");
    EXPECT_EQ(backend.requestCount(), 0);
}

// The numbers are the ones expected after defaults and rounding, not simply those in the body.
struct PageCase {
    const char* name;
    const char* body;
    std::vector<int> items;
    qint64 totalCount, page, pageSize, totalPages;
};

class PaginationTest : public PlatformApiClientTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PaginationTest, ReadsPageFields) {
    const auto& c = GetParam();
    backend.on("GET", "/api/v1/list/").replyRaw(200, c.body, "application/json");
    // Page 3 with size 7 differs from the defaults 1 and 25, so the expected values tell whether a
    // number came from the request or from the defaults for the body.
    const auto response = nuvra::testing::runTask(client().paginate<int>(
        get("/api/v1/list/"), [](const Json& item) { return item.get<int>(); }, PaginationRequest{3, 7}));
    const auto& page = response.data;
    EXPECT_EQ(page.items, c.items);
    EXPECT_EQ(page.totalCount, c.totalCount);
    EXPECT_EQ(page.page, c.page);
    EXPECT_EQ(page.pageSize, c.pageSize);
    EXPECT_EQ(page.totalPages, c.totalPages);
}

// The rounding cases: 3 items at 2 a page give 2 pages, and 11.9 is cut to 11, which at 5 a page
// gives 3. A given total_pages of 0 is raised to 1, and a null count falls back to the number of
// items. In the last case the envelope holds a bare list, not a page object, so the result is an
// empty page with the request's own 3 and 7.
INSTANTIATE_TEST_SUITE_P(
    Bodies, PaginationTest,
    ::testing::Values(PageCase{"empty_results", R"({"results":[],"count":0})", {}, 0, 1, 25, 1},
                      PageCase{"items_with_page_size", R"({"items":[1,2,3],"page_size":2})", {1, 2, 3}, 3, 1, 2, 2},
                      PageCase{"zero_page_size", R"({"data":[],"page_size":0})", {}, 0, 1, 0, 1},
                      PageCase{"enveloped_page",
                               R"({"data":{"results":[5],"total_count":11.9,"page":2,"page_size":5},"success":true})",
                               {5},
                               11,
                               2,
                               5,
                               3},
                      PageCase{"total_pages_given", R"({"results":[1],"count":40,"total_pages":0})", {1}, 40, 1, 25, 1},
                      PageCase{"results_beat_items", R"({"results":[1],"items":[2,3],"count":null})", {1}, 1, 1, 25, 1},
                      PageCase{"list_data_gives_empty_request_page", R"({"data":[1,2],"success":true})", {}, 0, 3, 7, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformApiClientTest, PaginationQueryAndMalformedPages) {
    backend.on("GET", "/api/v1/list/").reply(200, Json::parse(R"({"results":[],"count":"many"})"));
    PaginateArgs args;
    // The extra page_size replaces the requested 10 but keeps its place in the query, and "search"
    // is added at the end.
    args.additionalQueryParams = {{"page_size", 50}, {"search", "a b"}};
    const ApiError error = failureOf(client().paginate<int>(
        get("/api/v1/list/"), [](const Json& j) { return j.get<int>(); }, PaginationRequest{2, 10}, std::move(args)));
    // The count is read inside request()'s mapper, so the MalformedResponse comes out as the
    // client's own error.
    EXPECT_EQ(error.code, "NETWORK_ERROR");
    // The answer was unusable but the request did go out, so its query can still be checked.
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.rawQuery, "page=2&page_size=50&search=a%20b");

    // An object under "results" is an error and is not skipped in favour of a later key or an
    // empty list.
    backend.on("GET", "/api/v1/list/").reply(200, Json::parse(R"({"results":{"a":1}})"));
    EXPECT_EQ(failureOf(client().paginate<int>(
                            get("/api/v1/list/"), [](const Json& j) { return j.get<int>(); }, PaginationRequest{}))
                  .code,
              "NETWORK_ERROR");
}

// empty() takes the struct's own defaults, size 20 and 0 pages, unlike a page read from a body,
// which falls back to 25 and has at least 1 page.
TEST(PaginationResponseTest, EmptyPage) {
    const auto empty = PaginationResponse<int>::empty();
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.page, 1);
    EXPECT_EQ(empty.pageSize, 20);
    EXPECT_EQ(empty.totalPages, 0);
}

struct Role {
    QString code;
};

class RoleMapper final : public BaseDtoMapper<Role> {
public:
    Role fromJson(const Json& json) const override { return Role{readString(json, "code")}; }
};

// Supplies just the list endpoint; the constructor and paginate() come from the base class.
class RoleRepository final : public BaseReadRepository<Role> {
public:
    using BaseReadRepository::BaseReadRepository;

protected:
    EndpointDescriptor listEndpoint() const override {
        return {"/api/v1/organizations/security-roles/", HttpMethod::get, true, std::nullopt};
    }
};

TEST_F(PlatformApiClientTest, ReadRepositoryPaginatesItsListEndpointWithFilters) {
    backend.on("GET", "/api/v1/organizations/security-roles/")
        .reply(200, Json::parse(R"({"data":{"results":[{"code":"ADMIN"},{"code":"VIEWER"}],"count":2},"success":true})"));
    // The repository gets its own copy of the client, which shares the HTTP client behind it.
    RoleRepository repository(std::make_shared<RoleMapper>(), client());
    const auto page = nuvra::testing::runTask(repository.paginate({{"status", "ACTIVE"}}, PaginationRequest{1, 25}));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[1].code, "VIEWER");
    EXPECT_EQ(page.totalCount, 2);
    // The filter comes after the page fields, just as additional parameters do in a direct
    // paginate() call.
    EXPECT_EQ(backend.lastRequest().rawQuery, "page=1&page_size=25&status=ACTIVE");
}

}  // namespace
}  // namespace nuvra

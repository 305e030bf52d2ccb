/*
 * Runs the support service against a local HTTP backend: a test sets the reply for a route, runs
 * the coroutine to its end with runTask, then checks the result and the request the backend
 * recorded. The fixture points both the client and the API origin variable at that backend, so
 * address resolution and the credentials rule see it as the API. Failures are told apart by kind:
 * HttpException for a refused status, SupportRecordError for a body of the wrong shape, and a
 * message ending in the status for a 2xx code the call does not accept.
 */
#include "platform/support/services/support_ticket_service.h"

#include "core/config/nuvra_app_config.h"
#include "platform/network/client_test_support.h"
#include "platform/network/http_exception.h"
#include "sandbox/multipart_form.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString kTickets = QStringLiteral("/api/v1/support/tickets/");
const QString kAdminTickets = QStringLiteral("/api/v1/support/admin/tickets/");
const QString kStats = QStringLiteral("/api/v1/support/admin/stats/");

// Only the number varies, so a test can tell by it which ticket came back.
Json ticketJson(const char* number) {
    return Json{{"id", "t-1"}, {"ticket_number", number}, {"status", "PENDING"}, {"attachments", Json::array()}};
}

// The origin variable belongs to the whole process, so the fixture changes it for one test at a
// time and puts the earlier value back.
class SupportTicketCalls : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        previousOrigin = qgetenv(kApiOriginVariable);
        // The backend has to be started before its address is read here. The added slash is
        // deliberate: ViewAddressesGetTheOriginInFront expects a single slash between origin and
        // path, so the service has to cope with an origin that ends in one.
        qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8() + "/");
    }
    void TearDown() override {
        // Calls still running are ended first, while the origin variable still names this backend.
        testing::endCallsInFlight(backend);
        qputenv(kApiOriginVariable, previousOrigin);
    }

    // Returns a temporary, and the coroutines are its members. The task must therefore finish
    // within the same full expression, as in runTask(service().deleteTicket(id)); a task kept in a
    // variable and run later would use a destroyed service.
    SupportTicketService service() { return SupportTicketService(testing::clientOn(backend.baseUrl(), QStringLiteral("tok-9"))); }

    // Gives the exception's text, so a test can compare the exact message with its status code. A
    // task that succeeds gives "no failure", which makes such a comparison fail readably instead
    // of passing unnoticed.
    template <typename T>
    std::string failureOf(QCoro::Task<T> task) {
        try {
            runTask(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    testing::TestBackend backend;
    QByteArray previousOrigin;
};

TEST_F(SupportTicketCalls, SubmitSendsTheTextFieldsInOrderThenTheNonEmptyFiles) {
    backend.on("POST", kTickets).reply(201, ticketJson("SUP-2026-0001"));
    CreateSupportTicketCommand command;
    command.ticketType = SupportTicketType::suggestion;
    command.severity = SupportTicketSeverity::high;
    // Title and description carry outer whitespace to show that it is trimmed. The page route
    // below has it too, but is expected to arrive unchanged, spaces included.
    command.title = QStringLiteral("  Export fails ");
    command.description = QStringLiteral("\tThe export button does nothing\n");
    command.pageRoute = QStringLiteral(" Mobile / Desktop ");
    command.clientMeta = Json{{"platform", "linux"}, {"is_web", false}};
    // Four files go in and three parts come out, because empty.pdf has no bytes. The others cover
    // a known image type, an audio type and an extension without a known type, which falls back to
    // application/octet-stream.
    std::vector<SupportAttachmentFile> files = {{QStringLiteral("shot.png"), QByteArray("\x89PNG-bytes")},
                                                {QStringLiteral("empty.pdf"), QByteArray()},
                                                {QStringLiteral("voice_note_1.m4a"), QByteArray("m4a")},
                                                {QStringLiteral("notes.zzqq"), QByteArray("x")}};
    const SupportTicketDTO ticket = runTask(service().submitTicket(files, command));
    EXPECT_EQ(ticket.ticketNumber, QStringLiteral("SUP-2026-0001"));

    const auto& request = backend.lastRequest();
    EXPECT_EQ(request.header("authorization"), QByteArray("Bearer tok-9"));
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data; boundary="));
    // The boundary is in the content-type header, so the parser needs the header as well as the
    // body.
    const auto form = sandbox::parseMultipartForm(request.header("content-type"), request.body);
    struct Part {
        QString name;
        std::optional<QString> fileName;
        QByteArray contentType;
        QByteArray data;
    };
    // The order is part of the check: six text fields, then the files in the order given.
    // client_meta is a text field holding compact JSON, with its keys in the order they were
    // inserted.
    const std::vector<Part> expected = {
        {"ticket_type", std::nullopt, "text/plain", "SUGGESTION"},
        {"severity", std::nullopt, "text/plain", "HIGH"},
        {"title", std::nullopt, "text/plain", "Export fails"},
        {"description", std::nullopt, "text/plain", "The export button does nothing"},
        {"page_route", std::nullopt, "text/plain", " Mobile / Desktop "},
        {"client_meta", std::nullopt, "text/plain", R"({"platform":"linux","is_web":false})"},
        {"attachments", QStringLiteral("shot.png"), "image/png", "\x89PNG-bytes"},
        {"attachments", QStringLiteral("voice_note_1.m4a"), "audio/mp4", "m4a"},
        {"attachments", QStringLiteral("notes.zzqq"), "application/octet-stream", "x"},
    };
    // Stops the test on a different count, because the loop indexes form.parts by the expected
    // size.
    ASSERT_EQ(form.parts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(form.parts[i].name, expected[i].name) << i;
        EXPECT_EQ(form.parts[i].fileName, expected[i].fileName) << i;
        // The content type is compared for file parts only, so the "text/plain" in the text rows
        // is not checked. A missing file name is what marks a text field.
        if (expected[i].fileName) {
            EXPECT_EQ(form.parts[i].contentType, expected[i].contentType) << i;
        }
        EXPECT_EQ(form.parts[i].data, expected[i].data) << i;
    }
}

// An empty command still sends all six text fields; only files are left out when they are empty.
TEST_F(SupportTicketCalls, TwoFilesOfWhichOneIsEmptyGiveSixFieldsAndOneFilePart) {
    backend.on("POST", kTickets).reply(200, ticketJson("SUP-2026-0002"));
    runTask(service().submitTicket({{QStringLiteral("a.png"), QByteArray("png")}, {QStringLiteral("b.png"), QByteArray()}}, {}));
    const auto& request = backend.lastRequest();
    const auto form = sandbox::parseMultipartForm(request.header("content-type"), request.body);
    int texts = 0;
    int files = 0;
    // The conditional picks one of the two counters itself, not a copy, so += raises the chosen
    // one.
    for (const auto& part : form.parts) (part.fileName ? files : texts) += 1;
    EXPECT_EQ(texts, 6);
    EXPECT_EQ(files, 1);
}

TEST_F(SupportTicketCalls, SubmitFailuresReachTheCaller) {
    // 202 lies within 200-299, so the connection raises nothing and the service itself has to
    // refuse it. The later cases set the same route again, which changes the reply for the next
    // call.
    backend.on("POST", kTickets).reply(202, ticketJson("x"));
    EXPECT_EQ(failureOf(service().submitTicket({}, {})), "فشل في إرسال التذكرة (202)");
    backend.on("POST", kTickets).reply(400, Json{{"detail", "title too short"}});
    EXPECT_THROW(runTask(service().submitTicket({}, {})), HttpException);
    // The status is accepted here, but an array cannot be read as a ticket, so the failure comes
    // from reading the record and not from HTTP.
    backend.on("POST", kTickets).reply(201, Json::array());
    EXPECT_THROW(runTask(service().submitTicket({}, {})), SupportRecordError);
}

TEST_F(SupportTicketCalls, AdminListQueryOrderAndAnswers) {
    backend.on("GET", kAdminTickets).reply(200, Json::array({ticketJson("A"), ticketJson("B")}));
    struct Row {
        QString search;
        std::optional<QString> status;
        std::optional<QString> type;
        QString query;
    };
    // Parameters come as status, type, search, whatever was left out. "  export " is trimmed to
    // "export"; a blank search and an empty status drop their parameters, so the second row has no
    // query at all. The plus in "a+b" must go out as %2B, since a bare plus is often read as a
    // space.
    const std::vector<Row> rows = {
        {QStringLiteral("  export "), QStringLiteral("PENDING"), QStringLiteral("BUG"), "status=PENDING&type=BUG&search=export"},
        {QStringLiteral("   "), QString(), std::nullopt, ""},
        {QStringLiteral("a+b"), std::nullopt, QStringLiteral("INQUIRY"), "type=INQUIRY&search=a%2Bb"},
    };
    for (const Row& row : rows) {
        const auto tickets = runTask(service().getAdminTickets(row.search, row.status, row.type));
        // The raw query is compared because a decoded one would hide both the order and the
        // escaping.
        EXPECT_EQ(backend.lastRequest().rawQuery.toStdString(), row.query.toStdString());
        ASSERT_EQ(tickets.size(), 2u);
        EXPECT_EQ(tickets[1].ticketNumber, QStringLiteral("B"));
    }
    // No body (204) and a JSON null both count as an empty list, not as a failure.
    backend.on("GET", kAdminTickets).replyEmpty(204);
    EXPECT_TRUE(runTask(service().getAdminTickets({})).empty());
    backend.on("GET", kAdminTickets).replyText(200, QStringLiteral("null"), "application/json");
    EXPECT_TRUE(runTask(service().getAdminTickets({})).empty());
    // One attachment whose file_size is text instead of a number fails the whole list; the ticket
    // is not skipped.
    backend.on("GET", kAdminTickets).reply(200, Json::parse(R"([{"attachments": [{"file_size": "12"}]}])"));
    EXPECT_THROW(runTask(service().getAdminTickets({})), SupportRecordError);
    // The list must be the bare top-level array; an object that wraps it in "results" is refused.
    backend.on("GET", kAdminTickets).reply(200, Json{{"results", Json::array()}});
    EXPECT_THROW(runTask(service().getAdminTickets({})), SupportRecordError);
    backend.on("GET", kAdminTickets).reply(403, Json{{"detail", "superusers only"}});
    EXPECT_THROW(runTask(service().getAdminTickets({})), HttpException);
}

TEST_F(SupportTicketCalls, CountersAreTruncatedAndATextEmptiesThem) {
    struct Row {
        Json body;
        int status;
        QMap<QString, qint64> expected;
    };
    // Null counts as 0 and 2.9 is cut to 2. One text value empties the whole map, so the valid
    // total of 7 in the second row is lost with it. An array, a 201 with a good body and a 500
    // also give an empty map, and none of them throws.
    const std::vector<Row> rows = {
        {Json::parse(R"({"total": 7, "pending": null, "bugs": 2.9})"),
         200,
         {{QStringLiteral("total"), 7}, {QStringLiteral("pending"), 0}, {QStringLiteral("bugs"), 2}}},
        {Json::parse(R"({"total": 7, "pending": "3"})"), 200, {}},
        {Json::array({1}), 200, {}},
        {Json{{"total", 1}}, 201, {}},
        {Json{{"detail", "no"}}, 500, {}},
    };
    for (const Row& row : rows) {
        backend.on("GET", kStats).reply(row.status, row.body);
        EXPECT_EQ(runTask(service().getAdminStats()), row.expected) << row.body.dump();
    }
}

TEST_F(SupportTicketCalls, UpdateSendsOnlyTheGivenValuesInOrder) {
    // Matched by pattern because the ids differ between calls; the exact path is checked in the
    // loop.
    auto& route = backend.onMatch("PATCH", QRegularExpression(QStringLiteral("/api/v1/support/admin/tickets/.*")));
    route.reply(200, ticketJson("U"));
    struct Row {
        std::optional<QString> status;
        std::optional<QString> notes;
        std::string body;
    };
    // An absent optional leaves its key out, while a present but empty text is sent as "". That is
    // how notes can be cleared without touching the status. With neither value the request still
    // goes out, with "{}" as its body.
    const std::vector<Row> rows = {
        {QStringLiteral("RESOLVED"), std::nullopt, R"({"status":"RESOLVED"})"},
        {std::nullopt, QString(), R"({"admin_notes":""})"},
        {QStringLiteral("REJECTED"), QStringLiteral("dup"), R"({"status":"REJECTED","admin_notes":"dup"})"},
        {std::nullopt, std::nullopt, "{}"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(runTask(service().updateTicketStatus(QStringLiteral("t 1"), row.status, row.notes)).ticketNumber,
                  QStringLiteral("U"));
        // The space in the id "t 1" is escaped as %20, so the id stays a single path segment.
        EXPECT_EQ(backend.lastRequest().path, QStringLiteral("/api/v1/support/admin/tickets/t%201/"));
        EXPECT_EQ(backend.lastRequest().json().dump(), row.body);
    }
    // Updating does not accept 201, although submitting does.
    route.reply(201, ticketJson("U"));
    EXPECT_EQ(failureOf(service().updateTicketStatus(QStringLiteral("t1"), QStringLiteral("RESOLVED"))),
              "فشل تحديث التذكرة (201)");
}

TEST_F(SupportTicketCalls, DeleteAccepts200And204Only) {
    auto& route = backend.on("DELETE", kAdminTickets + QStringLiteral("t-5/"));
    route.replyEmpty(204);
    // There is no result to compare: an exception out of runTask would fail the test.
    runTask(service().deleteTicket(QStringLiteral("t-5")));
    EXPECT_EQ(backend.lastRequest().method, QStringLiteral("DELETE"));
    route.reply(200, Json::object());
    runTask(service().deleteTicket(QStringLiteral("t-5")));
    // 202 is a success code to the connection, but the service does not take it as a finished
    // delete.
    route.replyEmpty(202);
    EXPECT_EQ(failureOf(service().deleteTicket(QStringLiteral("t-5"))), "فشل في حذف التذكرة (202)");
    // As a path segment ".." means the parent, so this id must end in an exception and not pass as
    // a deleted ticket.
    EXPECT_THROW(runTask(service().deleteTicket(QStringLiteral(".."))), std::exception);
}

TEST_F(SupportTicketCalls, ViewAddressesGetTheOriginInFront) {
    const QString origin = backend.baseUrl().toString();
    // An empty address stays empty and does not become the bare origin. Absolute addresses pass
    // unchanged for both schemes, and a path gives the same result with or without its leading
    // slash.
    const std::vector<std::pair<QString, QString>> rows = {
        {QString(), QString()},
        {QStringLiteral("https://files.example/a.png"), QStringLiteral("https://files.example/a.png")},
        {QStringLiteral("http://files.example/a.png"), QStringLiteral("http://files.example/a.png")},
        {QStringLiteral("media/a.png"), origin + QStringLiteral("/media/a.png")},
        {QStringLiteral("/media/a.png"), origin + QStringLiteral("/media/a.png")},
    };
    for (const auto& [given, expected] : rows)
        EXPECT_EQ(SupportTicketService::resolveAttachmentViewUrl(given), expected) << given.toStdString();
}

TEST_F(SupportTicketCalls, AttachmentBytesCarryTheTokenOnlyToTheApiOrigin) {
    backend.on("GET", QStringLiteral("/api/v1/support/attachments/a1/content/")).replyRaw(200, "PNGDATA", "image/png");
    // A path is resolved to the API origin first, so the token goes along. Its query must arrive
    // as given, because the expiry and signature are part of the address.
    EXPECT_EQ(
        runTask(service().getAttachmentBytes(QStringLiteral("/api/v1/support/attachments/a1/content/?expires=1&signature=s"))),
        QByteArray("PNGDATA"));
    EXPECT_EQ(backend.lastRequest().header("authorization"), QByteArray("Bearer tok-9"));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("expires=1&signature=s"));

    // A second running backend has another address than the API origin, so it stands for a foreign
    // file host.
    testing::TestBackend elsewhere;
    elsewhere.start();
    elsewhere.on("GET", QStringLiteral("/a.png")).replyRaw(200, "", "image/png");
    // An empty body with status 200 is a valid, empty attachment.
    EXPECT_EQ(runTask(service().getAttachmentBytes(elsewhere.url(QStringLiteral("/a.png")).toString())), QByteArray());
    // Both the token and the organization header must stay behind, as either would tell a foreign
    // host about the session.
    EXPECT_FALSE(elsewhere.lastRequest().hasHeader("authorization"));
    EXPECT_FALSE(elsewhere.lastRequest().hasHeader("x-organization-id"));
    elsewhere.stop();
}

}  // namespace
}  // namespace nuvra

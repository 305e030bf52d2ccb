#include "sandbox/support/support_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::FormPartSpec;
using testsupport::HttpClient;
using testsupport::uploadForm;

const QString kTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAAGUlEQVR4nGOQizrxnxLMMGrAqAGjBgwXAwC34j8fK3lOcgAAAABJRU5ErkJggg==");

class SupportStandIn : public ::testing::Test {
protected:
    SupportStandIn() : server(testsupport::quickSettings()) {
        server.database().setClock([this] { return now; });
        registerIdentityEndpoints(server);
        registerSupportEndpoints(server);
        port = server.listen();
        client.setPort(port);
        anonymous.setPort(port);
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(kTechnician).toUtf8());
    }

    static std::vector<FormPartSpec> ticketForm(QByteArray title = "Export fails",
                                                QByteArray description = "The export button does nothing") {
        return {{"ticket_type", {}, "SUGGESTION"},
                {"severity", {}, "HIGH"},
                {"title", {}, title},
                {"description", {}, description},
                {"page_route", {}, "Mobile / Desktop"},
                {"client_meta", {}, R"({"platform":"linux","facility_id":"not-mine","user_id":"someone-else"})"}};
    }
    static std::vector<FormPartSpec> validForm() { return ticketForm(); }

    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
    SandboxServer server;
    quint16 port = 0;
    HttpClient client;
    HttpClient anonymous;  // no token
};

TEST_F(SupportStandIn, ATicketTakesTheReporterFromTheTokenAndKeepsTheClientFactsAsSent) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    form.push_back({"attachments", "../../etc/passwd", "plain words"});
    form.push_back({"user_id", {}, "someone-else"});
    const auto answer = uploadForm(client, support::ticketsPath, form);
    ASSERT_EQ(answer.status, 201) << answer.body.toStdString();
    const Json ticket = answer.json();
    EXPECT_EQ(ticket["ticket_number"], "SUP-2026-0001");
    EXPECT_EQ(ticket["ticket_type"], "SUGGESTION");
    EXPECT_EQ(ticket["severity_label"], "مهم");
    EXPECT_EQ(ticket["status"], "PENDING");
    EXPECT_EQ(ticket["user_id"], kTechnician.toStdString());
    EXPECT_EQ(ticket["user_email"], "lab.technician@demo.nuvra.local");
    EXPECT_FALSE(ticket["user_display_name"].get<std::string>().empty());
    EXPECT_EQ(ticket["page_route"], "Mobile / Desktop");
    EXPECT_EQ(ticket["client_meta"].dump(), R"({"platform":"linux","facility_id":"not-mine","user_id":"someone-else"})");
    ASSERT_EQ(ticket["attachments"].size(), 2u);
    const Json& image = ticket["attachments"][0];
    EXPECT_EQ(image["file_name"], "shot.png");
    EXPECT_EQ(image["file_size"], kPng.size());
    EXPECT_EQ(image["content_type"], "image/png");
    EXPECT_EQ(ticket["attachments"][1]["content_type"], "text/plain");
    EXPECT_EQ(ticket["attachments"][1]["file_name"], "../../etc/passwd") << "the name is shown, never used as a path";

    const auto bytes = anonymous.get(toQString(image["view_url"].get<std::string>()));
    EXPECT_EQ(bytes.status, 200);
    EXPECT_EQ(bytes.body, kPng);
    EXPECT_EQ(bytes.header("content-type"), QByteArray("image/png"));
    EXPECT_TRUE(bytes.header("content-disposition").isEmpty());
    const auto download = anonymous.get(toQString(image["view_url"].get<std::string>()) + QStringLiteral("&download=1"));
    EXPECT_TRUE(download.header("content-disposition").startsWith("attachment"))
        << download.header("content-disposition").toStdString();

    EXPECT_EQ(uploadForm(client, support::ticketsPath, validForm()).json()["ticket_number"], "SUP-2026-0002");
}

TEST_F(SupportStandIn, ViewAddressesHoldOnlyWithTheirSignatureAndUntilTheyExpire) {
    auto form = validForm();
    form.push_back({"attachments", "shot.png", kPng});
    const Json ticket = uploadForm(client, support::ticketsPath, form).json();
    const QUrl address(toQString(ticket["attachments"][0]["view_url"].get<std::string>()));
    const QUrlQuery query(address);
    const QString path = address.path();
    const QString expires = query.queryItemValue(QStringLiteral("expires"));
    const QString signature = query.queryItemValue(QStringLiteral("signature"));
    QString otherSignature = signature;
    otherSignature[0] = otherSignature[0] == u'a' ? u'b' : u'a';
    struct Row {
        QString pathAndQuery;
        int status;
    };
    const std::vector<Row> rows = {
        {path + QStringLiteral("?expires=") + expires + QStringLiteral("&signature=") + signature, 200},
        {path, 403},
        {path + QStringLiteral("?expires=") + expires + QStringLiteral("&signature=") + otherSignature, 403},
        {path + QStringLiteral("?expires=") + QString::number(expires.toLongLong() + 3600) + QStringLiteral("&signature=") +
             signature,
         403},
        {QStringLiteral("/api/v1/support/attachments/other-id/content/?expires=") + expires + QStringLiteral("&signature=") +
             signature,
         403},
    };
    for (const Row& row : rows) EXPECT_EQ(client.get(row.pathAndQuery).status, row.status) << row.pathAndQuery.toStdString();
    now = now.addSecs(support::viewUrlLifetimeSeconds - 1);
    EXPECT_EQ(client.get(rows[0].pathAndQuery).status, 200);
    now = now.addSecs(2);
    EXPECT_EQ(client.get(rows[0].pathAndQuery).status, 403) << "expired";
}

TEST_F(SupportStandIn, BadTicketsAreRefusedWithTheirReason) {
    struct Row {
        const char* name;
        std::vector<FormPartSpec> form;
        int status;
    };
    auto badType = validForm();
    badType[0].data = "COMPLAINT";
    auto badSeverity = validForm();
    badSeverity[1].data = "URGENT";
    auto badMeta = validForm();
    badMeta[5].data = "[1, 2]";
    auto tooMany = validForm();
    for (int i = 0; i < support::maxAttachments + 1; ++i) tooMany.push_back({"attachments", "f" + QByteArray::number(i), "x"});
    auto justEnough = validForm();
    for (int i = 0; i < support::maxAttachments; ++i) justEnough.push_back({"attachments", "f" + QByteArray::number(i), "x"});
    auto lowerCase = validForm();
    lowerCase[0].data = "suggestion";
    const auto title3 = ticketForm("  abc  ");
    const auto title4 = ticketForm("  abcd  ");
    const auto description9 = ticketForm("Export", " 123456789 ");
    const auto description10 = ticketForm("Export", " 1234567890 ");
    const std::vector<Row> rows = {
        {"type", badType, 400},
        {"type in lower case", lowerCase, 400},
        {"severity", badSeverity, 400},
        {"client_meta", badMeta, 400},
        {"eleven files", tooMany, 413},
        {"ten files", justEnough, 201},
        {"title of 3", title3, 400},
        {"title of 4", title4, 201},
        {"description of 9", description9, 400},
        {"description of 10", description10, 201},
    };
    for (const Row& row : rows) EXPECT_EQ(uploadForm(client, support::ticketsPath, row.form).status, row.status) << row.name;

    EXPECT_EQ(uploadForm(anonymous, support::ticketsPath, validForm()).status, 401);
}

}  // namespace
}  // namespace nuvra::sandbox

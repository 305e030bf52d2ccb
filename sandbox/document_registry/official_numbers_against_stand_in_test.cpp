// Official numbers drawn from a bound scheme by the stand-in run as its own
// process: eight parallel issues of the studio get eight consecutive numbers
// and eight ledger entries, and a restart goes on with the next number.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "testing/build_file.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace nuvra::sandbox {
namespace {

using nuvra::testing::waitUntil;

const QString kStudio = QStringLiteral("/api/v1/reporting/document-studio/6f1c2a10-0000-4000-8000-000000006001/");
const QString kRegistry = QStringLiteral("/api/v1/document-registry/");
const QString kAdminId = demo::users::admin;

// One request; a null body sends no content, as the ledger GETs do.
struct Call {
    QByteArray method;
    QString path;
    Json body;
};

// status is 0 when no HTTP answer came, and json is a discarded value when the body is not JSON.
struct Answer {
    int status = 0;
    Json json;
};

class OfficialNumbersAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    OfficialNumbersAgainstStandIn() : StandInProcessFixture("Numbers") {}

    void onStarted() override { signInBoth(); }

    // Run at the start and again after the restart, which replaces both tokens. A failed ASSERT
    // leaves just this method, not the code that called it.
    void signInBoth() {
        admin = standIn.signIn(QStringLiteral("admin@demo.nuvra.local"), password);
        requester = standIn.signIn(QStringLiteral("lab.admin@demo.nuvra.local"), password);
        ASSERT_FALSE(admin.isEmpty());
        ASSERT_FALSE(requester.isEmpty());
    }

    // The calls sent all at once, answered in their order.
    std::vector<Answer> sendTogether(const QString& token, const std::vector<Call>& calls) {
        // Owns the replies until their bodies are read; Qt leaves deleting them to the caller.
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        // The requests are all handed over before the wait begins, so that they can overlap in the
        // server.
        for (const Call& call : calls) {
            QNetworkRequest request(QUrl(standIn.origin() + call.path));
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            request.setRawHeader("X-Tenant-Id", demo::tenantId.toUtf8());
            request.setRawHeader("X-Organization-Id", demo::organizationId.toUtf8());
            request.setRawHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
            const QByteArray body = call.body.is_null() ? QByteArray() : QByteArray::fromStdString(call.body.dump());
            replies.emplace_back(network.sendCustomRequest(request, call.method, body));
        }
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void; after a timeout
        // the replies are read as they stand.
        EXPECT_TRUE(
            waitUntil([&] { return std::all_of(replies.begin(), replies.end(), [](auto& r) { return r->isFinished(); }); },
                      std::chrono::seconds(60)));
        std::vector<Answer> answers;
        for (auto& reply : replies) {
            const QByteArray body = reply->readAll();
            answers.push_back({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                               Json::parse(body.constBegin(), body.constEnd(), nullptr, false)});
        }
        return answers;
    }

    // A wrong status is reported without stopping the test; an answer that has no data member
    // gives null.
    Json ok(const QString& token, const Call& call, int status = 200) {
        const Answer answer = sendTogether(token, {call}).front();
        EXPECT_EQ(answer.status, status) << call.path.toStdString() << ": " << answer.json.dump();
        return answer.json.contains("data") ? answer.json["data"] : Json();
    }

    // A generated report of lab.admin@, waiting for admin@'s approval.
    QString requestedExecution() {
        // The report is generated for the laboratory, the same facility the numbering binding is
        // made for.
        const Json ran =
            ok(requester,
               {"POST", kStudio + "execute/",
                Json{{"language", "en"},
                     {"effective_scope", {{"scope_type", "FACILITY"}, {"scope_id", toStdString(demo::laboratoryFacilityId)}}},
                     {"parameters", {{"date_from", "2026-01-01T00:00:00.000Z"}, {"date_to", "2026-01-31T23:59:59.000Z"}}}}});
        const QString execution = QString::fromStdString(ran.value("executionUuid", ""));
        // Names admin@ as the approver, so the decision falls to another account than the one that
        // asked.
        ok(requester,
           {"POST", kStudio + "executions/" + execution + "/issue-request/", Json{{"approvers", {toStdString(kAdminId)}}}});
        return execution;
    }

    // Builds the call without sending it, so that eight can be collected first and sent at once.
    static Call approval(const QString& execution) {
        return {"POST", kStudio + "executions/" + execution + "/issue-decision/", Json{{"decision", "APPROVE"}}};
    }

    QNetworkAccessManager network;
    QString admin;
    QString requester;
};

TEST_F(OfficialNumbersAgainstStandIn, ParallelIssuesGetConsecutiveNumbersInTheLedgerAndARestartGoesOn) {
    // admin@ makes a dated scheme, publishes it and binds it to the laboratory's reports at the facility.
    const Json scheme = ok(admin,
                           {"POST", kRegistry + "schemes/",
                            Json{{"code", "SCH-LAB-DAY"},
                                 {"name", "Laboratory reports by day"},
                                 {"reset_policy", "YEARLY"},
                                 {"initial_pattern", "{PREFIX}/{YEAR}{MONTH}{DAY}/{DOC_TYPE}/{SEQ:3}"},
                                 {"prefix", "LAB"},
                                 {"padding", 3}}},
                           201);
    // A new scheme holds version 1 as a draft, and issuing needs a published one, so the version's
    // id is taken for the publish call.
    const QString versionId = QString::fromStdString(scheme["versions"][0].value("id", ""));
    ok(admin, {"POST", kRegistry + "scheme-versions/" + versionId + "/publish/", Json::object()});
    // A facility binding has the highest rank, so this scheme is chosen over a wider binding of
    // the same type.
    ok(admin,
       {"POST", kRegistry + "bindings/",
        Json{{"document_type_code", "LAB_TEST_REPORT"},
             {"scope_type", "FACILITY"},
             {"scope_id", toStdString(demo::laboratoryFacilityId)},
             {"scheme", scheme["id"]}}},
       201);

    std::vector<Call> approvals;
    // The reports are requested one after another; just the approvals, whose answers carry the
    // numbers, are sent in parallel.
    for (int i = 0; i < 8; ++i) approvals.push_back(approval(requestedExecution()));
    const std::vector<Answer> decided = sendTogether(admin, approvals);

    // Numbers carry the calendar day of the demo organization's zone.
    const QTimeZone zone("Asia/Baghdad");
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    // On 5 March 2026 this is LAB/20260305/LAB_TEST_REPORT/, the part in front of the sequence.
    const QString stem = QStringLiteral("LAB/%1/LAB_TEST_REPORT/").arg(today.toString(QStringLiteral("yyyyMMdd")));
    QStringList numbers;
    QStringList codes;
    for (const Answer& answer : decided) {
        ASSERT_EQ(answer.status, 200) << answer.json.dump();
        EXPECT_EQ(answer.json["data"]["state"], "ISSUED");
        numbers << QString::fromStdString(answer.json["data"].value("official_number", ""));
        codes << QString::fromStdString(answer.json["data"].value("approval_code", ""));
    }
    // Parallel approvals may be numbered in any order. Sorted as text, zero-padded numbers also
    // stand in counting order, so the list must run from 001 to 008 without a gap or a repeat.
    numbers.sort();
    QStringList expected;
    for (int i = 1; i <= 8; ++i) expected << stem + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    ASSERT_EQ(today, QDateTime::currentDateTimeUtc().toTimeZone(zone).date()) << "the day turned during the test";
    EXPECT_EQ(numbers, expected);
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 8) << "every request has its own approval code";

    // Searching for the stem picks out this scheme's numbers among the ledger's other entries, and
    // a page size of 50 holds them on one page.
    const Json ledger = ok(admin, {"GET", kRegistry + "ledger/?search=" + stem + "&page_size=50", Json()});
    ASSERT_EQ(ledger["count"], 8) << ledger.dump();
    QStringList ledgered;
    for (const Json& entry : ledger["results"]) {
        ledgered << QString::fromStdString(entry.value("official_number", ""));
        EXPECT_EQ(entry["document_type_code"], "LAB_TEST_REPORT");
        EXPECT_EQ(entry["scheme"]["code"], "SCH-LAB-DAY");
        EXPECT_EQ(entry["scheme_version_number"], 1);
        EXPECT_EQ(entry["issuer_scope_uuid"], toStdString(demo::laboratoryFacilityId));
        // The approver is recorded as the issuer, not the account that requested the issue.
        EXPECT_EQ(entry["issued_by"], "admin@demo.nuvra.local");
        EXPECT_EQ(entry["status"], "ISSUED");
        EXPECT_FALSE(entry["document"].value("id", "").empty());
        EXPECT_FALSE(entry.value("issued_at", "").empty());
    }
    // The ledger must hold the very numbers the approvals answered, again compared without regard
    // to order.
    ledgered.sort();
    EXPECT_EQ(ledgered, expected);

    // Over the same database, the next issue takes the next number.
    ASSERT_TRUE(standIn.restart().isEmpty());
    // Fresh tokens are taken before the restarted process is asked for anything else.
    signInBoth();
    // A ninth number ending in 009 shows that the count is kept in the database and not in the
    // process; a sequence begun anew would give 001.
    const Json next = ok(admin, approval(requestedExecution()));
    EXPECT_EQ(QString::fromStdString(next.value("official_number", "")), stem + QStringLiteral("009"));
    // The eight entries from before the restart are still there, with the new one added.
    EXPECT_EQ(ok(admin, {"GET", kRegistry + "ledger/?search=" + stem + "&page_size=50", Json()})["count"], 9);
}

}  // namespace
}  // namespace nuvra::sandbox

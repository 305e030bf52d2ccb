/*
 * Checks the preview switches both through HTTP calls to the reporting endpoints and by calling
 * answeredPeriod directly with a fixed clock. The fixture registers the endpoints and signs in a
 * lab administrator, and tests change the caller or the environment from there. Because the
 * timeout switch lives in the process environment, it is shared state that has to be cleared after
 * use.
 */
#include "sandbox/reporting/reporting_preview_switches.h"

#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/user_directory.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace preview_switches_test {
namespace {

using namespace reporting::testsupport;

const Json kWindow{{"date_from", "2025-12-01T00:00:00.000Z"}, {"date_to", "2026-12-01T00:00:00.000Z"}};

class PreviewSwitchesStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    PreviewSwitchesStandIn() {
        registerReportingEndpoints(server);
        at(users::labAdmin);
    }
    // Clearing the variable here covers a test that ends early, so the switch cannot leak into the
    // next test of the same process.
    ~PreviewSwitchesStandIn() override { qunsetenv(reporting::kTimeoutQueryVariable); }

    HttpResult preview(const QString& id) {
        return client.send("POST", kSavedQueriesRoute + id + "/preview/", QByteArray::fromStdString(kWindow.dump()));
    }
};

TEST_F(PreviewSwitchesStandIn, TheDemoQueryAsksEachKindAndProposesTheLastThirtyDays) {
    const HttpResult asked = client.get(kSavedQueriesRoute + kByStatusQuery + "/parameters/");
    ASSERT_EQ(asked.status, 200) << asked.body.toStdString();
    const Json data = asked.json()["data"];
    QStringList questions;
    for (const Json& p : data["parameters"]) {
        // Flattens each parameter into one line, with an absent flag read as false, so a single
        // list comparison covers codes, types, flags and order.
        questions << QString::fromStdString(
            p["code"].get<std::string>() + " " + p.value("type", "") + (p.value("askAtRuntime", false) ? " asked" : "") +
            (p.value("multiple", false) ? " multiple" : "") + (p.value("required", false) ? " required" : "") +
            (p.contains("defaultToken") ? " token" : ""));
    }
    EXPECT_EQ(questions, (QStringList{"status STRING asked required", "request_ids INTEGER asked multiple",
                                      "received_on DATE asked token", "facility_scope STRING"}));
    const Json period = data["period"];
    EXPECT_EQ(period["source"], "DEFAULT");
    const QRegularExpression utc(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$)"));
    const QString from = QString::fromStdString(period["from"].get<std::string>());
    const QString to = QString::fromStdString(period["to"].get<std::string>());
    ASSERT_TRUE(utc.match(from).hasMatch() && utc.match(to).hasMatch()) << from.toStdString() << " " << to.toStdString();
    // The server's clock sets the actual dates, so only their format and their distance of 30 days
    // can be checked.
    EXPECT_EQ(QDateTime::fromString(from, Qt::ISODateWithMs).daysTo(QDateTime::fromString(to, Qt::ISODateWithMs)), 30);

    const Json other = client.get(kSavedQueriesRoute + kOpenRequestsQuery + "/parameters/").json()["data"];
    // Comparing the whole object also proves that no period is sent for this query.
    EXPECT_EQ(other, (Json{{"parameters", Json::array()}}));
}

// The first row has null dates and a lower-case source: 30 days before 31 March is 1 March, the 5
// ms are padded to .005, and the source keeps its spelling. Dated defaults and other sources come
// back unchanged, and a null period becomes an empty object.
TEST_F(PreviewSwitchesStandIn, AnsweredPeriodFillsOnlyAnEmptyDefault) {
    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0, 0, 5), Qt::UTC);
    const struct {
        Json stored;
        Json expected;
    } rows[] = {
        {{{"from", nullptr}, {"to", nullptr}, {"source", "default"}},
         {{"from", "2026-03-01T12:00:00.005Z"}, {"to", "2026-03-31T12:00:00.005Z"}, {"source", "default"}}},
        {{{"from", "2026-01-01T00:00:00.000Z"}, {"to", "2026-01-31T00:00:00.000Z"}, {"source", "DEFAULT"}},
         {{"from", "2026-01-01T00:00:00.000Z"}, {"to", "2026-01-31T00:00:00.000Z"}, {"source", "DEFAULT"}}},
        {{{"source", "CUSTOM"}}, {{"source", "CUSTOM"}}},
        {nullptr, Json::object()},
    };
    for (const auto& row : rows) EXPECT_EQ(reporting::answeredPeriod(row.stored, now), row.expected) << row.stored.dump();
}

TEST_F(PreviewSwitchesStandIn, TheTimeOutSwitchAnswersItsQueryWith504) {
    // The switch holds the query's code, while the request path is built from kByStatusQuery.
    qputenv(reporting::kTimeoutQueryVariable, "requests_by_status");
    const HttpResult slow = preview(kByStatusQuery);
    EXPECT_EQ(slow.status, 504);
    EXPECT_EQ(slow.json()["code"], "DATASET_TIMEOUT");
    EXPECT_EQ(preview(kOpenRequestsQuery).status, 200);
    // The same server must answer normally straight after this, which shows that the variable is
    // read per request and not once at start-up.
    qunsetenv(reporting::kTimeoutQueryVariable);
    EXPECT_EQ(preview(kByStatusQuery).status, 200);
}

TEST_F(PreviewSwitchesStandIn, ParametersNeedTheReportViewRight) {
    // The teacher gets a membership at the laboratory facility first, so the expected 403 is tied
    // to the TEACHER role and not to having no place there.
    server.users().addMembership(Membership{.userId = users::teacher,
                                            .tenantId = demo::tenantId,
                                            .organizationId = demo::organizationId,
                                            .facilityId = demo::laboratoryFacilityId,
                                            .roleCode = QStringLiteral("TEACHER")});
    for (const QString& user : {users::technician, users::teacher}) {
        at(user);
        const HttpResult answer = client.get(kSavedQueriesRoute + kByStatusQuery + "/parameters/");
        EXPECT_EQ(answer.status, user == users::technician ? 200 : 403) << answer.body.toStdString();
        if (answer.status == 403) {
            EXPECT_EQ(answer.json()["code"], "PERMISSION_DENIED");
        }
    }
}

}  // namespace
}  // namespace preview_switches_test
}  // namespace nuvra::sandbox

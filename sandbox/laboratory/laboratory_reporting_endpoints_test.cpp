#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_routes.h"
#include "sandbox/security/security_test_support.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

namespace users = security::testsupport::users;
using labtest::kLab;

class LaboratoryReportingStandIn : public security::testsupport::SecurityStandIn {
protected:
    LaboratoryReportingStandIn() {
        registerLaboratoryEndpoints(server);
        signInAs(users::labDirector);
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    }

    Json analytics(const QDateTime& from, const QDateTime& to, const char* granularity = "DAY") {
        const auto answer =
            client.post(kLab + "reports/analytics-query/", {{"dataset", "laboratory.overview"},
                                                            {"date_from", toStdString(from.toUTC().toString(Qt::ISODateWithMs))},
                                                            {"date_to", toStdString(to.toUTC().toString(Qt::ISODateWithMs))},
                                                            {"granularity", granularity},
                                                            {"filters", Json::object()}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }
};

TEST_F(LaboratoryReportingStandIn, RatesInPercentEveryBucketAndTheChangeAgainstThePreviousPeriod) {
    const Json empty =
        analytics(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2000, 1, 5), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(empty["series"].size(), 5u) << "every day of the range, the empty ones included";
    EXPECT_EQ(empty["series"][0]["period"], "2000-01-01T00:00:00");
    EXPECT_EQ(empty["series"][4]["requests"], 0);
    EXPECT_TRUE(empty["comparison_percent"]["request_count"].is_null()) << "nothing to compare with";

    const Json all = analytics(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC), "MONTH");
    const double rejection = all["summary"]["sample_rejection_rate"].get<double>();
    EXPECT_GT(rejection, 1.0) << "a percentage, not a share";
    EXPECT_LE(rejection, 100.0);

    const QDateTime now = QDateTime::fromString(toQString(all["as_of"].get<std::string>()), Qt::ISODateWithMs);
    ASSERT_TRUE(now.isValid());
    const Json week = analytics(now.addDays(-7), now);
    const Json before = analytics(now.addDays(-14), now.addDays(-7));
    const double current = week["summary"]["request_count"].get<double>();
    const double previous = before["summary"]["request_count"].get<double>();
    const Json& change = week["comparison_percent"]["request_count"];
    if (previous == 0) {
        EXPECT_TRUE(change.is_null());
    } else {
        EXPECT_DOUBLE_EQ(change.get<double>(), 100.0 * (current - previous) / previous);
    }
}

}  // namespace
}  // namespace nuvra::sandbox

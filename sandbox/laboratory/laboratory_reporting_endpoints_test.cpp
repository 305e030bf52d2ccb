#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_stage_performance.h"
#include "sandbox/laboratory/laboratory_test_routes.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

namespace users = security::testsupport::users;
using labtest::kLab;

// The six counts of a stage row added up.
qint64 activity(const Json& stage) {
    // Late work is counted under its status and again as overdue, so the sum is no number of work
    // items. It is only good for telling a stage with work from an idle one. A missing count adds
    // 0.
    qint64 sum = 0;
    for (const char* key :
         {"scheduled_count", "pending_count", "in_progress_count", "measured_count", "verified_count", "overdue_count"})
        sum += stage.value(key, qint64(0));
    return sum;
}

class LaboratoryReportingStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    LaboratoryReportingStandIn() {
        registerLaboratoryEndpoints(server);
        at(users::labDirector);
    }

    Json analytics(const QDateTime& from, const QDateTime& to, const char* granularity = "DAY",
                   const Json& filters = Json::object()) {
        // Both ends are sent in UTC, so a caller may pass times of any zone: midnight of 1 May
        // 2030 in Baghdad goes out as 21:00 UTC on 30 April.
        const auto answer =
            client.post(kLab + "reports/analytics-query/", {{"dataset", "laboratory.overview"},
                                                            {"date_from", toStdString(from.toUTC().toString(Qt::ISODateWithMs))},
                                                            {"date_to", toStdString(to.toUTC().toString(Qt::ISODateWithMs))},
                                                            {"granularity", granularity},
                                                            {"filters", filters}});
        // An ASSERT needs a function returning void, so a wrong status is recorded here and the
        // body is read all the same.
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    Json commandCenter() {
        const auto answer = client.get(kLab + "reports/command-center/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }
};

TEST_F(LaboratoryReportingStandIn, RatesInPercentEveryBucketAndTheChangeAgainstThePreviousPeriod) {
    // Both ends are 03:00 in the laboratory, so the range reaches three hours into 5 January and
    // that day gets a bucket too: five, not four.
    const Json empty =
        analytics(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2000, 1, 5), QTime(0, 0), Qt::UTC));
    // This has to stop the test on failure, because the lines below index the series up to 4.
    ASSERT_EQ(empty["series"].size(), 5u) << "every day of the range, the empty ones included";
    EXPECT_EQ(empty["series"][0]["period"], "2000-01-01T00:00:00");
    EXPECT_EQ(empty["series"][4]["requests"], 0);
    EXPECT_TRUE(empty["comparison_percent"]["request_count"].is_null()) << "nothing to compare with";

    // A century by the month is about 1,200 buckets, which the endpoint still accepts.
    const Json all = analytics(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC), "MONTH");
    // A share could not exceed 1, so a value above it proves the percentage. This needs stored
    // data with more than one percent of the samples rejected.
    const double rejection = all["summary"]["sample_rejection_rate"].get<double>();
    EXPECT_GT(rejection, 1.0) << "a percentage, not a share";
    EXPECT_LE(rejection, 100.0);

    // The report's own time is the base for the two weeks below. This local variable hides the
    // fixture's clock of the same name.
    const QDateTime now = QDateTime::fromString(toQString(all["as_of"].get<std::string>()), Qt::ISODateWithMs);
    ASSERT_TRUE(now.isValid());
    // The second window ends where the first begins, so it is the previous period that the first
    // answer compares itself with. With 12 requests after 8 the change is 100 * (12 - 8) / 8 = 50.
    const Json week = analytics(now.addDays(-7), now);
    const Json before = analytics(now.addDays(-14), now.addDays(-7));
    const double current = week["summary"]["request_count"].get<double>();
    const double previous = before["summary"]["request_count"].get<double>();
    const Json& change = week["comparison_percent"]["request_count"];
    // A change from zero has no percentage, so null is expected instead of 0 or an infinite
    // number.
    if (previous == 0) {
        EXPECT_TRUE(change.is_null());
    } else {
        EXPECT_DOUBLE_EQ(change.get<double>(), 100.0 * (current - previous) / previous);
    }
}

TEST_F(LaboratoryReportingStandIn, EveryFigureFollowsThePeriodAndEveryFilter) {
    const QDateTime from = now.addDays(-90);
    const Json all = analytics(from, now);
    ASSERT_GT(all["summary"]["request_count"].get<double>(), 0);
    // Each row selects nothing for a different reason, so a figure that ignores the project, the
    // test or the period shows up as a value other than zero.
    const struct {
        const char* what;
        QDateTime from, to;
        Json filters;
    } nothing[] = {{"a project of no request", from, now, {{"project_name", "No such project"}}},
                   {"a test no request asks for", from, now, {{"test_definition_code", "NO-SUCH-TEST"}}},
                   {"a period before every record", QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC),
                    QDateTime(QDate(1990, 1, 31), QTime(0, 0), Qt::UTC), Json::object()}};
    for (const auto& row : nothing) {
        SCOPED_TRACE(row.what);
        const Json none = analytics(row.from, row.to, "DAY", row.filters);
        for (const auto& [key, value] : none["summary"].items()) {
            // Figures that are not numbers, such as a null for a rate over nothing, are passed
            // over; those that are numbers must be 0.
            if (value.is_number()) {
                EXPECT_EQ(value.get<double>(), 0) << key;
            }
        }
        EXPECT_TRUE(none["status_distribution"].empty()) << none["status_distribution"].dump();
        EXPECT_TRUE(none["test_performance"].empty());
        for (const Json& bucket : none["series"]) {
            EXPECT_EQ(bucket["requests"], 0);
            EXPECT_EQ(bucket["received_samples"], 0);
            EXPECT_EQ(bucket["completed_tests"], 0);
        }
    }
    // One project keeps a part of the period's figures, the distribution included.
    const Json one = analytics(from, now, "DAY", {{"project_name", "Ring road bridge"}});
    EXPECT_GT(one["summary"]["request_count"].get<double>(), 0);
    EXPECT_LT(one["summary"]["request_count"].get<double>(), all["summary"]["request_count"].get<double>());
    // The distribution has one row per status, so its counts are added up before the project is
    // compared with the whole.
    qint64 allTests = 0, oneTests = 0;
    for (const Json& row : all["status_distribution"]) allTests += row["count"].get<qint64>();
    for (const Json& row : one["status_distribution"]) oneTests += row["count"].get<qint64>();
    EXPECT_GT(oneTests, 0);
    EXPECT_LT(oneTests, allTests);
    // Thirty of the laboratory's days ending at midnight are thirty buckets.
    const QTimeZone baghdad("Asia/Baghdad");
    // The end is the first instant of 31 May and opens no bucket for that day, so index 29 is 30
    // May.
    const Json month =
        analytics(QDateTime(QDate(2030, 5, 1), QTime(0, 0), baghdad), QDateTime(QDate(2030, 5, 31), QTime(0, 0), baghdad));
    ASSERT_EQ(month["series"].size(), 30u);
    EXPECT_EQ(month["series"][29]["period"], "2030-05-30T00:00:00");
}

TEST_F(LaboratoryReportingStandIn, NinetyDaysOfHistoryGiveEveryCardItsData) {
    const Json last = analytics(now.addDays(-90), now);
    const Json& summary = last["summary"];
    EXPECT_GT(summary["request_count"].get<double>(), 150);
    EXPECT_GT(summary["completed_test_count"].get<double>(), 150);
    EXPECT_GT(summary["median_tat_hours"].get<double>(), 0);
    // The 90th percentile of a set of times can equal its median but never lie below it.
    EXPECT_GE(summary["p90_tat_hours"].get<double>(), summary["median_tat_hours"].get<double>());
    // Some work was late and some samples were rejected: neither rate is 0 or 100.
    for (const char* rate : {"sla_compliance_rate", "sample_rejection_rate"}) {
        EXPECT_GT(summary[rate].get<double>(), 0) << rate;
        EXPECT_LT(summary[rate].get<double>(), 100) << rate;
    }
    EXPECT_GT(last["test_performance"].size(), 8u) << "more tests than the top list shows";
    int busyDays = 0;
    // Ninety days starting in the middle of a day touch 91 calendar days, so only a handful may be
    // without requests.
    for (const Json& bucket : last["series"]) busyDays += bucket["requests"].get<int>() > 0 ? 1 : 0;
    EXPECT_GE(busyDays, 85) << "requests on nearly every day";
    bool completed = false;
    for (const Json& row : last["status_distribution"])
        completed = completed || (row["status"] == "COMPLETED" && row["count"].get<int>() > 100);
    EXPECT_TRUE(completed) << last["status_distribution"].dump();
    // The previous 90 days hold none of it.
    EXPECT_TRUE(last["comparison_percent"]["request_count"].is_null() ||
                last["comparison_percent"]["request_count"].get<double>() > 0);
}

TEST_F(LaboratoryReportingStandIn, ARangeOfMoreBucketsThanAChartDrawsIsRefusedWithItsReason) {
    // Posts directly because the fixture's helper expects status 200, while some of these ranges
    // must be refused.
    const auto ask = [&](const char* from, const char* to, const char* granularity) {
        return client.post(
            kLab + "reports/analytics-query/",
            {{"dataset", "laboratory.overview"}, {"date_from", from}, {"date_to", to}, {"granularity", granularity}});
    };
    // The number of buckets decides, not the length of the range: 2000 to 2026 is about 9,500 days
    // and refused, but 312 months and accepted. The widest range is refused even by the month,
    // with well over 100,000 buckets.
    const struct {
        const char* from;
        const char* to;
        const char* granularity;
        int status;
    } cases[] = {
        {"0100-01-01T00:00:00Z", "9999-01-01T00:00:00Z", "DAY", 400},
        {"0100-01-01T00:00:00Z", "9999-01-01T00:00:00Z", "MONTH", 400},
        {"2000-01-01T00:00:00Z", "2026-01-01T00:00:00Z", "DAY", 400},
        {"2000-01-01T00:00:00Z", "2026-01-01T00:00:00Z", "MONTH", 200},
        {"2025-01-01T00:00:00Z", "2026-01-01T00:00:00Z", "DAY", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + " by " + c.granularity);
        const auto answer = ask(c.from, c.to, c.granularity);
        ASSERT_EQ(answer.status, c.status) << answer.body.toStdString();
        if (c.status == 400) {
            EXPECT_EQ(answer.json()["code"], "RANGE_TOO_LARGE");
            EXPECT_FALSE(answer.json().value("message", std::string()).empty()) << answer.body.toStdString();
        }
    }
}

TEST_F(LaboratoryReportingStandIn, BucketsAreTheFacilitysCalendarDays) {
    // 22:30 UTC is half past one of the next day in the laboratory.
    now = QDateTime(QDate(2030, 5, 1), QTime(22, 30), Qt::UTC);
    // The clock is set before the request is created, so the request falls on that instant. The
    // administrator creates it, and the director is signed in again before the report is read.
    signInAs(users::labAdmin);
    const auto created = client.post(kLab + "requests/create-hybrid/",
                                     {{"facility_id", toStdString(demo::laboratoryFacilityId)},
                                      {"customer_organization_name", "Org"},
                                      {"project_name", "Late request"},
                                      {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
                                      {"intake_status", "PENDING_APPROVAL"},
                                      {"items", Json::array({{{"test_version_uuid", "6f1c2a10-0000-4000-8000-0000000c1010"}}})}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    signInAs(users::labDirector);
    const QTimeZone baghdad("Asia/Baghdad");
    // In UTC the range runs from 21:00 on 30 April to just before 21:00 on 2 May. The request,
    // made at 22:30 UTC on 1 May, belongs to the second bucket; grouping by UTC date would put it
    // in the first.
    const Json days = analytics(QDateTime(QDate(2030, 5, 1), QTime(0, 0), baghdad),
                                QDateTime(QDate(2030, 5, 2), QTime(23, 59, 59, 999), baghdad));
    ASSERT_EQ(days["series"].size(), 2u) << days["series"].dump();
    EXPECT_EQ(days["series"][0]["period"], "2030-05-01T00:00:00");
    EXPECT_EQ(days["series"][0]["requests"], 0);
    EXPECT_EQ(days["series"][1]["period"], "2030-05-02T00:00:00");
    EXPECT_EQ(days["series"][1]["requests"], 1);
}

TEST_F(LaboratoryReportingStandIn, TheCommandCenterCountsTheDemoStagesAndTimesEveryStepOfTheWay) {
    const Json center = commandCenter();
    const Json& stages = center["stage_performance"];
    int active = 0;
    int idle = 0;
    bool initial = false;
    // Looks for a stage with an Arabic name and an empty English one, so the report must leave the
    // gap visible and not fill it from the other language.
    bool unnamedInEnglish = false;
    for (const Json& stage : stages) {
        (activity(stage) > 0 ? active : idle) += 1;
        initial = initial || stage["stage_code"] == "INITIAL";
        unnamedInEnglish = unnamedInEnglish || (stage["stage_name_en"] == "" && stage["stage_name_ar"] != "");
    }
    EXPECT_GE(active, 6) << stages.dump();
    // Stages without work must stay in the list with zero counts.
    EXPECT_GE(idle, 1);
    EXPECT_TRUE(initial);
    EXPECT_TRUE(unnamedInEnglish);
    // Reading a null as a number throws, so a step without a time fails the test as well.
    for (const auto& [step, hours] : center["turnaround_times"].items()) EXPECT_GT(hours.get<double>(), 0) << step;
}

TEST(StagePerformance, WorkItemsCountByStageInTheOrderTheStagesFirstAppear) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    // Fields in the last argument are added to the item or replace those set before it.
    const auto item = [](const char* code, const char* status, const char* due, Json extra = Json::object()) {
        Json work{{"stage_code", code}, {"stage_name_en", code}, {"status", status}, {"due_at", due}};
        work.update(extra);
        return work;
    };
    // Stage B comes first, then A, and B again in the second test, where it must join its existing
    // row. The last item has no stage code, and the third test has no stages and must add no row.
    const std::vector<Json> tests{
        {{"stages",
          Json::array({item("B", "SCHEDULED", "2026-03-11T12:00:00Z"), item("A", "CANCELLED", "2026-03-01T12:00:00Z")})}},
        {{"stages", Json::array({item("B", "IN_PROGRESS", "2026-03-10T06:00:00Z"), item("B", "VERIFIED", "2026-03-01T12:00:00Z"),
                                 item("B", "APPROVED", ""), item("B", "MEASURED", "", {{"is_overdue", true}}),
                                 Json{{"status", "PENDING"}, {"due_at", "2026-03-09T12:00:00Z"}}})}},
        {{"stages", Json::array()}},
    };
    const Json rows = laboratory::stagePerformanceOf(tests, now);
    ASSERT_EQ(rows.size(), 3u) << rows.dump();
    EXPECT_EQ(rows[0]["stage_code"], "B");
    EXPECT_EQ(rows[0]["scheduled_count"], 1);
    EXPECT_EQ(rows[0]["in_progress_count"], 1);
    EXPECT_EQ(rows[0]["measured_count"], 1);
    // One of the two was due nine days earlier, yet finished work is not overdue.
    EXPECT_EQ(rows[0]["verified_count"], 2) << "approved work counts as verified";
    EXPECT_EQ(rows[0]["overdue_count"], 2) << "the late one in progress and the one marked overdue";
    // Only the item due at 06:00 enters the average, six hours before noon. The one marked overdue
    // has no due time; counting it as zero would give 3.
    EXPECT_DOUBLE_EQ(rows[0]["avg_execution_delay_hours"].get<double>(), 6.0);
    EXPECT_EQ(rows[1]["stage_code"], "A");
    EXPECT_EQ(activity(rows[1]), 0) << "cancelled work counts nothing, late or not";
    EXPECT_EQ(rows[2]["stage_code"], "INITIAL") << "work without a stage runs in the default one";
    EXPECT_EQ(rows[2]["pending_count"], 1);
    EXPECT_EQ(rows[2]["overdue_count"], 1);
    // Due at noon on 9 March and still pending at noon on 10 March.
    EXPECT_DOUBLE_EQ(rows[2]["avg_execution_delay_hours"].get<double>(), 24.0);
}

}  // namespace
}  // namespace nuvra::sandbox

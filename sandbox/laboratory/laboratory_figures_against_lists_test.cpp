// The laboratory's analytics and command center, asked of the stand-in run as
// its own process with its demo data: every figure is the length of a list the
// laboratory serves, filtered as the figure counts.

#include "platform/common/json.h"
#include "sandbox/laboratory/laboratory_stand_in_process_call.h"
#include "testing/stand_in_process_fixture.h"

#include <QDateTime>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
namespace {

const QString kLaboratoryRoutes = QStringLiteral("/api/v1/laboratory/");

// A missing or unreadable time gives an invalid QDateTime, not an error, so callers check
// isValid() before they compare.
QDateTime momentOf(const Json& record, const char* key) {
    return QDateTime::fromString(QString::fromStdString(record.value(key, std::string())), Qt::ISODateWithMs).toUTC();
}

// The tests share one pattern: fetch the lists, recount a figure from their rows, then compare it
// with the figure the report gives. The calls go over the network to the process the base fixture
// runs, with its origin and token.
class LaboratoryFiguresAgainstLists : public nuvra::testing::StandInProcessFixture {
protected:
    LaboratoryFiguresAgainstLists() : StandInProcessFixture("Figures", QStringLiteral("lab.director@demo.nuvra.local")) {}

    labtest::StandInAnswer send(const QByteArray& method, const QString& path, const Json& body = nullptr) {
        return labtest::callLaboratory(network, standIn.origin(), token, method, path, body);
    }

    // A wrong status does not stop the test, and an answer without "data" becomes null.
    Json data(const QString& path) {
        const labtest::StandInAnswer answer = send("GET", path);
        EXPECT_EQ(answer.status, 200) << path.toStdString() << answer.json.dump();
        return answer.json.value("data", Json());
    }

    // Every test of the worklist with `query`, page by page.
    std::vector<Json> tests(const QString& query = {}) {
        std::vector<Json> all;
        // The bound starts at 1 so that the first page is fetched, and is then taken from each
        // answer: 450 tests at 200 a page give three rounds. The query is appended after existing
        // parameters, so it has to begin with "&".
        for (qint64 page = 1, pages = 1; page <= pages; ++page) {
            const Json answer = data(kLaboratoryRoutes + "tests/?page_size=200&page=" + QString::number(page) + query);
            pages = answer.value("total_pages", qint64(0));
            for (const Json& test : answer["results"]) all.push_back(test);
        }
        return all;
    }

    // The bounds are sent with their milliseconds, so the report is asked for the same moments
    // that inWindow compares with.
    Json analytics(const QDateTime& from, const QDateTime& to, const Json& filters) {
        const labtest::StandInAnswer answer = send("POST", kLaboratoryRoutes + "reports/analytics-query/",
                                                   {{"dataset", "laboratory.overview"},
                                                    {"date_from", from.toString(Qt::ISODateWithMs).toStdString()},
                                                    {"date_to", to.toString(Qt::ISODateWithMs).toStdString()},
                                                    {"granularity", "DAY"},
                                                    {"filters", filters}});
        EXPECT_EQ(answer.status, 200) << answer.json.dump();
        return answer.json.value("data", Json());
    }

    QNetworkAccessManager network;
};

TEST_F(LaboratoryFiguresAgainstLists, EveryAnalyticsFigureIsTheLengthOfItsList) {
    // The moment is taken once, before the lists are read, and serves as the end of each window.
    // Separate readings of the clock would let a record fall inside one count and outside the
    // other.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Json requests = data(kLaboratoryRoutes + "requests/");
    const Json samples = data(kLaboratoryRoutes + "samples/");
    const std::vector<Json> everyTest = tests();
    const std::vector<Json> completed = tests(QStringLiteral("&status=COMPLETED"));
    // A sample's or test's project is its request's, found by id or number.
    std::map<std::string, std::string> projects;
    // Each request is entered under both its id and its number, because a sample or test may be
    // matched by either.
    for (const Json& request : requests) {
        projects[request.value("id", "")] = request.value("project_name", "");
        projects[request.value("request_number", "")] = request.value("project_name", "");
    }
    // The id is tried before the number. A request without a project name does not end the search;
    // the record's own project name is the last resort.
    const auto projectOf = [&](const Json& record) {
        for (const char* key : {"request_uuid", "request_number"}) {
            const auto found = projects.find(record.value(key, ""));
            if (found != projects.end() && !found->second.empty()) return found->second;
        }
        return record.value("project_name", std::string());
    };

    const struct {
        const char* what;
        int days;
        const char* project;
    } windows[] = {{"thirty days", 30, ""}, {"ninety days", 90, ""}, {"ninety days of one project", 90, "Airport apron"}};
    // Each window repeats the whole comparison, and the last one also sends a project filter, so
    // the filter is tested on every figure below.
    for (const auto& window : windows) {
        SCOPED_TRACE(window.what);
        const QDateTime from = now.addDays(-window.days);
        const std::string project = window.project;
        // The window is half open: a record at `from` counts, one at `now` does not. A record
        // without the time in question is left out.
        const auto inWindow = [&](const Json& record, const char* key) {
            const QDateTime at = momentOf(record, key);
            return at.isValid() && at >= from && at < now;
        };
        const auto ofProject = [&](const Json& record) { return project.empty() || projectOf(record) == project; };
        const Json answer = analytics(from, now, project.empty() ? Json::object() : Json{{"project_name", project}});
        const Json& summary = answer["summary"];

        qint64 requested = 0;
        for (const Json& request : requests) {
            if ((project.empty() || request.value("project_name", "") == project) && inWindow(request, "created_at")) ++requested;
        }
        // The counts are required to be above zero, so that an empty list and an empty report
        // cannot agree at 0.
        EXPECT_GT(requested, 0);
        EXPECT_EQ(summary["request_count"], requested);

        qint64 done = 0, late = 0;
        std::map<std::string, qint64> doneByCode;
        for (const Json& test : completed) {
            // Completed tests are placed by their completion, so one created before the window
            // still counts when it was finished inside it.
            if (!ofProject(test) || !inWindow(test, "completed_at")) continue;
            ++done;
            doneByCode[test.value("laboratory_test_code", "")] += 1;
            // A test without a due time is not late, and neither is one completed exactly when
            // due.
            if (momentOf(test, "due_at").isValid() && momentOf(test, "completed_at") > momentOf(test, "due_at")) ++late;
        }
        EXPECT_GT(done, 0);
        EXPECT_GT(late, 0);
        EXPECT_EQ(summary["completed_test_count"], done);
        // The rate is the share of completed tests that were not late, in percent: 10 done with 2
        // late gives 80.
        EXPECT_DOUBLE_EQ(summary["sla_compliance_rate"].get<double>(), 100.0 * double(done - late) / double(done));
        std::map<std::string, qint64> performance;
        for (const Json& row : answer["test_performance"]) performance[row.value("code", "")] = row.value("completed_count", 0);
        // Whole maps are compared, so a code that is missing on one side fails as surely as a
        // wrong count.
        EXPECT_EQ(performance, doneByCode);

        std::map<std::string, qint64> statuses;
        // The distribution goes by creation, unlike the completed count above, so its COMPLETED
        // entry may differ from `done`.
        for (const Json& test : everyTest) {
            if (ofProject(test) && inWindow(test, "created_at")) statuses[test.value("status", "")] += 1;
        }
        std::map<std::string, qint64> distribution;
        for (const Json& row : answer["status_distribution"]) distribution[row.value("status", "")] = row.value("count", 0);
        EXPECT_EQ(distribution, statuses);

        // A sample not yet received counts from its registration.
        qint64 received = 0, counted = 0, rejected = 0;
        for (const Json& sample : samples) {
            const bool arrived = sample.contains("received_at");
            if (!ofProject(sample) || !inWindow(sample, arrived ? "received_at" : "created_at")) continue;
            ++counted;
            received += arrived ? 1 : 0;
            if (sample.value("status", "") == "REJECTED") ++rejected;
        }
        EXPECT_GT(rejected, 0);
        EXPECT_EQ(summary["received_sample_count"], received);
        // The divisor includes samples that have not arrived. With 20 in the window, 18 of them
        // received and 1 rejected, the received count is 18 and the rate is 100 * 1 / 20 = 5.
        EXPECT_DOUBLE_EQ(summary["sample_rejection_rate"].get<double>(), 100.0 * double(rejected) / double(counted));
    }
}

TEST_F(LaboratoryFiguresAgainstLists, TheCommandCenterCountsWhatTheListsHold) {
    const labtest::StandInAnswer center = send("GET", kLaboratoryRoutes + "reports/command-center/");
    ASSERT_EQ(center.status, 200) << center.json.dump();
    const Json& kpis = center.json["data"]["operational_kpis"];
    // The command center is asked without dates, so its figures are compared with whole lists and
    // not with a window.
    qint64 rejected = 0;
    for (const Json& sample : data(kLaboratoryRoutes + "samples/")) rejected += sample.value("status", "") == "REJECTED" ? 1 : 0;
    EXPECT_GT(rejected, 0);
    EXPECT_EQ(kpis["samples_rejected_count"], rejected);
    EXPECT_EQ(kpis["overdue_work_items_count"], tests(QStringLiteral("&overdue=true")).size());
    // The names of the steps are not fixed here; whichever are reported must have a duration above
    // zero.
    for (const auto& [step, hours] : center.json["data"]["turnaround_times"].items()) EXPECT_GT(hours.get<double>(), 0) << step;
}

TEST_F(LaboratoryFiguresAgainstLists, EveryCompletedTestBelongsToAListedRequestAndStaysCompleted) {
    std::map<std::string, std::string> intakeOf;  // by request id and number
    for (const Json& request : data(kLaboratoryRoutes + "requests/")) {
        intakeOf[request.value("id", "")] = request.value("intake_status", "");
        intakeOf[request.value("request_number", "")] = request.value("intake_status", "");
    }
    const std::vector<Json> completed = tests(QStringLiteral("&status=COMPLETED"));
    // This is fatal because front() is called further down, which is undefined on an empty vector.
    ASSERT_FALSE(completed.empty());
    for (const Json& test : completed) {
        // One match is enough, by id or by number. Only the keys of the map matter; the intake
        // status stored with them is not read.
        const bool listed =
            intakeOf.contains(test.value("request_uuid", "")) || intakeOf.contains(test.value("request_number", ""));
        EXPECT_TRUE(listed) << test.dump();
    }
    // Finished work does not start again.
    const QString finished = kLaboratoryRoutes + "tests/" + QString::fromStdString(completed.front().value("uuid", ""));
    // Any status but 200 counts as a refusal. The next line reads the test again, so a refusal
    // that had still changed the status would be noticed.
    EXPECT_NE(send("POST", finished + "/start/").status, 200);
    EXPECT_EQ(data(finished + "/").value("status", ""), "COMPLETED");
}

}  // namespace
}  // namespace nuvra::sandbox

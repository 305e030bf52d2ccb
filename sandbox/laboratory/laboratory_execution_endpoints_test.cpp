// The worklist's side of the test list: column orderings, counts that
// ignore the tab, local period bounds, search and the demo tests.
#include "sandbox/laboratory/laboratory_endpoints.h"

#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <QDateTime>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
namespace {

namespace users = security::testsupport::users;

// The trailing slash lets a test id or a query be appended directly.
const QString kTests = QStringLiteral("/api/v1/laboratory/tests/");
// Rows of the execution seed: the first is already in progress and has four stages, the second is
// ready for execution and has seven barcodes. The start checks depend on exactly these states.
const QString kMultiStage = QStringLiteral("6f1c2a10-0000-4000-8000-000000004902");
const QString kSevenSamples = QStringLiteral("6f1c2a10-0000-4000-8000-000000004904");

// Registers the routes and adds helpers that fetch a page of tests and pull out its ids.
class LaboratoryExecutionStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    LaboratoryExecutionStandIn() { registerLaboratoryEndpoints(server); }

    // Fetches one page of up to 100 tests and returns its data object. Values are percent-encoded
    // before they enter the query, so "100%_" arrives as typed. Only for queries that should
    // succeed; refused ones call client directly.
    Json page(const QList<std::pair<QString, QString>>& query) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("page_size"), QStringLiteral("100"));
        for (const auto& [key, value] : query) q.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        const auto answer = client.get(kTests + "?" + q.toString(QUrl::FullyEncoded));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Covers the given page alone, not the pages after it.
    static QStringList ids(const Json& page) {
        QStringList list;
        for (const Json& t : page["results"]) list << QString::fromStdString(t.value("uuid", std::string()));
        return list;
    }
};

TEST_F(LaboratoryExecutionStandIn, ColumnOrderingsSortAndOthersAreRefused) {
    at(users::labViewer);
    const Json byRequest = page({{"ordering", "-request"}});
    const Json& results = byRequest["results"];
    // With fewer than two rows the loop below would compare nothing.
    ASSERT_GE(results.size(), 2u);
    // Neighbours may be equal, since several tests can belong to one request; descending order
    // only forbids a rise.
    for (size_t i = 1; i < results.size(); ++i)
        EXPECT_GE(results[i - 1].value("request_number", std::string()), results[i].value("request_number", std::string()));
    const Json byCode = page({{"ordering", "code"}});
    EXPECT_LE(byCode["results"][0].value("laboratory_test_code", std::string()),
              byCode["results"][1].value("laboratory_test_code", std::string()));
    // Covers a column that cannot be sorted by, a field that exists but is not offered, trailing
    // text after a name and a doubled minus. Each is answered with 400 instead of being ignored.
    for (const char* refused : {"samples", "-samples", "uuid", "request_number;drop", "--status"}) {
        EXPECT_EQ(client.get(kTests + "?ordering=" + QString::fromLatin1(refused)).status, 400) << refused;
    }
}

// Compares the counts under different tabs, then rebuilds the counts for a search by hand and
// holds them against the server's.
TEST_F(LaboratoryExecutionStandIn, CountsIgnoreTheTabSoEveryLabelAgrees) {
    at(users::labViewer);
    const Json all = page({});
    const Json ready = page({{"status", "READY_FOR_EXECUTION"}});
    const Json overdue = page({{"overdue", "true"}});
    EXPECT_EQ(all["status_counts"], ready["status_counts"]);
    EXPECT_EQ(all["overdue_count"], overdue["overdue_count"]);
    // The number on a tab must equal the rows that the tab then lists.
    EXPECT_EQ(ready["count"], all["status_counts"]["READY_FOR_EXECUTION"]);
    EXPECT_EQ(overdue["count"], overdue["overdue_count"]);
    for (const char* status : {"WAITING_SAMPLE", "READY_FOR_EXECUTION", "IN_PROGRESS", "COMPLETED", "CANCELLED"})
        EXPECT_GE(all["status_counts"].value(status, 0), 1) << status;
    // The search keeps the tests of that name and counts only them, finished ones included.
    QStringList named;
    // Holds only statuses that occur. As whole maps are compared below, the server must also leave
    // out statuses without a match; an entry of 0 would break the equality.
    std::map<std::string, qint64> namedCounts;
    // Walks all pages without a search, so the expected set does not depend on the search being
    // tested.
    for (qint64 number = 1; number <= all["total_pages"].get<qint64>(); ++number) {
        const Json next = page({{"page", QString::number(number)}});
        for (const Json& t : next["results"]) {
            if (!QString::fromStdString(t.value("test_name_en", std::string()))
                     .contains(QStringLiteral("core compressive"), Qt::CaseInsensitive))
                continue;
            named << QString::fromStdString(t.value("uuid", std::string()));
            const std::string status = t.value("status", std::string());
            namedCounts[status] += 1;
        }
    }
    const Json searched = page({{"search", "core compressive"}});
    EXPECT_TRUE(named.contains(kSevenSamples));
    // Reads the first page only, so the comparison holds for up to 100 matches.
    QStringList found = ids(searched);
    found.sort();
    named.sort();
    EXPECT_EQ(found, named);
    const auto searchedCounts = searched["status_counts"].get<std::map<std::string, qint64>>();
    EXPECT_EQ(searchedCounts, namedCounts);
    // The one match that is ready is the seeded test with seven samples; another ready demo test
    // of that name would change this.
    EXPECT_EQ(searched["status_counts"]["READY_FOR_EXECUTION"], 1);
    // Both signs are wildcards in SQL LIKE, but the search must take them as ordinary text.
    EXPECT_EQ(page({{"search", "100%_"}})["count"], 0);
}

TEST_F(LaboratoryExecutionStandIn, PeriodBoundsAreLocalDaysWithMicroseconds) {
    at(users::labViewer);
    const Json multi = client.get(kTests + kMultiStage + "/").json()["data"];
    const QString created = QString::fromStdString(multi.value("created_at", std::string()));
    // The day comes from the row and not from the clock. The seed sets created_at 30 minutes back,
    // so at 00:10 the row belongs to yesterday.
    const QString today = QDateTime::fromString(created, Qt::ISODate).toLocalTime().date().toString(Qt::ISODate);
    // A time that cannot be parsed gives an empty text here.
    ASSERT_FALSE(today.isEmpty());
    // The bounds carry no zone and mean local time; the upper one reaches the last microsecond of
    // the day.
    const Json now = page({{"date_from", today + "T00:00:00.000"}, {"date_to", today + "T23:59:59.999999"}});
    EXPECT_TRUE(ids(now).contains(kMultiStage));
    const Json past = page({{"date_from", "2000-01-01T00:00:00.000"}, {"date_to", "2000-01-01T23:59:59.999999"}});
    EXPECT_EQ(past["count"], 0);
    EXPECT_EQ(client.get(kTests + "?date_from=yesterday").status, 400);
}

TEST_F(LaboratoryExecutionStandIn, DemoTestsCarryStagesAndSamplesAndStartOnlyWhenReady) {
    at(users::technician);
    const Json multi = client.get(kTests + kMultiStage + "/").json()["data"];
    EXPECT_EQ(multi["stages"].size(), 4u);
    // Index 3 is the stage the seed adds last, so the order there matters.
    EXPECT_EQ(multi["stages"][3]["milestone"]["waiting_for_anchor"], true);
    const Json seven = client.get(kTests + kSevenSamples + "/").json()["data"];
    EXPECT_EQ(seven["sample_barcodes"].size(), 7u);
    const auto started = client.post(kTests + kSevenSamples + "/start/", Json::object());
    ASSERT_EQ(started.status, 200) << started.body.toStdString();
    EXPECT_EQ(started.json()["data"]["status"], "IN_PROGRESS");
    EXPECT_FALSE(started.json()["data"].value("started_at", std::string()).empty());
    EXPECT_FALSE(started.json()["data"].value("started_by_display_name", std::string()).empty());
    // The first start moved the test to IN_PROGRESS, so a repeat conflicts. The multi-stage test
    // is refused for the same reason, having been seeded in that status.
    EXPECT_EQ(client.post(kTests + kSevenSamples + "/start/", Json::object()).status, 409);
    EXPECT_EQ(client.post(kTests + kMultiStage + "/start/", Json::object()).status, 409);
    at(users::labViewer);
    // The technician got 409 for this very test, so the 403 shows that the right is checked before
    // the status.
    EXPECT_EQ(client.post(kTests + kMultiStage + "/start/", Json::object()).status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox

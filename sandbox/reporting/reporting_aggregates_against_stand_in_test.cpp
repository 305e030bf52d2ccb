// Figures of queries that take in related entities, asked of the stand-in run
// as its own process with its demo data and checked against its own raw lists.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace nuvra::sandbox {
namespace {

using nuvra::testing::waitUntil;
using reporting::testsupport::operationsIdentity;

// Status stays 0 when the reply carries no HTTP status, as after a failed connection.
struct Answer {
    int status = 0;
    Json json;
};

// A request as its raw list shows it.
struct RawRequest {
    // Empty when the raw row has no items array, which is not the same as 0 for an empty array:
    // the figures of test_request.test_count skip the first and take the second as a value.
    std::optional<qint64> testCount;
    std::string status;
};

// A figure of one group, computed from the raw rows the group takes in.
using Figure = std::optional<double>;

Json member(const char* code, const char* role, const char* aggregation = nullptr) {
    Json m{{"memberCode", code}, {"role", role}};
    if (aggregation) m["aggregationCode"] = aggregation;
    return m;
}

// Loads the raw requests and samples in onStarted and gives the tests a way to send queries. The
// tests keep pointers into both containers, so nothing may change these after loading.
class ReportingAggregatesAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    ReportingAggregatesAgainstStandIn() : StandInProcessFixture("Aggregates", QStringLiteral("lab.admin@demo.nuvra.local")) {}

    void onStarted() override {
        for (const Json& r : get("/api/v1/laboratory/requests/")) {
            const Json items = r.value("items", Json());
            // A status that is missing or null gives way to intake_status, and then to an empty
            // string when there is no such key.
            const Json status = r.contains("status") && !r["status"].is_null() ? r["status"] : r.value("intake_status", Json(""));
            requests[r.value("id", "")] = RawRequest{
                items.is_array() ? std::optional<qint64>(qint64(items.size())) : std::nullopt, status.get<std::string>()};
        }
        for (const Json& s : get("/api/v1/laboratory/samples/")) {
            const std::string request = s.value("request_uuid", "");
            // The queries start from requests, so a sample whose request is not listed could not
            // show up in a row; dropping it here also lets requests.at(id) succeed later. For this
            // the requests have to be loaded first.
            if (requests.count(request)) samples.push_back({request, s.value("sample_type_code", "")});
        }
        ASSERT_FALSE(requests.empty());
        ASSERT_FALSE(samples.empty());
    }

    // Sends one request with the fixture's token for the demo laboratory and waits for the reply.
    // A null body is sent as no bytes, which suits GET; otherwise it goes out as JSON text.
    Answer send(const QByteArray& method, const QString& path, const Json& body = nullptr) {
        QNetworkRequest request(QUrl(standIn.origin() + path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        request.setRawHeader("X-Organization-Id", demo::organizationId.toUtf8());
        request.setRawHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> reply(
            network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump())));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(30)));
        const QByteArray bytes = reply->readAll();
        // The last argument turns parse exceptions off, so a body that is not JSON comes back as a
        // discarded value and the status can still be checked.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false)};
    }

    Json get(const char* path) {
        const Answer answer = send("GET", QLatin1String(path));
        EXPECT_EQ(answer.status, 200) << path;
        return answer.json.value("data", Json::array());
    }

    // Both entities are selected whatever the members are, so samples take part even when a query
    // only measures requests. That is where a request could be counted once per sample. A null
    // filter stands for no condition.
    static Json binding(Json members, Json filter, Json grouping) {
        return Json{{"version", 2},
                    {"semanticIdentity", operationsIdentity()},
                    {"rootEntity", "test_request"},
                    {"selectedEntities", Json::array({"test_request", "sample"})},
                    {"members", std::move(members)},
                    {"expectedShape", "ROWSET"},
                    {"filterTree", std::move(filter)},
                    {"grouping", std::move(grouping)},
                    {"sort", Json::array()},
                    {"limit", 500},
                    {"parameters", Json::array()}};
    }

    // The rows of the main block of an unsaved query's preview over every day the demo data has.
    Json previewRows(const Json& query) {
        const Answer answer = send("POST", QStringLiteral("/api/v1/reporting/queries/preview/"),
                                   Json{{"query_binding_v2", query},
                                        {"date_from", "2000-01-01T00:00:00.000Z"},
                                        {"date_to", "2100-01-01T00:00:00.000Z"},
                                        {"parameter_values", Json::object()}});
        EXPECT_EQ(answer.status, 200);
        const Json block = answer.json["data"]["blockResults"]["main"];
        EXPECT_NE(block["status"], "ERROR") << block.dump();
        return block["data"]["rows"];
    }

    struct Sample {
        std::string request;
        std::string material;
    };

    QNetworkAccessManager network;
    std::map<std::string, RawRequest> requests;  // by id
    std::vector<Sample> samples;                 // of those requests
};

// What one member computes over the rows of a group: the requests and the samples it takes in.
struct Case {
    const char* code;
    const char* aggregation;
    Figure (*figure)(const std::vector<const RawRequest*>& requests, const std::vector<const std::string*>& materials);
};

// Requests without a test count are left out before anything is computed, as SQL aggregates leave
// out nulls. Counts of 2, 2 and 3 plus a missing one give COUNT 3, COUNT_DISTINCT 2, SUM 7, AVG
// 7/3, MIN 2 and MAX 3.
Figure over(const std::vector<const RawRequest*>& requests, const char* aggregation) {
    std::vector<double> values;
    for (const RawRequest* r : requests)
        if (r->testCount) values.push_back(double(*r->testCount));
    const std::string kind = aggregation;
    // Both counts are answered before the check for no values, so a group without any test count
    // has 0 here but no figure for SUM, AVG, MIN and MAX.
    if (kind == "COUNT") return double(values.size());
    if (kind == "COUNT_DISTINCT") return double(std::set<double>(values.begin(), values.end()).size());
    if (values.empty()) return std::nullopt;
    double sum = 0;
    for (double v : values) sum += v;
    if (kind == "SUM") return sum;
    if (kind == "AVG") return sum / double(values.size());
    if (kind == "MIN") return *std::min_element(values.begin(), values.end());
    return *std::max_element(values.begin(), values.end());
}

// Binds the aggregation at compile time, so that each instance fits the figure signature of Case,
// which has no room for an aggregation name.
template <const char* kAggregation>
Figure testCountFigure(const std::vector<const RawRequest*>& requests, const std::vector<const std::string*>&) {
    return over(requests, kAggregation);
}

// Named arrays, because a string literal can't be a template argument while an array with static
// storage can.
const char kSum[] = "SUM", kAvg[] = "AVG", kMin[] = "MIN", kMax[] = "MAX", kCount[] = "COUNT", kDistinct[] = "COUNT_DISTINCT";

const Case kCases[] = {
    {"test_request.test_count", kSum, testCountFigure<kSum>},
    {"test_request.test_count", kAvg, testCountFigure<kAvg>},
    {"test_request.test_count", kMin, testCountFigure<kMin>},
    {"test_request.test_count", kMax, testCountFigure<kMax>},
    {"test_request.test_count", kCount, testCountFigure<kCount>},
    {"test_request.test_count", kDistinct, testCountFigure<kDistinct>},
    {"test_request.count", kCount,
     [](const std::vector<const RawRequest*>& requests, const std::vector<const std::string*>&) -> Figure {
         return double(requests.size());
     }},
    {"test_request.status", kDistinct,
     [](const std::vector<const RawRequest*>& requests, const std::vector<const std::string*>&) -> Figure {
         std::set<std::string> statuses;
         for (const RawRequest* r : requests) statuses.insert(r->status);
         return double(statuses.size());
     }},
    {"sample.count", kCount,
     [](const std::vector<const RawRequest*>&, const std::vector<const std::string*>& materials) -> Figure {
         // One per sample row, so a request with three samples adds 3 here and 1 to
         // test_request.count.
         return double(materials.size());
     }},
    {"sample.material", kDistinct,
     [](const std::vector<const RawRequest*>&, const std::vector<const std::string*>& materials) -> Figure {
         std::set<std::string> distinct;
         for (const std::string* m : materials) distinct.insert(*m);
         return double(distinct.size());
     }},
};

// Ten significant digits keep differences in the last bits of a double from failing a comparison:
// 7/3 becomes 2.333333333.
std::string figureText(const Figure& figure) {
    if (!figure) return "null";
    return QString::number(*figure, 'g', 10).toStdString();
}

// Goes through double so that an integer 7 and a 7.0 read the same. A null dumps as the text
// figureText gives for no figure, and a string keeps its quotes, so it can't pass for a number.
std::string cellText(const Json& cell) { return cell.is_number() ? figureText(cell.get<double>()) : cell.dump(); }

// Each aggregate of a root or a related member, over all requests or by sample material, with and without a
// condition on the material, equals the figure of the raw rows: a request with three samples counts once.
TEST_F(ReportingAggregatesAgainstStandIn, EveryAggregateOverRelatedRowsEqualsTheRawRows) {
    for (const bool byMaterial : {false, true}) {
        // A condition, whatever material it names, also leaves out the requests without samples,
        // since a missing material does not satisfy NEQ; with no condition they stay in.
        for (const char* excluded : {static_cast<const char*>(nullptr), "zzz", "CONCRETE_CUBE"}) {
            // The requests and samples the query takes in, by group (one group "all" when not grouped).
            std::map<std::string, std::set<std::string>> requestsOf;
            std::map<std::string, std::vector<const std::string*>> materialsOf;
            // Dumping the material as JSON puts quotes round it, just as the dump of the answered
            // cell does, so the unquoted null of requests without samples stays a group of its
            // own.
            const auto groupOf = [&](const std::string& material) { return byMaterial ? Json(material).dump() : "all"; };
            std::set<std::string> withSample;
            for (const Sample& s : samples) {
                if (excluded && s.material == excluded) continue;
                // The set takes a request once per group however many samples it has there, while
                // the list of materials keeps one entry per sample. By material, a request with
                // two cubes and one sample of another kind is in two groups, once in each.
                requestsOf[groupOf(s.material)].insert(s.request);
                materialsOf[groupOf(s.material)].push_back(&s.material);
                withSample.insert(s.request);
            }
            // Without a condition a request without samples is a row of its own (no material).
            if (!excluded)
                for (const auto& [id, request] : requests)
                    if (!withSample.count(id)) requestsOf[byMaterial ? "null" : "all"].insert(id);

            Json members = byMaterial ? Json::array({member("sample.material", "DIMENSION")}) : Json::array();
            for (const Case& c : kCases) members.push_back(member(c.code, "MEASURE", c.aggregation));
            const Json filter =
                excluded ? Json{{"memberCode", "sample.material"}, {"operatorCode", "NEQ"}, {"value", excluded}} : Json();
            const Json rows =
                previewRows(binding(members, filter, byMaterial ? Json::array({"sample.material"}) : Json::array()));

            std::map<std::string, std::vector<std::string>> expected, answered;
            for (const auto& [group, ids] : requestsOf) {
                std::vector<const RawRequest*> taken;
                for (const std::string& id : ids) taken.push_back(&requests.at(id));
                // For requests without samples, grouped by material, materialsOf has no entry yet;
                // the lookup adds an empty list, which makes both sample figures 0.
                for (const Case& c : kCases) expected[group].push_back(figureText(c.figure(taken, materialsOf[group])));
            }
            for (const Json& row : rows) {
                const std::string group = byMaterial ? row["sample.material"].dump() : "all";
                for (const Case& c : kCases) {
                    // A code several members share keys each of them with its aggregation.
                    const auto same = [&](const Json& m) { return m["memberCode"] == c.code; };
                    // The grouping dimension counts too: by material, sample.material is both a
                    // dimension and a COUNT_DISTINCT measure, so the measure is read from
                    // sample.material:COUNT_DISTINCT and the group from the bare code. Over all
                    // requests it is a single member and the measure has the bare code.
                    const bool shared = std::count_if(members.begin(), members.end(), same) > 1;
                    const std::string key = shared ? std::string(c.code) + ":" + c.aggregation : c.code;
                    answered[group].push_back(cellText(row.value(key, Json())));
                }
            }
            SCOPED_TRACE(std::string(byMaterial ? "by material" : "all requests") + ", without " +
                         (excluded ? excluded : "any condition"));
            // Comparing whole maps also catches a group that is missing or extra, and a group
            // answered in two rows, whose list would be twice as long.
            EXPECT_EQ(answered, expected);
        }
    }
}

// The demo's five requests with a concrete cube ask for two tests each; a condition on a sample
// selects each request once.
TEST_F(ReportingAggregatesAgainstStandIn, AConditionOnARelatedMemberSelectsEachRequestOnce) {
    std::set<std::string> withCube;
    for (const Sample& s : samples)
        if (s.material == "CONCRETE_CUBE") withCube.insert(s.request);
    ASSERT_FALSE(withCube.empty());
    const Json cube{{"memberCode", "sample.material"}, {"operatorCode", "EQ"}, {"value", "CONCRETE_CUBE"}};
    const Json rows = previewRows(binding(Json::array({member("test_request.request_number", "FIELD")}), cube, Json::array()));
    // A request returned once per matching cube would make the rows outnumber the set.
    EXPECT_EQ(rows.size(), withCube.size());
    std::set<std::string> numbers;
    for (const Json& row : rows) numbers.insert(row.value("test_request.request_number", ""));
    // Equal row counts could still hide one request twice and another missing, so the distinct
    // numbers are counted too.
    EXPECT_EQ(numbers.size(), withCube.size());
}

}  // namespace
}  // namespace nuvra::sandbox

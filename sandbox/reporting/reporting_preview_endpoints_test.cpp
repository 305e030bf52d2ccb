#include "platform/common/canonical_json.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/user_directory.h"

#include <QCryptographicHash>

#include <set>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace query_engine_test {
namespace {

using namespace reporting::testsupport;

const QString kPreview = QStringLiteral("/api/v1/reporting/queries/preview/");
const QString kValidate = QStringLiteral("/api/v1/reporting/queries/validate/");

// A null aggregation leaves the key out altogether, which is how a test asks for the catalog's own
// aggregation.
Json member(const char* code, const char* role, Json aggregation = nullptr) {
    Json m{{"memberCode", code}, {"role", role}};
    if (!aggregation.is_null()) m["aggregationCode"] = aggregation;
    return m;
}

// Builds a complete version 2 binding. Only the root is listed in selectedEntities, even when
// members of other entities are asked for; a test that wants more overwrites the key afterwards.
Json queryBinding(const char* root, Json members, Json filter = nullptr, Json grouping = Json::array(), Json sort = Json::array(),
                  int limit = 500) {
    return Json{{"version", 2},
                {"semanticIdentity", operationsIdentity()},
                {"rootEntity", root},
                {"selectedEntities", Json::array({root})},
                {"members", std::move(members)},
                {"expectedShape", "ROWSET"},
                {"filterTree", std::move(filter)},
                {"grouping", std::move(grouping)},
                {"sort", std::move(sort)},
                {"limit", limit},
                {"parameters", Json::array()}};
}

// A single leaf of the filter tree. Groups are written out by hand with "operator" and "children".
Json condition(const char* member, const char* op, Json value) {
    return Json{{"memberCode", member}, {"operatorCode", op}, {"value", std::move(value)}};
}

// Googletest builds a new fixture for each test, so rows added in one test are never seen by
// another.
class QueryEngineStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    // The routes have to be registered before the first request, and the caller set here stays in
    // force until a test calls at() again.
    QueryEngineStandIn() {
        registerReportingEndpoints(server);
        at(users::labAdmin);
        // The creation dates rise in the order of the rows, so tests that sort by created_at
        // expect R-1, R-2, R-3 and then the quoted number. The last number carries both kinds of
        // quotes, a semicolon and an SQL word, to show that it is treated as data.
        const char* requests[][3] = {{"R-1", "SUBMITTED", "2026-01-02T10:00:00Z"},
                                     {"R-2", "COMPLETED", "2026-01-10T10:00:00Z"},
                                     {"R-3", "SUBMITTED", "2026-02-01T10:00:00Z"},
                                     {"O'Brien \"x\"; DROP", "DRAFT", "2026-02-03T10:00:00Z"}};
        for (const auto& [number, status, created] : requests)
            put("laboratory_requests", Json{{"request_number", number}, {"status", status}, {"created_at", created}});
        // Values chosen so that the aggregations can be told apart: the equal Cube values part
        // COUNT (2) from COUNT_DISTINCT (1), and the unequal Slump values part MIN, MAX and AVG.
        const std::pair<const char*, int> results[] = {{"Slump", 10}, {"Slump", 20}, {"Cube", 5}, {"Cube", 5}};
        for (const auto& [name, value] : results)
            putTest(Json{{"test_name_en", name}, {"created_at", "2026-01-05T00:00:00Z"}}, value);
        // Outside every window the tests ask for.
        put("laboratory_requests",
            Json{{"request_number", "R-OLD"}, {"status", "SUBMITTED"}, {"created_at", "2020-01-01T00:00:00Z"}});
        // Another tenant's row, which no preview may see.
        put("laboratory_requests",
            Json{{"request_number", "FOREIGN"}, {"status", "SUBMITTED"}, {"created_at", "2026-01-05T00:00:00Z"}},
            QStringLiteral("tenant-other"));
    }

    // Seeds straight into the store, past the HTTP routes. The defaults are the demo tenant and an
    // empty id; an id is given where another row has to refer to this one.
    void put(const char* collection, Json document, const QString& tenant = demo::tenantId, const QString& id = QString()) {
        reporting::testsupport::putLaboratoryRow(server, collection, std::move(document), tenant, id);
    }

    // A test whose value is the newest revision of its result set; the older one it corrects counts for nothing.
    void putTest(Json test, int value) {
        // The counter makes each id new within the test; a repeated id would tie two tests to one
        // result set.
        const QString setId = QStringLiteral("rs-preview-%1").arg(++resultSets);
        // The nesting must match the path the member table reads,
        // '$.revisions[#-1].result_values[0].numeric_value'.
        const auto revision = [](int number, int measured) {
            return Json{{"revision_number", number},
                        {"result_values", Json::array({{{"value_type", "NUMERIC"}, {"numeric_value", measured}}})}};
        };
        // The newest revision comes last, as '[#-1]' takes the last element. For a value of 20 the
        // set holds 120 and then 20, so reading the older revision would turn the Slump maximum
        // from 20 into 120.
        put("laboratory_result_sets", Json{{"revisions", Json::array({revision(1, value + 100), revision(2, value)})}},
            demo::tenantId, setId);
        // Ties the test to its result set; the value expression finds the set by this id.
        test["result_set_uuid"] = setId.toStdString();
        put("laboratory_tests", std::move(test));
    }

    // Sends as the caller last chosen with at() and leaves the status to the test.
    HttpResult post(const QString& path, const Json& body) {
        return client.send("POST", path, QByteArray::fromStdString(body.dump()));
    }

    // The main block of a preview, which must answer 200.
    Json preview(const Json& binding, const Json& values = Json::object()) {
        // The window runs from December 2025 to December 2026. It takes in the rows seeded for
        // 2026 and leaves out R-OLD from 2020.
        const HttpResult answer = post(kPreview, Json{{"query_binding_v2", binding},
                                                      {"date_from", "2025-12-01T00:00:00.000Z"},
                                                      {"date_to", "2026-12-01T00:00:00.000Z"},
                                                      {"parameter_values", values}});
        // Also holds for refused queries, whose error travels inside the block.
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"]["blockResults"]["main"];
    }

    // A query the engine refuses: the binding, the values given with it, and
    // the error code and path its block must carry.
    struct Refusal {
        // Shown by SCOPED_TRACE, so that a failure names its row.
        const char* name;
        Json binding;
        Json values;
        const char* code;
        const char* path;
    };
    // The error block of the refused query's preview.
    Json refusedBlock(const Refusal& refusal) {
        // Checks status, code and path here and hands the block back for further checks.
        const Json block = preview(refusal.binding, refusal.values);
        EXPECT_EQ(block["status"], "ERROR");
        EXPECT_EQ(block["error"]["code"], refusal.code);
        EXPECT_EQ(block["error"]["path"], refusal.path);
        return block;
    }

    // Values are compared as dumped JSON, which keeps their type visible: a text has its quotes, a
    // missing value is null, and 5.0 differs from 5. Each row must hold the key, because
    // operator[] on a const object cannot add it.
    static QStringList column(const Json& block, const char* key) {
        QStringList values;
        for (const Json& row : block["data"]["rows"]) values << QString::fromStdString(row[key].dump());
        return values;
    }

    // Counts the result sets made so far and feeds their ids.
    int resultSets = 0;
};

// Runs each aggregation over the two groups. Cube holds 5 and 5, Slump 10 and 20, so SUM gives 10
// and 30. AVG gives 5.0 and 15.0, written with a fraction because SQLite's avg() returns a real.
TEST_F(QueryEngineStandIn, EachAggregationOverGroupedRows) {
    struct Row {
        const char* aggregation;
        QStringList values;  // Cube, then Slump
    };
    const Row rows[] = {{"COUNT", {"2", "2"}},    {"COUNT_DISTINCT", {"1", "2"}}, {"SUM", {"10", "30"}},
                        {"AVG", {"5.0", "15.0"}}, {"MIN", {"5", "10"}},           {"MAX", {"5", "20"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aggregation);
        // The ascending sort puts Cube before Slump, the order in which the expected lists are
        // written.
        const Json block = preview(queryBinding(
            "test_result",
            Json::array({member("test_result.test_name", "DIMENSION"), member("test_result.value", "MEASURE", row.aggregation)}),
            nullptr, Json::array({"test_result.test_name"}),
            Json::array({{{"member", "test_result.test_name"}, {"direction", "ASC"}}})));
        EXPECT_EQ(block["status"], "SUCCESS");
        EXPECT_EQ(column(block, "test_result.test_name"), (QStringList{"\"Cube\"", "\"Slump\""}));
        EXPECT_EQ(column(block, "test_result.value"), row.values);
    }
    // A measure without an aggregation runs with the catalog's (an average for a result value).
    const Json averaged = preview(queryBinding("test_result", Json::array({member("test_result.value", "MEASURE")})));
    // (5 + 5 + 10 + 20) / 4 = 10.0. A sum would give 40 and a count 4, so the value shows which
    // aggregation was chosen.
    EXPECT_EQ(column(averaged, "test_result.value"), (QStringList{"10.0"}));
}

// Members that share a code answer in columns of their own, each under the code and its aggregation.
TEST_F(QueryEngineStandIn, MembersOfOneCodeAreColumnsOfTheirOwn) {
    // One code stands here as a dimension and as a count, another as a minimum and as a maximum,
    // so keys made from the code alone would collide.
    const Json block = preview(queryBinding(
        "test_result",
        Json::array({member("test_result.test_name", "DIMENSION"), member("test_result.test_name", "MEASURE", "COUNT"),
                     member("test_result.value", "MEASURE", "MIN"), member("test_result.value", "MEASURE", "MAX")}),
        nullptr, Json::array({"test_result.test_name"}),
        Json::array({{{"member", "test_result.test_name"}, {"direction", "ASC"}}})));
    // The dimension has no aggregation and keeps the bare code as its key; the others add a colon
    // and the aggregation.
    EXPECT_EQ(column(block, "test_result.test_name"), (QStringList{"\"Cube\"", "\"Slump\""}));
    EXPECT_EQ(column(block, "test_result.test_name:COUNT"), (QStringList{"2", "2"}));
    // For Slump the minimum 10 and the maximum 20 differ, so a column that overwrote the other
    // would be noticed.
    EXPECT_EQ(column(block, "test_result.value:MIN"), (QStringList{"5", "10"}));
    EXPECT_EQ(column(block, "test_result.value:MAX"), (QStringList{"5", "20"}));
    // Exactly four keys per row: no column lost and no extra one added.
    for (const Json& row : block["data"]["rows"]) EXPECT_EQ(row.size(), 4u) << row.dump();
}

// Group by groups without an aggregated member: each status once.
TEST_F(QueryEngineStandIn, GroupingGroupsWithoutAnAggregate) {
    const Json block = preview(queryBinding("test_request", Json::array({member("test_request.status", "DIMENSION")}), nullptr,
                                            Json::array({"test_request.status"}),
                                            Json::array({{{"member", "test_request.status"}, {"direction", "ASC"}}})));
    // Four requests lie in the window and two of them are SUBMITTED, so grouping leaves three
    // rows.
    EXPECT_EQ(column(block, "test_request.status"), (QStringList{"\"COMPLETED\"", "\"DRAFT\"", "\"SUBMITTED\""}));
    // Grouped by a member it does not show, one row per group.
    const Json byStatus = preview(queryBinding("test_request", Json::array({member("test_request.test_count", "FIELD")}), nullptr,
                                               Json::array({"test_request.status"})));
    // Only the number of rows is checked, since the seeded requests have no items and test_count
    // has nothing to tell them apart by.
    EXPECT_EQ(byStatus["data"]["rows"].size(), 3u) << byStatus.dump();
}

// IN takes a list, or a typed text of comma-separated values.
TEST_F(QueryEngineStandIn, InReadsACommaSeparatedText) {
    // The sort member is not among the selected ones, so this also covers ordering by a column
    // that the rows don't show.
    const Json number = Json::array({member("test_request.request_number", "FIELD")});
    const Json sort = Json::array({{{"member", "test_request.created_at"}, {"direction", "ASC"}}});
    // Both spellings must find the same rows. The blank after the comma belongs to the separator;
    // kept as part of the value, " COMPLETED" would match nothing and R-2 would be missing.
    for (const Json& value : {Json("SUBMITTED, COMPLETED"), Json::array({"SUBMITTED", "COMPLETED"})}) {
        SCOPED_TRACE(value.dump());
        const Json block =
            preview(queryBinding("test_request", number, condition("test_request.status", "IN", value), Json::array(), sort));
        EXPECT_EQ(column(block, "test_request.request_number"), (QStringList{"\"R-1\"", "\"R-2\"", "\"R-3\""}));
    }
}

// The preview window's dates are dates: anything else is refused with the field it came in.
TEST_F(QueryEngineStandIn, ThePreviewWindowIsChecked) {
    const Json count = queryBinding("test_request", Json::array({member("test_request.count", "MEASURE", "COUNT")}));
    // Each case spoils one end of the window and keeps the other valid, so the reported path has
    // to come from the spoiled one. "2026-13-45" has the shape of a date but no such month or day.
    const std::pair<const char*, const char*> windows[][2] = {
        {{"bad", "2026-12-01T00:00:00.000Z"}, {"date_from", ""}},
        {{"2025-12-01T00:00:00.000Z", "2026-13-45"}, {"date_to", ""}},
    };
    for (const auto& [window, refused] : windows) {
        SCOPED_TRACE(refused.first);
        // Posts directly because preview() always sends its own valid window.
        const HttpResult answer =
            post(kPreview, Json{{"query_binding_v2", count}, {"date_from", window.first}, {"date_to", window.second}});
        ASSERT_EQ(answer.status, 200);
        const Json block = answer.json()["data"]["blockResults"]["main"];
        EXPECT_EQ(block["status"], "ERROR");
        EXPECT_EQ(block["error"]["code"], "INVALID_VALUE");
        // The path is the bare body field, without the "query_binding_v2" prefix that errors
        // inside the binding carry.
        EXPECT_EQ(block["error"]["path"], refused.first);
    }
}

// A decimal condition validates, previews and saves; its fingerprint tells it from another decimal.
TEST_F(QueryEngineStandIn, ADecimalConditionValidatesPreviewsAndSaves) {
    // The items expect 2 and 3 samples, an average of 2.5. The other requests have no items, so
    // their average is NULL and no comparison matches them.
    put("laboratory_requests", Json{{"request_number", "R-TWO"},
                                    {"items", Json::array({{{"expected_samples_count", 2}}, {{"expected_samples_count", 3}}})},
                                    {"created_at", "2026-01-04T00:00:00Z"}});
    const Json number = Json::array({member("test_request.request_number", "FIELD")});
    // Each condition matches 2.5 in its own way: above 1.5, equal to 2.5, and between 1.5 and 2.5
    // with the upper bound included. Cutting 2.5 to 2 would lose the equality.
    const Json conditions[] = {condition("test_request.samples_per_test", "GT", 1.5),
                               condition("test_request.samples_per_test", "EQ", 2.5),
                               condition("test_request.samples_per_test", "BETWEEN", Json::array({1.5, 2.5}))};
    std::set<std::string> fingerprints;
    for (const Json& filter : conditions) {
        SCOPED_TRACE(filter.dump());
        // The same binding is validated and then previewed, so the two routes have to agree on it.
        const Json binding = queryBinding("test_request", number, filter);
        const HttpResult validated = post(kValidate, Json{{"query_binding_v2", binding}});
        ASSERT_EQ(validated.status, 200) << validated.body.toStdString();
        EXPECT_EQ(validated.json()["data"]["valid"], true);
        fingerprints.insert(validated.json()["data"]["queryFingerprint"].get<std::string>());
        EXPECT_EQ(column(preview(binding), "test_request.request_number"), (QStringList{"\"R-TWO\""}));
    }
    // A set drops repeats, so three entries mean three different fingerprints.
    EXPECT_EQ(fingerprints.size(), std::size(conditions));
    // Takes the first condition through the save route as well, where the decimal has to survive
    // storage.
    const HttpResult saved =
        post(kSavedQueriesRoute, Json{{"code", "decimal"},
                                      {"name", {{"en", "Samples per test above 1.5"}}},
                                      {"query_binding_v2", queryBinding("test_request", number, conditions[0])}});
    ASSERT_EQ(saved.status, 201) << saved.body.toStdString();
    const Json detail = client.get(kSavedQueriesRoute + QString::fromStdString(saved.json()["data"]["id"]) + "/").json()["data"];
    // Read back through the detail route: 1.5 must return as a number, neither rounded nor turned
    // into text.
    EXPECT_EQ(detail["queryBinding"]["filterTree"]["value"], 1.5) << detail.dump();
}

// Runs the operators through whole previews and names the requests each one must find, in order of
// creation.
TEST_F(QueryEngineStandIn, EachOperatorWithBoundValues) {
    struct Row {
        const char* name;
        Json filter;
        QStringList numbers;
    };
    // A plain day means its midnight: R-2, created on 2026-01-10 at 10:00, is greater than
    // "2026-01-10" and not less. BETWEEN from January 5 to February 2 keeps R-2 (January 10) and
    // R-3 (February 1), and its lower-case spelling shows that operator codes ignore case there.
    // R-OLD and FOREIGN are SUBMITTED too, so the EQ row would list them if the window or the
    // tenant were ignored.
    const Row rows[] = {
        {"EQ", condition("test_request.status", "EQ", "SUBMITTED"), {"\"R-1\"", "\"R-3\""}},
        {"NEQ", condition("test_request.status", "NEQ", "SUBMITTED"), {"\"R-2\"", "\"O'Brien \\\"x\\\"; DROP\""}},
        {"GT on a date",
         condition("test_request.created_at", "GT", "2026-01-10"),
         {"\"R-2\"", "\"R-3\"", "\"O'Brien \\\"x\\\"; DROP\""}},
        {"LT on a date", condition("test_request.created_at", "LT", "2026-01-10"), {"\"R-1\""}},
        {"CONTAINS ignores case", condition("test_request.request_number", "CONTAINS", "r-"), {"\"R-1\"", "\"R-2\"", "\"R-3\""}},
        {"BETWEEN",
         condition("test_request.created_at", "between", Json::array({"2026-01-05", "2026-02-02"})),
         {"\"R-2\"", "\"R-3\""}},
        {"IN",
         condition("test_request.status", "IN", Json::array({"DRAFT", "COMPLETED"})),
         {"\"R-2\"", "\"O'Brien \\\"x\\\"; DROP\""}},
        {"a value with quotes is data",
         condition("test_request.request_number", "EQ", "O'Brien \"x\"; DROP"),
         {"\"O'Brien \\\"x\\\"; DROP\""}},
        {"a quote inside CONTAINS", condition("test_request.request_number", "CONTAINS", "'"), {"\"O'Brien \\\"x\\\"; DROP\""}},
        {"OR group",
         Json{{"operator", "OR"},
              {"children", Json::array({condition("test_request.request_number", "EQ", "R-1"),
                                        condition("test_request.status", "EQ", "COMPLETED")})}},
         {"\"R-1\"", "\"R-2\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sorting by creation date makes the order of the answer fixed, so the lists can be
        // compared as they are.
        const Json block =
            preview(queryBinding("test_request", Json::array({member("test_request.request_number", "FIELD")}), row.filter,
                                 Json::array(), Json::array({{{"member", "test_request.created_at"}, {"direction", "ASC"}}})));
        EXPECT_EQ(column(block, "test_request.request_number"), row.numbers);
    }
    // The table survived the quoted value; the old row and the other tenant's were never seen.
    const Json all = preview(queryBinding("test_request", Json::array({member("test_request.count", "MEASURE")})));
    // The four requests seeded inside the window for the demo tenant; R-OLD or FOREIGN would raise
    // the count.
    EXPECT_EQ(column(all, "test_request.count"), (QStringList{"4"}));
}

// Checks the two bounds on the number of rows: the limit in the binding, and the engine's own
// maximum when the binding asks for more.
TEST_F(QueryEngineStandIn, RowsStopAtTheLimitAndAtFiveThousand) {
    // One transaction around the inserts, because SQLite would otherwise commit each of the
    // several thousand rows on its own. One row more than the maximum is stored, so that the cut
    // can be seen.
    server.database().transaction([&] {
        for (int i = 0; i < reporting::kMaxPreviewRows + 1; ++i)
            put("laboratory_samples",
                Json{{"barcode", toStdString(QStringLiteral("S-%1").arg(i))}, {"created_at", "2026-01-05T00:00:00Z"}});
    });
    struct Row {
        int limit;
        std::size_t rows;
    };
    // A limit of 10 is kept as it is, while 9000 is brought down to 5000.
    for (const Row row : {Row{10, 10}, Row{9000, 5000}}) {
        const Json block = preview(queryBinding("sample", Json::array({member("sample.sample_code", "FIELD")}), nullptr,
                                                Json::array(), Json::array(), row.limit));
        EXPECT_EQ(block["data"]["rows"].size(), row.rows);
        // True in both cases, since more rows were stored than returned.
        EXPECT_EQ(block["data"]["summary"]["truncated"], true);
    }
}

// Covers refusals that come from the binding's structure and from tokens left without a value,
// each with the exact place of the fault.
TEST_F(QueryEngineStandIn, RefusedQueriesAreErrorBlocksWithTheirPath) {
    const Json number = Json::array({member("test_request.request_number", "FIELD")});
    // A value in square brackets is a token to be filled at run time. In the range case the lower
    // bound is written out and the upper bound "[]" stays unfilled, as only a "_from" value is
    // given; the path therefore ends in value[1], the second bound of the first child.
    const Refusal rows[] = {
        {"a token without a value", queryBinding("test_request", number, condition("test_request.status", "EQ", "[Status]")),
         Json::object(), "MISSING_PARAMETER", "query_binding_v2.filterTree.value"},
        {"a range bound without a value",
         queryBinding("test_request", number,
                      Json{{"operator", "AND"},
                           {"children", Json::array({condition("test_request.created_at", "BETWEEN", Json::array({"2026-01-01", "[]"}))})}}),
         Json{{"param_0_test_request.created_at_from", "2026-01-01"}}, "MISSING_PARAMETER",
         "query_binding_v2.filterTree.children[0].value[1]"},
        {"an unknown member", queryBinding("test_request", Json::array({member("test_request.secret", "FIELD")})), Json::object(),
         "UNKNOWN_MEMBER", "query_binding_v2.members[0].memberCode"},
        {"an unknown operator", queryBinding("test_request", number, condition("test_request.status", "LIKE_SQL", "x")), Json::object(),
         "UNKNOWN_OPERATOR", "query_binding_v2.filterTree.operatorCode"},
        {"an unknown aggregation", queryBinding("test_request", Json::array({member("test_request.count", "MEASURE", "MEDIAN")})),
         Json::object(), "UNKNOWN_AGGREGATION", "query_binding_v2.members[0].aggregationCode"},
        {"scope in the body", [&] {
             // Built in a lambda that is called on the spot, because the binding needs an extra
             // key after it has been made. The scope comes from the caller, so naming a tenant
             // inside a member is refused even before its value matters.
             Json b = queryBinding("test_request", number);
             b["members"][0]["tenantId"] = "tenant-other";
             return b;
         }(),
         Json::object(), "FORBIDDEN_KEY", "query_binding_v2.members[0].tenantId"},
    };
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused query carries an empty list of rows next to its error, so a reader of rows
        // finds a list in either case.
        EXPECT_TRUE(refusedBlock(row)["data"]["rows"].empty());
    }
    // Given values fill the tokens by position.
    const Json filled = preview(queryBinding("test_request", number, condition("test_request.status", "EQ", "[Status]")),
                                Json{{"param_test_request.status", "COMPLETED"}});
    // The key is "param_" followed by the member code. With COMPLETED in place of the token, only
    // R-2 is left.
    EXPECT_EQ(column(filled, "test_request.request_number"), (QStringList{"\"R-2\""}));
}

// Takes queries across the entities: one relation forwards or backwards, a row without a partner,
// and a count that a join would inflate.
TEST_F(QueryEngineStandIn, RelatedMembersRunThroughTheDeclaredRelations) {
    // The id is fixed because the samples name this request by it in request_uuid.
    put("laboratory_requests", Json{{"request_number", "R-9"}, {"status", "APPROVED"}, {"created_at", "2026-03-01T10:00:00Z"}},
        demo::tenantId, QStringLiteral("request-9"));
    // Two samples of one request; only S-1 gets a test result below.
    const std::pair<const char*, const char*> samples[] = {{"S-1", "CONCRETE_CUBE"}, {"S-2", "SOIL"}};
    for (const auto& [barcode, material] : samples)
        put("laboratory_samples", Json{{"barcode", barcode},
                                       {"sample_type_code", material},
                                       {"request_uuid", "request-9"},
                                       {"created_at", "2026-03-02T00:00:00Z"}});
    // The test meets its sample through the barcode list, not through an id.
    putTest(Json{{"test_name_en", "Cube"}, {"sample_barcodes", Json::array({"S-1"})}, {"created_at", "2026-03-03T00:00:00Z"}},
            31);
    // Another tenant's sample of the same request id stays unseen.
    put("laboratory_samples", Json{{"barcode", "S-X"}, {"sample_type_code", "SOIL"}, {"request_uuid", "request-9"}},
        QStringLiteral("tenant-other"));

    // Request and material together give two rows for the one request, one for each sample.
    Json byRequest = queryBinding(
        "test_request", Json::array({member("test_request.request_number", "FIELD"), member("sample.material", "DIMENSION")}),
        condition("test_request.request_number", "EQ", "R-9"), Json::array(),
        Json::array({{{"member", "sample.material"}, {"direction", "ASC"}}}));
    // The only query in this test that lists the joined entity; the later ones name just the root
    // and reach the others through their members.
    byRequest["selectedEntities"] = Json::array({"test_request", "sample"});
    const Json requestRows = preview(byRequest);
    ASSERT_EQ(requestRows["status"], "SUCCESS") << requestRows.dump();
    // SOIL appears once. The other tenant's S-X has the same request id and material, so a join
    // without the tenant's bounds would add a second SOIL.
    EXPECT_EQ(column(requestRows, "sample.material"), (QStringList{"\"CONCRETE_CUBE\"", "\"SOIL\""}));

    // Rooted at the sample and joined to the results, against the direction in which the relation
    // is declared.
    const Json bySample = preview(queryBinding(
        "sample", Json::array({member("sample.sample_code", "FIELD"), member("test_result.value", "MEASURE", "MAX")}), nullptr,
        Json::array({"sample.sample_code"}), Json::array({{{"member", "sample.sample_code"}, {"direction", "ASC"}}})));
    ASSERT_EQ(bySample["status"], "SUCCESS") << bySample.dump();
    EXPECT_EQ(column(bySample, "sample.sample_code"), (QStringList{"\"S-1\"", "\"S-2\""}));
    // S-2 has no test, yet it stays in the answer with null. An inner join would drop its row.
    EXPECT_EQ(column(bySample, "test_result.value"), (QStringList{"31", "null"}));

    // Counting the root through a fan-out counts each request once.
    const Json counted = preview(queryBinding("test_request", Json::array({member("test_request.count", "MEASURE", "COUNT")}),
                                              condition("sample.material", "IN", Json::array({"CONCRETE_CUBE", "SOIL"}))));
    // R-9 meets two matching samples, so counting joined rows would give 2; the request itself
    // counts once.
    EXPECT_EQ(column(counted, "test_request.count"), (QStringList{"1"}));
}

// Every member the catalog offers runs, each measure with the aggregation the catalog gives it.
TEST_F(QueryEngineStandIn, EveryCatalogMemberRuns) {
    // The list of members is taken from the catalog route, so a member newly offered there is
    // tried without changing this test.
    const HttpResult answer = client.send(
        "GET", QStringLiteral("/api/v1/reporting/semantic/catalog/?application=laboratory.construction&semantic_model="
                              "laboratory.operations"));
    ASSERT_EQ(answer.status, 200);
    const Json catalog = answer.json()["data"];
    for (const char* list : {"fields", "dimensions", "measures"}) {
        for (const Json& offered : catalog[list]) {
            const std::string code = offered["code"];
            SCOPED_TRACE(code);
            // Only measures get an aggregation; for the other kinds the null makes member() leave
            // the key out.
            const bool measure = offered["kind"] == "MEASURE";
            const Json aggregation = measure ? offered["aggregationSemantics"] : Json();
            // Each member is asked from each of the three roots, so the paths between the entities
            // are used in both directions, including the one from request to result through the
            // sample.
            for (const Json& root : {Json("test_request"), Json("sample"), Json("test_result")}) {
                const Json block = preview(
                    queryBinding(root.get<std::string>().c_str(),
                                 Json::array({member(code.c_str(), offered["kind"].get<std::string>().c_str(), aggregation)})));
                // Compared with ERROR and not with SUCCESS, because an empty answer is fine here:
                // the fixture seeds no samples, for instance.
                EXPECT_NE(block["status"], "ERROR") << root << block.dump();
            }
        }
    }
}

// Refuses values that don't fit the member's kind and operators its kind doesn't support, then
// shows which texts are still read as typed values.
TEST_F(QueryEngineStandIn, ValuesAndOperatorsAreCheckedAgainstTheMember) {
    const Json number = Json::array({member("test_request.request_number", "FIELD")});
    // The request numbers, filtered by `filter`.
    const auto filtered = [&number](const Json& filter) { return queryBinding("test_request", number, filter); };
    // A value written in the binding fails with INVALID_VALUE, one supplied at run time with
    // INVALID_PARAMETER_VALUE, both at the path of the condition's value. In a range the path
    // names the bound, so "x" is reported at value[1]. The "inf" and "nan" rows are there because
    // both texts parse as doubles and only the finite check stops them.
    const Refusal rows[] = {
        {"text for a whole number", filtered(condition("test_request.test_count", "LT", "abc")), Json::object(), "INVALID_VALUE",
         "query_binding_v2.filterTree.value"},
        {"no date", filtered(condition("test_request.created_at", "GT", "not-a-date")), Json::object(), "INVALID_VALUE",
         "query_binding_v2.filterTree.value"},
        {"yes for a yes/no", filtered(condition("test_request.field_collection", "EQ", "yes")), Json::object(), "INVALID_VALUE",
         "query_binding_v2.filterTree.value"},
        {"a bound that is no number", filtered(condition("test_request.test_count", "BETWEEN", Json::array({1, "x"}))),
         Json::object(), "INVALID_VALUE", "query_binding_v2.filterTree.value[1]"},
        {"a runtime value that is no number", filtered(condition("test_request.test_count", "EQ", "[Tests]")),
         Json{{"param_test_request.test_count", "many"}}, "INVALID_PARAMETER_VALUE", "query_binding_v2.filterTree.value"},
        {"greater than on a text", filtered(condition("test_request.status", "GT", "A")), Json::object(),
         "UNSUPPORTED_OPERATOR_FOR_FIELD", "query_binding_v2.filterTree.operatorCode"},
        {"contains on a date", filtered(condition("test_request.created_at", "CONTAINS", "2026")), Json::object(),
         "UNSUPPORTED_OPERATOR_FOR_FIELD", "query_binding_v2.filterTree.operatorCode"},
        {"a measure", filtered(condition("test_request.count", "EQ", 1)), Json::object(), "FIELD_NOT_FILTERABLE",
         "query_binding_v2.filterTree.memberCode"},
        {"a fraction for a whole number", filtered(condition("test_request.test_count", "EQ", 2.5)), Json::object(),
         "INVALID_VALUE", "query_binding_v2.filterTree.value"},
        {"a fraction as text for a whole number", filtered(condition("test_request.test_count", "GT", "1.5")), Json::object(),
         "INVALID_VALUE", "query_binding_v2.filterTree.value"},
        {"inf is no number", filtered(condition("test_request.samples_per_test", "GT", "inf")), Json::object(), "INVALID_VALUE",
         "query_binding_v2.filterTree.value"},
        {"nan is no number", filtered(condition("test_request.samples_per_test", "LT", "nan")), Json::object(), "INVALID_VALUE",
         "query_binding_v2.filterTree.value"},
    };
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.name);
        refusedBlock(row);
        // Validation is given the binding alone, so a case that depends on a runtime value cannot
        // fail there and is left out.
        if (row.values.empty()) {
            const Json verdict = post(kValidate, Json{{"query_binding_v2", row.binding}}).json()["data"];
            EXPECT_EQ(verdict["valid"], false);
            // The whole error object is compared, so the verdict must have the preview's path and
            // code and no further key.
            EXPECT_EQ(verdict["error"], (Json{{"path", row.path}, {"code", row.code}}));
        }
    }
    // A number given as text reads as that number, a moment as a date, a yes/no as text too.
    put("laboratory_requests", Json{{"request_number", "R-FIELD"},
                                    {"items", Json::array({Json::object(), Json::object()})},
                                    {"sample_delivery_mode", "FIELD_COLLECTION"},
                                    {"created_at", "2026-01-03T00:00:00Z"}});
    // R-FIELD has two items, and the text "1" read as a number gives 2 > 1. The moment 12:00 on
    // January 10 comes after R-2's 10:00, so R-2 drops out, unlike with the plain day in the
    // operator test. The other requests have no delivery mode, which makes their yes/no NULL, and
    // so not true.
    const Json checked[][2] = {
        {condition("test_request.test_count", "GT", "1"), Json::array({"R-FIELD"})},
        {condition("test_request.created_at", "GT", "2026-01-10T12:00:00Z"), Json::array({"R-3", "O'Brien \"x\"; DROP"})},
        {condition("test_request.field_collection", "EQ", "true"), Json::array({"R-FIELD"})}};
    for (const auto& [filter, numbers] : checked) {
        SCOPED_TRACE(filter.dump());
        Json found = Json::array();
        const Json block = preview(queryBinding("test_request", number, filter));
        // Collected as JSON values and not as dumped text, so they compare directly with the
        // expected list.
        for (const Json& row : block["data"]["rows"]) found.push_back(row["test_request.request_number"]);
        EXPECT_EQ(found, numbers) << block.dump();
    }
}

// No match is neither an error nor a success but has a status of its own.
TEST_F(QueryEngineStandIn, AnAnswerWithoutRowsIsEmpty) {
    const Json block = preview(queryBinding("test_request", Json::array({member("test_request.request_number", "FIELD")}),
                                            condition("test_request.request_number", "EQ", "nothing")));
    EXPECT_EQ(block["status"], "EMPTY");
    // The whole data object is compared: an empty answer has an empty summary and empty lists, not
    // null or missing keys.
    EXPECT_EQ(block["data"], (Json{{"summary", Json::object()}, {"rows", Json::array()}, {"series", Json::array()}}));
}

// Checks the shape meant for charts, where each point has its member codes and also the general
// "category" and "value".
TEST_F(QueryEngineStandIn, SeriesPointsCarryTheMemberCodes) {
    for (const char* material : {"SOIL", "CONCRETE_CUBE", "SOIL"})
        put("laboratory_samples", Json{{"sample_type_code", material}, {"created_at", "2026-01-05T00:00:00Z"}});
    Json binding =
        queryBinding("sample", Json::array({member("sample.material", "DIMENSION"), member("sample.count", "MEASURE")}), nullptr,
                     Json::array(), Json::array({{{"member", "sample.material"}, {"direction", "ASC"}}}));
    // Asks for points in place of the helper's default "ROWSET".
    binding["expectedShape"] = "CATEGORY_SERIES";
    const Json block = preview(binding);
    // SOIL was stored twice and counts 2, although the binding lists no grouping: the dimension
    // alone splits the count. The ascending sort puts CONCRETE_CUBE first, while SOIL was stored
    // first.
    EXPECT_EQ(block["data"]["series"], Json::parse(R"([
        {"sample.material":"CONCRETE_CUBE","sample.count":1,"category":"CONCRETE_CUBE","value":1},
        {"sample.material":"SOIL","sample.count":2,"category":"SOIL","value":2}])"));
}

// Saving applies the engine's checks too, both for a new query and for a change to an existing
// one.
TEST_F(QueryEngineStandIn, RefusedQueriesAreNotSaved) {
    const Json number = Json::array({member("test_request.request_number", "FIELD")});
    const std::pair<const char*, Json> refused[] = {
        {"UNKNOWN_AGGREGATION", queryBinding("test_request", Json::array({member("test_request.count", "MEASURE", "ADDITIVE")}))},
        {"UNSUPPORTED_OPERATOR_FOR_FIELD", queryBinding("test_request", number, condition("test_request.status", "GT", "A"))},
    };
    // Counted through the list route, so the test sees what a client would see.
    const auto count = [&] { return client.get(kSavedQueriesRoute).json()["data"]["queries"].size(); };
    const std::size_t before = count();
    for (const auto& [code, binding] : refused) {
        SCOPED_TRACE(code);
        const HttpResult created =
            post(kSavedQueriesRoute, Json{{"code", "refused"}, {"name", {{"en", "Refused"}}}, {"query_binding_v2", binding}});
        // Unlike a preview, which answers 200 with an error block, a refused save is a failed
        // request with status 422 and the code at the top of the body.
        EXPECT_EQ(created.status, 422) << created.body.toStdString();
        EXPECT_EQ(created.json()["code"], code);
        // The replacement aims at a query that exists and sends its revision, so that the refusal
        // is about the binding.
        const HttpResult replaced =
            client.send("PUT", kSavedQueriesRoute + kOpenRequestsQuery + "/",
                        QByteArray::fromStdString(Json{{"revision", 1}, {"query_binding_v2", binding}}.dump()));
        EXPECT_EQ(replaced.status, 422) << replaced.body.toStdString();
    }
    // Neither refused binding added a query.
    EXPECT_EQ(count(), before);
    Json related = queryBinding(
        "test_request", Json::array({member("test_request.request_number", "FIELD"), member("sample.material", "DIMENSION")}));
    // A counterpart that must be accepted: a member of a related entity is fine even though
    // selectedEntities names only the root.
    EXPECT_EQ(
        post(kSavedQueriesRoute, Json{{"code", "related"}, {"name", {{"en", "Related"}}}, {"query_binding_v2", related}}).status,
        201);
}

// The status options are the statuses the demo requests hold, and each of them finds its requests.
TEST_F(QueryEngineStandIn, StatusOptionsAreTheStatusesOfTheDemoData) {
    // Adds the demo rows to the fixture's own, so the statuses seen below come from both.
    laboratory::seedLaboratoryDemo(server);
    const Json catalog = client
                             .get(QStringLiteral("/api/v1/reporting/semantic/catalog/?application=laboratory.construction"
                                                 "&semantic_model=laboratory.operations"))
                             .json()["data"];
    Json options;
    // Looks the dimension up by code, so its position in the catalog doesn't matter.
    for (const Json& dimension : catalog["dimensions"])
        if (dimension["code"] == "test_request.status") options = dimension["optionSource"]["values"];
    // Stops the test if the dimension or its options are missing, because the code below walks
    // through the list.
    ASSERT_TRUE(options.is_array());
    Json binding =
        queryBinding("test_request",
                     Json::array({member("test_request.status", "DIMENSION"), member("test_request.count", "MEASURE", "COUNT")}),
                     nullptr, Json::array({"test_request.status"}));
    // Posts directly with a window of a hundred years, since the one in preview() could leave out
    // demo rows.
    const HttpResult answer = post(
        kPreview,
        Json{{"query_binding_v2", binding}, {"date_from", "2000-01-01T00:00:00.000Z"}, {"date_to", "2100-01-01T00:00:00.000Z"}});
    const Json rows = answer.json()["data"]["blockResults"]["main"]["data"]["rows"];
    std::set<std::string> used;
    // Converting to a string throws on null, so a request without a status would fail the test
    // here.
    for (const Json& row : rows) used.insert(row["test_request.status"]);
    const std::set<std::string> offered(options.begin(), options.end());
    // Equal sets check both directions: a status in use that isn't offered fails, and so does an
    // offered one that no request holds.
    EXPECT_EQ(used, offered) << answer.body.toStdString();
}

// A binding with an open token is valid without a value for it, and an invalid one is an ordinary
// answer with a verdict, not a failed request.
TEST_F(QueryEngineStandIn, ValidationAnswersTwoHundredWithTheFingerprint) {
    const Json good = queryBinding("test_request", Json::array({member("test_request.request_number", "FIELD")}),
                                   condition("test_request.status", "EQ", "[Asked later]"));
    const HttpResult valid = post(kValidate, Json{{"query_binding_v2", good}});
    ASSERT_EQ(valid.status, 200) << valid.body.toStdString();
    const Json verdict = valid.json()["data"];
    EXPECT_EQ(verdict["valid"], true);
    // The fingerprint is worked out again here as the hexadecimal SHA-256 of the canonical JSON
    // bytes, so a change to either step shows up.
    const QByteArray expected = QCryptographicHash::hash(canonicalJsonBytes(good), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(verdict["queryFingerprint"], expected.toStdString());

    Json shuffled = Json::object();
    std::vector<std::string> keys;
    // Inserting at the front turns the order of the keys around before the object is built again
    // from them.
    for (const auto& [key, value] : good.items()) keys.insert(keys.begin(), key);
    for (const std::string& key : keys) shuffled[key] = good[key];
    // The same content must give the same fingerprint, whatever order its keys were written in.
    EXPECT_EQ(post(kValidate, Json{{"query_binding_v2", shuffled}}).json()["data"]["queryFingerprint"], expected.toStdString());

    const HttpResult invalid =
        post(kValidate, Json{{"query_binding_v2", queryBinding("test_request", Json::array({member("nope", "FIELD")}))}});
    // Status 200 means that the check was carried out; the result is in "valid" and "error".
    ASSERT_EQ(invalid.status, 200);
    EXPECT_EQ(invalid.json()["data"]["valid"], false);
    EXPECT_EQ(invalid.json()["data"]["error"],
              (Json{{"path", "query_binding_v2.members[0].memberCode"}, {"code", "UNKNOWN_MEMBER"}}));
}

// Runs saved queries by id with window and values from the body, and makes sure that another
// tenant's query can't be found.
TEST_F(QueryEngineStandIn, SavedQueryPreviewInsideTheTenantOnly) {
    const Json window{{"date_from", "2025-12-01T00:00:00.000Z"}, {"date_to", "2026-12-01T00:00:00.000Z"}};
    const HttpResult open = post(kSavedQueriesRoute + kOpenRequestsQuery + "/preview/", window);
    ASSERT_EQ(open.status, 200) << open.body.toStdString();
    const Json reply = open.json()["data"];
    EXPECT_EQ(reply["status"], "SUCCESS");
    // The four requests seeded inside the window; R-OLD lies before it and FOREIGN belongs to
    // another tenant.
    EXPECT_EQ(reply["data"]["rows"].size(), 4u);
    EXPECT_EQ(reply["data"]["metadata"]["rowCount"], 4);
    EXPECT_EQ(reply["data"]["metadata"]["truncated"], false);
    // Only the type is checked, as the duration differs from run to run.
    EXPECT_TRUE(reply["data"]["metadata"]["executionDurationMs"].is_number_integer());

    // "{{status}}" takes the given value, else the declared default.
    Json given = window;
    given["parameter_values"] = {{"status", "COMPLETED"}};
    // COMPLETED fits R-2 alone. Without a value the next line gets two rows from the default,
    // which shows that a given value takes precedence.
    EXPECT_EQ(post(kSavedQueriesRoute + kByStatusQuery + "/preview/", given).json()["data"]["data"]["rows"].size(), 1u);
    EXPECT_EQ(post(kSavedQueriesRoute + kByStatusQuery + "/preview/", window).json()["data"]["data"]["rows"].size(), 2u);

    // The foreign query has the same organization and a copy of a readable document. Only its
    // tenant and id differ, so the 404 has to come from the tenant.
    ResourceRow foreign;
    foreign.collection = QLatin1String(reporting::kSavedQueries);
    foreign.id = QStringLiteral("foreign-query");
    foreign.tenant = QStringLiteral("tenant-other");
    foreign.organization = demo::organizationId;
    // The copy is taken from a query the first part of this test has already previewed, so its
    // content is known to run.
    foreign.document = server.resources().find(QLatin1String(reporting::kSavedQueries), kOpenRequestsQuery, {})->document;
    server.resources().insert(foreign);
    // Answers as if the query did not exist, not with a refusal of rights.
    EXPECT_EQ(post(kSavedQueriesRoute + "foreign-query/preview/", window).status, 404);
}

// Calls the three routes as a user who has the right and as one who lacks it, so a route without
// the check would answer 200 where 403 is expected.
TEST_F(QueryEngineStandIn, EveryRouteNeedsTheReportViewRight) {
    const Json binding = queryBinding("test_request", Json::array({member("test_request.request_number", "FIELD")}));
    // The bodies are good enough to be answered with 200, so a 403 can only come from the rights
    // check. The saved preview needs none of its optional fields.
    const std::pair<QString, Json> calls[] = {{kPreview, Json{{"query_binding_v2", binding}}},
                                              {kValidate, Json{{"query_binding_v2", binding}}},
                                              {kSavedQueriesRoute + kOpenRequestsQuery + "/preview/", Json::object()}};
    // The teacher has to be added before at() can switch to that user.
    reporting::testsupport::addLaboratoryTeacher(server);
    for (const QString& user : {users::technician, users::teacher}) {
        at(user);
        for (const auto& [path, body] : calls) {
            const HttpResult answer = post(path, body);
            EXPECT_EQ(answer.status, user == users::technician ? 200 : 403) << path.toStdString() << answer.body.toStdString();
            if (answer.status == 403) {
                // The code tells a missing right apart from other reasons for a 403.
                EXPECT_EQ(answer.json()["code"], "PERMISSION_DENIED");
            }
        }
    }
}

}  // namespace
}  // namespace query_engine_test
}  // namespace nuvra::sandbox

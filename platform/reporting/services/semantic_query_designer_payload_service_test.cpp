/*
 * Checks the designer payload normalization against a small laboratory catalog. A table of
 * payloads covers the separate steps, comparing only the keys each row names, and each output must
 * also pass the strict reader and survive a second normalization unchanged. Separate tests cover
 * the exact key order, caller codes, catalogs with few or no entities, and the errors that
 * normalization lets through. The helpers at the top parse the catalog and supply empty caller
 * codes, so identity comes from the catalog unless a test passes its own.
 */
#include "platform/reporting/services/semantic_query_designer_payload_service.h"
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

// Each oddity serves a case. The first entity is not rootable, so a default root has to skip it
// and land on requests, which states no flag. Code x is both a field of requests and a measure of
// tests; the expected selections show that the measure's entity is the one looked up. Code free
// has no entity, so it must add none to the selection.
const char* const kLabCatalog =
    R"({"applicationCode": "laboratory", "semanticModelCode": "lab_requests", "schemaVersion": "2024.1",
  "entities": [{"code": "archive", "rootable": false}, {"code": "requests"}, {"code": "samples"}, {"code": "tests", "rootable": false}],
  "fields": [{"code": "request_no", "entityCode": "requests"}, {"code": "x", "entityCode": "requests"},
             {"code": "sample_no", "entityCode": "samples"}, {"code": "free"}],
  "dimensions": [{"code": "status", "entityCode": "requests"}],
  "measures": [{"code": "x", "entityCode": "tests"}, {"code": "sample_count", "entityCode": "samples"}]})";

StatisticalSemanticCatalog labCatalog() { return StatisticalSemanticCatalog::fromJson(Json::parse(kLabCatalog)); }

// Empty caller codes are the default, which makes the identity fall back to the catalog's codes.
Json normalize(const StatisticalSemanticCatalog& source, const Json& payload, const QString& application = {},
               const QString& model = {}) {
    return SemanticQueryDesignerPayloadService::normalizeBinding(source, application, model, payload);
}

// One row of the step table, with both sides held as JSON text so that payload and expectation can
// be read next to each other.
struct NormalizationCase {
    const char* name;
    const char* payload;
    const char* expected;  // the output's values for these keys
};

// The rows pin down choices that are easy to break. Member " " with field "ignored" vanishes,
// because a blank first key is not skipped, while a null one is. Parameter ward appears first with
// an unknown source and then validly, and the second must survive. Limits 1 and 5000 are the
// accepted ends, with 0 and 5001 just outside. In the entity row, x adds tests and request_no adds
// requests, both already there, so the list stays at three.
const NormalizationCase kCases[] = {
    {"dimensions and measures only", R"({"dimensions": ["status", " request_no "], "measures": ["sample_count"]})",
     R"({"members": [{"memberCode": "status", "role": "DIMENSION"}, {"memberCode": "request_no", "role": "DIMENSION"},
                     {"memberCode": "sample_count", "role": "MEASURE"}],
         "grouping": ["status", "request_no"], "selectedEntities": ["requests", "samples"]})"},
    {"member entries under field and code, roles in any case",
     R"({"members": [{"field": "free", "role": "measure"}, {"code": "status", "role": " Dimension "}, {"memberCode": "request_no", "role": "total"},
                     {"memberCode": "sample_no"}, {"memberCode": " ", "field": "ignored"}, {"memberCode": null, "field": "x"}, "junk"]})",
     R"({"members": [{"memberCode": "free", "role": "MEASURE"}, {"memberCode": "status", "role": "DIMENSION"},
                     {"memberCode": "request_no", "role": "FIELD"}, {"memberCode": "sample_no", "role": "FIELD"},
                     {"memberCode": "x", "role": "FIELD"}],
         "selectedEntities": ["requests", "samples", "tests"]})"},
    {"member object list wins over dimensions", R"({"members": [{"memberCode": "free"}], "dimensions": ["status"]})",
     R"({"members": [{"memberCode": "free", "role": "FIELD"}], "grouping": ["status"]})"},
    {"aggregations tell members apart, repeats go",
     R"({"members": [{"memberCode": "x", "role": "FIELD"}, {"memberCode": "x", "role": "FIELD", "aggregationCode": " SUM "},
                     {"memberCode": "x", "role": "FIELD"}, {"memberCode": "x", "role": "FIELD", "aggregationCode": ""}]})",
     R"({"members": [{"memberCode": "x", "role": "FIELD"}, {"memberCode": "x", "role": "FIELD", "aggregationCode": "SUM"}],
         "selectedEntities": ["requests", "tests"]})"},
    {"unknown members are kept without an entity", R"({"members": [{"memberCode": "nowhere"}]})",
     R"({"members": [{"memberCode": "nowhere", "role": "FIELD"}], "selectedEntities": ["requests"]})"},
    {"root that is not rootable is replaced", R"({"rootEntity": "archive"})", R"({"rootEntity": "requests"})"},
    {"root trimmed and kept", R"({"rootEntity": " samples "})", R"({"rootEntity": "samples", "selectedEntities": ["samples"]})"},
    {"unknown root is replaced", R"({"rootEntity": "orders"})", R"({"rootEntity": "requests"})"},
    {"selected entities: root, known payload entities, member entities",
     R"({"selectedEntities": ["tests", "unknown", " samples", "", 3, "tests"], "members": [{"memberCode": "x", "role": "MEASURE"},
         {"memberCode": "request_no"}]})",
     R"({"selectedEntities": ["requests", "tests", "samples"]})"},
    {"sort spellings and directions",
     R"({"sort": [{"field": "status", "direction": "desc"}, {"member": "request_no"}, {"memberCode": "status", "direction": "ASC"},
                  "junk", {"member": " "}, {"memberCode": "free", "direction": "down"}]})",
     R"({"sort": [{"member": "status", "direction": "DESC"}, {"member": "request_no", "direction": "ASC"},
                  {"member": "free", "direction": "ASC"}]})"},
    {"an empty grouping list does not fall back", R"({"grouping": [], "dimensions": ["status"]})",
     R"({"grouping": [], "members": [{"memberCode": "status", "role": "DIMENSION"}]})"},
    {"grouping trimmed without blanks and repeats", R"({"grouping": [" status", "status", "", null, "free"]})",
     R"({"grouping": ["status", "free"]})"},
    {"filter key as fallback",
     R"({"filterTree": null, "filter": {"memberCode": "status", "operatorCode": "EQ", "value": "OPEN"}})",
     R"({"filterTree": {"memberCode": "status", "operatorCode": "EQ", "value": "OPEN"}})"},
    {"filter that is an empty object", R"({"filter": {}})", R"({"filterTree": null})"},
    {"filter tree that is a list", R"({"filterTree": [{"operator": "AND"}]})", R"({"filterTree": null})"},
    {"filter tree wins over filter",
     R"({"filterTree": {"operator": "OR", "children": []}, "filter": {"memberCode": "status", "operatorCode": "EQ"}})",
     R"({"filterTree": {"operator": "OR", "children": []}})"},
    {"parameters",
     R"({"parameters": [{"code": "date-from", "type": "DATE"}, {"code": " date_from ", "type": "date_time", "required": true},
                        {"code": "stamp", "type": "DATETIME"}, {"code": "date_from", "type": "STRING"},
                        {"code": "lab", "source": " server_context ", "required": "true", "defaultValue": null, "description": 5},
                        {"code": "ward", "source": "SESSION"}, {"code": "ward", "description": "Ward", "defaultValue": [1]}, 7, {"type": "STRING"}]})",
     R"({"parameters": [
         {"code": "date_from", "type": "DATE_TIME", "required": true, "source": "CONSUMER", "defaultValue": null, "description": null},
         {"code": "lab", "type": "STRING", "required": false, "source": "SERVER_CONTEXT", "defaultValue": null, "description": null},
         {"code": "ward", "type": "STRING", "required": false, "source": "CONSUMER", "defaultValue": [1], "description": "Ward"}]})"},
    {"limit 0", R"({"limit": 0})", R"({"limit": 1000})"},
    {"limit 5001", R"({"limit": 5001})", R"({"limit": 1000})"},
    {"limit as a text", R"({"limit": "50"})", R"({"limit": 1000})"},
    {"limit 10.5", R"({"limit": 10.5})", R"({"limit": 1000})"},
    {"limit 5000", R"({"limit": 5000})", R"({"limit": 5000})"},
    {"limit 1", R"({"limit": 1})", R"({"limit": 1})"},
    {"shape with blanks", R"({"expectedShape": " SCALAR "})", R"({"expectedShape": "SCALAR"})"},
    {"shape in lower case", R"({"expectedShape": "category_series"})", R"({"expectedShape": "ROWSET"})"},
    {"payload identity and version are ignored",
     R"({"version": 9, "semanticIdentity": {"applicationCode": "other"}, "owner": "x"})",
     R"({"version": 2, "semanticIdentity": {"applicationCode": "laboratory", "semanticModelCode": "lab_requests",
         "semanticSchemaVersion": "2024.1"}})"},
};

}  // namespace

TEST(SemanticQueryDesignerPayloadServiceTest, EachStep) {
    const auto source = labCatalog();
    for (const NormalizationCase& row : kCases) {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(row.name);
        const Json output = normalize(source, Json::parse(row.payload));
        const Json expected = Json::parse(row.expected);
        // Only the listed keys are compared, so a row need not repeat defaults it is not about. A
        // key absent from the output makes `at` throw.
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(output.at(key), value) << key;
        EXPECT_NO_THROW(SemanticQueryBindingV2::fromJson(output));
        // Feeding the output back must change nothing. Comparing the dumped text also catches a
        // change in key order. This guards, for example, against defaults or fallbacks that would
        // apply again on the second pass, such as an empty grouping being refilled.
        EXPECT_EQ(normalize(source, output).dump(), output.dump()) << "normalizing the output changed it";
    }
}

// An empty payload shows every default at once: root requests, shape ROWSET, limit 1000, a null
// filter and empty lists.
TEST(SemanticQueryDesignerPayloadServiceTest, WritesTheCanonicalKeyOrder) {
    const Json output = normalize(labCatalog(), Json::object());
    // Compared as text because the order of the keys is what is being tested.
    EXPECT_EQ(output.dump(),
              R"({"version":2,"semanticIdentity":{"applicationCode":"laboratory","semanticModelCode":"lab_requests",)"
              R"("semanticSchemaVersion":"2024.1"},"rootEntity":"requests","selectedEntities":["requests"],"members":[],)"
              R"("expectedShape":"ROWSET","filterTree":null,"grouping":[],"sort":[],"limit":1000,"parameters":[]})");
    // The typed entry point must describe the same binding as the JSON one.
    const auto binding = SemanticQueryDesignerPayloadService::normalizeToBindingV2(labCatalog(), {}, {}, Json::object());
    EXPECT_EQ(binding.toJson(), output);
}

TEST(SemanticQueryDesignerPayloadServiceTest, CallerCodesWinOverTheCatalog) {
    // The blanks around the first code show that caller codes are trimmed before they replace the
    // catalog's. The schema version still has to be the catalog's 2024.1.
    const Json output = normalize(labCatalog(), Json::object(), QStringLiteral(" education "), QStringLiteral("attendance"));
    EXPECT_EQ(
        output.at("semanticIdentity"),
        Json::parse(R"({"applicationCode": "education", "semanticModelCode": "attendance", "semanticSchemaVersion": "2024.1"})"));
}

// Covers the last two steps of the root choice: the fixed code for a catalog without entities, and
// the catalog's own entity as soon as it has one.
TEST(SemanticQueryDesignerPayloadServiceTest, EmptyCatalogRootsAtResults) {
    // The codes and version are set because the strict reader refuses an identity with an empty
    // part; only the entities and members are left empty.
    StatisticalSemanticCatalog empty;
    empty.applicationCode = QStringLiteral("laboratory");
    empty.semanticModelCode = QStringLiteral("lab_requests");
    empty.schemaVersion = QStringLiteral("1");
    const Json output = normalize(empty, Json::parse(R"({"rootEntity": "requests", "selectedEntities": ["requests", "samples"],
        "members": [{"memberCode": "request_no"}]})"));
    EXPECT_EQ(output.at("rootEntity"), "results");
    // Both requested entities are unknown to this catalog and drop out, and the root is added
    // without a lookup.
    EXPECT_EQ(output.at("selectedEntities"), Json::parse(R"(["results"])"));
    // The member stays although the catalog has no such code; normalization does not judge whether
    // a member exists.
    EXPECT_EQ(output.at("members"), Json::parse(R"([{"memberCode": "request_no", "role": "FIELD"}])"));
    // On the second pass "results" is itself a requested root that the catalog lacks, so it must
    // be reached again through the fallback.
    EXPECT_EQ(normalize(empty, output), output);

    empty.entities = {{QStringLiteral("archive"), {}, {}, true, false}};
    // An entity from the catalog takes precedence over the fixed code "results".
    EXPECT_EQ(normalize(empty, Json::object()).at("rootEntity"), "archive");
}

// The messages come from the strict reader, so exact texts prove that the faulty part reached it
// instead of being dropped or repaired on the way.
TEST(SemanticQueryDesignerPayloadServiceTest, ReportsWhatItCannotRepair) {
    struct Row {
        const char* name;
        const char* payload;
        const char* message;
    };
    // The operator "and" stays in lower case because the tree is copied as it stands. The last row
    // passes the normalizer's own look at the tree, which asks only for `operator` or
    // `memberCode`, and then fails for its missing operator code.
    const Row rows[] = {
        {"group operator in lower case", R"({"filterTree": {"operator": "and", "children": []}})",
         "filterGroup.operator 'and' is invalid; expected AND or OR"},
        {"forbidden key in the filter", R"({"filter": {"memberCode": "status", "operatorCode": "EQ", "value": {"sql": "x"}}})",
         "queryBinding_v2 contains forbidden authority/metadata key 'sql'"},
        {"forbidden key in a parameter default", R"({"parameters": [{"code": "p", "defaultValue": {"facilityId": "f"}}]})",
         "queryBinding_v2 contains forbidden authority/metadata key 'facilityId'"},
        {"a condition without an operator code", R"({"filterTree": {"memberCode": "status"}})",
         "filterCondition.operatorCode must be a strict non-empty string"},
    };
    const auto source = labCatalog();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            normalize(source, Json::parse(row.payload));
            // Reached only if nothing was thrown; without it a payload that normalizes would pass
            // unnoticed.
            ADD_FAILURE() << "normalized";
        } catch (const QueryBindingFormatError& error) {
            EXPECT_EQ(error.message().toStdString(), row.message);
        }
    }

    // Returns the error text, or "normalized" when none is thrown, so one comparison covers both
    // outcomes.
    const auto messageFor = [](const StatisticalSemanticCatalog& from) {
        try {
            normalize(from, Json::object());
        } catch (const QueryBindingFormatError& error) {
            return error.message().toStdString();
        }
        return std::string("normalized");
    };
    // The identity is filled in one part at a time, since only the first fault is reported:
    // application code, then model code, then schema version. The missing entities do no harm,
    // because the root falls back to "results".
    StatisticalSemanticCatalog noCodes;
    noCodes.schemaVersion = QStringLiteral("1");
    EXPECT_EQ(messageFor(noCodes), "semanticIdentity.applicationCode must be a strict non-empty string");
    noCodes.applicationCode = QStringLiteral("laboratory");
    EXPECT_EQ(messageFor(noCodes), "semanticIdentity.semanticModelCode must be a strict non-empty string");
    noCodes.semanticModelCode = QStringLiteral("lab_requests");
    // Clearing the version after both codes are set brings the third check to the front. No caller
    // argument can stand in for it.
    noCodes.schemaVersion.clear();
    EXPECT_EQ(messageFor(noCodes), "semanticIdentity.semanticSchemaVersion must be a strict non-empty string");
    auto blankRoot = labCatalog();
    // The leading blank is in the catalog, not in the payload. Catalog codes are used untrimmed as
    // the default root, so the strict reader has to refuse this one.
    blankRoot.entities = {{QStringLiteral(" requests"), {}, {}, true, true}};
    EXPECT_EQ(messageFor(blankRoot), "rootEntity must be a strict non-empty string");
}

// Runs through the keys that are checked up front. A text in place of a list is an error, while
// null counts as a missing key and leaves the defaults in force.
TEST(SemanticQueryDesignerPayloadServiceTest, ListKeysMustHoldLists) {
    const auto source = labCatalog();
    for (const char* key : {"members", "dimensions", "measures", "selectedEntities", "sort", "grouping", "parameters"}) {
        SCOPED_TRACE(key);
        // The double braces build an object with one key, not a list of two texts.
        EXPECT_THROW(normalize(source, Json{{key, "x"}}), ReportingTypeError);
        EXPECT_NO_THROW(normalize(source, Json{{key, nullptr}}));
    }
}

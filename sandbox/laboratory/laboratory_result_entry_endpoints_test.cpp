/*
 * Drives the laboratory routes over HTTP the way a client would, and checks how a test gets from
 * its schema through drafts to review. Most cases run on one fixture that registers the endpoints
 * and can carry a new request as far as a started test. They then read the runtime schema, save
 * preliminary and final measurements and compare the outcome given to each value. One plain case
 * calls the rule evaluation directly, without a server. The order of calls matters throughout,
 * since several answers change once a draft, a submission or a verification exists.
 */
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_runtime_schemas.h"
#include "sandbox/laboratory/laboratory_test_routes.h"

#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using laboratory::automaticEvaluation;
using laboratory::runtimeSchemaFor;
using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

using labtest::kLab;
// Relative to kLab and closed with a slash, so a route name such as "start/" can follow it
// directly.
const QString kCubeTest = QStringLiteral("tests/t-6f1c2a10-0000-4000-8000-00000000a004-CONC-CUBE/");

// Fixture shared by the HTTP cases. GoogleTest builds a new one for each case, so a case has to
// bring its own test into the state it needs, either from the seeded cube test or through
// startedTestOf().
class ResultEntryStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    ResultEntryStandIn() { registerLaboratoryEndpoints(server); }

    // Unwraps the "data" member of a successful answer. The check is an EXPECT because a
    // GoogleTest ASSERT cannot be used in a function that returns a value; the body is printed, so
    // a refused step shows the server's reason.
    Json data(const HttpResult& answer) {
        EXPECT_LT(answer.status, 300) << answer.body.toStdString();
        return answer.json()["data"];
    }
    // Adds the kLab prefix itself, so callers pass the relative path. Calls through client.get or
    // client.put have to add the prefix on their own.
    HttpResult post(const QString& path, const Json& body = Json::object()) { return client.post(kLab + path, body); }

    // A request on the catalogue version `versionUuid`, approved, with one
    // accepted sample: the path of its test, started.
    QString startedTestOf(const std::string& versionUuid) {
        const std::string facility = toStdString(demo::laboratoryFacilityId);
        // The request is created pending and names just the version, so its single item and its
        // test come from the catalogue. The client request id is built from the version's uuid and
        // so differs between versions.
        const Json created =
            data(post("requests/create-hybrid/", Json{{"facility_id", facility},
                                                      {"customer_organization_name", "Org"},
                                                      {"project_name", "Quay"},
                                                      {"dynamic_form_data", {{"client_request_id", "ordered-" + versionUuid}}},
                                                      {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
                                                      {"intake_status", "PENDING_APPROVAL"},
                                                      {"items", Json::array({{{"test_version_uuid", versionUuid}}})}}));
        const QString request = toQString(created.value("id", std::string()));
        // Direct intake answers 409 for a request that is not APPROVED, so the decision has to
        // come before the sample.
        data(post("requests/" + request + "/intake-decision/?facility_id=" + demo::laboratoryFacilityId,
                  Json{{"decision", "APPROVED"}}));
        const Json samples = data(post("samples/direct-intake/", Json{{"facility_id", facility},
                                                                      {"request_uuid", toStdString(request)},
                                                                      {"sample_count", 1},
                                                                      {"sample_type_code", "CONCRETE_CUBE"},
                                                                      {"container_type_code", "MOULD"}}))["samples"];
        const QString sample = toQString(samples.at(0).value("uuid", std::string()));
        // Direct intake leaves the sample COLLECTED, and accepting takes it from RECEIVED, so both
        // steps are needed and in this order.
        data(post("samples/" + sample + "/receive/"));
        // Acceptance is what turns the allocated test from WAITING_SAMPLE to READY_FOR_EXECUTION,
        // ahead of its start below.
        data(post("samples/" + sample + "/accept/"));
        const Json tests = data(client.get(kLab + "requests/" + request + "/"))["tests"];
        const QString test = "tests/" + toQString(tests.at(0).value("uuid", std::string())) + "/";
        data(post(test + "start/"));
        return test;
    }
};

// Follows one catalogue version from request to verified result. The three field codes prove that
// the schema was built from the version, since the built-in cube schema has seven fields with
// other codes.
TEST_F(ResultEntryStandIn, ATestIsEnteredByTheCatalogueVersionItsRequestNames) {
    at(users::labAdmin);
    // CONC-CUBE 2.0 of the catalogue, not the hand-made cube schema.
    const QString test = startedTestOf("6f1c2a10-0000-4000-8000-000000008401");
    const Json schema = data(client.get(kLab + test + "runtime-schema/"))["schema"];
    QStringList codes;
    for (const Json& field : schema["fields"]) codes.append(toQString(field.value("field_code", std::string())));
    EXPECT_EQ(codes, (QStringList{"COMP_7D", "COMP_28D", "DENSITY"}));

    const Json put = data(
        client.put(kLab + test + "final-draft/", Json{{"measurements", {{"COMP_7D", 12}, {"COMP_28D", 30}, {"DENSITY", 2400}}}}));
    // Keyed by parameter code, so the checks below don't depend on the order of the returned
    // values.
    std::map<std::string, std::string> outcomes;
    for (const Json& value : put["final_draft_values"]) {
        outcomes[value.value("parameter_code", "")] = value.value("evaluation_status", "");
    }
    // 12 lies below the minimum of 16 and so reads LOW, 30 lies inside its range, and DENSITY
    // reads EXPECTED, the outcome of a value that no rule judges.
    EXPECT_EQ(outcomes["COMP_7D"], "LOW");    // 16-40 MPa
    EXPECT_EQ(outcomes["COMP_28D"], "PASS");  // 25-60 MPa
    EXPECT_EQ(outcomes["DENSITY"], "EXPECTED");

    // The result is named in both languages of its catalogue test.
    const QString set = toQString(data(client.get(kLab + test)).value("result_set_uuid", std::string()));
    const Json result = data(client.get(kLab + "results/" + set + "/"));
    EXPECT_EQ(result["test_name_ar"], "مقاومة ضغط المكعبات (7 و28 يوماً)");
    EXPECT_EQ(result["test_name_en"], "Concrete cube strength (7 and 28 days)");

    // Once verified, no preliminary value is taken.
    data(post(test + "submit-for-review/"));
    // Submitting for review does not close the preliminary draft yet; this save still succeeds and
    // leaves 20 stored.
    EXPECT_EQ(post(test + "preliminary-draft/", Json{{"measurements", {{"COMP_7D", 20}}}}).status, 200);
    data(post(test + "verify/"));
    const HttpResult late = post(test + "preliminary-draft/", Json{{"measurements", {{"COMP_7D", 21}}}});
    EXPECT_EQ(late.status, 409) << late.body.toStdString();
    // The refused save must leave no trace: the draft still holds 20 and not 21.
    EXPECT_EQ(data(client.get(kLab + test + "preliminary-draft/"))["measurements"]["COMP_7D"], 20);
}

// Checks that seeded results carry the same kind of outcome as entered ones, together with a
// readable summary of the range that judged them.
TEST_F(ResultEntryStandIn, TheSeededApprovedResultIsJudgedByItsTestsRule) {
    at(users::labAdmin);
    const Json result = data(client.get(kLab + "results/rs-demo-4/"));
    const Json values = result["revisions"].back()["result_values"];
    // An ASSERT, because the lines below index the first value and must not run on an empty list.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0]["evaluation_status"], "PASS");  // 31.4 within 25-60 MPa
    EXPECT_EQ(values[0]["reference_range_summary"], "25 - 60 MPa");
}

// Runs the evaluation on the built-in cube rules: a range of 25 to 60 for the strength, and one
// pass word and one fail word for the failure mode.
TEST(LaboratoryRuntimeSchemas, AutomaticEvaluationCombinesTheFieldsRules) {
    const Json rules = runtimeSchemaFor(QStringLiteral("CONC-CUBE")).value().at("reference_rules");
    struct Case {
        const char* code;
        Json value;
        const char* expected;
    };
    // The rows cover both inclusive bounds (25 and 60 pass, 24.9 is LOW), a field code in other
    // letter case, a decimal comma, text where a number is needed, a blank, a word on neither
    // list, and a field without a rule.
    const std::vector<Case> cases = {
        {"strength_mpa", 31.5, "PASS"},
        {"strength_mpa", 25, "PASS"},
        {"strength_mpa", 60, "PASS"},
        {"strength_mpa", 24.9, "LOW"},
        {"STRENGTH_MPA", 61, "HIGH"},
        {"strength_mpa", "30,5", "PASS"},
        {"strength_mpa", "soft", "INCONCLUSIVE"},
        {"strength_mpa", " ", "EXPECTED"},
        {"failure_mode", "satisfactory", "PASS"},
        {"failure_mode", "UNSATISFACTORY", "FAIL"},
        {"failure_mode", "odd", "INCONCLUSIVE"},
        {"mass_g", 2400, "EXPECTED"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(automaticEvaluation(rules, QString::fromUtf8(c.code), c.value), QString::fromUtf8(c.expected))
            << c.code << " " << c.value.dump();
    }
    // An unknown code yields no schema at all, not an empty one.
    EXPECT_FALSE(runtimeSchemaFor(QStringLiteral("UNKNOWN")).has_value());
}

// Walks the seeded cube test through its drafts up to submission. Each block relies on the state
// the one before it left, so the blocks cannot be reordered.
TEST_F(ResultEntryStandIn, DraftsReviewAndAutomaticOutcomes) {
    at(users::labAdmin);
    const Json schema = data(client.get(kLab + kCubeTest + "runtime-schema/"))["schema"];
    // An ASSERT, since index 5 is read next. That index is the strength, the sixth field of the
    // cube schema and one of its two calculated ones.
    ASSERT_EQ(schema["fields"].size(), 7u);
    EXPECT_EQ(schema["fields"][5]["field_role"], "CALCULATED");
    EXPECT_EQ(schema["formulas"][1]["precision"], 1);
    EXPECT_TRUE(schema["formulas"][1]["compiled_ast"]["root"].is_object());

    EXPECT_EQ(data(post(kCubeTest + "start/"))["status"], "IN_PROGRESS");
    // Reading the final draft before anything is saved answers an empty DRAFT and not an error.
    const Json empty = data(client.get(kLab + kCubeTest + "final-draft/"));
    EXPECT_EQ(empty["result_status"], "DRAFT");
    EXPECT_TRUE(empty["final_draft_values"].empty());

    // The first preliminary save makes the result set.
    const Json saved =
        data(post(kCubeTest + "preliminary-draft/", Json{{"measurements", {{"load_kn", 700}, {"strength_mpa", 31.1}}}}));
    const std::string setId = saved.value("result_set_uuid", "");
    ASSERT_FALSE(setId.empty());
    // A result set exists by now, but staged values belong to the final draft, which has not been
    // made yet.
    EXPECT_EQ(client.get(kLab + "results/" + QString::fromStdString(setId) + "/staged-values/").status, 404);
    EXPECT_EQ(post(kCubeTest + "submit-for-review/").status, 409);  // no final draft yet

    // The final draft starts from the preliminary values, with automatic outcomes.
    const Json seeded = data(post(kCubeTest + "final-draft/"));
    // Only the two measured values were carried over. The strength comes second and its 31.1 lies
    // within 25 to 60, hence PASS from the rules.
    ASSERT_EQ(seeded["final_draft_values"].size(), 2u);
    EXPECT_EQ(seeded["final_draft_values"][1]["evaluation_status"], "PASS");
    EXPECT_EQ(seeded["final_draft_values"][1]["evaluation_source"], "AUTO");

    const Json put =
        data(client.put(kLab + kCubeTest + "final-draft/",
                        Json{{"measurements", {{"strength_mpa", 20.5}, {"failure_mode", "UNSATISFACTORY"}, {"load_kn", 500}}},
                             {"evaluation_overrides", {{"load_kn", "CRITICAL_LOW"}, {"strength_mpa", nullptr}}}}));
    // The checks expect the values in the order in which the body listed the measurements. The
    // strength of 20.5 is below 25 and its null override leaves the automatic LOW in place, while
    // the load has no rule and takes its outcome from the override, marked MANUAL.
    const Json values = put["final_draft_values"];
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0]["evaluation_status"], "LOW");
    EXPECT_EQ(values[0]["evaluation_source"], "AUTO");
    EXPECT_EQ(values[1]["evaluation_status"], "FAIL");
    EXPECT_EQ(values[2]["evaluation_status"], "CRITICAL_LOW");
    EXPECT_EQ(values[2]["evaluation_source"], "MANUAL");
    // The same path that answered 404 above now lists the three values of the final draft.
    EXPECT_EQ(data(client.get(kLab + "results/" + QString::fromStdString(setId) + "/staged-values/")).size(), 3u);

    EXPECT_EQ(data(post(kCubeTest + "submit-for-review/"))["status"], "READY_FOR_REVIEW");
}

// Takes a test definition from draft through publishing to results entry, and checks that its
// formula and rules arrive complete. STAIN has a rule both on its parameter and in the
// configuration; the schema takes the configuration's, so a rule is not applied twice.
TEST_F(ResultEntryStandIn, ABuiltTestReachesResultsEntryWithItsFormulasAndWholeRules) {
    at(users::labAdmin);
    // As the builder writes a version: parameters flat, formulas and rules whole in the configuration.
    const Json parameters = Json::array({
        {{"code", "LOAD"}, {"name_en", "Load"}, {"value_type", "NUMERIC"}, {"unit_code", "kN"}, {"display_order", 1}},
        {{"code", "AREA"}, {"name_en", "Area"}, {"value_type", "NUMERIC"}, {"unit_code", "mm2"}, {"display_order", 2}},
        {{"code", "RATIO"}, {"name_en", "Ratio"}, {"value_type", "CALCULATED"}, {"unit_code", "MPa"}, {"display_order", 3}},
        {{"code", "STAIN"},
         {"name_en", "Stain"},
         {"value_type", "TEXT"},
         {"display_order", 4},
         {"evaluation_rules", Json::array({{{"evaluation_type", "ENUM_MATCH"}, {"expected_text", "NEGATIVE"}}})}},
    });
    // The bounds are written as numbers here and the qualitative rule has just an expected text.
    // Both change form on the way into the runtime schema, which the checks on the rules below
    // show.
    const Json configuration{
        {"formulas", Json::array({{{"target_field_code", "RATIO"}, {"expression", "LOAD * 1000 / AREA"}, {"precision", 1}}})},
        {"reference_rules", Json::array({{{"rule_code", "REF-RATIO"},
                                          {"target_field_code", "RATIO"},
                                          {"evaluation_type", "RANGE"},
                                          {"min_value", 25},
                                          {"max_value", 60}},
                                         {{"rule_code", "REF-STAIN"},
                                          {"target_field_code", "STAIN"},
                                          {"evaluation_type", "CATEGORICAL"},
                                          {"expected_text", "NEGATIVE"}}})}};
    const HttpResult saved = post("catalog/definitions/draft/", Json{{"code", "BUILT-RATIO"},
                                                                     {"name_en", "Built ratio"},
                                                                     {"scope", "FACILITY"},
                                                                     {"parameters", parameters},
                                                                     {"configuration", configuration}});
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    const std::string version = saved.json()["data"].value("uuid", "");
    // Published before the request below names the version.
    data(post("catalog/versions/" + QString::fromStdString(version) + "/publish/"));

    const QString test = startedTestOf(version);
    const Json schema = data(client.get(kLab + test + "runtime-schema/"))["schema"];
    ASSERT_EQ(schema["fields"].size(), 4u);
    EXPECT_EQ(schema["fields"][0]["field_role"], "INPUT");
    EXPECT_EQ(schema["fields"][2]["field_code"], "RATIO");
    // RATIO is third by its display order, and it is calculated both by its value type and by
    // being the target of a formula.
    EXPECT_EQ(schema["fields"][2]["field_role"], "CALCULATED");
    ASSERT_EQ(schema["formulas"].size(), 1u);
    EXPECT_EQ(schema["formulas"][0]["target_field_code"], "RATIO");
    EXPECT_EQ(schema["formulas"][0]["expression_str"], "LOAD * 1000 / AREA");
    EXPECT_EQ(schema["formulas"][0]["precision"], 1);
    std::map<std::string, Json> rules;
    for (const Json& rule : schema["reference_rules"]) rules[rule.value("target_field_code", "")] = rule;
    // The number 25 has become the text "25", the form in which the evaluation reads bounds.
    EXPECT_EQ(rules["RATIO"]["min_value"], "25");
    // The expected text has become the list of passing values, so the evaluation needs no separate
    // handling for it.
    EXPECT_EQ(rules["STAIN"]["pass_values"], Json::array({"NEGATIVE"}));

    struct Case {
        Json ratio;
        const char* stain;
        const char* ratioOutcome;
        const char* stainOutcome;
    };
    // 31.5 lies within 25 to 60, 12 below it and 75 above it. POSITIVE is on neither list, so it
    // is INCONCLUSIVE and not a failure, and the lower-case "negative" still passes.
    const std::vector<Case> cases = {
        {31.5, "NEGATIVE", "PASS", "PASS"}, {12.0, "POSITIVE", "LOW", "INCONCLUSIVE"}, {75.0, "negative", "HIGH", "PASS"}};
    for (const Case& c : cases) {
        // LOAD and AREA stay the same in all rows, where 700 * 1000 / 22222 gives about 31.5. The
        // rows with 12 and 75 therefore show that the RATIO sent by the client is what gets
        // judged.
        const Json put =
            data(client.put(kLab + test + "final-draft/",
                            Json{{"measurements", {{"LOAD", 700}, {"AREA", 22222}, {"RATIO", c.ratio}, {"STAIN", c.stain}}}}));
        std::map<std::string, std::string> outcomes;
        for (const Json& value : put["final_draft_values"]) {
            outcomes[value.value("parameter_code", "")] = value.value("evaluation_status", "");
        }
        EXPECT_EQ(outcomes["RATIO"], c.ratioOutcome) << c.ratio;
        EXPECT_EQ(outcomes["STAIN"], c.stainOutcome) << c.stain;
        EXPECT_EQ(outcomes["LOAD"], "EXPECTED");
    }
}

// Reads the schema with a tenant header set by hand after signing in, where the other HTTP cases
// go through at(). An unknown test id answers 404 under the same header.
TEST_F(ResultEntryStandIn, SchemaNeedsTheTenantOnlyAndTheRightToView) {
    signInAs(users::labAdmin);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    EXPECT_EQ(client.get(kLab + kCubeTest + "runtime-schema/").status, 200);
    EXPECT_EQ(client.get(kLab + "tests/t-unknown/runtime-schema/").status, 404);
}

}  // namespace
}  // namespace nuvra::sandbox

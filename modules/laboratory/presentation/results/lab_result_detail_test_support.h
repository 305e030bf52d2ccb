/*
 * Runs a real result detail controller and its API repositories against a local scripted back end,
 * so tests see actual requests and JSON. A test scripts the draft, schema and test replies first,
 * then builds the inputs and loads the controller, because loading is what fetches them. The
 * fixture owns the back end and the clock that the controller uses, so it has to outlive the
 * controller: declare it first.
 */
#pragma once

// A result detail controller on the scripted test back end, with a manual clock.

#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <memory>

namespace nuvra::lab::test {

// Ends with a slash, so draft names and action verbs are appended directly.
inline const QString kTestPath = QStringLiteral("/api/v1/laboratory/tests/t-1/");
// The id rs-1 has to match the result set id that inputs() sets.
inline const QString kStagedPath = QStringLiteral("/api/v1/laboratory/results/rs-1/staged-values/");

// Successful replies carry their payload under data. Failure bodies are not wrapped, and their
// detail is what tests read back through serverDetail().
inline Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }
inline Json failureBody(const char* code, const char* detail) { return Json{{"code", code}, {"detail", detail}}; }

// Fields mass, load (inputs) and strength (calculated), each with a unit.
inline Json cubeSchema() {
    // The same division as the expression string below, in tree form. Change both together.
    const Json strengthTree = {{"type", "binary"},
                               {"op", "divide"},
                               {"left", {{"type", "variable"}, {"name", "load"}}},
                               {"right", {{"type", "variable"}, {"name", "mass"}}}};
    return Json{
        {"schema",
         {{"fields", Json::array({{{"field_code", "strength"},
                                   {"name_en", "Strength (MPa)"},
                                   {"field_role", "CALCULATED"},
                                   {"unit", "MPa"},
                                   {"display_order", 3}},
                                  {{"field_code", "mass"}, {"name_en", "Mass [kg]"}, {"unit", "KG"}, {"display_order", 1}},
                                  {{"field_code", "load"}, {"name_ar", "الحمل"}, {"name_en", "Load"}, {"display_order", 2}}})},
          {"formulas", Json::array({{{"target_field_code", "STRENGTH"},
                                     {"expression_str", "[load] / [mass]"},
                                     {"compiled_ast", {{"root", strengthTree}}},
                                     {"precision", 1}}})},
          {"reference_rules", Json::array({{{"target_field_code", "strength"},
                                            {"evaluation_type", "RANGE"},
                                            {"min_value", "10"},
                                            {"max_value", "20"},
                                            {"unit", "MPa"}}})}}}};
}

struct ResultFixture {
    testing::TestBackend backend;
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};

    // The back end has to run before inputs() asks it for its base URL.
    ResultFixture() { backend.start(); }

    LabResultControllerInputs inputs(LabResultStatus::Value status = LabResultStatus::draft,
                                     QString testId = QStringLiteral("t-1")) {
        LabResultControllerInputs in;
        in.facilityId = QStringLiteral("fac-1");
        in.tenantId = QStringLiteral("ten-1");
        in.currentUserId = QStringLiteral("user-1");
        in.testId = std::move(testId);
        in.resultSet.id = QStringLiteral("rs-1");
        in.resultSet.status = status;
        in.testRepository = std::make_shared<ApiLaboratoryTestRepository>(testing::clientOn(backend.baseUrl()));
        in.resultRepository = std::make_shared<ApiLabResultRepository>(testing::clientOn(backend.baseUrl()));
        // A plain pointer into this fixture, so the fixture must stay where it is while a
        // controller uses it.
        in.clock = &clock;
        return in;
    }

    // Drafts and schema answered as given; the test detail always answers.
    void script(const Json& preliminary, const Json& final, const Json& schema = cubeSchema()) {
        backend.on("GET", kTestPath + "preliminary-draft/").reply(200, envelope(preliminary));
        backend.on("GET", kTestPath + "final-draft/").reply(200, envelope(final));
        backend.on("GET", kTestPath + "runtime-schema/").reply(200, envelope(schema));
        backend.on("GET", kTestPath)
            .reply(200, envelope(Json{{"uuid", "t-1"},
                                      {"laboratory_test_code", "LT-7"},
                                      {"test_name_en", "Cube test"},
                                      {"status", "IN_PROGRESS"}}));
    }

    // Blocks until the initial load has finished, so a test can edit at once. The outcome of the
    // load is not checked here; a test that cares looks at the controller.
    std::unique_ptr<LabResultDetailController> loaded(LabResultControllerInputs in) {
        auto controller = std::make_unique<LabResultDetailController>(std::move(in));
        testing::runTask(controller->initialize());
        return controller;
    }

    // Lists requests as method, space and path in recorded order. The GETs from loading are
    // included, so a test about one action should compare the end of the list.
    QStringList paths() const {
        QStringList list;
        for (const auto& request : backend.requests()) list.append(request.method + QLatin1Char(' ') + request.path);
        return list;
    }
};

}  // namespace nuvra::lab::test

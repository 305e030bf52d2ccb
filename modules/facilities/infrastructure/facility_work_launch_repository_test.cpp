/*
 * Checks how the work-launch repository reads and changes the applications of a facility, against
 * a test backend. Reads tolerate odd answers: the configuration falls back to the assignments
 * route, the available applications fall back to the process-wide ApplicationRuntimeRegistry, and
 * stray list entries are mostly dropped. Changes are strict, and an answer that is no object fails
 * them. The tests set routes, run the coroutine with runTask and compare the results with the
 * recorded requests, using a facility id that only matches its routes when it is encoded.
 */
#include "modules/facilities/infrastructure/api_facility_work_launch_repository.h"

#include "core/workspace/application_runtime_registry.h"
#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "modules/facilities/models/facility_json.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;

using testing::runTask;
using testing::ScriptedResponse;

// A facility id and an application code that need encoding in a path.
const QString kFacility = QStringLiteral("f 1/x");
// The slash inside the id becomes %2F; sent raw, it would split the id into two path segments and
// miss this route.
const QString kApplications = QStringLiteral("/api/v1/organizations/facilities/f%201%2Fx/applications/");
// Built from kApplications, so it must stay below it: constants in one source file are initialized
// from top to bottom.
const QString kConfig = kApplications + QStringLiteral("work-launch-config/");
const QString kAvailable = QStringLiteral("/api/v1/organizations/applications/");

// A well-formed assignment. The facility id is raw here, since encoding concerns paths and not
// bodies.
Json assignment(const char* code, bool enabled = true) {
    return Json{{"facility_id", "f 1/x"}, {"application_code", code}, {"is_enabled", enabled}, {"display_order", 1}};
}

// Keeps the order of the assignments, so comparing the codes also checks their order.
QStringList codesOf(const std::vector<FacilityApplicationAssignmentDTO>& assignments) {
    QStringList codes;
    for (const auto& a : assignments) codes << a.applicationCode;
    return codes;
}

class WorkLaunchRepository : public ::testing::Test {
protected:
    // The registry outlives the fixture, so an application registered by one test would otherwise
    // show up in the next.
    void TearDown() override { ApplicationRuntimeRegistry::resetForTesting(); }

    testing::TestBackend backend;
    // Must stay between backend and repository: members initialize in this order, and the base URL
    // is read only after the server has started.
    const bool started = (backend.start(), true);
    ApiFacilityWorkLaunchRepository repository{testing::clientOn(backend.baseUrl())};
};

TEST_F(WorkLaunchRepository, ConfigurationShapesAndTheAssignmentsFallback) {
    // The facility id differs from the one asked for, so a case can tell whether the id came from
    // the answer or from the request. The 7, the null and the "x" are not objects and have to
    // vanish without failing the list.
    const Json config{
        {"facility_id", "other"},
        {"default_application_code", "laboratory"},
        {"fallback_mode", "FIRST"},
        {"assigned_applications", Json::array({assignment("laboratory"), 7, nullptr, "x", assignment("pharmacy")})}};
    struct Case {
        const char* name;
        ScriptedResponse answer;
        QString facilityId;
        QStringList codes;
        bool readsAssignments;
    };
    // A missing list is a valid configuration with no assignments and needs no second call; a
    // missing facility id is filled in with the one asked for.
    Json noList = config;
    noList.erase("assigned_applications");
    noList.erase("facility_id");
    // A list member that is present but of the wrong kind makes the configuration unusable, unlike
    // one that is absent.
    Json listAsObject = config;
    listAsObject["assigned_applications"] = Json{{"laboratory", assignment("laboratory")}};
    // The last four cases lead to the fallback: a list of the wrong kind, data that is no object,
    // a 202 even though its body is good, and a failed call. The result then carries the requested
    // facility id and the codes from the assignments route.
    const std::vector<Case> cases = {
        {"direct", ScriptedResponse::json(200, envelope(config)), "other", {"laboratory", "pharmacy"}, false},
        {"wrapped once more",
         ScriptedResponse::json(200, envelope(Json{{"data", config}})),
         "other",
         {"laboratory", "pharmacy"},
         false},
        {"no list, no facility", ScriptedResponse::json(200, envelope(noList)), kFacility, {}, false},
        {"a list that is an object", ScriptedResponse::json(200, envelope(listAsObject)), kFacility, {"radiology"}, true},
        {"data that is a list", ScriptedResponse::json(200, envelope(Json::array())), kFacility, {"radiology"}, true},
        {"another status", ScriptedResponse::json(202, envelope(config)), kFacility, {"radiology"}, true},
        {"a failed call", ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}}), kFacility, {"radiology"}, true},
    };
    for (const Case& c : cases) {
        testing::Route& configRoute = backend.on("GET", kConfig).reply(c.answer);
        // "radiology" occurs in no configuration above, so seeing it proves that the assignments
        // came from this route. The 3 is dropped like the other stray entries.
        backend.on("GET", kApplications).reply(200, envelope(Json::array({assignment("radiology"), 3})));
        // Requests pile up over the cases, so each case compares the count before and after its
        // own call.
        const int before = int(backend.requestsTo("GET", kApplications).size());
        const FacilityWorkLaunchConfigDTO read = runTask(repository.fetchConfiguration(kFacility));
        EXPECT_EQ(read.facilityId, c.facilityId) << c.name;
        EXPECT_EQ(codesOf(read.assignments), c.codes) << c.name;
        EXPECT_EQ(int(backend.requestsTo("GET", kApplications).size()) - before, c.readsAssignments ? 1 : 0) << c.name;
        // Even where the fallback supplies the result, the configuration must have been asked for.
        EXPECT_GE(configRoute.hits(), 1) << c.name;
    }
}

// When the fallback fails too, its own error is reported: 403 from the assignments, not 500 from
// the configuration.
TEST_F(WorkLaunchRepository, BothCallsFailingGiveTheAssignmentsFailure) {
    backend.on("GET", kConfig).reply(500, Json{{"code", "SERVER_ERROR"}});
    backend.on("GET", kApplications).reply(403, Json{{"code", "FORBIDDEN"}, {"message", "no"}});
    EXPECT_EQ(testing::failureOf(repository.fetchConfiguration(kFacility)).statusCode, 403);
}

TEST_F(WorkLaunchRepository, AssignmentsOfAnUnexpectedShapeAreEmpty) {
    // An object with "results" is not unwrapped on this route; it counts as no assignments and
    // does not throw.
    backend.on("GET", kApplications).reply(200, envelope(Json{{"results", Json::array({assignment("laboratory")})}}));
    EXPECT_TRUE(runTask(repository.fetchAssignments(kFacility)).empty());
    backend.on("GET", kApplications).reply(200, envelope(Json::array({nullptr, assignment("laboratory"), "x"})));
    EXPECT_EQ(codesOf(runTask(repository.fetchAssignments(kFacility))), QStringList{"laboratory"});
}

TEST_F(WorkLaunchRepository, AvailableApplicationsDropThePlatformOnesOrFallBackToTheRegistry) {
    // Five applications go in and two come out. "tasks" is dropped by its code, "x" by the base
    // engine "platform" and "y" by the category "core". "z" stays because the comparison is
    // case-sensitive and "Platform" does not match.
    backend.on("GET", kAvailable)
        .reply(200, envelope(Json{{"count", 5}, {"results", Json::parse(R"([{"code": "laboratory", "category": "engineering"},
                                      {"code": "tasks"}, {"code": "x", "base_engine": "platform"}, {"code": "y", "category": "core"},
                                      {"code": "z", "base_engine": "Platform"}])")}}));
    const auto listed = runTask(repository.fetchAvailableApplications());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].code, "laboratory");
    // The entry gave only a code and a category, so both names fall back to the code, and icon and
    // version to fixed defaults.
    EXPECT_EQ(listed[0].nameAr, "laboratory");
    EXPECT_EQ(listed[0].nameEn, "laboratory");
    EXPECT_EQ(listed[0].icon, "apps");
    EXPECT_EQ(listed[0].category, "engineering");
    EXPECT_EQ(listed[0].version, "1.0.0");
    EXPECT_EQ(listed[1].code, "z");
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());

    ApplicationContract registered;
    registered.code = QStringLiteral("tasks");  // the registry list is not filtered
    registered.titleKey = QStringLiteral("app_tasks");
    registered.nameAr = QStringLiteral("المهام");
    registered.nameEn = QStringLiteral("Tasks");
    registered.icon = QStringLiteral("task");
    registered.version = QStringLiteral("3.0.0");
    ApplicationRuntimeRegistry::registerApplication(registered);
    // Four answers that cannot be used: a list without "results", a list with one entry that is no
    // object, null results and a failed call. Here a single stray 5 discards the whole answer,
    // whereas assignments merely lose the entry. "laboratory" must not leak into the result.
    const std::vector<ScriptedResponse> fallbacks = {
        ScriptedResponse::json(200, envelope(Json::array({{{"code", "laboratory"}}}))),
        ScriptedResponse::json(200, envelope(Json{{"results", Json::array({{{"code", "laboratory"}}, 5})}})),
        ScriptedResponse::json(200, envelope(Json{{"results", nullptr}})),
        ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}}),
    };
    for (const ScriptedResponse& answer : fallbacks) {
        backend.on("GET", kAvailable).reply(answer);
        const auto fallback = runTask(repository.fetchAvailableApplications());
        ASSERT_EQ(fallback.size(), 1u) << answer.body.toStdString();
        EXPECT_EQ(fallback[0].code, "tasks");
        EXPECT_EQ(fallback[0].nameAr, QStringLiteral("المهام"));
        EXPECT_EQ(fallback[0].nameEn, "Tasks");
        EXPECT_EQ(fallback[0].icon, "task");
        // Category and version are fixed values on this path: the contract was registered with
        // 3.0.0, yet 1.0.0 comes out.
        EXPECT_EQ(fallback[0].category, "general");
        EXPECT_EQ(fallback[0].version, "1.0.0");
    }
}

TEST_F(WorkLaunchRepository, ChangesSendTheirBodiesOnEncodedPaths) {
    // The question mark has to be encoded, because a raw one would end the path and start the
    // query.
    const QString item = kApplications + QStringLiteral("lab%3Fx/");
    backend.on("POST", kApplications).reply(201, envelope(assignment("lab?x")));
    EXPECT_EQ(runTask(repository.assignApplication(kFacility, QStringLiteral("lab?x"))).applicationCode, "lab?x");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"application_code", "lab?x"}}));

    // The answer says disabled, and the returned record has to reflect that.
    backend.on("PATCH", item).reply(200, envelope(assignment("lab?x", false)));
    EXPECT_FALSE(runTask(repository.updateApplicationEnabled(kFacility, QStringLiteral("lab?x"), false)).isEnabled);
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"is_enabled", false}}));

    backend.on("DELETE", item).reply(200, envelope(Json::object()));
    // Removal returns nothing, so the method and path of the request are what can be checked.
    runTask(repository.removeApplication(kFacility, QStringLiteral("lab?x")));
    EXPECT_EQ(backend.lastRequest().method, "DELETE");
    EXPECT_EQ(backend.lastRequest().path, item);

    // An answer that is not an object fails the change.
    backend.on("POST", kApplications).reply(201, envelope(Json::array()));
    EXPECT_THROW(runTask(repository.assignApplication(kFacility, QStringLiteral("lab?x"))), FacilityRecordError);
}

TEST_F(WorkLaunchRepository, PresentationBodiesAndAnswers) {
    const QString item = kApplications + QStringLiteral("laboratory/");
    struct Case {
        const char* name;
        FacilityPresentationUpdate update;
        const char* body;
    };
    // The English and Turkish names are never set, so they must be missing from the bodies, while
    // the empty Kurdish name is sent as "".
    const auto update = [](std::optional<QString> ar, std::optional<QString> icon, bool reset) {
        FacilityPresentationUpdate u{kFacility, QStringLiteral("laboratory")};
        u.displayNameAr = std::move(ar);
        u.displayNameKu = QString();  // empty counts as given
        u.displayIcon = std::move(icon);
        u.resetToDefault = reset;
        return u;
    };
    FacilityPresentationUpdate iconOnly{kFacility, QStringLiteral("laboratory")};
    iconOnly.displayIcon = QStringLiteral("finance");
    // The first and last case differ only in the reset flag: with it the names and the icon are
    // left out, without it they follow in a fixed order.
    const std::vector<Case> cases = {
        {"a reset carries nothing else", update(QStringLiteral("مختبر"), QStringLiteral("science"), true),
         R"({"reset_to_default": true})"},
        {"only the icon", iconOnly, R"({"reset_to_default": false, "display_icon": "finance"})"},
        {"names in order", update(QStringLiteral("مختبر"), QStringLiteral("science"), false),
         R"({"reset_to_default": false, "display_name_ar": "مختبر", "display_name_ku": "", "display_icon": "science"})"},
    };
    // This answer has one more "data" level inside the envelope; the assignment is found there as
    // well as directly under the envelope, as tested after the loop.
    backend.on("PATCH", item).reply(200, envelope(Json{{"data", assignment("laboratory")}}));
    for (const Case& c : cases) {
        const FacilityApplicationAssignmentDTO answered = runTask(repository.updateApplicationPresentation(c.update));
        EXPECT_EQ(answered.applicationCode, "laboratory") << c.name;
        EXPECT_EQ(backend.lastRequest().json(), Json::parse(c.body)) << c.name;  // members in order
    }
    backend.on("PATCH", item).reply(200, envelope(assignment("laboratory", false)));
    EXPECT_FALSE(runTask(repository.updateApplicationPresentation(iconOnly)).isEnabled);
    // Plain text holds no assignment, so the change fails although the status is 200.
    backend.on("PATCH", item).reply(200, envelope("done"));
    EXPECT_THROW(runTask(repository.updateApplicationPresentation(iconOnly)), FacilityRecordError);
}

}  // namespace
}  // namespace nuvra

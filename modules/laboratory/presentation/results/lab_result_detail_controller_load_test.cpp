/*
 * Loads the controller from scripted backend answers and checks the state it ends up in: values,
 * labels, field order, status and failures. A test scripts the answers on a ResultFixture, builds
 * a controller from the fixture's inputs and lets the load finish before it reads the getters. The
 * first test starts the load by hand so it can look at the state halfway; the others go through
 * the fixture's loaded(). Because the screen language is global, tests that depend on it hold a
 * ScreenLanguage declared ahead of the fixture and controller, which are therefore destroyed
 * before the language is reset.
 */
#include "modules/laboratory/presentation/results/lab_result_detail_test_support.h"

#include "platform/localization/platform_localization_engine.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::cubeSchema;
using test::envelope;
using test::failureBody;
using test::kStagedPath;
using test::kTestPath;
using test::ResultFixture;

// The screen's language for one test, put back to the default after it.
struct ScreenLanguage {
    // Changing the language is itself a task, so it is driven through runTask here, ahead of the
    // load that picks the field labels.
    explicit ScreenLanguage(const char* language) {
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
    }
    ~ScreenLanguage() { PlatformLocalizationEngine::resetForTesting(); }
};

// Covers a whole load with every source filled: the two drafts overlap, the schema follows, and
// formulas are worked out for both sets of values.
TEST(LabResultDetailControllerLoad, ReadsBothDraftsThenTheSchemaAndSeedsFinalValues) {
    const ScreenLanguage arabic("ar");
    ResultFixture f;
    const Json preliminary{{"preliminary_values", Json::array({{{"parameter_code", "mass"}, {"value", "2"}, {"unit", "KG"}},
                                                               {{"parameter_code", "note"}, {"value", "cracked"}},
                                                               {{"parameter_code", "load"}, {"value", "1"}}})},
                           {"measurements", {{"load", 30}, {"empty", nullptr}}}};
    // The final draft names only load, so mass has to reach the final values from the preliminary
    // ones. Its outcome is marked manual, which must survive the load instead of being replaced by
    // an evaluation from the rules.
    f.script(preliminary, Json{{"status", "READY_FOR_REVIEW"},
                               {"final_draft_values", Json::array({{{"parameter_code", "load"},
                                                                    {"value", "31"},
                                                                    {"evaluation_source", "manual"},
                                                                    {"evaluation_status", "CRITICAL_HIGH"}}})}});
    // The preliminary answer is held: the final draft must already be asked for.
    auto& held = f.backend.on("GET", kTestPath + "preliminary-draft/").reply(200, envelope(preliminary)).hold();
    auto controller = std::make_unique<LabResultDetailController>(f.inputs());
    bool done = false;
    // The controller and the flag go in as parameters, not captures: a coroutine keeps copies of
    // its parameters in its frame, while this temporary lambda is gone once the statement ends and
    // its captures would dangle at the first resume.
    auto initializing = [](LabResultDetailController* c, bool* finished) -> QCoro::Task<> {
        co_await c->initialize();
        *finished = true;
    }(controller.get(), &done);
    // With the preliminary answer still held, this request can only appear if both drafts are
    // asked for side by side; a load that took them in turn would never send it and the wait would
    // fail.
    ASSERT_TRUE(f.backend.waitForRequestsTo("GET", kTestPath + "final-draft/", 1));
    EXPECT_TRUE(controller->isLoading());
    // The schema must wait for the drafts, so nothing may have been sent for it while one of them
    // is outstanding.
    EXPECT_EQ(f.backend.requestsTo("GET", kTestPath + "runtime-schema/").size(), 0u);
    held.release();
    ASSERT_TRUE(testing::waitUntil([&] { return done; }));

    EXPECT_FALSE(controller->isLoading());
    EXPECT_FALSE(controller->loadFailed());
    EXPECT_EQ(controller->failure(), std::nullopt);
    EXPECT_EQ(controller->status(), LabResultStatus::readyForReview);
    EXPECT_TRUE(controller->hasFinalDraft());
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "load"), "30");  // the measurement wins
    // Calculated as load / mass from the preliminary values, 30 / 2. Had the listed load of 1 won
    // over the measurement, this would be 0.5.
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "strength"), "15.0");
    EXPECT_EQ(labFieldValue(controller->finalValues(), "load"), "31");
    EXPECT_EQ(labFieldValue(controller->finalValues(), "mass"), "2");
    // The same formula over the final values: load 31 from the final draft and mass 2 taken over
    // from the preliminary values, so 31 / 2.
    EXPECT_EQ(labFieldValue(controller->finalValues(), "strength"), "15.5");
    // The draft lists mass, note, load; after the schema is read, load and the calculated strength
    // come ahead of note.
    EXPECT_EQ(controller->orderedFieldCodes(), (QStringList{"mass", "load", "strength", "note"}));
    EXPECT_EQ(labFieldValue(controller->fieldLabels(), "mass"), "Mass");
    EXPECT_EQ(labFieldValue(controller->fieldLabels(), "load"), "الحمل");
    EXPECT_EQ(labFieldValue(controller->fieldLabels(), "strength"), "Strength");
    EXPECT_EQ(controller->fieldUnits().value("mass"), "KG");
    EXPECT_TRUE(controller->isCalculatedField("strength"));
    EXPECT_FALSE(controller->isCalculatedField("mass"));
    EXPECT_EQ(controller->getFormulaExpression("strength"), std::optional<QString>("[load] / [mass]"));
    EXPECT_EQ(controller->getReferenceRange("strength"), std::optional<QString>("10 - 20 MPa"));
    EXPECT_TRUE(controller->isManualOutcome("load"));
    EXPECT_EQ(controller->evaluationOf("load", true), LabEvaluationStatus::criticalHigh);
    // 15.0 lies inside the reference range 10 - 20, so the rules alone give a pass.
    EXPECT_EQ(controller->evaluationOf("strength", false), LabEvaluationStatus::pass);
    EXPECT_EQ(controller->generatedTestCode(), "LT-7");
    // The schema request is identified by tenant and the remaining requests by facility, hence the
    // early continue.
    for (const auto& request : f.backend.requests()) {
        if (request.path.endsWith(QLatin1String("runtime-schema/"))) {
            EXPECT_EQ(request.header("x-tenant-id"), "ten-1");
            continue;
        }
        EXPECT_EQ(request.header("x-facility-id"), "fac-1") << request.path.toStdString();
    }
    // Values came from the draft, so no staged values were asked for.
    EXPECT_TRUE(f.backend.requestsTo("GET", kStagedPath).empty());
}

// A field named in both languages reads in English on an English screen and in
// Arabic otherwise; a field named in one language reads in that one everywhere.
TEST(LabResultDetailControllerLoad, FieldLabelsFollowTheScreensLanguage) {
    struct Row {
        const char* language;
        QString load;
    };
    const Row rows[] = {{"en", QStringLiteral("Load")},
                        {"ar", QStringLiteral("الحمل")},
                        {"ku", QStringLiteral("الحمل")},
                        {"tr", QStringLiteral("الحمل")}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const ScreenLanguage screen(row.language);
        ResultFixture f;
        // Both drafts are empty, so the labels checked below owe nothing to draft entries.
        f.script(Json::object(), Json::object());
        auto controller = f.loaded(f.inputs());
        EXPECT_EQ(labFieldValue(controller->fieldLabels(), "load"), row.load);
        EXPECT_EQ(labFieldValue(controller->fieldLabels(), "mass"), "Mass");
        EXPECT_EQ(labFieldValue(controller->fieldLabels(), "strength"), "Strength");
    }
}

// What a label says (a sum, a total) decides what is calculated: that reading
// is the definition's own, so a result computes alike on every screen.
// What a label says (a sum, a total) decides what is calculated: that reading
// is the definition's own, so a result computes alike on every screen.
TEST(LabResultDetailControllerLoad, TheScreensLanguageNeverChangesWhatIsCalculated) {
    // Builds one schema field; an empty Arabic name stands for a field named in English only.
    const auto field = [](const char* code, const char* nameAr, const char* nameEn, int order) {
        return Json{{"field_code", code}, {"name_ar", nameAr}, {"name_en", nameEn}, {"display_order", order}};
    };
    const Json schema{{"schema",
                       {{"fields", Json::array({field("a", "", "A", 1), field("b", "", "B", 2),
                                                field("weighed", "الكتلة الموزونة", "Total mass", 3),
                                                field("summed", "", "Sum of masses", 4)})},
                        {"formulas", Json::array()},
                        {"reference_rules", Json::array()}}}};
    // Runs the same schema on both screens. "Total mass" would read as a total on the English
    // screen if the shown label decided, and the typed value would then be at risk of being
    // replaced.
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        const ScreenLanguage screen(language);
        ResultFixture f;
        f.script(Json::object(), Json::object(), schema);
        auto controller = f.loaded(f.inputs());
        // Only summed is calculated. The field weighed has an Arabic name that does not read as a
        // total, so it stays an input even where its English label is shown.
        EXPECT_EQ(controller->calculatedCodes(), QStringList{"summed"});
        controller->setPreliminaryValue("a", "2");
        controller->setPreliminaryValue("b", "3");
        controller->setPreliminaryValue("weighed", "7");
        EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "weighed"), "7");
        // The sum takes in the three entered fields, 2 + 3 + 7, including weighed, and is written
        // with two decimals.
        EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "summed"), "12.00");
    }
}

// An empty list of preliminary values counts as no values, which is what makes the load turn to
// the staged ones.
TEST(LabResultDetailControllerLoad, StagedValuesOnlyWhenTheDraftGaveNone) {
    ResultFixture f;
    f.script(Json{{"preliminary_values", Json::array()}}, Json::object(), Json::object());
    f.backend.on("GET", kStagedPath)
        .reply(200, envelope(Json::array({{{"parameter_code", ""}, {"numeric_value", 12}, {"unit_code", "MPA"}},
                                          {{"parameter_code", "mode"}, {"value_type", "TEXT"}, {"text_value", "shear"}},
                                          {{"parameter_code", "blank"}}})));
    auto controller = f.loaded(f.inputs());
    EXPECT_EQ(f.backend.requestsTo("GET", kStagedPath).size(), 1u);
    // An entry with an empty code is filed under PARAM, and its number 12 becomes the text "12.0".
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "PARAM"), "12.0");
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "mode"), "shear");
    // An entry without a value leaves no value behind, yet its code still keeps its place in the
    // field sequence checked below.
    EXPECT_FALSE(controller->preliminaryValues().contains("blank"));
    EXPECT_EQ(controller->fieldUnits().value("PARAM"), "MPA");
    EXPECT_EQ(controller->fieldSequence(), (QStringList{"PARAM", "mode", "blank"}));
    // An empty final draft answer does not count as a draft, but the final values are still filled
    // from the staged ones.
    EXPECT_FALSE(controller->hasFinalDraft());
    EXPECT_EQ(labFieldValue(controller->finalValues(), "PARAM"), "12.0");
}

// Breaks one request at a time and checks whether the load as a whole fails. A 404 for the schema
// or the staged values means there is none and is accepted; a 500 from either is a failure,
// whereas the test detail may fail without consequence.
TEST(LabResultDetailControllerLoad, FailuresPerStep) {
    struct Case {
        const char* name;
        const char* route;  // relative to the test, or "staged"
        int status;
        bool loadFailed;
    };
    const std::vector<Case> cases = {
        {"schema missing is ignored", "runtime-schema/", 404, false},
        {"schema error", "runtime-schema/", 500, true},
        {"staged missing is ignored", "staged", 404, false},
        {"staged error", "staged", 500, true},
        {"preliminary error", "preliminary-draft/", 500, true},
        {"final error", "final-draft/", 503, true},
        {"test detail error is ignored", "", 500, false},
    };
    for (const Case& c : cases) {
        ResultFixture f;
        f.script(Json::object(), Json::object());
        // An empty route leaves the bare test path, which is the test detail request.
        const QString path = QLatin1String(c.route) == QLatin1String("staged") ? kStagedPath : kTestPath + QLatin1String(c.route);
        // Set after script(), so that this one route fails while the others keep their normal
        // answers. The empty drafts scripted above also ensure that the staged values are asked
        // for.
        f.backend.on("GET", path).reply(c.status, failureBody("BROKEN", "Storage offline"));
        auto controller = f.loaded(f.inputs());
        EXPECT_EQ(controller->loadFailed(), c.loadFailed) << c.name;
        EXPECT_EQ(controller->failure().has_value(), c.loadFailed) << c.name;
        if (c.loadFailed) {
            EXPECT_EQ(controller->failure()->messageKey(), "msg_result_load_failed") << c.name;
            EXPECT_EQ(controller->failure()->serverDetail(), std::optional<QString>("Storage offline")) << c.name;
            EXPECT_FALSE(controller->isEditable()) << c.name;
            // After a failed load both setters must be refused: the value stays empty and no
            // autosave is left waiting on the clock, so nothing typed over an unread draft is
            // sent.
            controller->setPreliminaryValue("mass", "5");
            controller->setFinalValue("mass", "5");
            EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "mass"), "") << c.name;
            EXPECT_EQ(f.clock.pendingCalls(), 0) << c.name;
        } else {
            EXPECT_TRUE(controller->isEditable()) << c.name;
        }
    }
}

// First means first to arrive, not first to be asked for: the preliminary answer is delayed so the
// final draft's failure comes in ahead of it, and later failures must not replace that text.
TEST(LabResultDetailControllerLoad, FirstFailureWins) {
    ResultFixture f;
    f.script(Json::object(), Json::object());
    f.backend.on("GET", kTestPath + "preliminary-draft/").reply(500, failureBody("A", "preliminary broke")).delay(150);
    f.backend.on("GET", kTestPath + "final-draft/").reply(500, failureBody("B", "final broke"));
    f.backend.on("GET", kTestPath + "runtime-schema/").reply(500, failureBody("C", "schema broke"));
    auto controller = f.loaded(f.inputs());
    ASSERT_TRUE(controller->failure());
    EXPECT_EQ(controller->failure()->serverDetail(), std::optional<QString>("final broke"));
}

TEST(LabResultDetailControllerLoad, WithoutTestIdOnlyStagedValuesAndTheFallbackField) {
    ResultFixture f;
    f.backend.on("GET", kStagedPath).reply(404, failureBody("NOT_FOUND", "none"));
    // An empty test id leaves nothing to ask the test routes for, so the staged values are the
    // only request, and their 404 is not a failure.
    LabResultControllerInputs in = f.inputs(LabResultStatus::draft, QString());
    in.testDisplayName = QStringLiteral("Water absorption [%]");
    auto controller = f.loaded(std::move(in));
    EXPECT_EQ(f.paths(), (QStringList{"GET " + kStagedPath}));
    // With no schema and no values, one field named result is created so there is something to
    // fill in. Its label is the test's display name with the bracketed unit removed.
    EXPECT_EQ(controller->orderedFieldCodes(), (QStringList{"result"}));
    EXPECT_EQ(labFieldValue(controller->fieldLabels(), "result"), "Water absorption");
    EXPECT_TRUE(controller->finalValues().contains("result"));
    EXPECT_EQ(controller->failure(), std::nullopt);
}

TEST(LabResultDetailControllerLoad, StatusTextsOfTheFinalDraft) {
    // Where both keys are present result_status wins over status, so APPROVED beats SUCCESS. An
    // unknown text falls back to draft.
    const std::vector<std::pair<Json, LabResultStatus::Value>> cases = {
        {Json{{"status", "SUCCESS"}}, LabResultStatus::verified},
        {Json{{"status", "READY_FOR_REVIEW"}}, LabResultStatus::readyForReview},
        {Json{{"result_status", "APPROVED"}, {"status", "SUCCESS"}}, LabResultStatus::approved},
        {Json{{"result_status", "SOMETHING"}}, LabResultStatus::draft},
        {Json::object(), LabResultStatus::verified},
    };
    for (const auto& [answer, expected] : cases) {
        ResultFixture f;
        f.script(Json::object(), answer);
        // Starting from verified separates the last two rows: an answer without a status keeps the
        // verified it started with, while an unknown text moves it to draft.
        auto controller = f.loaded(f.inputs(LabResultStatus::verified));
        EXPECT_EQ(controller->status(), expected) << answer.dump();
    }
}

}  // namespace
}  // namespace nuvra::lab

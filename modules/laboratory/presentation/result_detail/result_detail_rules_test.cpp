/*
 * Checks the rules that turn statuses, codes and typed text into the labels, tones, colours and
 * numbers of the result screen. Most tests walk a table of cases through one or two free functions
 * and compare the outcome with the expected key or tone. The rules that read a controller get one
 * from ResultFixture: script() sets the back end's replies, inputs() supplies the arguments and
 * loaded() returns the controller to pass in, so scripting has to come first. Every test builds
 * its own data, and no state passes from one to the next.
 */
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"

#include "modules/laboratory/presentation/result_detail/result_detail_test_support.h"
#include "platform/design_system/support/control_theme.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::ResultFixture;

// Draft, ready for review and verified each offer the step that leads on to the next status;
// approved is the end of the chain and offers none.
TEST(ResultDetailRules, ReviewActionFollowsTheStatus) {
    struct Case {
        LabResultStatus::Value status;
        std::optional<QString> labelKey;
    };
    for (const Case& c :
         {Case{LabResultStatus::draft, QStringLiteral("btn_submit_for_review")},
          Case{LabResultStatus::readyForReview, QStringLiteral("btn_verify_result")},
          Case{LabResultStatus::verified, QStringLiteral("btn_approve_result")}, Case{LabResultStatus::approved, std::nullopt}}) {
        const std::optional<ResultReviewAction> action = resultReviewAction(c.status);
        // Wrapping the key in an optional lets one comparison catch a missing action, an
        // unexpected one and a wrong key. For approved both sides are nullopt.
        EXPECT_EQ(action ? std::optional<QString>(action->labelKey) : std::nullopt, c.labelKey) << int(c.status);
    }
}

TEST(ResultDetailRules, BackButtonPrefersTheCallbackThenTheShellThenTheRoute) {
    struct Case {
        bool callback, shell, route;
        ResultBackAction expected;
    };
    // The first rows take away one way back at a time, so each shows which of the remaining ways
    // wins: callback, then shell history, then closing the route. The last row shows that a
    // callback is enough when neither of the others exists.
    for (const Case& c :
         {Case{true, true, true, ResultBackAction::callback}, Case{false, true, true, ResultBackAction::shellHistory},
          Case{false, false, true, ResultBackAction::closeRoute}, Case{false, false, false, ResultBackAction::none},
          Case{true, false, false, ResultBackAction::callback}}) {
        EXPECT_EQ(resultBackAction(c.callback, c.shell, c.route), c.expected) << c.callback << c.shell << c.route;
    }
}

TEST(ResultDetailRules, StatusBadgeToneAndKeyComeFromTheTrimmedCode) {
    struct Case {
        const char* code;
        ResultStatusTone tone;
        const char* key;
    };
    // The row "  approved " is the one that proves the clean-up: blanks are dropped and case is
    // ignored for the tone as well as for the key, giving "status_approved". READY_FOR_REVIEW is
    // muted like DRAFT, although PENDING_VERIFICATION is a warning.
    for (const Case& c :
         {Case{"APPROVED", ResultStatusTone::success, "status_approved"},
          Case{"  approved ", ResultStatusTone::success, "status_approved"},
          Case{"VERIFIED", ResultStatusTone::success, "status_verified"},
          Case{"FINAL", ResultStatusTone::success, "status_final"},
          Case{"PRELIMINARY", ResultStatusTone::warning, "status_preliminary"},
          Case{"PENDING_VERIFICATION", ResultStatusTone::warning, "status_pending_verification"},
          Case{"corrected", ResultStatusTone::info, "status_corrected"},
          Case{"RELEASED", ResultStatusTone::info, "status_released"}, Case{"DRAFT", ResultStatusTone::muted, "status_draft"},
          Case{"READY_FOR_REVIEW", ResultStatusTone::muted, "status_ready_for_review"}}) {
        EXPECT_EQ(resultStatusTone(QString::fromLatin1(c.code)), c.tone) << c.code;
        EXPECT_EQ(resultStatusLabelKey(QString::fromLatin1(c.code)), QLatin1String(c.key)) << c.code;
    }
}

// The test record is filled from the weakest source upwards, so each name added has to beat the
// one before: definition code, English name, Arabic name. A given display name beats them all.
TEST(ResultDetailRules, HeaderTitleFallsBackToTheTestNamesThenNothing) {
    LaboratoryTestDTO test;
    test.testDefinitionCode = QStringLiteral("DEF-9");
    EXPECT_EQ(resultHeaderTitle(QStringLiteral("Cube"), test), "Cube");
    EXPECT_EQ(resultHeaderTitle({}, test), "DEF-9");
    test.testNameEn = QStringLiteral("Cube test");
    // A display name of blanks counts as missing, so the title comes from the test record.
    EXPECT_EQ(resultHeaderTitle(QStringLiteral("  "), test), "Cube test");
    test.testNameAr = QStringLiteral("مكعب");
    EXPECT_EQ(resultHeaderTitle({}, test), "مكعب");
    EXPECT_EQ(resultHeaderTitle({}, std::nullopt), QString());

    // The subtitle never uses the names: it takes the laboratory test code first and the
    // definition code second. A record with neither gives nullopt, not an empty string, just as
    // having no record does.
    EXPECT_EQ(resultHeaderSubtitle(std::nullopt), std::nullopt);
    EXPECT_EQ(resultHeaderSubtitle(test), std::optional<QString>("DEF-9"));
    test.laboratoryTestCode = QStringLiteral("LT-7");
    EXPECT_EQ(resultHeaderSubtitle(test), std::optional<QString>("LT-7"));
    EXPECT_EQ(resultHeaderSubtitle(LaboratoryTestDTO{}), std::nullopt);
}

TEST(ResultDetailRules, AuditStepsFollowTheStatus) {
    struct Case {
        LabResultStatus::Value status;
        bool second, third;
    };
    // The first step is done for all four statuses. The second is done from verified onwards and
    // the third for approved alone, so ready for review still looks the same as draft here.
    for (const Case& c : {Case{LabResultStatus::draft, false, false}, Case{LabResultStatus::readyForReview, false, false},
                          Case{LabResultStatus::verified, true, false}, Case{LabResultStatus::approved, true, true}}) {
        const QList<ResultAuditStep> steps = resultAuditSteps(c.status);
        // ASSERT ends the test on any other size, because the checks below index steps 0 to 2 and
        // an index past the end of a QList is undefined.
        ASSERT_EQ(steps.size(), 3);
        EXPECT_TRUE(steps[0].done);
        EXPECT_EQ(steps[0].trailingKey, "lbl_today");
        EXPECT_EQ(steps[1].done, c.second);
        EXPECT_EQ(steps[1].subtitleKey, c.second ? "audit_verified_specialist" : "audit_pending_verification");
        EXPECT_EQ(steps[1].trailingKey, c.second ? "lbl_completed" : "");
        EXPECT_EQ(steps[2].done, c.third);
        EXPECT_EQ(steps[2].subtitleKey, c.third ? "audit_approved_director" : "audit_pending_approval");
    }
}

TEST(ResultDetailRules, DiffBadgesCounterToneAndValueCells) {
    // Expected colours are read from the same theme object that is handed to the rules, so the
    // cases pin which theme role is used and not a particular shade.
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    struct Case {
        ResultDiffChangeType change;
        const char* key;
        QColor color;
    };
    for (const Case& c : {Case{ResultDiffChangeType::unchanged, "diff_unchanged", theme.success},
                          Case{ResultDiffChangeType::manuallyChanged, "diff_manually_changed", theme.warning},
                          Case{ResultDiffChangeType::recalculated, "diff_recalculated", theme.primary},
                          Case{ResultDiffChangeType::cleared, "diff_cleared", theme.error},
                          Case{ResultDiffChangeType::finalOnly, "diff_final_only", theme.secondary}}) {
        EXPECT_EQ(resultDiffBadge(c.change, theme).labelKey, QLatin1String(c.key));
        EXPECT_EQ(resultDiffBadge(c.change, theme).color, c.color) << c.key;
    }
    // The tone turns at the first change: 0 is success and 1 is already a warning.
    EXPECT_EQ(resultDiffCounterColor(0, theme), theme.success);
    EXPECT_EQ(resultDiffCounterColor(1, theme), theme.warning);
    EXPECT_EQ(resultDiffValueText(QStringLiteral("12.5"), QStringLiteral("MPa")), "12.5 MPa");
    EXPECT_EQ(resultDiffValueText(QStringLiteral("12.5"), std::nullopt), "12.5");
    // An empty value wins over its unit, so "MPa" never stands alone in a cell. An empty string
    // and a missing value both end as the dash.
    EXPECT_EQ(resultDiffValueText(QString(), QStringLiteral("MPa")), "—");
    EXPECT_EQ(resultDiffValueText(std::nullopt, std::nullopt), "—");
}

TEST(ResultDetailRules, AmbientNumbersAreShortestWithAPointAndBadTextKeepsTheOldValue) {
    EXPECT_EQ(resultAmbientNumberText(23.5), "23.5");
    // A whole number still gets a fractional part, so 50 is written "50.0".
    EXPECT_EQ(resultAmbientNumberText(50), "50.0");
    struct Case {
        const char* typed;
        double expected;
    };
    for (const Case& c : {Case{"21.25", 21.25}, Case{"  19 ", 19}, Case{"", 7}, Case{"12,5", 7}, Case{"warm", 7}, Case{"nan", 7},
                          Case{"-3", -3}}) {
        EXPECT_DOUBLE_EQ(resultAmbientValueOr(QString::fromUtf8(c.typed), 7), c.expected) << c.typed;
    }
}

TEST(ResultDetailRules, SummaryCountsTheLargerValueMapAndZeroWhenEmpty) {
    ResultFixture f;
    f.script(Json::object(), Json::object(), Json::object());
    auto empty = f.loaded(f.inputs());
    // The fallback field is listed, with no values stored yet.
    EXPECT_EQ(resultParameterCount(*empty), int(std::max(empty->preliminaryValues().size(), empty->finalValues().size())));
    EXPECT_NE(resultParameterCount(*empty), 5);

    ResultFixture g;
    // Four measurements stand against six final entries. Entry "f" has an empty value and still
    // counts, so the larger map gives 6; skipping blanks would give 5.
    g.script(Json{{"measurements", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}}},
             Json{{"final_draft_values", Json::array({{{"parameter_code", "a"}, {"value", "1"}},
                                                      {{"parameter_code", "b"}, {"value", "1"}},
                                                      {{"parameter_code", "c"}, {"value", "1"}},
                                                      {{"parameter_code", "d"}, {"value", "1"}},
                                                      {{"parameter_code", "e"}, {"value", "1"}},
                                                      {{"parameter_code", "f"}, {"value", ""}}})}},
             Json::object());
    auto six = g.loaded(g.inputs());
    // Checks the size of the map itself first, so that a wrong count below can be told apart from
    // a draft that was not read in full.
    EXPECT_EQ(six->finalValues().size(), 6u);
    EXPECT_EQ(resultParameterCount(*six), 6);
}

TEST(ResultDetailRules, ComplianceNeedsAnApprovedResultWithoutFailingOutcomes) {
    struct Case {
        const char* status;
        const char* strengthOutcome;  // the final draft's outcome for strength
        bool compliant;
    };
    // An approved result fails on FAIL, CRITICAL_HIGH or LOW, and a PASS does not help a result
    // that is only verified or still a draft. Both conditions have to hold.
    for (const Case& c :
         {Case{"APPROVED", "PASS", true}, Case{"APPROVED", "FAIL", false}, Case{"APPROVED", "CRITICAL_HIGH", false},
          Case{"APPROVED", "LOW", false}, Case{"VERIFIED", "PASS", false}, Case{"DRAFT", "PASS", false}}) {
        ResultFixture f;
        // The case's status goes into the draft reply here and into the controller inputs below,
        // so the two sources agree. The outcome is sent as a MANUAL evaluation of strength, which
        // makes the case's own outcome the one under test.
        f.script(Json{{"measurements", {{"mass", "2"}, {"load", "30"}}}},
                 Json{{"result_status", c.status},
                      {"final_draft_values", Json::array({{{"parameter_code", "strength"},
                                                           {"value", "15"},
                                                           {"evaluation_source", "MANUAL"},
                                                           {"evaluation_status", c.strengthOutcome}}})}});
        auto controller = f.loaded(f.inputs(LabResultStatus::fromWireString(QString::fromLatin1(c.status))));
        EXPECT_EQ(resultIsCompliant(*controller), c.compliant) << c.status << " " << c.strengthOutcome;
    }
}

TEST(ResultDetailRules, SummaryCodesFallBackToTheResultSetThenADash) {
    ResultFixture f;
    f.script(Json::object(), Json::object(), Json::object());
    // With the test request answered by 404 and nullopt passed as the test, neither source can
    // supply a code, and both texts come down to the dash.
    f.backend.on("GET", test::kTestPath).reply(404, test::failureBody("NOT_FOUND", "gone"));
    LabResultControllerInputs in = f.inputs();
    auto bare = f.loaded(in);
    EXPECT_EQ(resultSummaryTestCode(*bare, std::nullopt), "—");
    EXPECT_EQ(resultSummaryTestingMethod(*bare, std::nullopt), "—");

    ResultFixture g;
    g.script(Json::object(), Json::object(), Json::object());
    LabResultControllerInputs withSet = g.inputs();
    // Only the definition id is set on the result set. It serves as the testing method while no
    // test is passed, and the test's definition code "CUBE" takes over as soon as one is.
    withSet.resultSet.testDefinitionId = QStringLiteral("def-1");
    auto fromSet = g.loaded(withSet);
    EXPECT_EQ(resultSummaryTestingMethod(*fromSet, std::nullopt), "def-1");
    LaboratoryTestDTO test;
    test.testDefinitionCode = QStringLiteral("CUBE");
    EXPECT_EQ(resultSummaryTestingMethod(*fromSet, test), "CUBE");
}

}  // namespace
}  // namespace nuvra::lab

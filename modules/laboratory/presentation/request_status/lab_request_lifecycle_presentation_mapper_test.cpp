/*
 * Pins the stage list and the operational status that the lifecycle mapper derives from a
 * request's intake status, processing status and tests. Small builders make a request from just
 * those inputs, and a helper reduces the resolved stages to their states. One table runs both
 * mapper functions on the same request, because the two answers do not always move together. A
 * second test fixes the stage codes, one label key and the debug text of a state.
 */
#include "modules/laboratory/presentation/request_status/lab_request_lifecycle_presentation_mapper.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using S = LabLifecycleStageState;

LaboratoryTestDTO testIn(LabTestStatus::Value status, QStringList barcodes = {}) {
    LaboratoryTestDTO test;
    test.status = status;
    test.sampleBarcodes = std::move(barcodes);
    return test;
}

// Fields not set here keep the DTO's defaults, so a case depends on the two statuses and the tests
// alone.
LaboratoryRequestDTO request(const char* intake, const char* processing, std::vector<LaboratoryTestDTO> tests = {}) {
    LaboratoryRequestDTO r;
    r.intakeStatus = QString::fromLatin1(intake);
    r.processingStatus = QString::fromLatin1(processing);
    r.tests = std::move(tests);
    return r;
}

// Keeps the order and the length of the stage list, so a comparison also fails on a missing or
// extra stage.
std::vector<S> statesOf(const LaboratoryRequestDTO& r) {
    std::vector<S> states;
    for (const auto& stage : LabRequestLifecyclePresentationMapper::resolve(r)) states.push_back(stage.state);
    return states;
}

TEST(LabRequestLifecycleTest, StagesAndOperationalStatus) {
    struct Case {
        const char* name;
        LaboratoryRequestDTO request;
        std::vector<S> states;
        const char* operational;
    };
    // A barcode on a waiting test is enough to complete the approval and samples stages, even with
    // PENDING_APPROVAL and NOT_RECEIVED, while the operational status stays SUBMITTED. Tests that
    // are all cancelled count as finished and complete all five stages. A failed stage ends the
    // list: a rejected intake gives two states, and cancelled processing gives three, because the
    // approval before it had completed.
    const Case cases[] = {
        {"pending",
         request("PENDING_APPROVAL", "NOT_RECEIVED"),
         {S::completed, S::active, S::pending, S::pending, S::pending},
         "SUBMITTED"},
        {"draft", request("DRAFT", "NOT_RECEIVED"), {S::completed, S::pending, S::pending, S::pending, S::pending}, "DRAFT"},
        {"awaiting",
         request("APPROVED", "NOT_RECEIVED"),
         {S::completed, S::completed, S::active, S::pending, S::pending},
         "AWAITING_SAMPLES"},
        {"received",
         request("APPROVED", "RECEIVED"),
         {S::completed, S::completed, S::completed, S::pending, S::pending},
         "SAMPLES_RECEIVED"},
        {"testing",
         request("APPROVED", "IN_PROGRESS"),
         {S::completed, S::completed, S::completed, S::active, S::active},
         "IN_TESTING"},
        {"reported",
         request("APPROVED", "REPORT_ISSUED"),
         {S::completed, S::completed, S::completed, S::completed, S::completed},
         "COMPLETED"},
        {"barcode evidence",
         request("PENDING_APPROVAL", "NOT_RECEIVED", {testIn(LabTestStatus::waitingSample, {"B1"})}),
         {S::completed, S::completed, S::completed, S::pending, S::pending},
         "SUBMITTED"},
        {"all cancelled",
         request("APPROVED", "NOT_RECEIVED", {testIn(LabTestStatus::cancelled), testIn(LabTestStatus::cancelled)}),
         {S::completed, S::completed, S::completed, S::completed, S::completed},
         "COMPLETED"},
        {"rejected lower case", request("rejected", "NOT_RECEIVED"), {S::completed, S::terminalFailed}, "REJECTED"},
        {"cancelled", request("CANCELLED", "NOT_RECEIVED"), {S::completed, S::terminalFailed}, "CANCELLED"},
        {"processing cancelled", request("APPROVED", "CANCELLED"), {S::completed, S::completed, S::terminalFailed}, "APPROVED"},
        {"unnamed status",
         request("PENDING_ORGANIZATION_APPROVAL", "NOT_RECEIVED"),
         {S::completed, S::pending, S::pending, S::pending, S::pending},
         "AWAITING_SAMPLES"},
    };
    // Both checks are non-fatal and print the case name, so one failing row does not hide the rows
    // after it.
    for (const Case& c : cases) {
        EXPECT_EQ(statesOf(c.request), c.states) << c.name;
        EXPECT_EQ(LabRequestLifecyclePresentationMapper::resolveOperationalStatus(c.request), QLatin1String(c.operational))
            << c.name;
    }
}

TEST(LabRequestLifecycleTest, StageCodesAndDebugText) {
    const auto stages = LabRequestLifecyclePresentationMapper::resolve(request("APPROVED", "NOT_RECEIVED"));
    QStringList codes;
    for (const auto& stage : stages) codes << stage.code;
    EXPECT_EQ(codes, (QStringList{"STAGE_SUBMITTED", "STAGE_APPROVED", "STAGE_SAMPLES", "STAGE_TESTING", "STAGE_COMPLETED"}));
    EXPECT_EQ(stages[2].labelKey, QStringLiteral("stage_samples_received"));
    // The rejection comes from the intake status alone, so an empty processing status does not
    // matter. The failed stage is the last one, which is why back() finds it.
    const auto rejected = LabRequestLifecyclePresentationMapper::resolve(request("REJECTED", ""));
    EXPECT_EQ(rejected.back().code, QStringLiteral("STAGE_REJECTED"));
    EXPECT_EQ(toString(S::terminalFailed), QStringLiteral("LabLifecycleStageState.terminalFailed"));
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Prepares the cube test in three steps: scriptCube() sets the replies, screenInputs() carries the
 * fixture's controller inputs over to the screen, and openScreen() shows it and waits for the
 * load. Script first, because that load needs its replies.
 */
#pragma once

// The result screen and its panels over a controller on the scripted test back end.

#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/results/lab_result_detail_test_support.h"

#include <QApplication>

#include <memory>

namespace nuvra::lab::test {

inline const QString kFinalPath = kTestPath + QStringLiteral("final-draft/");
inline const QString kPreliminaryPath = kTestPath + QStringLiteral("preliminary-draft/");

// Mass 2 and load 30 entered; with `withFinal` a final draft holding them.
inline void scriptCube(ResultFixture& f, const char* status = "DRAFT", bool withFinal = true) {
    // The status is sent even without values; such a reply leaves the controller without a final
    // draft.
    Json final{{"result_status", status}};
    if (withFinal) {
        final["final_draft_values"] =
            Json::array({{{"parameter_code", "mass"}, {"value", "2"}}, {{"parameter_code", "load"}, {"value", "30"}}});
    }
    // Strength is not sent, since it is calculated as load by mass: 30 / 2 = 15.
    f.script(Json{{"measurements", {{"mass", "2"}, {"load", "30"}}}}, final);
}

inline LabResultDetailScreenInputs screenInputs(ResultFixture& f, LabResultStatus::Value status = LabResultStatus::draft) {
    LabResultControllerInputs in = f.inputs(status);
    LabResultDetailScreenInputs screen;
    screen.resultSet = in.resultSet;
    screen.testUuid = in.testId;
    screen.testDisplayName = QStringLiteral("Cube test");
    screen.testRepository = in.testRepository;
    screen.resultRepository = in.resultRepository;
    screen.tenantId = in.tenantId;
    screen.currentUserId = in.currentUserId;
    screen.facilityId = in.facilityId;
    return screen;
}

// A shown screen whose first load has finished.
inline std::unique_ptr<LabResultDetailScreen> openScreen(LabResultDetailScreenInputs inputs, QSize size = {1300, 900}) {
    auto screen = std::make_unique<LabResultDetailScreen>(std::move(inputs));
    screen->resize(size);
    screen->show();
    // The controller's flag and the screen's loading view are separate states, so both must have
    // cleared.
    testing::waitUntil([&] { return !screen->controller().isLoading() && !screen->isShowingLoading(); });
    // Lets pending layout events run before a test reads geometry.
    QApplication::processEvents();
    return screen;
}

}  // namespace nuvra::lab::test

/*
 * Puts a real workspace, studio and binding controller on top of a scripted canvas and back end,
 * with a clock that moves only when told to. Building the rig brings the studio to readiness and
 * then starts logging, so the log begins empty. Tests call the workspace, hold or release answers,
 * and compare the logged lines.
 */
#pragma once

#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"

#include <chrono>
#include <memory>

// A workspace over a studio controller on a scripted canvas, a binding
// controller on the same bridge, and a scripted loopback back end. `log`
// holds one line per notification of the workspace.
namespace nuvra::reporting {

// Prints view<previous view, mode<mode before preview, then " moving" and " busy" if set, report
// id, revision, hash and " saved" if there is a snapshot; "-" stands for none. A state saving
// report r5 at revision 2 gives "editor<- design<- busy r5 r2 h2 saved". Fullscreen, the side pane
// and the opened-builder flag are not shown.
inline QString workspaceLine(const DocumentStudioWorkspaceState& s) {
    const auto name = [](const QString& text) { return text.section(QLatin1Char('.'), 1); };
    return QStringLiteral("%1<%2 %3<%4%5%6 %7 r%8 %9%10")
        .arg(name(toString(s.view)), s.previousView ? name(toString(*s.previousView)) : QStringLiteral("-"),
             name(toString(s.authoringMode)), s.modeBeforePreview ? name(toString(*s.modeBeforePreview)) : QStringLiteral("-"),
             s.isModeTransitioning ? QStringLiteral(" moving") : QString(), s.isBusy ? QStringLiteral(" busy") : QString(),
             s.reportUuid.value_or(QStringLiteral("-")), QString::number(s.revision),
             s.definitionHash.isEmpty() ? QStringLiteral("-") : s.definitionHash,
             s.lastSavedSnapshot ? QStringLiteral(" saved") : QString());
}

struct WorkspaceRig {
    // The catalogue reply is in place before anything can ask for it, and the canvas announces
    // itself before the wait for readiness. The log is connected last, so nothing from
    // construction appears in it.
    explicit WorkspaceRig(bool canEdit = true, std::optional<QString> reportUuid = QStringLiteral("r1"))
        : studio(canEdit, clock) {
        catalogue->reply(200, catalogueReply());
        canvas.announceReady();
        runTask(studio.waitUntilReady());
        workspace = std::make_unique<DocumentStudioWorkspaceController>(
            binding, studio, QStringLiteral("fac-7"), std::move(reportUuid), repository, QStringLiteral("tenant-1"));
        QObject::connect(workspace.get(), &DocumentStudioWorkspaceController::changed,
                         [this] { log.append(workspaceLine(workspace->state())); });
    }

    // Leaves the binding controller needing repair.
    void breakBindings() {
        binding.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        runTask(binding.loadCatalogue());
        // Both knobs are set for this one insert and put back right after, so later canvas calls
        // behave normally while the binding controller stays in need of repair.
        canvas.knobs().verifiedKind = QStringLiteral("CHART");
        canvas.knobs().keepRemovedObjects = true;
        (void)outcomeOf(binding.insertScalarBinding(BindingControllerRig::scalar("q1")));
        canvas.knobs().verifiedKind.reset();
        canvas.knobs().keepRemovedObjects = false;
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(binding.isRepairRequired());
        ASSERT_EQ(binding.repairReason(), QStringLiteral("DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR"));
    }

    // A preview step that waits for a canvas answer `delay` away on the clock.
    DocumentStudioWorkspaceController::PreviewStep step(bool succeed) {
        // Refers to the rig, so the rig must outlive the step. The failure is thrown after the
        // canvas has answered, that is, in the middle of the transition.
        return [this, succeed]() -> QCoro::Task<> {
            co_await studio.printDocument();
            if (!succeed) throw StateError(QStringLiteral("PREVIEW_STEP_FAILED"));
        };
    }
    void holdSteps() { canvas.answer(QStringLiteral("print"), Json::object(), std::chrono::seconds(1)); }
    // Advances by the same second that holdSteps sets as the delay, so the two must change
    // together. The rounds of event handling let the waiting coroutines run on.
    void releaseSteps() {
        clock.advance(std::chrono::seconds(1));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    static PlatformApiClient startedClient(nuvra::testing::TestBackend& on) { return BindingControllerRig::startedClient(on); }

    // Members are built in this order: the canvas needs the studio's bridge, the catalogue route
    // and the repository need the back end, and the binding controller needs the service.
    ManualClock clock;
    documents::DocumentStudioController studio;
    nuvra::testing::ScriptedCanvas canvas{studio.bridge(), clock};
    nuvra::testing::TestBackend backend;
    nuvra::testing::Route* catalogue = &backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/"));
    StatisticalReportRepository repository{startedClient(backend)};
    DocumentStudioCatalogueSessionCache cache;
    DocumentStudioAuthoringCatalogueService service{repository, cache, [] { return QStringLiteral("user-1"); }};
    DocumentDataBindingController binding{studio.bridge(), service};
    std::unique_ptr<DocumentStudioWorkspaceController> workspace;
    QStringList log;
};

}  // namespace nuvra::reporting

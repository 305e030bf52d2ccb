/*
 * Plays out a save conflict between two complete studios that share one repository, from the
 * canvas up to the save coordinator. Each studio loads the same template on construction, so both
 * start from one revision, and whichever saves second sends an outdated one. Edits are made by
 * changing what the scripted canvas returns as its next snapshot. The toasts and dialog titles
 * collected on the way show which path the coordinator took, and reading back from the repository
 * shows what was stored.
 */
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/presentation/document_studio_save_coordinator.h"
#include "platform/reporting/repositories/stand_in_repository_fixture.h"
#include "testing/demo_account_ids.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting {
namespace {

using nuvra::testing::runTask;

const QString& kMonthly = nuvra::testing::demo_ids::monthlyReportTemplate;

// One studio on a scripted canvas over the stand-in: its workspace and its
// save coordinator, whose save dialog answers `copyName`.
struct StandInStudio {
    // The order matters: the canvas announces itself before the wait for readiness, the workspace
    // exists before the coordinator that refers to it, and the load comes last, giving the
    // workspace its revision and edit() a document to build on.
    StandInStudio(StatisticalReportRepository& repository, const ReportingScope& scope)
        : service(repository, cache, [] { return QStringLiteral("lab-admin"); }) {
        canvas.announceReady();
        runTask(studio.waitUntilReady());
        workspace = std::make_unique<DocumentStudioWorkspaceController>(binding, studio, scope.facilityId, kMonthly, repository,
                                                                        scope.tenantId);
        coordinator = std::make_unique<DocumentStudioSaveCoordinator>(
            studio, binding, *workspace,
            [this](QString title) -> QCoro::Task<std::optional<std::pair<QString, QString>>> {
                // Answers at once, so a save that asks for a name does not wait. copyName is read
                // when the dialog opens, so a test may change it beforehand.
                asked << title;
                co_return std::make_pair(copyName, QString());
            },
            [this](const QString& key, StudioToast) { toasts << key; }, clock);
        runTask(workspace->loadAsset(kMonthly));
    }

    // An edit on the canvas: its next snapshot is the document it was loaded with, one paragraph longer.
    void edit(const QString& paragraph) {
        // Starts from the last document loaded into the canvas, not from the last snapshot. Two
        // edits without a load between them do not add up: the second replaces the first.
        Json document = canvas.payloadsOf(QStringLiteral("load")).back();
        document["editor"]["value"]["main"].push_back({{"value", toStdString(paragraph)}});
        canvas.answer(QStringLiteral("snapshot"), document);
        canvas.raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
        // Runs the event loop for 60 ms of real time so that the dirty event can be handled before
        // edit() returns.
        QEventLoop settle;
        QTimer::singleShot(60, &settle, &QEventLoop::quit);
        settle.exec();
    }

    // Members are built in this order and destroyed in reverse. The canvas needs the studio's
    // bridge, the binding needs the service, and the coordinator goes before the workspace it
    // refers to.
    ManualClock clock;
    documents::DocumentStudioController studio{true, clock};
    nuvra::testing::ScriptedCanvas canvas{studio.bridge(), clock};
    DocumentStudioCatalogueSessionCache cache;
    DocumentStudioAuthoringCatalogueService service;
    DocumentDataBindingController binding{studio.bridge(), service};
    std::unique_ptr<DocumentStudioWorkspaceController> workspace;
    std::unique_ptr<DocumentStudioSaveCoordinator> coordinator;
    QString copyName = QStringLiteral("Monthly, my edits");
    QStringList asked;
    QStringList toasts;
};

class SaveConflictAgainstStandIn : public StandInRepositoryTest {
protected:
    SaveConflictAgainstStandIn() : StandInRepositoryTest(QStringLiteral("lab.admin@demo.nuvra.local")) {}
};

// Two studios on the demo template; the second saves after the first: it
// keeps its edits as a named copy, reloads the first one's save, and its
// next save succeeds on top of it.
TEST_F(SaveConflictAgainstStandIn, TheSecondStudioReloadsKeepingItsEditsAsACopyAndThenSaves) {
    StandInStudio first(*repository, scope);
    StandInStudio second(*repository, scope);
    // Later checks count from this number, so the test does not depend on which revision the
    // template has at the start.
    const qint64 loaded = first.workspace->state().revision;
    ASSERT_EQ(second.workspace->state().revision, loaded);

    first.edit(QStringLiteral("First studio's paragraph"));
    runTask(first.coordinator->saveCanonicalSnapshot());
    ASSERT_EQ(first.toasts, QStringList{"report_saved"});

    // This studio still holds the loaded revision while the repository is one ahead, so its save
    // meets the conflict.
    second.edit(QStringLiteral("Second studio's paragraph"));
    runTask(second.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(second.toasts, (QStringList{"report_changed_conflict", "conflict_reloaded"}));
    EXPECT_EQ(second.asked, QStringList{"conflict_copy_dialog_title"});
    // The copy is made on the side: the studio stays on the shared template and does not switch to
    // the new one.
    EXPECT_EQ(second.workspace->state().reportUuid, kMonthly);
    EXPECT_EQ(second.workspace->state().revision, loaded + 1) << "the first studio's save is reloaded";
    EXPECT_NE(second.canvas.payloadsOf(QStringLiteral("load")).back().dump().find("First studio's paragraph"), std::string::npos);

    // The document reloaded after the conflict is the base of this edit, so the save builds on the
    // first studio's paragraph and expects revision loaded + 1.
    second.edit(QStringLiteral("Second studio's paragraph, again"));
    runTask(second.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(second.toasts.last(), QStringLiteral("report_saved"));
    const DocumentStudioAsset stored = runTask(repository->fetchDocumentStudioAsset(scope, kMonthly));
    EXPECT_EQ(stored.revision, loaded + 2);
    EXPECT_NE(stored.definition.dump().find("Second studio's paragraph, again"), std::string::npos);

    // The edits lost to the conflict are a template of their own, under the name given.
    std::optional<DocumentStudioAsset> copy;
    // The copy's id is not known here, so it is looked up by its English name and then fetched by
    // id for its definition.
    for (const DocumentStudioAsset& asset : runTask(repository->listDocumentStudioAssets(scope)))
        if (asset.name.value(QStringLiteral("en")) == second.copyName) copy = asset;
    ASSERT_TRUE(copy.has_value()) << "the copy is in the library";
    const DocumentStudioAsset kept = runTask(repository->fetchDocumentStudioAsset(scope, copy->reportUuid));
    EXPECT_NE(kept.definition.dump().find("Second studio's paragraph"), std::string::npos);
    // The copy was taken from the second studio's own document, before the reload, so the first
    // studio's paragraph must not be in it.
    EXPECT_EQ(kept.definition.dump().find("First studio's paragraph"), std::string::npos);
}

}  // namespace
}  // namespace nuvra::reporting

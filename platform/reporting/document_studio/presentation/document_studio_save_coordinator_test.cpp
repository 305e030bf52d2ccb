/*
 * Checks how the save coordinator turns manual saves, autosave ticks and studio actions into
 * server requests, dialogs and toasts. A test scripts the backend's replies, raises a dirty event
 * from the canvas, then runs a coordinator task to its end or moves a hand-driven clock by the
 * autosave interval. Results are read from the recorded requests, the toast and dialog lists that
 * the rig's callbacks fill, and the workspace and studio state. Replies must be scripted before
 * the request that uses them, and real time must pass after a clock step before its effects show.
 */
#include "platform/reporting/document_studio/presentation/document_studio_save_coordinator.h"
#include "platform/reporting/document_studio/presentation/workspace_test_rig.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

using nuvra::testing::ScriptedResponse;

const QString kCoordinatorCollection = QStringLiteral("/api/v1/reporting/document-studio/");
const QString kCoordinatorAsset = QStringLiteral("/api/v1/reporting/document-studio/r1/");

// Builds the reply to an accepted update. Its fields sit under "data", while the create and fetch
// replies in these tests are flat.
Json mutation(int revision) { return Json{{"data", {{"revision", revision}, {"definitionHash", "h"}}}}; }

// A coordinator on the workspace rig; `toasts` reads "key:kind", `asked`
// the dialog titles. The dialog answers `answer`, after the canvas's "print"
// reply so a held print keeps it open.
struct CoordinatorRig : WorkspaceRig {
    explicit CoordinatorRig(bool canEdit = true, std::optional<QString> uuid = QStringLiteral("r1"))
        : WorkspaceRig(canEdit, std::move(uuid)) {
        coordinator = std::make_unique<DocumentStudioSaveCoordinator>(
            studio, binding, *workspace,
            [this](QString title) -> QCoro::Task<std::optional<std::pair<QString, QString>>> {
                asked.append(title);
                co_await studio.printDocument();
                co_return answer;
            },
            [this](const QString& key, StudioToast toast) {
                // Indexed by the toast's integer value, so the order must match StudioToast's
                // enumerators.
                const char* kinds[] = {"success", "info", "error"};
                toasts.append(key + QLatin1Char(':') + QString::fromLatin1(kinds[int(toast)]));
            },
            clock);
    }
    // Marks the document dirty through the canvas's event, so the workspace controller's count of
    // dirty reports rises as well. Calling the studio's setDirty directly would skip that count.
    void markDirty() {
        canvas.raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
        settle();
    }
    void tick() {
        clock.advance(DocumentStudioSaveCoordinator::kAutosaveInterval);
        settle();
    }
    void settle() {
        // Canvas turns and loopback replies need real time; 60 ms is ample.
        QEventLoop loop;
        QTimer::singleShot(60, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Counts update requests whatever their reply, so refused and failed attempts are included.
    size_t patches() const { return backend.requestsTo("PATCH", kCoordinatorAsset).size(); }

    std::unique_ptr<DocumentStudioSaveCoordinator> coordinator;
    // Name and description the dialog returns; an empty optional stands for a dismissed dialog.
    std::optional<std::pair<QString, QString>> answer = std::make_pair(QStringLiteral("Monthly"), QStringLiteral(""));
    QStringList asked;
    QStringList toasts;
};

// Each row begins with a saved, dirty template in design mode and changes at most one thing, so a
// skipped autosave can be put down to that condition.
TEST(StudioSaveCoordinatorTest, AutosaveConditions) {
    struct Row {
        const char* name;
        std::function<void(CoordinatorRig&)> setUp;
        bool saves;
    };
    // The read-only, preview, busy and repair rows match what the workspace's canSave refuses. The
    // clean and query management rows rest on conditions canSave doesn't look at: the studio's
    // dirty flag and the shown view.
    const std::vector<Row> rows{
        {"dirty saved template in design", {}, true},
        {"clean", [](auto& t) { t.studio.setDirty(false); }, false},
        {"read-only", [](auto& t) { runTask(t.workspace->setReadOnly(true)); }, false},
        {"preview", [](auto& t) { runTask(t.workspace->enterPreview(t.step(true))); }, false},
        {"query management", [](auto& t) { t.workspace->setView(DocumentStudioWorkspaceView::queryManagement); }, false},
        {"busy", [](auto& t) { t.workspace->setBusy(true); }, false},
        {"repair", [](auto& t) { t.breakBindings(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto rig = std::make_unique<CoordinatorRig>();
        CoordinatorRig& t = *rig;
        t.backend.on("PATCH", kCoordinatorAsset).reply(200, mutation(2));
        t.markDirty();
        // Runs after the dirty mark, since the clean row has to undo it. The first row has an
        // empty function, which would throw if called.
        if (row.setUp) row.setUp(t);
        t.coordinator->startAutosave();
        t.clock.advance(DocumentStudioSaveCoordinator::kAutosaveInterval - std::chrono::milliseconds(1));
        t.settle();
        EXPECT_EQ(t.patches(), 0u);
        // Exactly to the first tick: a longer step would also run the bridge's time-outs.
        t.clock.advance(std::chrono::milliseconds(1));
        t.settle();
        EXPECT_EQ(t.patches(), row.saves ? 1u : 0u);
        EXPECT_EQ(t.toasts, row.saves ? QStringList{"autosaved:info"} : QStringList{});
    }
}

// Takes a template with no server id through a tick, a dismissed dialog and an answered one. Once
// the create reply brings the id r1, the autosave timer started earlier begins to send updates.
TEST(StudioSaveCoordinatorTest, ANeverSavedTemplateIsSavedThroughTheDialogThenAutosaved) {
    CoordinatorRig t(true, std::nullopt);
    t.backend.on("POST", kCoordinatorCollection)
        .reply(201, Json{{"reportUuid", "r1"}, {"revision", 1}, {"definitionHash", "h1"}});
    t.backend.on("PATCH", kCoordinatorAsset).reply(200, mutation(2));
    t.markDirty();
    t.coordinator->startAutosave();
    t.tick();
    // The document is dirty and the tick has passed, yet nothing is created: a template without a
    // server id waits for a manual save.
    EXPECT_TRUE(t.backend.requestsTo("POST", kCoordinatorCollection).empty());

    t.answer.reset();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_TRUE(t.backend.requestsTo("POST", kCoordinatorCollection).empty());
    EXPECT_TRUE(t.toasts.isEmpty());

    t.answer = std::make_pair(QStringLiteral("Monthly"), QStringLiteral("Per month"));
    // The new template's code is DOC- followed by the clock's milliseconds since the epoch, so
    // setting the clock to 1700000000123 fixes the code.
    t.clock.setNow(QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC));
    runTask(t.coordinator->saveCanonicalSnapshot());
    const Json body = t.backend.requestsTo("POST", kCoordinatorCollection).at(0).json();
    EXPECT_EQ(body["code"], "DOC-1700000000123");
    EXPECT_EQ(body["name"].dump(), R"({"ar":"Monthly","en":"Monthly","ku":"Monthly","tr":"Monthly"})");
    EXPECT_EQ(body["description"].dump(), R"({"ar":"Per month","en":"Per month","ku":"Per month","tr":"Per month"})");
    EXPECT_EQ(t.asked, (QStringList{"save_dialog_title", "save_dialog_title"}));
    // The save cleared the dirty flag, so a new edit is needed before a tick has something to
    // save.
    t.markDirty();
    t.tick();
    EXPECT_EQ(t.patches(), 1u);
    EXPECT_EQ(t.toasts, (QStringList{"report_saved:success", "autosaved:info"}));
}

TEST(StudioSaveCoordinatorTest, AConflictSuspendsAutosaveUntilAManualSave) {
    CoordinatorRig t;
    t.backend.on("PATCH", kCoordinatorAsset)
        .replySequence({ScriptedResponse::json(409, Json{{"code", "REPORT_CHANGED"}}), ScriptedResponse::json(200, mutation(2)),
                        ScriptedResponse::json(500, Json{{"code", "BOOM"}})});
    t.markDirty();
    t.coordinator->startAutosave();
    t.tick();
    EXPECT_TRUE(t.coordinator->isAutosaveSuspended());
    t.tick();
    EXPECT_EQ(t.patches(), 1u);
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_FALSE(t.coordinator->isAutosaveSuspended());
    EXPECT_TRUE(t.asked.isEmpty());
    t.markDirty();
    t.tick();
    // The first of these ticks gets the 500. The second sends nothing, so the total is 3: the 409,
    // the 200 and the 500.
    t.tick();
    EXPECT_EQ(t.patches(), 3u);
    EXPECT_EQ(t.toasts, (QStringList{"report_changed_conflict:error", "report_saved:success", "autosave_failed:error"}));
    // Restarting the timer doesn't lift the suspension left by a failed autosave; the edits are
    // still dirty, but no fourth request goes out.
    t.coordinator->cancelAutosave();
    t.coordinator->startAutosave();
    t.tick();
    EXPECT_EQ(t.patches(), 3u);
}

// Two sessions on one template: this one saves after the other did. It keeps
// its edits as a named copy, reloads the server's copy, and the next save
// starts from the revision it reloaded.
TEST(StudioSaveCoordinatorTest, AConflictKeepsTheEditsAsACopyAndReloadsTheServersCopy) {
    CoordinatorRig t;
    // loadAsset validates this definition before it reaches the canvas, so it must have the full
    // document shape. The text "theirs" tells it apart from the canvas's own content.
    const Json serverCopy{{"schemaId", "nuvra.document-studio"},
                          {"schemaVersion", 1},
                          {"editor",
                           {{"engine", "@velmora/canvas-editor"},
                            {"engineVersion", "0.9.137"},
                            {"value", {{"main", Json::array({{{"value", "theirs"}}})}}}}},
                          {"bindings", Json::array()}};
    t.backend.on("PATCH", kCoordinatorAsset)
        .replySequence({ScriptedResponse::json(409, Json{{"code", "REPORT_CHANGED"}}), ScriptedResponse::json(200, mutation(6))});
    t.backend.on("POST", kCoordinatorCollection).reply(201, Json{{"reportUuid", "r2"}, {"revision", 1}});
    t.backend.on("GET", kCoordinatorAsset)
        .reply(200, Json{{"reportUuid", "r1"}, {"revision", 5}, {"definitionHash", "theirs"}, {"definition", serverCopy}});
    t.answer = std::make_pair(QStringLiteral("My edits"), QString());
    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(t.asked, QStringList{"conflict_copy_dialog_title"}) << "the copy is named, not the template";
    const Json copy = t.backend.requestsTo("POST", kCoordinatorCollection).at(0).json();
    EXPECT_EQ(copy["name"]["en"], "My edits");
    EXPECT_TRUE(copy["definition"].is_object()) << "the canvas's document, the user's edits";
    EXPECT_EQ(t.backend.requestsTo("GET", kCoordinatorAsset).size(), 1u) << "the server's copy is reloaded";
    // The copy was created as r2, but its reply isn't adopted, so later saves go on updating r1.
    EXPECT_EQ(t.workspace->state().reportUuid, QStringLiteral("r1")) << "the studio stays on the template";
    EXPECT_EQ(t.workspace->state().revision, 5);
    ASSERT_FALSE(t.canvas.payloadsOf(QStringLiteral("load")).empty());
    EXPECT_EQ(t.canvas.payloadsOf(QStringLiteral("load")).back()["editor"]["value"], serverCopy["editor"]["value"]);

    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    const Json second = t.backend.requestsTo("PATCH", kCoordinatorAsset).at(1).json();
    // Both values come from the reload, not from the copy's create reply, whose revision was 1.
    EXPECT_EQ(second["expectedRevision"], 5);
    EXPECT_EQ(second["expectedDefinitionHash"], "theirs");
    EXPECT_EQ(t.toasts, (QStringList{"report_changed_conflict:error", "conflict_reloaded:success", "report_saved:success"}));
}

// Dismissing the copy's dialog stops before anything is created or reloaded. That matters because
// a reload would replace the edits on the canvas.
TEST(StudioSaveCoordinatorTest, AConflictWhoseCopyIsNotNamedChangesNothing) {
    CoordinatorRig t;
    t.backend.on("PATCH", kCoordinatorAsset).reply(409, Json{{"code", "REPORT_CHANGED"}});
    t.answer.reset();
    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_TRUE(t.backend.requestsTo("POST", kCoordinatorCollection).empty());
    EXPECT_TRUE(t.backend.requestsTo("GET", kCoordinatorAsset).empty());
    EXPECT_TRUE(t.studio.state().isDirty) << "the edits stay on the canvas";
    EXPECT_EQ(t.toasts, QStringList{"report_changed_conflict:error"});
}

TEST(StudioSaveCoordinatorTest, ASaveLostWithTheConnectionSaysSo) {
    CoordinatorRig t;
    t.backend.on("PATCH", kCoordinatorAsset).closeWithoutAnswer();
    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(t.toasts, QStringList{"save_connection_lost:error"});
    EXPECT_TRUE(t.studio.state().isDirty);
}

// A document past what the server stores is refused with 413: the save and
// the autosave say why, and the edits stay.
TEST(StudioSaveCoordinatorTest, ADocumentTooLargeToStoreSaysSoAndKeepsTheEdits) {
    CoordinatorRig t;
    t.backend.on("PATCH", kCoordinatorAsset).reply(413, Json{{"code", "PAYLOAD_TOO_LARGE"}});
    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(t.toasts, QStringList{"save_too_large:error"});
    EXPECT_TRUE(t.studio.state().isDirty);
    t.coordinator->startAutosave();
    // The dirty flag left by the failed manual save is what makes this tick try again and show the
    // same toast a second time.
    t.tick();
    EXPECT_EQ(t.toasts, (QStringList{"save_too_large:error", "save_too_large:error"}));
    EXPECT_TRUE(t.studio.state().isDirty);
    t.coordinator->cancelAutosave();
}

// A document larger than a saved document holds is refused before it is sent, with the same words.
TEST(StudioSaveCoordinatorTest, ADocumentTooLargeToSendSaysSoAndSendsNothing) {
    CoordinatorRig t;
    // Starts from the canvas's own snapshot so that size is the one thing out of bounds. The
    // string added below is 5 x 1024 x 1024 + 1 = 5,242,881 characters, so the document is over 5
    // MiB whatever else it holds.
    std::optional<Json> document = runTask(t.studio.requestSnapshot());
    ASSERT_TRUE(document.has_value());
    (*document)["editor"]["value"]["main"].push_back({{"value", std::string(5 * 1024 * 1024 + 1, 'a')}});
    t.canvas.answer(QStringLiteral("snapshot"), *document);
    t.markDirty();
    runTask(t.coordinator->saveCanonicalSnapshot());
    EXPECT_EQ(t.toasts, QStringList{"save_too_large:error"});
    EXPECT_EQ(t.patches(), 0u);
    EXPECT_TRUE(t.studio.state().isDirty);
}

// While a save waits on its dialog, a second save, a tick and any other
// studio action do nothing.
TEST(StudioSaveCoordinatorTest, OneSaveInFlight) {
    CoordinatorRig t(true, std::nullopt);
    t.backend.on("POST", kCoordinatorCollection).reply(201, Json{{"reportUuid", "r1"}, {"revision", 1}});
    t.backend.on("PATCH", kCoordinatorAsset).reply(200, mutation(2));
    t.holdSteps();
    // The task runs at once up to its first wait, so the save is already in flight when this call
    // returns.
    auto first = t.coordinator->saveCanonicalSnapshot();
    EXPECT_TRUE(t.coordinator->isSaveInFlight());
    // Must return while the first save is still held. Had it queued behind that save, runTask
    // would be waiting for a reply that comes only after releaseSteps.
    runTask(t.coordinator->saveCanonicalSnapshot());
    bool ran = false;
    runTask(t.coordinator->runStudioAction(
        [&ran]() -> QCoro::Task<> {
            ran = true;
            co_return;
        },
        QStringLiteral("bindings_invalid")));
    EXPECT_FALSE(ran);
    t.releaseSteps();
    runTask(std::move(first));
    EXPECT_FALSE(t.coordinator->isSaveInFlight());
    EXPECT_EQ(t.asked.size(), 1);
    EXPECT_EQ(t.backend.requestsTo("POST", kCoordinatorCollection).size(), 1u);
    EXPECT_EQ(t.toasts, QStringList{"report_saved:success"});
}

TEST(StudioSaveCoordinatorTest, ActionToasts) {
    struct Row {
        const char* name;
        bool canEdit;
        std::function<QCoro::Task<>(CoordinatorRig&)> run;
        QStringList toasts;
    };
    const std::vector<Row> rows{
        {"save in preview",
         true,
         [](auto& t) -> QCoro::Task<> {
             co_await t.workspace->enterPreview(t.step(true));
             co_await t.coordinator->saveCanonicalSnapshot();
         },
         {"snapshot_validation_failed:error"}},
        {"toggle twice",
         true,
         [](auto& t) -> QCoro::Task<> {
             co_await t.coordinator->toggleReadOnly();
             co_await t.coordinator->toggleReadOnly();
         },
         {"read_only_enabled:info", "read_only_disabled:info"}},
        {"toggle without edit right",
         false,
         [](auto& t) { return t.coordinator->toggleReadOnly(); },
         {"toggle_read_only_failed:error"}},
        {"restore without snapshot", true, [](auto& t) { return t.coordinator->restoreLastSnapshot(); }, {}},
        {"failing action",
         true,
         [](auto& t) {
             return t.coordinator->runStudioAction(
                 []() -> QCoro::Task<> {
                     // The toast must carry the key given to runStudioAction, not this raw code.
                     // The unreachable co_return below makes the lambda a coroutine, so the error
                     // surfaces when the task is awaited and not from the call itself.
                     throw StateError(QStringLiteral("RAW"));
                     co_return;
                 },
                 QStringLiteral("bindings_invalid"));
         },
         {"bindings_invalid:error"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto rig = std::make_unique<CoordinatorRig>(row.canEdit);
        runTask(row.run(*rig));
        EXPECT_EQ(rig->toasts, row.toasts);
        // The busy flag must be down again whether the action succeeded, was refused or threw.
        EXPECT_FALSE(rig->workspace->state().isBusy);
    }
}

}  // namespace
}  // namespace nuvra::reporting

/*
 * Drives the workspace's save, load, restore and preview calls against a scripted canvas and back
 * end, then checks the requests sent, the canvas actions and the notifications. A save posts the
 * canvas's snapshot when the workspace has no report id or a copy is asked for; otherwise it
 * patches the current report, sending the revision and hash it holds. The rig's log has one text
 * line per notification, so comparing it pins the order of states and also the calls that must
 * stay silent. Tests that need a call caught halfway hold back an answer and release it later.
 */
#include "platform/reporting/document_studio/presentation/workspace_test_rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

using nuvra::testing::ScriptedCanvas;
using Mode = DocumentStudioAuthoringMode;

const QString kCollection = QStringLiteral("/api/v1/reporting/document-studio/");

QString assetPath(const char* id) { return kCollection + QString::fromUtf8(id) + QLatin1Char('/'); }

// The flat shape of a create or load reply. The update replies in these tests wrap revision and
// hash in "data" and carry no report id, so the workspace has to keep the id it already has.
Json assetReply(const char* id, int revision, const char* hash, Json definition = ScriptedCanvas::minimalDocument()) {
    return Json{{"reportUuid", id}, {"revision", revision}, {"definitionHash", hash}, {"definition", std::move(definition)}};
}

// Keeps the order in which the body iterates, so a comparison checks the order of the keys as well
// as which keys are there.
QStringList keysOf(const Json& body) {
    QStringList keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.append(QString::fromStdString(it.key()));
    return keys;
}

// The name is given only in "en" and the description only in "ar", so mixing up the two maps would
// show in the request body.
DocumentStudioWorkspaceSave details(bool asCopy = false) {
    return DocumentStudioWorkspaceSave{QStringLiteral("monthly"), LabelMap{{QStringLiteral("en"), QStringLiteral("Monthly")}},
                                       asCopy, LabelMap{{QStringLiteral("ar"), QStringLiteral("شهري")}}};
}

class StudioWorkspaceSaveTest : public ::testing::Test {};

// Create, update with what the create returned, copy, then a refused update:
// revision and hash are threaded through and a failure keeps them.
TEST_F(StudioWorkspaceSaveTest, CreateUpdateCopyAndConflict) {
    WorkspaceRig t(true, std::nullopt);
    // The answers are used in order: the create gets r5 and the later copy gets r6, so the id in a
    // PATCH path shows which report the workspace holds by then.
    t.backend.on("POST", kCollection)
        .replySequence({nuvra::testing::ScriptedResponse::json(201, assetReply("r5", 1, "h1")),
                        nuvra::testing::ScriptedResponse::json(201, assetReply("r6", 1, "h6"))});
    t.backend.on("PATCH", assetPath("r5")).reply(200, Json{{"data", {{"revision", 2}, {"definitionHash", "h2"}}}});
    t.backend.on("PATCH", assetPath("r6")).reply(409, Json{{"code", "REPORT_CHANGED"}, {"message", "changed"}});

    t.studio.setDirty(true);
    ASSERT_EQ(outcomeOf(t.workspace->save(details())), QStringLiteral("ok"));
    EXPECT_FALSE(t.studio.state().isDirty);
    const Json created = t.backend.requestsTo("POST", kCollection).at(0).json();
    EXPECT_EQ(created["code"], "monthly");
    EXPECT_EQ(created["name"], (Json{{"en", "Monthly"}}));
    EXPECT_EQ(created["description"], (Json{{"ar", "شهري"}}));
    EXPECT_EQ(created["definition"], ScriptedCanvas::minimalDocument());

    ASSERT_EQ(outcomeOf(t.workspace->save(details())), QStringLiteral("ok"));
    const Json updated = t.backend.requestsTo("PATCH", assetPath("r5")).at(0).json();
    // An update carries the definition and the two expected values only; the code, name and
    // description passed to save are not sent. Revision 1 and h1 can only come from the create's
    // reply, as nothing was loaded.
    EXPECT_EQ(keysOf(updated), (QStringList{"expectedRevision", "expectedDefinitionHash", "definition"}));
    EXPECT_EQ(updated["expectedRevision"], 1);
    EXPECT_EQ(updated["expectedDefinitionHash"], "h1");
    EXPECT_EQ(updated["definition"], ScriptedCanvas::minimalDocument());

    // A copy is posted even though r5 is open, and the workspace then moves to the new report: the
    // next update goes to r6 with h6, not to r5 with h2.
    ASSERT_EQ(outcomeOf(t.workspace->save(details(true))), QStringLiteral("ok"));
    EXPECT_EQ(t.backend.requestsTo("POST", kCollection).size(), 2u);

    // Raised again so that the check after the refusal can tell a kept flag from one that was
    // already down.
    t.studio.setDirty(true);
    EXPECT_TRUE(outcomeOf(t.workspace->save(details())).startsWith(QStringLiteral("ReportChangedException")));
    EXPECT_EQ(t.backend.requestsTo("PATCH", assetPath("r6")).at(0).json()["expectedDefinitionHash"], "h6");
    EXPECT_TRUE(t.studio.state().isDirty);
    // Each save gives two lines, one when it turns busy and one when it ends. The refused save
    // also drops busy, while r6, revision 1, h6 and the snapshot stand as they were before it.
    EXPECT_EQ(t.log, (QStringList{"editor<- design<- busy - r1 -", "editor<- design<- r5 r1 h1 saved",
                                  "editor<- design<- busy r5 r1 h1 saved", "editor<- design<- r5 r2 h2 saved",
                                  "editor<- design<- busy r5 r2 h2 saved", "editor<- design<- r6 r1 h6 saved",
                                  "editor<- design<- busy r6 r1 h6 saved", "editor<- design<- r6 r1 h6 saved"}));
}

// An edit reported while the update is on its way keeps the canvas dirty.
TEST_F(StudioWorkspaceSaveTest, AnEditDuringTheSaveKeepsTheDirtyFlag) {
    for (const bool editMeanwhile : {false, true}) {
        SCOPED_TRACE(editMeanwhile);
        WorkspaceRig t;
        nuvra::testing::Route& update = t.backend.on("PATCH", assetPath("r1"));
        // Holding the reply lets the test decide when the save may finish.
        update.reply(200, Json{{"data", {{"revision", 2}, {"definitionHash", "h2"}}}}).hold();
        t.canvas.raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.studio.state().isDirty);
        // The task is kept, not awaited. The loop below runs until the back end holds the PATCH,
        // so the snapshot has already been sent when the second edit is raised.
        auto saving = t.workspace->save(details());
        while (update.heldCount() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The flag is already true, so this event changes no value. It must still count as an edit
        // newer than the snapshot, or the finished save would clear the flag and the edit would
        // look saved.
        if (editMeanwhile) t.canvas.raise(QStringLiteral("dirtyChanged"), Json{{"dirty", true}});
        update.release();
        EXPECT_EQ(outcomeOf(std::move(saving)), QStringLiteral("ok"));
        EXPECT_EQ(t.studio.state().isDirty, editMeanwhile);
        EXPECT_EQ(t.workspace->state().revision, 2);
    }
}

// A failed load notifies nobody and leaves the state as it was. The save that follows still goes
// out, with the revision the state started with, 1, instead of one from the server.
TEST_F(StudioWorkspaceSaveTest, ASaveAfterAFailedLoadSendsTheFirstRevisionAndTheEmptyHash) {
    WorkspaceRig t;
    t.backend.on("GET", assetPath("r1")).reply(500, Json{{"code", "BOOM"}});
    t.backend.on("PATCH", assetPath("r1")).reply(200, Json{{"data", {{"revision", 2}, {"definitionHash", "h2"}}}});
    EXPECT_NE(outcomeOf(t.workspace->loadAsset(QStringLiteral("r1"))), QStringLiteral("ok"));
    EXPECT_TRUE(t.log.isEmpty());
    ASSERT_EQ(outcomeOf(t.workspace->save(details())), QStringLiteral("ok"));
    const Json body = t.backend.requestsTo("PATCH", assetPath("r1")).at(0).json();
    EXPECT_EQ(body["expectedRevision"], 1);
    EXPECT_EQ(body["expectedDefinitionHash"], "");
}

TEST_F(StudioWorkspaceSaveTest, LoadTable) {
    // canvasActions lists what the load itself adds. A definition that fails validation expects
    // none, because it is refused before the canvas is asked.
    struct Row {
        const char* name;
        Json definition;
        std::function<void(WorkspaceRig&)> setUp;
        bool ok;
        QStringList canvasActions;
    };
    const std::vector<Row> rows{
        {"loaded", ScriptedCanvas::minimalDocument(), {}, true, {"load"}},
        {"canvas refuses",
         ScriptedCanvas::minimalDocument(),
         [](auto& t) { t.canvas.refuse(QStringLiteral("load"), "NO"); },
         false,
         {"load"}},
        {"invalid definition", Json{{"schemaId", "other"}}, {}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorkspaceRig t;
        // Calling an empty std::function throws, and two of the rows have nothing to set up.
        if (row.setUp) row.setUp(t);
        t.backend.on("GET", assetPath("r1")).reply(200, assetReply("r1", 3, "h3", row.definition));
        // Actions made before the load are cut off by their count, which leaves only the load's
        // own.
        const QStringList before = t.canvas.actions();
        const QString outcome = outcomeOf(t.workspace->loadAsset(QStringLiteral("r1")));
        EXPECT_EQ(outcome == QStringLiteral("ok"), row.ok) << outcome.toStdString();
        EXPECT_EQ(t.canvas.actions().mid(before.size()), row.canvasActions);
        // A successful load notifies once, with id, revision and hash all in place and no busy
        // line before it. A failed one stays silent even when the canvas had already been asked.
        EXPECT_EQ(t.log, row.ok ? QStringList{"editor<- design<- r1 r3 h3 saved"} : QStringList{});
        if (QString::fromUtf8(row.name) == QStringLiteral("canvas refuses")) {
            EXPECT_EQ(outcome, QStringLiteral("Bad state: DOCUMENT_LOAD_REJECTED"));
        }
    }
}

// Each refusal comes before the busy notification and before any request. That holds for the last
// row too, where the canvas is asked for a snapshot and refuses it.
TEST_F(StudioWorkspaceSaveTest, RefusedSavesSendNothing) {
    struct Row {
        const char* name;
        std::function<void(WorkspaceRig&)> setUp;
        QString outcome;
    };
    const std::vector<Row> rows{
        {"preview", [](auto& t) { runTask(t.workspace->enterPreview(t.step(true))); },
         "Bad state: DOCUMENT_SAVE_BLOCKED_IN_PREVIEW"},
        {"read-only", [](auto& t) { runTask(t.workspace->setReadOnly(true)); }, "Bad state: DOCUMENT_SAVE_UNAVAILABLE"},
        {"entering preview from design",
         [](auto& t) {
             // The step's answer is held back, so the save meets a workspace that is still in
             // design but moving. Its refusal differs from the one given once preview is reached.
             t.holdSteps();
             (void)t.workspace->enterPreview(t.step(true));
         },
         "Bad state: DOCUMENT_SAVE_UNAVAILABLE"},
        {"repair", [](auto& t) { t.breakBindings(); }, "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR"},
        {"no snapshot", [](auto& t) { t.canvas.refuse(QStringLiteral("snapshot"), "NO"); },
         "Bad state: DOCUMENT_SNAPSHOT_INVALID"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto rig = std::make_unique<WorkspaceRig>();
        row.setUp(*rig);
        // Some setups log lines of their own, such as a preview transition, so the count is taken
        // after them.
        const qsizetype seen = rig->log.size();
        EXPECT_EQ(outcomeOf(rig->workspace->save(details())), row.outcome);
        EXPECT_EQ(rig->log.size(), seen);
        EXPECT_TRUE(rig->backend.requestsTo("PATCH", assetPath("r1")).empty());
        // The preview step refers to the rig, so a held one gets its answer while the rig still
        // exists.
        rig->releaseSteps();
    }
}

TEST_F(StudioWorkspaceSaveTest, RestoreNeedsASnapshotAndAdoptsItsBindings) {
    WorkspaceRig t;
    EXPECT_FALSE(runTask(t.workspace->restoreLastSnapshot()));
    EXPECT_FALSE(t.canvas.actions().contains(QStringLiteral("load")));
    t.backend.on("GET", assetPath("r1")).reply(200, assetReply("r1", 3, "h3"));
    runTask(t.workspace->loadAsset(QStringLiteral("r1")));
    // Restoring sends the snapshot through the canvas's load action again, which makes two loads
    // in all. Without a snapshot, or when the canvas refuses it, the call returns false and does
    // not throw. No restore notifies, so the single log line belongs to loadAsset.
    EXPECT_TRUE(runTask(t.workspace->restoreLastSnapshot()));
    EXPECT_EQ(t.canvas.actions().count(QStringLiteral("load")), 2);
    t.canvas.refuse(QStringLiteral("load"), "NO");
    EXPECT_FALSE(runTask(t.workspace->restoreLastSnapshot()));
    EXPECT_EQ(t.log.size(), 1);
}

// Enter and leave preview, each step held on the clock so the transition is seen.
TEST_F(StudioWorkspaceSaveTest, PreviewTransitions) {
    WorkspaceRig t;
    t.holdSteps();
    auto entering = t.workspace->enterPreview(t.step(true));
    // Asking for preview while already on the way there succeeds without starting a second
    // transition, and the log has no line for it.
    EXPECT_EQ(outcomeOf(t.workspace->enterPreview(t.step(true))), QStringLiteral("ok"));
    EXPECT_EQ(outcomeOf(t.workspace->setReadOnly(true)), QStringLiteral("Bad state: DOCUMENT_MODE_TRANSITION_REQUIRED"));
    t.releaseSteps();
    EXPECT_EQ(outcomeOf(std::move(entering)), QStringLiteral("ok"));
    // Read-only cannot be switched while moving or in preview; even turning it off when it is off
    // already is refused.
    EXPECT_EQ(outcomeOf(t.workspace->setReadOnly(false)), QStringLiteral("Bad state: DOCUMENT_MODE_TRANSITION_REQUIRED"));
    // A step that fails on the way out puts the workspace back in preview with design still
    // remembered, so leaving can be tried again.
    auto failedStop = t.workspace->exitPreview(t.step(false));
    t.releaseSteps();
    EXPECT_EQ(outcomeOf(std::move(failedStop)), QStringLiteral("Bad state: PREVIEW_STEP_FAILED"));
    auto leaving = t.workspace->exitPreview(t.step(true));
    t.releaseSteps();
    EXPECT_EQ(outcomeOf(std::move(leaving)), QStringLiteral("ok"));
    EXPECT_EQ(outcomeOf(t.workspace->exitPreview(t.step(true))), QStringLiteral("ok"));
    EXPECT_EQ(outcomeOf(t.workspace->enterPreview(t.step(false))), QStringLiteral("Bad state: PREVIEW_STEP_FAILED"));
    // Four transitions of two lines each: entered, failed to leave, left, failed to enter. The
    // mode before preview is recorded as soon as entering starts and is cleared once the workspace
    // is back in design, also after a failed entry.
    EXPECT_EQ(t.log, (QStringList{"editor<- design<design moving r1 r1 -", "editor<- preview<design r1 r1 -",
                                  "editor<- preview<design moving r1 r1 -", "editor<- preview<design r1 r1 -",
                                  "editor<- preview<design moving r1 r1 -", "editor<- design<- r1 r1 -",
                                  "editor<- design<design moving r1 r1 -", "editor<- design<- r1 r1 -"}));
}

TEST_F(StudioWorkspaceSaveTest, PreviewFromReadOnlyReturnsThereAndRepairBlocksEntry) {
    WorkspaceRig t;
    runTask(t.workspace->setReadOnly(true));
    runTask(t.workspace->enterPreview(t.step(true)));
    runTask(t.workspace->exitPreview(t.step(true)));
    // Leaving preview returns to the mode it was entered from, so a read-only workspace does not
    // become editable by way of preview.
    EXPECT_EQ(t.workspace->state().authoringMode, Mode::readOnly);
    runTask(t.workspace->setReadOnly(false));
    t.breakBindings();
    const qsizetype seen = t.log.size();
    EXPECT_EQ(outcomeOf(t.workspace->enterPreview(t.step(true))),
              QStringLiteral("Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR"));
    // The repair check runs before the transition starts, so not even a moving line is logged.
    EXPECT_EQ(t.log.size(), seen);
}

}  // namespace
}  // namespace nuvra::reporting

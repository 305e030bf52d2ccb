/*
 * Checks the workspace state as a plain value, then the controller's view, setter and guard rules.
 * The first tests build states by hand and compare them through workspaceLine, which leaves out
 * the fullscreen, side pane and opened-builder flags, so those are checked on their own. The later
 * ones call a live workspace and read its log, where a missing line matters as much as a present
 * one.
 */
#include "platform/reporting/document_studio/presentation/workspace_test_rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::reporting {
namespace {

using Mode = DocumentStudioAuthoringMode;
using View = DocumentStudioWorkspaceView;

// All four clearable fields hold a value, and revision and hash differ from their defaults, so a
// copy that drops or resets one of them prints a different line.
DocumentStudioWorkspaceState busyQueryBuilderState() {
    DocumentStudioWorkspaceState s = DocumentStudioWorkspaceState::initial(false, QStringLiteral("r1"));
    s.view = View::queryBuilder;
    s.previousView = View::queryManagement;
    s.isBusy = true;
    s.modeBeforePreview = Mode::readOnly;
    // The field holds a validated document, not raw JSON, so the definition goes through the
    // validator first.
    s.lastSavedSnapshot =
        documents::DocumentStudioSchemaValidator::validateJson(nuvra::testing::ScriptedCanvas::minimalDocument());
    s.revision = 4;
    s.definitionHash = QStringLiteral("h4");
    return s;
}

TEST(DocumentStudioWorkspaceStateTest, InitialStateFollowsTheCanvasAndThePage) {
    const auto editable = DocumentStudioWorkspaceState::initial(false, std::nullopt);
    // Reads as: editor with no previous view, design with no mode before preview, no report id,
    // revision 1, no hash.
    EXPECT_EQ(workspaceLine(editable), QStringLiteral("editor<- design<- - r1 -"));
    const auto locked = DocumentStudioWorkspaceState::initial(true, QStringLiteral("r9"));
    EXPECT_EQ(workspaceLine(locked), QStringLiteral("editor<- readOnly<- r9 r1 -"));
    // workspaceLine prints none of the first three flags, so they need a check of their own.
    EXPECT_FALSE(locked.isFullscreen || locked.isSidePaneOpen || locked.hasOpenedQueryBuilder || locked.isBusy);
}

// Not given keeps every field; none clears only the four clearable ones.
TEST(DocumentStudioWorkspaceStateTest, CopyWithTellsNotGivenFromNone) {
    struct Row {
        const char* name;
        std::function<void(DocumentStudioWorkspaceChanges&)> change;
        QString line;
    };
    // The first row's line is the base state itself and is used again below. Each clearing row
    // differs from it in one place: without the report id "r1" becomes "-", and without the
    // snapshot the closing "saved" goes.
    const std::vector<Row> rows{
        {"nothing given", [](auto&) {}, "queryBuilder<queryManagement design<readOnly busy r1 r4 h4 saved"},
        {"previous view cleared", [](auto& c) { c.previousView = replaceWith<View>(std::nullopt); },
         "queryBuilder<- design<readOnly busy r1 r4 h4 saved"},
        {"mode before preview cleared", [](auto& c) { c.modeBeforePreview = replaceWith<Mode>(std::nullopt); },
         "queryBuilder<queryManagement design<- busy r1 r4 h4 saved"},
        {"snapshot cleared",
         [](auto& c) { c.lastSavedSnapshot = replaceWith<documents::DocumentStudioCanonicalDocument>(std::nullopt); },
         "queryBuilder<queryManagement design<readOnly busy r1 r4 h4"},
        {"report id cleared", [](auto& c) { c.reportUuid = replaceWith<QString>(std::nullopt); },
         "queryBuilder<queryManagement design<readOnly busy - r4 h4 saved"},
        {"report id replaced", [](auto& c) { c.reportUuid = replaceWith<QString>(QStringLiteral("r2")); },
         "queryBuilder<queryManagement design<readOnly busy r2 r4 h4 saved"},
        {"plain fields replaced",
         [](auto& c) {
             // The mode becomes preview while the mode before it stays readOnly, which shows that
             // copyWith ties no field to another.
             c.view = View::editor;
             c.isBusy = false;
             c.authoringMode = Mode::preview;
             c.isModeTransitioning = true;
             c.revision = 5;
             c.definitionHash = QStringLiteral("h5");
         },
         "editor<queryManagement preview<readOnly moving r1 r5 h5 saved"},
    };
    const DocumentStudioWorkspaceState base = busyQueryBuilderState();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentStudioWorkspaceChanges changes;
        row.change(changes);
        const DocumentStudioWorkspaceState next = base.copyWith(changes);
        EXPECT_EQ(workspaceLine(next), row.line);
        // Every row starts from the same base, so a copy that changed it would spoil the rows
        // after it.
        EXPECT_EQ(workspaceLine(base), rows[0].line);
    }
    DocumentStudioWorkspaceChanges flags;
    flags.isFullscreen = true;
    flags.isSidePaneOpen = true;
    flags.hasOpenedQueryBuilder = true;
    const auto flagged = base.copyWith(flags);
    EXPECT_TRUE(flagged.isFullscreen && flagged.isSidePaneOpen && flagged.hasOpenedQueryBuilder);
    // Equality also covers the flags the text line omits, so this shows that an empty change set
    // alters nothing at all.
    EXPECT_EQ(flagged.copyWith({}), flagged);
}

// Deriving from the rig lets a test use workspace, studio and log by name. The tables below still
// build one rig per row, so that no row sees another's state.
class StudioWorkspaceTest : public ::testing::Test, public WorkspaceRig {};

// Each row runs its calls on a fresh workspace; `log` is what listeners saw.
TEST_F(StudioWorkspaceTest, ViewTable) {
    // The log is the complete list expected, so an empty one means the calls changed nothing.
    // builderOpened stays true after the builder is closed again.
    struct Row {
        const char* name;
        std::function<void(DocumentStudioWorkspaceController&)> calls;
        QStringList log;
        bool builderOpened;
    };
    const std::vector<Row> rows{
        {"close builder in the editor", [](auto& w) { w.closeQueryBuilder(); }, {}, false},
        {"close management in the editor", [](auto& w) { w.closeQueryManagement(); }, {}, false},
        {"builder from the editor and back",
         [](auto& w) {
             w.openQueryBuilder();
             w.closeQueryBuilder();
         },
         {"queryBuilder<editor design<- r1 r1 -", "editor<- design<- r1 r1 -"},
         true},
        {"builder from management returns to management",
         [](auto& w) {
             // setView remembers nothing, hence the "-" in the first line. Opening the builder
             // then remembers management, and closing it returns there and forgets it, so closing
             // management leads to the editor.
             w.setView(View::queryManagement);
             w.openQueryBuilder();
             w.closeQueryBuilder();
             w.closeQueryManagement();
         },
         {"queryManagement<- design<- r1 r1 -", "queryBuilder<queryManagement design<- r1 r1 -",
          "queryManagement<- design<- r1 r1 -", "editor<- design<- r1 r1 -"},
         true},
        {"management keeps the remembered view",
         [](auto& w) {
             // The remembered editor survives both the switch to management and its closing. The
             // last call finds the builder no longer showing and does nothing, so four calls give
             // three lines.
             w.openQueryBuilder();
             w.setView(View::queryManagement);
             w.closeQueryManagement();
             w.closeQueryBuilder();
         },
         {"queryBuilder<editor design<- r1 r1 -", "queryManagement<editor design<- r1 r1 -", "editor<editor design<- r1 r1 -"},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WorkspaceRig t;
        row.calls(*t.workspace);
        EXPECT_EQ(t.log, row.log);
        EXPECT_EQ(t.workspace->state().hasOpenedQueryBuilder, row.builderOpened);
    }
}

TEST_F(StudioWorkspaceTest, SettersNotifyOnlyOnChangeExceptTheSidePane) {
    workspace->setBusy(true);
    workspace->setBusy(true);
    workspace->setFullscreen(false);
    workspace->setFullscreen(true);
    workspace->setFullscreen(true);
    workspace->setSidePaneOpen(false);
    workspace->setSidePaneOpen(false);
    // One line for busy, one for fullscreen and two for the side pane, which notifies although it
    // was closed already. Setting fullscreen to false first is no change and adds none.
    EXPECT_EQ(log.size(), 4);
    EXPECT_TRUE(workspace->state().isBusy && workspace->state().isFullscreen);
    EXPECT_FALSE(workspace->state().isSidePaneOpen);
    // Being busy is enough to block saving, even in design with edit rights.
    EXPECT_FALSE(workspace->canSave());
    workspace->setBusy(false);
    EXPECT_TRUE(workspace->canSave());
    EXPECT_TRUE(workspace->canMutateData());
}

// The rig is built here with the edit right denied, which the fixture's own rig does not do. The
// workspace takes its first mode from the studio.
TEST(StudioWorkspaceReadOnlyTest, AStudioWithoutEditRightStartsReadOnly) {
    WorkspaceRig t(false);
    ASSERT_TRUE(t.studio.state().isReadOnly);
    EXPECT_EQ(t.workspace->state().authoringMode, Mode::readOnly);
    EXPECT_FALSE(t.workspace->canSave());
    EXPECT_FALSE(t.workspace->canMutateData());
    EXPECT_EQ(outcomeOf(t.workspace->ensureDataMutationAllowed()),
              QStringLiteral("Bad state: DOCUMENT_READONLY_MUTATION_REJECTED"));
    // Read-only that comes from a missing edit right cannot be lifted, unlike read-only switched
    // on through setReadOnly. Neither refusal notifies.
    EXPECT_EQ(
        outcomeOf(t.workspace->setReadOnly(false)),
        QStringLiteral("Bad state: ERR_POLICY_READONLY_VIOLATION: Cannot disable read-only mode when restricted by policy."));
    EXPECT_TRUE(t.log.isEmpty());
}

// The first condition that holds names the refusal.
TEST_F(StudioWorkspaceTest, MutationGuardOrder) {
    struct Row {
        const char* name;
        std::function<void(WorkspaceRig&)> setUp;
        QString outcome;
    };
    // The last two rows expect the same refusal from two sources: the workspace's own mode, and
    // the studio below it being read-only.
    const std::vector<Row> rows{
        {"design", {}, "ok"},
        {"repair before everything",
         [](auto& t) {
             // Two conditions hold at once here, an unfinished entry into preview and broken
             // bindings, and the repair is the one reported.
             t.holdSteps();
             (void)t.workspace->enterPreview(t.step(true));
             t.breakBindings();
         },
         "Bad state: DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_SCALAR"},
        {"entering preview",
         [](auto& t) {
             // Without the hold the step could finish and the guard would see plain preview, which
             // has a different refusal.
             t.holdSteps();
             (void)t.workspace->enterPreview(t.step(true));
         },
         "Bad state: DOCUMENT_MODE_TRANSITION_IN_PROGRESS"},
        {"in preview", [](auto& t) { runTask(t.workspace->enterPreview(t.step(true))); },
         "Bad state: DOCUMENT_PREVIEW_MUTATION_REJECTED"},
        {"read-only mode", [](auto& t) { runTask(t.workspace->setReadOnly(true)); },
         "Bad state: DOCUMENT_READONLY_MUTATION_REJECTED"},
        {"read-only canvas in design", [](auto& t) { runTask(t.studio.setReadOnly(true)); },
         "Bad state: DOCUMENT_READONLY_MUTATION_REJECTED"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto rig = std::make_unique<WorkspaceRig>();
        if (row.setUp) row.setUp(*rig);
        EXPECT_EQ(outcomeOf(rig->workspace->ensureDataMutationAllowed()), row.outcome);
        // The yes-or-no query has to agree with the guard in every row, or a caller that asks
        // first could still be refused.
        EXPECT_EQ(rig->workspace->canMutateData(), row.outcome == QStringLiteral("ok"));
        // Lets a held step get its answer before the rig it refers to is destroyed.
        rig->releaseSteps();
    }
}

}  // namespace
}  // namespace nuvra::reporting

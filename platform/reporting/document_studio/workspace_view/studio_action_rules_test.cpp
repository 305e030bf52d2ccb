/*
 * Checks the studio's rules as tables of named states and expected results, with one parameterized
 * suite each for ribbon actions, header controls, the status chip and the back key. Small builder
 * functions make the input states, and most cases start from one of them and change a field or
 * two. Expected values are written out in full, so a changed rule shows up as a failing case named
 * after the state it affects. No widgets or controllers are created, because the rules take plain
 * values.
 */
#include "platform/reporting/document_studio/workspace_view/studio_action_rules.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using Mode = DocumentStudioAuthoringMode;

// Collects keys in the order of allStudioDataActions, so the expected lists below must follow that
// order too; the same keys in another order would fail.
QStringList enabledKeys(const StudioActionInputs& inputs) {
    QStringList keys;
    for (StudioDataAction action : allStudioDataActions())
        if (isStudioDataActionEnabled(action, inputs)) keys.append(studioDataActionKey(action));
    return keys;
}

// The base state for most cases: a design session with a report id, where data may change and
// saving is allowed. Mode, canEdit and the remaining flags keep their defaults, so canRefresh is
// false and act_refresh is missing from the design list.
StudioActionInputs editable() {
    StudioActionInputs in;
    in.canMutateData = true;
    in.reportUuid = QStringLiteral("r1");
    in.canSave = true;
    return in;
}

StudioActionInputs previewing() {
    // Starting from the editable state keeps the report id and canSave, which is why issuing and
    // saving remain enabled in the preview cases.
    StudioActionInputs in = editable();
    in.mode = Mode::preview;
    in.canMutateData = false;  // preview forbids data changes
    // No other builder sets this, so the preview case is the one that expects act_refresh.
    in.canRefresh = true;
    return in;
}

// Built from defaults rather than from editable(), so it has no report id, cannot save and cannot
// change data. The studioReadOnly flag removes query management, and canEdit being false keeps the
// read-only toggle disabled.
StudioActionInputs readOnlyViewer() {
    StudioActionInputs in;
    in.studioReadOnly = true;
    in.canEdit = false;
    in.mode = Mode::readOnly;
    return in;
}

// Guards the hand-written list and the key lookup together. An action listed twice, or two actions
// sharing a key, would leave a duplicate.
TEST(StudioActionRulesTest, EveryActionHasItsOwnRibbonKey) {
    QStringList keys;
    for (StudioDataAction action : allStudioDataActions()) keys.append(studioDataActionKey(action));
    EXPECT_EQ(keys.size(), 23);
    // removeDuplicates returns how many entries it dropped, so zero means all the keys differ. It
    // also edits the list in place, which is why the size is checked before it.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    for (const QString& key : keys) EXPECT_TRUE(key.startsWith(QStringLiteral("act_"))) << key.toStdString();
}

struct DataCase {
    // Becomes part of the test's name, so it must be unique within the suite and use only letters,
    // digits and underscores.
    const char* name;
    StudioActionInputs inputs;
    QStringList enabled;
};

class StudioDataActionRules : public ::testing::TestWithParam<DataCase> {};

// Compares the whole list, so an action that is wrongly enabled fails the test just as a missing
// one does.
TEST_P(StudioDataActionRules, EnableExactlyTheListedActions) { EXPECT_EQ(enabledKeys(GetParam().inputs), GetParam().enabled); }

StudioActionInputs copyMode() {
    StudioActionInputs in = editable();
    in.mode = Mode::readOnly;  // data may change, but a copy is made only while designing
    return in;
}

StudioActionInputs unsavedNew() {
    StudioActionInputs in = editable();
    // Leaves the optional without a value, so the rule for act_issue stops at its presence test.
    in.reportUuid.reset();
    return in;
}

StudioActionInputs emptyUuid() {
    StudioActionInputs in = editable();
    // Unlike reset(), this leaves the optional holding a value, a null string. The presence test
    // passes and isEmpty() has to turn act_issue off, so the expected list equals the never_saved
    // one.
    in.reportUuid = QString();
    return in;
}

// Each list is the full set of 23 minus what the state forbids. The design case lacks only
// act_refresh, leaving 22. The mutable_outside_design case also loses act_save_copy, leaving 21.
// Preview keeps 7: the four actions that are always on, plus query management, refresh and issue.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudioDataActionRules,
    ::testing::Values(
        DataCase{"design", editable(), {"act_query_management",     "act_query_create",       "act_parameters",
                                        "act_insert_scalar",        "act_insert_field_group", "act_insert_dynamic_table",
                                        "act_insert_chart",         "act_insert_kpi_card",    "act_manage_bindings",
                                        "act_edit_selected_object", "act_remove_binding",     "act_preview_selected",
                                        "act_preview_report",       "act_validate_bindings",  "act_generate_document",
                                        "act_export_word",          "act_export_pdf",         "act_export_html",
                                        "act_print_preview",        "act_save_copy",          "act_issue",
                                        "act_import_file"}},
        DataCase{"preview",
                 previewing(),
                 {"act_query_management", "act_parameters", "act_manage_bindings", "act_refresh", "act_validate_bindings",
                  "act_print_preview", "act_issue"}},
        DataCase{"read_only_without_permission",
                 readOnlyViewer(),
                 {"act_parameters", "act_manage_bindings", "act_preview_selected", "act_preview_report", "act_validate_bindings",
                  "act_generate_document", "act_export_word", "act_export_pdf", "act_export_html", "act_print_preview"}},
        DataCase{"mutable_outside_design",
                 copyMode(),
                 {"act_query_management",   "act_query_create",         "act_parameters",        "act_insert_scalar",
                  "act_insert_field_group", "act_insert_dynamic_table", "act_insert_chart",      "act_insert_kpi_card",
                  "act_manage_bindings",    "act_edit_selected_object", "act_remove_binding",    "act_preview_selected",
                  "act_preview_report",     "act_validate_bindings",    "act_generate_document", "act_export_word",
                  "act_export_pdf",         "act_export_html",          "act_print_preview",     "act_issue",
                  "act_import_file"}},
        DataCase{"never_saved", unsavedNew(), {"act_query_management",     "act_query_create",       "act_parameters",
                                               "act_insert_scalar",        "act_insert_field_group", "act_insert_dynamic_table",
                                               "act_insert_chart",         "act_insert_kpi_card",    "act_manage_bindings",
                                               "act_edit_selected_object", "act_remove_binding",     "act_preview_selected",
                                               "act_preview_report",       "act_validate_bindings",  "act_generate_document",
                                               "act_export_word",          "act_export_pdf",         "act_export_html",
                                               "act_print_preview",        "act_save_copy",          "act_import_file"}},
        DataCase{"empty_uuid", emptyUuid(), {"act_query_management",     "act_query_create",       "act_parameters",
                                             "act_insert_scalar",        "act_insert_field_group", "act_insert_dynamic_table",
                                             "act_insert_chart",         "act_insert_kpi_card",    "act_manage_bindings",
                                             "act_edit_selected_object", "act_remove_binding",     "act_preview_selected",
                                             "act_preview_report",       "act_validate_bindings",  "act_generate_document",
                                             "act_export_word",          "act_export_pdf",         "act_export_html",
                                             "act_print_preview",        "act_save_copy",          "act_import_file"}}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

struct HeaderCase {
    const char* name;
    StudioActionInputs inputs;
    StudioHeaderRules expected;
};

class StudioHeaderRulesTable : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(StudioHeaderRulesTable, GivesEachControlItsState) {
    const StudioHeaderRules got = studioHeaderRules(GetParam().inputs);
    const StudioHeaderRules& want = GetParam().expected;
    // Checking field by field first makes a failure name the control that differs.
    EXPECT_EQ(got.liveEnabled, want.liveEnabled);
    EXPECT_EQ(got.liveActive, want.liveActive);
    EXPECT_EQ(got.liveTooltipKey, want.liveTooltipKey);
    EXPECT_EQ(got.sidePaneActive, want.sidePaneActive);
    EXPECT_EQ(got.sidePaneTooltipKey, want.sidePaneTooltipKey);
    EXPECT_EQ(got.saveEnabled, want.saveEnabled);
    EXPECT_EQ(got.saveShowsProgress, want.saveShowsProgress);
    EXPECT_EQ(got.restoreShown, want.restoreShown);
    EXPECT_EQ(got.restoreEnabled, want.restoreEnabled);
    EXPECT_EQ(got.readOnlyEnabled, want.readOnlyEnabled);
    EXPECT_EQ(got.readOnlyLocked, want.readOnlyLocked);
    EXPECT_EQ(got.readOnlyTooltipKey, want.readOnlyTooltipKey);
    EXPECT_EQ(got.fullscreenActive, want.fullscreenActive);
    EXPECT_EQ(got.fullscreenTooltipKey, want.fullscreenTooltipKey);
    // Also covers a field that is later added to the struct without a line of its own above.
    EXPECT_EQ(got, want);
}

// Takes the state by value, so the change applies to a copy. The parameter is a plain function
// pointer, which only lambdas without captures convert to; a change that captures something will
// not compile here.
StudioActionInputs with(StudioActionInputs in, void (*change)(StudioActionInputs&)) {
    change(in);
    return in;
}

// The arguments are positional flags in the order live enabled, live active, pane, save, progress,
// restore shown, restore enabled, read-only enabled, locked, full screen. The tooltip keys are
// derived from the flags, so a case cannot state a highlight and a tooltip that disagree.
StudioHeaderRules header(bool live, bool liveActive, bool pane, bool save, bool progress, bool restoreShown, bool restore,
                         bool readOnly, bool locked, bool fullscreen) {
    StudioHeaderRules r;
    r.liveEnabled = live;
    r.liveActive = liveActive;
    r.liveTooltipKey = liveActive ? "action_preview_live_stop" : "action_preview_live";
    r.sidePaneActive = pane;
    r.sidePaneTooltipKey = pane ? "side_pane_toggle_hide" : "side_pane_toggle_show";
    r.saveEnabled = save;
    r.saveShowsProgress = progress;
    r.restoreShown = restoreShown;
    r.restoreEnabled = restore;
    r.readOnlyEnabled = readOnly;
    r.readOnlyLocked = locked;
    r.readOnlyTooltipKey = locked ? "action_disable_read_only" : "action_enable_read_only";
    r.fullscreenActive = fullscreen;
    r.fullscreenTooltipKey = fullscreen ? "action_exit_fullscreen" : "action_fullscreen";
    return r;
}

// Read each row against the flag order of header(). In design_saved the sixth and seventh flags
// are both true, so restore is shown and enabled; in preview the sixth stays true and the seventh
// turns false. The two read-only rows differ in the eighth flag, the toggle, which is on only when
// the user may edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudioHeaderRulesTable,
    ::testing::Values(HeaderCase{"design_never_saved", editable(),
                                 header(true, false, false, true, false, false, false, true, false, false)},
                      HeaderCase{"design_saved", with(editable(), [](auto& in) { in.hasLastSavedSnapshot = true; }),
                                 header(true, false, false, true, false, true, true, true, false, false)},
                      HeaderCase{"busy_keeps_pane_and_fullscreen",
                                 with(editable(),
                                      [](auto& in) {
                                          // Busy alone turns off live preview, save, restore and
                                          // the read-only toggle and shows progress. The snapshot,
                                          // pane and full screen flags are set as well to show
                                          // that they survive it.
                                          in.isBusy = true;
                                          in.hasLastSavedSnapshot = true;
                                          in.isSidePaneOpen = true;
                                          in.isFullscreen = true;
                                      }),
                                 header(false, false, true, false, true, true, false, false, false, true)},
                      HeaderCase{"preview", with(previewing(), [](auto& in) { in.hasLastSavedSnapshot = true; }),
                                 header(true, true, false, true, false, true, false, false, false, false)},
                      HeaderCase{"read_only_without_permission", readOnlyViewer(),
                                 header(true, false, false, false, false, false, false, false, true, false)},
                      HeaderCase{"read_only_with_permission", with(editable(), [](auto& in) { in.studioReadOnly = true; }),
                                 header(true, false, false, true, false, false, false, true, true, false)},
                      HeaderCase{"repair_required_cannot_save",
                                 with(editable(),
                                      [](auto& in) {
                                          // The header rules do not read this flag; canSave being
                                          // false is what disables save, while live preview and
                                          // the read-only toggle stay enabled.
                                          in.isRepairRequired = true;
                                          in.canSave = false;
                                      }),
                                 header(true, false, false, false, false, false, false, true, false, false)}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

struct ChipCase {
    const char* name;
    StudioActionInputs inputs;
    StudioChipRule expected;
};

class StudioChipRules : public ::testing::TestWithParam<ChipCase> {};

// The mark is compared apart from the text and tone because it does not take part in choosing the
// status.
TEST_P(StudioChipRules, ChoosesTheFirstMatchingStatus) {
    const StudioChipRule got = studioChipRule(GetParam().inputs);
    EXPECT_EQ(got.textKey, GetParam().expected.textKey);
    EXPECT_EQ(got.tone, GetParam().expected.tone);
    EXPECT_EQ(got.showsUnsavedMark, GetParam().expected.showsUnsavedMark);
}

// The cases climb the order of precedence: draft, read-only, preview over read-only, then repair
// over preview. The draft_dirty case differs from draft only in the mark, which shows that unsaved
// changes do not alter the text or tone.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudioChipRules,
    ::testing::Values(ChipCase{"draft", editable(), {"status_draft", StudioChipTone::draft, false}},
                      ChipCase{"draft_dirty",
                               with(editable(), [](auto& in) { in.isDirty = true; }),
                               {"status_draft", StudioChipTone::draft, true}},
                      ChipCase{"read_only", readOnlyViewer(), {"status_read_only", StudioChipTone::readOnly, false}},
                      ChipCase{"preview_over_read_only",
                               with(previewing(), [](auto& in) { in.studioReadOnly = true; }),
                               {"status_preview", StudioChipTone::preview, false}},
                      ChipCase{"repair_over_preview",
                               with(previewing(),
                                    [](auto& in) {
                                        in.isRepairRequired = true;
                                        // Checks that the mark also appears beside a status other
                                        // than draft.
                                        in.isDirty = true;
                                    }),
                               {"status_repair_required", StudioChipTone::repairRequired, true}}),
    [](const ::testing::TestParamInfo<ChipCase>& info) { return std::string(info.param.name); });

struct BackCase {
    DocumentStudioWorkspaceView view;
    bool transitioning;
    StudioBackOutcome expected;
};

class StudioBackRule : public ::testing::TestWithParam<BackCase> {};

TEST_P(StudioBackRule, LeavesOnlyTheSettledEditor) {
    EXPECT_EQ(studioBackOutcome(GetParam().view, GetParam().transitioning), GetParam().expected);
}

using View = DocumentStudioWorkspaceView;
// Covers all six pairs of view and transition. The flag changes the outcome only for the editor:
// leave becomes stay, while both query panes close either way. No name function is given, so these
// tests are numbered by position from 0.
INSTANTIATE_TEST_SUITE_P(Cases, StudioBackRule,
                         ::testing::Values(BackCase{View::editor, false, StudioBackOutcome::leave},
                                           BackCase{View::editor, true, StudioBackOutcome::stay},
                                           BackCase{View::queryBuilder, false, StudioBackOutcome::closeQueryBuilder},
                                           BackCase{View::queryBuilder, true, StudioBackOutcome::closeQueryBuilder},
                                           BackCase{View::queryManagement, false, StudioBackOutcome::closeQueryManagement},
                                           BackCase{View::queryManagement, true, StudioBackOutcome::closeQueryManagement}));

}  // namespace
}  // namespace nuvra::reporting

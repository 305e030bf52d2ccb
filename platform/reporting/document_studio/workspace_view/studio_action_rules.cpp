/*
 * Maps one snapshot of studio state to what the page shows: which ribbon actions are enabled, how
 * the header controls look, which status chip appears and what the back key does. Every function
 * reads only its arguments and fixed tables, so the same input gives the same answer and calls can
 * come in any order. The action list, the key lookup and the enable rule work as a set: a caller
 * walks the list and asks the other two about each entry. The header and chip rules return plain
 * values that can be compared with ==.
 */
#include "platform/reporting/document_studio/workspace_view/studio_action_rules.h"

namespace nuvra::reporting {

// The returned reference stays valid for the rest of the program, because the array is a
// function-local static built on the first call. Its order is the order in which callers see the
// actions.
const std::array<StudioDataAction, 23>& allStudioDataActions() {
    using A = StudioDataAction;
    // The size is written by hand. With fewer than 23 entries the tail would be filled with value
    // zero, which is queryManagement, and that action would appear twice.
    static const std::array<StudioDataAction, 23> all{
        A::queryManagement,    A::queryCreate,     A::parameters,    A::insertScalar,   A::insertFieldGroup,
        A::insertDynamicTable, A::insertChart,     A::insertKpiCard, A::manageBindings, A::editSelectedObject,
        A::removeBinding,      A::previewSelected, A::previewReport, A::refresh,        A::validateBindings,
        A::generateDocument,   A::exportWord,      A::exportPdf,     A::exportHtml,     A::printPreview,
        A::saveCopy,           A::issue,           A::importFile};
    return all;
}

QString studioDataActionKey(StudioDataAction action) {
    // There is no default label, so a compiler that checks enum switches can point out an action
    // without a key.
    switch (action) {
    case StudioDataAction::queryManagement: return QStringLiteral("act_query_management");
    case StudioDataAction::queryCreate: return QStringLiteral("act_query_create");
    case StudioDataAction::parameters: return QStringLiteral("act_parameters");
    case StudioDataAction::insertScalar: return QStringLiteral("act_insert_scalar");
    case StudioDataAction::insertFieldGroup: return QStringLiteral("act_insert_field_group");
    case StudioDataAction::insertDynamicTable: return QStringLiteral("act_insert_dynamic_table");
    case StudioDataAction::insertChart: return QStringLiteral("act_insert_chart");
    case StudioDataAction::insertKpiCard: return QStringLiteral("act_insert_kpi_card");
    case StudioDataAction::manageBindings: return QStringLiteral("act_manage_bindings");
    case StudioDataAction::editSelectedObject: return QStringLiteral("act_edit_selected_object");
    case StudioDataAction::removeBinding: return QStringLiteral("act_remove_binding");
    case StudioDataAction::previewSelected: return QStringLiteral("act_preview_selected");
    case StudioDataAction::previewReport: return QStringLiteral("act_preview_report");
    case StudioDataAction::refresh: return QStringLiteral("act_refresh");
    case StudioDataAction::validateBindings: return QStringLiteral("act_validate_bindings");
    case StudioDataAction::generateDocument: return QStringLiteral("act_generate_document");
    case StudioDataAction::exportWord: return QStringLiteral("act_export_word");
    case StudioDataAction::exportPdf: return QStringLiteral("act_export_pdf");
    case StudioDataAction::exportHtml: return QStringLiteral("act_export_html");
    case StudioDataAction::printPreview: return QStringLiteral("act_print_preview");
    case StudioDataAction::saveCopy: return QStringLiteral("act_save_copy");
    case StudioDataAction::issue: return QStringLiteral("act_issue");
    case StudioDataAction::importFile: return QStringLiteral("act_import_file");
    }
    // Reached only by a value outside the enum; the result is then a null string.
    return {};
}

bool isStudioDataActionEnabled(StudioDataAction action, const StudioActionInputs& in) {
    const bool notPreview = in.mode != DocumentStudioAuthoringMode::preview;
    switch (action) {
    // Depends on the read-only flag rather than on canMutateData, so query management stays
    // available in preview, where inserting is off.
    case StudioDataAction::queryManagement: return !in.studioReadOnly;
    case StudioDataAction::queryCreate:
    case StudioDataAction::insertScalar:
    case StudioDataAction::insertFieldGroup:
    case StudioDataAction::insertDynamicTable:
    case StudioDataAction::insertChart:
    case StudioDataAction::insertKpiCard:
    case StudioDataAction::editSelectedObject:
    case StudioDataAction::removeBinding:
    case StudioDataAction::importFile: return in.canMutateData;
    // These four are enabled in every state, read-only and preview included.
    case StudioDataAction::parameters:
    case StudioDataAction::manageBindings:
    case StudioDataAction::validateBindings:
    case StudioDataAction::printPreview: return true;
    case StudioDataAction::previewSelected:
    case StudioDataAction::previewReport:
    case StudioDataAction::generateDocument:
    case StudioDataAction::exportWord:
    case StudioDataAction::exportPdf:
    case StudioDataAction::exportHtml: return notPreview;
    case StudioDataAction::refresh: return in.canRefresh;
    // Needs both conditions: data that may change in readOnly mode still gives no copy.
    case StudioDataAction::saveCopy: return in.canMutateData && in.mode == DocumentStudioAuthoringMode::design;
    // The presence test must come first, since dereferencing an empty optional is undefined. A
    // present but empty id counts as no report.
    case StudioDataAction::issue: return in.reportUuid && !in.reportUuid->isEmpty();
    }
    return false;
}

StudioHeaderRules studioHeaderRules(const StudioActionInputs& in) {
    const bool preview = in.mode == DocumentStudioAuthoringMode::preview;
    StudioHeaderRules rules;
    rules.liveEnabled = !in.isBusy;
    rules.liveActive = preview;
    rules.liveTooltipKey = preview ? QStringLiteral("action_preview_live_stop") : QStringLiteral("action_preview_live");
    // The side pane and full screen states ignore isBusy, so both keep their highlight while work
    // runs.
    rules.sidePaneActive = in.isSidePaneOpen;
    rules.sidePaneTooltipKey =
        in.isSidePaneOpen ? QStringLiteral("side_pane_toggle_hide") : QStringLiteral("side_pane_toggle_show");
    rules.saveEnabled = !in.isBusy && in.canSave;
    rules.saveShowsProgress = in.isBusy;
    // Visibility depends on the snapshot alone. While busy or in preview the button stays shown
    // but disabled, so the header does not shift.
    rules.restoreShown = in.hasLastSavedSnapshot;
    rules.restoreEnabled = in.hasLastSavedSnapshot && !in.isBusy && !preview;
    // Without the edit permission read-only cannot be left, so the toggle stays off.
    rules.readOnlyEnabled = !in.isBusy && !preview && !(in.studioReadOnly && !in.canEdit);
    rules.readOnlyLocked = in.studioReadOnly;
    rules.readOnlyTooltipKey =
        in.studioReadOnly ? QStringLiteral("action_disable_read_only") : QStringLiteral("action_enable_read_only");
    rules.fullscreenActive = in.isFullscreen;
    rules.fullscreenTooltipKey = in.isFullscreen ? QStringLiteral("action_exit_fullscreen") : QStringLiteral("action_fullscreen");
    return rules;
}

StudioChipRule studioChipRule(const StudioActionInputs& in) {
    StudioChipRule chip;
    // Set before the status is chosen, so unsaved changes are marked whichever chip wins.
    chip.showsUnsavedMark = in.isDirty;
    // The first match wins: repair, then preview, then read-only, then draft. A read-only studio
    // in preview therefore shows status_preview.
    if (in.isRepairRequired) {
        chip.textKey = QStringLiteral("status_repair_required");
        chip.tone = StudioChipTone::repairRequired;
    } else if (in.mode == DocumentStudioAuthoringMode::preview) {
        chip.textKey = QStringLiteral("status_preview");
        chip.tone = StudioChipTone::preview;
    } else if (in.studioReadOnly) {
        chip.textKey = QStringLiteral("status_read_only");
        chip.tone = StudioChipTone::readOnly;
    } else {
        chip.textKey = QStringLiteral("status_draft");
        chip.tone = StudioChipTone::draft;
    }
    return chip;
}

// An open query pane is closed first, even during a mode transition; the transition matters only
// in the editor, where it blocks leaving.
StudioBackOutcome studioBackOutcome(DocumentStudioWorkspaceView view, bool isModeTransitioning) {
    switch (view) {
    case DocumentStudioWorkspaceView::queryBuilder: return StudioBackOutcome::closeQueryBuilder;
    case DocumentStudioWorkspaceView::queryManagement: return StudioBackOutcome::closeQueryManagement;
    case DocumentStudioWorkspaceView::editor: break;
    }
    return isModeTransitioning ? StudioBackOutcome::stay : StudioBackOutcome::leave;
}

}  // namespace nuvra::reporting

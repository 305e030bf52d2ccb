#pragma once

#include "platform/reporting/document_studio/presentation/document_studio_workspace_state.h"

#include <QString>

#include <array>
#include <optional>

namespace nuvra::reporting {

// What the studio's enable rules read of its controllers, in one value so
// the rules stay a pure function.
struct StudioActionInputs {
    bool studioReadOnly = false;
    bool canEdit = true;
    bool isDirty = false;
    bool canMutateData = false;
    DocumentStudioAuthoringMode mode = DocumentStudioAuthoringMode::design;
    bool canRefresh = false;
    std::optional<QString> reportUuid;
    bool isBusy = false;
    bool hasLastSavedSnapshot = false;
    bool canSave = false;
    bool isRepairRequired = false;
    bool isSidePaneOpen = false;
    bool isFullscreen = false;
};

// The ribbon's data and import/export actions, in ribbon order.
enum class StudioDataAction {
    queryManagement,
    queryCreate,
    parameters,
    insertScalar,
    insertFieldGroup,
    insertDynamicTable,
    insertChart,
    insertKpiCard,
    manageBindings,
    editSelectedObject,
    removeBinding,
    previewSelected,
    previewReport,
    refresh,
    validateBindings,
    generateDocument,
    exportWord,
    exportPdf,
    exportHtml,
    printPreview,
    saveCopy,
    issue,
    importFile,
};

const std::array<StudioDataAction, 23>& allStudioDataActions();
// The ribbon key, such as "act_query_management".
QString studioDataActionKey(StudioDataAction action);
bool isStudioDataActionEnabled(StudioDataAction action, const StudioActionInputs& inputs);

// The header row's controls: enabled flags, highlight and tooltip keys.
struct StudioHeaderRules {
    bool liveEnabled = false;
    bool liveActive = false;
    QString liveTooltipKey;
    bool sidePaneActive = false;
    QString sidePaneTooltipKey;
    bool saveEnabled = false;
    bool saveShowsProgress = false;
    bool restoreShown = false;
    bool restoreEnabled = false;
    bool readOnlyEnabled = false;
    bool readOnlyLocked = false;
    QString readOnlyTooltipKey;
    bool fullscreenActive = false;
    QString fullscreenTooltipKey;

    friend bool operator==(const StudioHeaderRules&, const StudioHeaderRules&) = default;
};

StudioHeaderRules studioHeaderRules(const StudioActionInputs& inputs);

enum class StudioChipTone { repairRequired, preview, readOnly, draft };

struct StudioChipRule {
    QString textKey;
    StudioChipTone tone = StudioChipTone::draft;
    // The unsaved-changes dot after the chip.
    bool showsUnsavedMark = false;

    friend bool operator==(const StudioChipRule&, const StudioChipRule&) = default;
};

StudioChipRule studioChipRule(const StudioActionInputs& inputs);

// What the back key does on the studio page.
enum class StudioBackOutcome { leave, closeQueryBuilder, closeQueryManagement, stay };

StudioBackOutcome studioBackOutcome(DocumentStudioWorkspaceView view, bool isModeTransitioning);

}  // namespace nuvra::reporting

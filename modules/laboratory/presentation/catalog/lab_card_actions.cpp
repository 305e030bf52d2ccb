/*
 * Decides which buttons a test card shows and looks up the face and callback of each. An action is
 * offered only if the host has set its callback, so rights are settled before this code runs. The
 * lookup functions share one table row per action through cardActionRow().
 */
#include "modules/laboratory/presentation/catalog/lab_card_actions.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"

namespace nuvra::lab::catalog {

std::vector<LabCardAction> labCardActions(const LabTestVersionDTO& version, const LabTestDefinitionsTabActions& actions) {
    const bool activePublished = labIsActivePublished(version);
    std::vector<LabCardAction> shown;
    // Reactivate and deprecate exclude each other, so a host that sets all six callbacks gets five
    // buttons on a card.
    if (!activePublished && actions.onReactivate) shown.push_back(LabCardAction::reactivate);
    if (activePublished && actions.onDeprecate) shown.push_back(LabCardAction::deprecate);
    if (actions.onImport) shown.push_back(LabCardAction::import);
    if (actions.onRename) shown.push_back(LabCardAction::rename);
    if (actions.onEdit) shown.push_back(LabCardAction::edit);
    if (actions.onDelete) shown.push_back(LabCardAction::remove);
    return shown;
}

namespace {

// One row per action, in the enum's order.
struct CardActionRow {
    const char* tooltipKey;
    const char* icon;
    const char* name;
    // Names a field of the host's struct, not a function, so one constant table serves every host.
    LabVersionAction LabTestDefinitionsTabActions::*callback;
};

constexpr CardActionRow kCardActionRows[] = {
    {"btn_reactivate_test", "restart_alt", "reactivate", &LabTestDefinitionsTabActions::onReactivate},
    {"btn_deprecate_test", "archive", "deprecate", &LabTestDefinitionsTabActions::onDeprecate},
    {"btn_import_to_facility", "download", "import", &LabTestDefinitionsTabActions::onImport},
    {"btn_rename_test", "drive_file_rename_outline", "rename", &LabTestDefinitionsTabActions::onRename},
    {"tooltip_edit_test", "edit", "edit", &LabTestDefinitionsTabActions::onEdit},
    {"btn_delete_test", "delete_outline", "delete", &LabTestDefinitionsTabActions::onDelete},
};

// The enum value is the row index: import is 2 and picks the third row. A new action needs its row
// at the same position.
const CardActionRow& cardActionRow(LabCardAction action) { return kCardActionRows[int(action)]; }

}  // namespace

const char* labCardActionTooltipKey(LabCardAction action) { return cardActionRow(action).tooltipKey; }

const char* labCardActionIcon(LabCardAction action) { return cardActionRow(action).icon; }

const char* labCardActionName(LabCardAction action) { return cardActionRow(action).name; }

// The result refers into actions, which must outlive it. It is empty when the host did not grant
// the action.
const LabVersionAction& labCardActionCallback(LabCardAction action, const LabTestDefinitionsTabActions& actions) {
    return actions.*cardActionRow(action).callback;
}

}  // namespace nuvra::lab::catalog

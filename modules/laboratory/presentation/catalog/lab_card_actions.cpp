#include "modules/laboratory/presentation/catalog/lab_card_actions.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"

namespace nuvra::lab::catalog {

std::vector<LabCardAction> labCardActions(const LabTestVersionDTO& version, const LabTestDefinitionsTabActions& actions) {
    const bool activePublished = labIsActivePublished(version);
    std::vector<LabCardAction> shown;
    if (!activePublished && actions.onReactivate) shown.push_back(LabCardAction::reactivate);
    if (activePublished && actions.onDeprecate) shown.push_back(LabCardAction::deprecate);
    if (actions.onImport) shown.push_back(LabCardAction::import);
    if (actions.onRename) shown.push_back(LabCardAction::rename);
    if (actions.onEdit) shown.push_back(LabCardAction::edit);
    if (actions.onDelete) shown.push_back(LabCardAction::remove);
    return shown;
}

const char* labCardActionTooltipKey(LabCardAction action) {
    switch (action) {
    case LabCardAction::reactivate: return "btn_reactivate_test";
    case LabCardAction::deprecate: return "btn_deprecate_test";
    case LabCardAction::import: return "btn_import_to_facility";
    case LabCardAction::rename: return "btn_rename_test";
    case LabCardAction::edit: return "tooltip_edit_test";
    case LabCardAction::remove: break;
    }
    return "btn_delete_test";
}

const char* labCardActionIcon(LabCardAction action) {
    switch (action) {
    case LabCardAction::reactivate: return "restart_alt";
    case LabCardAction::deprecate: return "archive";
    case LabCardAction::import: return "download";
    case LabCardAction::rename: return "drive_file_rename_outline";
    case LabCardAction::edit: return "edit";
    case LabCardAction::remove: break;
    }
    return "delete_outline";
}

const char* labCardActionName(LabCardAction action) {
    switch (action) {
    case LabCardAction::reactivate: return "reactivate";
    case LabCardAction::deprecate: return "deprecate";
    case LabCardAction::import: return "import";
    case LabCardAction::rename: return "rename";
    case LabCardAction::edit: return "edit";
    case LabCardAction::remove: break;
    }
    return "delete";
}

const LabVersionAction& labCardActionCallback(LabCardAction action, const LabTestDefinitionsTabActions& actions) {
    switch (action) {
    case LabCardAction::reactivate: return actions.onReactivate;
    case LabCardAction::deprecate: return actions.onDeprecate;
    case LabCardAction::import: return actions.onImport;
    case LabCardAction::rename: return actions.onRename;
    case LabCardAction::edit: return actions.onEdit;
    case LabCardAction::remove: break;
    }
    return actions.onDelete;
}

}  // namespace nuvra::lab::catalog

#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <functional>
#include <vector>

namespace nuvra::lab::catalog {

using LabVersionAction = std::function<void(const LabTestVersionDTO&)>;

// What a host grants the cards of one tab; an empty callback is no action.
struct LabTestDefinitionsTabActions {
    LabVersionAction onEdit;
    LabVersionAction onRename;
    LabVersionAction onDelete;
    LabVersionAction onReactivate;
    LabVersionAction onDeprecate;
    LabVersionAction onImport;
};

enum class LabCardAction { reactivate, deprecate, import, rename, edit, remove };

// The action buttons of a card, in the order they are drawn.
std::vector<LabCardAction> labCardActions(const LabTestVersionDTO& version, const LabTestDefinitionsTabActions& actions);

const char* labCardActionTooltipKey(LabCardAction action);
const char* labCardActionIcon(LabCardAction action);
// The stable key tests and accessibility find an action by.
const char* labCardActionName(LabCardAction action);
const LabVersionAction& labCardActionCallback(LabCardAction action, const LabTestDefinitionsTabActions& actions);

}  // namespace nuvra::lab::catalog

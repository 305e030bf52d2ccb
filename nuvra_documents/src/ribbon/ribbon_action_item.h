#pragma once

#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"
#include "nuvra_documents/src/capabilities/studio_capability.h"
#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"
#include "nuvra_documents/src/runtime/document_studio_state.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QString>

#include <functional>
#include <optional>

namespace nuvra::documents {

class DocumentStudioController;

// What an item's tests may look at: the controller's session as it stands.
struct RibbonActionContext {
    const CanvasEngineFeatureSet& featureSet;
    const DocumentStudioState& state;
    const EditorSelectionState& selection;

    static RibbonActionContext of(const DocumentStudioController& controller);
};

// One command of the ribbon: what it needs of the canvas and the selection,
// and what it sends. Handlers build further items at the moment of a choice.
struct RibbonActionItem {
    StudioCapability capability;
    // None: the control calls the host or opens a menu instead.
    std::optional<StudioSemanticCommand> command;
    RibbonIcon icon;
    // Caption and tooltip key, and the name in rejection messages.
    QString labelKey;
    bool isMutation = true;
    std::optional<ContextualScope> scope;
    RibbonVisibilityPolicy visibilityPolicy = RibbonVisibilityPolicy::hideIfUnsupported;
    std::function<bool(const EditorSelectionState&)> isSelected;
    // A result of none counts as enabled.
    std::function<std::optional<bool>(const RibbonActionContext&)> isEnabled;
};

// The common shape of an item: hidden while the canvas lacks its capability,
// with no selected or enabled test of its own.
RibbonActionItem ribbonItem(const char* labelKey, StudioCapability capability, RibbonIcon icon,
                            std::optional<StudioSemanticCommand> command = std::nullopt, bool isMutation = true,
                            std::optional<ContextualScope> scope = std::nullopt);

}  // namespace nuvra::documents

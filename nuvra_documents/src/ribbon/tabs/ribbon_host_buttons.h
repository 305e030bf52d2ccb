#pragma once

#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"

namespace nuvra::documents {

// One host action of the ribbon: its item's key, capability, glyph and
// whether it changes the document, and the callback it calls.
struct RibbonHostAction {
    const char* labelKey;
    StudioCapability capability;
    RibbonIcon icon;
    bool isMutation;
    DocumentStudioDataActions::Action DocumentStudioDataActions::*callback;
    // Contextual tabs' actions are hidden outside their context.
    std::optional<ContextualScope> scope = std::nullopt;
};

// The item of a host action: no command, shown disabled when unsupported,
// enabled only when `available`.
RibbonActionItem hostActionItem(const char* labelKey, StudioCapability capability, RibbonIcon icon, bool isMutation,
                                bool available);

// A large button that calls its host callback (and waits for it) instead of
// sending anything to the canvas.
RibbonIconButton* hostActionButton(DocumentStudioController& controller, const RibbonHostAction& action,
                                   const DocumentStudioDataActions& actions, QWidget* parent = nullptr);

}  // namespace nuvra::documents

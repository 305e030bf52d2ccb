#pragma once

#include "nuvra_documents/src/ribbon/ribbon_action_item.h"
#include "nuvra_documents/src/ribbon/ribbon_action_state.h"
#include "nuvra_documents/src/runtime/studio_command_result.h"
#include "platform/common/async.h"

namespace nuvra::documents {

class DocumentStudioController;

// Whether a ribbon item is shown, enabled and selected, decided the same way
// for every control: canvas support, protocol, scope, read-only, own test.
struct RibbonActionResolver {
    static RibbonActionState resolve(const RibbonActionContext& context, const RibbonActionItem& item);
    static RibbonActionState resolve(const DocumentStudioController& controller, const RibbonActionItem& item);
};

// Runs an item: its command through the controller when the item resolves
// enabled, else a rejection recorded in the controller's diagnostics.
struct RibbonActionExecutor {
    static QCoro::Task<StudioCommandResult> execute(DocumentStudioController& controller, RibbonActionItem item);
    // `Action "act_bold" was rejected: RibbonRejectReason.readOnly`.
    static QString rejectionMessage(const QString& labelKey, RibbonRejectReason reason);
};

}  // namespace nuvra::documents

/*
 * Decides how a ribbon item appears and runs it under the same decision. The resolver walks a
 * fixed chain of checks and returns at the first that fails, so the order of the checks settles
 * which reason is reported. The executor resolves again when it runs, and then either awaits the
 * controller or logs and returns a rejection.
 */
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"

namespace nuvra::documents {
namespace {

bool scopeMatches(ContextualScope scope, const EditorSelectionState& selection) {
    switch (scope) {
    case ContextualScope::table: return selection.isTable;
    case ContextualScope::image: return selection.isImage;
    case ContextualScope::chart: return selection.isReportObject && selection.reportObjectKind == QStringLiteral("CHART");
    case ContextualScope::control: return selection.isControl;
    }
    return false;
}

bool selectedBy(const RibbonActionItem& item, const EditorSelectionState& selection) {
    // The first test guards the call: invoking an empty std::function throws.
    return item.isSelected && item.isSelected(selection);
}

}  // namespace

RibbonActionContext RibbonActionContext::of(const DocumentStudioController& controller) {
    // The context holds references, so it is for use at once and not for keeping.
    return {controller.featureSet(), controller.state(), controller.selection()};
}

RibbonActionState RibbonActionResolver::resolve(const RibbonActionContext& context, const RibbonActionItem& item) {
    // Host-owned capabilities are served by the host, whatever the canvas offers.
    if (!isHostOwned(item.capability) && !context.featureSet.supportsCapability(item.capability)) {
        return {item.visibilityPolicy == RibbonVisibilityPolicy::disableIfUnsupported, false, false,
                RibbonRejectReason::unsupported};
    }
    // Items that do not change the document pass on a foreign protocol, as they do in the
    // read-only check below.
    if (item.isMutation && !context.featureSet.isProtocolCompatible()) return RibbonActionState::protocolMismatch();
    if (item.scope && !scopeMatches(*item.scope, context.selection)) return RibbonActionState::invalidContext();
    // Worked out before the read-only check so that a toggle still shows its state in a document
    // that cannot be edited.
    const bool selected = selectedBy(item, context.selection);
    if (item.isMutation && context.state.isReadOnly) return {true, false, selected, RibbonRejectReason::readOnly};
    // A missing test and a test that answers none both end as nullopt, which the next line counts
    // as enabled.
    const std::optional<bool> enabled = item.isEnabled ? item.isEnabled(context) : std::nullopt;
    if (enabled.value_or(true)) return {true, true, selected, std::nullopt};
    return {true, false, selected, RibbonRejectReason::disabled};
}

RibbonActionState RibbonActionResolver::resolve(const DocumentStudioController& controller, const RibbonActionItem& item) {
    return resolve(RibbonActionContext::of(controller), item);
}

QString RibbonActionExecutor::rejectionMessage(const QString& labelKey, RibbonRejectReason reason) {
    return QStringLiteral("Action \"") + labelKey + QStringLiteral("\" was rejected: ") + ribbonRejectReasonText(reason);
}

// The item is taken by value so that the coroutine owns it across the suspension; the controller
// is a reference and must outlive the task.
QCoro::Task<StudioCommandResult> RibbonActionExecutor::execute(DocumentStudioController& controller, RibbonActionItem item) {
    const RibbonActionState state = RibbonActionResolver::resolve(controller, item);
    if (state.visible && state.enabled) {
        if (!item.command) co_return StudioCommandSuccess{};
        co_return co_await controller.executeCommand(*item.command);
    }
    // The fallback covers a state that is blocked without naming a reason.
    const RibbonRejectReason reason = state.reject.value_or(RibbonRejectReason::disabled);
    const QString message = rejectionMessage(item.labelKey, reason);
    controller.logDiagnostic(message);
    co_return StudioCommandRejected{reason, message};
}

}  // namespace nuvra::documents

/*
 * Decides who may open the request form and who may approve in it. For opening, facts are first
 * gathered from the widget's shell and the runtime context, then judged as plain data, so the
 * judgement itself reads no global state. Approval is judged from the context's effective
 * permissions alone, without asking the shell.
 */
#include "modules/laboratory/presentation/request_form/lab_request_form_access.h"

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/authorization/ui_access_resolver.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::lab {

namespace {

const QString kCreate = QStringLiteral("laboratory.request.create");
const QString kUpdate = QStringLiteral("laboratory.request.update");

}  // namespace

bool labRequestFormAllowed(const LabRequestAccessFacts& facts, bool editMode) {
    const QString& needed = editMode ? kUpdate : kCreate;
    if (facts.inShell) {
        if (facts.shellAdmin) return true;
        // Calling an empty std::function throws, so it is tested first. A refusal by the shell is
        // not final: the context's permissions are still tried below.
        if (facts.shellHasCapability && facts.shellHasCapability(needed)) return true;
    }
    if (!facts.hasContext) return false;
    return facts.bypass || facts.permissions.contains(needed);
}

LabRequestAccessFacts labRequestAccessFactsAt(const QWidget* widget, const std::optional<RuntimeContext>& context) {
    LabRequestAccessFacts facts;
    if (const LabShellState* shell = LabShellScope::of(widget)) {
        facts.inShell = true;
        facts.shellAdmin = shell->isAdmin();
        QPointer<const LabShellState> held(shell);
        // The facts may outlive the shell. QPointer then reads as null and the answer is false.
        facts.shellHasCapability = [held](const QString& code) { return held && held->hasCapability(code); };
    }
    facts.hasContext = context.has_value();
    if (context) {
        const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(context);
        facts.bypass = resolver.bypass;
        facts.permissions = resolver.permissions;
    }
    return facts;
}

QSet<QString> labResolveCapabilities(const std::optional<RuntimeContext>& context) {
    if (!context) return {};
    const QStringList& permissions = context->authorization.effectivePermissions;
    return QSet<QString>(permissions.begin(), permissions.end());
}

bool labCanApproveRequests(const QSet<QString>& capabilities) {
    // The wildcard is matched as an ordinary entry: {"*"} passes, while
    // {"laboratory.request.create"} does not.
    return capabilities.contains(kUpdate) || capabilities.contains(QStringLiteral("*"));
}

bool labCanApproveRequests() {
    return labCanApproveRequests(labResolveCapabilities(PlatformIdentityRuntime::instance().currentContext()));
}

}  // namespace nuvra::lab

/*
 * Gives command results and refusal reasons a readable text form. studioCommandResultText visits
 * the variant and calls text() on the alternative it holds, so a further alternative must have
 * that member too.
 */
#include "nuvra_documents/src/runtime/studio_command_result.h"

namespace nuvra::documents {

QString ribbonRejectReasonName(RibbonRejectReason reason) {
    switch (reason) {
    case RibbonRejectReason::disabled: return QStringLiteral("disabled");
    case RibbonRejectReason::readOnly: return QStringLiteral("readOnly");
    case RibbonRejectReason::unsupported: return QStringLiteral("unsupported");
    case RibbonRejectReason::invalidContext: return QStringLiteral("invalidContext");
    case RibbonRejectReason::protocolMismatch: return QStringLiteral("protocolMismatch");
    }
    // Reached only for a number outside the enumerators, which gets an empty name. A new reason
    // needs its own case above, or it would end here as well.
    return {};
}

QString ribbonRejectReasonText(RibbonRejectReason reason) {
    return QStringLiteral("RibbonRejectReason.") + ribbonRejectReasonName(reason);
}

QString StudioCommandSuccess::text() const {
    // Missing data and data that holds a JSON null both print as null.
    return QStringLiteral("StudioCommandSuccess(data: ") + (data ? toQString(data->dump()) : QStringLiteral("null")) +
           QStringLiteral(")");
}

QString StudioCommandRejected::text() const {
    return QStringLiteral("StudioCommandRejected(reason: ") + ribbonRejectReasonText(reason) + QStringLiteral(", message: ") +
           message + QStringLiteral(")");
}

QString StudioCommandFailed::text() const {
    return QStringLiteral("StudioCommandFailed(code: ") + code + QStringLiteral(", message: ") + message + QStringLiteral(")");
}

QString studioCommandResultText(const StudioCommandResult& result) {
    return std::visit([](const auto& value) { return value.text(); }, result);
}

}  // namespace nuvra::documents

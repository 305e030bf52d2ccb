/*
 * Reduces a map of command sets to the capabilities that have at least one command, and describes
 * the result by its size.
 */
#include "nuvra_documents/src/capabilities/document_studio_capabilities.h"

namespace nuvra::documents {

DocumentStudioCapabilities DocumentStudioCapabilities::fromMap(
    const std::map<StudioCapability, std::set<QString>>& commandsByCapability) {
    std::set<StudioCapability> supported;
    for (const auto& [capability, commands] : commandsByCapability) {
        // A capability listed with an empty set ends up the same as one not listed.
        if (!commands.empty()) supported.insert(capability);
    }
    return DocumentStudioCapabilities(std::move(supported));
}

QString DocumentStudioCapabilities::text() const {
    return QStringLiteral("DocumentStudioCapabilities(supportedCount: ") + QString::number(supported_.size()) +
           QStringLiteral(")");
}

}  // namespace nuvra::documents

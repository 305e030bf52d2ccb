/*
 * Compares the five identity strings a canvas reports with the values built into the host, and
 * throws at the first mismatch.
 */
#include "nuvra_documents/src/capabilities/document_studio_pins.h"

#include "nuvra_documents/canvas_asset_digest_value.h"
#include "platform/common/error_kinds.h"

namespace nuvra::documents {

// The macro must expand to a string literal, because QStringLiteral builds its data at compile
// time.
QString DocumentStudioPins::assetHash() { return QStringLiteral(NUVRA_CANVAS_ASSET_DIGEST); }

void DocumentStudioPins::check(const CanvasEngineFeatureSet& features) {
    const std::pair<const QString&, QString> pins[] = {
        {features.protocolVersion, protocolVersion()}, {features.engineVersion, engineVersion()},
        {features.engineBuildId, engineBuildId()},     {features.assetHash, assetHash()},
        {features.registryVersion, registryVersion()},
    };
    for (const auto& [received, pinned] : pins) {
        if (received == pinned) continue;
        // The message carries the received values only, so the pinned ones have to be looked up
        // separately.
        throw StateError(QStringLiteral("Document Studio compatibility mismatch: protocol=") + features.protocolVersion +
                         QStringLiteral(", engine=") + features.engineVersion + QStringLiteral(", build=") +
                         features.engineBuildId + QStringLiteral(", asset=") + features.assetHash +
                         QStringLiteral(", registry=") + features.registryVersion);
    }
}

}  // namespace nuvra::documents

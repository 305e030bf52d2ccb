/*
 * Reduces a canvas handshake to the feature set kept afterwards, withholding what it offers when
 * the protocol differs.
 */
#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"

namespace nuvra::documents {

CanvasEngineFeatureSet CanvasEngineFeatureSet::fromHandshake(const Json& payload) {
    if (!payload.is_object()) return {};
    return fromHandshakeModel(CanvasEngineHandshake::fromPayload(payload));
}

CanvasEngineFeatureSet CanvasEngineFeatureSet::fromHandshakeModel(const CanvasEngineHandshake& handshake) {
    // Filled by position, and all five are strings: registryVersion precedes protocolVersion here,
    // unlike in the handshake, and a swap would still compile.
    CanvasEngineFeatureSet set{handshake.engineVersion, handshake.engineBuildId, handshake.assetHash, handshake.registryVersion,
                               handshake.protocolVersion};
    if (handshake.isProtocolCompatible()) {
        set.supportedSemanticCommands = handshake.supportedSemanticCommands;
        set.features = handshake.features;
        set.capabilities = handshake.capabilities;
    }
    return set;
}

}  // namespace nuvra::documents

#pragma once

#include "nuvra_documents/src/capabilities/canvas_engine_handshake.h"

namespace nuvra::documents {

// What the connected canvas offers, as the controller keeps it. The default
// value is the empty feature set: before and after a failed handshake.
struct CanvasEngineFeatureSet {
    QString engineVersion;
    QString engineBuildId;
    QString assetHash;
    QString registryVersion;
    QString protocolVersion;
    std::set<QString> supportedSemanticCommands;
    std::map<QString, bool> features;
    DocumentStudioCapabilities capabilities;

    // The empty feature set when `payload` is not an object; a FormatError
    // when it is a malformed handshake.
    static CanvasEngineFeatureSet fromHandshake(const Json& payload);
    // A canvas on another protocol keeps its five strings and offers nothing.
    static CanvasEngineFeatureSet fromHandshakeModel(const CanvasEngineHandshake& handshake);

    bool isProtocolCompatible() const { return protocolVersion == kDocumentStudioProtocol; }
    bool supportsCommand(const QString& command) const { return supportedSemanticCommands.contains(command); }
    bool supportsCapability(StudioCapability capability) const { return capabilities.supports(capability); }

    friend bool operator==(const CanvasEngineFeatureSet&, const CanvasEngineFeatureSet&) = default;
};

}  // namespace nuvra::documents

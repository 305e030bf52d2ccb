#pragma once

#include "nuvra_documents/src/capabilities/document_studio_capabilities.h"
#include "platform/common/json.h"

#include <QString>

#include <map>
#include <set>

namespace nuvra::documents {

inline constexpr QLatin1String kDocumentStudioProtocol{"nuvra.document-studio.v1"};

// What the canvas says it is and can do, as it answered "describeCapabilities".
struct CanvasEngineHandshake {
    QString engineVersion;
    QString engineBuildId;
    QString assetHash;
    QString protocolVersion;
    QString registryVersion;
    DocumentStudioCapabilities capabilities;
    // As received, untrimmed; duplicates collapse.
    std::set<QString> supportedSemanticCommands;
    std::map<QString, bool> features;

    // Parses strictly: one bad entry rejects the whole handshake with a FormatError.
    static CanvasEngineHandshake fromPayload(const Json& payload);

    bool isProtocolCompatible() const { return protocolVersion == kDocumentStudioProtocol; }

    friend bool operator==(const CanvasEngineHandshake&, const CanvasEngineHandshake&) = default;
};

}  // namespace nuvra::documents

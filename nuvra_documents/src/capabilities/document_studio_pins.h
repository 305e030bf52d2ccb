#pragma once

#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"

#include <QString>

namespace nuvra::documents {

// The identity a canvas must report, exactly, before a session becomes ready.
struct DocumentStudioPins {
    static QString protocolVersion() { return kDocumentStudioProtocol; }
    static QString engineVersion() { return QStringLiteral("0.9.137"); }
    static QString engineBuildId() { return QStringLiteral("nuvra-ce-20260922-rtl01"); }
    // "sha256:" and the digest of the canvas bundle this build ships.
    static QString assetHash();
    static QString registryVersion() { return QStringLiteral("1.0.0"); }

    // A StateError naming all five received values when any differs.
    static void check(const CanvasEngineFeatureSet& features);
};

}  // namespace nuvra::documents

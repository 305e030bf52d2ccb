/*
 * Maps a start failure's kind to the text key that studioStartErrorState looks up.
 */
#include "nuvra_documents/src/presentation/host/studio_start_failure.h"

namespace nuvra::documents {

QString studioStartFailureTextKey(StudioStartFailureKind kind) {
    switch (kind) {
    case StudioStartFailureKind::webRuntime: return QStringLiteral("state_start_failed_web_runtime");
    case StudioStartFailureKind::webLibrary: return QStringLiteral("state_start_failed_web_library");
    case StudioStartFailureKind::canvasFolder: return QStringLiteral("state_start_failed_canvas_folder");
    case StudioStartFailureKind::canvasDigest: return QStringLiteral("state_start_failed_canvas_digest");
    // With no default label, compilers that check enum switches can warn about an unhandled new
    // kind. Until it has a case, it gets the page message below.
    case StudioStartFailureKind::canvasPage: break;
    }
    return QStringLiteral("state_start_failed_canvas_page");
}

}  // namespace nuvra::documents

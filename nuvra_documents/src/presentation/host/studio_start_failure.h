#pragma once

#include <QString>

namespace nuvra::documents {

// Why the studio's canvas could not start, as its user is told.
enum class StudioStartFailureKind {
    // The web engine's helper program (or its profile) is missing.
    webRuntime,
    // The studio's web view library did not load.
    webLibrary,
    // No canvas folder was found.
    canvasFolder,
    // The canvas folder is not the one this build pins.
    canvasDigest,
    // The server did not start or the page did not load.
    canvasPage,
};

struct StudioStartFailure {
    StudioStartFailureKind kind = StudioStartFailureKind::canvasPage;
    // The technical reason, for the log.
    QString detail;
};

// The key of the failure's reason in the studio's text table.
QString studioStartFailureTextKey(StudioStartFailureKind kind);

}  // namespace nuvra::documents

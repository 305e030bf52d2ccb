#pragma once

#include <QString>

#include <optional>

namespace nuvra::documents {

// The process facts the search for the canvas folder reads.
struct CanvasAssetSearch {
    QString programFolder;
    QString workingFolder;
    // DOCUMENT_STUDIO_DIR as set.
    QString studioDirSetting;
    // NUVRA_DOCUMENT_STUDIO_DEV=1: a folder named by the setting or found from
    // the working folder may be used; otherwise only the installed one.
    bool developerFolders = false;
    // The UI engine's assets folder under "data" beside the program.
    QString engineAssetsFolder = QStringLiteral("assets");

    static CanvasAssetSearch fromProcess();
};

// Folders looked at from one start: the start and up to five parents.
inline constexpr int kCanvasSearchDepth = 6;

// The first valid canvas folder (one holding "index.html"): the installed
// candidates from the program's folder first, then, for developers only, the
// named folder and the working-folder candidates.
std::optional<QString> findCanvasFolder(const CanvasAssetSearch& search);

// Throws a StateError unless the folder's digest is `expectedHash`
// ("sha256:" and the digest), so no other web code is ever served.
void verifyCanvasFolder(const QString& folder, const QString& expectedHash);

}  // namespace nuvra::documents

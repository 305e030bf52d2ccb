/*
 * Finds the folder with the canvas's web files and checks its digest. fromProcess gathers the
 * folders and environment settings, findCanvasFolder searches with them, and verifyCanvasFolder
 * compares the digest of the folder it is given. The search does not call the check, so a caller
 * has to do both in that order.
 */
#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"

#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"
#include "platform/common/error_kinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace nuvra::documents {

namespace {

bool isValidCanvasFolder(const QString& folder) { return QFileInfo(folder + QStringLiteral("/index.html")).isFile(); }

std::optional<QString> searchUpwards(const QString& start, const QStringList& candidates) {
    // QDir takes an empty path as the working folder, so an unset start must stop here.
    if (start.isEmpty()) return std::nullopt;
    // Absolute, so that cdUp climbs real parents and isRoot can end the walk.
    QDir folder(QDir::cleanPath(QDir(start).absolutePath()));
    for (int level = 0; level < kCanvasSearchDepth; ++level) {
        // The whole list is tried in one folder before its parent, so a nearer folder beats an
        // earlier candidate.
        for (const QString& candidate : candidates) {
            const QString path = folder.filePath(candidate);
            if (isValidCanvasFolder(path)) return QDir::cleanPath(path);
        }
        if (folder.isRoot() || !folder.cdUp()) break;
    }
    return std::nullopt;
}

}  // namespace

CanvasAssetSearch CanvasAssetSearch::fromProcess() {
    CanvasAssetSearch search;
    search.programFolder = QCoreApplication::applicationDirPath();
    search.workingFolder = QDir::currentPath();
    search.studioDirSetting = qEnvironmentVariable("DOCUMENT_STUDIO_DIR");
    // Exactly "1" turns this on; "true" or an unset variable leaves it off.
    search.developerFolders = qEnvironmentVariable("NUVRA_DOCUMENT_STUDIO_DEV") == QLatin1String("1");
    return search;
}

std::optional<QString> findCanvasFolder(const CanvasAssetSearch& search) {
    const QStringList installed = {QStringLiteral("data/") + search.engineAssetsFolder + QStringLiteral("/document-studio"),
                                   QStringLiteral("document-studio"), QStringLiteral("frontend/web/document-studio")};
    if (auto found = searchUpwards(search.programFolder, installed)) return found;
    if (!search.developerFolders) return std::nullopt;
    const QString named = search.studioDirSetting.trimmed();
    // A named folder without "index.html" is passed over and the working folder is searched
    // instead.
    if (!named.isEmpty() && isValidCanvasFolder(named)) return QDir::cleanPath(named);
    return searchUpwards(search.workingFolder,
                         {QStringLiteral("frontend/web/document-studio"), QStringLiteral("web/document-studio")});
}

void verifyCanvasFolder(const QString& folder, const QString& expectedHash) {
    // The prefix is part of the comparison, so an expected hash without "sha256:" does not match.
    const QString actual = QStringLiteral("sha256:") + CanvasAssetDigest::compute(folder);
    if (actual != expectedHash) {
        throw StateError(
            QStringLiteral("Canvas assets in %1 do not match this build (%2, expected %3).").arg(folder, actual, expectedHash));
    }
}

}  // namespace nuvra::documents

/*
 * Identifies a folder of files by content and relative path: each file is hashed into a manifest
 * line, and the manifest is hashed in turn.
 */
#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <vector>

namespace nuvra::documents {

namespace {

QByteArray fileSha256Hex(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file still gets a line, so the digest cannot match the pin.
    if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
    return hash.result().toHex();
}

}  // namespace

QByteArray CanvasAssetDigest::manifest(const QString& folder) {
    const QDir root(folder);
    if (!root.exists()) return {};
    std::vector<QByteArray> paths;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QByteArray relative = root.relativeFilePath(files.next()).toUtf8();
        // Compares the whole relative path, so only the file at the top of the folder is left out;
        // one of the same name in a subfolder is listed.
        if (relative != "build-info.js") paths.push_back(relative);
    }
    // The iterator promises no order, so sorting makes the digest repeatable. By bytes, "B.js"
    // comes before "a.js".
    std::sort(paths.begin(), paths.end());
    QByteArray text;
    for (const QByteArray& path : paths) text += fileSha256Hex(root.filePath(QString::fromUtf8(path))) + "  " + path + '\n';
    return text;
}

QString CanvasAssetDigest::compute(const QString& folder) {
    return QString::fromLatin1(QCryptographicHash::hash(manifest(folder), QCryptographicHash::Sha256).toHex());
}

}  // namespace nuvra::documents

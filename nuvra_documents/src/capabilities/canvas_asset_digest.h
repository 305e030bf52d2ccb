#pragma once

#include <QByteArray>
#include <QString>

namespace nuvra::documents {

// The digest that identifies a canvas bundle: the SHA-256 of its manifest,
// one line "<sha256 hex>  <relative/path>\n" per file (build-info.js, which
// carries the digest, left out), sorted bytewise by path. The build computes
// the same value from the committed bundle (canvas_asset_digest.cmake).
struct CanvasAssetDigest {
    // An absent or empty folder gives the empty manifest.
    static QByteArray manifest(const QString& folder);
    // Lower-case hexadecimal, without the "sha256:" prefix.
    static QString compute(const QString& folder);
};

}  // namespace nuvra::documents

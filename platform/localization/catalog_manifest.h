#pragma once

#include "platform/common/json.h"
#include "platform/localization/text_hash.h"

#include <QString>

namespace nuvra {

// One language's published bundle as the manifest announces it.
struct CatalogManifestEntry {
    QString file;    // "<two letters>.<twelve hex digits>.json"
    QString sha256;  // lower-case hexadecimal
    qint64 sequence = 0;
    qint64 bytes = 0;
    QString revision;

    // Throws TextFormatError on every broken rule.
    static CatalogManifestEntry fromJson(const Json& json);
    Json toJson() const;
};

struct CatalogManifest {
    QString app;
    bool disabled = false;
    TextMap<CatalogManifestEntry> languages;

    // Throws TextFormatError on every broken rule; one bad entry fails all.
    static CatalogManifest parse(const QString& text);
};

}  // namespace nuvra

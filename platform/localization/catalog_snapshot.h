#pragma once

#include "platform/localization/translation_catalog.h"

#include <QString>

#include <functional>
#include <memory>

namespace nuvra {

// What an installed snapshot says about itself.
struct CatalogSnapshotInfo {
    QString language;
    qint64 sequence = 0;
    QString revision;

    bool operator==(const CatalogSnapshotInfo&) const = default;
};

struct ParsedCatalogSnapshot {
    CatalogSnapshotInfo info;
    std::shared_ptr<const TranslationCatalog> catalog;
};

// May refuse a snapshot (by throwing) before anything is built from it.
using CatalogSnapshotCheck = std::function<void(const CatalogSnapshotInfo&)>;

// Reads a catalog snapshot {"schema": 1, "language", "namespaces", "sequence",
// "revision"}. Broken rules throw TextFormatError; values of the wrong JSON
// type throw JsonValueTypeError. `check` runs after the header is read.
ParsedCatalogSnapshot parseCatalogSnapshot(const QString& text, const CatalogSnapshotCheck& check = {});

}  // namespace nuvra

#pragma once

#include "platform/common/async.h"
#include "platform/localization/catalog_snapshot.h"
#include "platform/localization/text_hash.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

// The installed catalog of each language. Used from the UI event loop only.
class CatalogStore {
public:
    // Reads one packaged asset (a path such as "assets/i18n/unified/ar.json") as text.
    using AssetLoader = std::function<QCoro::Task<QString>(QString path)>;

    static CatalogStore& instance();

    bool isLoaded(const QString& language) const;
    // Installs the packaged catalog of `language` once; concurrent callers
    // share one load, and a failed load is passed on to all of them.
    QCoro::Task<> ensureLoaded(QString language, AssetLoader loader);
    // Parses and installs a snapshot, replacing the language's catalog; nothing
    // changes when parsing or `check` fails.
    CatalogSnapshotInfo install(const QString& snapshotText, const CatalogSnapshotCheck& check = {});
    CatalogSnapshotInfo install(ParsedCatalogSnapshot parsed);

    std::optional<QString> lookup(QStringView ns, QStringView key, QStringView language) const;
    const TranslationCatalog* catalogFor(QStringView language) const;
    qint64 sequenceOf(const QString& language) const;
    QString revisionOf(const QString& language) const;

    // "assets/i18n/unified/<language>.json".
    static QString assetPath(const QString& language);

    // Changes whenever any installed catalog changes.
    quint64 generation() const { return generation_; }

    // Everything removed (tests only).
    void resetForTesting();

private:
    struct Installed {
        std::shared_ptr<const TranslationCatalog> catalog;
        CatalogSnapshotInfo info;
    };
    TextMap<Installed> installed_;
    quint64 generation_ = 0;
    TextMap<std::shared_ptr<SharedTask<void>>> loads_;
};

}  // namespace nuvra

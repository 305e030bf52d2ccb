#pragma once

#include "platform/common/async.h"
#include "platform/localization/catalog_cache.h"
#include "platform/localization/catalog_transport.h"
#include "platform/localization/text_hash.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra {

class CatalogStore;

enum class CatalogUpdateOutcome { updated, upToDate, disabled, rejected, unavailable };

QString catalogUpdateOutcomeName(CatalogUpdateOutcome outcome);

// Downloads newer catalogs announced by the translation service's manifest,
// verifies them (size, SHA-256, language, sequence), installs them and keeps
// them for the next start.
class CatalogUpdater {
public:
    struct Settings {
        QString baseUrl;  // the translation base, e.g. "https://api.example/i18n"
        QString appCode = QStringLiteral("unified");
        std::chrono::milliseconds manifestTimeout{4000};
        std::chrono::milliseconds bundleTimeout{15000};
    };
    using LogFunction = std::function<void(const QString&)>;

    CatalogUpdater(CatalogStore& store, std::shared_ptr<CatalogTransport> transport, std::shared_ptr<CatalogCache> cache,
                   Settings settings, LogFunction log);

    // Never fails; concurrent refreshes of one language share one run.
    QCoro::Task<CatalogUpdateOutcome> refresh(QString language);
    // Installs the saved download of `language` when it is newer than the
    // installed catalog; never fails.
    QCoro::Task<bool> applyCached(QString language);

    QString cacheKey(const QString& language) const;
    QString manifestUrl() const;

private:
    QCoro::Task<CatalogUpdateOutcome> runRefresh(QString language);
    QCoro::Task<CatalogUpdateOutcome> fetchAndInstall(QString language);
    void log(const QString& message) const;

    CatalogStore& store_;
    std::shared_ptr<CatalogTransport> transport_;
    std::shared_ptr<CatalogCache> cache_;
    Settings settings_;
    LogFunction log_;
    TextMap<std::shared_ptr<SharedTask<CatalogUpdateOutcome>>> refreshes_;
};

}  // namespace nuvra

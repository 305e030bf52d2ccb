/*
 * Keeps one parsed catalog per language in memory and answers text lookups from it. A packaged
 * asset comes in through ensureLoaded and a snapshot text through install, and both end in the
 * install overload that takes a parsed snapshot. The sequence kept with each catalog lets callers
 * decide whether another snapshot is newer.
 */
#include "platform/localization/catalog_store.h"

#include "platform/common/worker_thread.h"

namespace nuvra {

CatalogStore& CatalogStore::instance() {
    // Never destroyed: loads still in flight at exit must find it.
    static CatalogStore* store = new CatalogStore;
    return *store;
}

bool CatalogStore::isLoaded(const QString& language) const { return installed_.find(language) != installed_.end(); }

QCoro::Task<> CatalogStore::ensureLoaded(QString language, AssetLoader loader) {
    if (isLoaded(language)) co_return;
    auto& slot = loads_[language];
    if (!slot) slot = std::make_shared<SharedTask<void>>();
    // This copy keeps the task alive across the awaits below, even if loads_ is cleared meanwhile.
    std::shared_ptr<SharedTask<void>> flight = slot;
    auto load = [this, language, loader]() -> QCoro::Task<> {
        const QString text = co_await loader(assetPath(language));
        // A packaged catalog takes a dozen milliseconds to parse: off the event loop.
        auto parsing = runOnWorkerThread<ParsedCatalogSnapshot>([text] { return parseCatalogSnapshot(text, {}); });
        ParsedCatalogSnapshot parsed = co_await std::move(parsing);
        // The map is touched only after parsing has succeeded, so a failed load leaves isLoaded
        // false.
        install(std::move(parsed));
    };
    QCoro::Task<> joined = flight->run(std::move(load));
    co_await std::move(joined);
}

CatalogSnapshotInfo CatalogStore::install(const QString& snapshotText, const CatalogSnapshotCheck& check) {
    return install(parseCatalogSnapshot(snapshotText, check));
}

CatalogSnapshotInfo CatalogStore::install(ParsedCatalogSnapshot parsed) {
    // Replaces without comparing sequences: a caller that wants only newer texts checks sequenceOf
    // first.
    installed_.insert_or_assign(parsed.info.language, Installed{std::move(parsed.catalog), parsed.info});
    ++generation_;
    return parsed.info;
}

std::optional<QString> CatalogStore::lookup(QStringView ns, QStringView key, QStringView language) const {
    const TranslationCatalog* catalog = catalogFor(language);
    if (catalog == nullptr) return std::nullopt;
    return catalog->lookup(ns, key, language);
}

// The pointer is borrowed from the installed entry, so don't keep it across an install of the same
// language or a reset.
const TranslationCatalog* CatalogStore::catalogFor(QStringView language) const {
    const auto found = installed_.find(language);
    return found == installed_.end() ? nullptr : found->second.catalog.get();
}

qint64 CatalogStore::sequenceOf(const QString& language) const {
    const auto found = installed_.find(language);
    return found == installed_.end() ? 0 : found->second.info.sequence;
}

QString CatalogStore::revisionOf(const QString& language) const {
    const auto found = installed_.find(language);
    return found == installed_.end() ? QString() : found->second.info.revision;
}

QString CatalogStore::assetPath(const QString& language) {
    return QStringLiteral("assets/i18n/unified/") + language + QStringLiteral(".json");
}

void CatalogStore::resetForTesting() {
    installed_.clear();
    loads_.clear();
    // Counts on instead of returning to 0, so a reader holding an older value still sees a change.
    ++generation_;
}

}  // namespace nuvra

/*
 * Holds translation objects in one process-wide map that start-up fills from the preference store
 * and put() extends in memory only. Every change also raises a counter, so a caller can compare
 * generation() values to learn that earlier lookups may be out of date.
 */
#include "platform/localization/runtime_translation_cache.h"

#include "platform/common/preference_store.h"
#include "platform/logging/nuvra_logger.h"

namespace nuvra {

namespace {

// namespace -> code -> object, so a lookup needs no joined key.
TextMap<TextMap<DynamicObjectTranslationDTO>>& entries() {
    static TextMap<TextMap<DynamicObjectTranslationDTO>> map;
    return map;
}

quint64& generationCounter() {
    static quint64 counter = 0;
    return counter;
}

}  // namespace

quint64 RuntimeTranslationCache::generation() { return generationCounter(); }

// The pointer leads into the map itself: put() for the same code changes the object behind it, and
// clearForTesting() leaves it dangling, so it should not be kept across either.
const DynamicObjectTranslationDTO* RuntimeTranslationCache::get(QStringView code, QStringView ns) {
    auto& map = entries();
    if (map.empty()) return nullptr;
    const auto inNamespace = map.find(ns);
    if (inNamespace == map.end()) return nullptr;
    const auto found = inNamespace->second.find(code);
    return found == inNamespace->second.end() ? nullptr : &found->second;
}

bool RuntimeTranslationCache::isEmpty() { return entries().empty(); }

void RuntimeTranslationCache::put(DynamicObjectTranslationDTO dto) {
    // Both keys are copied out before `dto` is moved into the map.
    const QString ns = dto.ns;
    const QString code = dto.code;
    entries()[ns].insert_or_assign(code, std::move(dto));
    ++generationCounter();
}

void RuntimeTranslationCache::clearForTesting() {
    entries().clear();
    ++generationCounter();
}

QCoro::Task<> RuntimeTranslationCache::initializeStorage(PreferenceStore& store) {
    try {
        const QString prefix = QString::fromLatin1(kRuntimeCachePrefix);
        // Also true on a first run, when no schema number is stored yet.
        if (store.getInt(QString::fromLatin1(kRuntimeCacheSchemaKey)) != kSchema) {
            const QStringList stale = store.keys(prefix);
            for (const QString& key : stale) store.remove(key);
            // Written last, so if a removal throws, the old number remains and the next start
            // clears again. The schema key does not begin with the cache prefix and is not among
            // the removed keys.
            store.setInt(QString::fromLatin1(kRuntimeCacheSchemaKey), kSchema);
            NuvraLogger::info(QStringLiteral("[RUNTIME_CACHE] Discarded %1 persisted translation DTOs from an older cache schema")
                                  .arg(stale.size()));
            co_return;
        }
        int loaded = 0;
        for (const QString& key : store.keys(prefix)) {
            const std::optional<QString> text = store.getString(key);
            if (!text) continue;
            const std::optional<Json> json = parseJson(text->toUtf8());
            if (!json || !json->is_object()) continue;
            // An inner handler, so one bad record costs only itself and the loop goes on.
            try {
                put(DynamicObjectTranslationDTO::fromJson(*json));
                ++loaded;
            } catch (const std::exception&) {
                // A record that cannot be read is skipped.
            }
        }
        NuvraLogger::info(QStringLiteral("[RUNTIME_CACHE] Loaded %1 dynamic translation DTOs from Offline Storage").arg(loaded));
    } catch (const std::exception& error) {
        // The failure ends here and start-up continues with the objects loaded so far.
        NuvraLogger::error(QStringLiteral("[RUNTIME_CACHE] Loading the translation cache failed: ") +
                           QString::fromUtf8(error.what()));
    }
    co_return;
}

}  // namespace nuvra

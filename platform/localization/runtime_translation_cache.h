#pragma once

#include "platform/localization/dynamic_object_translation.h"
#include "platform/localization/text_hash.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra {

class PreferenceStore;

// Server-supplied translation objects by namespace and code, loaded once
// from the preference store at start-up.
class RuntimeTranslationCache {
public:
    static constexpr qint64 kSchema = 2;

    // The object of `code` in `ns`, or null.
    static const DynamicObjectTranslationDTO* get(QStringView code, QStringView ns);
    static bool isEmpty();
    // Changes whenever the cache's contents change.
    static quint64 generation();

    // Loads the persisted objects; a store of another schema is cleared instead.
    static QCoro::Task<> initializeStorage(PreferenceStore& store);

    // Adds or replaces one object in memory (under its own namespace and code).
    static void put(DynamicObjectTranslationDTO dto);
    static void clearForTesting();
};

inline constexpr char kRuntimeCachePrefix[] = "nuvra_runtime_l10n_cache_";
inline constexpr char kRuntimeCacheSchemaKey[] = "nuvra_runtime_l10n_schema";

}  // namespace nuvra

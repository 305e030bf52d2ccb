/*
 * Builds catalog JSON and translation objects as test input, and provides a fixture that clears
 * the process-wide localization and logging state around each test. Clearing both before and after
 * keeps out what tests without the fixture left behind, and leaves nothing for them in turn.
 * GoogleTest constructs a new fixture object per test, so the sink and the preference store start
 * fresh each time.
 */
#pragma once

// Shared by this folder's tests: a clean engine, catalog store and runtime
// cache per test, and a log sink to read what was logged.

#include "platform/common/json.h"
#include "platform/common/preference_store.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/runtime_translation_cache.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace nuvra::testsupport {

// `namespaces` is embedded as given and the schema is fixed at 1, so a test of another schema has
// to write its own JSON.
inline QString snapshotText(const QString& language, qint64 sequence, const Json& namespaces,
                            const QString& revision = QStringLiteral("r1")) {
    const Json snapshot{{"schema", 1},
                        {"language", toStdString(language)},
                        {"namespaces", namespaces},
                        {"sequence", sequence},
                        {"revision", toStdString(revision)}};
    return toQString(snapshot.dump());
}

// A runtime translation of `ns`/`code` with one text per language.
inline DynamicObjectTranslationDTO translatedObject(const QString& ns, const QString& code,
                                                    const std::vector<std::pair<QString, QString>>& texts) {
    // Texts are appended in the given order and a repeated language is kept, so input with
    // duplicates can be built too.
    DynamicObjectTranslationDTO dto;
    dto.ns = ns;
    dto.code = code;
    for (const auto& [language, text] : texts) {
        LocalizedValueDTO value;
        value.language = language;
        value.text = text;
        dto.translations.push_back(value);
    }
    return dto;
}

class LocalizationTest : public ::testing::Test {
protected:
    // The sink is added after the log reset and the preference store after the engine reset, so
    // neither reset can undo them.
    void SetUp() override {
        LogService::resetForTesting();
        LogService::addSink(logs);
        CatalogStore::instance().resetForTesting();
        RuntimeTranslationCache::clearForTesting();
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(preferences);
    }
    void TearDown() override {
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        RuntimeTranslationCache::clearForTesting();
        // Last, so that the sink is still in place while the other parts are being cleared.
        LogService::resetForTesting();
    }

    std::shared_ptr<MemoryLogSink> logs = std::make_shared<MemoryLogSink>();
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
};

}  // namespace nuvra::testsupport

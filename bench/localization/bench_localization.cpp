// Lookups per second of `translate`, and the ratio to a bare hash lookup of
// the same key (goal: at most 5).

#include "platform/localization/catalog_snapshot.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/packaged_assets.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/runtime_translation_cache.h"
#include "platform/localization/text_hash.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;
// Each clock span covers 1,000 lookups, so the cost of reading the clock twice is spread thin and
// hardly touches the figure for one lookup.
constexpr int kBatch = 1000;

// The store is one shared instance, so it is reset first: each benchmark then starts from the
// packaged catalog, whichever benchmark ran before it.
void installPackagedArabic() {
    nuvra::CatalogStore::instance().resetForTesting();
    nuvra::CatalogStore::instance().install(
        nuvra::PackagedAssets::readText(nuvra::CatalogStore::assetPath(QStringLiteral("ar"))));
}

// Runs batches of `translate` and of a bare lookup of the same key in a
// plain hash map side by side, so both see the same machine state.
template <typename Translate>
void measure(benchmark::State& state, const QString& key, Translate translate) {
    // The measured key goes in first, then key_0 to key_199, so the map holds 201 entries and the
    // bare lookup always hits.
    std::unordered_map<QString, QString> bare;
    bare.emplace(key, QStringLiteral("text"));
    for (int i = 0; i < 200; ++i) bare.emplace(QStringLiteral("key_%1").arg(i), QStringLiteral("v"));

    Clock::duration translateTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(translate());
        translateTime += Clock::now() - start;
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const auto found = bare.find(key);
            // Copying the text out makes the baseline pay for handing over a QString (a reference
            // count, not the characters) and not for the find alone.
            QString text = found == bare.end() ? key : found->second;
            benchmark::DoNotOptimize(text);
        }
        bareTime += Clock::now() - start;
    }
    // Lookups per side, since both loops run kBatch times per iteration: 50 iterations make
    // 50,000, and in 0.01 s that is 5,000,000 a second. The time the library itself prints spans
    // both loops; only these counters tell them apart.
    const double lookups = double(state.iterations()) * kBatch;
    const double translateSeconds = std::chrono::duration<double>(translateTime).count();
    const double bareSeconds = std::chrono::duration<double>(bareTime).count();
    state.counters["lookups_per_second"] = lookups / translateSeconds;
    state.counters["bare_lookups_per_second"] = lookups / bareSeconds;
    state.counters["ratio"] = translateSeconds / bareSeconds;
}

void BM_TranslateCachedKey(benchmark::State& state) {
    installPackagedArabic();
    nuvra::RuntimeTranslationCache::clearForTesting();
    measure(state, QStringLiteral("homeTitle"),
            [] { return nuvra::PlatformLocalizationEngine::translate(u"homeTitle", u"platform"); });
}
BENCHMARK(BM_TranslateCachedKey);

// The key is asked for under a namespace four levels deep. The bare map does hold this key, so the
// baseline here is still a successful find.
void BM_TranslateMissingKeyThroughNamespaceWalk(benchmark::State& state) {
    installPackagedArabic();
    nuvra::RuntimeTranslationCache::clearForTesting();
    measure(state, QStringLiteral("no_such.key"),
            [] { return nuvra::PlatformLocalizationEngine::translate(u"no_such.key", u"platform.home.cards.deep"); });
}
BENCHMARK(BM_TranslateMissingKeyThroughNamespaceWalk);

void BM_TranslateRuntimeObject(benchmark::State& state) {
    installPackagedArabic();
    nuvra::DynamicObjectTranslationDTO dto;
    dto.code = QStringLiteral("LABORATORY");
    dto.translations.push_back({QStringLiteral("ar"), QStringLiteral("مختبر"), false, std::nullopt});
    nuvra::RuntimeTranslationCache::put(dto);
    measure(state, QStringLiteral("LABORATORY"),
            [] { return nuvra::PlatformLocalizationEngine::translate(u"LABORATORY", u"platform"); });
    // The cache outlives this function, so the entry put above is cleared again and cannot answer
    // a lookup in a later benchmark.
    nuvra::RuntimeTranslationCache::clearForTesting();
}
BENCHMARK(BM_TranslateRuntimeObject);

// A server bundle of 20,000 keys in one namespace: parsing it into the
// catalog against parsing the same text into a plain (tree-map) JSON
// document (goal: a ratio of at most 2).
QString bundleWithKeys(int count) {
    QString text = QStringLiteral(R"({"schema":1,"language":"ar","sequence":1,"revision":"r1","namespaces":{"platform":{)");
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += QLatin1Char(',');
        // arg() fills both %1 markers, so i = 7 adds the key key.7 with a text ending in 7. The
        // three braces added at the end close the namespace, the namespaces object and the
        // document.
        text += QStringLiteral("\"key.%1\":\"نص رقم %1\"").arg(i);
    }
    return text + QStringLiteral("}}}");
}

void BM_ParseBundleOf20000Keys(benchmark::State& state) {
    const QString text = bundleWithKeys(20000);
    // Converted before the timers start, because the plain parser reads UTF-8 bytes; the
    // conversion is therefore not charged to the plain parse.
    const std::string utf8 = text.toStdString();
    Clock::duration catalogTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(nuvra::parseCatalogSnapshot(text, {}));
        catalogTime += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(utf8));
        plainTime += Clock::now() - start;
    }
    const double catalogSeconds = std::chrono::duration<double>(catalogTime).count();
    const double plainSeconds = std::chrono::duration<double>(plainTime).count();
    state.counters["catalog_parse_ms"] = 1000.0 * catalogSeconds / double(state.iterations());
    state.counters["plain_map_parse_ms"] = 1000.0 * plainSeconds / double(state.iterations());
    state.counters["ratio"] = catalogSeconds / plainSeconds;
}
BENCHMARK(BM_ParseBundleOf20000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

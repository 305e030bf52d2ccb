/*
 * Holds the current language of the process and answers text lookups for it, first from the
 * runtime cache, then from the catalog, and in translate() last from the key itself. The static
 * methods share one EngineState, which also keeps the wiring and the memo of missed keys. Start-up
 * and a language switch both pass through ensureCatalog(), which loads the packaged texts and then
 * applies a saved download, and both end by starting a background refresh. Views follow through
 * the notifier: one signal for the language, one for the revision of its texts.
 */
#include "platform/localization/platform_localization_engine.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/localization/catalog_updater.h"
#include "platform/localization/packaged_assets.h"
#include "platform/localization/runtime_translation_cache.h"
#include "platform/logging/log_service.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/network/http_client.h"

#include <chrono>

namespace nuvra {

namespace {

// Longest wait for a saved download or the runtime cache to be applied; past it, start-up or a
// language switch goes on without them.
constexpr std::chrono::seconds kPreferenceLimit{2};
constexpr std::size_t kMaxRememberedMisses = 4096;

// Keys that had no text, with what they showed. Valid only for the state of
// the catalogs, the runtime cache and the language it was filled under, so a
// repeated miss costs one lookup and is logged once.
struct MissMemo {
    quint64 catalogGeneration = 0;
    quint64 runtimeGeneration = 0;
    QString language;
    TextMap<TextMap<QString>> texts;  // namespace -> key -> humanized key

    void revalidate(const QString& current) {
        const quint64 catalogs = CatalogStore::instance().generation();
        const quint64 runtime = RuntimeTranslationCache::generation();
        // One difference among the three is enough to drop the whole memo, since a key missed
        // before may have a text in the new state.
        if (catalogs == catalogGeneration && runtime == runtimeGeneration && current == language) return;
        texts.clear();
        catalogGeneration = catalogs;
        runtimeGeneration = runtime;
        language = current;
    }
};

// The preference store and the updater stay null until first needed, and an empty asset loader
// stands for the packaged assets, so wiring set before that replaces the defaults.
struct EngineState {
    QString current = QString::fromLatin1(kDefaultLanguage);
    int revision = 0;
    std::shared_ptr<PreferenceStore> preferences;
    CatalogStore::AssetLoader assetLoader;
    std::shared_ptr<CatalogUpdater> updater;
    MissMemo misses;
};

EngineState& state() {
    // Never destroyed: its updater and stores must not outlive the application object.
    static EngineState* engine = [] {
        // The callback captures this pointer because `engine` is not assigned until the
        // initializer returns. It reads the language on each call, so a switch shows without
        // registering again.
        auto* made = new EngineState;
        // Requests name the interface language, so the back end's names follow it.
        HttpClient::setInterfaceLanguageSource([made] { return made->current; });
        return made;
    }();
    return *engine;
}

std::shared_ptr<PreferenceStore> sharedPreferences() {
    auto& engine = state();
    // A null store means "use the default", so setting null brings the settings store back on the
    // next use.
    if (!engine.preferences) engine.preferences = std::make_shared<SettingsPreferenceStore>();
    return engine.preferences;
}

PreferenceStore& preferences() { return *sharedPreferences(); }

CatalogStore::AssetLoader assetLoader() {
    auto& engine = state();
    if (engine.assetLoader) return engine.assetLoader;
    return [](QString path) { return PackagedAssets::loadText(std::move(path)); };
}

// By-value parameters live in the coroutine's frame, so this wrapper holds the updater until
// applyCached() ends, even if ensureCatalog() has stopped waiting.
QCoro::Task<bool> applyCachedWith(std::shared_ptr<CatalogUpdater> updater, QString code) {
    co_return co_await updater->applyCached(std::move(code));
}

QString errorText(std::exception_ptr error) {
    try {
        // An exception_ptr cannot be read directly; throwing it again lets the handlers below take
        // its message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

const std::vector<SupportedLanguage>& PlatformLocalizationEngine::supportedLanguages() { return nuvra::supportedLanguages(); }

QString PlatformLocalizationEngine::currentLanguage() { return state().current; }

Qt::LayoutDirection PlatformLocalizationEngine::currentTextDirection() { return textDirectionOf(state().current); }

QLocale PlatformLocalizationEngine::currentLocale() { return QLocale(state().current); }

int PlatformLocalizationEngine::catalogRevision() { return state().revision; }

LocalizationNotifier* PlatformLocalizationEngine::notifier() {
    // Created on first use and not deleted, so the pointer can be kept for connections.
    static LocalizationNotifier* instance = new LocalizationNotifier;
    return instance;
}

QString PlatformLocalizationEngine::translate(QStringView key, QStringView ns, const TranslationArgs& args) {
    EngineState& engine = state();
    const QString& language = engine.current;
    if (const DynamicObjectTranslationDTO* runtime = RuntimeTranslationCache::get(key, ns)) {
        // An empty runtime text counts as absent, and the lookup goes on to the catalog.
        QString text = runtime->getForLanguage(language);
        if (!text.isEmpty()) return args.empty() ? text : applyTranslationArgs(std::move(text), args);
    }
    MissMemo& misses = engine.misses;
    // Must come before the memo is read, or a key missed in one language would show its old answer
    // after a switch.
    misses.revalidate(language);
    // A remembered miss returns before the catalog lookup and the trace line. The arguments are
    // not applied, as a humanized key is returned without them.
    if (const auto inNamespace = misses.texts.find(ns); inNamespace != misses.texts.end()) {
        if (const auto known = inNamespace->second.find(key); known != inNamespace->second.end()) return known->second;
    }
    // When there is no catalog for the language, the key falls through and is remembered as a miss
    // until the memo is next invalidated.
    if (const TranslationCatalog* catalog = CatalogStore::instance().catalogFor(language)) {
        if (const QString* text = catalog->find(ns, key, language)) {
            return args.empty() ? *text : applyTranslationArgs(*text, args);
        }
    }
    // The level is tested first so that the message is not put together when trace output is off.
    if (LogService::minLogLevel() <= LogLevel::trace) {
        NuvraLogger::trace(
            QStringLiteral("[LOCALIZATION_ENGINE] Missing Translation Key: %1 (namespace: %2, lang: %3)").arg(key, ns, language));
    }
    QString humanized = humanizeTranslationKey(key.toString());
    if (misses.texts.size() > kMaxRememberedMisses) misses.texts.clear();
    misses.texts[ns.toString()].insert_or_assign(key.toString(), humanized);
    return humanized;
}

std::optional<QString> PlatformLocalizationEngine::findTranslation(QStringView key, QStringView ns) {
    const QString& language = state().current;
    if (const DynamicObjectTranslationDTO* runtime = RuntimeTranslationCache::get(key, ns)) {
        QString text = runtime->getForLanguage(language);
        if (!text.isEmpty()) return text;
    }
    if (const TranslationCatalog* catalog = CatalogStore::instance().catalogFor(language)) {
        // Here an empty catalog text counts as absent, so a caller that gets a value can show it
        // without a further check.
        if (const QString* text = catalog->find(ns, key, language); text && !text->isEmpty()) return *text;
    }
    return std::nullopt;
}

QString PlatformLocalizationEngine::trCode(const QString& code, const QString& fallback) {
    // A code of white space alone has nothing to look up, so the caller's fallback is returned as
    // it is.
    if (code.trimmed().isEmpty()) return fallback;
    if (const DynamicObjectTranslationDTO* runtime = RuntimeTranslationCache::get(code, u"platform")) {
        QString text = runtime->getForLanguage(state().current);
        if (!text.isEmpty()) return text;
    }
    return translate(code, u"platform");
}

QCoro::Task<> PlatformLocalizationEngine::setLanguage(QString code) {
    if (!isSupportedLanguage(code)) {
        NuvraLogger::warning(QStringLiteral("[LOCALIZATION_ENGINE] Unsupported language requested: ") + code);
        co_return;
    }
    // Copied now, because setCurrent() overwrites the current code before the log line needs the
    // old one.
    const QString previous = state().current;
    if (!CatalogStore::instance().isLoaded(code)) co_await ensureCatalog(code);
    // Comes after the wait for the catalog, so views that translate again on the signal look up
    // the new language with loading already done.
    setCurrent(code);
    startBackgroundRefresh(code);
    // A failed write is only logged: the switch holds for this run, but the choice is not stored
    // for the next start.
    if (preferences().setString(QString::fromLatin1(kSelectedLanguageKey), code)) {
        NuvraLogger::info(QStringLiteral("[LOCALIZATION_ENGINE] Language changed: ") + previous + QStringLiteral(" -> ") + code +
                          QStringLiteral(" | Direction: ") + directionLabel(code));
    } else {
        NuvraLogger::error(QStringLiteral("[LOCALIZATION_ENGINE] Could not store the language choice ") + code);
    }
}

// The stored language when one is stored and supported; throws when the store cannot be read.
std::optional<QString> PlatformLocalizationEngine::storedLanguage() {
    std::optional<QString> stored = preferences().getString(QString::fromLatin1(kSelectedLanguageKey));
    // A stored code that is no longer supported is treated like no stored code, which leaves the
    // current language in place.
    if (stored && isSupportedLanguage(*stored)) return stored;
    return std::nullopt;
}

void PlatformLocalizationEngine::preloadStoredCatalog() {
    QString code = state().current;
    try {
        // With no usable stored code, or an unreadable store, the current language is preloaded
        // instead.
        code = storedLanguage().value_or(code);
    } catch (const std::exception&) {
        // initializeStorage() reports it.
    }
    // The language is a parameter, not a capture: a parameter is moved into the coroutine's frame,
    // while captures would go away with this lambda when the function returns, possibly before
    // loading ends.
    auto preload = [](QString language) -> QCoro::Task<> {
        try {
            auto loading = CatalogStore::instance().ensureLoaded(std::move(language), assetLoader());
            co_await std::move(loading);
        } catch (...) {
            // initializeStorage() loads it again and reports the failure.
        }
    };
    fireAndForget(preload(std::move(code)), QStringLiteral("catalog preload"));
}

QCoro::Task<> PlatformLocalizationEngine::initializeStorage() {
    try {
        const std::optional<QString> stored = storedLanguage();
        if (stored) {
            // Set before the catalog is loaded, so ensureCatalog() below works on the stored
            // language and not on the default.
            setCurrent(*stored);
            NuvraLogger::info(QStringLiteral("[LOCALIZATION_ENGINE] Loaded persisted language: ") + *stored +
                              QStringLiteral(" | Direction: ") + directionLabel(*stored));
        }
    } catch (const std::exception& error) {
        NuvraLogger::warning(QStringLiteral("[LOCALIZATION_ENGINE] Persisted language unavailable; using default ar: ") +
                             QString::fromUtf8(error.what()));
    }
    co_await ensureCatalog(state().current);
    // Views may have been drawn before the catalog arrived; the new revision makes them ask for
    // their texts again.
    raiseRevision();
    try {
        // The runtime cache is optional: a time-out or an exception is logged as a warning and
        // start-up continues with catalog texts.
        const bool finished = co_await withTimeout(RuntimeTranslationCache::initializeStorage(preferences()), kPreferenceLimit);
        if (!finished) {
            NuvraLogger::warning(QStringLiteral("[LOCALIZATION_ENGINE] Runtime translation cache skipped: time-out"));
        }
    } catch (const std::exception& error) {
        NuvraLogger::warning(QStringLiteral("[LOCALIZATION_ENGINE] Runtime translation cache skipped: ") +
                             QString::fromUtf8(error.what()));
    }
    startBackgroundRefresh(state().current);
}

QCoro::Task<> PlatformLocalizationEngine::ensureCatalog(QString code) {
    try {
        // A loading failure is logged and not passed on, so awaiting callers continue; the saved
        // download is not tried in that case.
        co_await CatalogStore::instance().ensureLoaded(code, assetLoader());
    } catch (...) {
        NuvraLogger::error(QStringLiteral("[LOCALIZATION_ENGINE] Failed to load catalog snapshot for ") + code +
                           QStringLiteral(": ") + errorText(std::current_exception()));
        co_return;
    }
    // Kept alive while a late application finishes after the time limit.
    std::shared_ptr<CatalogUpdater> updater = sharedUpdater();
    try {
        co_await withTimeout(applyCachedWith(updater, code), kPreferenceLimit);
    } catch (...) {
        // A saved download that cannot be applied leaves the packaged texts.
    }
}

QCoro::Task<> PlatformLocalizationEngine::refreshInBackground(QString code) {
    // The local pointer keeps this updater alive across the wait, even if another one is wired in
    // meanwhile.
    std::shared_ptr<CatalogUpdater> updater = sharedUpdater();
    const CatalogUpdateOutcome outcome = co_await updater->refresh(code);
    // The language may have changed during the wait. If a refresh for "ar" ends after a switch to
    // "tr", the visible texts are not affected and the revision stays.
    if (outcome == CatalogUpdateOutcome::updated && state().current == code) raiseRevision();
}

void PlatformLocalizationEngine::startBackgroundRefresh(const QString& code) {
    fireAndForget(refreshInBackground(code), QStringLiteral("catalog refresh"));
}

CatalogUpdater& PlatformLocalizationEngine::catalogUpdater() { return *sharedUpdater(); }

std::shared_ptr<CatalogUpdater> PlatformLocalizationEngine::sharedUpdater() {
    auto& engine = state();
    // Built on first use with the store wired at that moment; a store set later is not handed to
    // an updater that already exists, so set the store first.
    if (!engine.updater) {
        CatalogUpdater::Settings settings;
        settings.baseUrl = NuvraAppConfig::i18nBaseUrl();
        engine.updater = std::make_shared<CatalogUpdater>(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                                                          std::make_shared<PrefsCatalogCache>(sharedPreferences()), settings,
                                                          [](const QString& message) { NuvraLogger::info(message); });
    }
    return engine.updater;
}

void PlatformLocalizationEngine::setPreferenceStore(std::shared_ptr<PreferenceStore> store) {
    state().preferences = std::move(store);
}

void PlatformLocalizationEngine::setAssetLoader(CatalogStore::AssetLoader loader) { state().assetLoader = std::move(loader); }

void PlatformLocalizationEngine::setCatalogUpdater(std::shared_ptr<CatalogUpdater> updater) {
    state().updater = std::move(updater);
}

// No signal is emitted, so views connected to the notifier are not told. The state object itself
// remains, which keeps the language callback given to HttpClient valid.
void PlatformLocalizationEngine::resetForTesting() {
    auto& engine = state();
    engine.current = QString::fromLatin1(kDefaultLanguage);
    engine.revision = 0;
    engine.assetLoader = {};
    engine.updater.reset();
    engine.preferences.reset();
    engine.misses = MissMemo{};
}

void PlatformLocalizationEngine::setCurrent(const QString& code) {
    // Setting the same code again sends no signal, so views do not rebuild for nothing.
    if (state().current == code) return;
    // Written before the signal, so a slot that calls currentLanguage() already sees the new code.
    state().current = code;
    emit notifier()->currentLanguageChanged(code);
}

void PlatformLocalizationEngine::raiseRevision() {
    // Raised before the signal for the same reason: catalogRevision() and the signal's argument
    // agree inside a slot.
    ++state().revision;
    emit notifier()->catalogRevisionChanged(state().revision);
}

}  // namespace nuvra

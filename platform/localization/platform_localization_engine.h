#pragma once

#include "platform/localization/catalog_store.h"
#include "platform/localization/supported_languages.h"
#include "platform/localization/translation_text.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra {

class CatalogUpdater;
class PreferenceStore;

// Tells views that the current language or the texts of it changed.
class LocalizationNotifier : public QObject {
    Q_OBJECT
signals:
    void currentLanguageChanged(const QString& code);
    void catalogRevisionChanged(int revision);
};

// The process-wide translator of every text of the client. UI event loop only.
class PlatformLocalizationEngine {
public:
    // ar, en, ku, tr with their display names and directions.
    static const std::vector<SupportedLanguage>& supportedLanguages();
    static QString currentLanguage();
    static Qt::LayoutDirection currentTextDirection();
    // The current code alone, without a country.
    static QLocale currentLocale();
    // Raised by 1 whenever the texts of the current language may have changed.
    static int catalogRevision();
    static LocalizationNotifier* notifier();

    // Runtime translations, then the catalog (namespace walk, shared table),
    // then the humanized key. Never fails.
    static QString translate(QStringView key, QStringView ns = u"platform", const TranslationArgs& args = {});
    // The runtime or catalog text of `key` in `ns` for the current language;
    // nothing when neither has a non-empty one (no humanized key).
    static std::optional<QString> findTranslation(QStringView key, QStringView ns = u"platform");
    // A code of the "platform" namespace; `fallback` is what callers expect
    // to see for a code nothing translates (they pass the code itself).
    static QString trCode(const QString& code, const QString& fallback);

    // Switches only after the language's catalog is loaded; other codes are
    // refused with a warning.
    static QCoro::Task<> setLanguage(QString code);
    // Reads the stored language, loads its catalog and the runtime cache,
    // then refreshes the catalog in the background.
    static QCoro::Task<> initializeStorage();
    // Starts loading the stored language's packaged catalog, which
    // initializeStorage() then joins; a failure here is left to it to report.
    static void preloadStoredCatalog();

    static CatalogUpdater& catalogUpdater();

    // Wiring; the defaults are the settings store, the packaged assets and
    // an updater on NuvraAppConfig::i18nBaseUrl().
    static void setPreferenceStore(std::shared_ptr<PreferenceStore> store);
    static void setAssetLoader(CatalogStore::AssetLoader loader);
    static void setCatalogUpdater(std::shared_ptr<CatalogUpdater> updater);
    // Back to the start state ("ar", revision 0, no wiring); the catalog store
    // and runtime cache are not touched.
    static void resetForTesting();

private:
    static std::shared_ptr<CatalogUpdater> sharedUpdater();
    static QCoro::Task<> ensureCatalog(QString code);
    static QCoro::Task<> refreshInBackground(QString code);
    static void startBackgroundRefresh(const QString& code);
    static std::optional<QString> storedLanguage();
    static void setCurrent(const QString& code);
    static void raiseRevision();
};

inline constexpr char kSelectedLanguageKey[] = "nuvra_selected_language";

}  // namespace nuvra

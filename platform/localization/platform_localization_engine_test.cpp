/*
 * Drives the localization engine through its static interface, with a local HTTP back end, an
 * asset loader fed from a map, and the preferences and log capture inherited from the base
 * fixture. Texts reach the engine by three routes: runtime objects put straight into
 * RuntimeTranslationCache, snapshots installed into CatalogStore, and packaged snapshots read when
 * a language loads. The engine, store and cache are shared statics, so a test that loops over
 * start-ups has to reset and wire them again for each row. Language switches and start-up also
 * begin a background manifest request, and tests wait for it before going on.
 */
#include "platform/localization/platform_localization_engine.h"

#include "platform/localization/catalog_updater.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/localization_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testsupport::snapshotText;
using testsupport::translatedObject;

// One start-up case. An empty `stored` means the preference key is absent, which is a different
// case from a key holding an unsupported code.
struct StoredLanguageRow {
    std::optional<QString> stored;
    QString expected;
};

// Keeps everything the engine depends on in members, so a test can change the packaged texts or
// look at asset reads and HTTP requests.
class EngineTest : public testsupport::LocalizationTest {
protected:
    // The base fixture goes first because wire() uses its preferences, and the back end must be
    // started before wire() reads its base URL. The packaged texts may come last, since the loader
    // looks at the map only when it is called.
    void SetUp() override {
        LocalizationTest::SetUp();
        backend.start();
        wire();
        packaged.insert(QStringLiteral("ar"), snapshotText(QStringLiteral("ar"), 1, Json{{"platform", {{"hello", "مرحبا"}}}}));
        packaged.insert(QStringLiteral("en"), snapshotText(QStringLiteral("en"), 1, Json{{"platform", {{"hello", "Hello"}}}}));
        // An empty catalog: the language loads normally but has no texts of its own.
        packaged.insert(QStringLiteral("ku"), snapshotText(QStringLiteral("ku"), 1, Json::object()));
        packaged.insert(QStringLiteral("tr"), snapshotText(QStringLiteral("tr"), 1, Json{{"platform", {{"hello", "Merhaba"}}}}));
    }

    // Kept apart from SetUp() so that restartWithStoredLanguage() can connect the engine again
    // after a reset.
    void wire() {
        PlatformLocalizationEngine::setPreferenceStore(preferences);
        CatalogUpdater::Settings settings;
        settings.baseUrl = backend.baseUrl().toString() + QStringLiteral("/i18n");
        PlatformLocalizationEngine::setCatalogUpdater(
            std::make_shared<CatalogUpdater>(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                                             std::make_shared<PrefsCatalogCache>(preferences), settings, [](const QString&) {}));
        // Captures the fixture and not a copy of the map, so a test that removes a language after
        // SetUp() makes the next read of it fail.
        PlatformLocalizationEngine::setAssetLoader([this](QString path) -> QCoro::Task<QString> {
            // Noted before the lookup, so failed reads are counted as well.
            assetReads.append(path);
            // Takes the file name without its extension: a path ending in "/tr.json" gives
            // "tr.json", then "tr".
            const QString language = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
            // Thrown inside the coroutine, so the engine meets it when it awaits the task, as a
            // failed asset read.
            if (!packaged.contains(language)) throw std::runtime_error("no such asset");
            co_return packaged.value(language);
        });
    }

    // A fresh engine and catalog store over preferences holding `stored`.
    void restartWithStoredLanguage(const std::optional<QString>& stored) {
        // Both statics are reset before wire() connects them again. The language key is written
        // last because removeAll() would erase it.
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        preferences->removeAll();
        wire();
        // Each restart counts its reads from zero, which lets a test compare the whole list.
        assetReads.clear();
        if (stored) preferences->setString(QStringLiteral("nuvra_selected_language"), *stored);
    }

    // Lets the background refresh (404 from the test back end) finish.
    void settle() { EXPECT_TRUE(backend.waitForRequests(expectedManifestRequests)); }

    // Not restarted between the rows of a looping test, so its request counts keep growing within
    // one test.
    testing::TestBackend backend;
    // Language code to snapshot text; a code that is not in the map stands for an asset that does
    // not exist.
    QMap<QString, QString> packaged;
    // Asset paths in the order they were asked for, including those that failed.
    QStringList assetReads;
    // A running total for the test, not the number since the last settle(). A test that switches
    // language twice raises it to 2 before settling again.
    int expectedManifestRequests = 1;
};

// The language is Arabic throughout, the engine's default. The key "both" exists in the runtime
// cache and in two catalog tables, so the text that comes back shows which layer answered.
TEST_F(EngineTest, TranslateLooksInRuntimeCacheThenCatalogThenHumanizes) {
    RuntimeTranslationCache::put(translatedObject("platform", "both", {{"ar", "من الخادم {name}"}}));
    // Empty in both languages, so the object is found but gives no text. The catalog's "lab" table
    // has no "blank" either, and the answer comes from the shared "platform" table.
    RuntimeTranslationCache::put(translatedObject("lab", "blank", {{"ar", ""}, {"en", ""}}));
    RuntimeTranslationCache::put(translatedObject("lab", "onlyArabic", {{"ar", "عربي فقط"}}));
    CatalogStore::instance().install(snapshotText(
        QStringLiteral("ar"), 1,
        Json{{"platform", {{"shared", "مشترك"}, {"both", "من الكتالوج"}, {"greet", "أهلاً {name}"}, {"blank", "نص الكتالوج"}}},
             {"lab", {{"title", "المختبر"}, {"both", "من المختبر"}}}}));

    const TranslationArgs name{{QStringLiteral("name"), QStringLiteral("سارة")}};
    // Namespaces are tried from the most specific outwards: "title" in "lab.samples.detail" ends
    // up in the "lab" table, while "shared" in "billing" finds no table and uses "platform".
    // Humanizing turns "_", "." and "-" into spaces and capitalizes the first letter. A key with
    // nothing but dots comes back unchanged.
    struct Row {
        const char* name;
        QString key;
        QString ns;
        TranslationArgs args;
        QString expected;
    } rows[] = {
        {"runtime object wins, with arguments", "both", "platform", name, "من الخادم سارة"},
        {"namespace before shared table", "both", "lab.samples", {}, "من المختبر"},
        {"parent namespace", "title", "lab.samples.detail", {}, "المختبر"},
        {"shared table for an unrelated namespace", "shared", "billing", {}, "مشترك"},
        {"catalog text with arguments", "greet", "platform", name, "أهلاً سارة"},
        {"runtime object with empty texts falls through", "blank", "lab", {}, "نص الكتالوج"},
        {"missing key is humanized", "user_profile.display-name", "platform", {}, "User profile display name"},
        {"arguments are not applied to the humanized key", "{name}_missing", "platform", name, "{name} missing"},
        {"empty key", "", "platform", {}, ""},
        {"key of dots only", "...", "platform", {}, "..."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PlatformLocalizationEngine::translate(row.key, row.ns, row.args), row.expected) << row.name;
    }
    // The UTF-16, Latin and QString forms of tr() must all reach the same lookup. The last one
    // names no namespace and still finds "greet" in the "platform" table.
    EXPECT_EQ(tr(u"onlyArabic", {}, u"lab"), QStringLiteral("عربي فقط"));
    EXPECT_EQ(tr("onlyArabic", {}, "lab"), QStringLiteral("عربي فقط"));
    EXPECT_EQ(tr(QStringLiteral("greet"), name), QStringLiteral("أهلاً سارة"));
    // A miss logs the key, the namespace and the language together, once.
    EXPECT_EQ(
        logs->count(LogLevel::trace, QStringLiteral("[LOCALIZATION_ENGINE] Missing Translation Key: user_profile.display-name "
                                                    "(namespace: platform, lang: ar)")),
        1);
}

// Misses are remembered to keep the log short, so this checks that a remembered miss does not hide
// a text that arrives later by any of three ways: a new snapshot, a runtime object or a language
// switch.
TEST_F(EngineTest, AMissIsLoggedOnceAndForgottenWhenTextsChange) {
    CatalogStore::instance().install(snapshotText(QStringLiteral("ar"), 1, Json{{"platform", {{"other", "x"}}}}));
    // Only the start of the message, without namespace and language; the count matches on part of
    // a message.
    const QString missing = QStringLiteral("[LOCALIZATION_ENGINE] Missing Translation Key: late_key");
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"late_key"), QStringLiteral("Late key"));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"late_key"), QStringLiteral("Late key"));
    EXPECT_EQ(logs->count(LogLevel::trace, missing), 1);

    CatalogStore::instance().install(snapshotText(QStringLiteral("ar"), 2, Json{{"platform", {{"late_key", "متأخر"}}}}));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"late_key"), QStringLiteral("متأخر"));

    // The runtime object outranks the catalog text installed just above, although that text has
    // already been served once.
    RuntimeTranslationCache::put(translatedObject("platform", "late_key", {{"ar", "من الخادم"}}));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"late_key"), QStringLiteral("من الخادم"));

    // Missed under Arabic first, so the later lookup would fail if the miss were remembered
    // without regard to the language.
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"only_english"), QStringLiteral("Only english"));
    // The packaged English snapshot lacks this key. Finding "English" after the switch shows that
    // the installed snapshot was not replaced by the packaged one.
    CatalogStore::instance().install(snapshotText(QStringLiteral("en"), 1, Json{{"platform", {{"only_english", "English"}}}}));
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"only_english"), QStringLiteral("English"));
    settle();
}

// A code goes through the same layers as a key: runtime object, catalog, then words. An empty code
// has nothing to look up and returns the second argument, here "-".
TEST_F(EngineTest, TrCodePrefersRuntimeObjectsOfThePlatformNamespace) {
    RuntimeTranslationCache::put(translatedObject("platform", "LABORATORY", {{"ar", "مختبر"}, {"en", "Lab"}}));
    CatalogStore::instance().install(snapshotText(QStringLiteral("ar"), 1, Json{{"platform", {{"CLINIC", "عيادة"}}}}));
    EXPECT_EQ(trCode(QStringLiteral("LABORATORY"), QStringLiteral("LABORATORY")), QStringLiteral("مختبر"));
    EXPECT_EQ(trCode(QStringLiteral("CLINIC"), QStringLiteral("CLINIC")), QStringLiteral("عيادة"));
    EXPECT_EQ(trCode(QStringLiteral("field_site"), QStringLiteral("field_site")), QStringLiteral("Field site"));
    EXPECT_EQ(trCode(QString(), QStringLiteral("-")), QStringLiteral("-"));
}

TEST_F(EngineTest, SetLanguageSwitchesAfterTheCatalogLoadedAndStoresTheChoice) {
    QSignalSpy changed(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged);
    QStringList seenTexts;
    // The context object of the connection. It is destroyed before `seenTexts`, which ends the
    // connection while the captured list still exists.
    QObject listener;
    // Translates inside the signal handler, because that is when bound views would read their
    // texts again. "Merhaba" there proves that the catalog was in place before the signal was
    // sent.
    QObject::connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged, &listener,
                     [&] { seenTexts.append(PlatformLocalizationEngine::translate(u"hello")); });

    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("tr")));
    EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("tr"));
    EXPECT_EQ(PlatformLocalizationEngine::currentTextDirection(), Qt::LeftToRight);
    // Comparing the whole list also shows that the signal came exactly once.
    EXPECT_EQ(seenTexts, QStringList{QStringLiteral("Merhaba")});
    EXPECT_EQ(preferences->getString(QStringLiteral("nuvra_selected_language")), QStringLiteral("tr"));
    EXPECT_EQ(logs->count(LogLevel::info, QStringLiteral("[LOCALIZATION_ENGINE] Language changed: ar -> tr | Direction: LTR")),
              1);
    settle();

    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ku")));
    // Kurdish is right-to-left even though its packaged catalog is empty: direction follows the
    // language, not the texts.
    EXPECT_EQ(PlatformLocalizationEngine::currentTextDirection(), Qt::RightToLeft);
    EXPECT_EQ(PlatformLocalizationEngine::currentLocale().language(), QLocale::Kurdish);
    EXPECT_EQ(changed.count(), 2);
    // Raised before settling, since the request made by the first switch still counts towards the
    // total.
    expectedManifestRequests = 2;
    settle();
    EXPECT_EQ(backend.requestsTo("GET", "/i18n/unified/manifest.json").size(), 2u);
}

// Compares code, own-language name, direction and order in one list, so reordering the languages
// fails here too. The checks after it cover the state before any language has been chosen.
TEST_F(EngineTest, FourLanguagesWithTheirDirections) {
    QStringList codes;
    for (const auto& language : PlatformLocalizationEngine::supportedLanguages()) {
        codes.append(language.code + QLatin1Char(':') + language.displayName + QLatin1Char(':') +
                     (language.direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")));
    }
    EXPECT_EQ(codes, QStringList({QStringLiteral("ar:العربية:rtl"), QStringLiteral("en:English:ltr"),
                                  QStringLiteral("ku:کوردی:rtl"), QStringLiteral("tr:Türkçe:ltr")}));
    EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("ar"));
    EXPECT_EQ(PlatformLocalizationEngine::currentTextDirection(), Qt::RightToLeft);
    EXPECT_EQ(PlatformLocalizationEngine::currentLocale().language(), QLocale::Arabic);
}

// The refusal comes before any side effect: no asset is read, nothing is stored, and the current
// language stays.
TEST_F(EngineTest, UnsupportedLanguageIsRefusedWithAWarning) {
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("fr")));
    EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("ar"));
    EXPECT_TRUE(assetReads.isEmpty());
    EXPECT_FALSE(preferences->contains(QStringLiteral("nuvra_selected_language")));
    EXPECT_EQ(logs->count(LogLevel::warning, QStringLiteral("[LOCALIZATION_ENGINE] Unsupported language requested: fr")), 1);
}

// Storing the choice is secondary to the switch. The user gets English for this session, and the
// single error is the only one logged.
TEST_F(EngineTest, FailedStoreKeepsTheSwitchAndLogsAnError) {
    preferences->setWritable(false);
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(logs->messages(LogLevel::error).size(), 1);
    settle();
}

// Humanizing "hello" gives "Hello", the same as the packaged English text, so "btn_ok" is checked
// as well to show the fallback clearly.
TEST_F(EngineTest, MissingPackagedCatalogStillSwitchesAndHumanizes) {
    packaged.remove(QStringLiteral("en"));
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"hello"), QStringLiteral("Hello"));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"btn_ok"), QStringLiteral("Btn ok"));
    EXPECT_EQ(logs->count(LogLevel::error, QStringLiteral("[LOCALIZATION_ENGINE] Failed to load catalog snapshot for en")), 1);
    settle();
}

// The rows are a supported code, an unsupported one and no stored code; the last two must both end
// in Arabic.
TEST_F(EngineTest, InitializeStorageUsesTheStoredLanguageOnlyWhenSupported) {
    const StoredLanguageRow rows[] = {{QStringLiteral("en"), QStringLiteral("en")},
                                      {QStringLiteral("de"), QStringLiteral("ar")},
                                      {std::nullopt, QStringLiteral("ar")}};
    // Grows across rows because the back end keeps its history: the rows wait for 1, 2 and 3
    // requests.
    int manifests = 0;
    for (const StoredLanguageRow& row : rows) {
        restartWithStoredLanguage(row.stored);
        // Created after the restart, so it counts only the signals of this row's start-up.
        QSignalSpy revisions(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::catalogRevisionChanged);

        testing::runTask(PlatformLocalizationEngine::initializeStorage());
        EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), row.expected);
        EXPECT_EQ(PlatformLocalizationEngine::catalogRevision(), 1);
        EXPECT_EQ(revisions.count(), 1);
        EXPECT_TRUE(CatalogStore::instance().isLoaded(row.expected));
        // The restart emptied the preferences, so this value must have been written during
        // initializeStorage().
        EXPECT_EQ(preferences->getInt(QStringLiteral("nuvra_runtime_l10n_schema")), 2);
        EXPECT_TRUE(backend.waitForRequestsTo("GET", "/i18n/unified/manifest.json", ++manifests));
        // The refresh found nothing (404), so the revision stays.
        EXPECT_EQ(PlatformLocalizationEngine::catalogRevision(), 1);
    }
}

// Preloading starts the read early, and the storage step must use that same read instead of
// starting another.
TEST_F(EngineTest, APreloadedCatalogIsReadOnceAndJoinedByTheStorageStep) {
    // The "de" row shows that preloading already falls back to Arabic: had it tried "de" first,
    // the list of reads would not match.
    const StoredLanguageRow rows[] = {{QStringLiteral("tr"), QStringLiteral("tr")}, {QStringLiteral("de"), QStringLiteral("ar")}};
    int manifests = 0;
    for (const StoredLanguageRow& row : rows) {
        restartWithStoredLanguage(row.stored);

        PlatformLocalizationEngine::preloadStoredCatalog();
        // The language stays as it was until the storage step chooses it.
        EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), QStringLiteral("ar"));
        testing::runTask(PlatformLocalizationEngine::initializeStorage());
        EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), row.expected);
        // Exactly one path, although both steps need the catalog.
        EXPECT_EQ(assetReads, QStringList{CatalogStore::assetPath(row.expected)});
        EXPECT_TRUE(CatalogStore::instance().isLoaded(row.expected));
        EXPECT_EQ(PlatformLocalizationEngine::translate(u"hello"),
                  row.expected == QLatin1String("tr") ? QStringLiteral("Merhaba") : QStringLiteral("مرحبا"));
        EXPECT_TRUE(backend.waitForRequestsTo("GET", "/i18n/unified/manifest.json", ++manifests));
    }
}

// No language is stored, so both steps aim at Arabic, whose asset is gone.
TEST_F(EngineTest, AFailedPreloadIsReportedOnceByTheStorageStep) {
    packaged.remove(QStringLiteral("ar"));
    PlatformLocalizationEngine::preloadStoredCatalog();
    testing::runTask(PlatformLocalizationEngine::initializeStorage());
    // The loader notes a path before it throws, so both failed attempts appear here, while only
    // one error is logged for them.
    EXPECT_EQ(assetReads.size(), 2);
    EXPECT_FALSE(CatalogStore::instance().isLoaded(QStringLiteral("ar")));
    EXPECT_EQ(logs->count(LogLevel::error, QStringLiteral("Failed to load catalog snapshot for ar")), 1);
    settle();
}

}  // namespace
}  // namespace nuvra

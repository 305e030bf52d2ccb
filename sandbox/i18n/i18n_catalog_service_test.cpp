/*
 * Checks the catalog service over real HTTP, directly on hand-made snapshots, and together with
 * the client that downloads from it. The first two tests cover what is served and which snapshots
 * are dropped. The last one runs a whole update: a changed bundle is served, the client installs
 * and saves it, and a second start shows it with no server to reach. The catalog store and the
 * localization engine are shared by the whole process, so that test resets them before, during and
 * after its run.
 */
#include "sandbox/i18n/i18n_catalog_service.h"

#include "platform/common/preference_store.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/catalog_updater.h"
#include "platform/localization/packaged_assets.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/runtime_translation_cache.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;

// Goes through the client's own asset reader, so the served bytes are compared with what the
// client has packaged.
QByteArray packaged(const QString& language) { return PackagedAssets::readText(CatalogStore::assetPath(language)).toUtf8(); }

TEST(I18nCatalogService, ServesEveryPackagedCatalogWithItsTrueSizeAndDigest) {
    SandboxServer server(testsupport::quickSettings());
    registerI18nEndpoints(server);
    HttpClient client(server.listen());

    const auto manifestReply = client.send("GET", QStringLiteral("/i18n/unified/manifest.json"));
    ASSERT_EQ(manifestReply.status, 200);
    const Json manifest = manifestReply.json();
    EXPECT_EQ(manifest["schema"], 1);
    EXPECT_EQ(manifest["app"], "unified");
    EXPECT_EQ(manifest["disabled"], false);
    // This stops the test if a packaged catalog was skipped, before the loop reads entries by
    // language.
    ASSERT_EQ(manifest["languages"].size(), 4u);
    static const QRegularExpression filePattern(QStringLiteral("^[a-z]{2}\\.[0-9a-f]{12}\\.json$"));
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")}) {
        const Json& entry = manifest["languages"][toStdString(language)];
        const QString file = toQString(entry["file"].get<std::string>());
        EXPECT_TRUE(filePattern.match(file).hasMatch()) << file.toStdString();
        EXPECT_TRUE(file.startsWith(language + QLatin1Char('.')));

        // The bundle is fetched by the name the manifest gave, as a client would do, so a mismatch
        // between manifest and lookup shows up as a 404.
        const auto bundle = client.send("GET", QStringLiteral("/i18n/unified/") + file);
        ASSERT_EQ(bundle.status, 200);
        EXPECT_EQ(bundle.body, packaged(language));
        EXPECT_EQ(entry["bytes"], bundle.body.size());
        EXPECT_EQ(entry["sha256"].get<std::string>(),
                  QCryptographicHash::hash(bundle.body, QCryptographicHash::Sha256).toHex().toStdString());
        // The sequence is read again from the body, so the manifest cannot announce a different
        // one from the bundle it points to.
        EXPECT_EQ(entry["sequence"], Json::parse(bundle.body.toStdString())["sequence"]);
    }
    // The name has the right shape but not the digest of the English bundle. Whole names are
    // compared, so a correct language prefix is not enough.
    EXPECT_EQ(client.send("GET", QStringLiteral("/i18n/unified/en.000000000000.json")).status, 404);
    // No bundle has such a name, so an encoded path separator ends in the same 404 as any unknown
    // file.
    EXPECT_EQ(client.send("GET", QStringLiteral("/i18n/unified/..%2Fsecret")).status, 404);
    // The path is known but registered for GET alone, hence 405 and not 404.
    EXPECT_EQ(client.send("POST", QStringLiteral("/i18n/unified/manifest.json"), "{}").status, 405);
}

// Each snapshot meets a different check: "en" has no sequence and reads as 0, "tr" does not parse,
// and "ar" has both a sequence and a revision and is the one kept.
TEST(I18nCatalogService, SkipsSnapshotsWithoutSequenceOrRevision) {
    QMap<QString, QByteArray> snapshots;
    snapshots.insert(QStringLiteral("en"), R"({"schema":1,"language":"en","namespaces":{},"revision":"r"})");
    snapshots.insert(QStringLiteral("tr"), "not json");
    snapshots.insert(QStringLiteral("ar"), R"({"schema":1,"language":"ar","namespaces":{},"sequence":2,"revision":"r"})");
    const I18nCatalogService service(snapshots);
    EXPECT_EQ(service.bundles().keys(), QStringList{QStringLiteral("ar")});
    EXPECT_EQ(service.reply(QStringLiteral("manifest.json")).status, 200);
    // The body must equal the snapshot byte for byte, which shows that the service does not write
    // the JSON out again.
    EXPECT_EQ(service.reply(service.bundles().first().file).body, snapshots.value(QStringLiteral("ar")));
}

// The client against the stand-in: a newer English bundle is announced,
// fetched, verified, installed, saved and shown.
TEST(I18nCatalogService, AChangedBundleIsFetchedVerifiedInstalledAndUsed) {
    // State left by an earlier test in this process could already hold a newer catalog, so all
    // three are reset before anything is set up.
    CatalogStore::instance().resetForTesting();
    RuntimeTranslationCache::clearForTesting();
    PlatformLocalizationEngine::resetForTesting();

    Json changed = Json::parse(packaged(QStringLiteral("en")).toStdString());
    // One above the packaged sequence makes this bundle the newer one; the new revision and title
    // let the later checks tell the two apart.
    changed["sequence"] = changed["sequence"].get<qint64>() + 1;
    changed["revision"] = "changed-for-test";
    changed["namespaces"]["platform"]["homeTitle"] = "Home (updated)";
    QMap<QString, QByteArray> snapshots;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) snapshots.insert(language, packaged(language));
    // This replaces the packaged English bytes put in by the loop, since a QMap keeps one value
    // per key. The service derives the digest and file name from these new bytes.
    snapshots.insert(QStringLiteral("en"), QByteArray::fromStdString(changed.dump(2)));

    SandboxServer server(testsupport::quickSettings());
    registerI18nEndpoints(server, I18nCatalogService(snapshots));
    const quint16 port = server.listen();

    auto preferences = std::make_shared<MemoryPreferenceStore>();
    // The language must be stored before initializeStorage() runs, so that the engine starts in
    // English.
    preferences->setString(QStringLiteral("nuvra_selected_language"), QStringLiteral("en"));
    PlatformLocalizationEngine::setPreferenceStore(preferences);
    CatalogUpdater::Settings settings;
    // The base address stops at "/i18n", while the service's routes continue with "/unified/".
    settings.baseUrl = QStringLiteral("http://127.0.0.1:%1/i18n").arg(port);
    PlatformLocalizationEngine::setCatalogUpdater(
        std::make_shared<CatalogUpdater>(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                                         std::make_shared<PrefsCatalogCache>(preferences), settings, [](const QString&) {}));

    testing::runTask(PlatformLocalizationEngine::initializeStorage());
    // The download runs on its own; until it is installed the packaged text shows.
    if (PlatformLocalizationEngine::catalogRevision() < 2) {
        EXPECT_EQ(PlatformLocalizationEngine::translate(u"homeTitle"), QStringLiteral("Home"));
    }
    // The download finishes at its own time, so the test waits for the catalog revision and stops
    // here if it never arrives; the checks below depend on it.
    ASSERT_TRUE(testing::waitUntil([] { return PlatformLocalizationEngine::catalogRevision() == 2; }));
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"homeTitle"), QStringLiteral("Home (updated)"));
    EXPECT_EQ(CatalogStore::instance().revisionOf(QStringLiteral("en")), QStringLiteral("changed-for-test"));
    // The saved copy lives in the same preferences object that is handed to the second start
    // below.
    EXPECT_TRUE(preferences->contains(QStringLiteral("nuvra_i18n_cache_unified_en")));

    // Arabic is served as packaged: nothing newer to install.
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    EXPECT_EQ(testing::runTask(PlatformLocalizationEngine::catalogUpdater().refresh(QStringLiteral("ar"))),
              CatalogUpdateOutcome::upToDate);

    // The next start uses the saved bundle at once, before any download.
    CatalogStore::instance().resetForTesting();
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(preferences);
    // Nothing listens on this port, so the updated title can only come from the saved bundle.
    settings.baseUrl = QStringLiteral("http://127.0.0.1:%1/i18n").arg(testing::TestBackend::closedPort());
    PlatformLocalizationEngine::setCatalogUpdater(
        std::make_shared<CatalogUpdater>(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                                         std::make_shared<PrefsCatalogCache>(preferences), settings, [](const QString&) {}));
    // Puts the selection back to English after the switch to Arabic above.
    preferences->setString(QStringLiteral("nuvra_selected_language"), QStringLiteral("en"));
    testing::runTask(PlatformLocalizationEngine::initializeStorage());
    EXPECT_EQ(PlatformLocalizationEngine::translate(u"homeTitle"), QStringLiteral("Home (updated)"));

    // Later tests in the same process must not see the changed title or this updater.
    PlatformLocalizationEngine::resetForTesting();
    CatalogStore::instance().resetForTesting();
}

}  // namespace
}  // namespace nuvra::sandbox

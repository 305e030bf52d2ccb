/*
 * Runs the repository against a local scripted backend, with an in-memory store and an identity
 * the tests can change. Tests script a route, run a repository task to its end, then look at the
 * result, the last request and the raw cache keys. Together they pin down which failures may be
 * answered from the cache, which statuses each write accepts, and that answers from an earlier
 * session leave no trace. Routes the tests do not script answer 404, which several tests use as
 * the missing theme.
 */
#include "platform/theme/repository/api_theme_repository.h"
#include "platform/common/error_text.h"
#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

const QString kBase = QStringLiteral("/api/v1/organizations/theme-packages/");

// Starts from a complete built-in theme, so the package also compiles when a test publishes it.
// Only the id, code and status differ between packages, which lets assertions tell them apart.
ThemePackage packageNamed(const QString& id, const QString& code, ThemeStatus status = ThemeStatus::draft) {
    ThemePackage package;
    package.metadata = BuiltInThemes::createOfficialBlueTheme();
    package.metadata.id = id;
    package.metadata.code = code;
    package.metadata.status = status;
    return package;
}

// Wraps a payload the way successful answers arrive; the repository sees only what is under
// "data". Error replies in these tests are written without it.
Json envelope(const Json& data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", data}}; }

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend must be running before its base URL is used to build the repository.
        backend.start();
        identity = {QStringLiteral("session-1"), QStringLiteral("tenant-a")};
        repository = makeRepository(backend.baseUrl());
    }

    std::unique_ptr<ApiThemeRepository> makeRepository(const QUrl& base) {
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(base);
        options.session = session;
        // Returns at once, so requests that the client retries do not slow the tests down.
        options.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        ThemeRepositoryDependencies deps;
        deps.store = store;
        // Reads the fixture's member on each call, so assigning identity.tenantId or
        // identity.sessionId takes effect at once, even while a request is under way. Repositories
        // made here must not outlive the fixture.
        deps.identity = [this] { return identity; };
        return std::make_unique<ApiThemeRepository>(PlatformApiClient(options), deps);
    }

    // A missing key reads as an empty string, so isEmpty() in the tests below means that nothing
    // was cached.
    QString cached(const QString& key) const { return store->getString(key).value_or(QString()); }

    TestBackend backend;
    SystemClock& clock = SystemClock::instance();
    std::shared_ptr<nuvra::testing::FakeSession> session = std::make_shared<nuvra::testing::FakeSession>(clock);
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    ThemeIdentitySnapshot identity;
    std::unique_ptr<ApiThemeRepository> repository;
};

// Pasted text that is no package says what is wrong and where, and nothing is sent.
TEST_F(RepositoryTest, AMalformedImportSaysWhatIsWrongAndWhere) {
    struct Case {
        const char* text;
        const char* said;
    };
    // Positions count from 1. In the first text the second line has two spaces, ten characters of
    // quoted name, a colon and a space, so the stray brace is column 15. In the second the text
    // breaks off after 25 characters and the error is at 26; "é" counts as one column although it
    // takes two bytes in UTF-8.
    const std::vector<Case> cases{
        {"{\n  \"metadata\": }", "FormatException: The theme package text is not valid JSON at line 2, column 15"},
        {"{\"metadata\": {\"name\": \"é\"", "not valid JSON at line 1, column 26"},
        {"", "not valid JSON at line 1, column 1"},
        {"[]", "The theme package JSON must be an object, not a list"},
        {"42", "The theme package JSON must be an object, not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString said;
        try {
            nuvra::testing::runTask(repository->importPackage(QString::fromUtf8(c.text)));
        } catch (const std::exception& error) {
            said = nuvra::errorText(error);
        }
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    }
    EXPECT_EQ(backend.requestCount(), 0);
}

// An object without metadata is an empty draft theme; the import gives the
// package as the back end stored it, not as it was sent.
TEST_F(RepositoryTest, AnImportSavesAnEmptyDraftForNoMetadataAndGivesWhatWasStored) {
    ThemePackage stored = packageNamed(QStringLiteral("p-1"), QStringLiteral("untitled-p1"));
    stored.metadata.version = QStringLiteral("1.0.1");
    backend.on("POST", kBase).reply(201, envelope(Json{{"id", "p-1"}, {"version", "1.0.1"}, {"package_json", stored.toJson()}}));
    // A "metadata" that is not an object is treated like none at all, so both texts must send the
    // same empty draft.
    for (const char* text : {"{}", "{\"metadata\": []}"}) {
        SCOPED_TRACE(text);
        const ThemePackage imported = runTask(repository->importPackage(QString::fromUtf8(text)));
        const Json sent = backend.lastRequest().json();
        // The fallback "?" tells a missing id from one that was sent empty.
        EXPECT_EQ(sent.value("id", "?"), "");
        EXPECT_EQ(sent["package_json"]["metadata"].value("status", ""), "draft");
        EXPECT_EQ(sent["package_json"]["metadata"].value("version", ""), "1.0.0");
        EXPECT_EQ(imported.metadata.id, QStringLiteral("p-1"));
        EXPECT_EQ(imported.metadata.code, QStringLiteral("untitled-p1"));
        EXPECT_EQ(imported.metadata.version, QStringLiteral("1.0.1"));
    }
}

TEST_F(RepositoryTest, ListReadsWrappersAndPlainItemsAndCachesTheCatalog) {
    const Json a = packageNamed("theme-a", "a").toJson();
    const Json b = packageNamed("theme-b", "b").toJson();
    const Json c = packageNamed("theme-c", "c").toJson();
    // Mixes the two accepted shapes, wrapped and plain, with a number that must be dropped, so
    // four items give three packages in their original order.
    backend.on("GET", kBase)
        .reply(200, envelope(Json::array(
                        {Json{{"id", "theme-a"}, {"package_json", a}}, Json{{"id", "theme-b"}, {"package_json", b}}, c, 42})));
    const auto packages = runTask(repository->findAll());
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_EQ(packages[0].metadata.id, "theme-a");
    EXPECT_EQ(packages[2].metadata.id, "theme-c");
    EXPECT_EQ(parseJson(cached("nuvra.theme.l2_catalog.tenant-a").toUtf8())->size(), 3u);
    EXPECT_EQ(backend.lastRequest().header("authorization"), "Bearer old-token");

    // Here the data is an object, not a list. That is no error: the result is empty and the three
    // cached packages are replaced by "[]".
    backend.on("GET", kBase).reply(200, envelope(Json{{"results", Json::array()}}));
    EXPECT_TRUE(runTask(repository->findAll()).empty());
    EXPECT_EQ(cached("nuvra.theme.l2_catalog.tenant-a"), "[]");
}

TEST_F(RepositoryTest, LoadMapsLegacyIdsAndStatuses) {
    backend.on("GET", kBase + "nuvra-classic/")
        .reply(200, envelope(Json{{"package_json", packageNamed("theme-nuvra-classic", "nuvra-classic").toJson()}}));
    const auto loaded = runTask(repository->load(QStringLiteral("nuvra_light")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->metadata.code, "nuvra-classic");
    // The entry is named after the id the caller used, not after "nuvra-classic", which was
    // requested.
    EXPECT_FALSE(cached("nuvra.theme.l2_cache.tenant-a_nuvra_light").isEmpty());

    EXPECT_FALSE(runTask(repository->load(QStringLiteral("missing"))));  // unscripted: 404
    backend.on("GET", kBase + "secret/").reply(403, Json{{"code", "PERMISSION_DENIED"}, {"message", "no"}});
    try {
        runTask(repository->load(QStringLiteral("secret")));
        FAIL() << "403 was swallowed";
    } catch (const NuvraApiException& error) {
        // Unlike the 404 above, a refusal must come out as the exception and not as an empty
        // result.
        EXPECT_EQ(error.error().statusCode, 403);
    }
    // Ids cannot leave their path segment.
    backend.on("GET", kBase + "a%2Fb/").reply(200, envelope(packageNamed("a/b", "ab").toJson()));
    EXPECT_TRUE(runTask(repository->load(QStringLiteral("a/b"))));
}

TEST_F(RepositoryTest, PublishedVersionSendsTheVersionUnlessActive) {
    const QString path = kBase + "published-version/";
    backend.on("GET", path).reply(200, envelope(packageNamed("theme-ocean", "ocean-teal", ThemeStatus::published).toJson()));
    ASSERT_TRUE(runTask(repository->loadPublishedVersion("ocean-teal", "active")));
    EXPECT_EQ(backend.lastRequest().queryValue("family_code"), QStringLiteral("ocean-teal"));
    // The parameter must be absent altogether, while the cache key still ends in "@active".
    EXPECT_FALSE(backend.lastRequest().queryValue("version"));
    EXPECT_FALSE(cached("nuvra.theme.l2_cache.tenant-a_ocean-teal@active").isEmpty());

    ASSERT_TRUE(runTask(repository->loadPublishedVersion("ocean-teal", "2.0.0")));
    EXPECT_EQ(backend.lastRequest().queryValue("version"), QStringLiteral("2.0.0"));
    EXPECT_FALSE(cached("nuvra.theme.l2_cache.tenant-a_ocean-teal@2.0.0").isEmpty());
}

TEST_F(RepositoryTest, ServesTheCacheOnlyForNetworkFailuresInTheSameSessionAndTenant) {
    backend.on("GET", kBase + "theme-x/").reply(200, envelope(packageNamed("theme-x", "x").toJson()));
    // Fills the store that the offline repository below shares, so its answer can only come from
    // this entry.
    ASSERT_TRUE(runTask(repository->load("theme-x")));

    // Nothing listens on this port, so each request ends in CONNECTION_FAILED, one of the two
    // codes that allow the cache.
    auto offline = makeRepository(TestBackend::closedPortUrl());
    const auto fromCache = runTask(offline->load("theme-x"));
    ASSERT_TRUE(fromCache);
    EXPECT_EQ(fromCache->metadata.id, "theme-x");

    identity.tenantId = QStringLiteral("tenant-b");
    try {
        runTask(offline->load("theme-x"));
        FAIL() << "another tenant's cache was served";
    } catch (const NuvraApiException& error) {
        // The new tenant's scope holds no entry for theme-x, so the original network error is
        // rethrown rather than an empty result.
        EXPECT_EQ(error.error().code, "CONNECTION_FAILED");
    }

    // A server error is not a network failure: no cache.
    identity.tenantId = QStringLiteral("tenant-a");
    backend.on("GET", kBase + "theme-x/").reply(500, Json{{"code", "BOOM"}});
    // theme-x is still cached for tenant-a, so the throw shows that a 500 does not lead to the
    // cache.
    EXPECT_THROW(runTask(repository->load("theme-x")), NuvraApiException);

    // An empty cached catalog is no catalog.
    store->setString("nuvra.theme.l2_catalog.tenant-a", "[]");
    // Although the network failed and an entry exists, "[]" is not served, so the network error
    // reaches the caller. With one package stored, the same call succeeds below.
    EXPECT_THROW(runTask(offline->findAll()), NuvraApiException);
    store->setString("nuvra.theme.l2_catalog.tenant-a",
                     QString::fromStdString(Json::array({packageNamed("c", "c").toJson()}).dump()));
    EXPECT_EQ(runTask(offline->findAll()).size(), 1u);
}

TEST_F(RepositoryTest, DiscardsAnswersThatArriveAfterTheSessionChanged) {
    auto& route = backend.on("GET", kBase + "theme-y/").reply(200, envelope(packageNamed("theme-y", "y").toJson())).hold();
    auto pending = nuvra::testing::startTask(repository->load("theme-y"));
    // Waiting until the request has arrived ensures the snapshot was taken under session-1.
    // Changing the identity earlier would make both sides equal and nothing would be discarded.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kBase + "theme-y/", 1));
    identity.sessionId = QStringLiteral("session-2");
    route.release();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return pending->done; }));
    ASSERT_TRUE(pending->error);
    try {
        std::rethrow_exception(pending->error);
    } catch (const ThemeStateError& error) {
        EXPECT_EQ(error.message(), "Authentication session or tenant changed during theme load request. Result discarded.");
    }
    // The answer itself was a good 200, so an empty cache shows that the check runs before the
    // write.
    EXPECT_TRUE(store->keys("nuvra.theme.l2_cache").isEmpty());

    // An empty 201 would otherwise count as a successful save, so the error can only come from the
    // session check. Only the session changes here, which is all that store() compares.
    auto& save = backend.on("POST", kBase).replyEmpty(201).hold();
    auto saving = nuvra::testing::startTask([&]() -> QCoro::Task<bool> {
        co_await repository->save(packageNamed("theme-z", "z"));
        co_return true;
    }());
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kBase, 1));
    identity.sessionId = QStringLiteral("session-3");
    save.release();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return saving->done; }));
    EXPECT_TRUE(saving->error);
    EXPECT_TRUE(store->keys("nuvra.theme.l2_cache").isEmpty());
}

TEST_F(RepositoryTest, WritesCheckTheirExactStatuses) {
    ThemePackage draft = packageNamed("theme-w", "w");
    backend.on("GET", kBase + "theme-w/").reply(200, envelope(Json{{"package_json", draft.toJson()}}));
    // A 200 is a success for most calls, but publishing demands exactly 201.
    backend.on("POST", kBase + "theme-w/publish/").reply(200, envelope(Json::object()));
    try {
        runTask(repository->publish("theme-w"));
        FAIL() << "publish accepted 200";
    } catch (const ThemeStateError& error) {
        EXPECT_EQ(error.message(), "Server rejected theme publishing with status 200");
    }

    backend.on("POST", kBase + "theme-w/publish/").reply(201, envelope(Json::object()));
    const ThemePackage published = runTask(repository->publish("theme-w"));
    EXPECT_EQ(published.metadata.status, ThemeStatus::published);
    // publish() reads the theme first and posts afterwards, so the last request is the post.
    const Json body = backend.lastRequest().json();
    EXPECT_EQ(body["version"], "1.0.0");
    EXPECT_EQ(body["changelog"], "Published via Enterprise Theme Studio");
    EXPECT_TRUE(body["compiled_tokens_json"].contains("light"));
    EXPECT_TRUE(body["compiled_tokens_json"].contains("dark"));
    // The read had cached the draft under this same key; finding "published" shows that the entry
    // was overwritten.
    EXPECT_NE(cached("nuvra.theme.l2_cache.tenant-a_theme-w").indexOf("\"published\""), -1);

    // The reverse of publishing: restoring demands exactly 200, so a 201 carrying a valid draft is
    // still refused.
    backend.on("POST", kBase + "theme-w/restore-draft/").reply(201, envelope(draft.toJson()));
    try {
        runTask(repository->restoreDraft("theme-w", "1.0.0"));
        FAIL() << "restore accepted 201";
    } catch (const ThemeStateError& error) {
        EXPECT_EQ(error.message(), "Server rejected draft restoration with status 201");
    }
    // Activation accepts any 2xx and reads no body, so an empty 204 is enough.
    backend.on("POST", kBase + "theme-w/activate/").replyEmpty(204);
    EXPECT_NO_THROW(runTask(repository->activateVersion("theme-w", "1.0.0")));
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"version", "1.0.0"}}));

    try {
        // The read gets a 404, which load() turns into an empty result and publish() into an
        // argument error naming "id".
        runTask(repository->publish("nowhere"));
        FAIL() << "published a missing theme";
    } catch (const ThemeArgumentError& error) {
        EXPECT_EQ(error.name(), "id");
        EXPECT_EQ(error.message(), "Theme not found for publishing");
    }
}

TEST_F(RepositoryTest, ArchiveExportAndImport) {
    const int before = backend.requestCount();
    EXPECT_FALSE(runTask(repository->archive("ghost")));
    // Exactly one more request: the read that found nothing, and no save after it.
    EXPECT_EQ(backend.requestCount(), before + 1);

    ThemePackage package = packageNamed("theme-v", "v");
    backend.on("GET", kBase + "theme-v/").reply(200, envelope(package.toJson()));
    // With no body in the answer, store() falls back to the package that was sent, both for the
    // archive and for the import below.
    backend.on("POST", kBase).replyEmpty(200);
    const auto archived = runTask(repository->archive("theme-v"));
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->metadata.status, ThemeStatus::archived);
    // Archiving must also move the update time forward, not just change the status.
    EXPECT_GT(archived->metadata.audit.updatedAt, package.metadata.audit.updatedAt);
    const Json saved = backend.lastRequest().json();
    EXPECT_EQ(saved["id"], "theme-v");
    EXPECT_EQ(saved["family_code"], "v");
    EXPECT_EQ(saved["package_json"]["metadata"]["status"], "archived");

    const QString exported = runTask(repository->exportPackage("theme-v"));
    // The export is compact JSON, so it holds no line break.
    EXPECT_EQ(exported.indexOf('\n'), -1);
    runTask(repository->importPackage(exported));
    // Export and import must round-trip: the package sent equals the exported JSON member for
    // member.
    EXPECT_EQ(backend.lastRequest().json()["package_json"], *parseJson(exported.toUtf8()));
    // Broken syntax and a valid document of the wrong kind raise different types, so callers can
    // tell them apart.
    EXPECT_THROW(runTask(repository->importPackage("{oops")), ThemeJsonFormatError);
    EXPECT_THROW(runTask(repository->importPackage("[1,2]")), ThemeTypeError);
    EXPECT_THROW(runTask(repository->exportPackage("ghost")), ThemeArgumentError);
}

}  // namespace
}  // namespace nuvra::theme

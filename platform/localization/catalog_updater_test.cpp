/*
 * Runs CatalogUpdater over real HTTP against a local test backend, with the process-wide
 * CatalogStore and the fixture's preferences as the state that refresh and applyCached change.
 * Before each test the fixture installs an English catalog of sequence 3 whose text is "packaged",
 * so reading that text again shows whether a download or saved copy took effect. A test usually
 * has publish build a matching bundle and manifest, spoils or alters one of them, registers the
 * routes and only then starts the refresh. It then checks the outcome together with the installed
 * text, the saved copy and the log lines.
 */
#include "platform/localization/catalog_updater.h"

#include "platform/common/crypto.h"
#include "platform/localization/catalog_manifest.h"
#include "platform/localization/localization_errors.h"
#include "platform/localization/localization_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra {
namespace {

using testsupport::snapshotText;

// toHex writes two lower-case digits per byte, so a SHA-256 digest becomes 64 characters. The case
// matters: a bundle file name with upper-case digits is refused.
QString hexDigest(const QByteArray& bytes) { return QString::fromLatin1(crypto::sha256(bytes).toHex()); }

// What the server would hold for one release. The parts are independent values, so a test can
// change the bundle without the manifest following, and `file` keeps the name made from the
// original bytes.
struct Published {
    QByteArray bundle;
    Json manifest;
    QString file;
};

// A bundle for `language` and a manifest that describes it truthfully.
Published publish(const QString& language, qint64 sequence, const QString& hello) {
    Published p;
    // Encoded to UTF-8 before anything is derived from it: file name, digest and size all describe
    // these exact bytes, not the characters of the text.
    p.bundle = snapshotText(language, sequence, Json{{"platform", {{"hello", toStdString(hello)}}}},
                            QStringLiteral("rev-%1").arg(sequence))
                   .toUtf8();
    // The name carries the first twelve digits of the digest: a digest starting 0a1b2c3d4e5f gives
    // "en.0a1b2c3d4e5f.json".
    p.file = language + QLatin1Char('.') + hexDigest(p.bundle).left(12) + QStringLiteral(".json");
    // Nested lists of pairs whose first part is a string become JSON objects, so "languages" is an
    // object keyed by language, not an array.
    p.manifest = Json{{"schema", 1},
                      {"app", "unified"},
                      {"disabled", false},
                      {"languages",
                       {{toStdString(language),
                         {{"file", toStdString(p.file)},
                          {"sha256", toStdString(hexDigest(p.bundle))},
                          {"sequence", sequence},
                          {"bytes", p.bundle.size()},
                          {"revision", toStdString(QStringLiteral("rev-%1").arg(sequence))}}}}}};
    return p;
}

class CatalogUpdaterTest : public testsupport::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // Started first because the backend's address goes into the updater's settings on the next
        // line.
        backend.start();
        updater = makeUpdater(backend.baseUrl().toString() + QStringLiteral("/i18n"));
        // Sequence 3 is the yardstick for the tests: a published 4 is newer, a published 3 is not.
        CatalogStore::instance().install(snapshotText(QStringLiteral("en"), 3, Json{{"platform", {{"hello", "packaged"}}}}));
    }

    // Updaters made here share the store, the preferences and logLines, so a test that counts log
    // lines clears the list before the run it looks at.
    std::unique_ptr<CatalogUpdater> makeUpdater(const QString& base) {
        CatalogUpdater::Settings settings;
        settings.baseUrl = base;
        return std::make_unique<CatalogUpdater>(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                                                std::make_shared<PrefsCatalogCache>(preferences), settings,
                                                [this](const QString& line) { logLines.append(line); });
    }

    void serve(const Published& p) {
        backend.on("GET", "/i18n/unified/manifest.json").reply(200, p.manifest);
        // Sent raw, because the digest covers the exact bytes and a JSON value written out anew
        // could differ from them.
        backend.on("GET", "/i18n/unified/" + p.file).replyRaw(200, p.bundle, "application/json");
    }

    // A missing text reads as empty, so it fails the comparison with "packaged" instead of going
    // unnoticed.
    QString hello() const { return CatalogStore::instance().lookup(u"platform", u"hello", u"en").value_or(QString()); }
    // Spelled out rather than taken from updater->cacheKey, so a changed key, under which earlier
    // saved copies would no longer be found, makes the tests fail.
    QString cacheKey() const { return QStringLiteral("nuvra_i18n_cache_unified_en"); }

    testing::TestBackend backend;
    std::unique_ptr<CatalogUpdater> updater;
    QStringList logLines;
};

TEST_F(CatalogUpdaterTest, NewerBundleIsFetchedVerifiedInstalledAndSaved) {
    // One above the installed 3, the smallest step that counts as newer.
    const Published p = publish(QStringLiteral("en"), 4, QStringLiteral("fresh"));
    serve(p);
    EXPECT_EQ(updater->manifestUrl(), backend.baseUrl().toString() + QStringLiteral("/i18n/unified/manifest.json"));

    EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::updated);
    EXPECT_EQ(hello(), QStringLiteral("fresh"));
    EXPECT_EQ(CatalogStore::instance().sequenceOf(QStringLiteral("en")), 4);
    EXPECT_TRUE(logLines.contains(QStringLiteral("[CATALOG_UPDATER] installed en texts, sequence 4")));
    // Covers the manifest and the bundle request alike: neither may carry the user's credentials.
    for (const auto& request : backend.requests()) {
        EXPECT_FALSE(request.hasHeader("authorization")) << request.path.toStdString();
    }

    const Json saved = Json::parse(preferences->getString(cacheKey()).value().toStdString());
    EXPECT_EQ(saved["sequence"], 4);
    // The bundle is saved as one string, byte for byte, not as nested JSON. That keeps the digest
    // next to it checkable when applyCached reads the copy back.
    EXPECT_EQ(saved["snapshot"].get<std::string>(), p.bundle.toStdString());
    EXPECT_EQ(toQString(saved["sha256"].get<std::string>()), hexDigest(p.bundle));

    // Nothing newer now: no second bundle download.
    EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::upToDate);
    // The count covers both refreshes: the second one asks for the manifest again but stops there.
    EXPECT_EQ(backend.requestsTo("GET", "/i18n/unified/" + p.file).size(), 1u);
}

TEST_F(CatalogUpdaterTest, BundlesThatDoNotMatchTheManifestAreRejected) {
    // `tamper` spoils a correct release of sequence 5. The %1 in logLine is filled with the
    // bundle's file name when the row is checked.
    struct Row {
        const char* name;
        std::function<void(Published&)> tamper;
        QString logLine;  // empty: only the outcome is checked
    } rows[] = {
        {"one byte longer than announced", [](Published& p) { p.bundle.append(' '); },
         QStringLiteral("[CATALOG_UPDATER] rejected %1: size or digest does not match the manifest")},
        {"wrong digest", [](Published& p) { p.manifest["languages"]["en"]["sha256"] = std::string(64, 'a'); },
         QStringLiteral("[CATALOG_UPDATER] rejected %1: size or digest does not match the manifest")},
        {"bundle of another language",
         [](Published& p) {
             // Digest and size are adjusted to the swapped bundle, so that check passes and the
             // refusal comes from comparing what the bundle says of itself, tr#5, with the entry,
             // en#5.
             const Published other = publish(QStringLiteral("tr"), 5, QStringLiteral("x"));
             p.bundle = other.bundle;
             p.manifest["languages"]["en"]["sha256"] = toStdString(hexDigest(p.bundle));
             p.manifest["languages"]["en"]["bytes"] = p.bundle.size();
         },
         QStringLiteral("[CATALOG_UPDATER] rejected a catalog download: %1 says tr#5, the manifest says en#5")},
        {"bundle sequence differs from the entry",
         [](Published& p) {
             // Digest and size fit again; what differs is the sequence, 9 in the bundle against 5
             // in the entry.
             p.bundle = snapshotText(QStringLiteral("en"), 9, Json::object()).toUtf8();
             p.manifest["languages"]["en"]["sha256"] = toStdString(hexDigest(p.bundle));
             p.manifest["languages"]["en"]["bytes"] = p.bundle.size();
         },
         QStringLiteral("[CATALOG_UPDATER] rejected a catalog download: %1 says en#9, the manifest says en#5")},
        {"malformed UTF-8 bundle",
         [](Published& p) {
             // 0xC3 opens a two-byte UTF-8 character and needs a byte from 0x80 to 0xBF next, but
             // 0x28 is "(". The replacement finds its place only while the row's text is "x"; with
             // another text the bundle would stay valid.
             p.bundle.replace("\"x\"", "\"\xc3\x28\"");
             p.manifest["languages"]["en"]["sha256"] = toStdString(hexDigest(p.bundle));
             p.manifest["languages"]["en"]["bytes"] = p.bundle.size();
         },
         QStringLiteral("[CATALOG_UPDATER] rejected a catalog download: %1 is not valid UTF-8")},
        {"bundle with a text of the wrong type",
         [](Published& p) {
             // The text is the number 1, while language and sequence agree with the entry, so the
             // bundle gets past the comparison that stops the two rows above on tr#5 and en#9.
             p.bundle =
                 QByteArray(R"({"schema":1,"language":"en","namespaces":{"platform":{"hello":1}},"sequence":5,"revision":"r"})");
             p.manifest["languages"]["en"]["sha256"] = toStdString(hexDigest(p.bundle));
             p.manifest["languages"]["en"]["bytes"] = p.bundle.size();
         },
         {}},
    };
    for (const Row& row : rows) {
        logLines.clear();
        // Built anew for each row, so one row's damage does not reach the next. Sequence 5 stays
        // newer throughout because no row may get its bundle installed.
        Published p = publish(QStringLiteral("en"), 5, QStringLiteral("x"));
        row.tamper(p);
        serve(p);
        EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::rejected) << row.name;
        EXPECT_EQ(hello(), QStringLiteral("packaged")) << row.name;
        EXPECT_EQ(CatalogStore::instance().sequenceOf(QStringLiteral("en")), 3) << row.name;
        // A refused bundle must not be saved either, or applyCached would meet it at the next
        // start.
        EXPECT_FALSE(preferences->contains(cacheKey())) << row.name;
        if (!row.logLine.isEmpty()) {
            EXPECT_TRUE(logLines.contains(row.logLine.arg(p.file))) << row.name << logLines.join('\n').toStdString();
        }
    }
}

TEST_F(CatalogUpdaterTest, ManifestRulesDecideTheOutcomeWithoutDownloadingABundle) {
    const Published good = publish(QStringLiteral("en"), 5, QStringLiteral("x"));
    // Changes one field in a copy of the good manifest, so `good` stays intact for the other rows
    // and the changed field is what decides the outcome.
    auto entry = [&](const char* key, const Json& value) {
        Json manifest = good.manifest;
        manifest["languages"]["en"][key] = value;
        return manifest;
    };
    // The body may be raw bytes because broken JSON and the byte 0xFF, which never occurs in
    // UTF-8, cannot be sent as a Json value. Two rows are worth noting: "older sequence" announces
    // 3, equal to the installed one, which already counts as nothing new, and "missing revision"
    // sends null, which is refused like an absent field.
    struct Row {
        const char* name;
        std::variant<Json, QByteArray> body;
        int status;
        CatalogUpdateOutcome outcome;
        QString logLine;
    } rows[] = {
        {"not JSON", QByteArray("{nope"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: catalog manifest is not a JSON object"},
        {"malformed UTF-8", QByteArray("{\"app\":\"\xff\"}"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: catalog manifest is not valid UTF-8"},
        {"schema 2", Json{{"schema", 2}, {"app", "unified"}, {"languages", Json::object()}}, 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: unsupported catalog manifest schema 2"},
        {"empty app", Json{{"schema", 1}, {"app", ""}, {"languages", Json::object()}}, 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: catalog manifest has no app"},
        {"no languages", Json{{"schema", 1}, {"app", "unified"}}, 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: catalog manifest has no languages"},
        {"upper-case file name", entry("file", "en.ABCDEF012345.json"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog file name: en.ABCDEF012345.json"},
        {"eleven hex digits", entry("file", "en.abcdef01234.json"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog file name: en.abcdef01234.json"},
        {"path in the file name", entry("file", "../ab.abcdef012345.json"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog file name: ../ab.abcdef012345.json"},
        {"short digest", entry("sha256", "abc"), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog digest for " + good.file},
        {"zero sequence", entry("sequence", 0), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog sequence for " + good.file + ": 0"},
        {"real-number size", entry("bytes", 12.5), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog size for " + good.file + ": 12.5"},
        {"missing revision", entry("revision", nullptr), 200, CatalogUpdateOutcome::rejected,
         "rejected a catalog download: invalid catalog revision for " + good.file},
        {"another app", Json{{"schema", 1}, {"app", "lab"}, {"languages", Json::object()}}, 200, CatalogUpdateOutcome::rejected,
         "catalog manifest is for \"lab\", not \"unified\""},
        {"older sequence", entry("sequence", 3), 200, CatalogUpdateOutcome::upToDate, {}},
        {"no entry for the language",
         Json{{"schema", 1}, {"app", "unified"}, {"languages", {{"tr", good.manifest["languages"]["en"]}}}},
         200,
         CatalogUpdateOutcome::upToDate,
         {}},
        {"service error", Json::object(), 503, CatalogUpdateOutcome::unavailable, "catalog manifest answered 503"},
    };
    for (const Row& row : rows) {
        logLines.clear();
        // Without this the request count below would add up over the rows.
        backend.clearRequests();
        if (const Json* json = std::get_if<Json>(&row.body)) {
            backend.on("GET", "/i18n/unified/manifest.json").reply(row.status, *json);
        } else {
            backend.on("GET", "/i18n/unified/manifest.json").replyRaw(row.status, std::get<QByteArray>(row.body));
        }
        EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), row.outcome) << row.name;
        // The one request is the manifest's. A second would mean a bundle download, or another try
        // after the 503.
        EXPECT_EQ(backend.requestCount(), 1) << row.name;
        if (!row.logLine.isEmpty()) {
            EXPECT_TRUE(logLines.contains(QStringLiteral("[CATALOG_UPDATER] ") + row.logLine))
                << row.name << ": " << logLines.join('\n').toStdString();
        }
        EXPECT_EQ(hello(), QStringLiteral("packaged")) << row.name;
    }
}

TEST_F(CatalogUpdaterTest, DisabledManifestDeletesTheSavedBundle) {
    // Only the presence of the key matters here, so an empty object will do as the saved copy.
    preferences->setString(cacheKey(), QStringLiteral("{}"));
    // The manifest announces sequence 9, well above 3, so the disabled flag alone keeps the
    // updater from going on to the bundle.
    Json manifest = publish(QStringLiteral("en"), 9, QStringLiteral("x")).manifest;
    manifest["disabled"] = true;
    backend.on("GET", "/i18n/unified/manifest.json").reply(200, manifest);
    EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::disabled);
    EXPECT_FALSE(preferences->contains(cacheKey()));
    EXPECT_EQ(hello(), QStringLiteral("packaged"));
    EXPECT_TRUE(logLines.contains(QStringLiteral("[CATALOG_UPDATER] catalog updates are disabled by the server")));
}

TEST_F(CatalogUpdaterTest, MissingBundleOrNetworkDownIsUnavailable) {
    Published p = publish(QStringLiteral("en"), 5, QStringLiteral("x"));
    // Only the manifest has a route, so the request for the bundle is answered with 404.
    backend.on("GET", "/i18n/unified/manifest.json").reply(200, p.manifest);
    EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::unavailable);
    EXPECT_TRUE(
        logLines.contains(QStringLiteral("[CATALOG_UPDATER] catalog bundle ") + p.file + QStringLiteral(" answered 404")));

    // Here the connection itself fails and there is no HTTP status to report, yet the outcome is
    // the same as for the 404.
    auto offline = makeUpdater(testing::TestBackend::closedPortUrl().toString() + QStringLiteral("/i18n"));
    logLines.clear();
    EXPECT_EQ(testing::runTask(offline->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::unavailable);
    // Stops the test on a mismatch, since the next line reads the first element.
    ASSERT_EQ(logLines.size(), 1);
    EXPECT_TRUE(logLines[0].startsWith(QStringLiteral("[CATALOG_UPDATER] catalog update unavailable: ")));
    EXPECT_EQ(hello(), QStringLiteral("packaged"));
}

TEST_F(CatalogUpdaterTest, ASilentServerEndsUnavailableAtTheManifestLimit) {
    CatalogUpdater::Settings settings;
    settings.baseUrl = backend.baseUrl().toString() + QStringLiteral("/i18n");
    settings.manifestTimeout = std::chrono::milliseconds(200);
    // Built by hand because makeUpdater keeps the default limit of 4000 ms. The log function is
    // left empty on purpose: calling an empty std::function throws, and the run must still end
    // with an outcome.
    CatalogUpdater quick(CatalogStore::instance(), std::make_shared<HttpCatalogTransport>(),
                         std::make_shared<PrefsCatalogCache>(preferences), settings, {});
    backend.on("GET", "/i18n/unified/manifest.json").neverAnswer();
    EXPECT_EQ(testing::runTask(quick.refresh(QStringLiteral("en"))), CatalogUpdateOutcome::unavailable);
}

// Joins two refreshes into one task for runTask. Both tasks are already running when they arrive,
// because a QCoro task starts when it is called, so awaiting them in turn only collects the
// results. Taking them by value keeps them alive until both are done.
QCoro::Task<std::pair<CatalogUpdateOutcome, CatalogUpdateOutcome>> awaitBoth(QCoro::Task<CatalogUpdateOutcome> a,
                                                                             QCoro::Task<CatalogUpdateOutcome> b) {
    const CatalogUpdateOutcome first = co_await std::move(a);
    const CatalogUpdateOutcome second = co_await std::move(b);
    co_return std::make_pair(first, second);
}

TEST_F(CatalogUpdaterTest, ConcurrentRefreshesOfOneLanguageShareOneManifestRequest) {
    const Published p = publish(QStringLiteral("en"), 6, QStringLiteral("shared"));
    serve(p);
    // Registers the manifest route again to get a handle on it. Holding the answer keeps the first
    // refresh in flight while the second one starts.
    testing::Route& manifest = backend.on("GET", "/i18n/unified/manifest.json").reply(200, p.manifest).hold();

    QCoro::Task<CatalogUpdateOutcome> first = updater->refresh(QStringLiteral("en"));
    QCoro::Task<CatalogUpdateOutcome> second = updater->refresh(QStringLiteral("en"));
    ASSERT_TRUE(backend.waitForRequestsTo("GET", "/i18n/unified/manifest.json", 1));
    // Gives a second request 150 ms to show up. This has to happen before the release, while the
    // first run is still waiting.
    EXPECT_FALSE(backend.waitForRequestsTo("GET", "/i18n/unified/manifest.json", 2, std::chrono::milliseconds(150)));
    // Must come before the wait for the outcomes, which would otherwise last until the manifest
    // limit.
    manifest.release();

    const auto outcomes = testing::runTask(awaitBoth(std::move(first), std::move(second)));
    EXPECT_EQ(outcomes.first, CatalogUpdateOutcome::updated);
    // The shared run's own outcome. A separate run after the first would have found sequence 6
    // installed and ended with upToDate.
    EXPECT_EQ(outcomes.second, CatalogUpdateOutcome::updated);
    EXPECT_EQ(backend.requestsTo("GET", "/i18n/unified/manifest.json").size(), 1u);
    EXPECT_EQ(backend.requestsTo("GET", "/i18n/unified/" + p.file).size(), 1u);
}

TEST_F(CatalogUpdaterTest, AppliesASavedBundleOnlyWhenItIsNewerAndIntact) {
    // Writes a record with the fields that refresh saves. Sequence, snapshot and digest are passed
    // separately so that a case can make them contradict each other.
    auto save = [&](qint64 sequence, const QString& snapshot, const QString& digest) {
        preferences->setString(
            cacheKey(),
            toQString(Json{{"sequence", sequence}, {"sha256", toStdString(digest)}, {"snapshot", toStdString(snapshot)}}.dump()));
    };
    const QString older = snapshotText(QStringLiteral("en"), 2, Json{{"platform", {{"hello", "older"}}}});
    const QString newer = snapshotText(QStringLiteral("en"), 7, Json{{"platform", {{"hello", "saved"}}}});

    // Nothing is saved yet, which is an ordinary false and not a failure.
    EXPECT_FALSE(testing::runTask(updater->applyCached(QStringLiteral("en"))));

    // Intact but below the installed 3: not applied, and deleted since it can no longer be of use.
    save(2, older, hexDigest(older.toUtf8()));
    EXPECT_FALSE(testing::runTask(updater->applyCached(QStringLiteral("en"))));
    EXPECT_FALSE(preferences->contains(cacheKey()));

    // The sequence is newer, but the digest belongs to other bytes.
    save(7, newer, hexDigest("something else"));
    EXPECT_FALSE(testing::runTask(updater->applyCached(QStringLiteral("en"))));
    EXPECT_FALSE(preferences->contains(cacheKey()));
    EXPECT_TRUE(logLines.contains(
        QStringLiteral("[CATALOG_UPDATER] discarded the saved en bundle: saved bundle does not match its digest")));

    // The digest is right this time, but the record claims 8 while the snapshot itself says 7.
    save(8, newer, hexDigest(newer.toUtf8()));
    EXPECT_FALSE(testing::runTask(updater->applyCached(QStringLiteral("en"))));
    EXPECT_TRUE(logLines.contains(
        QStringLiteral("[CATALOG_UPDATER] discarded the saved en bundle: saved bundle is not what it claims to be")));
    EXPECT_EQ(hello(), QStringLiteral("packaged"));

    // Record, snapshot and digest agree, and 7 is above 3. The copy stays in the preferences after
    // use, so the next start can apply it again.
    save(7, newer, hexDigest(newer.toUtf8()));
    EXPECT_TRUE(testing::runTask(updater->applyCached(QStringLiteral("en"))));
    EXPECT_EQ(hello(), QStringLiteral("saved"));
    EXPECT_TRUE(preferences->contains(cacheKey()));
    EXPECT_TRUE(logLines.contains(QStringLiteral("[CATALOG_UPDATER] using downloaded en texts, sequence 7")));
}

TEST_F(CatalogUpdaterTest, ASavedBundleOlderThanThePackagedCatalogIsDeleted) {
    // Raises the installed sequence from 3 to 7. The saved 5 would be newer than the fixture's
    // catalog but is older than this one.
    CatalogStore::instance().install(snapshotText(QStringLiteral("en"), 7, Json{{"platform", {{"hello", "packaged"}}}}));
    const QString saved = snapshotText(QStringLiteral("en"), 5, Json{{"platform", {{"hello", "old"}}}});
    preferences->setString(
        cacheKey(),
        toQString(
            Json{{"sequence", 5}, {"sha256", toStdString(hexDigest(saved.toUtf8()))}, {"snapshot", toStdString(saved)}}.dump()));
    EXPECT_FALSE(testing::runTask(updater->applyCached(QStringLiteral("en"))));
    EXPECT_FALSE(preferences->contains(cacheKey()));
    EXPECT_EQ(hello(), QStringLiteral("packaged"));
}

TEST_F(CatalogUpdaterTest, AFailedSaveStillCountsAsUpdated) {
    serve(publish(QStringLiteral("en"), 4, QStringLiteral("fresh")));
    // Only the save fails. The texts are already installed and in use, so the outcome stays
    // `updated` and the failure shows in a single log line.
    preferences->setWritable(false);
    EXPECT_EQ(testing::runTask(updater->refresh(QStringLiteral("en"))), CatalogUpdateOutcome::updated);
    EXPECT_EQ(hello(), QStringLiteral("fresh"));
    // filter matches part of a line, which is needed here because the reason for the failure
    // follows the colon.
    EXPECT_EQ(logLines.filter(QStringLiteral("[CATALOG_UPDATER] could not save the en bundle: ")).size(), 1);
}

}  // namespace
}  // namespace nuvra

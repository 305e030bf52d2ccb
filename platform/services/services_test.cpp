/*
 * Exercises the platform services through their public interfaces, with recording or in-memory
 * doubles in place of the browser, audio device, preference storage and telemetry sinks. Several
 * services keep process-wide state, so the tests that touch it install their double first and
 * reset the service afterwards. The geography tests differ in that they read the real packaged
 * table, and their expected counts must change together with that asset.
 */
#include "platform/common/external_opener.h"
#include "platform/common/preference_store.h"
#include "platform/common/sound_player.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_errors.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "platform/services/error_presentation_service.h"
#include "platform/services/iraq_geography_data.h"
#include "platform/services/platform_map_launcher.h"
#include "platform/services/platform_sound_service.h"
#include "platform/services/telemetry_service.h"
#include "platform/services/workbench_preference_service.h"

#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace nuvra {
namespace {

// Points the launcher at a recording opener and a fixed origin. The origin carries a trailing
// slash on purpose: the expected addresses hold a single slash before "maps", so each comparison
// also covers the trimming.
class MapLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformMapLauncher::resetForTesting();
        PlatformMapLauncher::setOpener(opener);
        PlatformMapLauncher::setMapOrigin(QStringLiteral("https://maps.example.test/"));
    }
    // The launcher's state outlives the fixture, so without this reset the recording opener and
    // the test origin would leak into later tests.
    void TearDown() override { PlatformMapLauncher::resetForTesting(); }

    // The last opened address in encoded form, or an empty string when nothing was opened; back()
    // on an empty container would be undefined.
    QString opened() const {
        return opener->openedUrls.empty() ? QString() : opener->openedUrls.back().toString(QUrl::FullyEncoded);
    }

    // Shared with the launcher, so the test can read what was recorded and change the opener's
    // behaviour after SetUp(). GoogleTest builds a new fixture for each test, which gives each one
    // an empty recorder.
    std::shared_ptr<RecordingExternalOpener> opener = std::make_shared<RecordingExternalOpener>();
};

TEST_F(MapLauncherTest, AddressesAreSearchedPercentEncoded) {
    EXPECT_TRUE(PlatformMapLauncher::openAddress(QStringLiteral("  شارع الرشيد, Baghdad (1)  ")));
    // The outer spaces are trimmed before encoding. Inside the text the comma becomes %2C and a
    // space %20, while parentheses stay literal, as encodeURIComponent leaves them.
    EXPECT_EQ(opened(), QStringLiteral("https://maps.example.test/maps/search/?api=1&query=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("شارع الرشيد"))) +
                            QStringLiteral("%2C%20Baghdad%20(1)"));
    EXPECT_FALSE(PlatformMapLauncher::openAddress(QStringLiteral("   ")));
    // Still the one address from the first call: blank input is turned down before the opener is
    // reached.
    EXPECT_EQ(opener->openedUrls.size(), 1u);
}

// A whole number keeps a decimal point (44 becomes "44.0") and fractions gain no padding zeros. An
// empty label adds no parentheses at all.
TEST_F(MapLauncherTest, CoordinatesKeepTheirShortestDecimalForm) {
    EXPECT_TRUE(PlatformMapLauncher::openCoordinates(QString(), 33.3, 44));
    EXPECT_EQ(opened(), QStringLiteral("https://maps.example.test/maps/search/?api=1&query=33.3,44.0"));
    EXPECT_TRUE(PlatformMapLauncher::openCoordinates(QStringLiteral("Lab"), -0.5, 44.125));
    EXPECT_EQ(opened(), QStringLiteral("https://maps.example.test/maps/search/?api=1&query=-0.5,44.125(Lab)"));
}

// Labels are checked by decoding the opened address again, so the test depends on what a map
// service would receive rather than on one particular encoding.
TEST_F(MapLauncherTest, CoordinateLabelsRoundTripThroughTheOpenedAddress) {
    // The samples contain characters with a meaning of their own in an address: "#" starts a
    // fragment, "&" and "=" separate items, and "%" begins an escape.
    const QString labels[] = {QStringLiteral("Lab #2"), QStringLiteral("Salt & Pepper"), QStringLiteral("مختبر البصرة #1 & فرع"),
                              QStringLiteral("a=b+c?d/e%f")};
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        ASSERT_TRUE(PlatformMapLauncher::openCoordinates(label, 30.5, 47.75));
        const QUrl url = opener->openedUrls.back();
        // An unencoded "#" would move the rest of the label into the fragment.
        EXPECT_EQ(url.fragment(), QString());
        const QUrlQuery query(url);
        // Exactly api and query; an unencoded "&" in a label would add a third item.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("api")), QStringLiteral("1"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
                  QStringLiteral("30.5,47.75(") + label + QLatin1Char(')'));
    }
}

// Covers openMapUrl(), which takes complete addresses and does not use the configured origin. The
// first row also shows that surrounding spaces are trimmed before the strict parse.
TEST_F(MapLauncherTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Row {
        QString url;
        bool opened;
    } rows[] = {
        {QStringLiteral(" https://maps.example.test/place/1 "), true},
        {QStringLiteral("http://127.0.0.1:8080/map"), true},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("geo:33.3,44.4"), false},
        {QStringLiteral(""), false},
        {QStringLiteral("not a url at all"), false},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so the size check below counts only that row's call.
        opener->openedUrls.clear();
        EXPECT_EQ(PlatformMapLauncher::openMapUrl(row.url), row.opened) << row.url.toStdString();
        EXPECT_EQ(opener->openedUrls.size(), row.opened ? 1u : 0u) << row.url.toStdString();
    }
    // An acceptable address still answers false when the opener itself reports failure.
    opener->succeed = false;
    EXPECT_FALSE(PlatformMapLauncher::openMapUrl(QStringLiteral("https://maps.example.test/")));
}

// An unusable origin stops both kinds of search before the opener is called. The empty QString
// counts as an explicit setting, so the result does not depend on NUVRA_MAP_ORIGIN being set on
// the machine that runs the test.
TEST_F(MapLauncherTest, WithoutAWebOriginNothingOpens) {
    for (const QString& origin : {QString(), QStringLiteral("ftp://maps.example.test"), QStringLiteral("javascript:x")}) {
        PlatformMapLauncher::setMapOrigin(origin);
        EXPECT_FALSE(PlatformMapLauncher::openAddress(QStringLiteral("Basra")));
        EXPECT_FALSE(PlatformMapLauncher::openCoordinates(QStringLiteral("x"), 1, 2));
    }
    EXPECT_TRUE(opener->openedUrls.empty());
}

// The player must be installed before the first play call, otherwise the service would create the
// real media player.
TEST(SoundService, ClickAndAlertReachThePlayerAsWav) {
    auto player = std::make_shared<RecordingSoundPlayer>();
    PlatformSoundService::setPlayer(player);
    PlatformSoundService::playClick();
    PlatformSoundService::playAlert();
    ASSERT_EQ(player->calls.size(), 2u);
    // The sounds are cached, so asking for them again gives the very bytes that were played.
    EXPECT_EQ(player->calls[0].bytes, PlatformSoundService::clickSound());
    EXPECT_EQ(player->calls[1].bytes, PlatformSoundService::alertSound());
    EXPECT_EQ(player->calls[0].mimeType, QStringLiteral("audio/wav"));
    for (const QByteArray& wav : {PlatformSoundService::clickSound(), PlatformSoundService::alertSound()}) {
        EXPECT_TRUE(wav.startsWith("RIFF"));
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
        // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the
        // data chunk's tag and length. Anything beyond that is samples.
        EXPECT_GT(wav.size(), 44);
    }
    // 220 ms against 25 ms: 4851 samples make 9746 bytes in all, 551 samples make 1146.
    EXPECT_GT(PlatformSoundService::alertSound().size(), PlatformSoundService::clickSound().size());
    PlatformSoundService::resetForTesting();
}

// The catalog store and the localization engine are shared by the process, so both are reset
// before a test installs its own catalog.
class ErrorPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        CatalogStore::instance().resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
    }
    void TearDown() override { CatalogStore::instance().resetForTesting(); }
};

TEST_F(ErrorPresentationTest, EachKindOfErrorGetsItsText) {
    // Installs a catalog with only the key that the service looks up, so a translated answer can
    // be told apart from the error's own text.
    CatalogStore::instance().install(QStringLiteral(
        R"({"schema":1,"language":"ar","namespaces":{"platform":{"msgErrorInvalidFormat":"صيغة غير صحيحة"}},"revision":"r"})"));
    const auto& service = ErrorPresentationService::instance();
    ApiError api;
    api.code = QStringLiteral("NOT_FOUND");
    api.detail = QStringLiteral("Facility not found");
    api.statusCode = 404;
    EXPECT_EQ(service.getLocalizedErrorMessage(std::make_exception_ptr(NuvraApiException(api))),
              QStringLiteral("Facility not found"));
    EXPECT_EQ(service.getLocalizedErrorMessage(std::make_exception_ptr(TextFormatError(QStringLiteral("bad number")))),
              QStringLiteral("صيغة غير صحيحة"));
    // A real parse failure is used here, and the caught error goes straight to the reference
    // overload instead of through an exception_ptr.
    try {
        const auto parsed = nlohmann::json::parse("{oops");
        ADD_FAILURE() << "parsed " << parsed.dump();
    } catch (const nlohmann::json::parse_error& error) {
        EXPECT_EQ(service.getLocalizedErrorMessage(error), QStringLiteral("صيغة غير صحيحة"));
    }
    EXPECT_EQ(service.getLocalizedErrorMessage(std::make_exception_ptr(GenericError(QStringLiteral("timeout")))),
              QStringLiteral("timeout"));
    // The leading "Exception: " is removed, leaving "nested".
    EXPECT_EQ(service.getLocalizedErrorMessage(std::make_exception_ptr(std::runtime_error("Exception: nested"))),
              QStringLiteral("nested"));
    // An int is not a std::exception, so it takes the catch-all path. Only a non-empty text is
    // required, not a certain wording.
    EXPECT_FALSE(service.getLocalizedErrorMessage(std::make_exception_ptr(42)).isEmpty());
}

// Follows one scope through unset, stored and cleared, then feeds the reader values that the
// service would not write itself.
TEST(WorkbenchPreferences, StoresModesByNameAndReadsUnknownAsAuto) {
    MemoryPreferenceStore store;
    const WorkbenchPreferenceService service(store);
    const QString scope = QStringLiteral("laboratory.requests");
    EXPECT_EQ(service.getViewMode(scope), NuvraWorkbenchViewMode::automatic);
    service.setViewMode(NuvraWorkbenchViewMode::kanban, scope);
    EXPECT_EQ(store.getString(QStringLiteral("workbench.view_mode.laboratory.requests")), QStringLiteral("kanban"));
    EXPECT_EQ(service.getViewMode(scope), NuvraWorkbenchViewMode::kanban);
    service.setViewMode(NuvraWorkbenchViewMode::automatic, scope);
    // Choosing automatic removes the key instead of storing a name, so absence and automatic are
    // the same state.
    EXPECT_FALSE(store.contains(QStringLiteral("workbench.view_mode.laboratory.requests")));
    EXPECT_EQ(service.getViewMode(scope), NuvraWorkbenchViewMode::automatic);

    // Mode names are read without regard to case. An unknown name such as "timeline" and an empty
    // string both fall back to automatic.
    struct Row {
        QString stored;
        NuvraWorkbenchViewMode expected;
    } rows[] = {{"Kanban", NuvraWorkbenchViewMode::kanban},      {"TABLE", NuvraWorkbenchViewMode::table},
                {"cards", NuvraWorkbenchViewMode::cards},        {"calendar", NuvraWorkbenchViewMode::calendar},
                {"timeline", NuvraWorkbenchViewMode::automatic}, {"", NuvraWorkbenchViewMode::automatic}};
    for (const Row& row : rows) {
        store.setString(WorkbenchPreferenceService::keyFor(QStringLiteral("lab.results")), row.stored);
        EXPECT_EQ(service.getViewMode(QStringLiteral("lab.results")), row.expected) << row.stored.toStdString();
    }
    // A value of the wrong type under the key also reads as automatic.
    store.setInt(WorkbenchPreferenceService::keyFor(QStringLiteral("lab.execution")), 3);
    EXPECT_EQ(service.getViewMode(QStringLiteral("lab.execution")), NuvraWorkbenchViewMode::automatic);
    // With a store that refuses writes, setViewMode() must return normally and the scope keeps
    // reading as automatic.
    store.setWritable(false);
    service.setViewMode(NuvraWorkbenchViewMode::table, QStringLiteral("laboratory.samples"));
    EXPECT_EQ(service.getViewMode(QStringLiteral("laboratory.samples")), NuvraWorkbenchViewMode::automatic);
}

// Writes each event as one line of text, so order and arguments can be compared together. The
// export format "FAIL" makes it throw before anything is recorded, which stands for a broken sink.
class RecordingTelemetry final : public TelemetryProvider {
public:
    void trackScreen(const QString& s) override { events.append("screen " + s); }
    void trackSearch(const QString& s, const QString& q) override { events.append("search " + s + " " + q); }
    void trackBulkAction(const QString& s, const QString& a, int n) override {
        events.append("bulk " + s + " " + a + " " + QString::number(n));
    }
    void trackExport(const QString& s, const QString& f, int n) override {
        if (f == QLatin1String("FAIL")) throw std::runtime_error("sink down");
        events.append("export " + s + " " + f + " " + QString::number(n));
    }
    QStringList events;
};

// The service starts with its console provider, and the two recorders are added behind it. The log
// sink therefore shows the console's lines, while the recorder shows what reached the last
// provider.
TEST(Telemetry, ConsoleLinesAndEveryProviderInOrder) {
    LogService::resetForTesting();
    auto logs = std::make_shared<MemoryLogSink>();
    LogService::addSink(logs);
    auto& telemetry = TelemetryService::instance();
    telemetry.resetForTesting();
    auto failing = std::make_shared<RecordingTelemetry>();
    auto recording = std::make_shared<RecordingTelemetry>();
    telemetry.addProvider(failing);
    telemetry.addProvider(recording);

    telemetry.trackSearch(QStringLiteral("Facility Registry"), QStringLiteral("lab"));
    telemetry.trackBulkAction(QStringLiteral("Facility Registry"), QStringLiteral("DEACTIVATE"), 3);
    telemetry.trackExport(QStringLiteral("Facility Registry"), QStringLiteral("JSON"), 12);
    // Both recorders throw on this format. The call must still return, and the screen event after
    // it must still arrive.
    telemetry.trackExport(QStringLiteral("Facility Registry"), QStringLiteral("FAIL"), 1);
    telemetry.trackScreen(QStringLiteral("FacilityRegistryScreen"));

    // The whole list is compared, so an additional info message or a changed order fails too. The
    // failed export is present because the console provider runs before the recorders.
    EXPECT_EQ(
        logs->messages(LogLevel::info),
        QStringList({QStringLiteral("[TELEMETRY:CONSOLE] Search Executed [Scope: Facility Registry, Query: lab]"),
                     QStringLiteral("[TELEMETRY:CONSOLE] Bulk Action [Scope: Facility Registry, Action: DEACTIVATE, Count: 3]"),
                     QStringLiteral("[TELEMETRY:CONSOLE] Data Exported [Scope: Facility Registry, Format: JSON, Count: 12]"),
                     QStringLiteral("[TELEMETRY:CONSOLE] Data Exported [Scope: Facility Registry, Format: FAIL, Count: 1]"),
                     QStringLiteral("[TELEMETRY:CONSOLE] Screen Viewed [Screen: FacilityRegistryScreen]")}));
    // Five events were sent and the "FAIL" export was not recorded, which leaves four.
    EXPECT_EQ(recording->events.size(), 4);
    EXPECT_EQ(recording->events.last(), QStringLiteral("screen FacilityRegistryScreen"));
    telemetry.resetForTesting();
    LogService::resetForTesting();
}

TEST(IraqGeography, TableHasEighteenGovernoratesAndUniqueCities) {
    const QStringList names = IraqGeographyData::governorateNames();
    ASSERT_EQ(names.size(), 18);
    EXPECT_EQ(names.first(), QStringLiteral("بغداد (Baghdad)"));
    EXPECT_EQ(names.last(), QStringLiteral("صلاح الدين (Salah Al-Din)"));
    const QStringList cities = IraqGeographyData::allCities();
    EXPECT_EQ(cities.size(), 130);
    // A set drops duplicates, so an equal size proves that no city is listed twice.
    EXPECT_EQ(std::set<QString>(cities.begin(), cities.end()).size(), 130u);
    EXPECT_EQ(cities.first(), QStringLiteral("الكرخ"));
    EXPECT_EQ(cities.last(), QStringLiteral("آمرلي"));
}

// The rows cover both ways to match and the fallback. "baghdad" is found inside a lower-cased key,
// while "محافظة أربيل" matches because it contains the key's first word, "أربيل". "Atlantis" and
// blank input return all 130 cities.
TEST(IraqGeography, CitiesByGovernorateName) {
    struct Row {
        QString name;
        int count;
        QString first;
    } rows[] = {
        {QStringLiteral("baghdad"), 17, QStringLiteral("الكرخ")},
        {QStringLiteral("  BASRA "), 8, QStringLiteral("البصرة المركز")},
        {QStringLiteral("البصرة"), 8, QStringLiteral("البصرة المركز")},
        {QStringLiteral("محافظة أربيل"), 8, QStringLiteral("أربيل المركز")},
        {QStringLiteral("Salah Al-Din"), 8, QStringLiteral("تكريت")},
        {QStringLiteral("Atlantis"), 130, QStringLiteral("الكرخ")},
        {QStringLiteral("   "), 130, QStringLiteral("الكرخ")},
    };
    for (const Row& row : rows) {
        const QStringList cities = IraqGeographyData::getCitiesForGovernorate(row.name);
        EXPECT_EQ(cities.size(), row.count) << row.name.toStdString();
        // value(0) gives an empty string for an empty list, so a missing result fails the
        // comparison instead of asserting inside Qt.
        EXPECT_EQ(cities.value(0), row.first) << row.name.toStdString();
    }
}

}  // namespace
}  // namespace nuvra

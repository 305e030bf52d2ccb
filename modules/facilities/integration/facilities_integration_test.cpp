/*
 * Tests the module's links to the platform: text lookup through facTr, page navigation through the
 * facade's adapter, and identity ids without a context. The runtime translation cache, the page
 * registry and the facade are all process-wide, so the fixtures reset them around each test.
 * Lookup tests fill the cache or the catalog and compare the text shown; navigation tests record
 * what reaches the registry's handler.
 */
#include "modules/facilities/integration/facilities_facade.h"

#include "modules/facilities/models/facility_records.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_test_support.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/runtime_translation_cache.h"
#include "platform/navigation/page_registry.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// Files the text under the current language, the one facTr looks up, so the language has to be set
// before this is called.
void putRuntime(const char* ns, const char* code, const char* text) {
    DynamicObjectTranslationDTO dto;
    dto.ns = QString::fromUtf8(ns);
    dto.code = QString::fromUtf8(code);
    dto.translations.push_back(LocalizedValueDTO{PlatformLocalizationEngine::currentLanguage(), QString::fromUtf8(text)});
    RuntimeTranslationCache::put(dto);
}

class FacilitiesLocalization : public testsupport::LocalizationTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the cache is cleared while the
        // localization set-up is in place.
        testsupport::LocalizationTest::SetUp();
        RuntimeTranslationCache::clearForTesting();
    }
    void TearDown() override {
        RuntimeTranslationCache::clearForTesting();
        testsupport::LocalizationTest::TearDown();
    }
};

TEST_F(FacilitiesLocalization, MissingKeysShowTheirLastSegmentUnchangedInCase) {
    struct Case {
        const char* key;
        std::optional<QString> fallback;
        const char* shown;
    };
    // The label is the last dotted segment with underscores as spaces, so "some-group" disappears.
    // An empty fallback counts as none.
    const Case cases[] = {
        {"tabBasicInfo", std::nullopt, "tabBasicInfo"},
        {"facilities.tabBasicInfo", std::nullopt, "tabBasicInfo"},
        {"org_nodes_title", std::nullopt, "org nodes title"},
        {"facilities.some-group.zz_missing_key", std::nullopt, "zz missing key"},
        {"zzMissing", QString(), "zzMissing"},
        {"zzMissing", QStringLiteral("Fallback"), "Fallback"},
    };
    for (const Case& c : cases) EXPECT_EQ(facTr(QString::fromUtf8(c.key), c.fallback), QString::fromUtf8(c.shown)) << c.key;
}

TEST_F(FacilitiesLocalization, RuntimeTextsComeFirstAcrossTheNamespaces) {
    // "enterprise_admin" is searched after "facilities", so this text shows only until the next
    // put adds one for the same key in "facilities".
    putRuntime("enterprise_admin", "zzRuntimeKey", "من الخادم");
    EXPECT_EQ(facTr("facilities.zzRuntimeKey"), QStringLiteral("من الخادم"));
    putRuntime("facilities", "zzRuntimeKey", "أولاً");
    EXPECT_EQ(facTr("zzRuntimeKey", QStringLiteral("ignored")), QStringLiteral("أولاً"));
    // An empty runtime text is skipped, and the key's label is shown.
    putRuntime("platform", "zzEmptyKey", "");
    EXPECT_EQ(facTr("zzEmptyKey"), QStringLiteral("zzEmptyKey"));
}

TEST_F(FacilitiesLocalization, CatalogTextsSkipAnswersThatEchoTheKey) {
    // "ECHO" repeats its key apart from case, and "Btn Go" is just the readable form of btn_go.
    // Both count as misses, so the search goes on to "enterprise_admin" and "platform".
    CatalogStore::instance().install(
        testsupport::snapshotText(QStringLiteral("ar"), 1,
                                  Json{{"facilities", {{"title", "المنشآت"}, {"echo", "ECHO"}, {"btn_go", "Btn Go"}}},
                                       {"enterprise_admin", {{"echo", "صدى"}, {"only_admin", "إدارة"}}},
                                       {"platform", {{"btn_go", "انطلق"}, {"only_platform", "منصة"}}}}));
    struct Row {
        const char* key;
        const char* shown;
    };
    const Row rows[] = {
        {"title", "المنشآت"}, {"facilities.title", "المنشآت"}, {"echo", "صدى"},
        {"btn_go", "انطلق"},  {"only_admin", "إدارة"},         {"facilities.only_platform", "منصة"},
    };
    for (const Row& row : rows) EXPECT_EQ(facTr(QString::fromUtf8(row.key)), QString::fromUtf8(row.shown)) << row.key;
    // All namespaces of the runtime cache are tried before the catalog, so even the last one,
    // "platform", beats the catalog's "facilities" text.
    putRuntime("platform", "title", "من الخادم");
    EXPECT_EQ(facTr("title"), QStringLiteral("من الخادم"));
}

class FacilitiesNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        PageRegistry::resetForTesting();
        FacilitiesFacade::resetForTesting();
        // The handler captures this fixture, so TearDown has to reset the registry before the
        // fixture is gone.
        PageRegistry::instance().navigationHandler = [this](const QString& id, const std::optional<QVariantMap>& args) {
            calls.emplace_back(id, args);
        };
    }
    void TearDown() override {
        FacilitiesFacade::resetForTesting();
        PageRegistry::resetForTesting();
    }
    std::vector<std::pair<QString, std::optional<QVariantMap>>> calls;
};

TEST_F(FacilitiesNavigation, ArgumentsTravelAsMapsAndAreReadOnce) {
    NavigationAdapter& navigation = FacilitiesFacade::instance().navigationAdapter();
    EXPECT_EQ(&navigation, &FacilitiesFacade::instance().navigationAdapter());
    // The handler receives a plain map with "id", while the adapter keeps the typed value for the
    // target page to take.
    navigation.navigateTo("enterprise.facilities.details", QVariant::fromValue(FacilityDetailsArguments{"f1"}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "enterprise.facilities.details");
    EXPECT_EQ(calls[0].second, (QVariantMap{{"id", "f1"}}));
    ASSERT_TRUE(navigation.lastArguments());

    // Taking the arguments also clears them, so a second take finds nothing.
    const std::optional<QVariant> taken = navigation.takeLastArguments();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->value<FacilityDetailsArguments>().facilityId, "f1");
    EXPECT_FALSE(navigation.takeLastArguments());

    navigation.navigateTo("enterprise.facilities.registry", QVariantMap{{"facilityId", "f2"}});
    EXPECT_EQ(calls[1].second, (QVariantMap{{"facilityId", "f2"}}));
    // A bare string is passed under both "roleId" and "data"; the map before it went through
    // unchanged.
    navigation.navigateTo("enterprise.facilities.dashboard", QVariant(QStringLiteral("r1")));
    EXPECT_EQ(calls[2].second, (QVariantMap{{"roleId", "r1"}, {"data", "r1"}}));
    // Navigating without arguments also clears those left from the previous call.
    navigation.navigateTo("enterprise.facilities.dashboard");
    EXPECT_FALSE(calls[3].second);
    EXPECT_FALSE(navigation.lastArguments());

    // Without a handler nothing is called, so the count stays at 4, but the arguments are still
    // kept.
    PageRegistry::instance().navigationHandler = nullptr;
    navigation.navigateTo("enterprise.facilities.details", QVariant::fromValue(FacilityDetailsArguments{"f3"}));
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(navigation.takeLastArguments()->value<FacilityDetailsArguments>().facilityId, "f3");
}

TEST_F(FacilitiesNavigation, WithoutAContextTheIdentityIdsAreEmpty) {
    IdentityAdapter& identity = FacilitiesFacade::instance().identityAdapter();
    EXPECT_TRUE(identity.currentOrganizationId().isEmpty());
    EXPECT_TRUE(identity.currentFacilityId().isEmpty());
}

}  // namespace
}  // namespace nuvra::facilities

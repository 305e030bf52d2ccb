/*
 * Tests how the module connects to the platform: page ids and navigation, translated labels, the
 * current identity, and the facade that holds the adapters. Most of it works on process-wide
 * state, namely the page and screen registries, the identity runtime, the text catalog and the
 * facade, so the fixtures and the facade test reset what they use. Tables of rows carry the cases.
 * Page builders are told apart by the text of the label they make.
 */
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_test_support.h"
#include "platform/navigation/page_registry.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {

namespace {

ViewBuilder labelled(const QString& text) {
    // The text is captured by value because the builder outlives this call. The parent is ignored,
    // so the label belongs to whoever runs the builder.
    return [text](QWidget*) -> QWidget* { return new QLabel(text); };
}

QString builtText(const std::optional<ViewBuilder>& builder) {
    if (!builder) return QStringLiteral("<none>");
    std::unique_ptr<QWidget> widget((*builder)(nullptr));
    auto* label = qobject_cast<QLabel*>(widget.get());
    return label ? label->text() : QStringLiteral("<screen>");
}

class NavigationAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before as well as after, so pages left by an earlier test cannot satisfy a
        // lookup here.
        PageRegistry::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
    }
    void TearDown() override {
        PageRegistry::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
    }
};

TEST_F(NavigationAdapterTest, ModuleKeysNeverDoubleThePrefix) {
    struct Row {
        QString id, key;
    };
    // The prefix is "enterprise." with its dot. "enterprisex" merely starts with the same letters
    // and so still gets it, while an id that already has the prefix is left as it is, even with
    // the word doubled.
    for (const Row& row : std::vector<Row>{{"dashboard", "enterprise.dashboard"},
                                           {"enterprise.dashboard", "enterprise.dashboard"},
                                           {"enterprise.enterprise.x", "enterprise.enterprise.x"},
                                           {"EA_NUMBERING_SCHEMES", "enterprise.EA_NUMBERING_SCHEMES"},
                                           {"enterprisex", "enterprise.enterprisex"}}) {
        EXPECT_EQ(NavigationAdapter::moduleKey(row.id), row.key) << row.id.toStdString();
    }
    NavigationAdapter adapter(PageRegistry::instance());
    // Both ids lead to the same key, so the second registration replaces the first and a single
    // page id remains.
    adapter.registerPage(QStringLiteral("profile"), labelled(QStringLiteral("first")));
    adapter.registerPage(QStringLiteral("enterprise.profile"), labelled(QStringLiteral("second")));
    EXPECT_EQ(PageRegistry::instance().pageIds(), QStringList{QStringLiteral("enterprise.profile")});
    EXPECT_EQ(builtText(adapter.resolvePage(QStringLiteral("profile"))), QStringLiteral("second"));
}

TEST_F(NavigationAdapterTest, NavigateRecordsArgumentsAndHandsOverThePrefixedId) {
    NavigationAdapter adapter(PageRegistry::instance());
    // No handler is set yet: the call must still record its arguments and not fail.
    adapter.navigateTo(QStringLiteral("security.roles"), QVariant(QVariantMap{{QStringLiteral("roleId"), QStringLiteral("r1")}}));
    ASSERT_TRUE(adapter.lastArguments.has_value());
    EXPECT_EQ(adapter.lastArguments->toMap().value(QStringLiteral("roleId")), QStringLiteral("r1"));

    std::vector<std::pair<QString, std::optional<QVariant>>> handed;
    // Captures handed by reference; the vector keeps each call in order for the checks below.
    adapter.navigationHandler = [&](const QString& id, const std::optional<QVariant>& args) { handed.emplace_back(id, args); };
    adapter.navigateTo(QStringLiteral("enterprise.security.roles"), QVariant(QStringLiteral("text")));
    adapter.navigateTo(QStringLiteral("security.roles"));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].first, QStringLiteral("enterprise.security.roles"));
    EXPECT_EQ(handed[0].second->toString(), QStringLiteral("text"));
    EXPECT_EQ(handed[1].first, QStringLiteral("enterprise.security.roles"));
    EXPECT_FALSE(handed[1].second.has_value());
    // The last call had no arguments, so it must also clear those recorded by the call before it.
    EXPECT_FALSE(adapter.lastArguments.has_value());
}

TEST_F(NavigationAdapterTest, ResolveTriesTheRawIdThenTheKeyThenAScreen) {
    NavigationAdapter adapter(PageRegistry::instance());
    // The same page is registered under the raw id and the prefixed key with different texts, so
    // the result shows which is tried first.
    PageRegistry::instance().registerPage(QStringLiteral("raw.page"), labelled(QStringLiteral("raw")));
    PageRegistry::instance().registerPage(QStringLiteral("enterprise.raw.page"), labelled(QStringLiteral("keyed")));
    adapter.registerPage(QStringLiteral("dashboard"), labelled(QStringLiteral("dash")));
    // The screen goes into the other registry only, so finding it proves the last step of the
    // lookup.
    ScreenRuntimeRegistry::registerScreen(ScreenContract{QStringLiteral("EA_SCREEN"), QStringLiteral("enterprise_admin"),
                                                         QStringLiteral("title"), QStringLiteral("ع"), QStringLiteral("E"),
                                                         QStringLiteral("/x"), labelled(QStringLiteral("screen"))});
    EXPECT_EQ(builtText(adapter.resolvePage(QStringLiteral("raw.page"))), QStringLiteral("raw"));
    EXPECT_EQ(builtText(adapter.resolvePage(QStringLiteral("dashboard"))), QStringLiteral("dash"));
    EXPECT_EQ(builtText(adapter.resolvePage(QStringLiteral("enterprise.dashboard"))), QStringLiteral("dash"));
    // Checks only that something was found, since the result may wrap the screen's own widget.
    EXPECT_NE(builtText(adapter.resolvePage(QStringLiteral("EA_SCREEN"))), QStringLiteral("<none>"));
    EXPECT_EQ(builtText(adapter.resolvePage(QStringLiteral("nothing"))), QStringLiteral("<none>"));
}

class EaTrTest : public testsupport::LocalizationTest {};

TEST_F(EaTrTest, OnlyARealTranslationCountsElseTheFallbackElseTheLabel) {
    // "echo" and "btn_cancel" are given answers that merely repeat the key or its label, apart
    // from case. Such answers must be treated as missing.
    CatalogStore::instance().install(testsupport::snapshotText(
        QStringLiteral("ar"), 1,
        Json{{"enterprise_admin",
              {{"title", "العنوان"}, {"echo", "ECHO"}, {"btn_cancel", "Btn Cancel"}, {"greet", "أهلاً {name}"}}}}));
    struct Row {
        const char* name;
        QString key;
        std::optional<QString> fallback;
        QString expected;
    };
    // The label is made from the part after the last dot, with "_" and "-" turned into spaces and
    // the case kept: "a.Big_Word-x" gives "Big_Word-x", then "Big Word x". An empty fallback
    // counts as none, so "btnBackToLauncher" comes back as its own label.
    const std::vector<Row> rows = {
        {"translated", "title", std::nullopt, "العنوان"},
        {"prefix stripped once", "enterprise_admin.title", std::nullopt, "العنوان"},
        {"answer equals the key", "echo", QStringLiteral("بديل"), "بديل"},
        {"answer equals the label", "btn_cancel", std::nullopt, "btn cancel"},
        {"missing with fallback", "btnBackToLauncher", QStringLiteral("العودة للرئيسية"), "العودة للرئيسية"},
        {"missing, empty fallback", "btnBackToLauncher", QString(), "btnBackToLauncher"},
        {"label of the last part", "shell.wave-1_ready.msg", std::nullopt, "msg"},
        {"label keeps its case", "a.Big_Word-x", std::nullopt, "Big Word x"},
    };
    for (const Row& row : rows) EXPECT_EQ(eaTr(row.key, {}, row.fallback), row.expected) << row.name;
    // Placeholders are filled from the second argument: {name} is replaced inside the translated
    // text.
    EXPECT_EQ(eaTr(QStringLiteral("greet"), {{QStringLiteral("name"), QStringLiteral("سارة")}}), QStringLiteral("أهلاً سارة"));
}

TEST(ResolveLocalizedTitle, PicksByLanguageWithTheOtherAsFallback) {
    struct Row {
        QLocale::Language language;
        QString ar, en, expected;
    };
    // An empty title counts as missing, so each language can fall back to the other. Turkish with
    // no English title gets the Arabic one, and with both empty the result is empty.
    for (const Row& row : std::vector<Row>{{QLocale::Arabic, "عربي", "English", "عربي"},
                                           {QLocale::Arabic, "", "English", "English"},
                                           {QLocale::English, "عربي", "English", "English"},
                                           {QLocale::Turkish, "عربي", "", "عربي"},
                                           {QLocale::English, "", "", ""}}) {
        EXPECT_EQ(LocalizationAdapterExtension::resolveLocalizedTitle(QLocale(row.language), row.ar, row.en), row.expected);
    }
}

class IdentityAdapterTest : public ::testing::Test {
protected:
    // The runtime is process-wide; without the reset, a context set by another test would break
    // the case without one.
    void SetUp() override { PlatformIdentityRuntime::resetForTesting(); }
    void TearDown() override { PlatformIdentityRuntime::resetForTesting(); }
};

TEST_F(IdentityAdapterTest, ReadersWithoutAContextGiveEmptyValues) {
    IdentityAdapter adapter(PlatformIdentityRuntime::instance());
    EXPECT_FALSE(adapter.currentContext().has_value());
    EXPECT_TRUE(adapter.currentOrganizationId().isEmpty());
    EXPECT_TRUE(adapter.currentFacilityId().isEmpty());
    EXPECT_TRUE(adapter.availableOrganizations().empty());
    EXPECT_TRUE(adapter.activeOrganizationName().isEmpty());
    EXPECT_TRUE(adapter.activeRoleId().isEmpty());
    EXPECT_TRUE(adapter.displayName().isEmpty());
    EXPECT_FALSE(adapter.isAuthenticated());
    // With no context the answer is "unavailable", which callers can tell apart from a decision
    // about access.
    EXPECT_EQ(adapter.accessResolver().canAccessScreen(QStringLiteral("enterprise_dashboard")), AccessDecision::unavailable);
}

TEST_F(IdentityAdapterTest, ReadersFollowTheCurrentContext) {
    // Made once, before any context exists. Each row then updates the runtime, so the adapter must
    // read it afresh and not keep a copy.
    IdentityAdapter adapter(PlatformIdentityRuntime::instance());
    struct Row {
        const char* name;
        Json context;
        QString organizationName, displayName;
        bool authenticated;
    };
    // In the first row "o1" is second in the list, so the name must be matched by id, not taken
    // from the front. In the second, "o9" is not listed and gives an empty name, the username
    // stands in for the display name, and the EXPIRED session does not count as authenticated.
    const std::vector<Row> rows = {
        {"listed organization",
         Json{{"execution", {{"organization_id", "o1"}, {"facility_id", "f1"}}},
              {"available_organizations",
               Json::array({Json{{"id", "o0"}, {"name", "Zero"}}, Json{{"id", "o1"}, {"name", "One"}}})},
              {"identity", {{"display_name", "Dana"}, {"username", "dana"}}},
              {"session", {{"status", "ACTIVE"}}}},
         "One", "Dana", true},
        {"unlisted organization, no display name",
         Json{{"execution", {{"organization_id", "o9"}}},
              {"available_organizations", Json::array({Json{{"id", "o1"}, {"name", "One"}}})},
              {"identity", {{"username", "dana"}}},
              {"session", {{"status", "EXPIRED"}}}},
         "", "dana", false},
    };
    for (const Row& row : rows) {
        PlatformIdentityRuntime::instance().updateContextFromMap(row.context);
        ASSERT_TRUE(adapter.currentContext().has_value()) << row.name;
        EXPECT_EQ(adapter.activeOrganizationName(), row.organizationName) << row.name;
        EXPECT_EQ(adapter.displayName(), row.displayName) << row.name;
        EXPECT_EQ(adapter.isAuthenticated(), row.authenticated) << row.name;
    }
}

TEST(EnterpriseAdminFacadeTest, MadeOnFirstUseInjectableAndItsStudioServiceMadeOnce) {
    // The facade goes first, since its adapters were built over the page registry and identity
    // runtime that are reset next.
    EnterpriseAdminFacade::resetForTesting();
    PageRegistry::resetForTesting();
    PlatformIdentityRuntime::resetForTesting();
    EnterpriseAdminFacade::Parts parts;
    parts.identity = std::make_unique<IdentityAdapter>(PlatformIdentityRuntime::instance());
    parts.navigation = std::make_unique<NavigationAdapter>(PageRegistry::instance());
    parts.management = std::make_unique<EnterpriseManagementService>(
        ApiEnterpriseManagementRepository::Dependencies{PlatformApiClient(PlatformApiClientOptions{})}, nullptr);
    parts.security = std::make_unique<SecurityService>();
    // Taken before the move. Moving a unique_ptr keeps the object's address, so this pointer later
    // identifies the injected part.
    NavigationAdapter* navigation = parts.navigation.get();
    EnterpriseAdminFacade::injectForTesting(std::move(parts));
    EXPECT_EQ(&EnterpriseAdminFacade::instance().navigation(), navigation);
    EXPECT_EQ(&EnterpriseAdminFacade::instance(), &EnterpriseAdminFacade::instance());

    // Asked before a factory is installed: the null answer must not stick, as the same facade has
    // to give a service further down.
    EXPECT_EQ(EnterpriseAdminFacade::instance().themeStudio(), nullptr);
    int made = 0;
    // Counts the builds through a reference to a local, so this factory must not stay installed
    // after the test ends.
    EnterpriseAdminFacade::installThemeStudioFactory([&] {
        ++made;
        return std::make_shared<ThemeStudioService>(nullptr);
    });
    const auto first = EnterpriseAdminFacade::instance().themeStudio();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(EnterpriseAdminFacade::instance().themeStudio(), first);
    EXPECT_EQ(made, 1);

    // Cleared by hand because resetForTesting() drops only the facade and would leave the factory,
    // with its reference to made, in place.
    EnterpriseAdminFacade::installThemeStudioFactory({});
    EnterpriseAdminFacade::resetForTesting();
    EXPECT_NE(&EnterpriseAdminFacade::instance().navigation(), navigation);
    // Removes the default facade that the check above has just made, so a later test starts with
    // none.
    EnterpriseAdminFacade::resetForTesting();
    PlatformIdentityRuntime::resetForTesting();
}

}  // namespace
}  // namespace nuvra

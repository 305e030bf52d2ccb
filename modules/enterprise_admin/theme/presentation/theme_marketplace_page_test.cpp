/*
 * Tests the marketplace page against a fake repository behind the real studio service. The tests
 * switch tabs and click the buttons of the tiles, then compare the listed codes, the toasts and
 * the repository's recorded calls. As loads and actions run as coroutines, each step waits for a
 * visible result before the next one begins.
 */
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

#include "modules/enterprise_admin/theme/presentation/theme_marketplace_tile.h"
#include "modules/enterprise_admin/theme/presentation/theme_page_test_support.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "testing/ui_language.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// Checks the tab rule by itself: the flags are set by hand, with neither a page nor a service
// involved.
TEST(ThemeMarketplaceTabs, EachTabKeepsItsOwnItems) {
    struct Row {
        const char* what;
        ThemeMarketplaceItemViewModel item;
        std::vector<ThemeMarketplaceTab> tabs;
    };
    // The arguments follow the order of the tabs, with derived standing for Imported.
    const auto itemWith = [](bool official, bool enterprise, bool community, bool derived, bool installed) {
        ThemeMarketplaceItemViewModel item;
        item.isOfficial = official;
        item.isEnterprise = enterprise;
        item.isCommunity = community;
        item.isDerived = derived;
        item.isInstalled = installed;
        return item;
    };
    using Tab = ThemeMarketplaceTab;
    const std::vector<Row> rows{
        {"official draft", itemWith(true, false, false, false, false), {Tab::official}},
        {"enterprise published", itemWith(false, true, false, false, true), {Tab::enterprise, Tab::installed}},
        {"community", itemWith(false, false, true, false, false), {Tab::community}},
        {"a clone", itemWith(false, true, false, true, false), {Tab::enterprise, Tab::imported}},
        {"role or user, neither derived nor published", itemWith(false, false, false, false, false), {}},
    };
    // The kept tabs are collected in tab order and compared as a list, so each row must name its
    // tabs in that order too.
    for (const Row& row : rows) {
        std::vector<Tab> kept;
        for (const Tab tab : {Tab::official, Tab::enterprise, Tab::community, Tab::imported, Tab::installed})
            if (themeMarketplaceTabKeeps(row.item, tab)) kept.push_back(tab);
        EXPECT_EQ(kept, row.tabs) << row.what;
    }
}

// The repository is shared between the test and the service: a test can change its packages or
// make a call fail, and the page sees the effect at its next call.
class ThemeMarketplacePageTest : public theme::testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        // Two enterprise themes, one published and one draft, and an official one.
        repository->packages = {packageOf(QStringLiteral("ocean-teal")),
                                packageOf(QStringLiteral("night-indigo"), QStringLiteral("1.0.0"), theme::ThemeStatus::draft),
                                packageOf(QStringLiteral("nuvra"))};
        // Names are the codes in capitals, so a toast about nuvra says NUVRA. The category decides
        // the tab: system puts nuvra under Official, enterprise puts the other two under
        // Enterprise.
        for (auto& p : repository->packages) {
            p.metadata.name = themestudiotest::englishText(p.metadata.code.toUpper());
            p.metadata.category = p.metadata.code == u"nuvra" ? theme::ThemeCategory::system : theme::ThemeCategory::enterprise;
        }
    }
    void TearDown() override {
        // The scope holds a plain pointer to the provider, so it is emptied before the provider is
        // destroyed with the fixture.
        theme::ThemeProviderScope::install(nullptr, nullptr);
        ProviderFixture::TearDown();
    }

    ThemeMarketplacePage* open(int width = 1100) {
        auto* page = ui.hold(new ThemeMarketplacePage(studio), width);
        // EXPECT is used because ASSERT returns without a value, which a function returning a
        // pointer does not allow.
        EXPECT_TRUE(settled(*page));
        return page;
    }
    // Both conditions count. content() keeps its old value during a later load, which only
    // isSettled reveals, and the second condition makes sure that a first outcome has been
    // recorded.
    static bool settled(ThemeMarketplacePage& page) {
        return waitUntil([&] { return page.isSettled() && page.content() != ThemeMarketplacePage::Content::loading; });
    }
    static bool showTab(ThemeMarketplacePage& page, ThemeMarketplaceTab tab) {
        // The tab bar emits its change signal within this call, so the new load has already begun
        // when settled starts waiting.
        page.tabs()->setCurrentIndex(int(tab));
        return settled(page);
    }
    static QStringList shownCodes(const ThemeMarketplacePage& page) {
        QStringList codes;
        for (const auto& item : page.shownItems()) codes << item.code;
        return codes;
    }
    // Returns null when no tile has the code or the tile has no such button. The tiles are
    // searched afresh at each call, because a reload replaces them and earlier button pointers go
    // stale.
    static QAbstractButton* control(ThemeMarketplacePage& page, const QString& code, const QString& name) {
        for (ThemeMarketplaceTile* tile : page.tiles())
            if (tile->item().code == code) return tile->findChild<QAbstractButton*>(name);
        return nullptr;
    }

    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    // Members are initialised in the order they are declared, so the repository has to stand above
    // the service that receives it.
    std::shared_ptr<ThemeStudioService> studio = std::make_shared<ThemeStudioService>(repository);
    std::unique_ptr<theme::ThemeProvider> provider;
    themestudiotest::PageWindow ui;
};

// The page opens on Official, which lists nuvra alone. Installed leaves out the draft
// night-indigo, and Enterprise must list it again.
TEST_F(ThemeMarketplacePageTest, OnlyTheInstalledTabAsksForInstalledItems) {
    ThemeMarketplacePage* page = open();
    EXPECT_EQ(shownCodes(*page), QStringList{QStringLiteral("nuvra")});
    EXPECT_FALSE(page->filter().onlyInstalled);
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::installed));
    EXPECT_TRUE(page->filter().onlyInstalled);
    EXPECT_EQ(shownCodes(*page), (QStringList{QStringLiteral("ocean-teal"), QStringLiteral("nuvra")}));
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::enterprise));
    EXPECT_FALSE(page->filter().onlyInstalled);
    // Two items prove that the request for installed items was withdrawn; had it stayed on, only
    // ocean-teal would be left.
    EXPECT_EQ(shownCodes(*page).size(), 2);
}

TEST_F(ThemeMarketplacePageTest, InstallTurnsInstallIntoCloneAndACloneLandsOnImported) {
    ThemeMarketplacePage* page = open();
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::enterprise));
    EXPECT_NE(control(*page, QStringLiteral("ocean-teal"), QStringLiteral("theme_marketplace_clone")), nullptr);
    QAbstractButton* install = control(*page, QStringLiteral("night-indigo"), QStringLiteral("theme_marketplace_install"));
    ASSERT_NE(install, nullptr);
    install->click();
    // Waits for the new button, not for settled: the publish call runs before the page reloads,
    // and during that time no load is pending.
    ASSERT_TRUE(
        waitUntil([&] { return control(*page, QStringLiteral("night-indigo"), QStringLiteral("theme_marketplace_clone")); }));
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::installed));
    EXPECT_TRUE(shownCodes(*page).contains(QStringLiteral("night-indigo")));

    control(*page, QStringLiteral("night-indigo"), QStringLiteral("theme_marketplace_clone"))->click();
    // Three packages plus the clone make four. The repository grows before the page has listed the
    // clone, so the change of tab that follows fetches the list anew.
    ASSERT_TRUE(waitUntil([&] { return repository->packages.size() == 4u; }));
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::imported));
    EXPECT_EQ(shownCodes(*page), QStringList{QStringLiteral("night-indigo_copy")});
    // The clone offers install again, so it does not inherit the installed state of its source.
    EXPECT_NE(control(*page, QStringLiteral("night-indigo_copy"), QStringLiteral("theme_marketplace_install")), nullptr);
}

TEST_F(ThemeMarketplacePageTest, FailedActionsSayWhatFailed) {
    ThemeMarketplacePage* page = open();
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::enterprise));
    struct Row {
        const char* operation;
        const char* code;
        const char* control;
        const char* prefix;
    };
    // Each row names the repository call that fails, which need not match the button: cloning
    // fails at load, because the source is read before it is copied.
    for (const Row& row : {Row{"publish", "night-indigo", "theme_marketplace_install", "Failed to install: "},
                           Row{"load", "ocean-teal", "theme_marketplace_clone", "Failed to clone: "},
                           Row{"archive", "ocean-teal", "theme_marketplace_action.archive", "Failed to archive: "},
                           Row{"exportPackage", "ocean-teal", "theme_marketplace_action.export", "Failed to export: "}}) {
        SCOPED_TRACE(row.operation);
        // Clears the toast of the previous row, which could otherwise be taken for the new one.
        ui.host->hideCurrent();
        repository->failNext(QString::fromLatin1(row.operation), QStringLiteral("refused"));
        // Counts the list requests before the click. The number must not rise, since a failed
        // action returns before the reload.
        const qsizetype loads = repository->calls.count(QStringLiteral("findAll"));
        control(*page, QString::fromLatin1(row.code), QString::fromLatin1(row.control))->click();
        EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::error),
                  QString::fromLatin1(row.prefix) + errorText(GenericError(QStringLiteral("refused"))));
        EXPECT_EQ(repository->calls.count(QStringLiteral("findAll")), loads) << "the list stays as it was";
    }
}

TEST_F(ThemeMarketplacePageTest, ExportCopiesTheJsonToTheClipboard) {
    ThemeMarketplacePage* page = open();
    // Starts from an empty clipboard, so text left by another test cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    control(*page, QStringLiteral("nuvra"), QStringLiteral("theme_marketplace_action.export"))->click();
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::success), QStringLiteral("Exported NUVRA to the clipboard"));
    // Index 2 is nuvra, the third package of SetUp.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(repository->packages[2].toJson().dump()));
}

// Goes through three stages on one page: no provider, a working one, and one that fails while
// drawing the theme.
TEST_F(ThemeMarketplacePageTest, ApplyWithWithoutAndWithAFailingProvider) {
    ThemeMarketplacePage* page = open();
    EXPECT_FALSE(control(*page, QStringLiteral("nuvra"), QStringLiteral("theme_marketplace_action.apply"))->isEnabled())
        << "no provider, nothing to apply to";

    provider = makeProvider();
    theme::ThemeProviderScope::install(provider.get(), nullptr);
    // The tiles took their enabled state from the missing provider, so they have to be drawn again
    // before the button can be clicked.
    page->reload();
    ASSERT_TRUE(settled(*page));
    control(*page, QStringLiteral("nuvra"), QStringLiteral("theme_marketplace_action.apply"))->click();
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::success), QStringLiteral("Applied theme: NUVRA"));
    // The toast alone would not show that the theme took effect, so the package in use is compared
    // as well.
    EXPECT_EQ(provider->compiledPackage().source().id, repository->packages[2].metadata.id);
    ui.host->hideCurrent();

    const QString stored = repository->packages[2].metadata.id;
    provider = makeProvider(nullptr, [stored](theme::Brightness brightness, const theme::CompiledThemePackage& package,
                                              const QString& language, const theme::NuvraThemeEngine::Options& options) {
        // Throws for the nuvra package only; others still go through the real engine, which limits
        // the failure to this theme.
        if (package.source().id == stored) throw GenericError(QStringLiteral("cannot draw"));
        return theme::NuvraThemeEngine::buildTheme(brightness, package, language, options);
    });
    theme::ThemeProviderScope::install(provider.get(), nullptr);
    // No reload is needed here: the button is enabled already, and the page looks up the provider
    // after each click.
    control(*page, QStringLiteral("nuvra"), QStringLiteral("theme_marketplace_action.apply"))->click();
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::error),
              QStringLiteral("Failed to apply: ") + errorText(GenericError(QStringLiteral("cannot draw"))));
}

TEST_F(ThemeMarketplacePageTest, SortingByNameIsDescendingAndAFailedLoadOffersRetry) {
    ThemeMarketplacePage* page = open();
    ASSERT_TRUE(showTab(*page, ThemeMarketplaceTab::enterprise));
    page->sortChoice()->comboBox()->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the test sends it as a user's choice
    // would. Index 0 is the name field, the first option offered.
    emit page->sortChoice()->comboBox()->activated(0);
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->sort().field, ThemeSortField::name);
    // Choosing a field keeps the descending direction the page starts with, hence ocean before
    // night.
    EXPECT_EQ(shownCodes(*page), (QStringList{QStringLiteral("ocean-teal"), QStringLiteral("night-indigo")}));

    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    page->reload();
    ASSERT_TRUE(settled(*page));
    EXPECT_EQ(page->content(), ThemeMarketplacePage::Content::failed);
    EXPECT_EQ(page->errorText()->text(),
              QStringLiteral("Failed to load themes: ") + errorText(GenericError(QStringLiteral("offline"))));
    EXPECT_TRUE(page->tabs()->isVisible()) << "tabs and toolbar stay";
    // Only the next list call was told to fail, so the retry succeeds and the content goes from
    // failed to done.
    page->findChild<QAbstractButton*>(QStringLiteral("theme_marketplace_retry"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->content() == ThemeMarketplacePage::Content::done; }));
}

// On an Arabic screen a tile's badge, main button and action tooltips read in Arabic, from the catalogue.
TEST_F(ThemeMarketplacePageTest, ATilesTextsReadInArabic) {
    // The language is set before the page is opened, so the tiles are built with Arabic texts.
    testing::useUiLanguage(QStringLiteral("ar"));
    ThemeMarketplacePage* page = open();
    ASSERT_EQ(shownCodes(*page), QStringList{QStringLiteral("nuvra")});
    ThemeMarketplaceTile* tile = page->tiles().front();
    QStringList shown;
    // Takes in every badge, so an extra one would shift the list and fail the comparison. The
    // texts are gathered in a fixed order: badge, main button, then the action tooltips.
    for (QLabel* badge : tile->findChildren<QLabel*>(QStringLiteral("theme_marketplace_badge"))) shown << badge->text();
    const bool installed = tile->item().isInstalled;
    auto* mainButton = tile->findChild<design::NuvraButton*>(installed ? QStringLiteral("theme_marketplace_clone")
                                                                       : QStringLiteral("theme_marketplace_install"));
    ASSERT_NE(mainButton, nullptr);
    shown << mainButton->params().label;
    QStringList expected{eaTr(QStringLiteral("themeMarketplaceOfficial")),
                         eaTr(installed ? QStringLiteral("themeMarketplaceClone") : QStringLiteral("themeMarketplaceInstall"))};
    for (const auto& [action, key] :
         {std::pair{"apply", "themeMarketplaceApplyTheme"}, std::pair{"preview", "themeMarketplacePreview"},
          std::pair{"export", "themeMarketplaceExport"}, std::pair{"assign", "themeMarketplaceAssign"},
          std::pair{"archive", "themeMarketplaceArchive"}}) {
        auto* button =
            tile->findChild<design::NuvraIconButton*>(QStringLiteral("theme_marketplace_action.") + QString::fromLatin1(action));
        ASSERT_NE(button, nullptr) << action;
        shown << button->iconParams().tooltip;
        expected << eaTr(QString::fromLatin1(key));
    }
    EXPECT_EQ(shown, expected) << shown.join(u'|').toStdString();
    // The comparison above would also pass if both sides fell back to the same untranslated text,
    // so each text must contain an Arabic letter as well.
    for (const QString& text : shown) EXPECT_TRUE(testing::hasArabicLetter(text)) << text.toStdString();
    // Returns to English for the tests that follow, which compare English texts.
    testing::useUiLanguage(QStringLiteral("en"));
}

TEST_F(ThemeMarketplacePageTest, CompactBelow768) {
    // Tests both sides of the limit: 767 is compact, 768 is already wide.
    for (const auto& [width, compact] : {std::pair{767, true}, std::pair{768, false}}) {
        ThemeMarketplacePage* page = open(width);
        EXPECT_EQ(page->isCompact(), compact) << width;
        delete page;
    }
}

}  // namespace
}  // namespace nuvra

/*
 * Drives the version history page through its real buttons and dialogs, against a fake repository
 * behind a real service. The fixture seeds two themes and gives the second one two versions, so a
 * test opens the page, selects that theme, clicks a card's button and answers the confirmation.
 * Results are read from three places: the page's state, the toast, and the list of repository
 * calls in their order. Page work is asynchronous, so tests wait for a condition before they read
 * anything that depends on it.
 */
#include "modules/enterprise_admin/theme/presentation/theme_versions_page.h"

#include "modules/enterprise_admin/theme/presentation/theme_page_test_support.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// Two themes; the second has a history of 1.0.0 (published) and 2.0.0
// (activated, so it is the stored version).
class ThemeVersionsPageTest : public theme::testsupport::ProviderFixture {
protected:
    // The base fixture has to be up before seed(), which already runs service tasks to completion.
    void SetUp() override {
        ProviderFixture::SetUp();
        seed();
    }
    // Builds a fresh repository and service, so a test can call it again to drop earlier changes.
    // The history is made through the service itself: publishing yields 1.0.0 and activating 2.0.0
    // adds the second entry.
    void seed() {
        repository = std::make_shared<FakeThemeRepository>();
        studio = std::make_shared<ThemeStudioService>(repository);
        repository->packages = {packageOf(QStringLiteral("nuvra")), packageOf(QStringLiteral("ocean-teal"))};
        // The name differs from the code, so a test can tell which one is shown: "ocean-teal" gets
        // the name "OCEAN-TEAL".
        for (auto& p : repository->packages) p.metadata.name = themestudiotest::englishText(p.metadata.code.toUpper());
        second = repository->packages[1].metadata.id;
        runTask(studio->publishTheme(second));
        runTask(studio->activateVersion(second, QStringLiteral("2.0.0")));
        // Forgets the calls made by seeding, so later assertions see only what the page causes.
        repository->calls.clear();
    }
    // Takes down whatever scope a test left installed before the base fixture is torn down.
    void TearDown() override {
        theme::ThemeProviderScope::install(nullptr, nullptr);
        ProviderFixture::TearDown();
    }

    // Returns once the first load has ended, whether in done or in failed; the caller checks which
    // one it got.
    ThemeVersionsPage* open(int width = 1100) {
        auto* page = ui.hold(new ThemeVersionsPage(studio), width);
        EXPECT_TRUE(waitUntil([&] { return page->content() != ThemeVersionsPage::Content::loading; }));
        return page;
    }

    // Opens the page on the second theme with its history drawn.
    ThemeVersionsPage* openOnSecond() {
        // The page opens on the first theme, whose history is empty. Waiting for exactly two
        // entries as well as for a settled history keeps that empty result from passing as the
        // second theme's.
        ThemeVersionsPage* page = open();
        page->select(second);
        EXPECT_TRUE(waitUntil([&] { return page->isHistorySettled() && page->history().size() == 2; }));
        return page;
    }

    // Null when the version has no card or when the card lacks that button. Tests for an absent
    // button therefore also check that the card exists.
    static QAbstractButton* button(ThemeVersionsPage& page, const char* version, const char* name) {
        QWidget* card = page.versionCard(QString::fromLatin1(version));
        return card ? card->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    }

    // The same fake stands behind the service and is inspected by the tests, so its packages and
    // calls show what the page did.
    std::shared_ptr<FakeThemeRepository> repository;
    std::shared_ptr<ThemeStudioService> studio;
    themestudiotest::PageWindow ui;
    QString second;
};

// Only the stored version, 2.0.0, carries the chip and lacks a revert button; restoring a draft is
// offered on both entries.
TEST_F(ThemeVersionsPageTest, TheActiveEntryHasTheChipAndNoRevert) {
    ThemeVersionsPage* page = openOnSecond();
    EXPECT_EQ(page->selector()->comboBox()->currentText(), QStringLiteral("OCEAN-TEAL"));
    QWidget* active = page->versionCard(QStringLiteral("2.0.0"));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->findChild<QLabel*>(QStringLiteral("theme_version_active_chip"))->text(),
              QStringLiteral("Active Pointer (نشط)"));
    EXPECT_EQ(button(*page, "2.0.0", "theme_version_revert"), nullptr);
    EXPECT_NE(button(*page, "2.0.0", "theme_version_restore"), nullptr);
    QWidget* older = page->versionCard(QStringLiteral("1.0.0"));
    EXPECT_EQ(older->findChild<QLabel*>(QStringLiteral("theme_version_active_chip")), nullptr);
    EXPECT_NE(button(*page, "1.0.0", "theme_version_revert"), nullptr);
    EXPECT_EQ(older->findChild<QLabel*>(QStringLiteral("theme_version_title"))->text(), QStringLiteral("Version 1.0.0"));
    // The start and the end of the status line are compared separately; the part between them is
    // left unchecked.
    EXPECT_TRUE(
        older->findChild<QLabel*>(QStringLiteral("theme_version_status"))->text().startsWith(QStringLiteral("published • ")));
    EXPECT_TRUE(
        older->findChild<QLabel*>(QStringLiteral("theme_version_status"))->text().endsWith(QStringLiteral(" • Published")));
}

TEST_F(ThemeVersionsPageTest, ARevertTheUserCancelsCallsNothing) {
    ThemeVersionsPage* page = openOnSecond();
    repository->calls.clear();
    button(*page, "1.0.0", "theme_version_revert")->click();
    auto* dialog = ui.confirmation();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("الرجوع بالإصدار النشط (v1.0.0)"));
    const QString expected = QStringLiteral("\"ocean-teal\" إلى الإصدار \"1.0.0\".\n\n");
    const auto labels = dialog->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text().contains(expected); }));
    ASSERT_TRUE(ui.answer(false));
    // Nothing signals that a call did not happen, so the test watches for 150 ms and expects the
    // wait to run out.
    EXPECT_FALSE(waitUntil([&] { return !repository->calls.isEmpty(); }, std::chrono::milliseconds(150)));
}

// The three rows differ in what happens after the service has moved the version: no running
// provider, one that follows, and one that fails to load the package.
TEST_F(ThemeVersionsPageTest, RevertWithWithoutAndWithAFailingProvider) {
    struct Row {
        const char* what;
        bool provider;
        bool providerFails;
        bool success;
    };
    for (const Row& row : {Row{"no provider", false, false, true}, Row{"provider", true, false, true},
                           Row{"failing provider", true, true, false}}) {
        SCOPED_TRACE(row.what);
        // The previous row already moved the active version to 1.0.0, so each row starts from a
        // new seed with 2.0.0 active.
        seed();
        // The running theme's repository knows the family's 1.0.0.
        auto runningPackages = std::make_shared<FakeThemeRepository>();
        // The provider reads from its own repository, so its loads do not show up in the call list
        // checked below.
        runningPackages->packages = {packageOf(QStringLiteral("ocean-teal"))};
        if (row.providerFails) runningPackages->failNext(QStringLiteral("loadPublishedVersion"), QStringLiteral("unreachable"));
        std::unique_ptr<theme::ThemeProvider> provider = row.provider ? makeProvider(runningPackages) : nullptr;
        theme::ThemeProviderScope::install(provider.get(), nullptr);

        ThemeVersionsPage* page = openOnSecond();
        // Drops the reads made by opening the page and selecting the theme; what remains starts at
        // the click.
        repository->calls.clear();
        button(*page, "1.0.0", "theme_version_revert")->click();
        ASSERT_TRUE(ui.answer(true));
        if (row.success) {
            EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::success),
                      QStringLiteral("تم تفعيل الإصدار 1.0.0 كمؤشر نشط بنجاح."));
            // The first two calls belong to the revert and also occur in the failing row. findAll
            // and the last load come from the reload, which happens only after success.
            EXPECT_EQ(repository->calls, (QStringList{"activateVersion", "load", "findAll", "load"}));
            // Back on the first theme.
            EXPECT_EQ(page->selected()->metadata.id, repository->packages[0].metadata.id);
            if (provider) {
                EXPECT_EQ(provider->catalog().activeVersion(QStringLiteral("ocean-teal")), QStringLiteral("1.0.0"));
            }
        } else {
            EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::error),
                      QStringLiteral("فشل تفعيل الإصدار: ") + errorText(GenericError(QStringLiteral("unreachable"))));
            // The service moved the version, the list was not read again.
            EXPECT_EQ(repository->calls, (QStringList{"activateVersion", "load"}));
            EXPECT_EQ(page->selected()->metadata.id, second);
        }
        // Uninstalls the scope and deletes the page while the provider still lives, since the
        // provider is destroyed at the end of this iteration.
        theme::ThemeProviderScope::install(nullptr, nullptr);
        delete page;
        ui.host->hideCurrent();
    }
}

// Covers a restore that succeeds, then one that fails on the same page, so the second half depends
// on the state left by the first.
TEST_F(ThemeVersionsPageTest, RestoreMakesADraftAndGoesBackToTheFirstTheme) {
    ThemeVersionsPage* page = openOnSecond();
    button(*page, "1.0.0", "theme_version_restore")->click();
    auto* dialog = ui.confirmation();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("استعادة إلى مسودة (v1.0.0)"));
    ASSERT_TRUE(ui.answer(true));
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::success), QStringLiteral("تمت استعادة المسودة بنجاح من الإصدار 1.0.0."));
    EXPECT_EQ(repository->packages[1].metadata.status, theme::ThemeStatus::draft);
    EXPECT_EQ(page->selected()->metadata.id, repository->packages[0].metadata.id);
    // The toast does not tell that the new selection's history has arrived, so this is awaited
    // before the empty text is checked.
    ASSERT_TRUE(waitUntil([&] { return page->isHistorySettled(); }));
    EXPECT_TRUE(page->emptyText()->isVisible()) << "the first theme has no history";

    page->select(second);
    ASSERT_TRUE(waitUntil([&] { return page->isHistorySettled() && !page->history().empty(); }));
    // The restore added its own entry, and it is the last one in the history.
    EXPECT_EQ(page->history().back().note, QStringLiteral("Restored draft from version 1.0.0 snapshot"));
    repository->failNext(QStringLiteral("restoreDraft"), QStringLiteral("gone"));
    button(*page, "1.0.0", "theme_version_restore")->click();
    ASSERT_TRUE(ui.answer(true));
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::error),
              QStringLiteral("فشل استعادة المسودة: ") + errorText(GenericError(QStringLiteral("gone"))));
}

// The failure is set up for the next findAll, so the first load fails and the retry reaches the
// two seeded themes.
TEST_F(ThemeVersionsPageTest, AFailedLoadIsShownWithRetry) {
    repository->failNext(QStringLiteral("findAll"), QStringLiteral("offline"));
    ThemeVersionsPage* page = open();
    ASSERT_EQ(page->content(), ThemeVersionsPage::Content::failed);
    EXPECT_EQ(page->errorText()->text(),
              QStringLiteral("Failed to load themes: ") + errorText(GenericError(QStringLiteral("offline"))));
    page->findChild<QAbstractButton*>(QStringLiteral("theme_versions_retry"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->content() == ThemeVersionsPage::Content::done; }));
    EXPECT_EQ(page->packages().size(), 2u);
    EXPECT_EQ(page->selected()->metadata.id, repository->packages[0].metadata.id);
}

TEST_F(ThemeVersionsPageTest, NoThemesMeanNoSelectionAndNoHistory) {
    // Emptied after seeding but before the page opens, so its first load succeeds with an empty
    // list and ends in done, not failed.
    repository->packages.clear();
    ThemeVersionsPage* page = open();
    ASSERT_EQ(page->content(), ThemeVersionsPage::Content::done);
    EXPECT_FALSE(page->selected().has_value());
    EXPECT_TRUE(page->emptyText()->isVisible());
    EXPECT_EQ(page->emptyText()->text(), QStringLiteral("No version history."));
    EXPECT_EQ(page->selector()->shownText(), QStringLiteral("Select theme"));
}

TEST_F(ThemeVersionsPageTest, CompactBelow768) {
    // The two widths on either side of the limit: 767 is compact, 768 is not.
    for (const auto& [width, compact] : {std::pair{767, true}, std::pair{768, false}}) {
        ThemeVersionsPage* page = open(width);
        EXPECT_EQ(page->isCompact(), compact) << width;
        delete page;
    }
}

}  // namespace
}  // namespace nuvra
